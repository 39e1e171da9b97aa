#include "screens/groups_routing/U07_02.h"

#include "dbimage/buildProfile.h"
#include "dbimage/dbReporter.h"
#include "dbimage/digitCodec.h"
#include "dbimage/lcrTable.h"
#include "dbimage/validators.h"
#include "dbimage/valueLists.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/menus.h"
#include "platform/stringGrid.h"
#include "shell/gridHeadings.h"

#include <QGridLayout>
#include <QHBoxLayout>

#include <algorithm>
#include <optional>
#include <string>

namespace {

enum LeadingDigitColumn {
    LeadingIndexCol,
    LeadingTypeCol,
    LeadingDigitsCol,
    FirstDmtCol,
    PasswordCol = FirstDmtCol + 9,
    kLeadingDigitColumns
};

constexpr int kLeadingTypeList = 4;
constexpr int kLeadingDigitZones = 3;
constexpr int kLeadingMaxDigits = 12;
constexpr int kShownDigits = 14; // byte 6 may carry a 13th and a 14th digit, refused as too long
constexpr uint8_t kNoDmt = 255;

const QString kPasswordOn = QStringLiteral("ON");
const QString kPasswordOff = QStringLiteral("OFF");
const QStringList kTypes = {QStringLiteral("INT"), QStringLiteral("COL"), QStringLiteral("BOTH")};

// Every column in view, its heading whole.
const int kWidths[kLeadingDigitColumns] = {30, 44, 90, 22, 22, 22, 22, 22, 22, 22, 22, 22, 52};

bool olderLeadingDigitForm() { return activeEdition() == Edition::OKAZU; }

// The key's seven digit bytes as stored.
std::string storedLeadingDigits(int entry) {
    return get_tbl_lcr_ldt_digits(entry) + char(get_tbl_lcr_ldt_digit_end(entry));
}

QString leadingDigitsText(int entry) {
    const QString text = QString::fromStdString(
        digit_string_to_text(digitBytes(storedLeadingDigits(entry)), kShownDigits));
    // An erased entry shows nothing.
    return text.startsWith(QLatin1Char('F')) ? QString() : text;
}

// The entry holds a key: its first digit is not 0. An erased key (beginning with F) shows no
// digits all the same.
bool entryUsed(int entry) {
    const std::string digits = get_tbl_lcr_ldt_digits(entry);
    return !digits.empty() && (uint8_t(digits[0]) >> 4) != 0;
}

QString leadingTypeText(uint8_t type) {
    return type >= 1 && type <= 3 ? kTypes[type - 1] : QString();
}

// Writes the entry fields of the panel into entry i.
void writeEntry(int i, const std::string& digits, uint8_t type, const std::string& dmt,
                bool password) {
    set_tbl_lcr_ldt_dmt_zones(i, dmt);
    set_tbl_lcr_ldt_type(i, type);
    set_tbl_lcr_ldt_digits(i, digits);
    // A stale byte after the twelve digits would read as a 13th digit and upset the order.
    set_tbl_lcr_ldt_digit_end(i, 0);
    set_tbl_lcr_ldt_check_password(i, password ? 1 : 0);
}

} // namespace

