#include "shell/screenFrame.h"

#include "dbimage/buildProfile.h"
#include "dbimage/byteOrder.h"
#include "dbimage/dbFile.h"
#include "dbimage/dbReporter.h"
#include "dbimage/digitCodec.h"
#include "dbimage/validators.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/menus.h"
#include "platform/richLog.h"
#include "platform/stringGrid.h"
#include "platform/views.h"
#include "shell/mainForm.h"
#include "shell/messageLog.h"
#include "shell/screenOpening.h"
#include "shell/screenTable.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QHBoxLayout>
#include <QHash>
#include <QLayout>
#include <QPointer>
#include <QRegularExpression>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <utility>

namespace {

int shownValue(const FieldBinding& row, int stored) {
    return row.reversedWidth ? ReverseFieldBits(uint8_t(stored), 8 - row.reversedWidth) : stored;
}

int storedValue(const FieldBinding& row, int shown) {
    // The reversal is its own inverse.
    return shownValue(row, shown);
}

// What puts a control back to what it shows now: its text, chosen item, tick, value or cells.
std::function<void()> shownStateOf(QWidget* control) {
    if (auto* box = dynamic_cast<CheckBox*>(control))
        return [box, on = box->checked()] { box->setChecked(on); };
    if (auto* combo = dynamic_cast<ComboBox*>(control))
        return [combo, item = combo->itemIndex(), text = combo->text()] {
            combo->setItemIndex(item);
            if (item < 0 && combo->isEditable()) combo->setText(text);
        };
    if (auto* spin = dynamic_cast<SpinEdit*>(control))
        return [spin, value = spin->value()] { spin->setValue(value); };
    if (auto* edit = dynamic_cast<Edit*>(control))
        return [edit, text = edit->text()] { edit->setText(text); };
    if (auto* grid = dynamic_cast<StringGrid*>(control)) {
        std::vector<QStringList> rows;
        for (int row = 0; row < grid->rowCount(); ++row) {
            QStringList cells;
            for (int col = 0; col < grid->colCount(); ++col)
                cells << grid->cell(col, row);
            rows.push_back(cells);
        }
        return [grid, rows] {
            grid->setRowCount(int(rows.size()));
            for (int row = 0; row < int(rows.size()); ++row)
                for (int col = 0; col < int(rows[size_t(row)].size()); ++col)
                    grid->setCell(col, row, rows[size_t(row)][col]);
        };
    }
    return {};
}

// A control the user enters values in: what the window shows of a record.
bool isEntry(const ControlBase* control) {
    if (const auto* upDown = dynamic_cast<const UpDown*>(control))
        return upDown->associate() != nullptr;
    return dynamic_cast<const Edit*>(control) || dynamic_cast<const ComboBox*>(control) ||
           dynamic_cast<const CheckBox*>(control) || dynamic_cast<const RadioButton*>(control) ||
           dynamic_cast<const SpinEdit*>(control) || dynamic_cast<const StringGrid*>(control) ||
           dynamic_cast<const ListView*>(control) || dynamic_cast<const ListBox*>(control) ||
           dynamic_cast<const Memo*>(control) || dynamic_cast<const MonthCalendar*>(control);
}

// Where the user stands in a window: the rows selected in its lists, the current cell and the
// scroll of its grids, the scroll of its lists and memos, the current page of its page controls
// and the focus; put back once the window's controls are filled again. A list whose items changed
// keeps the selection of the items that still show the same captions.
class UserPlace {
public:
    explicit UserPlace(const QWidget* form) : m_focus(QApplication::focusWidget()) {
        for (QWidget* w : form->findChildren<QWidget*>()) {
            if (auto* list = dynamic_cast<ListView*>(w))
                keepSelection(list);
            else if (auto* box = dynamic_cast<ListBox*>(w))
                keepSelection(box);
            else if (auto* pages = dynamic_cast<PageControl*>(w))
                keepPage(pages);
            else if (auto* grid = dynamic_cast<StringGrid*>(w))
                keepCurrentCell(grid);
        }
        // Scrolls after the selections: putting a selection back may scroll its list.
        for (QAbstractScrollArea* area : form->findChildren<QAbstractScrollArea*>())
            keepScroll(area);
    }

