// The design captions of the screens: what a window shows where no menu node names it (reopened
// from a desktop, or opened by a direct menu item).
#include "platform/form.h"
#include "shell/screenOpening.h"
#include "shell/screenTable.h"
#include "tests/screens/stationFixture.h"
#include "tests/support/qtPrint.h"

#include <gtest/gtest.h>

#include <map>

namespace {

// The design caption of each screen code's form, spacing and spelling kept.
const std::map<int, QString> kDesignCaptions = {
    {102, "Numbering Plan"},
    {201, "Station ID"},
    {202, "Station Attribute"},
    {203, "Flex Button Assignment"},
    {204, "Station COS Assignment"},
    {205, "CO Group Access"},
    {206, "Internal Page Zone"},
    {207, "Conference Page Zone"},
    {208, "ICM Tenancy Group"},
    {209, "Preset Call Forward"},
    {210, "Hot/Warm Line"},
    {211, "SMDR Account Group"},
    {301, "CO Line List"},
    {302, "CO Attribute"},
    {303, "CO Ring Assignment"},
    {401, "System Attribute"},
    {402, "Attendant Assignment"},
    {403, "AUTO Attendant DAWX ANNC Assignment"},
    {404, "CO-TO-CO COS"},
    {405, "DID / DISA Destination"},
    {406, "External Control Contact"},
    {407, "LCD Date/Time/Language Display"},
    {408, "Music Assignment"},
    {409, "PBX Access Code"},
    {410, "PLA Priority Setting"},
    {411, "RS232 Port Setting"},
    {412, "Pulse Dial Ratio"},
    {413, "SMDR Attributes"},
    {414, "System Time & Date Setting"},
    {415, "Linked Pair"},
    {416, "System Timers"},
    {501, "Station Group Data"},
    {601, "ISDN Attributes"},
    {602, "COLP Tables"},
    {603, "MSN Table"},
    {605, "MSN Table"},
    {701, "Least Cost Routing Control Attribute"},
    {702, "Leading Digit Table"},
    {703, "Digit Modification Table"},
    {705, "Toll Exception Table"},
    {706, "Canned Toll Table"},
    {707, "Emergency Code Table"},
    {708, "Authorization Code Table"},
    {709, "Customer Call Routing Table"},
    {710, "Executive / Secretary Table"},
    {711, "Flexible DID Conversion Table"},
    {712, "System Speed Zone Table"},
    {713, "Weekly Time Table"},
    {714, "Vocie Mail Dialing Table"},
    {801, "NET Basic Attribute"},
    {802, "NET Supplimentary Attribute"},
    {803, "Networking CO Line Attribute"},
    {805, "Networking NUM Plan Table"},
    {901, "TEGX IP Setting/GK Attributes"},
    {1001, "ALL Rx Gain Control"},
    {1002, "System Tone Frequence"},
    {1003, "Differential Ring Frequency"},
    {1004, "Distinct Ring Frequency "},
    {1005, "ACNR Tone Frequence"},
    {1006, "Other Gain Table"},
    {1102, "Configuration"},
    {1108, "IP Setting"},
    {1201, "Hotel Attributes"},
    {1250, "Hot dest attribute"},
    {1401, "SIP  Attributes - I "},
    {1402, "SIP Attributes II"},
    {2123, "CTI Station Attribute"},
    {2130, "Display station with COS"},
    {3147, "CO MSN Mapping Table"},
    {3149, "AC15 CO Line Attributes"},
    {3292, "SMS Attributes"},
    {4162, "Admin Password"},
    {4170, "Modem"},
    {4175, "Print Port Selection "},
    {4183, "In Room Indication(PGM183)"},
    {4184, "Chime Bell Attributes(PGM184)"},
    {4185, "WAZX Setting"},
    {4186, "SOVX System Attribute"},
    {4187, "SOVX line Attribute"},
    {4290, "SMS Setting"},
    {7204, "Local Code Table"},
    {7235, "Tie Routing Table"},
    {7236, "Mobile Extension"},
    {7237, "Incoming CLI Destination Table"},
    {11155, "Board Attributes "},
    {12301, "Hotel Station Attribute"},
    {12304, "Attribute of Room Rate "},
    {12305, "Attribute of Call Charge Rate "},
    {12306, "Bar Product Names"},
    {12307, "TAX Rate/Fee for Part Time"},
    {13380, " TEGX Assignment for NOVX/IP Phone"},
    {13382, "NOVX/IP Phone Attribute"},
    {13383, "NOVX Attribute"},
    {13385, "NOVX Alarm Zone Assignment"},
    {13386, "IP Phone Attribute"},
    {13390, "NOVX Rx Gain Control "},
    {13391, "NOVX Tx Gain Control "},
};

// The office edition's two screens of its own, which the table above does not name.
const std::map<int, QString> kOfficeCaptions = {
    {212, "STA <-> IP For CTI"},
    {604, "ISDN System Attributes"},
};

} // namespace

// Every screen of the editions but the older KAZU one, whose forms keep older captions of their
// own, opened without a caption shows the design caption of its code.
TEST(DesignCaptions, EachScreenShowsTheDesignCaptionOfItsCode) {
    // Each edition is run on its own shell, because which form a screen code opens and which
    // caption it must show both depend on the edition.
    for (const Edition edition : {Edition::VOZU, Edition::RIZO, Edition::MUZO, Edition::Office}) {
        // Failures carry the edition's name, since the same screen code can pass in one edition
        // and fail in another.
        SCOPED_TRACE(editionName(edition));
        StationShell s(edition);
        // The screen table holds rows from every edition, so a code can appear on several rows.
        for (const ScreenRow& row : screenTable()) {
            // Rows without a form name have no window to open. Rows that are not the one
            // screenRowOf picks for this edition are skipped too, so each code opens at most once
            // per edition, through that edition's own form.
            if (!row.formName || screenRowOf(row.code, edition) != &row) continue;
            // The code is added to the trace inside the edition's trace, so a failure names both.
            SCOPED_TRACE(row.code);
            // Both maps are looked up once. The main map's entry takes priority, and the Office
            // map only covers codes the main map lacks, such as 212 and 604.
            const auto listed = kDesignCaptions.find(row.code);
            const auto office = kOfficeCaptions.find(row.code);
            // A code with no expected caption stops the whole test here, skipping the remaining
            // rows and editions. A newly added screen row therefore needs a caption entry before
            // anything else is checked. Office captions count only in the Office edition.
            ASSERT_TRUE(listed != kDesignCaptions.end() ||
                        (edition == Edition::Office && office != kOfficeCaptions.end()));
            // The screen is opened by form name, not through a menu node, so its caption comes
            // only from the form's design.
            Form* window = OpenScreenDirect(QString::fromLatin1(row.formName));
            ASSERT_NE(window, nullptr);
            // The comparison is exact, so stray spaces and misspellings in the maps must match the
            // form. For example, code 1401 expects "SIP  Attributes - I " with two inner spaces
            // and a trailing space.
            EXPECT_EQ(window->caption(),
                      listed != kDesignCaptions.end() ? listed->second : office->second);
            // Each window is closed before the next row opens, so windows do not pile up in the
            // shell.
            window->closeForm();
        }
    }
}
