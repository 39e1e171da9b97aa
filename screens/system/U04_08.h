#pragma once

#include "shell/screenFrame.h"
#include "shell/shownWord.h"

#include <array>

class Edit;

// Music Assignment (PGM171): the BGM, MOH and ICM box music sources, the single-line stations
// that serve as music sources and the SLT sources of the dial and ring-back tones. Update goes on
// after a refused field but stops at two SLT sources of one number.
class TF04_08 : public ProgrammingScreen {
public:
    TF04_08();

protected:
    void fillFixed() override;
    bool ReadDbImage() override;
    bool WriteDbImage() override;

private:
    static constexpr int kSltSources = 5;
    bool writeSltSource(int source);

    std::array<Edit*, kSltSources> m_sltEdits{};
    std::array<ShownWord, kSltSources> m_shown{};
};