    void restore() const {
        for (const std::function<void()>& back : m_back)
            back();
        QWidget* focus = m_focus.data();
        if (focus && focus != QApplication::focusWidget() && focus->isEnabled() &&
            focus->isVisible())
            focus->setFocus(Qt::OtherFocusReason);
    }

private:
    // For each item, whether it was selected: by index where the list shows the same captions,
    // else by caption (the n-th item of a caption takes the n-th one's selection).
    static std::vector<bool> selectionOf(const QStringList& captions,
                                         const std::vector<bool>& selected,
                                         const QStringList& now) {
        std::vector<bool> on(size_t(now.size()), false);
        if (now == captions) return selected;
        QHash<QString, std::vector<bool>> byCaption;
        for (qsizetype i = 0; i < captions.size(); ++i)
            byCaption[captions[i]].push_back(selected[size_t(i)]);
        QHash<QString, size_t> seen;
        for (qsizetype i = 0; i < now.size(); ++i) {
            const std::vector<bool>& flags = byCaption.value(now[i]);
            const size_t n = seen[now[i]]++;
            on[size_t(i)] = n < flags.size() && flags[n];
        }
        return on;
    }

    void keepSelection(ListView* list) {
        QStringList captions;
        std::vector<bool> selected;
        for (int i = 0; i < list->count(); ++i) {
            captions << list->caption(i);
            selected.push_back(list->isSelected(i));
        }
        const int current = list->view()->currentIndex().row();
        m_back.push_back([list = QPointer<ListView>(list), captions, selected, current] {
            if (!list) return;
            QStringList now;
            for (int i = 0; i < list->count(); ++i)
                now << list->caption(i);
            const std::vector<bool> on = selectionOf(captions, selected, now);
            for (int i = 0; i < list->count(); ++i)
                if (list->isSelected(i) != on[size_t(i)]) list->setSelected(i, on[size_t(i)]);
            QAbstractItemView* view = list->view();
            if (now == captions && current >= 0 && current < list->count())
                view->selectionModel()->setCurrentIndex(view->model()->index(current, 0),
                                                        QItemSelectionModel::NoUpdate);
        });
    }

    void keepSelection(ListBox* box) {
        const QStringList captions = box->items();
        std::vector<bool> selected;
        for (int i = 0; i < box->itemCount(); ++i)
            selected.push_back(box->selected(i));
        const int current = box->itemIndex();
        m_back.push_back([box = QPointer<ListBox>(box), captions, selected, current] {
            if (!box) return;
            const QStringList now = box->items();
            const std::vector<bool> on = selectionOf(captions, selected, now);
            // The item shown selected first, by code: it tells no choice.
            if (now == captions && current >= 0 && current < box->itemCount() &&
                box->itemIndex() != current)
                box->setItemIndex(current);
            for (int i = 0; i < box->itemCount(); ++i)
                if (box->selected(i) != on[size_t(i)]) box->setSelected(i, on[size_t(i)]);
        });
    }

    void keepPage(PageControl* pages) {
        TabSheet* page = pages->activePage();
        m_back.push_back([pages = QPointer<PageControl>(pages), page = QPointer<TabSheet>(page)] {
            if (pages && page && pages->activePage() != page) pages->setActivePage(page);
        });
    }

    // The cell the user stands on: the next key types there, as before the Update.
    void keepCurrentCell(StringGrid* grid) {
        const int col = grid->col();
        const int row = grid->row();
        m_back.push_back([grid = QPointer<StringGrid>(grid), col, row] {
            if (grid) grid->putBackCurrentCell(col, row);
        });
    }

    void keepScroll(QAbstractScrollArea* area) {
        const int across = area->horizontalScrollBar()->value();
        const int down = area->verticalScrollBar()->value();
        m_back.push_back([area = QPointer<QAbstractScrollArea>(area), across, down] {
            if (!area) return;
            area->horizontalScrollBar()->setValue(across);
            area->verticalScrollBar()->setValue(down);
        });
    }

    std::vector<std::function<void()>> m_back;
    QPointer<QWidget> m_focus;
};

} // namespace

StringGrid* cellDropDownGrid(const ComboBox* combo) {
    const QWidget* parent = combo->parentWidget();
    auto* grid = parent ? dynamic_cast<StringGrid*>(parent->parentWidget()) : nullptr;
    return grid && grid->viewport() == parent ? grid : nullptr;
}

std::optional<int> DecimalValue(const QString& text) { return WholeNumber(text.toStdString()); }

bool IsValidComboChoice(const ComboBox* combo) {
    const QString text = combo->text();
    return ComboIndexOfText(combo, text) >= 0 && text != QLatin1String("Reserved");
}

bool IsImageText(const QString& text, int length) {
    return text.size() <= length && std::all_of(text.begin(), text.end(), [](QChar c) {
               return c.unicode() >= 0x20 && c.unicode() <= 0x7E;
           });
}

QString StoredText(const std::string& bytes) { return QString::fromLatin1(bytes.c_str()); }

