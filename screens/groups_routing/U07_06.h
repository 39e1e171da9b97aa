#pragma once

#include "shell/patternListScreen.h"

// Canned Toll Table (PGM225): the 20 allow and the 20 deny patterns, one list at a time, chosen
// with two grouped speed buttons. The screen has no Refresh.
class TF07_06 : public PatternListScreen {
public:
    TF07_06();

    void LoadCannedTollList(int list) { LoadList(list); }

protected:
    int listSize(int list) const override;
    std::string storedPattern(int list, int i) const override;
    bool storePattern(int list, int i, const std::string& bytes) override;
    const char* lengthError() const override;
};
