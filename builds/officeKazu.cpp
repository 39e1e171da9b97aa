/*
 * Office edition entry: registers every screen class and the office console keys before
 * runEdition.
 */
#include "builds/screenList.h"
#include "editions/officeConsoleKeys.h"
#include "shell/programEntry.h"

int main(int argc, char** argv) {
    registerScreens();
    bindOfficeConsoleKeys();
    return runEdition(argc, argv, Edition::Office);
}
