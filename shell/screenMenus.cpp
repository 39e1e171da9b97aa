/*
 * Wires the main window's screen-opening commands from one table. Each kMenus row gives the
 * components that launch a screen, the MenuGroup that decides which menus they join, a caption, a
 * MenuKind that picks how the screen opens, and a menu code or form name. buildScreenMenus creates
 * the View submenus, hooks existing tool buttons to each row, adds popup and View items for the
 * remaining names, and then hides kHiddenItems. Every hook calls runScreenMenu with its row, which
 * applies the edition and hotel checks, requires loaded data for some kinds, and opens the screen
 * by form name or by menu code. kGroupMenus is indexed by MenuGroup, so its rows must follow that
 * enum's order.
 */
#include "shell/screenMenus.h"

#include "dbimage/dbFile.h"
#include "platform/componentIndex.h"
#include "platform/dialogs.h"
#include "platform/menus.h"
#include "shell/mainForm.h"
#include "shell/screenOpening.h"

#include <iterator>

namespace {

using K = MenuKind;
using G = MenuGroup;
using namespace editionColumns;

// clang-format off
constexpr ScreenMenuRow kMenus[] = {
    // handler                                  group          items                                                    first caption                                      kind                code   form
    {"StationListBtnClick",                     G::None,       {"StationListBtn"},                                      "Station List",                                    K::Direct,          0,     "F02_01"},
    {"LocationBtnClick",                        G::None,       {"ConfigurationBtn"},                                    "Configuration",                                   K::Direct,          0,     "F01_102"},
    {"NumberingBtnClick",                       G::None,       {"NumberingBtn"},                                        "Numbering",                                       K::Direct,          0,     "F01_02"},
    {"StationAttributes1Click",                 G::Station,    {"StationAttributes1", "StationAttributes2"},            "Station Attributes (PGM111/112/113/114)",         K::ByCode,          202,   nullptr},
    {"FlexButtonAssignment1Click",              G::Station,    {"FlexButtonAssignment1"},                               "Flex Button Assignment (PGM115)",                 K::ByCode,          203,   nullptr},
    {"StationCOSAssignment1Click",              G::Station,    {"StationCOSAssignment1", "StationCOSAssignment2"},      "Station COS Assignment (PGM116)",                 K::ByCode,          204,   nullptr},
    {"COGroupAccess1Click",                     G::Station,    {"COGroupAccess1", "COGroupAccess2"},                    "CO Group Access (PGM117)",                        K::ByCode,          205,   nullptr},
    {"InternalPageZone1Click",                  G::Station,    {"InternalPageZone1", "InternalPageZone2"},              "Internal Page Zone (PGM118)",                     K::ByCode,          206,   nullptr},
    {"ConferencePageZone1Click",                G::Station,    {"ConferencePageZone1", "ConferencePageZone2"},          "Conference Page Zone (PGM119)",                   K::ByCode,          207,   nullptr},
    {"ICMTenancyGroup1Click",                   G::Station,    {"ICMTenancyGroup1", "ICMTenancyGroup2"},                "ICM Tenancy Group (PGM120)",                      K::ByCode,          208,   nullptr},
    {"PresetCallForward1Click",                 G::Station,    {"PresetCallForward1", "PresetCallForward2"},            "Preset Call Forward (PGM121)",                    K::ByCode,          209,   nullptr},
    {"HotWarmLinePGM1221Click",                 G::Station,    {"HotWarmLinePGM1221", "HotWarmLinePGM1"},               "Hot/Warm Line (PGM122)",                          K::ByCode,          210,   nullptr},
    {"CTIStationAttributes1Click",              G::Station,    {"CTIStationAttributes1", "CTIStationAttributes2"},      "CTI Station Attributes (PGM123)",                 K::ByCode,          2123,  nullptr},
    {"SMDRAccountGroup1Click",                  G::Station,    {"SMDRAccountGroup1", "SMDRAccountGroup2"},              "SMDR Account Group (PGM124)",                     K::ByCode,          211,   nullptr},
    {"STAIPforCTI1Click",                       G::Station,    {"STAIPforCTI1", "STAIPforCTI2"},                        "STA \u2194 IP for CTI (PGM125)",                  K::ByCode,          212,   nullptr},
    {"CopyDSSButtonPGM1251Click",               G::Station,    {"CopyDSSButtonPGM1251"},                                "Copy DSS Button (PGM125)",                        K::DirectEnglishNotice, 0, "F02_125"},
    {"DisplaystationwithCOSPGM1301Click",       G::Station,    {"DisplaystationwithCOSPGM1301", "DisplaystationwithCOS1"}, "Display station with COS (PGM130)",            K::ByCode,          2130,  nullptr},
    {"StationList1Click",                       G::Station,    {"StationList1"},                                        "Station List",                                    K::ByCode,          201,   nullptr},
    {"COLineTest1Click",                        G::CO,         {"COListBtn", "COLineTest1", "COLineTest2"},             "CO List",                                         K::ByCode,          301,   nullptr},
    {"COAttribute1Click",                       G::CO,         {"COAttribute1", "COAttribute2"},                        "CO Attributes (PGM141/142/143/146)",              K::ByCode,          302,   nullptr},
    {"CORingAssignment1Click",                  G::CO,         {"CORingAssignment1", "CORingAssignment2"},              "CO Ring Assignment (PGM144)",                     K::ByCode,          303,   nullptr},
    {"COMSNMappingTablePGM1471Click",           G::CO,         {"COMSNMappingTablePGM1471", "COMSNMappingTable1"},      "CO MSN Mapping Table (PGM147)",                   K::ByCode,          3147,  nullptr},
    {"AC15COLineAttributePGM1491Click",         G::CO,         {"AC15COLineAttributePGM1491", "AC15COLineAttribute1"},  "AC15 CO Line Attribute (PGM149)",                 K::ByCode,          3149,  nullptr},
    {"SlotAttributes1Click",                    G::Board,      {"SlotAttributes1"},                                     "Board Attributes (PGM155)",                       K::Direct,          0,     "F11_155", KZ},
    {"SystemAttribute1Click",                   G::System,     {"SystemAttribute1", "SystemAttribute2"},                "System Attribute (PGM160/161/163)",               K::DirectWithCaption, 401, "F04_01"},
    {"AdminPassword1Click",                     G::System,     {"AdminPassword1"},                                      "Admin Password (PGM162)",                         K::Direct,          0,     "F04_162"},
    {"AttendantAssignment1Click",               G::System,     {"AttendantAssignment1", "AttendantAssignment2"},        "Attendant Assignment (PGM164)",                   K::ByCode,          402,   nullptr},
    {"AUTOAttendantDAWXANNCAssignment1Click",   G::System,     {"AUTOAttendantDAWXANNCAssignment1", "AUTOAttendantDAWXANNCAssignment2"}, "AUTO Attendant DAWX ANNC Assignment (PGM165)", K::ByCode, 403, nullptr},
    {"COTOCOCOS1Click",                         G::System,     {"COTOCOCOS1", "COTOCOCOS2"},                            "CO-TO-CO COS (PGM166)",                           K::ByCode,          404,   nullptr},
    {"DIDDISADestination1Click",                G::System,     {"DIDDISADestination1", "DIDDISADestination2"},          "DID / DISA Destination (PGM167)",                 K::ByCode,          405,   nullptr},
    {"ExternalControlContact1Click",            G::System,     {"ExternalControlContact1", "ExternalControlContact2"},  "External Control Contact (PGM168)",               K::ByCode,          406,   nullptr},
    {"LCDDateTimeLanguageDisplay1Click",        G::System,     {"LCDDateTimeLanguageDisplay1", "LCDDateTimeLanguageDisplay2"}, "LCD Date/Time/Language Display (PGM169)",  K::ByCode,          407,   nullptr},
    {"Modem1Click",                             G::System,     {"Modem1"},                                              "Modem (PGM170)",                                  K::Direct,          0,     "F04_170", KZ},
    {"MusicAssignment1Click",                   G::System,     {"MusicAssignment1", "MusicAssignment2"},                "Music Assignment (PGM171)",                       K::ByCode,          408,   nullptr},
    {"PBXAccessCode1Click",                     G::System,     {"PBXAccessCode1", "PBXAccessCode2"},                    "PBX Access Code (PGM172)",                        K::ByCode,          409,   nullptr},
    {"PLAPRIORITYSETTING1Click",                G::System,     {"PLAPRIORITYSETTING1", "PLAPRIORITYSETTING2"},          "PLA PRIORITY SETTING (PGM173)",                   K::ByCode,          410,   nullptr},
    {"RS232PortSetting1Click",                  G::System,     {"RS232PortSetting1", "RS232PortSetting2"},              "RS232 Port Setting (PGM174)",                     K::ByCode,          411,   nullptr},
    {"PrintPortSelection1Click",                G::System,     {"PrintPortSelection1"},                                 "Print Port Selection (PGM175)",                   K::Direct,          0,     "F04_175"},
    {"PulseDialRatio1Click",                    G::System,     {"PulseDialRatio1", "PulseDialRatio2"},                  "Pulse Dial Ratio (PGM176)",                       K::ByCode,          412,   nullptr},
    {"SMDRAttributes1Click",                    G::System,     {"SMDRAttributes1", "SMDRAttributes2"},                  "SMDR Attributes (PGM177)",                        K::ByCode,          413,   nullptr},
    {"SystemTimeDateSetting1Click",             G::System,     {"SystemTimeDateSetting1", "SystemTimeDateSetting2"},    "System Time && Date Setting (PGM178)",            K::ByCode,          414,   nullptr},
    {"LinkedPair1Click",                        G::System,     {"LinkedPair1", "LinkedPair2"},                          "Linked Pair (PGM179)",                            K::ByCode,          415,   nullptr},
    {"SystemTimers1Click",                      G::System,     {"SystemTimers1", "SystemTimers2"},                      "System Timers (PGM180/181/182)",                  K::ByCode,          416,   nullptr},
    {"WAZXSettingPGM1851Click",                 G::System,     {"WAZXSettingPGM1851", "WAZXSetting1"},                  "WAZX Setting (PGM185)",                           K::ByCode,          4185,  nullptr},
    {"SOVXSystemAttributesPGM1861Click",        G::System,     {"SOVXSystemAttributesPGM1861", "SOVXSystemAttributes1"}, "SOVX System Attributes (PGM186)",                K::ByCode,          4186,  nullptr},
    {"SOVXLineAttributesPGM1871Click",          G::System,     {"SOVXLineAttributesPGM1871", "SOVXLineAttributes1"},    "SOVX Line Attributes (PGM187)",                   K::ByCode,          4187,  nullptr},
    {"GroupBtnClick",                           G::StationGroup, {"GroupBtn", "StationGroup1"},                         "Station &Group",                                  K::ByCode,          501,   nullptr},
    {"ISDNAttributes1Click",                    G::ISDN,       {"ISDNAttributes1", "ISDNAttributes2"},                  "ISDN Attributes (PGM200)",                        K::ByCode,          601,   nullptr},
    {"COLPTables1Click",                        G::ISDN,       {"COLPTables1", "COLPTables2"},                          "COLP Tables (PGM201)",                            K::ByCode,          602,   nullptr},
    {"MSNTable1Click",                          G::ISDN,       {"MSNTable1", "MSNTable2"},                              "MSN Table (PGM202)",                              K::ByCode,          603,   nullptr},
    {"ISDNSystemAttributes1Click",              G::ISDN,       {"ISDNSystemAttributes1", "ISDNSystemAttributes2"},      "ISDN System Attributes (PGM203)",                 K::ByCode,          604,   nullptr},
    {"LeastCostRoutingControlAttribute1Click",  G::Table,      {"LeastCostRoutingControlAttribute1", "LeastCostRoutingControlAttribute2"}, "Least Cost Routing Control Attribute (PGM220)", K::ByCode, 701, nullptr},
    {"LeadingDigitTable1Click",                 G::Table,      {"LeadingDigitTable1", "LeadingDigitTable2"},            "Leading Digit Table (PGM221)",                    K::ByCode,          702,   nullptr},
    {"DigitModificationTable1Click",            G::Table,      {"DigitModificationTable1", "DigitModificationTable2"},  "Digit Modification Table (PGM222)",               K::ByCode,          703,   nullptr},
    {"LCRTableInitialize1Click",                G::Table,      {"LCRTableInitialize1", "LCRTableInitialize2"},          "LCR Table Initialize (PGM223)",                   K::ByCode,          704,   nullptr},
    {"TollExceptionTable1Click",                G::Table,      {"TollExceptionTable1", "TollExceptionTable2"},          "Toll Exception Table (PGM224)",                   K::ByCode,          705,   nullptr},
    {"CancelTollTable1Click",                   G::Table,      {"CancelTollTable1", "CancelTollTable2"},                "Canned Toll Table (PGM225)",                      K::ByCode,          706,   nullptr},
    {"EmergencyCodeTable1Click",                G::Table,      {"EmergencyCodeTable1", "EmergencyCodeTable2"},          "Emergency Code Table (PGM226)",                   K::ByCode,          707,   nullptr},
    {"AuthorizationCodeTable1Click",            G::Table,      {"AuthorizationCodeTable1", "AuthorizationCodeTable2"},  "Authorization Code Table (PGM227)",               K::ByCode,          708,   nullptr},
    {"CustomerCallRoutingTable1Click",          G::Table,      {"CustomerCallRoutingTable1", "CustomerCallRoutingTable2"}, "Customer Call Routing Table (PGM228)",         K::ByCode,          709,   nullptr},
    {"ExecutiveSecretaryTable1Click",           G::Table,      {"ExecutiveSecretaryTable1", "ExecutiveSecretaryTable2"}, "Executive / Secretary Table (PGM229)",           K::ByCode,          710,   nullptr},
    {"FlexibleDIDConversionTable1Click",        G::Table,      {"FlexibleDIDConversionTable1", "FlexibleDIDConversionTable2"}, "Flexible DID Conversion Table (PGM231)",   K::ByCode,          711,   nullptr},
    {"SystemSpeedZoneTable1Click",              G::Table,      {"SystemSpeedZoneTable1", "SystemSpeedZoneTable2"},      "System Speed Zone Table (PGM232)",                K::ByCode,          712,   nullptr},
    {"WeeklyTimeTable1Click",                   G::Table,      {"WeeklyTimeTable1", "WeeklyTimeTable2"},                "Weekly Time Table (PGM233)",                      K::ByCode,          713,   nullptr},
    {"VocieMailDialingTable1Click",             G::Table,      {"VocieMailDialingTable1", "VocieMailDialingTable2"},    "Vocie Mail Dialing Table (PGM234)",               K::ByCode,          714,   nullptr},
    {"TieRoutingTablePGM2351Click",             G::Table,      {"TieRoutingTablePGM2351", "TieRoutingTable1"},          "Tie Routing Table (PGM235)",                      K::ByCode,          7235,  nullptr},
    {"NETBasicAttribute1Click",                 G::NET,        {"NETBasicAttribute1", "NETBasicAttribute2"},            "NET Basic Attribute (PGM320)",                    K::ByCode,          801,   nullptr},
    {"NETSupplimentaryAttribute1Click",         G::NET,        {"NETSupplimentaryAttribute1", "NETSupplimentaryAttribute2"}, "NET Supplimentary Attribute (PGM321)",       K::ByCode,          802,   nullptr},
    {"NetworkingCOLineAttribute1Click",         G::NET,        {"NetworkingCOLineAttribute1", "NetworkingCOLineAttribute2"}, "Networking CO Line Attribute (PGM322)",      K::ByCode,          803,   nullptr},
    {"CASVPNCOGroupASG1Click",                  G::NET,        {"CASVPNCOGroupASG1", "CASVPNCOGroupASG2"},              "CAS / VPN CO Group ASG (PGM323)",                 K::MessageByCode,   804,   nullptr},
    {"NetworkingNUMPlanTable1Click",            G::NET,        {"NetworkingNUMPlanTable1", "NetworkingNUMPlanTable2"},  "Networking NUM Plan Table (PGM324)",              K::ByCode,          805,   nullptr},
    {"VoIPBtnClick",                            G::VoIP,       {"VoIPBtn", "VoIP1"},                                    " V&oIP",                                          K::ByCode,          901,   nullptr},
    {"ALLRxGainControl1Click",                  G::Gain,       {"ALLRxGainControl1", "ALLRxGainControl2"},              "ALL Rx Gain Control (PGM40X)",                    K::ByCode,          1001,  nullptr},
    {"SAFPANXIZMXGainControl1Click",            G::Gain,       {"SAFPANXIZMXGainControl1", "SAFPANXIZMXGainControl2"},  "SAF PANX && IZMX Gain Control(PGM412-416)",       K::LoadedByCode,    1006,  nullptr},
    {"SystemToneFrequence1Click",               G::Gain,       {"SystemToneFrequence1", "SystemToneFrequence2"},        "System Tone Frequence (PGM420)",                  K::ByCode,          1002,  nullptr},
    {"DifferentialRingFrequency1Click",         G::Gain,       {"DifferentialRingFrequency1", "DifferentialRingFrequency2"}, "Differential Ring Frequency (PGM421)",       K::ByCode,          1003,  nullptr},
    {"DistinctRingFrequency1Click",             G::Gain,       {"DistinctRingFrequency1", "DistinctRingFrequency2"},    "Distinct Ring Frequency (PGM422)",                K::ByCode,          1004,  nullptr},
    {"ACNRToneFrequence1Click",                 G::Gain,       {"ACNRToneFrequence1", "ACNRToneFrequence2"},            "ACNR Tone Frequence (PGM423)",                    K::ByCode,          1005,  nullptr},
    {"IpSettingBtnClick",                       G::None,       {"IpSettingBtn"},                                        "&IP",                                             K::Direct,          0,     "F01_108", KZ},
    {"HotelAttributesSettingPGM3001Click",      G::Hotel,      {"HotelAttributesSetting1", "HotelAttributesSettingPGM3001"}, "Hotel Attributes Setting",                   K::HotelByCode,     1201,  nullptr, OF},
    {"HotelStationAttributePGM3013023031Click", G::Hotel,      {"HotelStationAttribute1", "HotelStationAttributePGM3013023031"}, "Hotel Station Attribute ",               K::HotelByCode,     12301, nullptr, OF},
    {"AttributeofRoomRatePGM3041Click",         G::Hotel,      {"AttributeofRoomRate1", "AttributeofRoomRatePGM3041"},  "Attribute of Room Rate ",                         K::HotelByCode,     12304, nullptr, OF},
    {"AttributeofCallChargeRatePGM3051Click",   G::Hotel,      {"AttributeofCallChargeRate1", "AttributeofCallChargeRatePGM3051"}, "Attribute of Call Charge Rate",        K::HotelByCode,     12305, nullptr, OF},
    {"BarProductNamesPGM3061Click",             G::Hotel,      {"BarProductNames1", "BarProductNamesPGM3061"},          "Bar Product Names",                               K::HotelByCode,     12306, nullptr, OF},
    {"TAXRatePGM3071Click",                     G::Hotel,      {"TAXRateFeeforPartTime1", "TAXRatePGM3071"},            "TAX Rate/Fee for Part Time",                      K::HotelByCode,     12307, nullptr, OF},
};

// Items the design keeps hidden (FormShow hides some more per edition).
constexpr const char* kHiddenItems[] = {
    "STAIPforCTI2", "CopyDSSButtonPGM1251", "SystemTimeDateSetting1", "ISDNSystemAttributes2",
    "LCRTableInitialize1", "LCRTableInitialize2", "CASVPNCOGroupASG1",
};

// Each group's drop-down of the hidden tool bar (none for the buttons that open one screen) and
// its submenu of the View menu.
struct GroupMenus {
    // Name of the hidden tool bar's drop-down for the group, looked up by name when items are
    // added. It is null for the None row and for groups whose single button opens one screen
    // (Station Group, VoIP). For those groups, every item goes to the View submenu instead.
    const char* popup;
    // Name given to the View submenu when buildScreenMenus creates it; the same name is later
    // passed to find<PopupMenu> to place items. Null only for the None row, so no submenu is made
    // for it.
    const char* viewMenu;
    // Latin-1 caption of the View submenu, with Qt-style accelerators. "&&" shows a literal
    // ampersand, so "G&ain && Tone" displays "Gain & Tone" with A as the accelerator.
    const char* viewCaption;
};
// Indexed by the integer value of MenuGroup through menusOf. The static_assert below checks only
// the count, so a reordered row would silently attach items to another group's menus.
constexpr GroupMenus kGroupMenus[] = {
    {nullptr,           nullptr,            nullptr},          // None
    {"StationPopUp",    "ViewStation",      "&Station"},
    {"COPopup",         "ViewCO",           "&CO"},
    {"SlotPopupMenu",   "ViewBoard",        "&Board"},
    {"SystemPopUp",     "ViewSystem",       "S&ystem"},
    {nullptr,           "ViewStationGroup", "Station &Group"},
    {"ISDNPopupMenu",   "ViewISDN",         "&ISDN Line"},
    {"TablesPopupMenu", "ViewTable",        "&Table"},
    {"NETPopupMenu",    "ViewNET",          "&NET"},
    {nullptr,           "ViewVoIP",         "V&oIP"},
    {"GainPopupMenu",   "ViewGain",         "G&ain && Tone"},
    {"HotelPopup",      "ViewHotel",        "&Hotel"},
};
// clang-format on

static_assert(std::size(kGroupMenus) == static_cast<size_t>(MenuGroup::Hotel) + 1,
              "one row per menu group, in the order of MenuGroup");

// Fixed English notice used only for DirectEnglishNotice rows. Every other kind that checks
// loading reads its text from the main form's catalogue instead.
const QString kNotLoadedEnglish =
    QStringLiteral("Data file is not loaded. Load data file to memory.");

// Casts the enum straight to an array index with no range check. This relies on MenuGroup values
// running from None as 0 up to Hotel, which the static_assert sizes against.
const GroupMenus& menusOf(MenuGroup group) { return kGroupMenus[static_cast<int>(group)]; }

// The View menu's items carry the first caption without its PGM part.
QString viewCaption(const char* caption) {
    // trimmed() drops leading and trailing spaces left in table captions, such as " V&oIP" or
    // "Hotel Station Attribute ". The text after CutCaption therefore has no stray blanks in the
    // View menu.
    return CutCaption(QString::fromUtf8(caption)).trimmed();
}

// The three kinds that open a form by its name in row.form rather than by menu code. runScreenMenu
// requires the data file to be loaded for these, as well as for LoadedByCode.
bool isDirect(MenuKind kind) {
    return kind == K::Direct || kind == K::DirectEnglishNotice || kind == K::DirectWithCaption;
}

} // namespace

