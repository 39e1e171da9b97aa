#pragma once

#include "platform/form.h"
#include "shell/fieldBinding.h"

#include <QPointer>
#include <QSize>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

class ComboBox;
class ListView;
class QLayout;
class QVBoxLayout;
class Panel;
class StringGrid;
class ToolBar;
class ToolButton;
class UpDown;
class Edit;

// The words that end a screen's log lines.
inline const QString kQueryOk = QStringLiteral("Query OK");
inline const QString kUpdateFail = QStringLiteral("Update Fail");
inline const QString kUpdateOk = QStringLiteral("Update OK");
inline const QString kInputValue = QStringLiteral("Input Value");

// Marks of grid cells: a member cell, and the hidden last column of grids that tell changed rows
// from untouched ones.
inline const QString kMemberMark = QStringLiteral(" V");
inline const QString kDroppedMark = QStringLiteral("dropped");
// The text of an empty number in the lists numbers are dragged from.
inline const QString kEmptyNumber = QStringLiteral("....");

// What a refused field does to the fields after it.
enum class WorkerStyle {
    StopAtFirstRefusal, // the worker returns false at the first refused field
    GoOnAfterRefusal,   // the worker still writes the fields after it
};

// What sets one screen apart from the frame.
struct ScreenDesign {
    QString formName;          // "F02_04"
    QString caption;           // the design caption; the opener usually replaces it
    QString pgmText;           // "(PGM116)": begins every log line after the caption
    QString queryPgmText = {}; // the Refresh line's PGM text where it differs from pgmText
    WorkerStyle style = WorkerStyle::StopAtFirstRefusal;
    QSize fixedSize = {}; // set when the screen is shown (width, height); none when invalid
    // The designed client area, set when the screen is shown: the frame adds its own margins.
    QSize clientSize = {};
    Form::BorderStyle border = Form::Sizeable;
    bool paintTagged = true;   // the one stub screen leaves its title panels unpainted
    bool ignoresOldDb = false; // Update enabled after Refresh even for an old-version file
    bool buttonHints = false;  // "Reload Data", "Update Data", "Close Window"
    bool helpButton = false;   // a fourth button "&Help" without action
    bool helpHidden = false;   // that button is there but hidden
    // An Update that ends "Update OK" shows the image again.
    bool refreshAfterUpdate = false;
    // Refresh's "Query OK" lines are the screen's own: the frame logs none after ReadDbImage.
    bool logsOwnQuery = false;
    // A refused field takes the focus; false where no control takes it after a refusal, which
    // the frame then keeps for every refusal of the screen.
    bool refusalTakesFocus = true;
    // A refused field logs the caption, " -" and its error, without the PGM text (unless the
    // refusal names one of its own).
    bool dashedRefusals = false;
    // Component names of the three buttons.
    QString refreshName = QStringLiteral("RefreshBtn");
    QString updateName = QStringLiteral("UpdateBtn");
    QString closeName = QStringLiteral("CloseBtn");
};

// One field the last Update refused: its control, and the cell where the field is a grid's cell.
struct FieldRefusal {
    QString control;
    QString error;
    int col = -1; // -1: the refusal names the control alone
    int row = -1;
    bool record = false; // the record the window shows is refused, not one of its fields
};

// The grid a combo box edits the cells of as their drop-down: the grid whose viewport holds it.
// Null for any other combo box.
StringGrid* cellDropDownGrid(const ComboBox* combo);

