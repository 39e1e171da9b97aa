#include "screens/co_isdn/U03_01.h"

#include "dbimage/buildProfile.h"
#include "dbimage/coLineRecord.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/menus.h"
#include "platform/views.h"
#include "shell/imageLists.h"
#include "shell/messageLog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <optional>
#include <span>

namespace {

const QString kLineRangeError = QStringLiteral("Range error");
const QString kTypeError = QStringLiteral("CO Type Error");
const QString kNormalCoType = QStringLiteral("Normal");
const QString kAnalogDid = QStringLiteral("Analog DID");
const QString kIsdnDid = QStringLiteral("ISDN DID");
const QString kTie = QStringLiteral("TIE");
const QString kDcoDid = QStringLiteral("DCO DID");

constexpr int kCoAttributeScreen = 302;
constexpr int kCoRingScreen = 303;
constexpr int kLineImage = 13;
constexpr int kLineListMaxMessage = 70;

// The service types an edition knows, by stored code.
struct CoType {
    uint8_t code;
    const char* text;
};
constexpr CoType kHotelTypes[] = {
    {0, "Normal"}, {1, "Analog DID"}, {2, "ISDN DID"}, {5, "TIE"}, {6, "DCO DID"}};
constexpr CoType kKazuTypes[] = {{0, "Normal"}, {2, "ISDN DID"}};
const PerEdition<std::span<const CoType>> kLineListCoTypes{
    {kHotelTypes, kHotelTypes, kHotelTypes, kKazuTypes, kKazuTypes}};

bool isKazu() { return inEditions(kKazuBuilds, activeEdition()); }
// The older KAZU form has no Lunch row, and its type change does not clear the edit panel first.
bool isOlderLineListForm() { return activeEdition() == Edition::OKAZU; }

// The text of a stored type; empty for a code the edition does not know.
QString coTypeText(uint8_t code) {
    for (const CoType& type : kLineListCoTypes())
        if (type.code == code) return QString::fromLatin1(type.text);
    return {};
}

std::optional<uint8_t> typeCode(const QString& text) {
    for (const CoType& type : kLineListCoTypes())
        if (text == QLatin1String(type.text)) return type.code;
    return std::nullopt;
}

const char* const kDidSignalNames[] = {"IMMEDIATE", "WINK", "DELAYED DIAL"};
const char* const kTieLineNames[] = {"N/A", "RD", "LD", "EM-C", "EM-D", "EM-I"};

// The DISA settings of one answer mode, as the display panel and the edit panel show them.
struct DisaMode {
    int mode;
    const char* caption;
    const char* shownActive; // display panel
    const char* shownMessage;
    const char* shownDrop;
    const char* active; // edit panel
    const char* message;
    const char* drop;
    const char* error;
    const char* rangeError; // the same field's error in Range Update
};
// clang-format off
constexpr DisaMode kDisaModes[] = {
    {kDayMode, "Day", "CheckBox1", "Edit1", "CheckBox4", "CheckBox_DayActive", "Edit_M1", "CheckBox_Day",
     "Day MSG No range error", "Day MSG No range error"},
    {kNightMode, "Night", "CheckBox2", "Edit2", "CheckBox5", "CheckBox_NightActive", "Edit_M2", "CheckBox_Night",
     "Night MSG No range error", "Night MSG No range error"},
    {kWeekendMode, "Weekend", "CheckBox3", "Edit3", "CheckBox6", "CheckBox_WeekActive", "Edit_M3", "CheckBox_Weekend",
     "Weekend MSG No range error", "Weekend MSG No range error"},
    {kOnDemandMode, "ON", "CheckBox8", "Edit4", "CheckBox7", "CheckBox_DMActive", "Edit_M6", "CheckBox_DM",
     "ON-Demand Mode DISA MSG No range error", "ON-Demand Disa Mode MSG No range error"},
    {kLunchMode, "Lunch", "CheckBox9", "Edit5", "CheckBox10", "CheckBox_LunchActive", "Edit_M7", "CheckBox_Lunch",
     "Lunch Mode DISA MSG No range error", "Lunch Mode MSG No range error"},
};
// clang-format on

// The modes of the edition's form: the older KAZU form has no Lunch.
std::span<const DisaMode> formModes() {
    return std::span(kDisaModes).first(isOlderLineListForm() ? 4 : 5);
}

// The caption of a mode's boxes: the older KAZU form calls On-demand "DM".
QString modeCaption(const DisaMode& m) {
    return m.mode == kOnDemandMode && isOlderLineListForm() ? QStringLiteral("DM")
                                                            : QString::fromLatin1(m.caption);
}

} // namespace