TF07_02::TF07_02()
    : ProgrammingScreen({.formName = QStringLiteral("F07_02"),
                         .caption = QStringLiteral("Leading Digit Table"),
                         .pgmText = QStringLiteral("(PGM221)"),
                         .style = WorkerStyle::StopAtFirstRefusal,
                         .fixedSize = QSize(458, 370),
                         .helpButton = true,
                         .helpHidden = true,
                         .refreshName = QStringLiteral("ToolButton1"),
                         .updateName = QStringLiteral("UpdateBtn"),
                         .closeName = QStringLiteral("ToolButton2")}) {
    // Entries are written by the panel's own Update only.
    updateButton()->setVisible(false);
    addTitlePanel(body(), QStringLiteral("Panel1"), QStringLiteral("Leading Digit Table (PGM221)"));

    m_grid = add<StringGrid>(nullptr, QStringLiteral("StringGrid1"), int(kLeadingDigitColumns),
                             kLcrLdtEntries);
    m_grid->setFixed(0, 0);
    for (int col = 0; col < kLeadingDigitColumns; ++col)
        m_grid->setColWidth(col, kWidths[col]);

    // The headings: the day zones over their three time zones, each over its columns and their
    // grid lines (the first also over the grid's frame).
    const bool older = olderLeadingDigitForm();
    const auto across = [](int first, int count) {
        int width = 0;
        for (int col = first; col < first + count; ++col)
            width += kWidths[col] + 1;
        return width;
    };
    auto* groups = new QHBoxLayout;
    groups->setContentsMargins(0, 0, 0, 0);
    groups->setSpacing(0);
    body()->addLayout(groups);
    const struct {
        const char* name;
        const char* caption;
        int width;
    } kGroups[] = {
        {"Panel_Top1", "", across(LeadingIndexCol, 2) + m_grid->frameWidth()},
        {"Panel_Top2", "Compared Digits", across(LeadingDigitsCol, 1)},
        {"Panel_Top3", older ? "DMT 1" : "Day Zone 1", across(FirstDmtCol, 3)},
        {"Panel_Top4", older ? "DMT 2" : "Day Zone 2", across(FirstDmtCol + 3, 3)},
        {"Panel_Top5", older ? "DMT 3" : "Day Zone 3", across(FirstDmtCol + 6, 3)},
        {"Panel_Top6", "Check", across(PasswordCol, 1)},
    };
    for (const auto& g : kGroups) {
        auto* panel =
            add<Panel>(groups, QString::fromLatin1(g.name), QString::fromLatin1(g.caption));
        panel->setFixedSize(g.width, 18);
    }
    auto* sameMsn = add<Panel>(groups, QStringLiteral("Panel_SameMSN"), QStringLiteral("Same MSN"));
    sameMsn->setVisible(false);
    groups->addStretch(1);

    m_grid->setDefaultRowHeight(18);
    m_grid->setRowSelect(true);
    const char* t1 = older ? "D1" : "T1";
    const char* t2 = older ? "D2" : "T2";
    const char* t3 = older ? "D3" : "T3";
    addColumnHeadings(this, body(), m_grid,
                      {{"Panel5", "Index"},
                       {"Panel6", "LCR Type"},
                       {"Panel7", "Max 12 Digits\nInclude '*' , '#'"},
                       {"Panel8", t1},
                       {"Panel9", t2},
                       {"Panel10", t3},
                       {"Panel11", t1},
                       {"Panel12", t2},
                       {"Panel13", t3},
                       {"Panel14", t1},
                       {"Panel15", t2},
                       {"Panel16", t3},
                       {"Panel17", "Password"}});
    body()->addWidget(m_grid, 1);
    m_grid->onSelectCell([this](int, int row, bool&) {
        if (row >= 0) ShowLeadingDigitEntry(row);
    });

    // Kept from the design; never shown.
    for (const auto& [name, items] :
         {std::pair{"ComboBox1", kTypes},
          std::pair{"ComboBox2", QStringList{kPasswordOff, kPasswordOn}}}) {
        auto* hidden = add<ComboBox>(nullptr, QString::fromLatin1(name), ComboBox::DropDownList);
        hidden->setItems(items);
        hidden->setVisible(false);
    }

    // The entry panel.
    auto* entry = add<Panel>(body(), QStringLiteral("Panel_Entry"));
    auto* fields = new QGridLayout(entry);
    fields->setContentsMargins(2, 2, 2, 2);
    fields->setHorizontalSpacing(4);
    fields->setVerticalSpacing(1);
    auto panelOf = [entry](const QString& name, const QString& caption) {
        auto* panel = new Panel(entry, name, caption);
        panel->setAlignment(Qt::AlignLeft);
        panel->setFixedHeight(22);
        auto* row = new QHBoxLayout(panel);
        row->setContentsMargins(2, 1, 2, 1);
        row->addStretch(1);
        return panel;
    };

    auto* indexRow = new QHBoxLayout;
    indexRow->addWidget(new Label(entry, QStringLiteral("Label1"), QStringLiteral("Index : ")));
    m_index = new Label(entry, QStringLiteral("Label_Index"));
    m_index->setFixedWidth(30);
    indexRow->addWidget(m_index);
    indexRow->addStretch(1);
    fields->addLayout(indexRow, 0, 0);

    Panel* typePanel = panelOf(QStringLiteral("Panel_Type"), QStringLiteral("  LCR Type"));
    m_type = new ComboBox(typePanel, QStringLiteral("ComboBox_Type"), ComboBox::DropDownList);
    m_type->setItems(kTypes);
    m_type->setFixedWidth(64);
    typePanel->layout()->addWidget(m_type);
    fields->addWidget(typePanel, 1, 0);

    Panel* digitsPanel = panelOf(QStringLiteral("Panel_CD"), QStringLiteral("  Compared Digits"));
    m_digits = new Edit(digitsPanel, QStringLiteral("Edit_CD"));
    m_digits->setMaxLength(kLeadingMaxDigits);
    m_digits->setFixedWidth(90);
    digitsPanel->layout()->addWidget(m_digits);
    fields->addWidget(digitsPanel, 2, 0);

    Panel* passwordPanel =
        panelOf(QStringLiteral("Panel_Password"), QStringLiteral("  Check Password"));
    m_password =
        new ComboBox(passwordPanel, QStringLiteral("ComboBox_Password"), ComboBox::DropDownList);
    m_password->setItems({kPasswordOff, kPasswordOn});
    m_password->setFixedWidth(64);
    passwordPanel->layout()->addWidget(m_password);
    fields->addWidget(passwordPanel, 3, 0);

    // The DMT boxes: a column per time zone, a row per day zone.
    auto* labels = new QHBoxLayout;
    labels->addStretch(1);
    for (int t = 0; t < kLeadingDigitZones; ++t) {
        auto* label = new Label(entry, QStringLiteral("Label_T%1").arg(t + 1),
                                older ? QStringLiteral("D%1").arg(t + 1)
                                      : QStringLiteral("Time Zone %1").arg(t + 1));
        label->setFixedWidth(40);
        label->setAlignment(Qt::AlignCenter);
        // "Time Zone n" is wider than its box: it takes two lines over it.
        label->setWordWrap(true);
        QFont small = label->font();
        small.setPointSizeF(small.pointSizeF() * 0.8);
        label->setFont(small);
        labels->addWidget(label);
    }
    fields->addLayout(labels, 0, 1);
    for (int d = 0; d < kLeadingDigitZones; ++d) {
        Panel* zone = panelOf(QStringLiteral("Panel_D%1").arg(d + 1),
                              older ? QStringLiteral("  DMT%1").arg(d + 1)
                                    : QStringLiteral("  Day Zone %1").arg(d + 1));
        for (int t = 0; t < kLeadingDigitZones; ++t) {
            auto* box = new Edit(zone, QStringLiteral("Edit_D%1%2").arg(d + 1).arg(t + 1));
            box->setFixedWidth(40);
            zone->layout()->addWidget(box);
            m_dmt[kLeadingDigitZones * d + t] = box;
        }
        fields->addWidget(zone, d + 1, 1);
    }
    auto* button = new Button(entry, QStringLiteral("Button1"), QStringLiteral("Update"));
    button->onClick([this] { Button1Click(); });
    fields->addWidget(button, 4, 1, Qt::AlignRight);
}