// The frame every programming screen derives from: an MDI child with the tool bar Refresh,
// Update, Close; Refresh copies the image into the controls and logs "Query OK"; Update checks
// the controls, writes the accepted values through the accessors and logs "Update OK", or
// "Update Fail" after any refused field. A screen declares its plain fields in one binding table
// and hands only its special fields to its own code. Before Update reads the controls and before
// Refresh fills them, a drop-down open over a grid cell closes as the user's leaving closes it.
// A window acts only on what it has shown: until a Refresh has shown it (one opened without
// Refresh, or whose last Refresh could not show its record), the user's actions on its controls
// (buttons, menu entries, clicks and typing in grids and lists, drops; see takesUserAction) do
// nothing but those of Refresh, Close and Help and of the controls a screen lets work before
// Refresh; the buttons, up-downs and menu entries it holds back, and the controls the user enters
// values in (edits, combo boxes, boxes, grids and lists), show disabled meanwhile, and show again
// as the screen's code sets them once a Refresh has shown the window. After "Update OK" the window
// shows what a Refresh would show.
class ProgrammingScreen : public Form {
public:
    explicit ProgrammingScreen(ScreenDesign design);
    ~ProgrammingScreen() override;

    const ScreenDesign& design() const { return m_design; }
    ToolBar* toolBar() const { return m_toolBar; }
    ToolButton* refreshButton() const { return m_refresh; }
    ToolButton* updateButton() const { return m_update; }
    ToolButton* closeButton() const { return m_close; }

    // The tool bar's handlers.
    void RefreshBtnClick();
    void UpdateBtnClick();
    void CloseBtnClick() { closeForm(); }

    // Logs the caption, a space, the PGM text (the screen's unless given), a space and text.
    void logScreen(int level, const QString& text, const QString& pgmText = {}) const;
    // The fields the last Update refused, in order.
    const std::vector<FieldRefusal>& refusals() const { return m_refusals; }

    // A field of a screen's own code whose empty cell or edit keeps it, as a bound edit's
    // keptWhenEmpty does: an empty one shows the stored value again (storedText gives the text
    // Refresh shows) and is kept; text is what it shows then, which Update checks as a typed
    // value and, kept, does not write.
    struct KeptText {
        QString text;
        bool kept;
    };
    static KeptText keptWhenEmpty(StringGrid* grid, int col, int row,
                                  const std::function<QString()>& storedText);
    static KeptText keptWhenEmpty(Edit* edit, const std::function<QString()>& storedText);

protected:
    // Where the screen lays out its controls, under the tool bar.
    QVBoxLayout* body() const { return m_body; }

    // The screen's plain fields, in the order Update writes them. Every control must exist.
    void setBindings(std::span<const FieldBinding> rows);

    // Hooks of a screen; the defaults serve a screen of plain fields.
    // Step 2 of Show: what is fixed and depends on nothing loaded (grid titles, fixed items).
    virtual void fillFixed() {}
    // The record the bound fields address (a port, a CO line); 0 for the system record.
    virtual int record() const { return 0; }
    // Fills the controls from the image; false ends Refresh without its log line (the screen
    // told the user why, for instance a key that names no record).
    virtual bool ReadDbImage();
    // The validate-and-write worker: false when it stopped at a refused field.
    virtual bool WriteDbImage();
    virtual void refreshSpecial(const FieldBinding&) {}
    // Writes a special field; false when refused (the screen has reported it with refuse()).
    virtual bool writeSpecial(const FieldBinding&) { return true; }
    // After an Update that refused nothing the frame shows what a Refresh would show of the record
    // the window shows, keeping the user's place: the rows selected in its lists, the scroll of
    // its grids and lists, its current page, the focus. A screen whose panel shows the entry its
    // list shows selected shows it here again, as its selection handler does.
    virtual void showSelection() {}
    // ReadDbImage runs for that step, not for a Refresh: what the screen keeps of the record its
    // last Refresh showed stays.
    bool showingStored() const { return m_showingStored; }

    // Refresh and write the bound fields; writeFields follows the screen's worker style and
    // returns false at a refusal when it stops there.
    void refreshFields();
    bool writeFields();

    // A button that writes like Update (an "Update All") and is enabled only while Update is.
    void followUpdate(QWidget* button);
    // A control that works before a Refresh has shown the window: one that picks the record to
    // show and runs Refresh, or one the screen's design lets act on no shown record. The controls
    // values are entered in (see showGate) show disabled meanwhile, but for those named here or
    // held by a panel named here, and the edit an up-down named here steps.
    void worksBeforeRefresh(const QObject* control);

