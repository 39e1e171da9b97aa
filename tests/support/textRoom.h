#pragma once

class QLineEdit;

// The width in which a one-line edit draws its text: the edit less its frame, its text margins
// and the two pixels it keeps free on each side.
int editTextRoom(const QLineEdit* edit);
