#pragma once

#include "shell/screenFrame.h"

#include <array>

class ComboBox;
class Edit;

// Least Cost Routing Control Attribute (PGM220): the LCR access mode, the day zone of each
// weekday and the three periods of each zone. Update writes every accepted field.
class TF07_01 : public ProgrammingScreen {
public:
    TF07_01();

protected:
    bool ReadDbImage() override;
    bool WriteDbImage() override;

private:
    void writeAccessMode();
    void writeDayZone(int day);
    void writePeriod(int period, int zone);

    ComboBox* m_accessMode;                        // ComboBox_sysLcrAccessMode
    std::array<ComboBox*, 7> m_dayZones{};         // ComboBox_sysLcrDayZone_1..7, Monday first
    std::array<std::array<Edit*, 3>, 3> m_start{}; // [period][zone]
    std::array<std::array<Edit*, 3>, 3> m_end{};
};
