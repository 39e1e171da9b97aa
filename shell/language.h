#pragma once

// The user-interface language (0 English, 1 Korean) from the "language" setting (0 the system's,
// 1 Korean, 2 English) and the system's Windows language id. Only the two catalogue blocks can
// come out: a Japanese system shows English.
int LanguageIndexOf(int languageSetting, int systemLanguage);
