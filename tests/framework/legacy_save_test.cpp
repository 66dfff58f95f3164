// A save from the first generation of the game comes over once, with each value in its kind; a save
// that cannot be read costs nothing and keeps nothing from starting.
#include <filesystem>
#include <fstream>

#include "engine/storage/data_folder.hpp"
#include "engine/storage/preferences.hpp"
#include "framework/framework_fixture.hpp"
#include "framework/prefs/qf_android_prefs.hpp"
#include "framework/prefs/qf_player_prefs.hpp"
#include "support/read_only_folder.hpp"

using namespace knickets;
using engine::PreferenceKind;
using engine::Preferences;

namespace {

class LegacySaveTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        ASSERT_TRUE(engine::DataFolder::Use(folder));
    }
    void Plant(const std::string& text) const { std::ofstream(QFAndroidPrefs::FilePath(), std::ios::binary) << text; }
    static bool FileThere() { return std::filesystem::exists(QFAndroidPrefs::FilePath()); }
};

TEST_F(LegacySaveTest, PlantedSaveIsMigratedOnce) {
    Plant("total_coins,42\nprogress,0.5\nplayer_name,Bea\nhappy,true\n\ngibberish line\nbig,1e3\r\n");
    QFAndroidPrefs::Load();

    EXPECT_FALSE(FileThere()) << "deleted once it was saved";
    EXPECT_EQ(Preferences::KindOf("total_coins"), PreferenceKind::Int);
    EXPECT_EQ(Preferences::KindOf("progress"), PreferenceKind::Float);
    EXPECT_EQ(Preferences::KindOf("happy"), PreferenceKind::Text);
    EXPECT_EQ(Preferences::KindOf("big"), PreferenceKind::Float) << "a carriage return does not spoil a number";
    EXPECT_FALSE(Preferences::Has("gibberish line"));

    Reopen();  // what the next start reads from the disk
    EXPECT_EQ(QFPlayerPrefs::GetInt("total_coins"), 42);
    EXPECT_FLOAT_EQ(QFPlayerPrefs::GetFloat("progress"), 0.5f);
    EXPECT_EQ(QFPlayerPrefs::GetString("player_name"), "Bea");
    EXPECT_FLOAT_EQ(QFPlayerPrefs::GetFloat("big"), 1000.f);
    EXPECT_EQ(QFPlayerPrefs::GetLastCodeVersion(), QFPlayerPrefs::QF_CODE_VERSION);

    Plant("total_coins,7\n");  // the next start: already brought over
    QFPlayerPrefs::SetInt("total_coins", 50);
    QFAndroidPrefs::Load();
    EXPECT_EQ(QFPlayerPrefs::GetInt("total_coins"), 50);
    EXPECT_TRUE(FileThere());
}

TEST_F(LegacySaveTest, OnlyAStoreOlderThanTheFirstVersionMigrates) {
    for (const auto& [version, migrates] : {std::pair{"0.9", true}, {"1.0", false}, {"", true}}) {
        Preferences::DeleteAll();
        if (*version) Preferences::SetString(QFPlayerPrefs::LAST_SAVED_QF_CODE_VERSION, version);
        Plant("keys,3\n");
        QFAndroidPrefs::Load();
        EXPECT_EQ(QFPlayerPrefs::HasKey("keys"), migrates) << version;
        EXPECT_EQ(FileThere(), !migrates) << version;
        std::filesystem::remove(QFAndroidPrefs::FilePath());
    }
}

TEST_F(LegacySaveTest, LinesAreCutAtTheirFirstSeparator) {
    using Entries = std::vector<std::pair<std::string, std::string>>;
    const struct {
        const char* text;
        Entries entries;
    } cases[] = {
        {"a,1\nb,2,3\n", {{"a", "1"}, {"b", "2,3"}}},
        {"name,Bea|Lou\ncoins|5\n", {{"name,Bea", "Lou"}, {"coins", "5"}}},  // one "|" anywhere decides
        {"a|x|y\r\n\n|empty key\nnosep\n", {{"a", "x|y\r"}, {"", "empty key"}}},
        {"a,1\nb,2\na,3", {{"a", "3"}, {"b", "2"}}},  // the later line is the newer
        {"", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(QFAndroidPrefs::GetLegacyDict(c.text), c.entries) << c.text;
}

TEST_F(LegacySaveTest, DamagedSaveLosesNothingAndStopsNothing) {
    QFPlayerPrefs::SetInt("total_gems", 12);

    // Not a file at all: it stays, and so does everything in the store.
    std::filesystem::create_directory(QFAndroidPrefs::FilePath());
    QFAndroidPrefs::Load();
    EXPECT_TRUE(FileThere());
    EXPECT_EQ(QFPlayerPrefs::GetInt("total_gems"), 12);
    std::filesystem::remove(QFAndroidPrefs::FilePath());

    // Torn and binary: what can be read comes over as it stands, and nothing else changes.
    Plant(std::string("coins,9\n\xff\xfe,\x01\x02\0junk\nname,B\xe9\n", 27) + "half");
    QFAndroidPrefs::Load();
    EXPECT_EQ(QFPlayerPrefs::GetInt("coins"), 9);
    EXPECT_EQ(QFPlayerPrefs::GetString("name"), "B\xe9");
    EXPECT_EQ(QFPlayerPrefs::GetInt("total_gems"), 12);
    EXPECT_FALSE(FileThere());
}

TEST_F(LegacySaveTest, TheOldSaveStaysUntilTheNewOneIsOnDisk) {
    // The old save in a folder of its own, so that only the store's write fails.
    ASSERT_TRUE(engine::DataFolder::Use(folder + "/data"));
    ASSERT_TRUE(Preferences::Flush());
    Plant("total_coins,42\n");
    {
        ReadOnlyFolder locked(folder);
        QFAndroidPrefs::Load();
        EXPECT_TRUE(Preferences::LastFlushFailed());
        EXPECT_TRUE(FileThere()) << "a crash now must not lose the coins";
    }
    Reopen();  // the next start: the store never got them, the file still has them
    QFAndroidPrefs::Load();
    EXPECT_FALSE(FileThere());
    Reopen();
    EXPECT_EQ(QFPlayerPrefs::GetInt("total_coins"), 42);
}

}  // namespace
