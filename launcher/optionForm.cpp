/*
 * Builds the option window: a header, a bar of Load, Save, Default Value and Exit labels, and a
 * grid of six program rows made from kRows. Each row has a caption, a path label and a Select
 * button. A row's Select button opens a file dialog and shows the chosen file in that row's path
 * label. The code here neither reads the paths from anywhere nor writes them anywhere.
 */
#include "launcher/optionForm.h"

#include "launcher/launcherControls.h"
#include "platform/dialogs.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

// One grid row: the object names of its caption label, its path label and its button, and the
// caption's text.
struct OptionRow {
    const char* label;
    const char* caption;
    const char* pathLabel;
    const char* button;
};

// clang-format off
const OptionRow kRows[6] = {
    {"Label6",  "Tovaspire KEZU",        "Label7",  "SpeedButton1"},
    {"Label8",  "Tovaspire MUZO Office", "Label9",  "SpeedButton2"},
    {"Label10", "Tovaspire MUZO Hotel",  "Label11", "SpeedButton3"},
    {"Label12", "Tovaspire RIZO Office", "Label13", "SpeedButton4"},
    {"Label14", "Tovaspire RIZO Hotel",  "Label15", "SpeedButton5"},
    {"Label16", "Tovaspire RIZOX",       "Label17", "SpeedButton6"},
};
// clang-format on

} // namespace

ToptionForm::ToptionForm() : Form(QStringLiteral("optionForm")) {
    setCaption(QStringLiteral("optionForm"));
    setLauncherFrame(this);
    // At x 290 the window sits to the right of the main window, which spans x 10 to 272.
    setBounds(290, 40, 433, 392);
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(4);

    Panel7 = addHeaderPanel(this, page, QStringLiteral("   Launcher Option"));
    // The bar's labels take no action.
    QHBoxLayout* bar = addCommandBar(page);
    const std::pair<const char*, const char*> barLabels[] = {
        {"Label1", "Load"}, {"Label2", "Save"}, {"Label3", "Default Value"}};
    for (const auto& [name, caption] : barLabels)
        add<ClickLabel>(bar, QString::fromLatin1(name), QString::fromLatin1(caption));
    // The stretch pushes Exit to the bar's right end.
    bar->addStretch(1);
    add<ClickLabel>(bar, QStringLiteral("Label5"), QStringLiteral("Exit"));

    auto* grid = new QGridLayout;
    grid->setContentsMargins(10, 10, 10, 10);
    grid->setVerticalSpacing(12);
    page->addLayout(grid);
    page->addStretch(1);
    // The Path header sits over column 1 in grid row 0, so the program rows start at row 1.
    grid->addWidget(add<Label>(nullptr, QStringLiteral("Label4"), QStringLiteral("Path")), 0, 1);
    for (int row = 0; row < 6; ++row) {
        const OptionRow& r = kRows[row];
        programLabels[size_t(row)] =
            add<Label>(nullptr, QString::fromLatin1(r.label), QString::fromLatin1(r.caption));
        auto* path = add<Label>(nullptr, QString::fromLatin1(r.pathLabel), QStringLiteral("..."));
        // The pale blue back marks the path field, and the minimum width keeps its column at least
        // 200 wide however short the text.
        path->setColor(QColor(0xE8, 0xF0, 0xFF));
        path->setMinimumWidth(200);
        path->setShowAccelChar(false);
        pathLabels[size_t(row)] = path;
        auto* button =
            add<SpeedButton>(nullptr, QString::fromLatin1(r.button), QStringLiteral("Select"));
        // row is captured, so one handler knows which row's path label to fill.
        button->onClick([this, row] { SpeedButton1Click(row); });
        selectButtons[size_t(row)] = button;
        grid->addWidget(programLabels[size_t(row)], row + 1, 0);
        grid->addWidget(path, row + 1, 1);
        grid->addWidget(button, row + 1, 2);
    }
}

void ToptionForm::SpeedButton1Click(int row) {
    // Programs have no extension here, so the dialog offers every file.
    const auto chosen = dialogs().openFile(FileDialogOptions{});
    // A cancelled dialog leaves the label as it was.
    if (!chosen) return;
    // The path is shown as the dialog returned it; nothing checks that it is a program.
    pathLabels[size_t(row)]->setCaption(*chosen);
}
