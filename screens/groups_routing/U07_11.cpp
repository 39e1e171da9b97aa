/*
 * Shows and edits one entry of the Flexible DID Conversion Table: the entry's name plus one
 * destination (kind and value) for each ring mode, with one of those modes holding the reroute.
 * Refresh reads the entry named in the index edit into the name edit and one combo/edit pair per
 * mode. Each pair's filled record keeps the stored destination next to the text shown for it.
 * Update re-parses the index, writes the name, then passes each pair and its record to
 * ReadDestinationSlot, which decides whether to skip, refuse or write. Controls are found again by
 * names built from the mode number, so row layout and storage stay tied by that number alone.
 */
#include "screens/groups_routing/U07_11.h"

#include "dbimage/buildProfile.h"
#include "dbimage/dbReporter.h"
#include "dbimage/destinationType.h"
#include "dbimage/systemTables.h"
#include "platform/controls.h"
#include "platform/menus.h"
#include "platform/views.h"
#include "shell/destinationSlot.h"
#include "shell/imageLists.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include <string>

namespace {

// Stored size of a name: a shorter name is padded with '\0' up to this many bytes before it is
// written.
constexpr int kNameBytes = 13;
constexpr int kDidNameLength = 12; // typing stops at 11

// The older KAZU edition has no lunch ring mode: its mode 3 is the reroute record.
bool olderDidForm() { return activeEdition() == Edition::OKAZU; }
// Every mode number other than this one is read and written as a ring mode through didRingMode and
// setDidRingMode.
int rerouteMode() { return olderDidForm() ? 3 : 4; }

// Row order, not storage order. In the newer edition the reroute (4) is shown before lunch (3), so
// the fourth row is the reroute and the last row is lunch.
constexpr int kDidModes[] = {0, 1, 2, 4, 3};
constexpr int kOlderModes[] = {0, 1, 2, 3};

// The reroute is tested first because its number moves between editions. Any other mode above 2
// can only be lunch (mode 3 of the newer edition).
QString captionOfMode(int mode) {
    if (mode == rerouteMode()) return QStringLiteral("   Reroute Ring Mode");
    switch (mode) {
    case 0:
        return QStringLiteral("   Day Ring Mode");
    case 1:
        return QStringLiteral("   Night Ring Mode");
    case 2:
        return QStringLiteral("   Weekend Ring Mode");
    default:
        return QStringLiteral("   Lunch Mode");
    }
}

QString didConversionText(const std::string& s) { return QString::fromStdString(s); }

QStringList didTypeItems() {
    QStringList items;
    for (const std::string& t : DestinationTypeTexts())
        items << didConversionText(t);
    return items;
}

// The kinds a reroute offers: no page kinds and no conference room.
QStringList rerouteItems() {
    QStringList items;
    // Type numbers are walked from 0 until the first one without a text. Only kinds the DID
    // reroute use accepts are listed.
    for (uint16_t type = 0; !DestinationTypeText(type).empty(); ++type)
        if (DestinationOffered(type, DestinationUse::DidReroute))
            items << didConversionText(DestinationTypeText(type));
    return items;
}

// Picks the rules by which a mode's destination is decoded for display and checked when typed.
DestinationUse useOf(int mode) {
    return mode == rerouteMode() ? DestinationUse::DidReroute : DestinationUse::DidRingMode;
}

} // namespace

