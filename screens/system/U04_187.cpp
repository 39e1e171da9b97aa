#include "screens/system/U04_187.h"

#include "dbimage/buildProfile.h"
#include "dbimage/coLineRecord.h"
#include "platform/controls.h"
#include "platform/dispatch.h"
#include "platform/views.h"
#include "shell/imageLists.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <algorithm>
#include <initializer_list>
#include <optional>

namespace {

const QStringList kDigitTypes{QStringLiteral("PULSE"), QStringLiteral("DTMF"),
                              QStringLiteral("R2MFC")};
const QStringList kSovxCoTypes{QStringLiteral("0(Cyprus)"), QStringLiteral("1(Italy)"),
                               QStringLiteral("2(Korea)")};
constexpr int kMinCliDigits = 1;
constexpr int kMaxCliDigits = 15;

// A stored type the list does not name shows empty.
QString digitTypeName(int type) {
    return type >= 0 && type < kDigitTypes.size() ? kDigitTypes[type] : QString();
}

} // namespace

TF04_187::TF04_187()
    : ProgrammingScreen({.formName = QStringLiteral("F04_187"),
                         .caption = QStringLiteral("SOVX line Attribute"),
                         .pgmText = QStringLiteral("(PGM187)"),
                         .style = WorkerStyle::GoOnAfterRefusal,
                         .fixedSize = QSize(224, 459),
                         .refreshName = QStringLiteral("RefreshButton"),
                         .updateName = QStringLiteral("UpdateButton"),
                         .closeName = QStringLiteral("CloseButton")}) {
    addTitlePanel(body(), QStringLiteral("Panel1"), QStringLiteral("CO Line List"));
    m_lines = add<ListView>(body(), QStringLiteral("ListView_CO_Line"), ListView::Report);
    m_lines->setImages(&ImageListETC());
    m_lines->addColumn(QStringLiteral("CO"), 80);
    m_lines->addColumn(QStringLiteral("IN Digit Type"), 80);
    m_lines->setMultiSelect(true);
    body()->setStretchFactor(m_lines, 1);
    m_lines->onSelectionChange([this] { ListView_CO_LineSelectItem(); });
    m_lines->onMouseDown(
        [this](Qt::MouseButton button, QPoint) { ListView_CO_LineMouseDown(button); });

    // The selection panel, over the attributes while it is open.
    m_selection = add<Panel>(body(), QStringLiteral("Panel4"));
    auto* panel = new QGridLayout(m_selection);
    panel->setContentsMargins(4, 4, 4, 4);
    panel->addWidget(
        new Label(m_selection, QStringLiteral("Label1"), QStringLiteral("CO Selection")), 0, 0, 1,
        4);
    panel->addWidget(new Label(m_selection, QStringLiteral("Label2"), QStringLiteral("CO Num:")), 1,
                     0);
    m_startCo = new Edit(m_selection, QStringLiteral("Edit_Start_Co"));
    m_endCo = new Edit(m_selection, QStringLiteral("Edit_End_Co"));
    panel->addWidget(m_startCo, 1, 1);
    panel->addWidget(new Label(m_selection, QStringLiteral("Label3"), QStringLiteral("-")), 1, 2);
    panel->addWidget(m_endCo, 1, 3);
    auto* all = new Button(m_selection, QStringLiteral("AllCoBtn"), QStringLiteral("All CO"));
    auto* ok = new Button(m_selection, QStringLiteral("CloseBtn"), QStringLiteral("OK"));
    panel->addWidget(all, 2, 0, 1, 2);
    panel->addWidget(ok, 2, 2, 1, 2);
    all->onClick([this] { AllCoBtnClick(); });
    ok->onClick([this] { CloseBtnClick(); });
    m_selection->hide();

    addTitlePanel(body(), QStringLiteral("Panel2"),
                  QStringLiteral("SOVX CO line Attribute (PGM187)"));
    m_inType =
        add<ComboBox>(nullptr, QStringLiteral("ComboBox_InDigit_Type"), ComboBox::DropDownList);
    m_outType =
        add<ComboBox>(nullptr, QStringLiteral("ComboBox_OutDigit_Type"), ComboBox::DropDownList);
    m_cliDigits = add<Edit>(nullptr, QStringLiteral("Edit_CLI_Digits"));
    m_coType =
        add<ComboBox>(nullptr, QStringLiteral("ComboBox_SOVX_CoType"), ComboBox::DropDownList);
    m_sblock = add<CheckBox>(nullptr, QStringLiteral("CheckBox_SndSblock"));
    for (ComboBox* combo : {m_inType, m_outType, m_coType})
        combo->setFixedWidth(80);
    m_cliDigits->setFixedWidth(30);
    addFieldRow(body(), QStringLiteral("Panel_InDigit"), QStringLiteral("  IN Digit Type"),
                {m_inType});
    addFieldRow(body(), QStringLiteral("Panel_OutDigit"), QStringLiteral("  OUT Digit Type"),
                {m_outType});
    addFieldRow(body(), QStringLiteral("Panel_CliDigits"), QStringLiteral("  No of CLI Digits"),
                {add<Label>(nullptr, QStringLiteral("Label_CliRange"), QStringLiteral("1 - 15")),
                 m_cliDigits});
    addFieldRow(body(), QStringLiteral("Panel_CoType"), QStringLiteral("  SOVX CO Type"),
                {m_coType});
    addFieldRow(body(), QStringLiteral("Panel_Sblock"), QStringLiteral("  Snd S-Block CMD"),
                {m_sblock});
    enableForSelection();
}