    // A title panel: Tag 100 for the highlight colour, its caption at its left.
    Panel* addTitlePanel(QLayout* layout, const QString& name, const QString& caption);
    // One field's row: a panel named name showing caption at its left and the controls, made
    // on it, at its right.
    Panel* addFieldRow(QLayout* layout, const QString& name, const QString& caption,
                       std::initializer_list<QWidget*> controls);

    // The record a screen shows, picked in its title panel: at the panel's right a label, a
    // read-only edit CP_edt_Index showing 1 and an up-down UpDown1 stepping it through 1..last,
    // wrapping round; each step shows the record it reaches (stepsRecord).
    struct RecordStepper {
        Edit* number;
        UpDown* upDown;
    };
    RecordStepper addRecordStepper(Panel* title, const QString& labelName, const QString& label,
                                   int last);

    // A screen that shows one record of many calls this: its bound fields and the controls given
    // show the record (the controls that name it are none of them). The frame keeps what each
    // showed when the window opened and shows that again as every Refresh begins, and after a
    // Refresh that showed no record, so that what Refresh leaves unfilled (a record it cannot
    // show, a value a control cannot show) never shows the record shown before.
    void showsOneRecord(std::initializer_list<QWidget*> recordControls = {});
    // How a Refresh reports a key that names no record: its text logged at level 1 after the
    // caption and PGM text, or shown alone in a message box; no text, no report.
    struct KeyReport {
        KeyReport(const QString& text = {}) : text(text) {}
        static KeyReport inBox(const QString& text) {
            KeyReport report(text);
            report.boxed = true;
            return report;
        }
        QString text;
        bool boxed = false;
    };
    // A screen whose record is named by a key the user types or chooses (a number edit, a combo
    // box) declares it: recordOf gives the record the key names now, nothing for none; error is
    // how a Refresh of such a key reports it, emptyKey how it reports the key control left empty
    // where that differs. The frame then decides itself whether a Refresh showed a record and
    // reports a key that names none, once: the screen's own Refresh reports nothing for it (it
    // runs all the same and may blank what it fills). A Refresh whose key names none, or that
    // the screen's Refresh could not show, shows the record's controls as the window opened (the
    // window shows one record, see showsOneRecord) and leaves nothing to act on until a Refresh
    // shows a record, whatever the screen's Refresh filled or answered.
    void keyedBy(std::function<std::optional<int>()> recordOf, const KeyReport& error,
                 const QObject* key = nullptr, const KeyReport& emptyKey = {});
    // An up-down that steps the record the window shows: each step shows the record it reaches,
    // and a key that names none is logged, not shown in a box (the box is the Refresh button's).
    void stepsRecord(UpDown* upDown);
    // Shows the record's controls as the window opened: for a record chosen outside Refresh (a
    // list row) that cannot be shown.
    void showRecordAsOpened();

    // Untouched cells and texts. A screen that leaves what the user did not change as stored
    // names here how Refresh shows the stored values; every Update derives them from the image
    // before the worker runs, so a cell or text is untouched only while it shows what is stored
    // now: a value typed back after an Update is written, a refused one is refused again.
    // fill writes the cells Refresh shows into the grid it is given: the screen's own, or a twin
    // of its shape that is never shown and holds only its fixed cells.
    void keepUntouched(StringGrid* grid, std::function<void(StringGrid*)> fill);
    // storedText gives the text Refresh shows in the control for the image now.
    void keepUntouched(const QObject* control, std::function<QString()> storedText);
    // The user typed in the edit (Backspace or Delete included) or the cell and left it empty:
    // the frame's one notion of an emptied field, which clears a refused value or one the control
    // shows blank. Screens ask it rather than compare texts.
    static bool userEmptied(const QObject* control);
    static bool userEmptied(const StringGrid* grid, int col, int row);
    // A special field's edit that keeps its field when empty, shown again by refreshSpecial.
    KeptText keptWhenEmpty(const FieldBinding& row);
    // The cell shows what is stored now, and is no cell the user typed in and emptied; a cell the
    // derivation does not reach counts as changed.
    bool untouched(const StringGrid* grid, int col, int row) const;
    // Every cell of the row, hidden ones included, shows what is stored now.
    bool rowUntouched(const StringGrid* grid, int row) const;
    // The text shown in the control is what storedText gave when this Update began, and the
    // control is no edit the user has emptied since it was filled (Edit::userEdited and empty):
    // such an edit counts as changed even where it showed nothing already, so that one showing
    // nothing for a value it cannot show is cleared by emptying it (Backspace or Delete there).
    bool untouched(const QObject* control, const QString& shown) const;

