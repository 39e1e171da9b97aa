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

// Elements first .. first + count - 1 of a field in every record of the span: finer than the
// whole field where a screen reaches only some of its elements.
void addElements(WriteSet& w, const Field& f, int first, int count, RecordSpan records = {}) {
    const int e = editionIndex();
    if (f.off[e] == kAbsent) return;
    const int32_t size = f.width <= 8 ? 1 : f.width / 8;
    for (int k = first; k < first + count; ++k)
        w.addBytes(f.sec, f.off[e] + k * f.elemStride.by[e], size, records);
}
void addElements(WriteSet& w, const BytesField& f, int first, int count) {
    const int e = editionIndex();
    if (f.off[e] == kAbsent) return;
    for (int k = first; k < first + count; ++k)
        w.addRun(f.sec, f.off[e] + k * f.elemStride.by[e], f.len[e]);
}

// The group number typed may name any group, so every group's attributes of every type and its
// members may change. The type byte is written only by "Type Update".
void declareStationGroup(WriteSet& w) {
    constexpr RecordSpan kGroups{1}; // record 0 belongs to no group
    addElements(w, grpMember, 0, groupMemberCount(), kGroups);
    addElements(w, grpUcdGrpPriority, 0, groupMemberCount(), kGroups);
    for (const Field* f : {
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
        w.add(*f, kGroups);
    w.add(grpCirTermName, kGroups).add(grpUcdName, kGroups).add(grpRingName, kGroups);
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

// The system's 5-digit flag picks the store the codes of rows 1..count go to, and only
// the codes beyond the stations carry a COS of their own.
void declareAuthorizationCode(WriteSet& w) {
    const int codes = activeProfile().noOfAuthCodes;
    addElements(w, get_sys_5dgt_auth_code_usage() ? tblAuthorCode5 : extAuthorCode, 0, codes);
    if (codes > NO_OF_STNS()) w.add(extAuthorDayCos).add(extAuthorNiteCos);
}

// Routes 1..70, destinations 1..10: route 0 and destination 0 are never written.
void declareCustomerCallRouting(WriteSet& w) {
    for (int route = 1; route < kCcrRoutes; ++route) {
        addElements(w, tblCcrDestType, kCcrDestinations * route + 1, kCcrDestinations - 1);
        addElements(w, tblCcrDestValue, kCcrDestinations * route + 1, kCcrDestinations - 1);
    }
    for (const Field* f :
         {&extCcrRerouteBusyType, &extCcrRerouteBusyDest, &extCcrRerouteErrorType,
          &extCcrRerouteErrorDest, &extCcrRerouteNoAnsType, &extCcrRerouteNoAnsDest})
        addElements(w, *f, 1, kCcrRoutes - 1);
}

// The edition's pairs only.
void declareExecutiveSecretary(WriteSet& w) {
    const int pairs = activeProfile().noOfExecSecPairs;
    addElements(w, tblExecSecExec, 0, pairs);
    addElements(w, tblExecSecSec, 0, pairs);
    addElements(w, extExecGrade, 0, pairs);
    w.add(extExecCoCallToSecMap).add(extExecCallExecIfSecDndMap);
}

// A reroute record is its type byte and its value word; the padded editions' byte between them
// keeps its value.
void declareDidConversion(WriteSet& w) {
    w.add(tblDidConvName).add(tblDidConvRingMode).add(extDidConvLunchRingMode);
    const int32_t length = lengthOf(tblRerouteDid);
    if (length > 0) w.addBytes(Sec::RerouteDid, 0, 1).addBytes(Sec::RerouteDid, length - 2, 2);
}

void declareSpeedZone(WriteSet& w) {
    w.add(tblSpdZoneStartSpd)
        .add(tblSpdZoneEndSpd)
        .add(tblSpdZoneStartStn)
        .add(tblSpdZoneEndStn)
        .add(tblSpdZoneTollCheck)
        .add(tblSpdZoneAuthCheck)
        .add(stnSysSpdZone, RecordSpan{1});
}

// The attendant groups with a table of their own.
constexpr PerEdition<int> kWeeklyGroupTables{{15, 15, 5, 5, 5}};

// The main row and the rows of groups 1..the edition's last; 21 of a row's 22 words are times.
void declareWeeklyTime(WriteSet& w) {
    w.add(tblWeeklyMain).add(extLunchMain);
    for (int g = 1; g <= kWeeklyGroupTables(); ++g) {
        addElements(w, tblWeeklyGroup, kWeeklyStarts.rowWords * g, 21);
        addElements(w, extLunchGroup, kWeeklyLunch.rowWords * g, kWeeklyLunch.rowWords);
    }
}

void declareVoiceMailDialing(WriteSet& w) { w.add(tblVmOutpulsePrefix).add(tblVmOutpulseSuffix); }

void declareTieRouting(WriteSet& w) { w.add(tblTieRoutingCo); }

// Ports 1..NO_OF_STNS.
void declareMobileExtension(WriteSet& w) {
    constexpr RecordSpan kPorts{1};
    w.add(mobileEnable, kPorts)
        .add(mobileVoiceMsgWait, kPorts)
        .add(mobileNotice, kPorts)
        .add(mobileCoGrp, kPorts)
        .add(mobileTelno, kPorts)
        .add(mobileCli, kPorts)
        .add(pstnMobileHunt, kPorts);
}

// The tool button's Update writes the entry panel as its own Update does: the table, whose
// entries move to keep their order, and its end mark.
void declareIncomingCli(WriteSet& writes) {
    writes.addSection(Sec::IncCli).add(incCliEndMark);
}

constexpr ScreenWrites kGroupsRoutingWrites[] = {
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

std::span<const ScreenWrites> groupsRoutingWrites() { return kGroupsRoutingWrites; }
