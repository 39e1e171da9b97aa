#pragma once

#include "dbimage/buildProfile.h"

// Starts the administration program of one edition: binds its profile, shows the main window
// and runs the event loop.
int runEdition(int argc, char** argv, Edition edition);
