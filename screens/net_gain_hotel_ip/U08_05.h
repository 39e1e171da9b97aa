#pragma once

#include "shell/screenFrame.h"

#include <array>

class Button;
class Edit;
class Label;
class UpDown;

// Networking NUM Plan Table (PGM324): one entry of the networking numbering plan at a time, the
// entry chosen with a wrapping up-down that shows it at once. Its code is checked, stored and
// re-indexed only when the user changed it; the CPN field and the four IP Info addresses share
// the entry's 16 bytes, edited in CPN mode or IP mode.
class TF08_05 : public ProgrammingScreen {
public:
    TF08_05();

    void UpDown1Click() { RefreshBtnClick(); }
    // CPN mode (the panel and Button1) and IP mode (the panel and Button2).
    void Panel_CPN_InfoClick();
    void Panel_Cpn_IpClick();
    bool ipMode() const { return m_ipMode; }

protected:
    void fillFixed() override;
    int record() const override { return m_entry; }
    bool ReadDbImage() override;
    bool WriteDbImage() override;
    void refreshSpecial(const FieldBinding& row) override;
    bool writeSpecial(const FieldBinding& row) override;

private:
    void ClearPlanFields();
    void setIpMode(bool ip);
    void showStoredCpn();
    void showStoredIpInfo();
    bool writeCode(const FieldBinding& row);
    bool writeCoGroup(const FieldBinding& row);
    bool writeCpnOrIpInfo(const FieldBinding& row);
    bool writeAltSpeedBin(const FieldBinding& row);
    bool writeDestIp(const FieldBinding& row);

    Edit* m_index;
    UpDown* m_upDown;
    Edit* m_code;
    Edit* m_coGroup;
    Edit* m_cpn;
    std::array<Edit*, 4> m_ipInfo{};
    Edit* m_altSpeedBin;
    Edit* m_destIp;
    Label* m_altSpeedRange;
    int m_entry = 0;       // the plan entry shown or written
    bool m_ipMode = false; // the mode lasts until the user switches it
};
