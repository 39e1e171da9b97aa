#include "screens/config_station/U02_125.h"

#include "dbimage/buildProfile.h"
#include "dbimage/dbFile.h"
#include "dbimage/protStationRecord.h"
#include "dbimage/stationRecord.h"
#include "dbimage/validators.h"
#include "platform/controls.h"
#include "platform/dispatch.h"
#include "platform/menus.h"
#include "shell/messageLog.h"

#include <QGridLayout>

#include <optional>

namespace {

enum Target { ToStation, ToIcmGroup };

const QString kCopyStationError = QStringLiteral("Station error");

// A typed group number: decimal digits only.
std::optional<int> groupNumber(const QString& text) {
    if (!IsDigitText(text.toStdString())) return std::nullopt;
    return tryStrToInt(text);
}

} // namespace

TF02_125::TF02_125()
    : ProgrammingScreen({.formName = QStringLiteral("F02_125"),
                         .caption = QStringLiteral("Copy DSS Button"),
                         .pgmText = QStringLiteral("(PGM125)"),
                         .fixedSize = QSize(359, 139),
                         .refreshName = QStringLiteral("RefreshButton"),
                         .updateName = QStringLiteral("UpdateButton"),
                         .closeName = QStringLiteral("CloseButton")}) {
    refreshButton()->setVisible(false);
    // Without a Refresh to show a record, Update copies the stations its edits name.
    worksBeforeRefresh(updateButton());
    add<Panel>(body(), QStringLiteral("Panel3"), QStringLiteral("Copy DSS Button (PGM125)"))
        ->setTag(HighlightTag);
    auto* panel = add<Panel>(body(), QStringLiteral("Panel1"));
    auto* grid = new QGridLayout(panel);
    grid->setContentsMargins(4, 2, 4, 2);
    grid->setVerticalSpacing(2);
    grid->addWidget(add<Label>(nullptr, QStringLiteral("Label1"), QStringLiteral("From Station")),
                    0, 0);
    grid->addWidget(
        add<Label>(nullptr, QStringLiteral("Label2"), QStringLiteral("Destination Number")), 1, 0);
    m_from = add<Edit>(nullptr, QStringLiteral("Edit_Stn"));
    m_destination = add<Edit>(nullptr, QStringLiteral("Edit_Dest_Stn"));
    for (Edit* edit : {m_from, m_destination}) {
        edit->setMaxLength(20);
        edit->setFixedWidth(80);
    }
    grid->addWidget(m_from, 0, 1);
    grid->addWidget(m_destination, 1, 1);
    m_target = add<ListBox>(nullptr, QStringLiteral("ListBox1"));
    m_target->setItems({QStringLiteral("To Station"), QStringLiteral("To ICM Group")});
    m_target->setFixedWidth(110);
    grid->addWidget(m_target, 0, 2, 2, 1);
    grid->setColumnStretch(3, 1);
    body()->setStretchFactor(panel, 1);
    worksBeforeRefresh(panel);
}

void TF02_125::fillFixed() {
    m_target->setItemIndex(ToStation);
    // Without a Refresh the screen applies the old-file flag when it is shown.
    updateButton()->setEnabled(!dbSession().OldDbReadOnly);
}

bool TF02_125::WriteDbImage() {
    const int from = StationPortOf(m_from->text());
    if (!from) {
        refuse(m_from, kCopyStationError);
        return false;
    }
    // A list the user left with no target chosen copies nowhere.
    if (m_target->itemIndex() < 0) {
        refuse(m_target, QStringLiteral("Copy Target Error"));
        return false;
    }
    if (m_target->itemIndex() == ToIcmGroup) {
        const std::optional<int> group = groupNumber(m_destination->text());
        if (!group || *group < 1 || *group > activeProfile().noOfIcmTenancyGrp) {
            refuse(m_destination, QStringLiteral("ICM Group Input error"));
            return false;
        }
        // The source itself is in the list when it belongs to the group; a group that holds no
        // other station takes no copy, which is no success.
        bool copied = false;
        for (int port = 1; port <= NO_OF_STNS(); ++port)
            if (get_stn_icm_grp_no(port) == *group && port != from)
                copied = CopyStationKeys(port, from) != 0 || copied;
        if (!copied) {
            refuse(m_destination, QStringLiteral("ICM Group Input error"));
            return false;
        }
        return true;
    }
    // A station copied onto itself takes nothing.
    const int to = StationPortOf(m_destination->text());
    if (!to || to == from || !CopyStationKeys(to, from)) {
        refuse(m_destination, kCopyStationError);
        return false;
    }
    return true;
}