TF03_01::TF03_01()
    : ProgrammingScreen({.formName = QStringLiteral("F03_01"),
                         .caption = QStringLiteral("CO Line List"),
                         .pgmText = QStringLiteral("(PGM140)"),
                         .style = WorkerStyle::GoOnAfterRefusal,
                         .fixedSize = QSize(260, 500)}) {
    // All writing goes through the tool panel; the tool bar's Update has no action.
    updateButton()->setVisible(false);
    add<Panel>(body(), QStringLiteral("Panel4"), QStringLiteral("CO Line List (PGM140)"))
        ->setTag(HighlightTag);

    // The tool panel lies over the list while it is shown.
    auto* stack = new QGridLayout;
    body()->addLayout(stack, 1);
    m_list = add<ListView>(nullptr, QStringLiteral("ListView"), ListView::Report);
    m_list->setImages(&ImageList5());
    // The type column is wider than the design's 70 pixels, so that "Analog DID" shows whole.
    m_list->addColumn(QStringLiteral("CO"), 60);
    m_list->addColumn(QStringLiteral("CO Type"), 100);
    m_list->setMultiSelect(true);
    m_list->setDragSource(true);
    stack->addWidget(m_list, 0, 0);

    m_tool = add<Panel>(nullptr, QStringLiteral("Panel_Tool"));
    m_tool->setAutoFillBackground(true);
    auto* tool = new QGridLayout(m_tool);
    tool->setContentsMargins(4, 4, 4, 4);
    tool->setVerticalSpacing(2);
    tool->addWidget(new Label(m_tool, QStringLiteral("Label1"), QStringLiteral("CO Number :")), 0,
                    0);
    m_number = new Label(m_tool, QStringLiteral("Label_CO_Num"), QStringLiteral("0"));
    tool->addWidget(m_number, 0, 1, 1, 2);
    tool->addWidget(new Label(m_tool, QStringLiteral("Label2"), QStringLiteral("CO Type     :")), 1,
                    0);
    m_type = new ComboBox(m_tool, QStringLiteral("ComboBox_COType"), ComboBox::DropDown);
    m_type->setItems({kNormalCoType, kIsdnDid});
    tool->addWidget(m_type, 1, 1, 1, 2);

    // The DISA rows; the signal panel takes their place for Analog DID and TIE.
    m_edit = new Panel(m_tool, QStringLiteral("Panel1"));
    auto* rows = new QGridLayout(m_edit);
    rows->setContentsMargins(4, 2, 4, 2);
    rows->setVerticalSpacing(1);
    int r = 0;
    for (const DisaMode& m : formModes()) {
        rows->addWidget(new CheckBox(m_edit, m.active, modeCaption(m)), r, 0);
        rows->addWidget(
            new Label(m_edit, QStringLiteral("LabelM%1").arg(r + 1), QStringLiteral("MSG No")), r,
            1);
        auto* message = new Edit(m_edit, m.message);
        message->setMaxLength(2);
        message->setFixedWidth(30);
        rows->addWidget(message, r, 2);
        auto* drop = new CheckBox(m_edit, m.drop, QStringLiteral("#"));
        drop->onClick([this, mode = m.mode] { m_dropsClicked.insert(mode); });
        rows->addWidget(drop, r, 3);
        ++r;
    }
    tool->addWidget(m_edit, 2, 0, 1, 3);
    m_signal = new Panel(m_tool, QStringLiteral("Panel_ADID1"));
    auto* signal = new QGridLayout(m_signal);
    signal->setContentsMargins(4, 2, 4, 2);
    signal->addWidget(new Label(m_signal, QStringLiteral("Label_Type1")), 0, 0);
    m_signalType = new ComboBox(m_signal, QStringLiteral("ComboBox_Type1"), ComboBox::DropDownList);
    signal->addWidget(m_signalType, 0, 1);
    // The DID message number carries the loaded number through to Update, out of sight.
    auto* didLabel = new Label(m_signal, QStringLiteral("Label_M4"), QStringLiteral("MSG No"));
    auto* didNumber = new Edit(m_signal, QStringLiteral("Edit_M4"));
    didNumber->setMaxLength(2);
    didLabel->setVisible(false);
    didNumber->setVisible(false);
    signal->addWidget(didLabel, 1, 0);
    signal->addWidget(didNumber, 1, 1);
    signal->setRowStretch(2, 1);
    m_signal->setVisible(false);
    tool->addWidget(m_signal, 2, 0, 1, 3);

    auto* update = new Button(m_tool, QStringLiteral("Button1"), QStringLiteral("Update"));
    auto* close = new Button(m_tool, QStringLiteral("Button2"), QStringLiteral("Close"));
    tool->addWidget(update, 3, 0);
    tool->addWidget(close, 3, 1, 1, 2);
    auto* start = new Edit(m_tool, QStringLiteral("Edit_Start"));
    auto* end = new Edit(m_tool, QStringLiteral("Edit_End"));
    tool->addWidget(start, 4, 0);
    tool->addWidget(new Label(m_tool, QStringLiteral("Label3"), QStringLiteral("~")), 4, 1);
    tool->addWidget(end, 4, 2);
    auto* range = new Button(m_tool, QStringLiteral("Button5"), QStringLiteral("Range Update"));
    tool->addWidget(range, 5, 0, 1, 3);
    m_tool->setVisible(false);
    stack->addWidget(m_tool, 0, 0, Qt::AlignTop);
    m_tool->raise();

    // The picked line's settings, for display only.
    add<Panel>(body(), QStringLiteral("Panel2"), QStringLiteral("Service Attribute"));
    auto* display = add<Panel>(body(), QStringLiteral("Panel5"));
    auto* shown = new QGridLayout(display);
    shown->setContentsMargins(4, 2, 4, 2);
    shown->setVerticalSpacing(1);
    r = 0;
    for (const DisaMode& m : formModes()) {
        auto* active = new CheckBox(display, m.shownActive, modeCaption(m));
        shown->addWidget(active, r, 0);
        shown->addWidget(new Label(display, QStringLiteral("LabelD%1").arg(r + 1),
                                   QStringLiteral("DAWX MSG No")),
                         r, 1);
        auto* message = new Edit(display, m.shownMessage);
        message->setReadOnly(true);
        message->setFixedWidth(30);
        shown->addWidget(message, r, 2);
        auto* drop = new CheckBox(display, m.shownDrop, QStringLiteral("#"));
        shown->addWidget(drop, r, 3);
        // Nothing reads the display back: a click on its boxes is taken back at once.
        for (CheckBox* box : {active, drop})
            box->onClick([box] { box->setChecked(!box->checked()); });
        ++r;
    }
    m_shownDid = new Panel(display, QStringLiteral("Panel_ADID2"));
    // It covers the DISA rows it stands for, all of them, and they must not show through.
    m_shownDid->setAutoFillBackground(true);
    m_shownDid->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    auto* did = new QGridLayout(m_shownDid);
    did->setContentsMargins(4, 2, 4, 2);
    did->addWidget(new Label(m_shownDid, QStringLiteral("Label_Type2")), 0, 0);
    auto* typeName = new Edit(m_shownDid, QStringLiteral("Edit_Type"));
    typeName->setReadOnly(true);
    did->addWidget(typeName, 0, 1);
    auto* shownLabel =
        new Label(m_shownDid, QStringLiteral("Label_M5"), QStringLiteral("DAWX MSG No."));
    auto* shownNumber = new Edit(m_shownDid, QStringLiteral("Edit_M5"));
    shownNumber->setReadOnly(true);
    shownLabel->setVisible(false);
    shownNumber->setVisible(false);
    did->addWidget(shownLabel, 1, 0);
    did->addWidget(shownNumber, 1, 1);
    did->setRowStretch(2, 1);
    m_shownDid->setVisible(false);
    shown->addWidget(m_shownDid, 0, 0, r, 4);

    auto* popup = new PopupMenu(this, QStringLiteral("PopupMenu1"));
    popup->addItem(QStringLiteral("UpdateTool1"), QStringLiteral("Update Tool"))->onClick([this] {
        UpdateTool1Click();
    });
    popup->addSeparator();
    popup->addItem(QStringLiteral("COAttribute1"), QStringLiteral("CO Attribute"))->onClick([this] {
        COAttribute1Click();
    });
    popup->addItem(QStringLiteral("CORingAssignment1"), QStringLiteral("CO Ring Assignment"))
        ->onClick([this] { CORingAssignment1Click(); });
    m_list->setPopupMenu(popup);

    m_list->onChoose([this] { ListViewClick(); });
    m_list->onMouseDown([this](Qt::MouseButton, QPoint) { ListViewMouseDown(); });
    // ListViewDblClick: the same as "CO Attribute".
    m_list->onDblClick([this] { COAttribute1Click(); });
    m_type->onChange([this] { ComboBox_COTypeChange(); });
    update->onClick([this] { Button1Click(); });
    close->onClick([this] { Button2Click(); });
    range->onClick([this] { Button5Click(); });
}

