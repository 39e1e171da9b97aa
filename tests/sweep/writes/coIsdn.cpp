// What the Update of each screen in screens/co_isdn (and the office edition's ISDN system
// attributes in editions/) may write.
#include "tests/sweep/writeSet.h"

#include "dbimage/buildProfile.h"
#include "dbimage/coLineRecord.h"
#include "dbimage/extensionTables.h"
#include "dbimage/isdnSystem.h"
#include "dbimage/ringTables.h"
#include "dbimage/systemRecord.h"
#include "dbimage/systemTables.h"

namespace {

// The line Update writes is the one the CO number names when it is pressed, so every line's
// fields may change.
void declareCoLineList(WriteSet& writes) {
    // Each add with no span covers every record of the field's section, so every line's service
    // and signal fields are in the mask; fields the edition lacks add nothing.
    writes.add(colServiceType).add(colDidInfo).add(colDidSignalType).add(colTieSignalType);
    // Each of the five modes has its own DISA rows, so the active, drop and announcement fields of
    // all five are declared.
    for (const int mode : {kDayMode, kNightMode, kOnDemandMode, kWeekendMode, kLunchMode}) {
        const DisaRows* rows = disaRows(mode);
        writes.add(rows->active).add(rows->drop).add(rows->annc);
    }
}

// Every field the attribute screen may set, over all CO line records, each through the Field
// overload of add, one call per pointer.
void declareCoAttribute(WriteSet& writes) {
    for (const Field* field : {&colGrp,
                               &colCos,
                               &colDisaAccountCode,
                               &colAssign,
                               &colCoType,
                               &colSignalType,
                               &colFlashType,
                               &colUniversalNightAnswer,
                               &colGrpAccount,
                               &colTenancyGrpNo,
                               &colNameDisplay,
                               &colSmdrMeterType,
                               &colLineDropCpt,
                               &colDistinctRing,
                               &colLineMoh,
                               &colPabxDialTone,
                               &colPabxRingBackTone,
                               &colPabxErrorTone,
                               &colPabxBusyTone,
                               &colPabxAnnounceTone,
                               &colFlashTmr,
                               &colLoopSupervisionTmr,
                               &colLineLength,
                               &colDisaAnswerTmr,
                               &colDisaDelayTmr,
                               &colCliType,
                               &colColpTblIndex,
                               &colClipTblIndex,
                               &colCallingType,
                               &colDidConvType,
                               &colDidRemoveNo,
                               &colIsdnEnblockSend,
                               &colCliTransit,
                               &colCallingNpi,
                               &colCalledNpi,
                               &colIsdnSsCd,
                               &colIsdnSsCdOneBit,
                               &colIsdnCpInband,
                               &colIsdnEct,
                               &colScreeningInd,
                               &colIsdn1DgtRm,
                               &colDoubleCli,
                               &colPrefixTblIndex,
                               &colInPrefixCodeIns,
                               &colOutPrefixCodeIns,
                               &colCallingSubaddress,
                               &colAuLawLine,
                               &colDidRcvDgtNo,
                               &colConvDgt,
                               &colCollectCallBlocking,
                               &colCollectCallAnswerTmr,
                               &colCollectCallIdleTmr,
                               &colBusyErrorCpt,
                               &colSmdrPrint,
                               &colDenyIncomingCall,
                               &colIclidUsage,
                               &colDropIfNoCli,
                               &colLdDelayCnt})
        writes.add(*field);
    // colName joins outside the list, which holds only Field pointers.
    writes.add(colName);
}

// The bytes of a bit map or nibble table that hold the entries of stations 0..highest: the
// field constants span the largest edition's table, more than a smaller edition keeps.
void addStationEntries(WriteSet& writes, const Field& table, int perByte, int highest) {
    // The table's offset in the bound edition; kAbsent means the edition keeps no such table, and
    // nothing is added.
    const int32_t off = table.off[size_t(activeEdition())];
    // Entries 0..highest fill highest / perByte + 1 bytes from the table's start, in every record
    // of its section: with highest 100, a bit map takes 13 bytes and a nibble table 51.
    if (off != kAbsent) writes.addBytes(table.sec, off, highest / perByte + 1);
}

// Every part of the five ring tables: a kind change clears the drop flag and the message.
void declareCoRingAssignment(WriteSet& writes) {
    for (const int mode : {kDayMode, kNightMode, kOnDemandMode, kWeekendMode, kLunchMode}) {
        const RingTableRows* t = ringTable(mode);
        writes.add(t->kind).add(t->hunt).add(t->drop).add(t->net).add(t->msg);
        // Nibble tables hold two stations a byte and bit maps eight; highest is NO_OF_STNS(), so
        // entries 0..NO_OF_STNS() are covered in each of the five tables.
        addStationEntries(writes, t->stations, t->nibbles ? 2 : 8, NO_OF_STNS());
    }
}

void declareCoMsnMapping(WriteSet& writes) { writes.add(colMsnTable); }

void declareAc15Line(WriteSet& writes) { writes.add(colAc15DelayDial).add(colAc15PreSendingPause); }

// Ports 1..NO_OF_STNS() are bits 0..NO_OF_STNS() - 1 of the destination map: with 64 stations the
// highest bit is 63, so 63 / 8 + 1 gives 8 bytes.
void declareSmsAttributes(WriteSet& writes) {
    writes.add(colSmsOutgoing).add(colNonCidSms);
    // Port p is bit p - 1.
    addStationEntries(writes, colSmsDest, 8, NO_OF_STNS() - 1);
}

void declareIsdnAttributes(WriteSet& writes) {
    writes.add(sysAdviceOfCharge)
        .add(sysCoAtdCode)
        .add(sysIntAccessCode)
        .add(sysCliPrintToSerial)
        .add(sysAreaCode)
        .add(sysPrefixCode)
        .add(sysMaintainDidName)
        .add(sysPcappDestStn);
}

void declareColpTable(WriteSet& writes) { writes.add(tblColpNumber); }

void declareMsnTable(WriteSet& writes) {
    writes.add(tblMsnNumber)
        .add(tblMsnDidIndex)
        .add(tblMsnSubNumber)
        .add(extMsnCoRangeStart)
        .add(extMsnCoRangeEnd);
}

void declareIsdnSystemAttributes(WriteSet& writes) {
    // One field per TEI type bit, each added alone so the mask holds just those bits of their
    // bytes.
    for (const Field& bit : sysIsdnTeiTypeBits)
        writes.add(bit);
    // Only the first entry of isdnServiceTypes is declared; any others stay outside the mask.
    writes.add(sysIsdnBchSelType).add(isdnServiceTypes[0]);
    // The twelve service codes are BytesFields, so each of their elements is also marked as a run.
    for (const BytesField* code :
         {&isdnHoldCode, &isdnRetrieveCode, &isdnBarringUpCode, &isdnBarringDownCode,
          &isdnCfuActiveCode, &isdnCfuDeactiveCode, &isdnMemoTelNormalCode,
          &isdnMemoTelNoAnswerCode, &isdnMemoTelLnrCode, &isdnMemoTelNegoCode,
          &isdnMemoTelRetrieveCode, &isdnMemoTelDeactiveCode})
        writes.add(*code);
}

void declarePrefixDialTable(WriteSet& writes) {
    writes.add(prefixCode)
        .add(prefixMinDgt)
        .add(prefixMaxDgt)
        .add(prefixTypeOfNumber)
        .add(prefixNumberingPlan)
        .add(prefixSendingComplete);
}

void declareLocalCodeTable(WriteSet& writes) { writes.add(extLocalCode); }

// Screen codes as the menu tree opens them, with their declarations; no entry sets logsResult, so
// each keeps true and is expected to log a result.
constexpr ScreenWrites kCoIsdnWrites[] = {
    {301, declareCoLineList},       {302, declareCoAttribute},
    {303, declareCoRingAssignment}, {3147, declareCoMsnMapping},
    {3149, declareAc15Line},        {3292, declareSmsAttributes},
    {601, declareIsdnAttributes},   {602, declareColpTable},
    {603, declareMsnTable},         {604, declareIsdnSystemAttributes},
    {605, declarePrefixDialTable},  {7204, declareLocalCodeTable},
};

} // namespace

// A span over the constexpr table, which lives for the whole run.
std::span<const ScreenWrites> coIsdnWrites() { return kCoIsdnWrites; }