ProgrammingScreen::ProgrammingScreen(ScreenDesign design)
    : Form(design.formName), m_design(std::move(design)) {
    setCaption(m_design.caption);
    setBorderStyle(m_design.border);
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);
    auto* coolBar = add<Panel>(page, QStringLiteral("CoolBar1"));
    auto* bars = new QVBoxLayout(coolBar);
    bars->setContentsMargins(1, 1, 1, 1);
    m_toolBar = add<ToolBar>(bars, QStringLiteral("ToolBar1"));
    m_refresh = m_toolBar->addButton(m_design.refreshName, QStringLiteral("&Refresh"), 1);
    m_update = m_toolBar->addButton(m_design.updateName, QStringLiteral("&Update"), 0);
    m_close = m_toolBar->addButton(m_design.closeName, QStringLiteral("&Close"), 2);
    if (m_design.helpButton) {
        ToolButton* help = m_toolBar->addButton(QStringLiteral("HelpBtn"), QStringLiteral("&Help"));
        help->setVisible(!m_design.helpHidden);
        worksBeforeRefresh(help);
    }
    if (m_design.buttonHints) {
        m_refresh->setHint(QStringLiteral("Reload Data"));
        m_update->setHint(QStringLiteral("Update Data"));
        m_close->setHint(QStringLiteral("Close Window"));
    }
    // Update stays disabled until a Refresh has filled the screen, and nothing else acts before.
    setUpdateEnabled(false);
    worksBeforeRefresh(m_refresh);
    worksBeforeRefresh(m_close);
    setActionGate([this](const QObject* control) {
        return m_shown || m_filling ||
               std::find(m_worksBeforeRefresh.begin(), m_worksBeforeRefresh.end(), control) !=
                   m_worksBeforeRefresh.end();
    });
    m_refresh->onClick([this] { RefreshBtnClick(); });
    m_update->onClick([this] { UpdateBtnClick(); });
    m_close->onClick([this] { CloseBtnClick(); });

    m_body = new QVBoxLayout;
    m_body->setContentsMargins(2, 2, 2, 2);
    page->addLayout(m_body, 1);
    onShow([this] { FormShow(); });
}

ProgrammingScreen::~ProgrammingScreen() = default;

void ProgrammingScreen::applyDesignSize() {
    if (m_design.fixedSize.isValid())
        setBounds(left(), top(), m_design.fixedSize.width(), m_design.fixedSize.height());
    else if (m_design.clientSize.isValid())
        setClientSize(m_design.clientSize.width(), m_design.clientSize.height());
}

void ProgrammingScreen::FormShow() {
    applyDesignSize();
    fillFixed();
    if (m_design.paintTagged) PaintTaggedControls(this);
    // What the record's controls show before the first Refresh, taken once.
    if (m_showsOneRecord && m_openedState.empty()) {
        std::vector<QWidget*> controls = m_recordControls;
        for (const Bound& bound : m_bindings)
            controls.push_back(bound.control);
        for (QWidget* control : controls)
            if (std::function<void()> state = shownStateOf(control)) m_openedState.push_back(state);
    }
    // From here on the user acts on the window.
    m_filling = false;
    showGate();
}

void ProgrammingScreen::showsOneRecord(std::initializer_list<QWidget*> recordControls) {
    m_showsOneRecord = true;
    m_recordControls = recordControls;
}

void ProgrammingScreen::showRecordAsOpened() {
    for (const std::function<void()>& state : m_openedState)
        state();
}

void ProgrammingScreen::keyedBy(std::function<std::optional<int>()> recordOf,
                                const KeyReport& error, const QObject* key,
                                const KeyReport& emptyKey) {
    m_showsOneRecord = true;
    m_keyRecord = std::move(recordOf);
    m_keyError = error;
    m_key = key;
    m_emptyKeyError = emptyKey;
    if (key) worksBeforeRefresh(key);
}

void ProgrammingScreen::reportNoRecord(bool stepped) const {
    bool empty = false;
    if (const auto* combo = dynamic_cast<const ComboBox*>(m_key))
        empty = combo->isEditable() ? combo->text().isEmpty() : combo->itemIndex() < 0;
    else if (const auto* edit = dynamic_cast<const Edit*>(m_key))
        empty = edit->text().isEmpty();
    const KeyReport& report =
        empty && !m_emptyKeyError.text.isEmpty() ? m_emptyKeyError : m_keyError;
    if (report.text.isEmpty()) return;
    if (report.boxed && !stepped)
        dialogs().messageBox(report.text);
    else
        logScreen(LogError, report.text);
}

void ProgrammingScreen::stepsRecord(UpDown* upDown) {
    upDown->onClick([this](UpDown::Button) { refreshRecord(true); });
    worksBeforeRefresh(upDown);
}

