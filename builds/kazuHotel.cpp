/*
 * Starts the OKAZU edition through runEdition, with no registerScreens call before it.
 */
#include "shell/programEntry.h"

int main(int argc, char** argv) { return runEdition(argc, argv, Edition::OKAZU); }