    // Reports a refused field: its error text at level 1, the focus on its control. An empty
    // error names the field by its caption: "<caption> Error". A screen whose parts carry PGM
    // numbers of their own gives the part's PGM text in place of the screen's.
    // A refusal that leaves the focus where it is names its control all the same (takesFocus).
    void refuse(QWidget* control, const QString& error, const QString& pgmText = {},
                bool takesFocus = true);
    // Reports a refused cell of a grid as refuse() reports a control, naming the cell.
    void refuseCell(StringGrid* grid, int col, int row, const QString& error,
                    const QString& pgmText = {}, bool takesFocus = true);
    // Notes a refusal the screen reported in its own way (a message box, a validator's log line):
    // the refusals then name its field (or the record, as refuseRecord does).
    void noteRefusal(const QWidget* control, const QString& error, int col = -1, int row = -1,
                     bool record = false);
    // Reports, as refuse() does, that the record the window shows cannot be written (its number
    // names none): no field of it is at fault.
    void refuseRecord(QWidget* control, const QString& error, const QString& pgmText = {});
    // A control the Update left holding different values in the records it wrote: the window
    // shows it as the Update left it after "Update OK", as it does a bound field's.
    void showsMixed(QWidget* control) { m_mixedFields.push_back(control); }
    // A screen's own Update that refuses before the frame's runs starts the refusals afresh.
    void clearRefusals() { m_refusals.clear(); }

private:
    struct Bound {
        FieldBinding row;
        QWidget* control;
    };
    struct DerivedGrid {
        StringGrid* grid;
        std::function<void(StringGrid*)> fill;
        std::unique_ptr<StringGrid> twin; // made anew by every Update
    };
    struct DerivedText {
        const QObject* control;
        std::function<QString()> storedText;
        QString shown;
    };
    void FormShow();
    void refreshRecord(bool stepped);
    void showStored();
    void showGate();
    bool worksUnshown(const QObject* control) const;
    void applyDesignSize();
    void closeCellDropDowns();
    void setUpdateEnabled(bool enabled);
    void deriveStored();
    QString captionOf(const QWidget* control) const;
    void refreshField(const Bound& bound, int rec);
    bool writeField(const Bound& bound);
    bool writePlainField(const Bound& bound, bool& kept);

    ScreenDesign m_design;
    ToolBar* m_toolBar;
    ToolButton* m_refresh;
    ToolButton* m_update;
    ToolButton* m_close;
    QVBoxLayout* m_body;
    std::vector<Bound> m_bindings;
    std::vector<QWidget*> m_updateFollowers;
    std::vector<const QObject*> m_worksBeforeRefresh;
    bool m_shown = false; // the last Refresh showed the window
    // The window's own code fills it: while it is made and first shown, and during a Refresh.
    bool m_filling = true;
    // It shows what is stored after "Update OK", which logs nothing.
    bool m_showingStored = false;
    // The control that had the focus when it was held back, and where the focus went then.
    QPointer<QWidget> m_heldFocus;
    QPointer<QWidget> m_focusAfterHold;
    std::vector<FieldRefusal> m_refusals;
    // The bound fields the worker wrote or left as stored (nothing chosen, an emptied edit that
    // keeps), or whose typed value it refused, each with the record it acted on.
    struct SettledField {
        const Bound* bound;
        int record;
        bool refused; // a typed value refused: the control keeps it
    };
    std::vector<SettledField> m_settledFields;
    void showSettledFields();
    // The bound fields the last Update left holding different values in the records it wrote.
    std::vector<QWidget*> m_mixedFields;
    // The key that names the record the window shows, where the screen declared one.
    std::function<std::optional<int>()> m_keyRecord;
    KeyReport m_keyError;
    const QObject* m_key = nullptr;
    KeyReport m_emptyKeyError;
    void reportNoRecord(bool stepped) const;
    std::vector<DerivedGrid> m_derivedGrids;
    std::vector<DerivedText> m_derivedTexts;
    bool m_showsOneRecord = false;
    std::vector<QWidget*> m_recordControls;
    // Puts one record control back to what it showed when the window opened.
    std::vector<std::function<void()>> m_openedState;
};