bool TF07_02::ReadDbImage() {
    m_grid->setRowCount(kLcrLdtEntries);
    rebuild_tbl_lcr_ldt_index();
    for (int i = 0; i < kLcrLdtEntries; ++i) {
        m_grid->setCell(LeadingIndexCol, i, QString::number(i));
        m_grid->setCell(LeadingTypeCol, i, leadingTypeText(get_tbl_lcr_ldt_type(i)));
        m_grid->setCell(LeadingDigitsCol, i, leadingDigitsText(i));
        for (int d = 0; d < kLeadingDigitZones; ++d) {
            const uint8_t dmt[kLeadingDigitZones] = {get_tbl_lcr_ldt_dmt_t1(i, d),
                                                     get_tbl_lcr_ldt_dmt_t2(i, d),
                                                     get_tbl_lcr_ldt_dmt_t3(i, d)};
            for (int t = 0; t < kLeadingDigitZones; ++t)
                m_grid->setCell(FirstDmtCol + kLeadingDigitZones * d + t, i,
                                dmt[t] == kNoDmt ? QString() : QString::number(dmt[t]));
        }
        m_grid->setCell(PasswordCol, i,
                        get_tbl_lcr_ldt_check_password(i) ? kPasswordOn : kPasswordOff);
    }
    ShowLeadingDigitEntry(m_grid->row());
    return true;
}

// The items the panel chooses for a grid row: its type (an empty type cell finds the list's
// first spare row, whose code chooses "INT", but for an entry with digits, whose type is then
// none of the three and chooses nothing) and its password.
std::pair<int, int> TF07_02::rowChoices(int row) const {
    const QString typeText = m_grid->cell(LeadingTypeCol, row);
    const uint8_t type = typeText.isEmpty() && !m_grid->cell(LeadingDigitsCol, row).isEmpty()
                             ? uint8_t(255)
                             : FindValueListCode(kLeadingTypeList, typeText.toStdString());
    const QString password = m_grid->cell(PasswordCol, row);
    return {type < kTypes.size() ? type : -1, password == kPasswordOn    ? 1
                                              : password == kPasswordOff ? 0
                                                                         : -1};
}

// From the grid's cells, not from the image.
void TF07_02::ShowLeadingDigitEntry(int row) {
    m_index->setCaption(QString::number(row));
    const auto [type, password] = rowChoices(row);
    m_type->setItemIndex(type);
    m_digits->setText(m_grid->cell(LeadingDigitsCol, row));
    m_password->setItemIndex(password);
    for (int k = 0; k < int(m_dmt.size()); ++k)
        m_dmt[k]->setText(m_grid->cell(FirstDmtCol + k, row));
}

