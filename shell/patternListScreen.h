#pragma once

#include "shell/screenFrame.h"

#include <initializer_list>
#include <string>
#include <vector>

class SpeedButton;
class StringGrid;

// A screen over short lists of dialled-digit patterns (up to 14 characters of digits, "*", "#"
// and "D" for any digit, 7 bytes in the pause form): one list at a time in a grid of index and
// pattern, chosen with grouped speed buttons or fixed. Update writes the rows in order and stops
// at the first text it cannot store, which stays in its cell; a pattern another entry of the list
// holds is reported and the rows after it are still written.
class PatternListScreen : public ProgrammingScreen {
public:
    // Shows list k (0 the first) and logs "Query OK", as its speed button does.
    void LoadList(int list);
    // The list shown; -1 before any.
    int shownList() const { return m_list; }
    StringGrid* patternGrid() const { return m_grid; }

protected:
    explicit PatternListScreen(ScreenDesign design);

    // The entries of a list, a stored pattern (7 bytes), and storing one (false when the list
    // refuses it because another entry holds it).
    virtual int listSize(int list) const = 0;
    virtual std::string storedPattern(int list, int i) const = 0;
    virtual bool storePattern(int list, int i, const std::string& bytes) = 0;
    // Logged for a text of more than 14 characters.
    virtual const char* lengthError() const = 0;

    // The panel of grouped speed buttons, SpeedButton1 onwards, each loading its list.
    void addListButtons(std::initializer_list<const char*> captions);
    // The heading over the grid (index caption, "Value" and the note) and the grid itself.
    void addPatternGrid(const char* indexCaption);
    // Chooses the list Refresh shows (a screen of one list).
    void setShownList(int list) { m_list = list; }

    bool ReadDbImage() override;
    bool WriteDbImage() override;

private:
    // The stored pattern of entry i is one an earlier entry of the list holds too.
    bool repeatsEarlierEntry(int list, int i) const;

    StringGrid* m_grid = nullptr;
    std::vector<SpeedButton*> m_buttons;
    int m_list = -1;
};

// A pattern as its cell shows it.
QString PatternText(const std::string& bytes);
