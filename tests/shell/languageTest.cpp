#include "shell/language.h"

#include "dbimage/textCatalogue.h"

#include <gtest/gtest.h>

TEST(Language, SettingOrSystemLanguageChoosesOneOfTheTwoBlocks) {
    // Rows: "language" setting; columns: system language 1042 (Korean), 1033 (English, US),
    // 1041 (Japanese), 0 (any other).
    struct Case {
        int setting;
        int korean, english, japanese, other;
    };
    const Case cases[] = {
        {0, 1, 0, 0, 0},
        {1, 1, 1, 1, 1},
        {2, 0, 0, 0, 0},
        {5, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.setting);
        EXPECT_EQ(LanguageIndexOf(c.setting, 1042), c.korean);
        EXPECT_EQ(LanguageIndexOf(c.setting, 1033), c.english);
        EXPECT_EQ(LanguageIndexOf(c.setting, 1041), c.japanese);
        EXPECT_EQ(LanguageIndexOf(c.setting, 0), c.other);
    }
    // A Japanese system reads the English block.
    EXPECT_EQ(catalogueText(LanguageIndexOf(0, 1041), 19), "&Load File");
}
