#pragma once

#include "shell/patternListScreen.h"

// Emergency Code Table (PGM226): the ten emergency codes in one list.
class TF07_07 : public PatternListScreen {
public:
    TF07_07();

protected:
    int listSize(int list) const override;
    std::string storedPattern(int list, int i) const override;
    bool storePattern(int list, int i, const std::string& bytes) override;
    const char* lengthError() const override;
};