TF07_11::TF07_11()
    : ProgrammingScreen({.formName = QStringLiteral("F07_11"),
                         .caption = QStringLiteral("Flexible DID Conversion Table"),
                         .pgmText = QStringLiteral("(PGM231)"),
                         .style = WorkerStyle::GoOnAfterRefusal,
                         .clientSize = QSize(533, 277),
                         .helpButton = true,
                         .helpHidden = true,
                         .refreshName = QStringLiteral("ToolButton1"),
                         .closeName = QStringLiteral("ToolButton2")}) {
    addTitlePanel(body(), QStringLiteral("Panel1"),
                  QStringLiteral("Flexible DID Conversion Table (PGM231)"));

    auto* indexRow = new QHBoxLayout;
    body()->addLayout(indexRow);
    indexRow->addWidget(
        add<Label>(nullptr, QStringLiteral("Label1"), QStringLiteral("Table Index")));
    m_index = add<Edit>(indexRow, QStringLiteral("Edit_Index"), QStringLiteral("0"));
    m_index->setFixedWidth(50);
    m_upDown = add<UpDown>(indexRow, QStringLiteral("UpDown1"));
    m_upDown->setAssociate(m_index);
    m_upDown->setLimits(0, kEntries - 1);
    m_upDown->setPosition(0);
    // Only the newer edition caps the index at three characters and lets the up-down wrap from the
    // last entry to 0.
    if (!olderDidForm()) {
        m_index->setMaxLength(3);
        m_upDown->setWrap(true);
    }
    indexRow->addWidget(add<Label>(nullptr, QStringLiteral("Label2"), QStringLiteral("0 - 999")));
    indexRow->addStretch(1);
    // Both buttons are created but never shown.
    for (auto [name, caption] : {std::pair{"Button1", "Initialize All Table Data"},
                                 std::pair{"Button2", "Delete All Table Data"}}) {
        auto* hidden =
            add<Button>(indexRow, QString::fromLatin1(name), QString::fromLatin1(caption));
        hidden->setVisible(false);
    }

    auto* columns = new QHBoxLayout;
    body()->addLayout(columns, 1);
    auto* left = new QVBoxLayout;
    left->setSpacing(1);
    columns->addLayout(left, 3);
    m_name = new Edit(this, QStringLiteral("Edit_sysDidConvTblName"));
    m_name->setMaxLength(11);
    m_name->setFixedWidth(110);
    addFieldRow(
        left, QStringLiteral("Panel_Name"), QStringLiteral("   Name"),
        {new Label(this, QStringLiteral("Label3"), QStringLiteral("MAX 11 characters")), m_name});
    // Each pair is named by its mode number (ComboBox4 and Edit_4 are the newer edition's
    // reroute). Later lookups through component<>() depend on this.
    for (int mode : modes()) {
        auto* combo = new ComboBox(this, QStringLiteral("ComboBox%1").arg(mode));
        combo->setItems(didTypeItems());
        combo->setText(QString());
        combo->setFixedWidth(110);
        auto* edit = new Edit(this, QStringLiteral("Edit_%1").arg(mode));
        // Narrow enough to leave the captions their room beside the legend.
        edit->setFixedWidth(50);
        FollowDestinationKind(combo, edit);
        addFieldRow(left, QStringLiteral("Panel_Mode%1").arg(mode), captionOfMode(mode),
                    {combo, edit});
    }
    left->addStretch(1);

    auto* right = new QVBoxLayout;
    columns->addLayout(right, 2);
    right->addWidget(
        add<Panel>(nullptr, QStringLiteral("Panel14"), QStringLiteral("Range w.r.t Type")));
    m_legend = add<ListView>(right, QStringLiteral("ListView3"), ListView::SmallIcon);
    m_legend->setImages(&ImageList5());
    m_legend->setFixedWidth(215);
    right->setStretchFactor(m_legend, 1);

    m_index->onKeyDown([this](int& key) { Edit_IndexKeyDown(key); });
    m_upDown->onClick([this](UpDown::Button) { UpDown1Click(); });
    // Its step shows the record it reaches, also before a Refresh.
    worksBeforeRefresh(m_upDown);
    keyedBy([this] { return numberKey(m_index->text(), 0, kEntries - 1); },
            QStringLiteral("Table Index range error"), m_index,
            QStringLiteral("Table Index error"));
    onCreate([this] { FormCreate(); });

    // A name or mode untouched shows what the entry the index names stores now.
    keepUntouched(m_name, [this] {
        // The index is read again on every check, so "untouched" is always measured against the
        // entry the index names now.
        const int entry = indexedEntry();
        return entry < 0 ? QString() : StoredText(get_tbl_did_conv_name(entry));
    });
    for (int mode : modes()) {
        keepUntouched(component<ComboBox>(QStringLiteral("ComboBox%1").arg(mode)),
                      [this, mode] { return destinationTexts(mode, indexedEntry()).type; });
        keepUntouched(component<Edit>(QStringLiteral("Edit_%1").arg(mode)),
                      [this, mode] { return destinationTexts(mode, indexedEntry()).value; });
    }
}

// Text that does not parse, or a number outside 0..kEntries-1, gives -1 (for example "abc" or
// "-5").
int TF07_11::indexedEntry() const {
    const int entry = DecimalValue(m_index->text()).value_or(-1);
    return entry >= 0 && entry < kEntries ? entry : -1;
}

// A kind the list does not name shows nothing.
TF07_11::Texts TF07_11::destinationTexts(int mode, int entry) {
    // With no entry, both the kind and the value come back empty, which clears the row.
    if (entry < 0) return {};
    const Destination dest = storedDestination(mode, entry);
    return {didConversionText(DestinationTypeText(dest.type)),
            didConversionText(DecodeDestination(dest, useOf(mode)).text)};
}