void ProgrammingScreen::logScreen(int level, const QString& text, const QString& pgmText) const {
    // What the window shows again after "Update OK" reports nothing: the Update has reported.
    if (m_showingStored) return;
    LogScreenMessage(level, caption() + QLatin1Char(' ') +
                                (pgmText.isEmpty() ? m_design.pgmText : pgmText) +
                                QLatin1Char(' ') + text);
}

void ProgrammingScreen::RefreshBtnClick() { refreshRecord(false); }

// A Refresh, or the step of a record up-down: a key that names no record is then logged, not
// shown in a box, so that stepping through records raises no box on each.
void ProgrammingScreen::refreshRecord(bool stepped) {
    closeCellDropDowns();
    showRecordAsOpened();
    bool shown = false;
    {
        // What the screen's own Refresh does to its controls runs whatever the window showed.
        const QScopedValueRollback filling(m_filling, true);
        shown = ReadDbImage();
        // Whether a record was shown is the key's to say, not only the screen's Refresh: a key
        // that names no record shows none, whatever the screen filled or answered for it.
        if (m_keyRecord && !m_keyRecord()) {
            reportNoRecord(stepped);
            shown = false;
        }
        if (!shown) showRecordAsOpened();
    }
    m_shown = shown;
    if (!shown) {
        // A record it could not show leaves nothing to act on: what the controls still show
        // belongs to no record the key names now.
        setUpdateEnabled(false);
        showGate();
        return;
    }
    if (!m_design.logsOwnQuery) logScreen(LogInfo, kQueryOk, m_design.queryPgmText);
    // Old files keep Update disabled: the screen only shows them.
    setUpdateEnabled(m_design.ignoresOldDb || !dbSession().OldDbReadOnly);
    showGate();
}

// What a Refresh of the record shown would show, without its log line, the user's place kept. A
// key that names no record now (another window renumbered the record the Update wrote) leaves the
// window as the Update left it.
void ProgrammingScreen::showStored() {
    if (!m_shown || (m_keyRecord && !m_keyRecord())) return;
    const UserPlace place(this);
    // A field the Update left holding different values in the records it wrote shows none of
    // them still: shown, the next Update would write it to them all.
    std::vector<std::function<void()>> mixed;
    for (QWidget* control : m_mixedFields)
        if (std::function<void()> state = shownStateOf(control)) mixed.push_back(state);
    bool shown = false;
    {
        const QScopedValueRollback filling(m_filling, true);
        const QScopedValueRollback quiet(m_showingStored, true);
        showRecordAsOpened();
        shown = ReadDbImage();
        if (shown) {
            place.restore();
            showSelection();
            for (const std::function<void()>& state : mixed)
                state();
        } else {
            showRecordAsOpened();
        }
    }
    if (shown) return;
    m_shown = false;
    setUpdateEnabled(false);
    showGate();
}

// The buttons, up-downs and menu entries the action gate holds back, and the controls values are
// entered in, show disabled until a Refresh has shown the window; those that work before show as
// the screen's code sets them.
void ProgrammingScreen::showGate() {
    showActionGate();
    QWidget* focus = focusWidget();
    bool focusHeld = false;
    for (ControlBase* control : controls()) {
        if (!isEntry(control)) continue;
        QWidget* w = control->asWidget();
        const bool held = !m_shown && !worksUnshown(w);
        focusHeld = focusHeld || (held && focus && (w == focus || w->isAncestorOf(focus)));
        control->holdBack(held);
    }
    // A control that had the focus (the screen gives it one as it is shown) takes it back once
    // the window shows a record, unless the focus went elsewhere meanwhile.
    if (focusHeld) {
        m_heldFocus = focus;
        m_focusAfterHold = focusWidget();
    } else if (m_shown && m_heldFocus) {
        if (focusWidget() == m_focusAfterHold.data() && m_heldFocus->isEnabled())
            m_heldFocus->setFocus(Qt::OtherFocusReason);
        m_heldFocus = nullptr;
    }
}

bool ProgrammingScreen::worksUnshown(const QObject* control) const {
    for (const QObject* o = control; o && o != this; o = o->parent())
        if (std::find(m_worksBeforeRefresh.begin(), m_worksBeforeRefresh.end(), o) !=
            m_worksBeforeRefresh.end())
            return true;
    return false;
}

void ProgrammingScreen::setUpdateEnabled(bool enabled) {
    m_update->setEnabled(enabled);
    for (QWidget* button : m_updateFollowers)
        button->setEnabled(enabled);
}

void ProgrammingScreen::followUpdate(QWidget* button) {
    m_updateFollowers.push_back(button);
    button->setEnabled(m_update->isEnabled());
}

