#pragma once

#include <sys/types.h>

#include <string>

// The command line of a running process as the system keeps it, arguments ended by NUL. Right
// after a start it reads empty for a moment while the program is loaded; this waits that out.
std::string commandLineOf(pid_t pid);