// Must run before any of these commands can be used, since the buttons and menu items have no
// click behaviour until this attaches runScreenMenu to them.
void buildScreenMenus(TmainForm* form, PopupMenu* viewMenu) {
    // Submenus are created in kGroupMenus order, skipping the None row. They are added before the
    // ComponentIndex below is built, so the index can find each group.viewMenu by name when items
    // are placed.
    for (const GroupMenus& group : kGroupMenus)
        if (group.viewMenu)
            viewMenu->addSubmenu(group.viewMenu, QString::fromLatin1(group.viewCaption));
    // One walk of the main window's thousands of objects serves every look-up.
    const ComponentIndex components(*form);
    // Each row may supply up to several component names; each name becomes either a hooked button
    // or a new menu item sharing the same handler.
    for (const ScreenMenuRow& row : kMenus) {
        // The group row decides both the drop-down target for the first menu item and the View
        // submenu for the rest.
        const GroupMenus& group = menusOf(row.group);
        // Captures the row by reference into kMenus, a namespace-scope array that lives for the
        // whole program. The reference is therefore still valid when a click fires long after
        // buildScreenMenus returns.
        auto handler = [&row] { runScreenMenu(row); };
        // Tracks whether a menu item has been placed yet for this row. Buttons do not clear it, so
        // the first non-button name is the one that goes to the drop-down.
        bool firstItem = true;
        // row.items is a fixed-size array. Rows listing fewer names leave the remaining slots
        // value-initialised to nullptr, which is what the check below stops on.
        for (const char* name : row.items) {
            // The first null slot ends the list. For a row with one name, like
            // FlexButtonAssignment1, only that name is processed.
            if (!name) break;
            // A name that matches an existing tool button is hooked rather than added as a menu
            // item. For example, COListBtn in the CO List row becomes a button hook, and
            // COLineTest1 and COLineTest2 then become menu items.
            if (auto* button = components.find<ToolButton>(name)) {
                // The button runs the same runScreenMenu path as the row's menu items, so all
                // launch points share the edition and loading checks.
                button->onClick(handler);
                // Skips the menu placement and leaves firstItem unchanged, so the next name still
                // counts as the first menu item.
                continue;
            }
            // Stays null unless the first item lands in the group's drop-down; otherwise it is
            // filled from the View submenu below.
            PopupMenu* menu = nullptr;
            // Only the first menu item of a row goes to the tool bar drop-down, and only when the
            // group has one. Groups such as VoIP, whose popup is null, send every item to the View
            // submenu.
            if (firstItem && group.popup) menu = components.find<PopupMenu>(group.popup);
            // Drop-down items keep the full caption including the PGM numbers. View items get the
            // shortened form. For the CO List row, COLineTest1 shows "CO List" in COPopup, and
            // COLineTest2 shows the viewCaption form in ViewCO.
            const QString caption =
                menu ? QString::fromUtf8(row.caption) : viewCaption(row.caption);
            // Falls back to the group's View submenu, which buildScreenMenus created above under
            // the same name.
            if (!menu) menu = components.find<PopupMenu>(group.viewMenu);
            // addItem creates the item under the given component name. This is why kHiddenItems,
            // which includes created items like CopyDSSButtonPGM1251, can only be processed after
            // this loop.
            menu->addItem(name, caption)->onClick(handler);
            // After the first menu item, any further names of the row go to the View submenu.
            firstItem = false;
        }
    }
    // Runs after every item exists, since several hidden names are items the loop above has just
    // created. Hiding them here overrides the visibility they were created with.
    for (const char* name : kHiddenItems)
        form->component<MenuItem>(name)->setVisible(false);
}

