#pragma once

#include "dbimage/toneFrequencyTable.h"
#include "shell/screenFrame.h"

#include <QStringList>

#include <array>
#include <cstdint>
#include <span>

// The items of a tone's drop-down list: the frequencies of its side in index order, each followed
// by "HZ" ("350HZ"), so the item index is the stored index.
QStringList ToneFrequencyItems(ToneSide side);

// Adapters for the tone tables' accessors, which take an entry n and a side or value t:
// get(n, t) and set(n, t, value).
template <auto Get, int N, int T> int entryGetter(int) { return Get(N, T); }
template <auto Set, int N, int T> bool entrySetter(int, int value) {
    Set(N, T, static_cast<uint8_t>(value));
    return true;
}
template <auto Get, auto Set, int N, int T>
constexpr FieldBinding entryField(const char* control, int min, int max, const char* error) {
    return FieldBinding{control, entryGetter<Get, N, T>, entrySetter<Set, N, T>, min, max, error};
}

// One frequency choice of a tone screen: the caption of its panel, the side of the table it
// lists and its field.
struct ToneChoice {
    const char* caption;
    ToneSide side;
    FieldBinding field;
};

// A screen of tone frequency choices: one fixed drop-down list per choice on a captioned panel,
// the panels stacked inside "Panel2" under the header. Each time the window is shown every list
// is filled again and nothing is chosen until Refresh; a list with nothing chosen leaves its
// field as it is.
class ToneFrequencyScreen : public ProgrammingScreen {
protected:
    ToneFrequencyScreen(ScreenDesign design, const QString& header,
                        std::span<const ToneChoice> choices);
    void fillFixed() override;

private:
    std::span<const ToneChoice> m_choices;
};

// A tone frequency field: index 0..19 of its side's list.
template <auto Get, auto Set, int N, int T>
constexpr ToneChoice toneChoice(const char* caption, const char* control) {
    return {caption, T == 0 ? ToneT1 : ToneT2,
            entryField<Get, Set, N, T>(control, 0, kToneFrequencyCount - 1, "")};
}

// The eight choices of a ring frequency screen: rings 1 to 4 (entries 0..3), T1 then T2.
template <auto Get, auto Set> constexpr std::array<ToneChoice, 8> ringChoices() {
    return {{
        toneChoice<Get, Set, 0, 0>("   Ring 1  T1", "ComboBox_Ring1_T1"),
        toneChoice<Get, Set, 0, 1>("   Ring 1  T2", "ComboBox_Ring1_T2"),
        toneChoice<Get, Set, 1, 0>("   Ring 2  T1", "ComboBox_Ring2_T1"),
        toneChoice<Get, Set, 1, 1>("   Ring 2  T2", "ComboBox_Ring2_T2"),
        toneChoice<Get, Set, 2, 0>("   Ring 3  T1", "ComboBox_Ring3_T1"),
        toneChoice<Get, Set, 2, 1>("   Ring 3  T2", "ComboBox_Ring3_T2"),
        toneChoice<Get, Set, 3, 0>("   Ring 4  T1", "ComboBox_Ring4_T1"),
        toneChoice<Get, Set, 3, 1>("   Ring 4  T2", "ComboBox_Ring4_T2"),
    }};
}