void TF07_02::refuseEntry(QWidget* control, int entry, const QString& error) {
    refuse(control, QStringLiteral("Idx%1").arg(entry) + error);
    logScreen(LogError, kUpdateFail);
}

// Every refusal stops the panel with nothing written.
void TF07_02::Button1Click() {
    if (m_index->caption().isEmpty()) return;
    const int n = m_index->caption().toInt();

    const uint8_t typeCode = FindValueListCode(kLeadingTypeList, m_type->text().toStdString());
    const uint8_t type = typeCode < kTypes.size() ? typeCode + 1 : 1;

    // The key's six digit bytes; the byte after them is always written 0.
    std::string digits(6, '\0');
    const QString text = m_digits->text();
    const bool hasDigits = !text.isEmpty();
    if (hasDigits) {
        const std::string typed = text.toStdString();
        if (text.size() > kLeadingMaxDigits || !IsDialText(typed)) {
            refuseEntry(m_digits, n, QStringLiteral(":Compared Digits range error"));
            return;
        }
        text_to_digit_string(typed, {reinterpret_cast<uint8_t*>(digits.data()), digits.size()},
                             kLeadingMaxDigits);
        // A stored type the panel cannot show is refused until the user chooses one.
        if (m_type->itemIndex() < 0) {
            refuseEntry(m_type, n, QStringLiteral(":LCR Type Error"));
            return;
        }
    } else {
        // Clearing the digits an entry shows deletes it. An erased entry shows none to clear: it
        // is deleted when the user empties what the panel shows of it, its digits box (a Backspace
        // there) or its indexes, all of them.
        const auto emptiedBox = [](const Edit* box) { return userEmptied(box); };
        const bool emptied =
            userEmptied(m_digits) || std::any_of(m_dmt.begin(), m_dmt.end(), emptiedBox);
        const bool noIndexes = std::all_of(m_dmt.begin(), m_dmt.end(),
                                           [](const Edit* box) { return box->text().isEmpty(); });
        if (!leadingDigitsText(n).isEmpty() || (entryUsed(n) && emptied && noIndexes)) {
            delete_tbl_lcr_ldt_entry(n);
            rebuild_tbl_lcr_ldt_index();
            logScreen(LogInfo, kUpdateOk);
            RefreshBtnClick();
            return;
        }
        // Without digits there is no entry to take a type, password or index chosen for it, nor
        // one to empty.
        if (emptied || std::pair(m_type->itemIndex(), m_password->itemIndex()) != rowChoices(n)) {
            dialogs().messageBox(QStringLiteral("Input Compared Digits"));
            return;
        }
    }

    std::string dmt(kLeadingDigitZones * kLeadingDigitZones, char(kNoDmt));
    bool anyZoneComplete = false;
    for (int d = 0; d < kLeadingDigitZones; ++d) {
        std::optional<int> index[kLeadingDigitZones];
        int filled = 0;
        for (int t = 0; t < kLeadingDigitZones; ++t) {
            Edit* box = m_dmt[kLeadingDigitZones * d + t];
            if (box->text().isEmpty()) continue;
            ++filled;
            index[t] = DecimalValue(box->text());
            if (!index[t] || *index[t] > 99) {
                refuseEntry(box, n, QStringLiteral(":DMT range error"));
                return;
            }
        }
        if (hasDigits && filled == kLeadingDigitZones) {
            for (int t = 0; t < kLeadingDigitZones; ++t)
                dmt[kLeadingDigitZones * d + t] = char(*index[t]);
            anyZoneComplete = true;
        } else if (filled > 0) {
            if (!hasDigits) {
                dialogs().messageBox(QStringLiteral("Input Compared Digits"));
                return;
            }
            refuseEntry(m_dmt[kLeadingDigitZones * d], n, QStringLiteral(":DMT range error"));
            return;
        }
    }
    if (hasDigits && !anyZoneComplete) {
        dialogs().messageBox(QStringLiteral("Input DMT Index"));
        return;
    }
    const bool password = hasDigits && m_password->text() == kPasswordOn;

    // A complete entry goes to its sorted place; the table makes room for it there first.
    int place = kLcrLdtRefused;
    if (hasDigits) {
        place = insert_tbl_lcr_ldt_entry(digits, n, type, dmt);
        if (place == kLcrLdtRefused) {
            refuseEntry(m_digits, n, QStringLiteral(":LCR Table full error"));
            return;
        }
    }
    // Without digits there is no entry to write: the work entry too is left as it is.
    if (hasDigits) {
        writeEntry(kLcrLdtWorkEntry, digits, type, dmt, password);
        writeEntry(place, digits, type, dmt, password);
        rebuild_tbl_lcr_ldt_index();
    }
    logScreen(LogInfo, kUpdateOk);
    RefreshBtnClick();
}