void TF03_01::fillFixed() {
    m_list->clear();
    QStringList items;
    for (const CoType& type : kLineListCoTypes())
        items << QString::fromLatin1(type.text);
    m_type->setItems(items);
}

// The line the panels show stays highlighted, so that the tool panel's Update and the pop-up
// menu act on the line the list shows selected.
bool TF03_01::ReadDbImage() {
    m_list->clear();
    for (int line = 1; line <= NO_OF_COLS(); ++line)
        m_list->addItem(QString::number(line), {coTypeText(get_col_service_type(line))},
                        kLineImage);
    if (const std::optional<int> line = DecimalValue(m_number->caption()))
        m_list->setSelected(*line - 1, true);
    return true;
}

// Any button pressed on the list shows the pressed line, before a drag or the pop-up menu.
void TF03_01::ListViewMouseDown() { ListViewClick(); }

bool TF03_01::showsSelectedLine() const {
    const int row = m_list->selected();
    return row >= 0 && m_list->caption(row) == m_number->caption();
}

void TF03_01::ListViewClick() {
    if (m_list->count() == 0) return;
    const int row = m_list->selected();
    if (row < 0) return;
    const QString number = m_list->caption(row);
    const QString text = m_list->subItem(row, 0);
    m_number->setCaption(number);
    m_type->setText(text);
    fillEditPanel(number.toInt(), text);
    fillDisplayPanel(number.toInt(), text);
}

