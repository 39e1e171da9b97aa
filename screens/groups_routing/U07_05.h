#pragma once

#include "shell/patternListScreen.h"

// Toll Exception Table (PGM224): the allow and deny lists of the toll classes A to D, chosen
// with eight grouped speed buttons; A and B hold 30 patterns, C and D 50. The screen has no
// Refresh: a list shows when its button is pressed.
class TF07_05 : public PatternListScreen {
public:
    TF07_05();

    void LoadTollExceptionList(int list) { LoadList(list); }

protected:
    int listSize(int list) const override;
    std::string storedPattern(int list, int i) const override;
    bool storePattern(int list, int i, const std::string& bytes) override;
    const char* lengthError() const override;
};
