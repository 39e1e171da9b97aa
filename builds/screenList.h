#pragma once

#include "shell/screenRegistry.h"

// Every screen class built into the programs, added by form name before the main window opens:
// a screen unit adds its include and one line, registerScreen<TF02_04>("F02_04"). The screen
// table decides which editions open a form; a form not listed here opens nothing.
inline void registerScreens() {}