void ProgrammingScreen::worksBeforeRefresh(const QObject* control) {
    m_worksBeforeRefresh.push_back(control);
    // An up-down steps the number its edit shows.
    if (const auto* upDown = dynamic_cast<const UpDown*>(control); upDown && upDown->associate())
        m_worksBeforeRefresh.push_back(upDown->associate());
    if (!m_filling) showGate();
}

Panel* ProgrammingScreen::addTitlePanel(QLayout* layout, const QString& name,
                                        const QString& caption) {
    auto* panel = add<Panel>(layout, name, caption);
    panel->setTag(HighlightTag);
    panel->setAlignment(Qt::AlignLeft);
    panel->setFixedHeight(22);
    return panel;
}

Panel* ProgrammingScreen::addFieldRow(QLayout* layout, const QString& name, const QString& caption,
                                      std::initializer_list<QWidget*> controls) {
    auto* panel = add<Panel>(layout, name, caption);
    panel->setAlignment(Qt::AlignLeft);
    panel->setFixedHeight(26);
    auto* row = new QHBoxLayout(panel);
    row->setContentsMargins(2, 0, 2, 0);
    row->addStretch(1);
    for (QWidget* control : controls) {
        control->setParent(panel);
        row->addWidget(control);
    }
    return panel;
}

ProgrammingScreen::RecordStepper ProgrammingScreen::addRecordStepper(Panel* title,
                                                                     const QString& labelName,
                                                                     const QString& label,
                                                                     int last) {
    title->setFixedHeight(26);
    auto* row = new QHBoxLayout(title);
    row->setContentsMargins(2, 1, 2, 1);
    row->addStretch(1);
    row->addWidget(new Label(title, labelName, label));
    auto* number = new Edit(title, QStringLiteral("CP_edt_Index"), QStringLiteral("1"));
    number->setReadOnly(true);
    number->setFixedWidth(36);
    row->addWidget(number);
    auto* upDown = new UpDown(title, QStringLiteral("UpDown1"));
    upDown->setAssociate(number);
    upDown->setLimits(1, last);
    upDown->setWrap(true);
    upDown->setPosition(1);
    row->addWidget(upDown);
    stepsRecord(upDown);
    return {number, upDown};
}

// A drop-down open over a cell (Update or Refresh by its key leaves the focus in it) closes,
// writing nothing, before the cells are read or filled.
void ProgrammingScreen::closeCellDropDowns() {
    // The grids carry no meta-object of their own: found by their C++ type.
    for (QTableView* view : findChildren<QTableView*>())
        if (auto* grid = dynamic_cast<StringGrid*>(view)) grid->closeDropDowns();
}

void ProgrammingScreen::UpdateBtnClick() {
    closeCellDropDowns();
    m_refusals.clear();
    m_settledFields.clear();
    m_mixedFields.clear();
    deriveStored();
    const bool written = WriteDbImage();
    showSettledFields();
    // A refused field fails the Update even when the worker went on with the others.
    if (written && m_refusals.empty()) {
        logScreen(LogInfo, kUpdateOk);
        if (m_design.refreshAfterUpdate)
            RefreshBtnClick();
        else
            showStored();
    } else {
        logScreen(LogError, kUpdateFail);
    }
}

// The bound fields the worker wrote or left as stored show what is stored once every record is
// written (a worker that writes the controls to several records takes each from what the user
// left there): "05" typed shows 5. A field that holds different values in those records shows none
// of them: shown, it would be written to them all by the next Update. A typed value refused stays
// as the user left it.
void ProgrammingScreen::showSettledFields() {
    struct Outcome {
        int record;
        int value;
        bool shows;
    };
    std::vector<std::pair<const Bound*, Outcome>> outcomes;
    for (const SettledField& field : std::exchange(m_settledFields, {})) {
        const int value = field.bound->row.get(field.record);
        auto it = std::find_if(outcomes.begin(), outcomes.end(),
                               [&](const auto& outcome) { return outcome.first == field.bound; });
        if (it == outcomes.end())
            outcomes.push_back({field.bound, {field.record, value, !field.refused}});
        else if (field.refused || it->second.value != value)
            it->second.shows = false;
    }
    for (const auto& [bound, outcome] : outcomes)
        if (outcome.shows)
            refreshField(*bound, outcome.record);
        else
            m_mixedFields.push_back(bound->control);
}

void ProgrammingScreen::keepUntouched(StringGrid* grid, std::function<void(StringGrid*)> fill) {
    m_derivedGrids.push_back({grid, std::move(fill), nullptr});
}

void ProgrammingScreen::keepUntouched(const QObject* control, std::function<QString()> storedText) {
    m_derivedTexts.push_back({control, std::move(storedText), {}});
}