Destination TF07_11::storedDestination(int mode, int entry) {
    return mode == rerouteMode() ? didReroute(entry) : didRingMode(entry, mode);
}

std::span<const int> TF07_11::modes() const {
    if (olderDidForm()) return kOlderModes;
    return kDidModes;
}

// Replaces the full kind list the constructor gave the reroute combo with the narrower reroute
// list. The legend describes ring-mode ranges only.
void TF07_11::FormCreate() {
    auto* reroute = component<ComboBox>(QStringLiteral("ComboBox%1").arg(rerouteMode()));
    reroute->setItems(rerouteItems());
    reroute->setText(QString());
    m_legend->clear();
    for (const std::string& line : DestinationLegend(DestinationUse::DidRingMode))
        m_legend->addItem(didConversionText(line), {}, 1);
}

void TF07_11::Edit_IndexKeyDown(int& key) {
    // Key 13 is Enter: it refreshes from the index as typed.
    if (key == 13) RefreshBtnClick();
}

bool TF07_11::ReadDbImage() {
    // An index that names no entry shows none: nothing of the entry shown before stays.
    const int entry = indexedEntry();
    m_name->setText(entry < 0 ? QString() : StoredText(get_tbl_did_conv_name(entry)));
    for (int mode : modes())
        ShowDidDestination(mode, entry);
    // The frame reports an index that names no entry.
    return entry >= 0;
}

// The filled record is cleared first and is set again only for a real entry. It pairs the stored
// destination with the text just shown, so that a value the user leaves alone later keeps its
// stored bytes.
void TF07_11::ShowDidDestination(int mode, int entry) {
    const Texts shown = destinationTexts(mode, entry);
    auto* combo = component<ComboBox>(QStringLiteral("ComboBox%1").arg(mode));
    auto* edit = component<Edit>(QStringLiteral("Edit_%1").arg(mode));
    combo->setText(shown.type);
    edit->setText(shown.value);
    FitValueToKind(combo, edit);
    // m_filled is indexed by mode number, not by row position.
    m_filled[size_t(mode)].reset();
    if (entry >= 0)
        m_filled[size_t(mode)] =
            FilledValue<Destination>{storedDestination(mode, entry), shown.value};
}

bool TF07_11::WriteDbImage() {
    // The index is parsed here rather than through indexedEntry so that a bad index is refused on
    // its own edit. Returning false then writes nothing for the entry.
    const int entry = DecimalValue(m_index->text()).value_or(-1);
    if (entry < 0 || entry >= kEntries) {
        refuse(m_index, QStringLiteral("Table Index range error"));
        return false;
    }
    // A stored name the field cannot take is refused though untouched.
    const QString name = m_name->text();
    if (!IsImageText(name, kDidNameLength)) {
        refuse(m_name, QString());
    } else if (!untouched(m_name, name)) {
        // For example, "FRONT" (5 bytes) is stored followed by eight '\0' bytes.
        std::string bytes = name.toStdString();
        bytes.resize(kNameBytes, '\0');
        set_tbl_did_conv_name(entry, bytes);
    }
    // Ring modes in their numbers' order, whatever order their rows are laid out in.
    for (int mode = 0; mode < int(modes().size()); ++mode)
        WriteDidDestination(mode, entry);
    return true;
}

// ReadDestinationSlot compares the pair with the stored destination and the filled record, using
// the frame's untouched test, and returns Skip, Refused (with the control at fault and its
// message) or a destination to store.
bool TF07_11::WriteDidDestination(int mode, int entry) {
    const DestinationSlotEntry read = ReadDestinationSlot(
        component<ComboBox>(QStringLiteral("ComboBox%1").arg(mode)),
        component<Edit>(QStringLiteral("Edit_%1").arg(mode)), storedDestination(mode, entry),
        m_filled[size_t(mode)], useOf(mode),
        [this](const QObject* control, const QString& shown) { return untouched(control, shown); });
    if (read.entry.result == DestinationEntry::Skip) return true;
    if (read.entry.result == DestinationEntry::Refused) {
        // A refusal is reported on the control that caused it, and the remaining modes are still
        // written.
        refuse(read.control, didConversionText(read.entry.error));
        return true;
    }
    if (mode == rerouteMode())
        setDidReroute(entry, read.entry.dest);
    else
        setDidRingMode(entry, mode, read.entry.dest);
    // Showing the written destination again refreshes the filled record, so the next Update sees
    // this row as untouched.
    ShowDidDestination(mode, entry);
    return true;
}