// The tool panel takes the line's settings. Nothing of the line shown before stays, in every
// edition's form: a type the panels do not show leaves it empty and disabled, and Update refuses
// its empty type text.
void TF03_01::fillEditPanel(int line, const QString& text) {
    m_edit->setVisible(true);
    m_signal->setVisible(false);
    clearEditPanel();
    component<Edit>(QStringLiteral("Edit_M4"))->setText(QString());
    m_signalType->setItemIndex(-1);
    applyType();
    if (text == kNormalCoType) {
        // A number above 70 shows as stored, for Update to refuse until it is replaced.
        for (const DisaMode& m : formModes()) {
            component<CheckBox>(m.active)->setChecked(get_col_disa_active(line, m.mode) != 0);
            component<Edit>(m.message)->setText(
                QString::number(get_col_disa_annc_byte(line, m.mode)));
            component<CheckBox>(m.drop)->setChecked(get_col_disa_drop(line, m.mode) != 0);
        }
    } else if (!typeCode(text)) {
        setEditPanelEnabled(false);
    } else if (text == kAnalogDid || text == kTie) {
        const bool did = text == kAnalogDid;
        // A stored type beyond the names chooses nothing.
        const int stored = did ? get_col_did_signal_type(line) : get_col_tie_signal_type(line);
        m_signalType->setItemIndex(stored < m_signalType->itemCount() ? stored : -1);
        if (did)
            component<Edit>(QStringLiteral("Edit_M4"))
                ->setText(QString::number(get_col_did_info(line)));
    }
}

