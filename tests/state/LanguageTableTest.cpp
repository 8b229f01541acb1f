// The text table of all languages: completeness, the fill patterns, built texts and aliases.

#include "state/AllLanguages.h"
#include "state/LanguageTable.h"

#include "engine/core/Log.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace qv;

// Compares the packaged language file with the table built from it, then feeds small damaged
// inputs to the parser to pin down its fallbacks. The packaged tests share one load made for the
// whole suite and look at it from two sides: the table as callers read it, and the raw JSON, which
// tells how each list was meant to be filled. The last test builds tables of its own and uses none
// of that shared state.
const std::filesystem::path kAssets = std::filesystem::path(QV_SOURCE_DIR) / "assets";
// Both constants are positions in the table's language order, which starts with English at 0 and
// ends with Vietnamese at 10.
constexpr int kChinese = 9;
constexpr int kVietnamese = 10;

class PackagedTexts : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The capture has to exist before the load, or the lines logged while loading would be
        // missed; they are kept for the completeness test.
        const engine::log::Capture capture;
        AllLanguages::Load(kAssets, 300);  // the invitation reward of tuning/economy.json
        loadLog = capture.Lines();
        file = nlohmann::json::parse(qv::test::ReadFile(kAssets / "lang/all_languages.json"));
    }
    static const LanguageTable& Table() { return AllLanguages::Table(); }

    // Every list with the pattern it was filled by: plain lists and nested items.
    struct Marked {
        // Names the list in failure messages: the key alone for a plain list, the key with an
        // index such as key[1] for a nested item.
        std::string where;
        std::string pattern;
        // Points into the shared table and is null when the table has no such list, so check it
        // before use.
        const LanguageTable::TextList* list;
    };
    // Walks the raw JSON and pairs each pattern with the list the table holds under that key.
    // Fields with neither a pattern nor items are passed over. An item present in the file but
    // absent from the table comes out as a null list, so the caller reports it by name instead of
    // reading past the end.
    static std::vector<Marked> MarkedLists() {
        std::vector<Marked> out;
        for (const auto& field : file["fields"]) {
            const std::string key = field["key"];
            if (field.contains("pattern")) out.push_back({key, field["pattern"], Table().List(key)});
            if (field.contains("items")) {
                const auto items = Table().Items(key);
                for (std::size_t i = 0; i < field["items"].size(); ++i) {
                    out.push_back({key + "[" + std::to_string(i) + "]", field["items"][i]["pattern"],
                                   i < items.size() ? items[i] : nullptr});
                }
            }
        }
        return out;
    }

    inline static std::vector<std::string> loadLog;
    inline static nlohmann::json file;
};

TEST_F(PackagedTexts, EveryListHasElevenNonEmptyEntries) {
    // The message is built only when the check fails, so front() is never called on an empty log.
    EXPECT_TRUE(loadLog.empty()) << loadLog.front();
    // A field dropped while loading would make the two counts differ.
    ASSERT_EQ(Table().Keys().size(), file["fields"].size());
    for (const std::string& key : Table().Keys()) {
        // Nested items and the plain list go into one vector, so a key may have either or both,
        // but not neither.
        std::vector<const LanguageTable::TextList*> lists = Table().Items(key);
        if (const auto* plain = Table().List(key)) lists.push_back(plain);
        ASSERT_FALSE(lists.empty()) << key;
        for (const auto* list : lists) {
            for (int i = 0; i < LanguageTable::kLanguageCount; ++i) EXPECT_FALSE((*list)[i].empty()) << key << " " << i;
        }
    }
    ASSERT_EQ(Table().missionDesc().size(), 5u);
    for (const MissionDesc& desc : Table().missionDesc()) {
        ASSERT_EQ(desc.desc.size(), 11u);
        for (const std::string& text : desc.desc) EXPECT_FALSE(text.empty()) << desc.id;
    }
    EXPECT_EQ(Table().names().size(), 13u);
    EXPECT_FALSE(Table().Items("shopPackage").empty());
    EXPECT_EQ(AllLanguages::ItemText("shopPackage", 0, 0), "SMALL PACKAGE");
}

