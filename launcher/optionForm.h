#pragma once

#include "platform/controls.h"
#include "platform/form.h"

#include <array>

// The option window: six programs with a path field and a "Select" button each. It stores
// nothing and the launcher uses none of it.
class ToptionForm : public Form {
public:
    ToptionForm();
    // The one handler of the six "Select" buttons: row is 0..5.
    void SpeedButton1Click(int row);

    Panel* Panel7;
    std::array<Label*, 6> programLabels;
    std::array<Label*, 6> pathLabels;
    std::array<SpeedButton*, 6> selectButtons;
};
