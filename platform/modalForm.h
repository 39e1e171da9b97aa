#pragma once

class Form;

// Shows a window of its own (not an MDI child) modally: the other windows take no input and the
// call returns once the form is hidden or closed.
void showModal(Form* form);