// Opens the screen of a code with the caption the menu tree gives it, puts key into its edit
// named keyEdit and runs its Refresh: how a screen opens another on a station or line it shows.
// Returns the screen; nullptr when it did not open (a gate refused it, or it is not built).
ProgrammingScreen* OpenScreenOnKey(int code, const QString& keyEdit, const QString& key);

// A typed number, as WholeNumber judges it.
std::optional<int> DecimalValue(const QString& text);

// Whether the text of an editable combo box is one of its items: exactly equal to an item (case
// and whole text), the first equal item deciding, and that item not the placeholder "Reserved".
bool IsValidComboChoice(const ComboBox* combo);

// A text the image's single-byte text fields take: printable ASCII, at most length characters.
bool IsImageText(const QString& text, int length);
// A text field's stored bytes up to the first zero byte.
QString StoredText(const std::string& bytes);
// The item list of a combo box from a table of its item texts.
template <size_t N> QStringList ItemTexts(const char* const (&texts)[N]) {
    QStringList items;
    for (const char* text : texts)
        items << QString::fromLatin1(text);
    return items;
}

// The port a station number typed by the user names, looked up strictly: an empty text, one of
// more than four characters or one that is no number names none (0).
int StationPortOf(const QString& number);
// What a key names, as keyedBy asks it: the port of the station a number names; a number typed
// in first..last; a combo box's chosen item. Nothing for none.
std::optional<int> stationKey(const QString& number);
std::optional<int> numberKey(const QString& text, int first, int last);
std::optional<int> itemKey(const ComboBox* combo);
// The text a cell shows for a number: its digits, empty for the empty number ("....").
QString NumberCellText(uint16_t code);
// A text a window showed as a station's own number: one to four characters of a number that is
// neither empty nor none. Read from the text alone, so that what a window showed for a port stays
// that port's though another window renumbered it since.
bool IsStationNumberText(const QString& text);
// The station a row of a grid of one row per port shows (row p shows port p): p when the number
// Refresh put in the row's numberCol is a station number, else 0: a row that shows no station
// takes no input and is never written. The row stays port p's however the image's numbers changed
// since (another port sharing its number, the port renumbered in another window).
int StationOfRow(const StringGrid* grid, int row, int numberCol = 0);

// Appends one line to the message log as it stands, in the colour of a level, without the blank
// line and the status text LogScreenMessage adds.
void LogPlainLine(int level, const QString& line);

// Drag and drop of station and CO numbers from a list view.
// The captions of the source's selected items, in its order, empty numbers ("....") left out;
// nothing when the source is no list view.
QStringList droppedNumbers(QObject* source);
// A list view of numbers that takes drops: its captions in order; a number appended unless it is
// listed already; the selected items removed.
QStringList listedNumbers(const ListView* list);
void addNumberOnce(ListView* list, const QString& number, int imageIndex = -1);
void deleteSelectedItems(ListView* list);
// A drop onto a grid: when the cell under pos lies in valueCol, the first dropped number goes
// into it and its row is marked "dropped" in the hidden last column. False when nothing changed.
bool dropOntoGrid(StringGrid* grid, QObject* source, QPoint pos, int valueCol);
// The mark in a row's hidden last column.
void markRow(StringGrid* grid, int row, const QString& mark);
QString rowMark(const StringGrid* grid, int row);