void ProgrammingScreen::deriveStored() {
    for (DerivedGrid& derived : m_derivedGrids) {
        // A fresh twin of the grid's shape, holding its fixed cells (titles the user never edits),
        // takes the cells the screen's fill shows for the image now.
        const StringGrid* grid = derived.grid;
        derived.twin = std::make_unique<StringGrid>(nullptr, grid->objectName(), grid->colCount(),
                                                    grid->rowCount());
        StringGrid* twin = derived.twin.get();
        for (int row = 0; row < grid->rowCount(); ++row)
            for (int col = 0; col < grid->colCount(); ++col)
                if (row < grid->fixedRows() || col < grid->fixedCols())
                    twin->setCell(col, row, grid->cell(col, row));
        derived.fill(twin);
    }
    for (DerivedText& derived : m_derivedTexts)
        derived.shown = derived.storedText();
}

bool ProgrammingScreen::untouched(const StringGrid* grid, int col, int row) const {
    // A cell the user typed in and emptied is changed, also where it showed nothing already:
    // emptying one that shows nothing for a value it cannot show is how that value is cleared.
    if (userEmptied(grid, col, row)) return false;
    for (const DerivedGrid& derived : m_derivedGrids) {
        if (derived.grid != grid) continue;
        const StringGrid* twin = derived.twin.get();
        if (!twin || col < 0 || row < 0 || col >= twin->colCount() || row >= twin->rowCount())
            return false;
        return grid->cell(col, row) == twin->cell(col, row);
    }
    return false;
}

bool ProgrammingScreen::userEmptied(const QObject* control) {
    const auto* edit = dynamic_cast<const Edit*>(control);
    return edit && edit->userEdited() && edit->text().isEmpty();
}

bool ProgrammingScreen::userEmptied(const StringGrid* grid, int col, int row) {
    return grid->typedIn(col, row) && grid->cell(col, row).isEmpty();
}

ProgrammingScreen::KeptText
ProgrammingScreen::keptWhenEmpty(StringGrid* grid, int col, int row,
                                 const std::function<QString()>& storedText) {
    if (!grid->cell(col, row).isEmpty()) return {grid->cell(col, row), false};
    grid->setCell(col, row, storedText());
    return {grid->cell(col, row), true};
}

ProgrammingScreen::KeptText
ProgrammingScreen::keptWhenEmpty(Edit* edit, const std::function<QString()>& storedText) {
    if (!edit->text().isEmpty()) return {edit->text(), false};
    edit->setText(storedText());
    return {edit->text(), true};
}

ProgrammingScreen::KeptText ProgrammingScreen::keptWhenEmpty(const FieldBinding& row) {
    auto* edit = component<Edit>(QString::fromLatin1(row.control));
    return keptWhenEmpty(edit, [&] {
        refreshSpecial(row);
        return edit->text();
    });
}

bool ProgrammingScreen::rowUntouched(const StringGrid* grid, int row) const {
    for (int col = 0; col < grid->colCount(); ++col)
        if (!untouched(grid, col, row)) return false;
    return true;
}

bool ProgrammingScreen::untouched(const QObject* control, const QString& shown) const {
    // An edit the user emptied is changed, also where it showed nothing already: emptying one
    // that shows nothing for a value it cannot show is how that value is cleared.
    if (userEmptied(control)) return false;
    for (const DerivedText& derived : m_derivedTexts)
        if (derived.control == control) return shown == derived.shown;
    return false;
}

bool ProgrammingScreen::ReadDbImage() {
    refreshFields();
    return true;
}

bool ProgrammingScreen::WriteDbImage() { return writeFields(); }

void ProgrammingScreen::setBindings(std::span<const FieldBinding> rows) {
    m_bindings.clear();
    // One pass over the form's widgets serves every row's look-up.
    QHash<QString, QWidget*> widgets;
    for (QWidget* widget : findChildren<QWidget*>())
        if (!widgets.contains(widget->objectName())) widgets.insert(widget->objectName(), widget);
    for (const FieldBinding& row : rows) {
        QWidget* control = widgets.value(QString::fromLatin1(row.control));
        if (!control)
            throw std::logic_error(std::string("no control ") + row.control + " on " +
                                   objectName().toStdString());
        if (inEditions(row.editions, activeEdition()))
            m_bindings.push_back({row, control});
        else
            control->setEnabled(false);
    }
}

void ProgrammingScreen::refreshFields() {
    for (const Bound& bound : m_bindings)
        refreshField(bound, record());
}

bool ProgrammingScreen::writeFields() {
    const bool stop = m_design.style == WorkerStyle::StopAtFirstRefusal;
    for (const Bound& bound : m_bindings)
        if (!writeField(bound) && stop) return false;
    return true;
}

