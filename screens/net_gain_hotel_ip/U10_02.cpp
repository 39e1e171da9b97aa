/*
 * Fills the System Tone Frequence screen with ten tone choices, T1 and T2 of each of five system
 * tones. Each choice comes from the tone helper, which binds one element of the system tone
 * frequency table to a caption and a combo box name. The list, the frame design and the title go
 * to ToneFrequencyScreen.
 */
#include "screens/net_gain_hotel_ip/U10_02.h"

#include "dbimage/systemTables.h"

namespace {

// N picks the tone and T its first or second frequency; every entry reads and writes the same
// system tone frequency table, so entries differ only in these numbers, the caption and the
// control name.
template <int N, int T> constexpr ToneChoice tone(const char* caption, const char* control) {
    return toneChoice<get_tbl_sys_tone_freq, set_tbl_sys_tone_freq, N, T>(caption, control);
}

// clang-format off
constexpr ToneChoice kTones[] = {
    tone<0, 0>("   Dial Tone  T1", "ComboBox_Dial_Tone1"),
    tone<0, 1>("   Dial Tone  T2", "ComboBox_Dial_Tone2"),
    tone<1, 0>("   Ring Back Tone  T1", "ComboBox_RBT1"),
    tone<1, 1>("   Ring Back Tone  T2", "ComboBox_RBT2"),
    tone<2, 0>("   Busy Tone  T1", "ComboBox_Busy_Tone1"),
    tone<2, 1>("   Busy Tone  T2", "ComboBox_Busy_Tone2"),
    tone<3, 0>("   Error Tone  T1", "ComboBox_Error_Tone1"),
    tone<3, 1>("   Error Tone  T2", "ComboBox_Error_Tone2"),
    tone<4, 0>("   Dummy Dial Tone  T1", "ComboBox_Dummy_Tone1"),
    tone<4, 1>("   Dummy Dial Tone  T2", "ComboBox_Dummy_Tone2"),
};
// clang-format on

} // namespace

// The update control on this screen is named UpdateBtn, unlike the UpdateButton of the Rx gain
// screen.
TF10_02::TF10_02()
    : ToneFrequencyScreen({.formName = QStringLiteral("F10_02"),
                           .caption = QStringLiteral("System Tone Frequence"),
                           .pgmText = QStringLiteral("(PGM420)"),
                           .style = WorkerStyle::GoOnAfterRefusal,
                           .clientSize = QSize(250, 338),
                           .refreshName = QStringLiteral("RefreshButton"),
                           .updateName = QStringLiteral("UpdateBtn"),
                           .closeName = QStringLiteral("CloseButton")},
                          QStringLiteral("System Tone Frequence (PGM420)"), kTones) {}
