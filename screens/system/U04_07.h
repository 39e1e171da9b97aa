#pragma once

#include "shell/screenFrame.h"

// LCD Date/Time/Language Display (PGM169): how display phones show the date and the time, and
// the language of their texts.
class TF04_07 : public ProgrammingScreen {
public:
    TF04_07();
};
