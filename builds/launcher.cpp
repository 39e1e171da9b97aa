/*
 * Entry point that passes its arguments unchanged to LauncherMain and returns its result.
 */
#include "launcher/launcherEntry.h"

int main(int argc, char** argv) { return LauncherMain(argc, argv); }
