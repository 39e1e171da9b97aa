#pragma once

#include "dbimage/buildProfile.h"

// Starts the administration program of one edition: binds its profile, creates the main window,
// the About box and the Options window in this order and runs the event loop until the main
// window closes. The program reads no command-line arguments.
int runEdition(int argc, char** argv, Edition edition);
