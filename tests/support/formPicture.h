#pragma once

#include <QString>

class Form;

// Renders a form with its frame to a PNG file for a person to look at; false on failure.
bool saveFormPicture(Form* form, const QString& path);
