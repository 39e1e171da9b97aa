/*
 * Builds the LCD Date/Time/Language Display screen (PGM169): a title panel, then three drop-down
 * lists, each under its own label. The lists are bound through kLcdDisplayFields, so the shared
 * screen refresh and update read and write each list's item index as the stored value. The
 * language list's length depends on the active edition.
 */
#include "screens/system/U04_07.h"

#include "dbimage/buildProfile.h"
#include "dbimage/systemRecord.h"
#include "platform/controls.h"

#include <QVBoxLayout>

namespace {

// Each list's item index is the stored value; a list with nothing chosen keeps its field. The
// lists stand under plain labels, so each names its caption for its error.
constexpr FieldBinding kLcdDisplayFields[] = {
    bindField<get_sys_lcd_date_mode, set_sys_lcd_date_mode>("ComboBox_Date_Mode", 0, 1, "")
        .titled("LCD Date Display Mode"),
    bindField<get_sys_lcd_time_mode, set_sys_lcd_time_mode>("ComboBox_Time_Mode", 0, 1, "")
        .titled("LCD Time Display Mode"),
    bindField<get_sys_lcd_language, set_sys_lcd_language>("ComboBox_Language_Mode", 0, 17, "")
        .titled("Language Display Mode"),
};

// Language names in stored order: the name at index i is shown for stored value i.
const char* const kLanguages[] = {"English",    "Italian",   "Finnish", "Dutch",   "Swedish",
                                  "Danish",     "Norwegian", "Hebrew",  "Germany", "French",
                                  "Portuguese", "Spanish",   "Korean",  "Estonia", "Russian",
                                  "Turkish",    "Romanian",  "Polish"};

// The older KAZU edition lists the first sixteen.
const PerEdition<int> kLanguageCount{{18, 18, 18, 18, 16}};

} // namespace

TF04_07::TF04_07()
    : ProgrammingScreen({.formName = QStringLiteral("F04_07"),
                         .caption = QStringLiteral("LCD Date/Time/Language Display"),
                         .pgmText = QStringLiteral("(PGM169)"),
                         .style = WorkerStyle::GoOnAfterRefusal,
                         .clientSize = QSize(232, 288),
                         .refreshName = QStringLiteral("RefreshButton"),
                         .closeName = QStringLiteral("CloseButton")}) {
    addTitlePanel(body(), QStringLiteral("Panel3"),
                  QStringLiteral("LCD Date/Time/Language Display (PGM169)"));
    QStringList languages;
    // The older KAZU edition shows only the first sixteen names; the other editions show all
    // eighteen.
    for (int i = 0; i < kLanguageCount(); ++i)
        languages << QString::fromLatin1(kLanguages[i]);
    // Each entry's name is the control name its binding in kLcdDisplayFields uses, and its caption
    // repeats that binding's title.
    const struct {
        const char* name;
        const char* caption;
        QStringList items;
    } lists[] = {
        {"ComboBox_Date_Mode", "LCD Date Display Mode", {"DD-MM-YY", "MM-DD-YY"}},
        {"ComboBox_Time_Mode", "LCD Time Display Mode", {"24 Hour Mode", "12 Hour Mode"}},
        {"ComboBox_Language_Mode", "Language Display Mode", languages},
    };
    // Labels are named Label1 to Label3 in list order.
    int n = 1;
    for (const auto& list : lists) {
        body()->addWidget(
            new Label(this, QStringLiteral("Label%1").arg(n++), QString::fromLatin1(list.caption)));
        auto* combo = add<ComboBox>(body(), QString::fromLatin1(list.name), ComboBox::DropDownList);
        // The items' order gives the stored values, for example "12 Hour Mode" at index 1 is
        // stored as 1.
        combo->setItems(list.items);
    }
    body()->addStretch(1);
    setBindings(kLcdDisplayFields);
}
