/*
 * Maps the language setting and system language to a catalogue index.
 */
#include "shell/language.h"

#include "platform/system.h"

int LanguageIndexOf(int languageSetting, int systemLanguage) {
    if (languageSetting == 1) return 1;
    if (languageSetting != 0) return 0;
    return systemLanguage == kLangKorean ? 1 : 0;
}