// In a "C" list no other language may show the Chinese text. In an "E" list indexes 1 to 9,
// Chinese included, repeat English, and only Vietnamese at 10 has its own text.
TEST_F(PackagedTexts, NoListShowsChineseOutsideChineseAndEListsRepeatEnglish) {
    std::size_t cLists = 0;
    std::size_t eLists = 0;
    for (const Marked& marked : MarkedLists()) {
        ASSERT_NE(marked.list, nullptr) << marked.where;
        const auto& list = *marked.list;
        if (marked.pattern == "C") {
            ++cLists;
            for (int i = 0; i < LanguageTable::kLanguageCount; ++i) {
                if (i != kChinese) {
                    EXPECT_NE(list[i], list[kChinese]) << marked.where << " " << i;
                }
            }
        }
        if (marked.pattern == "E") {
            ++eLists;
            for (int i = 1; i <= 9; ++i) EXPECT_EQ(list[i], list[0]) << marked.where << " " << i;
            EXPECT_NE(list[kVietnamese], list[0]) << marked.where;
        }
    }
    EXPECT_GT(cLists, 0u);  // the file does mark C lists, so the loop above checked something
    EXPECT_GT(eLists, 0u);
    // Mission texts have their own accessor and are not among the marked lists, so the Chinese
    // check is repeated for them.
    for (const MissionDesc& desc : Table().missionDesc()) {
        for (int i = 0; i < LanguageTable::kLanguageCount; ++i) {
            if (i != kChinese) {
                EXPECT_NE(desc.desc[i], desc.desc[kChinese]) << desc.id << " " << i;
            }
        }
    }
}

TEST_F(PackagedTexts, BuiltTextsJoinTheirPieces) {
    const std::string game = "Quil & Vantor - Multiplayer Runner";
    EXPECT_EQ(Table().gameName(), game);
    EXPECT_EQ(AllLanguages::Text("menuNoteInvite", 0),
              "Send out invitations to your friends <color=green>(300 coins/ friend)</color>. The more friends you "
              "invite, the more coins you will get.");
    for (int i = 0; i < LanguageTable::kLanguageCount; ++i) {
        EXPECT_NE(AllLanguages::Text("menuNoteInvite", i).find("300"), std::string::npos) << i;
        EXPECT_EQ(AllLanguages::Text("notifiTitle", i), game) << i;
        // Indexes 0 to 9 share the English sentence around the game name; Vietnamese has its own
        // and is checked after the loop.
        if (i < kVietnamese) {
            EXPECT_EQ(AllLanguages::Text("menuInforDetail", i), game + " is a fun, addicting, endless running game.");
            EXPECT_EQ(AllLanguages::Text("menuInforEnd", i), "points, in " + game + ", what about you?");
        }
    }
    EXPECT_EQ(AllLanguages::Text("menuInforDetail", kVietnamese),
              game + " rat vui. hap dan, mot the loai tro choi chay vo han.");
    EXPECT_EQ(AllLanguages::Text("menuInforEnd", kVietnamese), "diem, trong tro choi " + game + ", con ban thi sao?");

    // The invitation number is the value given when the table is built.
    const LanguageTable other = LanguageTable::Load(kAssets / "lang/all_languages.json", {450});
    for (int i = 0; i < LanguageTable::kLanguageCount; ++i) {
        EXPECT_NE(other.Text("menuNoteInvite", i).find("450"), std::string::npos) << i;
    }
}

TEST_F(PackagedTexts, AliasesReadTheListsTheyName) {
    const std::vector<std::string> upgrades = {"shopJetpack",      "shopSneaker",   "shopCoinMagnet",
                                               "shop2xMultiplier", "shopHoverbike", "shopHoverboard"};
    const auto items = Table().Items("upgradeName");
    ASSERT_EQ(items.size(), upgrades.size());
    // This compares pointers, not texts: an alias must lead to the very list it names, and an
    // equal copy would fail.
    for (std::size_t i = 0; i < upgrades.size(); ++i) EXPECT_EQ(items[i], Table().List(upgrades[i])) << i;
    // Item 1 of "itemNotice" stands for "shopDetailChestbox"; language 3 is German.
    EXPECT_EQ(AllLanguages::ItemText("itemNotice", 1, 3), AllLanguages::Text("shopDetailChestbox", 3));
}

