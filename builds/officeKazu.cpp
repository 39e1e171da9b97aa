#include "builds/screenList.h"
#include "shell/programEntry.h"

int main(int argc, char** argv) {
    registerScreens();
    return runEdition(argc, argv, Edition::Office);
}
