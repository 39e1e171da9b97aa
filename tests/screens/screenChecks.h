#pragma once

#include "dbimage/buildProfile.h"
#include "shell/screenTable.h"
#include "tests/fixtures/images.h"

#include <cstdint>
#include <functional>
#include <string>

class ProgrammingScreen;
class ScriptedDialogs;
class StringGrid;

// The four bytes of an IP address as the address accessors take them.
inline std::string ipOctets(uint8_t a, uint8_t b, uint8_t c, uint8_t d) {
    return {char(a), char(b), char(c), char(d)};
}

// The screen's grid named "StringGrid1", the one grid of most screens.
StringGrid* gridOf(const ProgrammingScreen* screen);

// Expects the image to differ from before exactly by what expected writes through the accessors.
void expectOnlyChanges(const Bytes& before, const std::function<void()>& expected);

// A check that a screen keeps what it does not touch: opened as the menu tree opens it, Refresh,
// then Update with nothing edited changes no byte of the image but the screen's own repairs.
struct RoundTrip {
    int code = 0; // the screen code the menu tree opens
    // Puts the record to show into the screen's key controls before its Refresh (a station
    // number, a CO line); the image is loaded, so it may read the accessors. Nothing for a screen
    // of the system record.
    std::function<void(ProgrammingScreen&)> pick = {};
    // Writes through the accessors what every Update repairs on any image; empty when the
    // screen repairs nothing.
    std::function<void()> repairs = {};
    // Answers the dialogs that Refresh and Update show.
    std::function<void(ScriptedDialogs&)> script = {};
    // Presses the screen's Update; its Update button by default.
    std::function<void(ProgrammingScreen&)> update = {};
};

// Runs the check in an edition on a seeded random image and on the edition's sample DB file,
// each loaded through the DB file loader.
void expectRoundTrip(Edition edition, const RoundTrip& check, uint32_t seed = 1);
// The same in every edition whose screen table carries the code.
void expectRoundTripEverywhere(const RoundTrip& check, uint32_t seed = 1);
