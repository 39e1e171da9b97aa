/*
 * Gathers the header of every screen class and defines registerScreens, which hands each class to
 * registerScreen under its form name, the class name without the leading T. In the mains shown,
 * the Office build and the VOZU memory-benchmark child call it first, before runEdition, while the
 * OKAZU build calls runEdition alone. The function is inline, so several programs' sources may
 * include this header without a duplicate definition. Calls run in form-name order, prefix by
 * prefix, with one form kept apart at the end.
 */
#pragma once

#include "editions/U06_04.h"
#include "screens/co_isdn/U03_01.h"
#include "screens/co_isdn/U03_02.h"
#include "screens/co_isdn/U03_03.h"
#include "screens/co_isdn/U03_147.h"
#include "screens/co_isdn/U03_149.h"
#include "screens/co_isdn/U03_292.h"
#include "screens/co_isdn/U06_01.h"
#include "screens/co_isdn/U06_02.h"
#include "screens/co_isdn/U06_03.h"
#include "screens/co_isdn/U06_05.h"
#include "screens/co_isdn/U07_204.h"
#include "screens/config_station/U01_02.h"
#include "screens/config_station/U01_102.h"
#include "screens/config_station/U01_108.h"
#include "screens/config_station/U01_250.h"
#include "screens/config_station/U02_01.h"
#include "screens/config_station/U02_02.h"
#include "screens/config_station/U02_03.h"
#include "screens/config_station/U02_04.h"
#include "screens/config_station/U02_05.h"
#include "screens/config_station/U02_06.h"
#include "screens/config_station/U02_07.h"
#include "screens/config_station/U02_08.h"
#include "screens/config_station/U02_09.h"
#include "screens/config_station/U02_10.h"
#include "screens/config_station/U02_11.h"
#include "screens/config_station/U02_12.h"
#include "screens/config_station/U02_123.h"
#include "screens/config_station/U02_125.h"
#include "screens/config_station/U02_130.h"
#include "screens/groups_routing/U05_01.h"
#include "screens/groups_routing/U07_01.h"
#include "screens/groups_routing/U07_02.h"
#include "screens/groups_routing/U07_03.h"
#include "screens/groups_routing/U07_04.h"
#include "screens/groups_routing/U07_05.h"
#include "screens/groups_routing/U07_06.h"
#include "screens/groups_routing/U07_07.h"
#include "screens/groups_routing/U07_08.h"
#include "screens/groups_routing/U07_09.h"
#include "screens/groups_routing/U07_10.h"
#include "screens/groups_routing/U07_11.h"
#include "screens/groups_routing/U07_12.h"
#include "screens/groups_routing/U07_13.h"
#include "screens/groups_routing/U07_14.h"
#include "screens/groups_routing/U07_235.h"
#include "screens/groups_routing/U07_236.h"
#include "screens/groups_routing/U07_237.h"
#include "screens/net_gain_hotel_ip/U08_01.h"
#include "screens/net_gain_hotel_ip/U08_02.h"
#include "screens/net_gain_hotel_ip/U08_03.h"
#include "screens/net_gain_hotel_ip/U08_04.h"
#include "screens/net_gain_hotel_ip/U08_05.h"
#include "screens/net_gain_hotel_ip/U09_01.h"
#include "screens/net_gain_hotel_ip/U10_01.h"
#include "screens/net_gain_hotel_ip/U10_02.h"
#include "screens/net_gain_hotel_ip/U10_03.h"
#include "screens/net_gain_hotel_ip/U10_04.h"
#include "screens/net_gain_hotel_ip/U10_05.h"
#include "screens/net_gain_hotel_ip/U10_06.h"
#include "screens/net_gain_hotel_ip/U12_01.h"
#include "screens/net_gain_hotel_ip/U12_301.h"
#include "screens/net_gain_hotel_ip/U12_304.h"
#include "screens/net_gain_hotel_ip/U12_305.h"
#include "screens/net_gain_hotel_ip/U12_306.h"
#include "screens/net_gain_hotel_ip/U12_307.h"
#include "screens/net_gain_hotel_ip/U13_380.h"
#include "screens/net_gain_hotel_ip/U13_382.h"
#include "screens/net_gain_hotel_ip/U13_383.h"
#include "screens/net_gain_hotel_ip/U13_385.h"
#include "screens/net_gain_hotel_ip/U13_386.h"
#include "screens/net_gain_hotel_ip/U13_390.h"
#include "screens/net_gain_hotel_ip/U13_391.h"
#include "screens/net_gain_hotel_ip/U14_01.h"
#include "screens/net_gain_hotel_ip/U14_02.h"
#include "screens/system/U04_01.h"
#include "screens/system/U04_02.h"
#include "screens/system/U04_03.h"
#include "screens/system/U04_04.h"
#include "screens/system/U04_05.h"
#include "screens/system/U04_06.h"
#include "screens/system/U04_07.h"
#include "screens/system/U04_08.h"
#include "screens/system/U04_09.h"
#include "screens/system/U04_10.h"
#include "screens/system/U04_11.h"
#include "screens/system/U04_12.h"
#include "screens/system/U04_13.h"
#include "screens/system/U04_14.h"
#include "screens/system/U04_15.h"
#include "screens/system/U04_16.h"
#include "screens/system/U04_162.h"
#include "screens/system/U04_170.h"
#include "screens/system/U04_175.h"
#include "screens/system/U04_183.h"
#include "screens/system/U04_184.h"
#include "screens/system/U04_185.h"
#include "screens/system/U04_186.h"
#include "screens/system/U04_187.h"
#include "screens/system/U04_290.h"
#include "screens/system/U11_155.h"
#include "shell/screenRegistry.h"

