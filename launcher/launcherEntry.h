#pragma once

// The launcher's program entry: a second launcher of the session ends at once without a window.
// Arguments only reach the toolkit; the launcher takes none. Returns 0.
int LauncherMain(int argc, char** argv);
