#pragma once

#include <QString>

class Form;

// Renders a form with its frame to a PNG file for a person to look at; false on failure. A window
// of its own is grabbed without the title bar the window system draws; with titleBar one is
// drawn above it, showing the window's title.
bool saveFormPicture(Form* form, const QString& path, bool titleBar = false);