// The display panel shows a Normal line's DISA settings or a DID or TIE line's signalling; any
// other type leaves it empty and disabled.
void TF03_01::fillDisplayPanel(int line, const QString& text) {
    clearDisplayPanel();
    auto* typeName = component<Edit>(QStringLiteral("Edit_Type"));
    auto* shownNumber = component<Edit>(QStringLiteral("Edit_M5"));
    typeName->setText(QString());
    shownNumber->setText(QString());
    const bool signalling = text == kAnalogDid || text == kTie;
    m_shownDid->setVisible(signalling);
    setDisplayEnabled(text == kNormalCoType || signalling);
    if (text == kNormalCoType) {
        for (const DisaMode& m : formModes()) {
            component<CheckBox>(m.shownActive)->setChecked(get_col_disa_active(line, m.mode) != 0);
            component<Edit>(m.shownMessage)
                ->setText(QString::number(get_col_disa_annc_byte(line, m.mode)));
            component<CheckBox>(m.shownDrop)->setChecked(get_col_disa_drop(line, m.mode) != 0);
        }
    }
    if (!signalling) return;
    const bool did = text == kAnalogDid;
    component<Label>(QStringLiteral("Label_Type2"))
        ->setCaption(did ? QStringLiteral("Signal Type") : QStringLiteral("Tie Line Type"));
    shownNumber->setEnabled(did);
    const QStringList names = did ? ItemTexts(kDidSignalNames) : ItemTexts(kTieLineNames);
    const int stored = did ? get_col_did_signal_type(line) : get_col_tie_signal_type(line);
    // A stored type beyond the names shows no name.
    typeName->setText(stored < names.size() ? names.at(stored) : QString());
    shownNumber->setText(did ? QString::number(get_col_did_info(line)) : QStringLiteral("0"));
}

void TF03_01::clearDisplayPanel() {
    for (const DisaMode& m : formModes()) {
        component<CheckBox>(m.shownActive)->setChecked(false);
        component<CheckBox>(m.shownDrop)->setChecked(false);
        component<Edit>(m.shownMessage)->setText(QString());
    }
}

void TF03_01::clearEditPanel() {
    for (const DisaMode& m : formModes()) {
        component<CheckBox>(m.active)->setChecked(false);
        component<CheckBox>(m.drop)->setChecked(false);
        component<Edit>(m.message)->setText(QString());
    }
    m_dropsClicked.clear();
}

void TF03_01::setDisplayEnabled(bool enabled) {
    for (const DisaMode& m : formModes())
        for (const char* name : {m.shownActive, m.shownMessage, m.shownDrop})
            component<QWidget>(name)->setEnabled(enabled);
}

void TF03_01::setEditPanelEnabled(bool enabled) {
    for (const DisaMode& m : formModes())
        for (const char* name : {m.active, m.message, m.drop})
            component<QWidget>(name)->setEnabled(enabled);
}

