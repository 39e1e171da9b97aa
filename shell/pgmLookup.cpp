/*
 * Maps a PGM number to the form that edits it, using one static table whose rows each carry the
 * editions they belong to. Look-ups and counts filter that table by edition, and a number may have
 * rows for several forms in different editions. PgmNumberEntered checks the typed text in this
 * order: data loaded, non-empty, a whole number, not refused. It then looks the form up, opens the
 * screen whose menu code that form name gives, and empties the box.
 */
#include "shell/pgmLookup.h"

#include "dbimage/dbFile.h"
#include "dbimage/nationTable.h"
#include "dbimage/systemRecord.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/dispatch.h"
#include "shell/mainForm.h"
#include "shell/screenOpening.h"

#include <optional>

namespace {

using namespace editionColumns;

// clang-format off
constexpr PgmFormRow kPgmForms[] = {
    {100, "F01_102", All}, {101, "F01_102", All}, {103, "F01_102", All}, {102, "F01_102", H},
    {104, "F01_02", All},  {105, "F01_02", All},  {106, "F01_02", All},  {107, "F01_02", All},
    {109, "F01_02", All},
    {110, "F02_01", All},
    {111, "F02_02", All},  {112, "F02_02", All},  {113, "F02_02", All},  {114, "F02_02", All},
    {115, "F02_03", All},  {125, "F02_03", All},
    {116, "F02_04", All},  {117, "F02_05", All},  {118, "F02_06", All},  {119, "F02_07", All},
    {120, "F02_08", All},  {121, "F02_09", All},  {122, "F02_10", All},  {124, "F02_11", All},
    {126, "F02_12", KZ},
    {140, "F03_01", All},  {144, "F03_03", All},
    {141, "F03_02", All},  {142, "F03_02", All},  {143, "F03_02", All},  {146, "F03_02", All},
    {160, "F04_01", All},  {161, "F04_01", All},  {163, "F04_01", All},
    {164, "F04_02", All},  {165, "F04_03", All},  {166, "F04_04", All},  {167, "F04_05", All},
    {168, "F04_06", All},  {169, "F04_07", All},
    {171, "F04_08", All},  {172, "F04_09", All},  {173, "F04_10", All},  {174, "F04_11", All},
    {176, "F04_12", All},  {177, "F04_13", All},  {178, "F04_14", All},  {179, "F04_15", All},
    {180, "F04_16", All},  {181, "F04_16", All},  {182, "F04_16", All},
    {190, "F05_01", All},  {191, "F05_01", All},
    {200, "F06_01", All},  {201, "F06_02", All},  {202, "F06_03", All},  {203, "F06_04", All},
    {220, "F07_01", All},  {221, "F07_02", All},  {222, "F07_03", All},  {223, "F07_04", All},
    {224, "F07_05", All},  {225, "F07_06", All},  {226, "F07_07", All},  {227, "F07_08", All},
    {228, "F07_09", All},  {229, "F07_10", All},
    {231, "F07_11", All},  {232, "F07_12", All},  {233, "F07_13", All},  {234, "F07_14", All},
    {320, "F08_01", All},  {321, "F08_02", All},  {322, "F08_03", All},  {323, "F08_04", All},
    {324, "F08_05", All},
    {340, "F09_01", All},  {341, "F09_01", All},
    {400, "F10_01", All},  {401, "F10_01", All},  {402, "F10_01", H},   {403, "F10_01", H},
    {404, "F10_01", All},  {405, "F10_01", H},   {406, "F10_01", H},   {407, "F10_01", All},
    {408, "F10_01", All},  {409, "F10_01", All},  {410, "F10_01", All},  {411, "F10_01", All},
    {420, "F10_02", All},  {421, "F10_03", All},  {422, "F10_04", All},  {423, "F10_05", All},
    {412, "F10_06", All},  {413, "F10_06", All},  {414, "F10_06", All},  {415, "F10_06", All},
    {416, "F10_06", All},  {417, "F10_06", All},  {418, "F10_06", HO},  {424, "F10_06", All},
    {108, "F01_108", All},
    {130, "F02_130", All},
    {162, "F04_162", All},
    {170, "F04_170", All},
    {175, "F04_175", All},
    {185, "F04_185", All},
    {123, "F02_123", H},
    {149, "F03_149", H},
    {155, "F11_155", H},
    {186, "F04_186", H},
    {187, "F04_187", H},
    {235, "F07_235", H},
    {183, "F04_183", All},
    {184, "F04_184", All},
    {250, "F01_250", All},
    {236, "F07_236", All},
    {380, "F13_380", All}, {381, "F13_380", All},
    {382, "F13_382", All},
    {383, "F13_383", All}, {384, "F13_383", All},
    {385, "F13_385", All},
    {386, "F13_386", All},
    {390, "F13_390", All}, {392, "F13_390", All}, {394, "F13_390", All}, {396, "F13_390", All},
    {391, "F13_391", All}, {393, "F13_391", All}, {395, "F13_391", All}, {397, "F13_391", All},
    {290, "F04_290", H},   {291, "F04_290", H},
    {292, "F03_292", H},
    {204, "F07_204", HO},
    {205, "F06_05", HO},
    {237, "F07_237", HO},
    {300, "F12_01", HK},
    {301, "F12_301", HK},  {302, "F12_301", HK},  {303, "F12_301", HK},
    {304, "F12_304", HK},  {305, "F12_305", HK},  {306, "F12_306", HK},
    {307, "F12_307", HK},  {308, "F12_307", HK},
};
// clang-format on

// Numbers the box refuses before the look-up; the operator network of NationCode 0xB61F has no
// least cost routing, so 220 to 223 are refused there too.
bool refusedPgm(int pgm) {
    // These three numbers are refused in every edition, whatever the table holds for them.
    if (pgm == 223 || pgm == 178 || pgm == 323) return true;
    // 220 to 222 are refused only on the operator nation; 223 is already refused by the line
    // above.
    return pgm >= 220 && pgm <= 223 && get_sys_nation_code() == kOperatorNation;
}

// Catalogue slot whose text follows "PGM No." and the typed text in the not-exist message.
constexpr int kNotExistSlot = 44;

} // namespace