// The attributes are written to the selected lines only: with none selected they take no input.
void TF04_187::enableForSelection() {
    const bool any = m_lines->selected() >= 0;
    for (QWidget* control :
         std::initializer_list<QWidget*>{m_inType, m_outType, m_cliDigits, m_coType, m_sblock})
        control->setEnabled(any);
}

void TF04_187::fillFixed() {
    m_lines->clear();
    m_cliDigits->setMaxLength(2);
    m_coType->setItems(kSovxCoTypes);
    m_inType->setItems(kDigitTypes);
    m_outType->setItems(kDigitTypes);
}

// The list of lines; the attribute controls keep what they show.
bool TF04_187::ReadDbImage() {
    m_lines->clear();
    for (int line = 1; line <= NO_OF_COLS(); ++line)
        m_lines->addItem(QString::number(line), {digitTypeName(get_col_sovx_in_dgt_type(line))}, 0);
    enableForSelection();
    return true;
}

// The controls show the first selected line.
void TF04_187::ListView_CO_LineSelectItem() {
    enableForSelection();
    const int item = m_lines->selected();
    if (item < 0) return;
    const std::optional<int> line = DecimalValue(m_lines->caption(item));
    if (!line) return;
    // A stored value the lists have no item for chooses nothing, and Update refuses it.
    const auto itemOf = [](const ComboBox* combo, int value) {
        return value < combo->itemCount() ? value : -1;
    };
    m_inType->setItemIndex(itemOf(m_inType, get_col_sovx_in_dgt_type(*line)));
    m_outType->setItemIndex(itemOf(m_outType, get_col_sovx_out_dgt_type(*line)));
    m_cliDigits->setText(QString::number(get_col_sovx_cli_dgts(*line)));
    m_coType->setItemIndex(itemOf(m_coType, get_col_sovx_type_byte(*line)));
    m_sblock->setChecked(get_col_sovx_send_sblock(*line) == 1);
}

void TF04_187::ListView_CO_LineMouseDown(Qt::MouseButton button) {
    m_startCo->setText({});
    m_endCo->setText({});
    if (button == Qt::RightButton) m_selection->show();
}

void TF04_187::AllCoBtnClick() {
    m_startCo->setText(QStringLiteral("1"));
    m_endCo->setText(QString::number(NO_OF_COLS()));
}

// Adds the lines of the range to the selection, the range cut to the lines there are. A text
// that is no number (an empty end too) shows the conversion error's box, selects nothing and
// leaves the panel open. The controls show the first selected line again only when the range
// chose a line that was not chosen yet: a choice not yet written stays otherwise.
void TF04_187::CloseBtnClick() {
    if (m_startCo->text().isEmpty()) {
        m_selection->hide();
        return;
    }
    const int first = StrToInt(m_startCo->text());
    const int last = StrToInt(m_endCo->text());
    bool chosen = false;
    for (int line = std::max(first, 1); line <= std::min(last, NO_OF_COLS()); ++line) {
        if (m_lines->isSelected(line - 1)) continue;
        m_lines->setSelected(line - 1, true);
        chosen = true;
    }
    m_lines->setFocus();
    m_selection->hide();
    enableForSelection();
    if (chosen) ListView_CO_LineSelectItem();
}

// Every selected line takes the controls' values; a refused CLI digit number leaves the lines'
// numbers. A list with nothing chosen shows a stored value it has no item for: it is refused and
// leaves the field of every line. With no line selected nothing is written, and Update fails.
bool TF04_187::WriteDbImage() {
    if (m_lines->selected() < 0) {
        refuseRecord(m_lines, QStringLiteral("CO Number error"));
        return false;
    }
    const std::optional<int> cli = DecimalValue(m_cliDigits->text());
    const bool cliValid = cli && *cli >= kMinCliDigits && *cli <= kMaxCliDigits;
    bool anyLine = false;
    for (int item = 0; item < m_lines->count(); ++item) {
        if (!m_lines->isSelected(item)) continue;
        const std::optional<int> line = DecimalValue(m_lines->caption(item));
        if (!line || *line < 1 || *line > NO_OF_COLS()) continue;
        anyLine = true;
        if (m_inType->itemIndex() >= 0)
            set_col_sovx_in_dgt_type(*line, uint8_t(m_inType->itemIndex()));
        if (m_outType->itemIndex() >= 0)
            set_col_sovx_out_dgt_type(*line, uint8_t(m_outType->itemIndex()));
        if (cliValid) set_col_sovx_cli_dgts(*line, uint8_t(*cli));
        if (m_coType->itemIndex() >= 0) set_col_sovx_type(*line, uint8_t(m_coType->itemIndex()));
        set_col_sovx_send_sblock(*line, m_sblock->checked() ? 1 : 0);
        // The list shows the line's digit type as stored now.
        m_lines->setSubItem(item, 0, digitTypeName(get_col_sovx_in_dgt_type(*line)));
    }
    if (!anyLine) return true;
    // In the order Update takes the fields.
    for (QWidget* control :
         std::initializer_list<QWidget*>{m_inType, m_outType, m_cliDigits, m_coType}) {
        const auto* combo = dynamic_cast<ComboBox*>(control);
        if (combo ? combo->itemIndex() < 0 : !cliValid) refuse(control, {});
    }
    return true;
}