// Called from every button and menu item hooked by buildScreenMenus with that command's table row.
// Depending on row.kind, it may show a message and stop, or open a screen.
void runScreenMenu(const ScreenMenuRow& row) {
    // Whether the row does nothing in the running edition, taken from the row's edition column (KZ
    // or OF in the table). Rows without that column are never inert here.
    const bool inert = inEditions(row.inert, activeEdition());
    // Checked before the inert test. A hotel row in a non-hotel edition therefore always shows the
    // hotel-only message, even when its OF column would make it inert in that edition.
    if (row.kind == K::HotelByCode && !IsHotelEdition()) {
        // Tells the user the screen needs the hotel edition, then returns without opening
        // anything.
        dialogs().messageBox(kHotelOnlyMessage);
        // Stops here so no screen code runs for hotel rows outside the hotel edition.
        return;
    }
    // An inert row in the active edition ignores the click silently: no message and no screen.
    if (inert) return;
    // Only name-opened kinds and LoadedByCode check for loaded data here. ByCode, MessageByCode
    // and HotelByCode go to the opener without this test.
    if (isDirect(row.kind) || row.kind == K::LoadedByCode) {
        // With no data file in memory, the screen is not opened and the user is told to load one.
        if (!DbLoaded()) {
            // CopyDSSButtonPGM1251, the DirectEnglishNotice row, gets the fixed English text. All
            // other rows use the catalogue entry kNotLoadedSlot from the main form.
            dialogs().messageBox(row.kind == K::DirectEnglishNotice
                                     ? kNotLoadedEnglish
                                     : mainForm->catalogue(kNotLoadedSlot));
            // Returns before the switch, so no screen opens without data for these kinds.
            return;
        }
    }
    // Picks how the screen opens: by form name for the Direct kinds, by menu code for the rest.
    switch (row.kind) {
    // Opens the form named in row.form, such as "F02_01" for Station List; row.code is 0 and
    // unused for these rows.
    case K::Direct:
    // Shares the Direct path; it differs only in the not-loaded message chosen above.
    case K::DirectEnglishNotice:
        // The form name is plain ASCII in the table, so fromLatin1 converts it without loss.
        OpenScreenDirect(QString::fromLatin1(row.form));
        // No caption change for plain Direct rows; the form keeps its own title.
        break;
    // Used by the System Attribute row, which opens form "F04_01" by name but takes its caption
    // from menu code 401.
    case K::DirectWithCaption:
        // OpenScreenDirect may return null. The caption is set only when a window was returned, so
        // a failed open skips it.
        if (Form* window = OpenScreenDirect(QString::fromLatin1(row.form)))
            window->setCaption(ScreenCaptionByCode(row.code));
        // Leaves without the by-code opener, so the screen is opened once, by name.
        break;
    // Used by the CAS / VPN CO Group ASG row, code 804.
    case K::MessageByCode:
        // The message is shown first, and the screen still opens afterwards by its code.
        dialogs().messageBox(kNotUsedMessage);
        // Opens the screen for the row's code after the user closes the message, assuming the
        // dialog is modal.
        OpenScreenByMenuCode(row.code);
        // Ends the case so the default opener does not run a second time.
        break;
    // Covers ByCode, LoadedByCode and HotelByCode; by this point each has passed the checks its
    // kind requires above.
    default:
        // Opens by the row's numeric menu code, for example 202 for Station Attributes or 12301
        // for Hotel Station Attribute.
        OpenScreenByMenuCode(row.code);
        // Every kind reaching the switch ends in exactly one opener call.
        break;
    }
}
