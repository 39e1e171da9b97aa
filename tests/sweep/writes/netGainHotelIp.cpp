// What the Update of each screen in screens/net_gain_hotel_ip may write.
#include "tests/sweep/writeSet.h"

#include "dbimage/boardOption.h"
#include "dbimage/buildProfile.h"
#include "dbimage/hotelData.h"
#include "dbimage/hotelRooms.h"
#include "dbimage/ipPhone.h"
#include "dbimage/netPlanIndex.h"
#include "dbimage/netRecord.h"
#include "dbimage/protStationRecord.h"
#include "dbimage/sipRecord.h"
#include "dbimage/stationRecord.h"
#include "dbimage/systemTables.h"

namespace {

// True only under Edition::OKAZU; declareReceiveGainMatrix uses it to leave tblFavxGain out for
// that edition.
bool olderKazu() { return activeEdition() == Edition::OKAZU; }
// True under Edition::OKAZU or Edition::Office. Any other edition makes it false, and
// declareOtherGainTable then declares neither R2 gain table.
bool kazu() { return olderKazu() || activeEdition() == Edition::Office; }

// Each declare function receives the set for one screen and adds the fields that screen's Update
// may touch. add returns the set, which is what lets single additions elsewhere chain as
// .add(a).add(b).
void declareNetBasicAttribute(WriteSet& w) {
    for (const Field& f : {netEnable, netRetryCnt, netCnipEnable, netConpEnable, netSignalMethod,
                           netCasEnable, netVpnEnable, netCcRetainMode})
        w.add(f);
}

void declareNetSupplementaryAttribute(WriteSet& w) {
    for (const Field& f : {netTransferMode, netTcpBlfPort, netUdpBlfPort, netBlfStsDuration,
                           netTransRecallTmr, netVoipRerouteCoGrp})
        w.add(f);
    // The gatekeeper and multicast addresses are added by chained calls after the loop, not inside
    // its Field list.
    w.add(netGatekpIpAddr).add(netMultiCastIpAddr);
}

void declareNetCoLineAttribute(WriteSet& w) {
    for (const Field& f : {netCoGrp, netCoOutsend, netCoOuttrans, netCoLineType,
                           netCoGatekeeperUsage, netCoVoipMode, netCoDtmfMode})
        w.add(f);
}

void declareCasVpnCoGroup(WriteSet& w) {
    w.add(netCasCoGroup).add(netVpnCoGroup).add(netCasPrefix);
}

// A changed plan code re-indexes its entry: any free slot of the maps may be taken.
void declareNetNumberingPlan(WriteSet& w) {
    for (const Field& f : {netNumPlnSystemUsage, netNumPlnDigitRepeat, netNumPlnCoAtdCodeUsage,
                           netNumPlnFirewallRoute, netNumPlnAuthCodeCos, netNumPlnSmdrDialHidden,
                           netNumPlnAltSpeedBin, netNumPlnCoGroupNum})
        w.add(f);
    // The byte-valued plan fields go through the BytesField overload of add, in a list of their
    // own.
    for (const BytesField& f :
         {netNumPlnCpnInfo, netNumPlnCpnIp, netNumPlnData, netNumPlnIpDestSys})
        w.add(f);
    // No entry count limits the index fields, since the slot a re-indexed entry takes is not known
    // before the Update runs.
    for (const Field& f : {netIdxNumberMap1, netIdxNumberMap4, netIdxNumberMap2, netIdxHeaderDgtLen,
                           netIdxOffsetDgtLen, netIdxPoundOffset})
        w.add(f);
}

void declareTegxIpSetting(WriteSet& w) {
    // Numeric board settings come first. The addresses, password and gatekeeper identifiers that
    // follow go through the BytesField overload.
    for (const Field& f :
         {brdGkUsage,         brdGkCallMode,     brdGkOpenH245,     brdGkH245Tunnel,
          brdGkPregrantedArq, brdGkOutOfFlash,   brdDefaultCodec,   brdDefaultDspGain,
          brdTosDelay,        brdTosThroughput,  brdTosReliability, brdGkFindPort,
          brdGkRasPort,       brdGkSignalPort,   brdGkTimeToLive,   brdDspSilenceDetect,
          brdDspEchoCancel,   brdGkVoiceMonitor, brdTosPrecedence,  brdFaxMode,
          brdDtmfMode,        brdTegxMode,       brdJitterBufLen,   brdJitterBufLenBe,
          brdH323Mode,        brdEarlyH245,      brdH245Tunneling})
        w.add(f);
    for (const BytesField& f :
         {brdVoipIpAddr, brdVoipSubMask, brdVoipGwAddr, brdVoipDnsAddr, brdVoipPassword,
          brdGkIpAddr, brdGkFindAddr, brdGkTegxId, brdGkTegxH323Id, brdGkTegxE164Addr,
          brdGkTegxTermAlias, brdFirewallIpAddr})
        w.add(f);
}

void declareReceiveGainMatrix(WriteSet& w) {
    for (const Field& f :
         {tblKolxGain, tblPanxGain, tblPanx12Gain, tblIzmxGain, tblIzmx8Gain, tblSovxGain,
          tblHebxGain, tblDtmfRcvrGain, tblExtPageGain, tblCptGain, tblPtrpGain})
        w.add(f);
    // Under Edition::OKAZU the matrix has one gain fewer. In every other edition, tblFavxGain is
    // declared as well.
    if (!olderKazu()) w.add(tblFavxGain);
}

void declareSystemToneFrequency(WriteSet& w) { w.add(tblSysToneFreq); }
void declareDifferentialRing(WriteSet& w) { w.add(tblSysDifferRingFreq); }
void declareDistinctRing(WriteSet& w) { w.add(tblSysDistinctRingFreq); }
void declareAcnrCadence(WriteSet& w) { w.add(tblAcnrCadence); }

// The fourth ACO gain of each kind lies apart from the first three.
void declareOtherGainTable(WriteSet& w) {
    for (const Field& f : {tblShortPanxGain, tblLongPanxGain, tblFarPanxGain, tblShortAcoGain,
                           tblLongAcoGain, tblShortAcoGain4, tblLongAcoGain4, tblKolxShortAcoGain,
                           tblKolxLongAcoGain, tblSmsRxGain, tblSmsTxGain})
        w.add(f);
    // Both R2 gain tables are declared only when kazu() holds, that is, under Edition::OKAZU or
    // Edition::Office.
    if (kazu()) w.add(tblDcoR2Gain).add(tblR2DcoGain);
}

void declareHotelAttributes(WriteSet& w) {
    for (const Field& f :
         {hotelBathAlarmTmr, hotelBaseTmr, hotelCheckDisplay, hotelEchoDip, hotelTollChargeToRoom})
        w.add(f);
    w.add(hotelPayMethodName);
}

// A station that changes type is reset or made a service station: its room attributes, its
// place in the name directory (the list shifts) and its bar records (handed to the free list).
void declareHotelStationAttribute(WriteSet& w) {
    // These per-station fields are declared with no RecordSpan, whereas declareAttendantAssignment
    // in system.cpp limits the same fields to kNumbered.
    for (const Field& f :
         {stnGuestDisplay, stnBathRing, stnServiceStation, stnRoomClass, stnDayCos, stnNightCos,
          pstnPrepaidFee, pstnHstnCallChargeRateBin, pstnHstnDefaultCallChargeRateBin,
          pstnHstnUsedDays, pstnHstnChkinTime, pstnStnNameEnd, nameIndexPort, barFreeRec,
          barFreeRecs, barRecFlink, barStnSumCost, barStnQhead})
        w.add(f);
    // The three hotel-station flag bits go through the BitField overload, so they need a list
    // separate from the Field loop above.
    for (const BitField& f : {pstnHstnBit7, pstnHstnBit6, pstnHstnBit5})
        w.add(f);
    w.add(pstnStnName);
}

void declareRoomRate(WriteSet& w) {
    w.add(hotelRoomRate).add(hotelPartTimeIdx).add(hotelRoomRateName);
}

void declareCallChargeRate(WriteSet& w) { w.add(hotelCallPercent).add(hotelCallPercentType); }

void declareBarProductNames(WriteSet& w) { w.add(hotelBarTerminal).add(hotelBarTaxIdx); }

void declareTaxRatePartTimeFee(WriteSet& w) {
    for (const Field& f : {hotelPartTimeFrom, hotelPartTimeTo, hotelPartTimePercent, hotelTaxRate})
        w.add(f);
}

// The order's entries and the alarm maps are the edition's own: its slots, its ports' maps.
void declareTegxAssignment(WriteSet& w) {
    // Only the first NO_OF_SLOTS() entries of iphSlot are allowed, while the per-slot channel map
    // takes one entry more. With 8 slots, that is iphSlot elements 0..7 and iphNovxChannelPerSlot
    // elements 0..8.
    w.add(firstElements(iphSlot, NO_OF_SLOTS())).add(iphNovxmNo).add(iphIphoneNo);
    w.add(firstElements(iphNovxChannelPerSlot, NO_OF_SLOTS() + 1));
}

void declareNovxCommonAttribute(WriteSet& w) {
    for (const Field& f : {iphTransferMode, iphCastingMode, iphToneGeneration, iphPeerToPeer,
                           iphFirstAccessNovxCo, iphRingWithoutCoRingAssign, iphCodecType})
        w.add(f);
}

void declareNovxAttribute(WriteSet& w) {
    for (const Field& f :
         {novxmRtpPortIntMoh, novxmRtpPortExtMoh, novxmMohType, novxmMusicSource, novxmCtiPort,
          novxmIpsecPara, novxmExtCtrl1Attribute, novxmExtCtrl1AscStn, novxmExtCtrl2Attribute,
          novxmExtCtrl2AscStn, novxmAlarmEnable, novxmAlarmContactType, novxmAlarmMode,
          novxmAlarmSignal, novxmNationCode, novxmOutsideNatFirewall})
        w.add(f);
    w.add(novxmMacAddr);
}

void declareNovxAlarmZone(WriteSet& w) {
    // (noOfRsgm + 7) / 8 rounds up to whole groups of eight: 1..8 give 1 and 9..16 give 2. That is
    // then multiplied by NO_OF_STNS() + 1. With noOfRsgm 10 and 100 stations, the bound is 2 * 101
    // = 202 elements.
    w.add(
        firstElements(iphNovxAlarmAccess, (activeProfile().noOfRsgm + 7) / 8 * (NO_OF_STNS() + 1)));
}

void declareIpPhoneAttribute(WriteSet& w) {
    // The two plain settings are chained first. MAC, CTI address and login credentials follow
    // through the BytesField overload.
    w.add(ipPhoneIpsecPara).add(ipPhoneOutsideNatFirewall);
    for (const BytesField& f :
         {ipPhoneMacAddr, ipPhoneCtiIpAddr, iphUserLoginAuthId, iphUserLoginAuthPwd})
        w.add(f);
}

void declareNovxReceiveGain(WriteSet& w) {
    // Mirrors declareNovxTransmitGain field for field, with the Rx counterpart of each of the four
    // gains.
    for (const Field& f : {iphNovxDktRxGain, iphNovxSltRxGain, iphNovxLcoRxGain, iphIpktsRxGain})
        w.add(f);
}

void declareNovxTransmitGain(WriteSet& w) {
    for (const Field& f : {iphNovxDktTxGain, iphNovxSltTxGain, iphNovxLcoTxGain, iphIpktsTxGain})
        w.add(f);
}

void declareSipAttribute(WriteSet& w) {
    // The SIP switches are declared through the BitField overload. Proxy and DNS addresses follow
    // as byte fields, and the registration timer and port as plain fields.
    for (const BitField& f :
         {sipOutboundProxy, sipConnectionMode, sip100relSupport, sipSingleCodecOnly, sipUseRport,
          sipRemotePartyId, sip181Message, sipIpCentrex, sipNameService, sipAssertedIdUsage,
          sipUsePrivacy, sipUseExtNo})
        w.add(f);
    for (const BytesField& f : {sipProxyAddr, sipPdnsAddr, sipSdnsAddr, sipCalledDomainName})
        w.add(f);
    w.add(sipProxyRegistrationTmr).add(sipProxyPort);
}

void declareSipUserAttribute(WriteSet& w) {
    // Names, password and contact number are byte fields. The associated station and the two
    // user-ID settings are chained after them.
    for (const BytesField& f : {sipRegUserName, sipAuthUserName, sipAuthUserPasswd, sipContactNo})
        w.add(f);
    w.add(sipAscStnNo).add(sipUserIdRegistration).add(sipUserIdUsage);
}

// Pairs each screen number with the function declaring its writes. The numbers are not in
// numerical order: 1401 and 1402 come last, after 13391. Each entry gives two initializers, so the
// third member of ScreenWrites takes its default.
constexpr ScreenWrites kNetGainHotelIpWrites[] = {
    {801, declareNetBasicAttribute},  {802, declareNetSupplementaryAttribute},
    {803, declareNetCoLineAttribute}, {804, declareCasVpnCoGroup},
    {805, declareNetNumberingPlan},   {901, declareTegxIpSetting},
    {1001, declareReceiveGainMatrix}, {1002, declareSystemToneFrequency},
    {1003, declareDifferentialRing},  {1004, declareDistinctRing},
    {1005, declareAcnrCadence},       {1006, declareOtherGainTable},
    {1201, declareHotelAttributes},   {12301, declareHotelStationAttribute},
    {12304, declareRoomRate},         {12305, declareCallChargeRate},
    {12306, declareBarProductNames},  {12307, declareTaxRatePartTimeFee},
    {13380, declareTegxAssignment},   {13382, declareNovxCommonAttribute},
    {13383, declareNovxAttribute},    {13385, declareNovxAlarmZone},
    {13386, declareIpPhoneAttribute}, {13390, declareNovxReceiveGain},
    {13391, declareNovxTransmitGain}, {1401, declareSipAttribute},
    {1402, declareSipUserAttribute},
};

} // namespace

// Exposes all 27 entries as a span over the static array. Unlike systemWrites, nothing is skipped,
// since this table has no placeholder.
std::span<const ScreenWrites> netGainHotelIpWrites() { return kNetGainHotelIpWrites; }
