#pragma once

#include "platform/form.h"

// LCR Table Initialize (PGM223): a window without behaviour that only a saved desktop reopens.
// Its controls do nothing, it reads and writes nothing, and closing it minimizes it.
class TF07_04 : public Form {
public:
    TF07_04();
};
