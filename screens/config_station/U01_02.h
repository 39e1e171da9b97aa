#pragma once

#include "shell/screenFrame.h"

#include <vector>

class ComboBox;
class Edit;
class Panel;
class StringGrid;
struct CellStyle;

// Numbering Plan (PGM104-107, 109): the plan type, the station number of every port, the feature
// codes and ranges and the expanded feature codes, all one numbering space. Update tests the whole
// space for a code held twice and for numbers that cannot be told apart while dialled before it
// stores anything; another plan type resets every number to its defaults and rebuilds the DID
// conversion table. The station tab deletes numbers at once and fills serial numbers.
class TF01_02 : public ProgrammingScreen {
public:
    TF01_02();

    void FormCreate();
    void Grid1SelectCell(int col, int row, bool& canSelect);
    void Grid2SelectCell(int col, int row, bool& canSelect);
    void grid3SelectCell(int col, int row, bool& canSelect);
    void Grid2SetEditText(int col, int row, const QString& text);
    void grid3SetEditText(int col, int row, const QString& text);
    void Grid1DrawCell(int col, int row, CellStyle& style);
    void Grid2DrawCell(int col, int row, CellStyle& style);
    void grid3DrawCell(int col, int row, CellStyle& style);
    void SpeedButton1Click();
    void SpeedButton2Click();
    void MakeserialStationNumber1Click();
    void Button1Click();

    // A feature row's codes as the work table holds them: "...." for none; a range as its first
    // code, "-" and the last code of the run of set codes from its start ("....-...." when its
    // first code is unset).
    QString FormatNumberingRow(int row) const;
    QString FormatExpandedCode(int j) const;
    // The first port row whose "Station Number" shows the text; kNoStationRow when none does.
    int FindRowOfStationNumber(const QString& text) const;
    static constexpr int kNoStationRow = 99999;

    // The plan type the last Refresh showed, or the last one an Update applied.
    int PlanTypeAtRefresh = -1;

protected:
    void fillFixed() override;
    bool ReadDbImage() override;
    bool WriteDbImage() override;

private:
    // One row of the feature grid in this edition: a range (1..5) or a single feature's index.
    struct FeatureRow {
        const char* caption;
        int range;
        int index; // the numbering index of the single feature, or the range's first
    };
    // One row of the expanded code grid: its caption and expanded code.
    struct ExpandedRow {
        const char* caption;
        int code;
    };

    bool writeNumbering();
    bool writeStationNumbers();
    void writeFeatureCodes();
    bool writeExpandedCodes();
    void ClearNumberingGrids();
    void clearMarks();
    // The grids show what the image and the work tables hold.
    void showStationNumbers();
    void showFeatureRow(int r);
    void showExpandedRow(int r);

    std::vector<FeatureRow> m_featureRows;   // grid row r at r - 1
    std::vector<ExpandedRow> m_expandedRows; // grid row r at r - 1
    ComboBox* m_planType;                    // c1
    StringGrid* m_stations;                  // Grid1
    StringGrid* m_features;                  // Grid2
    StringGrid* m_expanded;                  // grid3
    Edit* m_from;                            // f1
    Edit* m_to;                              // t1
    Panel* m_serialPanel;                    // Panel5
    Edit* m_endStation;                      // Edit_Station
};
