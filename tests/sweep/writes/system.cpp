// What the Update of each screen in screens/system may write.
#include "tests/sweep/writeSet.h"

#include "dbimage/boardOption.h"
#include "dbimage/buildProfile.h"
#include "dbimage/cidRecord.h"
#include "dbimage/coLineRecord.h"
#include "dbimage/hotelData.h"
#include "dbimage/hotelRooms.h"
#include "dbimage/inRoom.h"
#include "dbimage/protStationRecord.h"
#include "dbimage/smsRecord.h"
#include "dbimage/stationRecord.h"
#include "dbimage/systemRecord.h"
#include "dbimage/systemTables.h"
#include "dbimage/systemTimerTable.h"

namespace {

// Station ports and CO lines are records 1 on; record 0 is no port or line.
constexpr RecordSpan kNumbered{1, -1};

// The settings are listed as pointers and each is dereferenced for add. sysTransferTone and
// sysLcoSicofiShort are chained on after the loop.
void declareSystemAttribute(WriteSet& w) {
    for (const Field* f : {
             &sysDisaRetryCount,
             &sysAttdQueuingRbt,
             &sysCampOnMoh,
             &sysCoDialToneDetect,
             &sysCoLineChoice,
             &sysIcmContDialTone,
             &sysExtNightRing,
             &sysHoldPreference,
             &sysMultiLineConf,
             &sysNetworkTimeDate,
             &sysOffHookRingType,
             &sysOverrideFirstCoGrp,
             &sysPageWarnTone,
             &sysAutoPrivacy,
             &sysPrivacyWarnTone,
             &sysSingleRingCoCall,
             &sysAlarmEnabled,
             &sysAlarmContactType,
             &sysAlarmMode,
             &sysAlarmSignalMode,
             &sysNoDssIndication,
             &sysPylxAutoRelease,
             &sysAcdPrintEnable,
             &sysAcdClearAfterPrint,
             &sysUkBillingMode,
             &sysCoCoXferCptDetect,
             &sysPrintLcrConvertedDigits,
             &sysConfWarnTone,
             &sysOffnetPromptUsage,
             &sysOffnetDtmfTone,
             &sysVmWithCliInfo,
             &sysAcdPrintTimerUnit,
             &sysVmSmdiType,
             &sysCoVoicePathConnect,
             &sysAcdPackageUsage,
             &sysCoCoUcTmrExtend,
             &sysTransitOutForSecurity,
             &sysCutIsdnOverlap,
             &sysLcrToneDetect,
             &sys5dgtAuthCodeUsage,
             &sysAcdPrintTmr,
             &sysCos7WhenAuthFail,
             &sysIncomingTollCheck,
             &sysPromptGainCtrl,
             &sysSipPoundUsage,
             &sysAutoFaxCo,
             &psysTimeFlag, // raised whenever Network Time / Date is written
         })
        w.add(*f);
    w.add(sysTransferTone).add(sysLcoSicofiShort);
}

// A successful Update makes every local attendant a service station: room attributes, name,
// name directory and bar records of any station may change.
void declareAttendantAssignment(WriteSet& w) {
    w.add(sysMainAtdStaNo);
    // Every per-station field is limited to kNumbered, so record 0, which is no port, is never in
    // the set. The same fields appear without a span in declareHotelStationAttribute.
    for (const Field* f :
         {&stnDayCos, &stnNightCos, &stnGuestDisplay, &stnBathRing, &stnServiceStation,
          &stnRoomClass, &pstnPrepaidFee, &pstnHstnCallChargeRateBin,
          &pstnHstnDefaultCallChargeRateBin, &pstnHstnUsedDays, &pstnHstnChkinTime, &pstnStnNameEnd,
          &barStnSumCost, &barStnQhead})
        w.add(*f, kNumbered);
    for (const BitField* f : {&pstnHstnBit7, &pstnHstnBit6, &pstnHstnBit5})
        w.add(*f, kNumbered);
    w.add(pstnStnName, kNumbered);
    // The directory index and the bar list fields are not per station, so they take no RecordSpan
    // and are declared whole.
    w.add(nameIndexPort).add(barRecFlink).add(barFreeRec).add(barFreeRecs);
}

void declareAutoAttendant(WriteSet& w) { w.add(sysAutoAtdUsage).add(sysAutoAtdHebxAnnc); }

void declareCoToCoCos(WriteSet& w) { w.add(sysCoCoDayCos).add(sysCoCoNightWeekendCos); }

void declareDidDisaDestination(WriteSet& w) {
    for (const Field* f :
         {&sysBusyDestType, &sysBusyDestHunt, &sysErrorDestType, &sysErrorDestHunt,
          &sysNoAnsDestType, &sysNoAnsDestHunt, &sysDndDestType, &sysDndDestHunt,
          &sysRerouteBusyDest, &sysRerouteBusyHunt, &sysRerouteErrorDest, &sysRerouteErrorHunt,
          &sysRerouteNoansDest, &sysRerouteNoansHunt, &sysBusyPromptUsage, &sysErrorPromptUsage,
          &sysDndPromptUsage, &sysNoAnswerPromptUsage, &sysAtdXferPromptUsage})
        w.add(*f);
}

void declareExternalControlContact(WriteSet& w) {
    // Both contact arrays are trimmed to the profile's count: with 2 contacts, only elements 0 and
    // 1 of each may change.
    const int contacts = activeProfile().noOfSysExtCtrl;
    w.add(firstElements(sysExtCtrlAttribute, contacts))
        .add(firstElements(sysExtCtrlAscStn, contacts));
}

void declareLcdDisplay(WriteSet& w) {
    w.add(sysLcdDateMode).add(sysLcdTimeMode).add(sysLcdLanguage);
}

void declareMusicAssignment(WriteSet& w) {
    for (const Field* f : {&sysBgmType, &sysMohChannel, &sysIcmboxMusicChannel, &sysDialToneSource,
                           &sysIcmRbtSource, &sysCoRbtSource, &sysSltMohPort})
        w.add(*f);
}

void declarePbxAccessCode(WriteSet& w) { w.add(sysPbxCode); }

void declarePlaPriority(WriteSet& w) { w.add(sysPlaPriority); }

void declareSerialPortSetting(WriteSet& w) {
    // Each of the four serial settings is trimmed to noOfRs232Ports entries, so with 2 ports only
    // elements 0 and 1 of each are allowed.
    const int ports = activeProfile().noOfRs232Ports;
    for (const Field* f :
         {&sysRs232Baud, &sysRs232CtsRts, &sysRs232PageBreak, &sysRs232LinesPerPage})
        w.add(firstElements(*f, ports));
}

void declarePulseDialRatio(WriteSet& w) { w.add(sysPulseDial5050).add(sysPulseDial6633); }

// A ticked interface service empties the SMDR record area on every Update.
void declareSmdrAttributes(WriteSet& w) {
    for (const Field* f :
         {&sysSmdrSaveEnable,       &sysSmdrPrintEnable,       &sysSmdrRecordType,
          &sysSmdrLdTelNoLength,    &sysSmdrPrintIncomingCall, &sysSmdrPrintLostCall,
          &sysSmdrRecordsInDetail,  &sysSmdrHiddenDialedDigit, &sysSmdrCostUnit,
          &sysSmdrFraction,         &sysSmdrStartTmrUs,        &sysSmdrHiddenDigit,
          &sysSmdrLdCode,           &sysSmdrMsnPrint,          &sysSmdrPrintCallerNumber,
          &sysSmdrInterfaceService, &sysIsmdrConnectionType,   &sysIcmSmdrSave,
          &sysIcmSmdrPrint,         &sysIsmdrAuthorIndex})
        w.add(*f);
    // smdrRecordArea is declared because a ticked interface service empties it on each Update,
    // even when no SMDR setting changed.
    w.add(sysSmdrCurrencyUnit).add(smdrRecordArea);
}

// Declares nothing, so screen 414's Update is expected to write no field at all.
void declareSystemTimeDate(WriteSet&) {}

void declareLinkedPair(WriteSet& w) {
    // Both link fields start at record 1, so record 0, which is no port, stays out of the set.
    w.add(stnLinkedStnNo, kNumbered).add(stnLinkedMaster, kNumbered);
}

void declareSystemTimers(WriteSet& w) {
    // Timers in SystemTimerTable() whose field is null are skipped, and every other timer's field
    // is declared. A timer added to that table with a field therefore joins this screen's set with
    // no change here.
    for (const SystemTimer& timer : SystemTimerTable())
        if (timer.field) w.add(*timer.field);
}

void declareAdminPassword(WriteSet& w) { w.add(sysAdminPassword); }

void declareModem(WriteSet& w) { w.add(sysModem); }

// Functions 0..11; the thirteenth is not on the screen.
void declarePrintPortSelection(WriteSet& w) { w.add(firstElements(sysTermPortUsage1, 12)); }

void declareInRoomIndication(WriteSet& w) { w.add(kestrelInRoomWord); }

// Row 3 of the distinct ring frequencies is the bell's T1 and T2.
void declareChimeBell(WriteSet& w) {
    // The chime bell's two station arrays and its relay array are trimmed to noOfChimeBellPairs
    // entries each.
    const int pairs = activeProfile().noOfChimeBellPairs;
    for (const Field* f : {&kestrelChimeBellStn1, &kestrelChimeBellStn2, &kestrelChimeBellRelay})
        w.add(firstElements(*f, pairs));
    // With two frequencies per row, row 3 begins at element 6, so elements 6 and 7 are the only
    // part of tblSysDistinctRingFreq this screen may write.
    w.add(kestrelChimeBellRingTimer).add(elements(tblSysDistinctRingFreq, 6, 2));
}

// One caller-ID input per CO line.
void declareWazxSetting(WriteSet& w) {
    w.add(firstElements(cidCoNum, NO_OF_COLS()));
    // The remaining caller-ID settings are single fields, declared whole.
    for (const Field* f :
         {&cidRs232cPort, &cidNameDisplay, &cidUsage, &cidUsageType2, &cidFastMode})
        w.add(*f);
}

void declareSovxSystemAttribute(WriteSet& w) {
    for (const Field* f :
         {&sysSovxMeteringType, &sysSovxOutManagTimer, &sysSovxInManagTimer, &sysSovxDisappearTimer,
          &sysSovxPulseTimer, &sysSovxReadyTimer, &sysDtDelayTimer, &sysSovxLineStatus,
          &sysSovxCallCategory, &sysSovxCliDgtNum, &sysSovxAniRequest, &sysR2OutDigitTmr,
          &sysR2ErrorPromptUsage, &sysR2BusyPromptUsage, &sysR2AnncPromptUsage, &sysDcoPpGain})
        w.add(*f);
}

void declareSovxLineAttribute(WriteSet& w) {
    // Each per-line setting skips record 0, which is no line.
    for (const Field* f :
         {&colSovxInDgtType, &colSovxOutDgtType, &colSovxCliDgts, &colSovxType, &colSovxSendSblock})
        w.add(*f, kNumbered);
}

void declareSmsSetting(WriteSet& w) {
    // The IP addresses, server address, password and centre number all go through the BytesField
    // overload.
    for (const BytesField* f : {&sys2CipxIpAddr, &sys2CipxGwAddr, &sys2CipxSubMask,
                                &sys2CipxServerAddr, &sys2SmsPassword, &sys2SmsCentreNumber})
        w.add(*f);
}

void declareBoardAttributes(WriteSet& w) {
    // The board fields use the same span as ports and lines, so board record 0 is left out as
    // well.
    w.add(brdR2CrcCheck, kNumbered).add(brdDistanceCoefficient, kNumbered);
}

// Maps screens 401 to 11155 to their declare functions, in ascending order after the placeholder.
constexpr ScreenWrites kSystemWrites[] = {
    {0, nullptr}, // keeps the table non-empty
    {401, declareSystemAttribute},
    {402, declareAttendantAssignment},
    {403, declareAutoAttendant},
    {404, declareCoToCoCos},
    {405, declareDidDisaDestination},
    {406, declareExternalControlContact},
    {407, declareLcdDisplay},
    {408, declareMusicAssignment},
    {409, declarePbxAccessCode},
    {410, declarePlaPriority},
    {411, declareSerialPortSetting},
    {412, declarePulseDialRatio},
    {413, declareSmdrAttributes},
    {414, declareSystemTimeDate},
    // Reports each row in its list and ends with closing lines of its own.
    {415, declareLinkedPair, false},
    {416, declareSystemTimers},
    {4162, declareAdminPassword},
    {4170, declareModem},
    {4175, declarePrintPortSelection},
    {4183, declareInRoomIndication},
    {4184, declareChimeBell},
    {4185, declareWazxSetting},
    {4186, declareSovxSystemAttribute},
    {4187, declareSovxLineAttribute},
    {4290, declareSmsSetting},
    {11155, declareBoardAttributes},
};

} // namespace

// subspan(1) drops the placeholder, so callers get the 26 real entries starting at screen 401.
std::span<const ScreenWrites> systemWrites() { return std::span(kSystemWrites).subspan(1); }