void ProgrammingScreen::refreshField(const Bound& bound, int rec) {
    const FieldBinding& row = bound.row;
    if (row.kind == FieldKind::Special) {
        refreshSpecial(row);
        return;
    }
    const int value = shownValue(row, row.get(rec));
    if (auto* box = dynamic_cast<CheckBox*>(bound.control)) {
        box->setChecked((value != 0) != (row.kind == FieldKind::Inverted));
    } else if (auto* combo = dynamic_cast<ComboBox*>(bound.control)) {
        // A value beyond the items leaves nothing chosen.
        combo->setItemIndex(value >= 0 && value < combo->itemCount() ? value : -1);
    } else if (auto* spin = dynamic_cast<SpinEdit*>(bound.control)) {
        spin->setValue(value);
    } else if (auto* edit = dynamic_cast<Edit*>(bound.control)) {
        const bool hidden = row.shownInRangeOnly && (value < row.min || value > row.max);
        edit->setText(hidden ? QString() : QString::number(value));
    }
}

bool ProgrammingScreen::writeField(const Bound& bound) {
    const FieldBinding& row = bound.row;
    if (row.kind == FieldKind::Special) return writeSpecial(row);
    bool kept = false;
    const bool accepted = writePlainField(bound, kept);
    // A field left as stored shows it again, refused or not; a refused value keeps what was typed.
    m_settledFields.push_back({&bound, record(), !accepted && !kept});
    return accepted;
}

bool ProgrammingScreen::writePlainField(const Bound& bound, bool& kept) {
    const FieldBinding& row = bound.row;
    // What is stored stays where the control leaves it so, and is checked all the same: a stored
    // value out of range, or one a list has no item for, is refused until it is replaced.
    const auto keepStored = [&] {
        kept = true;
        const int stored = shownValue(row, row.get(record()));
        const auto* combo = dynamic_cast<const ComboBox*>(bound.control);
        const bool shown = !combo || (stored >= 0 && stored < combo->itemCount());
        if (row.outOfRangeKept || (shown && stored >= row.min && stored <= row.max)) return true;
        refuse(bound.control, QString::fromLatin1(row.error));
        return false;
    };
    std::optional<int> value;
    if (auto* box = dynamic_cast<CheckBox*>(bound.control)) {
        value = box->checked() != (row.kind == FieldKind::Inverted) ? 1 : 0;
    } else if (auto* combo = dynamic_cast<ComboBox*>(bound.control)) {
        // Nothing chosen and nothing typed leaves the field as it is, unless the field must be
        // chosen; a typed text that is no item is refused.
        if (combo->itemIndex() >= 0)
            value = combo->itemIndex();
        else if (!row.mustChoose && !combo->typedNoItem())
            return keepStored();
    } else if (auto* spin = dynamic_cast<SpinEdit*>(bound.control)) {
        value = spin->value();
    } else if (auto* edit = dynamic_cast<Edit*>(bound.control)) {
        // An empty edit that keeps the field shows the stored value again after the Update.
        if (row.emptyKeeps && edit->text().isEmpty()) return keepStored();
        // A text that is no number is refused like a number out of range.
        value = DecimalValue(edit->text());
    }
    const bool inRange = value && *value >= row.min && *value <= row.max;
    if (!inRange && row.outOfRangeKept) return true;
    if (!inRange || !row.set(record(), storedValue(row, *value))) {
        refuse(bound.control, QString::fromLatin1(row.error));
        return false;
    }
    return true;
}

void ProgrammingScreen::refuse(QWidget* control, const QString& error, const QString& pgmText,
                               bool takesFocus) {
    const QString text = error.isEmpty() ? captionOf(control) + QStringLiteral(" Error") : error;
    m_refusals.push_back({control ? control->objectName() : QString(), text});
    if (m_design.dashedRefusals && pgmText.isEmpty())
        LogScreenMessage(LogError, caption() + QStringLiteral(" -") + text);
    else
        logScreen(LogError, text, pgmText);
    if (takesFocus && m_design.refusalTakesFocus && control && control->isEnabled() &&
        control->isVisible())
        control->setFocus();
}

void ProgrammingScreen::refuseCell(StringGrid* grid, int col, int row, const QString& error,
                                   const QString& pgmText, bool takesFocus) {
    refuse(grid, error, pgmText, takesFocus);
    m_refusals.back().col = col;
    m_refusals.back().row = row;
}

void ProgrammingScreen::noteRefusal(const QWidget* control, const QString& error, int col, int row,
                                    bool record) {
    m_refusals.push_back({control ? control->objectName() : QString(), error, col, row, record});
}

void ProgrammingScreen::refuseRecord(QWidget* control, const QString& error,
                                     const QString& pgmText) {
    refuse(control, error, pgmText);
    m_refusals.back().record = true;
}

