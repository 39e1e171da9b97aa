#pragma once

#include <QString>

// A name field's text as Update takes it. The text "(null)" the user types stands for the empty
// name, also typed over a stored name "(null)"; that stored name, shown so, is one no text stores,
// and is refused until the user replaces or empties it.
struct TakenName {
    QString name;  // the name to store
    bool asStored; // the text shows the stored name: nothing to write
    bool refused;  // a stored "(null)" left as shown
};
TakenName NameOfText(const QString& text, bool untouched, bool typed);
