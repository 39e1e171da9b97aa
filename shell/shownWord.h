#pragma once

#include <QString>

// The text Refresh showed for a stored word (a station's port, a device word). While the word
// stays as stored and the user has not typed over the text, the control still names that word,
// though another window has since renumbered the station the text names: an Update with nothing
// touched keeps the word.
struct ShownWord {
    QString text;
    int word = -1;

    bool stillShown(const QString& shown, int stored) const {
        return shown == text && stored == word;
    }
};

// A station port whose number a typed text names: neither the empty number nor 0xFFFF, which no
// text looks up. Any other port, shown as its number code, is refused until replaced.
bool NamedStation(int port);