// The line's own type, chosen again after another, shows the line's settings once more: a type
// stepped past and back writes nothing the user did not choose.
void TF03_01::ComboBox_COTypeChange() {
    const std::optional<int> line = DecimalValue(m_number->caption());
    const QString text = m_type->text();
    if (!isOlderLineListForm() && line && *line >= 1 && *line <= NO_OF_COLS() && typeCode(text) &&
        text == coTypeText(get_col_service_type(*line))) {
        fillEditPanel(*line, text);
        return;
    }
    applyType();
}

void TF03_01::applyType() {
    if (!isOlderLineListForm()) clearEditPanel();
    const QString text = m_type->text();
    if (isKazu() && text == QLatin1String("Reserved")) {
        dialogs().messageBox(QStringLiteral("This item isn't supported"));
        return;
    }
    if (!typeCode(text)) return;
    if (text == kNormalCoType || text == kIsdnDid || text == kDcoDid) {
        m_edit->setVisible(true);
        m_signal->setVisible(false);
        setEditPanelEnabled(text == kNormalCoType);
        return;
    }
    const bool did = text == kAnalogDid;
    auto* didNumber = component<Edit>(QStringLiteral("Edit_M4"));
    didNumber->setEnabled(did);
    didNumber->setText(did ? QString() : QStringLiteral("0"));
    component<Label>(QStringLiteral("Label_Type1"))
        ->setCaption(did ? QStringLiteral("Signal Type") : QStringLiteral("Tie Line Type"));
    m_signalType->setItems(did ? ItemTexts(kDidSignalNames) : ItemTexts(kTieLineNames));
    m_signalType->setItemIndex(0);
    m_edit->setVisible(false);
    m_signal->setVisible(true);
}

void TF03_01::UpdateTool1Click() {
    if (m_list->selected() < 0) return;
    m_tool->setVisible(true);
    m_tool->raise();
}

void TF03_01::Button2Click() {
    m_signal->setVisible(false);
    m_edit->setVisible(false);
    m_tool->setVisible(false);
}

// The tool panel's buttons write at once, whatever the old-version flag, then show the list again.
// After "Update OK" both panels show what the line stores, as a pick of it does: an emptied number
// its stored message, a drop without a message cleared, a new type its own panel.
void TF03_01::Button1Click() {
    m_rangeUpdate = false;
    UpdateBtnClick();
    RefreshBtnClick();
    if (refusals().empty()) ListViewClick();
}

// The lines of a range keep their own messages where a number was left empty; a drop without a
// message is stored cleared on every line and shows so. The display panel shows what the line it
// names stores when the range took that line.
void TF03_01::Button5Click() {
    m_rangeUpdate = true;
    UpdateBtnClick();
    m_rangeUpdate = false;
    RefreshBtnClick();
    if (!refusals().empty()) return;
    const std::optional<int> line = DecimalValue(m_number->caption());
    const std::optional<int> start =
        DecimalValue(component<Edit>(QStringLiteral("Edit_Start"))->text());
    const std::optional<int> end =
        DecimalValue(component<Edit>(QStringLiteral("Edit_End"))->text());
    if (line && start && end && *line >= *start && *line <= *end)
        fillDisplayPanel(*line, m_list->subItem(*line - 1, 0));
    if (m_type->text() != kNormalCoType) return;
    for (const DisaMode& m : formModes())
        if (DecimalValue(component<Edit>(m.message)->text()) == 0)
            component<CheckBox>(m.drop)->setChecked(false);
}

bool TF03_01::WriteDbImage() {
    if (m_rangeUpdate) return writeRange();
    // Line 0 belongs to no CO line; a line the list does not show selected is not written.
    const std::optional<int> line = DecimalValue(m_number->caption());
    if (!line || *line < 1 || *line > NO_OF_COLS() || !showsSelectedLine()) {
        refuse(m_type, kLineRangeError);
        return false;
    }
    if (!typeChosen()) return false;
    writeLine(*line, false);
    return true;
}

