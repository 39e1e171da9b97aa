#pragma once

// The screens whose Update with nothing edited may change bytes: their fields show a stored value
// they cannot show as another and Update writes what they show. The table is the edit-kept
// property's (editKeptTest.cpp); the other properties pass over what it lets a screen write.
struct Repairs {
    int code;
    const char* reason;
    bool dropsShown = false; // the repair drops a value the screen shows
};

// The screen's entry; nullptr when its untouched Update may write nothing.
const Repairs* repairsOf(int code);
