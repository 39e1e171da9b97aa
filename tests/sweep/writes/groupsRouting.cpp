// What the Update of each screen in screens/groups_routing may write.
#include "tests/sweep/writeSet.h"

#include "dbimage/buildProfile.h"
#include "dbimage/extensionTables.h"
#include "dbimage/lcrTable.h"
#include "dbimage/protStationRecord.h"
#include "dbimage/stationGroup.h"
#include "dbimage/stationRecord.h"
#include "dbimage/systemRecord.h"
#include "dbimage/systemTables.h"

namespace {

// The group number typed may name any group, so every group's attributes of every type and its
// members may change. The type byte is written only by "Type Update".
void declareStationGroup(WriteSet& w) {
    for (const Field* f : {
             &grpMember,
             &grpPickup,
             // Circular / Terminal
             &grpCirTermRerouteNoMember,
             &grpCirTermRptAnnc2,
             &grpCirTermPilotHunt,
             &grpCirTermAnnc1AutoDrop,
             &grpCirTermAnnc2AutoDrop,
             &grpCirTermOverflowAutoDrop,
             &grpCirTermMemberFwd,
             &grpCirTermAnnc1QueTmr,
             &grpCirTermAnnc2QueTmr,
             &grpCirTermQueRptAnnc2Tmr,
             &grpCirTermAnnc1Loc,
             &grpCirTermAnnc2Loc,
             &grpCirTermOverflowTmr,
             &grpCirTermOverflowDest,
             &grpCirTermMusicSrc,
             &grpCirTermWrapUpTmr,
             &grpCirTermNoAnsTmr,
             &grpCirTermAltDest,
             &grpCirTermMaxQueCallCnt,
             &grpCirTermQCountDisplay,
             // UCD
             &grpUcdRerouteNoMember,
             &grpUcdRptAnnc2,
             &grpUcdAcdWarningTone,
             &grpUcdAcdQueuedCall,
             &grpUcdAnnc1AutoDrop,
             &grpUcdAnnc2AutoDrop,
             &grpUcdOverflowAutoDrop,
             &grpUcdMemberFwd,
             &grpUcdQueueTone,
             &grpUcdAnnc1QueTmr,
             &grpUcdAnnc2QueTmr,
             &grpUcdQueRptAnnc2Tmr,
             &grpUcdAnnc1Loc,
             &grpUcdAnnc2Loc,
             &grpUcdOverflowTmr,
             &grpUcdOverflowDest,
             &grpUcdMusicSrc,
             &grpUcdWrapUpTmr,
             &grpUcdAltDest,
             &grpUcdSuperTmr,
             &grpUcdSuperCallCnt,
             &grpUcdSupervisor,
             &grpUcdGrpPriority,
             &grpUcdMaxQueCallCnt,
             &grpUcdDndRingTmr,
             // Ring
             &grpRingRptAnnc2,
             &grpRingAnnc1AutoDrop,
             &grpRingAnnc2AutoDrop,
             &grpRingOverflowAutoDrop,
             &grpRingMemberFwd,
             &grpRingQCountDisplay,
             &grpRingAnnc1QueTmr,
             &grpRingAnnc2QueTmr,
             &grpRingQueRptAnnc2Tmr,
             &grpRingAnnc1Loc,
             &grpRingAnnc2Loc,
             &grpRingWrapUpTmr,
             &grpRingOverflowTmr,
             &grpRingOverflowDest,
             &grpRingMusicSrc,
             &grpRingMaxQueCallCnt,
             &grpRingSupervisor,
             // Voice Mail
             &grpVmFollowHuntType,
             &grpVmOverflowAutoDrop,
             &grpVmSmdiPort,
             &grpVmOverflowTmr,
             &grpVmOverflowDest,
             &grpVmWrapUpTmr,
             &grpVmPutVoiceMail,
             &grpVmGetVoiceMail,
             // Pick-Up
             &grpPickupAllMemberRing,
         })
        w.add(*f);
    w.add(grpCirTermName).add(grpUcdName).add(grpRingName);
}

void declareLcrControl(WriteSet& w) {
    w.add(sysLcrAccessMode).add(sysLcrDayZone).add(sysLcrTimeZoneStart).add(sysLcrTimeZoneEnd);
}

// The hidden tool button's Update writes nothing: entries change through the entry panel only.
void declareLeadingDigitTable(WriteSet&) {}

void declareDigitModification(WriteSet& w) {
    w.add(lcrDmtDigits)
        .add(lcrDmtRemovalPosition)
        .add(lcrDmtRemovalCount)
        .add(lcrDmtAddPosition)
        .add(lcrDmtCoGroup)
        .add(lcrDmtAltIndex);
}

void declareTollException(WriteSet& w) {
    w.add(tblTollAllow).add(tblTollDeny).add(extTollAllow).add(extTollDeny);
}

void declareCannedToll(WriteSet& w) { w.add(tblCannedAllow).add(tblCannedDeny); }

void declareEmergencyCode(WriteSet& w) { w.add(tblEmergencyCode); }

// The system's 5-digit flag picks the store the codes go to.
void declareAuthorizationCode(WriteSet& w) {
    if (get_sys_5dgt_auth_code_usage())
        w.add(tblAuthorCode5);
    else
        w.add(extAuthorCode);
    w.add(extAuthorDayCos).add(extAuthorNiteCos);
}

void declareCustomerCallRouting(WriteSet& w) {
    w.add(tblCcrDestType)
        .add(tblCcrDestValue)
        .add(extCcrRerouteBusyType)
        .add(extCcrRerouteBusyDest)
        .add(extCcrRerouteErrorType)
        .add(extCcrRerouteErrorDest)
        .add(extCcrRerouteNoAnsType)
        .add(extCcrRerouteNoAnsDest);
}

void declareExecutiveSecretary(WriteSet& w) {
    w.add(tblExecSecExec)
        .add(tblExecSecSec)
        .add(extExecCoCallToSecMap)
        .add(extExecCallExecIfSecDndMap)
        .add(extExecGrade);
}

void declareDidConversion(WriteSet& w) {
    w.add(tblDidConvName).add(tblDidConvRingMode).add(extDidConvLunchRingMode).add(tblRerouteDid);
}

void declareSpeedZone(WriteSet& w) {
    w.add(tblSpdZoneStartSpd)
        .add(tblSpdZoneEndSpd)
        .add(tblSpdZoneStartStn)
        .add(tblSpdZoneEndStn)
        .add(tblSpdZoneTollCheck)
        .add(tblSpdZoneAuthCheck)
        .add(stnSysSpdZone);
}

void declareWeeklyTime(WriteSet& w) {
    w.add(tblWeeklyMain).add(tblWeeklyGroup).add(extLunchMain).add(extLunchGroup);
}

void declareVoiceMailDialing(WriteSet& w) { w.add(tblVmOutpulsePrefix).add(tblVmOutpulseSuffix); }

void declareTieRouting(WriteSet& w) { w.add(tblTieRoutingCo); }

void declareMobileExtension(WriteSet& w) {
    w.add(mobileEnable)
        .add(mobileVoiceMsgWait)
        .add(mobileNotice)
        .add(mobileCoGrp)
        .add(mobileTelno)
        .add(mobileCli)
        .add(pstnMobileHunt);
}

// The tool button's Update writes nothing: entries change through the entry panel only.
void declareIncomingCli(WriteSet&) {}

constexpr ScreenWrites kWrites[] = {
    {501, declareStationGroup},        {701, declareLcrControl},
    {702, declareLeadingDigitTable},   {703, declareDigitModification},
    {705, declareTollException},       {706, declareCannedToll},
    {707, declareEmergencyCode},       {708, declareAuthorizationCode},
    {709, declareCustomerCallRouting}, {710, declareExecutiveSecretary},
    {711, declareDidConversion},       {712, declareSpeedZone},
    {713, declareWeeklyTime},          {714, declareVoiceMailDialing},
    {7235, declareTieRouting},         {7236, declareMobileExtension},
    {7237, declareIncomingCli},
};

} // namespace

std::span<const ScreenWrites> groupsRoutingWrites() { return kWrites; }
