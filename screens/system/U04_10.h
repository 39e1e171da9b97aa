#pragma once

#include "shell/screenFrame.h"

#include <array>

class ComboBox;

// PLA Priority Setting (PGM173): the order of four kinds of waiting call, priority 1 first. The
// four lists keep four different call types: choosing a type in one gives the list that showed it
// the type the first one had.
class TF04_10 : public ProgrammingScreen {
public:
    TF04_10();

    // The change of list i (1..4) by the user.
    void ComboBox_PriorityChange(int i);

protected:
    bool ReadDbImage() override;

private:
    // The item each list shows, as Refresh and the changes left it: the type a list lets go of
    // when the user chooses another.
    std::array<int, 4> m_shown{-1, -1, -1, -1};
};