// A typed text that is no type is refused before anything is written.
bool TF03_01::typeChosen() {
    if (IsValidComboChoice(m_type)) return true;
    refuse(m_type, kTypeError);
    return false;
}

// The list shows every line 1..NO_OF_COLS, which bounds the range; nothing is written for a bad
// range.
bool TF03_01::writeRange() {
    auto* startEdit = component<Edit>(QStringLiteral("Edit_Start"));
    const std::optional<int> start = DecimalValue(startEdit->text());
    const std::optional<int> end =
        DecimalValue(component<Edit>(QStringLiteral("Edit_End"))->text());
    if (!start || !end || *end < *start || *start < 1 || *end > NO_OF_COLS()) {
        refuse(startEdit, kLineRangeError);
        return false;
    }
    if (!typeChosen()) return false;
    for (int line = *start; line <= *end; ++line)
        writeLine(line, true);
    return true;
}

void TF03_01::writeLine(int line, bool range) {
    const std::optional<uint8_t> type = typeCode(m_type->text());
    if (!type) return;
    set_col_service_type(line, *type);
    if (*type == 0) {
        for (const DisaMode& m : formModes())
            set_col_disa_active(line, m.mode, component<CheckBox>(m.active)->checked());
        for (const DisaMode& m : formModes()) {
            auto* edit = component<Edit>(m.message);
            // An empty number keeps the mode's message and drop flag: a "#" the user changed
            // beside it would be dropped, and is refused; so is a kept message above 70.
            if (edit->text().isEmpty()) {
                const bool drop = component<CheckBox>(m.drop)->checked();
                if ((m_dropsClicked.contains(m.mode) &&
                     drop != (get_col_disa_drop(line, m.mode) != 0)) ||
                    get_col_disa_annc_byte(line, m.mode) > kLineListMaxMessage)
                    refuse(edit, QString::fromLatin1(range ? m.rangeError : m.error));
                continue;
            }
            const std::optional<int> message = DecimalValue(edit->text());
            if (!message || *message > kLineListMaxMessage) {
                refuse(edit, QString::fromLatin1(range ? m.rangeError : m.error));
                continue;
            }
            set_col_disa_annc(line, m.mode, uint8_t(*message));
            // A drop needs a message.
            set_col_disa_drop(line, m.mode,
                              *message != 0 && component<CheckBox>(m.drop)->checked());
        }
    } else if (*type == 1) {
        writeSignalType(line, set_col_did_signal_type);
        // The hidden number carries the picked line's number through; one above 70, which no one
        // can change there, stays as stored.
        auto* edit = component<Edit>(QStringLiteral("Edit_M4"));
        const std::optional<int> info = DecimalValue(edit->text());
        if (info && *info <= kLineListMaxMessage)
            set_col_did_info(line, uint8_t(*info));
        else if (!edit->text().isEmpty() && edit->text() != QString::number(get_col_did_info(line)))
            refuse(edit, QStringLiteral("Analog DID MSG No range error"));
    } else if (*type == 5) {
        writeSignalType(line, set_col_tie_signal_type);
    }
}

// With nothing chosen the list shows a stored type it has no name for: it is refused until one is
// chosen, and the line keeps its type.
void TF03_01::writeSignalType(int line, void (*set)(int, uint8_t)) {
    if (m_signalType->itemIndex() >= 0)
        set(line, uint8_t(m_signalType->itemIndex()));
    else
        refuse(m_signalType, component<Label>(QStringLiteral("Label_Type1"))->caption() +
                                 QStringLiteral(" Error"));
}

void TF03_01::COAttribute1Click() { openOnPickedLine(kCoAttributeScreen); }

void TF03_01::CORingAssignment1Click() { openOnPickedLine(kCoRingScreen); }

void TF03_01::openOnPickedLine(int code) {
    const int row = m_list->count() ? m_list->selected() : -1;
    if (row >= 0) OpenScreenOnKey(code, QStringLiteral("Edit_CONumber"), m_list->caption(row));
}