// The span views the static table itself, so it stays valid for the program's whole run.
std::span<const PgmFormRow> pgmFormRows() { return kPgmForms; }

// A row counts when its edition set includes the given edition; a row marked H counts only for
// editions in H.
int pgmFormTableSize(Edition edition) {
    int size = 0;
    for (const PgmFormRow& row : kPgmForms)
        if (inEditions(row.editions, edition)) ++size;
    return size;
}

// Rows are searched in table order and the first one in the active edition wins; "x" is the
// no-match answer that PgmNumberEntered tests for.
QString FormNameOfPgm(int pgm) {
    for (const PgmFormRow& row : kPgmForms)
        if (row.pgm == pgm && inEditions(row.editions, activeEdition()))
            return QString::fromLatin1(row.form);
    // "x" also comes back for a number whose only rows belong to other editions.
    return QStringLiteral("x");
}

// The box is emptied only after a screen opens, so a refused number stays there for the user to
// correct.
void PgmNumberEntered(Edit* box) {
    // The older KAZU build leaves the loaded test to the opener and passes over refused numbers
    // without a message.
    const bool olderBox = activeEdition() == Edition::OKAZU;
    // In the OKAZU edition this check is skipped here.
    if (!olderBox && !DbLoaded()) {
        dialogs().messageBox(QStringLiteral("Data file is not loaded. Load data file to memory!"));
        return;
    }
    const QString text = box->text();
    // An empty box does nothing and shows no message.
    if (text.isEmpty()) return;
    // Text such as "12a" or "1.5" gives no value here and is reported by the form check below.
    const std::optional<int> pgm = tryStrToInt(text);
    // The message is built once so that both refusal paths show the same text.
    const QString notExist = QStringLiteral("PGM No.") + text + mainForm->catalogue(kNotExistSlot);
    // Refused numbers stop before the table look-up, even though 220 to 222 have rows in every
    // edition.
    if (pgm && refusedPgm(*pgm)) {
        // The OKAZU edition drops refused numbers without showing this message.
        if (!olderBox) dialogs().messageBox(notExist);
        return;
    }
    // Text that is no whole number names no screen, as a number without a row does.
    const QString form = pgm ? FormNameOfPgm(*pgm) : QStringLiteral("x");
    if (form == QLatin1String("x")) {
        dialogs().messageBox(notExist);
        return;
    }
    // The form name is turned into its menu screen code, so the screen opens with the caption the
    // menu tree gives it.
    OpenScreenByMenuCode(ScreenCodeOfFormName(form));
    box->setText(QString());
}
