#pragma once

#include <sys/types.h>

#include <string>

// The command line of a running process as the system keeps it, arguments ended by NUL. Right
// after a start it reads empty for a moment while the program is loaded; this waits that out.
std::string commandLineOf(pid_t pid);

// Runs the event loop until the process pid is no longer a child of this process (it ended and
// was collected, so no zombie of it is left); false when it still is after some seconds.
bool collectedSoon(pid_t pid);
