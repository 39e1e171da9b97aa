// What the Update of each screen in screens/config_station may write.
#include "tests/sweep/writeSet.h"

#include "dbimage/buildProfile.h"
#include "dbimage/inRoom.h"
#include "dbimage/ipPhone.h"
#include "dbimage/numberingTables.h"
#include "dbimage/numberingWork.h"
#include "dbimage/protStationRecord.h"
#include "dbimage/stationRecord.h"
#include "dbimage/systemRecord.h"
#include "dbimage/systemTables.h"

namespace {

// A fold over the comma operator calls add once per argument, left to right, so named fields enter
// fields() in argument order; each argument picks its own overload of add.
template <typename... Fields> void addAll(WriteSet& writes, const Fields&... fields) {
    (writes.add(fields), ...);
}

// A new plan type lays the plan's defaults over every station and feature number and rebuilds
// the DID conversion and reroute tables whole; every check of a number rebuilds the digit
// analysis table. The sorted index and the feature table end at the edition's own counts.
void declareNumberingPlan(WriteSet& writes) {
    // The edition index reads the per-edition offsets of the two sorted tables, whose lengths
    // follow the edition's own entry counts: 4 bytes a station-number entry and 2 a logical-code
    // entry, so 120 entries make 480 and 240 bytes.
    const int e = editionIndex();
    // The two DID sections are declared whole, every byte of every record, since the new plan
    // rebuilds them entirely.
    writes.add(sysNumberingPlan)
        .add(stnLogicalNo)
        .add(stnCliOutgoingStnNo)
        .addBytes(realStaNumNumber.sec, realStaNumNumber.off[e], 4 * realStaNumEntries())
        .addBytes(realLogNumCode.sec, realLogNumCode.off[e], 2 * realLogNumEntries())
        .add(expandFlexNumWord)
        .add(digitAnalysisWord)
        .addSection(Sec::DidConv)
        .addSection(Sec::RerouteDid);
}

void declareConfiguration(WriteSet& writes) {
    writes.add(sysNationCode)
        .add(sysSiteName)
        .add(tblSlotType)
        .add(tblSlotBoardId)
        .add(tblSlotYarxPort)
        .add(tblSlotHebxDevices)
        .add(tblSlotDevices)
        .add(tblSlotHebxOrder)
        .add(tblSlotOrder)
        .add(iphVirtualTegxColOrder)
        .add(iphVirtualTegxStnOrder);
}

void declareIpSetting(WriteSet& writes) {
    writes.add(sysIpName)
        .add(sysServIpAddr)
        .add(sysClieIpAddr)
        .add(sysSubMask)
        .add(sysGwAddr)
        .add(sysPppUsage);
}

void declareHotDestAttribute(WriteSet& writes) {
    writes.add(sysHotDeskAgentNo).add(sysHotDeskAutoLogoutTmr);
}

// A new station type takes the station out of or into a console chain and lays its default keys.
void declareStationId(WriteSet& writes) {
    // The station record's type and device fields join the protected record's key fields, which a
    // type change relays with defaults.
    writes.add(stnType)
        .add(stnAscDev)
        .add(stnMapDevNo)
        .add(pstnBtnType)
        .add(pstnCfwType)
        .add(pstnCfwNum)
        .add(pstnFlexBtns)
        .add(pstnFlexFeature)
        .add(pstnFlexData1)
        .add(pstnFlexData2);
}

// A station put into an ICM group gives the group access to itself.
void declareStationAttribute(WriteSet& writes) {
    // Fields of several kinds and sections in one call, each added over every record of its own
    // section; any the bound edition lacks adds nothing.
    addAll(writes, stnCallCutOffTimer, stnBargeInMode, stnSltFlashDropMode, stnCliOutgoingStnNo,
           stnIsdnSubAddressing, stnCpnType, stnIcmGrpNo, stnDawxSlot, stnLineLengthOfStn,
           stnRingType, stnSoftMsgScrollSpd, stnCasGain, stnFskGain, stnSipUidTbl, stnAdminPgm,
           stnAlarmOblx, stnAlarmRau1, stnAlarmRau2, stnAutoFwdDawx, stnAutoHold, stnAutoSpkr,
           stnCallerVoice, stnCidType, stnCliType, stnCoBtnPgm, stnCoCallDropTmr, stnCoQueue,
           stnCoWarning3min, stnDataLine, stnDidCallWait, stnDidRest, stnDisaRest, stnDnd,
           stnDoorOpen, stnDoorSignal, stnDummyStn, stnEmerSupervisor, stnErrorToneForTad,
           stnFaxMode, stnForcedHf, stnFwd, stnGroupListen, stnHeadsetRingMode, stnHebxAccess,
           stnHebxMsgWaitRetDateTime, stnHebxMsgWaitRetPass, stnHowlingTone,
           stnIncomingCallDropTimer, stnIndCoAccess, stnIsdnCliNameDisplay, stnIsdnCliOrRedirect,
           stnIsdnClip, stnIsdnClir, stnIsdnCoMw, stnIsdnColp, stnIsdnColr, stnIsdnExtOrAtd,
           stnIsdnKeypadSend, stnIsdnLongShort, stnLifoDawx, stnListenRedialDtmf, stnLoopLcrAccnt,
           stnMsnWait, stnNoTouchAns, stnOffnetCallMode, stnOffnetFwd, stnOverridePriv, stnPage,
           stnPla, stnPrepaidCall, stnPreselectedMsg, stnProgInd, stnRingGrpService,
           stnSltBCallBlock, stnSltFlashDropBit, stnSmdrHidden, stnSpd, stnSpkrPhone, stnStaAccount,
           stnStationPortBlock, stnStopCampOnTone, stnTwoWayRecord, stnUcdGrpService, stnVoiceOver,
           stnWarmLine, stnExpandStnCli, stnLongCli, kestrelStnMuteRingSvc, sysIcmTenancyAcceGrp);
}

void declareFlexButtonAssignment(WriteSet& writes) {
    // The MSN index and its loop marker join the flex feature and first data field; the second
    // data field, declared for the station ID screen, is left out here.
    writes.add(pstnFlexFeature).add(pstnFlexData1).add(pstnFlexMsnIndex).add(psysMsnLoopMarker);
}

void declareStationCos(WriteSet& writes) { writes.add(stnDayCos).add(stnNightCos); }

void declareCoGroupAccess(WriteSet& writes) { writes.add(stnCoGrpAccessMap); }

void declarePageZones(WriteSet& writes) { writes.add(stnPageZoneAccess); }

void declareIcmTenancyGroup(WriteSet& writes) {
    writes.add(sysIcmTenancyAcceGrp).add(sysIcmTenancyGrpAtd);
}

void declarePresetCallForward(WriteSet& writes) { writes.add(stnPrecfw); }

void declareHotWarmLine(WriteSet& writes) { writes.add(stnIlsType).add(stnIlsData); }

void declareSmdrAccountGroup(WriteSet& writes) { writes.add(stnSmdrAccountGrpNo); }

void declareStationIpForCti(WriteSet& writes) { writes.add(stnCtiIp); }

void declareCtiStationAttribute(WriteSet& writes) { writes.add(stnCtiMode).add(stnCtiBaud); }

// A set built from this allows no bit, so every byte such an Update changes counts as stray.
void declareNothing(WriteSet&) {}

// Codes 206 and 207 share one declaration, both writing the page zone map; 2130 declares nothing
// and is the only entry that turns logsResult off.
constexpr ScreenWrites kConfigStationWrites[] = {
    {102, declareNumberingPlan},
    {1102, declareConfiguration},
    {1108, declareIpSetting},
    {1250, declareHotDestAttribute},
    {201, declareStationId},
    {202, declareStationAttribute},
    {203, declareFlexButtonAssignment},
    {204, declareStationCos},
    {205, declareCoGroupAccess},
    {206, declarePageZones}, // internal zones
    {207, declarePageZones}, // conference zones
    {208, declareIcmTenancyGroup},
    {209, declarePresetCallForward},
    {210, declareHotWarmLine},
    {211, declareSmdrAccountGroup},
    {212, declareStationIpForCti},
    {2123, declareCtiStationAttribute},
    // Lists the stations of a class of service: Update only reads.
    {2130, declareNothing, false},
};

} // namespace

// A span over the constexpr table, which lives for the whole run.
std::span<const ScreenWrites> configStationWrites() { return kConfigStationWrites; }
