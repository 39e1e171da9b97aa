#pragma once

// Starts the launcher and runs its event loop.
int runLauncher(int argc, char** argv);
