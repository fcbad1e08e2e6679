#include <set>

#include <gtest/gtest.h>

#include "engine/Assets.h"
#include "engine/Text.h"
#include "localization/LocalizationDictionary.h"
#include "players/Player.h"

namespace localization {
namespace {

struct Dictionary : LocalizationDictionary {
    using LocalizationDictionary::parseAndFillDic;
    using LocalizationDictionary::reserveDictionary;
};

class DictionaryTest : public testing::Test {
protected:
    int errors(const std::string& message) {
        return game.count("log", "[!!!LOCALISATION ERROR!!!] " + message);
    }

    players::Player game;
    Dictionary dictionary;
};

TEST_F(DictionaryTest, ReadsLinesByTheRules) {
    const struct {
        const char *file, *key, *value;
    } cases[] = {
        {"KEY=value\r\n", "KEY", "value"},
        {"KEY=ends in LF alone\n", "KEY", "ends in LF alone"},
        {"KEY=no line end, café", "KEY", "no line end, café"},
        {"KEY=a=b\r\n", "KEY", "a=b"},
        {"KEY=one\\two\\three\r\n", "KEY", "one\ntwo\nthree"},
        {"KEY=first\r\nKEY=second\r\n", "KEY", "second"},
        {"KEY =spaced\r\n", "KEY", ""},
        {"KEY =spaced\r\n", "KEY ", "spaced"},
        {"=nameless\r\n", "", "nameless"},
        {"/KEY=comment\r\n", "/KEY", ""},
        {" KEY=indented\r\n", " KEY", ""},
        {"K=語\r\n", "K", ""},
        {"K=🎂\r\n", "K", "🎂"},
        {"OTHER=nothing stays from the file before\r\n", "K", ""},
    };
    for (const auto& [file, key, value] : cases) {
        dictionary.parseAndFillDic(file);
        EXPECT_EQ(dictionary.getTxt(key), value) << file;
    }
}

TEST_F(DictionaryTest, ReportsALineWithoutASignAndReadsOn) {
    dictionary.parseAndFillDic("\r\nno sign here\r\nKEY=value\r\n");
    EXPECT_EQ(errors("sign '=' not exist in line:2"), 1);
    EXPECT_EQ(dictionary.getTxt("KEY"), "value");
}

TEST_F(DictionaryTest, AbsentAndEmptyTextsComeFromTheReserve) {
    dictionary.reserveDictionary("halvane/UK");
    dictionary.parseAndFillDic("IDS_TR_NEW=\r\nIDS_TR_INSTALL=Asenna\r\n");
    EXPECT_EQ(dictionary.getTxt("IDS_TR_INSTALL"), "Asenna");
    EXPECT_EQ(dictionary.getTxt("IDS_TR_NEW"), "New");
    EXPECT_EQ(dictionary.getTxt("IDS_TR_MORE_GAMES"), "more games");
    EXPECT_EQ(dictionary.getTxt("NOWHERE"), "");
    EXPECT_EQ(errors("::getTxt text is absent: IDS_TR_NEW"), 1);
    EXPECT_EQ(errors("::getTxt text is absent: NOWHERE"), 2);
}

std::set<std::string> filledKeys(std::string_view file) {
    std::set<std::string> keys;
    for (const std::string& line : engine::split(file, '\n')) {
        const std::size_t sign = line.find('=');
        if (sign != std::string::npos && !line.ends_with("=\r")) keys.insert(line.substr(0, sign));
    }
    return keys;
}

TEST_F(DictionaryTest, EveryBuiltInFileIsWellFormedAndComplete) {
    const auto gameKeys = filledKeys(languageFile("EN"));
    const auto publisherKeys = filledKeys(languageFile("halvane/EN"));
    EXPECT_EQ(gameKeys.size(), 85u);
    EXPECT_EQ(publisherKeys.size(), 3u);

    const auto paths = engine::assetsIn("lang");
    EXPECT_EQ(paths.size(), 26u + 27u);
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        const std::string_view file = engine::asset(path).value();
        EXPECT_TRUE(file.starts_with("\xEF\xBB\xBF"));
        EXPECT_TRUE(file.ends_with("\r\n// end of document DO NOT REMOVE THAT LINE\r\n"));
        EXPECT_EQ(engine::split(file, '\r').size(), engine::split(file, '\n').size());
        EXPECT_EQ(filledKeys(file.substr(3)), path.starts_with("lang/halvane/") ? publisherKeys : gameKeys);
    }
}

}  // namespace
}  // namespace localization