// Every screen class built into the programs, added by form name before the main window opens:
// a screen unit adds its include and one line, registerScreen<TF02_04>("F02_04"). The screen
// table decides which editions open a form; a form not listed here opens nothing.
inline void registerScreens() {
    // Each string is the key under which its class is added, so it has to equal the class name
    // with the T dropped, character for character; the F01 forms come from screens/config_station
    // headers.
    registerScreen<TF01_02>(QStringLiteral("F01_02"));
    // F01 has one two-digit form, F01_02; the other three carry three-digit numbers.
    registerScreen<TF01_102>(QStringLiteral("F01_102"));
    registerScreen<TF01_108>(QStringLiteral("F01_108"));
    registerScreen<TF01_250>(QStringLiteral("F01_250"));
    // TF02_01 and TF02_02 are also the screens stationScreensBench builds directly with
    // createForm, so that benchmark times them without going through this list.
    registerScreen<TF02_01>(QStringLiteral("F02_01"));
    registerScreen<TF02_02>(QStringLiteral("F02_02"));
    // The F02 run holds fifteen classes, F02_01 to F02_130, all from screens/config_station
    // headers.
    registerScreen<TF02_03>(QStringLiteral("F02_03"));
    registerScreen<TF02_04>(QStringLiteral("F02_04"));
    registerScreen<TF02_05>(QStringLiteral("F02_05"));
    registerScreen<TF02_06>(QStringLiteral("F02_06"));
    registerScreen<TF02_07>(QStringLiteral("F02_07"));
    registerScreen<TF02_08>(QStringLiteral("F02_08"));
    registerScreen<TF02_09>(QStringLiteral("F02_09"));
    registerScreen<TF02_10>(QStringLiteral("F02_10"));
    registerScreen<TF02_11>(QStringLiteral("F02_11"));
    registerScreen<TF02_12>(QStringLiteral("F02_12"));
    // Within a prefix the short number comes before the longer ones that start with it, as text
    // sorts: F02_12, then F02_123, F02_125 and F02_130.
    registerScreen<TF02_123>(QStringLiteral("F02_123"));
    registerScreen<TF02_125>(QStringLiteral("F02_125"));
    registerScreen<TF02_130>(QStringLiteral("F02_130"));
    // The F03 run, TF03_01 through TF03_292, is declared in screens/co_isdn headers.
    registerScreen<TF03_01>(QStringLiteral("F03_01"));
    registerScreen<TF03_02>(QStringLiteral("F03_02"));
    registerScreen<TF03_03>(QStringLiteral("F03_03"));
    registerScreen<TF03_147>(QStringLiteral("F03_147"));
    registerScreen<TF03_149>(QStringLiteral("F03_149"));
    registerScreen<TF03_292>(QStringLiteral("F03_292"));
    // The F04 run is the longest, 25 classes, all from screens/system headers; F04_16 precedes
    // F04_162 by the same text order as above.
    registerScreen<TF04_01>(QStringLiteral("F04_01"));
    registerScreen<TF04_02>(QStringLiteral("F04_02"));
    registerScreen<TF04_03>(QStringLiteral("F04_03"));
    registerScreen<TF04_04>(QStringLiteral("F04_04"));
    registerScreen<TF04_05>(QStringLiteral("F04_05"));
    registerScreen<TF04_06>(QStringLiteral("F04_06"));
    registerScreen<TF04_07>(QStringLiteral("F04_07"));
    registerScreen<TF04_08>(QStringLiteral("F04_08"));
    registerScreen<TF04_09>(QStringLiteral("F04_09"));
    registerScreen<TF04_10>(QStringLiteral("F04_10"));
    registerScreen<TF04_11>(QStringLiteral("F04_11"));
    registerScreen<TF04_12>(QStringLiteral("F04_12"));
    registerScreen<TF04_13>(QStringLiteral("F04_13"));
    registerScreen<TF04_14>(QStringLiteral("F04_14"));
    registerScreen<TF04_15>(QStringLiteral("F04_15"));
    registerScreen<TF04_16>(QStringLiteral("F04_16"));
    // The three-digit F04 forms follow, from F04_162 to F04_290, each declared in its own U04
    // header.
    registerScreen<TF04_162>(QStringLiteral("F04_162"));
    registerScreen<TF04_170>(QStringLiteral("F04_170"));
    registerScreen<TF04_175>(QStringLiteral("F04_175"));
    registerScreen<TF04_183>(QStringLiteral("F04_183"));
    registerScreen<TF04_184>(QStringLiteral("F04_184"));
    registerScreen<TF04_185>(QStringLiteral("F04_185"));
    registerScreen<TF04_186>(QStringLiteral("F04_186"));
    registerScreen<TF04_187>(QStringLiteral("F04_187"));
    registerScreen<TF04_290>(QStringLiteral("F04_290"));
    // TF05_01 is the single F05 form, declared in a screens/groups_routing header.
    registerScreen<TF05_01>(QStringLiteral("F05_01"));
    // The F06 forms come from screens/co_isdn, except TF06_04, whose header is under editions; it
    // is still registered unconditionally, like every line here.
    registerScreen<TF06_01>(QStringLiteral("F06_01"));
    registerScreen<TF06_02>(QStringLiteral("F06_02"));
    registerScreen<TF06_03>(QStringLiteral("F06_03"));
    registerScreen<TF06_04>(QStringLiteral("F06_04"));
    registerScreen<TF06_05>(QStringLiteral("F06_05"));
    // The F07 run comes from screens/groups_routing, with TF07_204 the one exception, declared in
    // a screens/co_isdn header.
    registerScreen<TF07_01>(QStringLiteral("F07_01"));
    registerScreen<TF07_02>(QStringLiteral("F07_02"));
    registerScreen<TF07_03>(QStringLiteral("F07_03"));
    registerScreen<TF07_04>(QStringLiteral("F07_04"));
    registerScreen<TF07_05>(QStringLiteral("F07_05"));
    registerScreen<TF07_06>(QStringLiteral("F07_06"));
    registerScreen<TF07_07>(QStringLiteral("F07_07"));
    registerScreen<TF07_08>(QStringLiteral("F07_08"));
    registerScreen<TF07_09>(QStringLiteral("F07_09"));
    registerScreen<TF07_10>(QStringLiteral("F07_10"));
    registerScreen<TF07_11>(QStringLiteral("F07_11"));
    registerScreen<TF07_12>(QStringLiteral("F07_12"));
    registerScreen<TF07_13>(QStringLiteral("F07_13"));
    registerScreen<TF07_14>(QStringLiteral("F07_14"));
    // Placed by its name between F07_14 and F07_235, not grouped with the other screens/co_isdn
    // classes.
    registerScreen<TF07_204>(QStringLiteral("F07_204"));
    registerScreen<TF07_235>(QStringLiteral("F07_235"));
    registerScreen<TF07_236>(QStringLiteral("F07_236"));
    registerScreen<TF07_237>(QStringLiteral("F07_237"));
    // The F08 to F14 forms come from screens/net_gain_hotel_ip headers, apart from TF11_155.
    registerScreen<TF08_01>(QStringLiteral("F08_01"));
    registerScreen<TF08_02>(QStringLiteral("F08_02"));
    registerScreen<TF08_03>(QStringLiteral("F08_03"));
    // The step from F08_03 to F08_05 is deliberate: F08_04 is registered by itself at the end.
    registerScreen<TF08_05>(QStringLiteral("F08_05"));
    registerScreen<TF09_01>(QStringLiteral("F09_01"));
    // The F10 forms run F10_01 to F10_06 without gaps.
    registerScreen<TF10_01>(QStringLiteral("F10_01"));
    registerScreen<TF10_02>(QStringLiteral("F10_02"));
    registerScreen<TF10_03>(QStringLiteral("F10_03"));
    registerScreen<TF10_04>(QStringLiteral("F10_04"));
    registerScreen<TF10_05>(QStringLiteral("F10_05"));
    registerScreen<TF10_06>(QStringLiteral("F10_06"));
    // TF11_155, the only F11 form, is declared in a screens/system header, unlike the F09 to F14
    // forms on either side.
    registerScreen<TF11_155>(QStringLiteral("F11_155"));
    // F12_01 and then the three-digit F12 forms, again in text order.
    registerScreen<TF12_01>(QStringLiteral("F12_01"));
    registerScreen<TF12_301>(QStringLiteral("F12_301"));
    registerScreen<TF12_304>(QStringLiteral("F12_304"));
    registerScreen<TF12_305>(QStringLiteral("F12_305"));
    registerScreen<TF12_306>(QStringLiteral("F12_306"));
    registerScreen<TF12_307>(QStringLiteral("F12_307"));
    // The F13 forms all carry three-digit numbers, from F13_380 to F13_391.
    registerScreen<TF13_380>(QStringLiteral("F13_380"));
    registerScreen<TF13_382>(QStringLiteral("F13_382"));
    registerScreen<TF13_383>(QStringLiteral("F13_383"));
    registerScreen<TF13_385>(QStringLiteral("F13_385"));
    registerScreen<TF13_386>(QStringLiteral("F13_386"));
    registerScreen<TF13_390>(QStringLiteral("F13_390"));
    registerScreen<TF13_391>(QStringLiteral("F13_391"));
    // The sorted run ends with F14_02; a new form goes in by its name within its prefix, since
    // nothing shown reads the order of these calls.
    registerScreen<TF14_01>(QStringLiteral("F14_01"));
    registerScreen<TF14_02>(QStringLiteral("F14_02"));
    // Reopened by a saved desktop only: the menu tree opens nothing for it.
    registerScreen<TF08_04>(QStringLiteral("F08_04"));
}