TEST_F(PackagedTexts, LanguagesCarryCodesNamesFlagsAndFonts) {
    EXPECT_EQ(Table().listLanguage(),
              (std::vector<std::string>{"English", "Русский", "Français", "Deutsche", "Español", "Português", "عربى",
                                        "日本語", "한국어", "中文", "Tiếng Việt"}));
    for (int i = 0; i < LanguageTable::kLanguageCount; ++i) {
        // The table's codes must match the fixed array in AllLanguages position by position, so
        // that one index means the same language in both.
        EXPECT_EQ(Table().listLangShort()[i], AllLanguages::listLangShort[i]);
        EXPECT_TRUE(Table().listSupport()[i]);
    }
    const nlohmann::json sprites = nlohmann::json::parse(qv::test::ReadFile(kAssets / "sprites/sprites.json"));
    std::set<std::string> names;
    for (const auto& sprite : sprites["sprites"]) names.insert(sprite["name"].get<std::string>());
    // Each flag must name a sprite listed in the packaged sprite file.
    for (const std::string& flag : Table().listIconLang()) EXPECT_TRUE(names.contains(flag)) << flag;
    EXPECT_EQ(Table().listFontLangA().size(), 11u);
    EXPECT_EQ(Table().listFontLangB().size(), 11u);
    // Each language's own texts: "s" everywhere but Chinese; apply and cancel always differ.
    for (int i = 0; i < LanguageTable::kLanguageCount; ++i) {
        // Comparing two booleans checks both directions: the text must be "s" for every index but
        // 9, and must not be "s" at 9.
        EXPECT_EQ(AllLanguages::Text("timeUnit", i) == "s", i != kChinese) << i;
        EXPECT_NE(AllLanguages::Text("menuApply", i), AllLanguages::Text("menuCancel", i)) << i;
    }
}

TEST(LanguageTableFaults, UnknownKeysAndDamagedEntriesShowSomethingReadable) {
    // One input holds several faults: a single language entry, an empty Russian text, an alias to
    // a missing list, an unknown value and a field without text. Each must still give something to
    // show and leave a log line.
    const std::string text = R"({"gameName": "G", "languages": [{"code": "EN", "name": "English"}],
        "fields": [{"key": "a", "pattern": "own", "text": {"EN": "Hello", "CN": "你好", "RU": ""}},
                   {"key": "b", "aliasOf": ["a", "nope"]},
                   {"key": "c", "parts": [{"value": "gameName"}, {"value": "mystery"}]},
                   {"key": "d"}]})";
    const engine::log::Capture capture;
    const LanguageTable table = LanguageTable::Parse(text, "fixture", {});
    EXPECT_EQ(table.Text("a", 1), "Hello");  // RU empty: English
    // The Chinese text is found by its code although the languages list names only English.
    EXPECT_EQ(table.Text("a", 9), "你好");
    EXPECT_EQ(table.Text("a", 11), "a");      // past the last language
    EXPECT_EQ(table.Text("a", -1), "a");
    // An unknown key comes back as the text itself.
    EXPECT_EQ(table.Text("zzz", 0), "zzz");
    EXPECT_EQ(table.ItemText("b", 0, 0), "Hello");
    EXPECT_EQ(table.ItemText("b", 1, 0), "b");  // the unknown alias target is left out
    // The known part gives "G" and the unknown one adds nothing.
    EXPECT_EQ(table.Text("c", 4), "G");
    EXPECT_EQ(table.Text("d", 0), "d");
    EXPECT_EQ(table.listLangShort()[5], "PT");  // a missing language still has its code
    for (const char* fragment : {"a has no RU text", "b names an unknown list \"nope\"", "unknown value \"mystery\"",
                                 "1 languages instead of 11", "language 1 should be RU", "d holds no text"}) {
        EXPECT_TRUE(capture.Contains(fragment)) << fragment;
    }

    // Cut-off JSON and a missing file still yield a usable table, one that answers each lookup
    // with its key.
    EXPECT_EQ(LanguageTable::Parse("[1,2", "fixture", {}).Text("menuPlay", 0), "menuPlay");
    qv::test::TempFolder folder;
    EXPECT_EQ(LanguageTable::Load(folder / "missing.json", {}).Text("menuPlay", 3), "menuPlay");
}

}  // namespace