// A field's caption: the binding's own, else the text of its check box or radio button, else the
// caption of the nearest panel or group box holding it, else the control's name.
QString ProgrammingScreen::captionOf(const QWidget* control) const {
    if (!control) return {};
    for (const Bound& bound : m_bindings)
        if (bound.control == control && bound.row.caption)
            return QString::fromLatin1(bound.row.caption);
    QString caption;
    if (auto* box = dynamic_cast<const QAbstractButton*>(control)) caption = box->text();
    for (const QWidget* w = control->parentWidget(); caption.trimmed().isEmpty() && w && w != this;
         w = w->parentWidget()) {
        if (auto* panel = dynamic_cast<const Panel*>(w))
            caption = panel->caption();
        else if (auto* group = dynamic_cast<const GroupBox*>(w))
            caption = group->caption();
    }
    caption = caption.trimmed();
    caption.remove(QRegularExpression(QStringLiteral("&(?!&)")));
    return caption.isEmpty() ? control->objectName() : caption;
}

ProgrammingScreen* OpenScreenOnKey(int code, const QString& keyEdit, const QString& key) {
    const ScreenRow* row = screenRowOf(code);
    if (!mainForm || !row || !row->formName) return nullptr;
    OpenScreenByCode(code, ScreenCaptionByCode(code));
    auto* screen = dynamic_cast<ProgrammingScreen*>(
        mainForm->clientArea()->findForm(QString::fromLatin1(row->formName)));
    if (!screen) return nullptr;
    if (auto* edit = screen->component<Edit>(keyEdit)) edit->setText(key);
    screen->RefreshBtnClick();
    return screen;
}

int StationPortOf(const QString& number) {
    uint16_t port = 0;
    return FindPortByNumberText(number.toStdString(), &port) ? port : 0;
}

std::optional<int> stationKey(const QString& number) {
    const int port = StationPortOf(number);
    return port ? std::optional<int>(port) : std::nullopt;
}

std::optional<int> numberKey(const QString& text, int first, int last) {
    const std::optional<int> number = DecimalValue(text);
    return number && *number >= first && *number <= last ? number : std::nullopt;
}

std::optional<int> itemKey(const ComboBox* combo) {
    return combo->itemIndex() >= 0 ? std::optional<int>(combo->itemIndex()) : std::nullopt;
}

bool IsStationNumberText(const QString& text) {
    if (text.isEmpty() || text.size() > 4) return false;
    const uint16_t code = text_to_number_code(text.toStdString());
    return code != get_empty_number_code() && code != kNoNumber;
}

int StationOfRow(const StringGrid* grid, int row, int numberCol) {
    if (row < 1 || row > NO_OF_STNS() || row >= grid->rowCount()) return 0;
    // The number was the port's own when Refresh showed it, so it named the port then.
    return IsStationNumberText(grid->cell(numberCol, row)) ? row : 0;
}

QString NumberCellText(uint16_t code) {
    const std::string text = number_code_to_text(code);
    return text.starts_with('.') ? QString() : QString::fromStdString(text);
}

void LogPlainLine(int level, const QString& line) {
    if (!mainForm) return;
    mainForm->SetLogColour(level);
    mainForm->InfoMemo->addLine(line, LogLevelColour(level));
}

QStringList droppedNumbers(QObject* source) {
    QStringList numbers;
    if (auto* list = dynamic_cast<ListView*>(source))
        for (const QString& caption : list->selectedCaptions())
            if (caption != kEmptyNumber) numbers << caption;
    return numbers;
}

QStringList listedNumbers(const ListView* list) {
    QStringList numbers;
    for (int i = 0; i < list->count(); ++i)
        numbers << list->caption(i);
    return numbers;
}

void addNumberOnce(ListView* list, const QString& number, int imageIndex) {
    if (!listedNumbers(list).contains(number)) list->addItem(number, {}, imageIndex);
}

void deleteSelectedItems(ListView* list) {
    for (int i = list->count() - 1; i >= 0; --i)
        if (list->isSelected(i)) list->deleteItem(i);
}

bool dropOntoGrid(StringGrid* grid, QObject* source, QPoint pos, int valueCol) {
    const QPoint cell = grid->mouseToCell(pos);
    if (cell.x() != valueCol || cell.y() < grid->fixedRows()) return false;
    const QStringList numbers = droppedNumbers(source);
    if (numbers.isEmpty()) return false;
    grid->setCell(valueCol, cell.y(), numbers.first());
    markRow(grid, cell.y(), kDroppedMark);
    return true;
}

void markRow(StringGrid* grid, int row, const QString& mark) {
    grid->setCell(grid->colCount() - 1, row, mark);
}

QString rowMark(const StringGrid* grid, int row) { return grid->cell(grid->colCount() - 1, row); }
