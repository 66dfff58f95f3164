// The preference store through a real file in a scratch folder.
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>

#include "engine/storage/data_folder.hpp"
#include "engine/storage/instance_lock.hpp"
#include "engine/storage/preferences.hpp"
#include "engine/storage/storage.hpp"
#include "engine_fixture.hpp"
#include "support/read_only_folder.hpp"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Every test gets a scratch folder of its own with the store already open on it, and a log
// listener that counts the error lines. The store and the listener are static state that outlives
// a test, so TearDown has to undo both.
class PreferencesTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // An array rather than a pointer to the literal, because mkdtemp writes the unique ending
        // over the six X's in place.
        char name[] = "/tmp/knickets-prefs-XXXXXX";
        folder_ = ::mkdtemp(name);
        ASSERT_TRUE(Preferences::Open(folder_));
        // Adds 1 for a line at Error level and 0 for others. It is set after the first Open, so
        // the count starts once the store is ready.
        previous_ = Log::SetListener([this](const LogLine& line) { errors_ += line.level == LogLevel::Error; });
    }
    void TearDown() override {
        // The listener holds this fixture's address, so it goes back first. The store is closed
        // before its folder is deleted from under it.
        Log::SetListener(previous_);
        Preferences::Close();
        fs::remove_all(folder_);
        EngineTest::TearDown();
    }
    // Closes without flushing, so whatever is read afterwards came from the disk. Changes not yet
    // flushed are lost here, which the flush test relies on.
    void Reopen() {
        Preferences::Close();
        ASSERT_TRUE(Preferences::Open(folder_));
    }
    fs::path File() const { return folder_ / Preferences::FILE_NAME; }
    // Reads the bytes untranslated. A file that cannot be opened gives an empty string.
    static std::string Contents(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    fs::path folder_;
    int errors_ = 0;
    std::function<void(const LogLine&)> previous_;
};

TEST_F(PreferencesTest, ValuesSurviveAReopenWithTheirKinds) {
    Preferences::SetInt("Coins", -42);
    Preferences::SetFloat("Volume", 0.3f);
    // NaN, infinity and the least int are the values a number format loses most easily.
    // -2147483648 has no positive counterpart in 32 bits, so reading the digits first and negating
    // afterwards would overflow.
    Preferences::SetFloat("Nan", std::numeric_limits<float>::quiet_NaN());
    Preferences::SetFloat("Far", -std::numeric_limits<float>::infinity());
    Preferences::SetInt("Least", std::numeric_limits<int32_t>::min());
    Preferences::SetString("Name", "Pip 🐱 ピップ");
    Preferences::SetString("Empty", "");
    Preferences::SetInt("Gone", 1);
    ASSERT_TRUE(Preferences::Flush());
    // The key is flushed once before it is deleted, so the second flush has to take it out of a
    // file that already held it.
    Preferences::Delete("Gone");
    ASSERT_TRUE(Preferences::Flush());
    Reopen();

    EXPECT_EQ(Preferences::GetInt("Coins"), -42);
    // Compared exactly: 0.3f has no exact binary form, so a value rounded on its way through the
    // file would fail.
    EXPECT_EQ(Preferences::GetFloat("Volume"), 0.3f);
    // NaN differs even from itself, so EXPECT_EQ could not pass. The default of 1 makes sure the
    // NaN was read and not merely missing.
    EXPECT_TRUE(std::isnan(Preferences::GetFloat("Nan", 1)));
    EXPECT_EQ(Preferences::GetFloat("Far"), -std::numeric_limits<float>::infinity());
    EXPECT_EQ(Preferences::GetInt("Least"), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(Preferences::GetString("Name"), "Pip 🐱 ピップ");
    // An empty string is a stored value, and Has tells it apart from a missing key.
    EXPECT_TRUE(Preferences::Has("Empty"));
    EXPECT_FALSE(Preferences::Has("Gone"));
    // Another kind reads as the default.
    EXPECT_EQ(Preferences::GetFloat("Coins", 7.5f), 7.5f);
    EXPECT_EQ(Preferences::GetInt("Name", 3), 3);
    EXPECT_EQ(Preferences::GetString("Volume", "x"), "x");
    EXPECT_EQ(Preferences::GetInt("Missing", 9), 9);
    EXPECT_EQ(Preferences::KindOf("Coins"), PreferenceKind::Int);
    EXPECT_EQ(Preferences::KindOf("Volume"), PreferenceKind::Float);
    EXPECT_EQ(Preferences::KindOf("Name"), PreferenceKind::Text);
    EXPECT_EQ(Preferences::KindOf("Gone"), std::nullopt);
    // "Coins" was set first and also comes first alphabetically, so this holds for either order.
    EXPECT_EQ(Preferences::Keys().front(), "Coins");

    // A new kind replaces the old one under the same key.
    Preferences::SetString("Coins", "many");
    // No flush stands between the clearing and the new key, so the single flush below has to carry
    // both: the old keys go and "After" stays.
    Preferences::DeleteAll();
    Preferences::SetInt("After", 2);
    ASSERT_TRUE(Preferences::Flush());
    Reopen();
    EXPECT_FALSE(Preferences::Has("Coins"));
    EXPECT_FALSE(Preferences::Has("Volume"));
    EXPECT_EQ(Preferences::GetInt("After"), 2);
}

TEST_F(PreferencesTest, OnlyAFlushWritesAndANeedlessOneTouchesNothing) {
    Preferences::SetInt("Kept", 1);
    ASSERT_TRUE(Preferences::Flush());
    const auto written = fs::last_write_time(File());
    EXPECT_FALSE(Preferences::HasUnsavedChanges());
    // With nothing to save, Flush still reports success, and the unchanged file time shows that it
    // wrote nothing.
    EXPECT_TRUE(Preferences::Flush());
    EXPECT_EQ(fs::last_write_time(File()), written);

    Preferences::SetInt("Unflushed", 1);
    EXPECT_TRUE(Preferences::HasUnsavedChanges());
    Reopen();
    EXPECT_TRUE(Preferences::Has("Kept"));
    EXPECT_FALSE(Preferences::Has("Unflushed"));
}

TEST_F(PreferencesTest, DamagedFileIsKeptAsideAndTheLastGoodCopyComesBack) {
    Preferences::SetInt("Coins", 1);
    ASSERT_TRUE(Preferences::Flush());
    // Two flushes with different values tell which copy comes back: it must be the latest flushed
    // one, 2, not the 1 before it.
    Preferences::SetInt("Coins", 2);
    ASSERT_TRUE(Preferences::Flush());

    // The second round damages the file again after a recovery, so it passes only if the first
    // round left a good copy behind.
    for (int round = 1; round <= 2; ++round) {
        Preferences::Close();
        // Round 1 fills the file with 'B' and round 2 with 'C', so the files set aside can be told
        // apart.
        const std::string garbage(4096, char('A' + round));
        std::ofstream(File(), std::ios::binary | std::ios::trunc) << garbage;
        ASSERT_TRUE(Preferences::Open(folder_));
        EXPECT_EQ(Preferences::GetInt("Coins"), 2) << "round " << round;
        // Each damaged file is kept, none written over.
        const fs::path aside =
            round == 1 ? fs::path(File().string() + ".damaged") : fs::path(File().string() + ".damaged.2");
        EXPECT_EQ(Contents(aside), garbage);
    }
    // Still round 1's bytes after round 2, which had to pick the ".damaged.2" name.
    EXPECT_EQ(Contents(File().string() + ".damaged").front(), 'B');
    EXPECT_EQ(errors_, 2);
    ExpectFaults(0);
}

TEST_F(PreferencesTest, FailedWriteIsReportedKeptAndRetried) {
    Preferences::SetInt("Coins", 1);
    ASSERT_TRUE(Preferences::Flush());
    {
        // The folder refuses writes until this block ends, which leaves the flush after it free to
        // succeed.
        ReadOnlyFolder lock(folder_);
        Preferences::SetInt("Coins", 5);
        Preferences::SetString("Name", "Pip");
        EXPECT_FALSE(Preferences::Flush());
        EXPECT_FALSE(Preferences::Flush());
        EXPECT_TRUE(Preferences::LastFlushFailed());
        EXPECT_FALSE(Preferences::LastError().empty());
        EXPECT_EQ(errors_, 1);  // said once, not at every try
        // A failed flush loses nothing in memory: the new value is still read, and it still counts
        // as unsaved.
        EXPECT_EQ(Preferences::GetInt("Coins"), 5);
        EXPECT_TRUE(Preferences::HasUnsavedChanges());
    }
    EXPECT_TRUE(Preferences::Flush());
    EXPECT_FALSE(Preferences::LastFlushFailed());
    // Reading from disk shows that the retry wrote both changes made while the folder was locked.
    Reopen();
    EXPECT_EQ(Preferences::GetInt("Coins"), 5);
    EXPECT_EQ(Preferences::GetString("Name"), "Pip");
}

TEST_F(PreferencesTest, SecondCopyOnTheSameFolderIsRefused) {
    std::string error;
    auto first = InstanceLock::Acquire(folder_, &error);
    ASSERT_TRUE(first) << error;
    // The lock is refused even within the same process, as long as the first holder lives.
    EXPECT_FALSE(InstanceLock::Acquire(folder_, &error));
    EXPECT_NE(error.find("already running"), std::string::npos) << error;
    // Dropping the holder frees the folder, so the next attempt succeeds.
    first.reset();
    EXPECT_TRUE(InstanceLock::Acquire(folder_, &error));
}

TEST_F(PreferencesTest, DataFolderIsMadeWhenMissingAndRefusedWhenNotWritable) {
    EXPECT_EQ(DataFolder::Choose(std::string("/some/where")), "/some/where");
    const char* old = std::getenv("XDG_DATA_HOME");
    // Copied before setenv, which may invalidate the pointer from getenv. Afterwards the old
    // pointer is only tested for null.
    const std::string saved = old ? old : "";
    ::setenv("XDG_DATA_HOME", "/xdg/data", 1);
    EXPECT_EQ(DataFolder::Choose(), "/xdg/data/Knickets");
    // A variable that was not set is unset again rather than left empty, so later tests see the
    // environment as it was.
    old ? ::setenv("XDG_DATA_HOME", saved.c_str(), 1) : ::unsetenv("XDG_DATA_HOME");

    std::string error;
    // Neither level exists yet, so Use has to make the parent as well.
    const auto nested = folder_ / "a" / "b";
    EXPECT_TRUE(DataFolder::Use(nested, &error)) << error;
    EXPECT_TRUE(fs::is_directory(nested));
    EXPECT_EQ(DataFolder::File("x.txt"), (nested / "x.txt").string());

    ReadOnlyFolder lock(nested);
    EXPECT_FALSE(DataFolder::Use(nested, &error));
    EXPECT_NE(error.find(nested.string()), std::string::npos) << error;
    // A folder that would have to be made inside a read-only one is refused too.
    EXPECT_FALSE(DataFolder::Use((nested / "c").string(), &error));
}

TEST_F(PreferencesTest, StorageStartsOncePerFolderAndFlushesAtTheEnd) {
    // SetUp opened the store on the scratch folder. It is closed here so that Storage can open it
    // on a folder of its own.
    Preferences::Close();
    std::string error;
    const std::string data = (folder_ / "data").string();
    ASSERT_TRUE(Storage::Start(data, &error)) << error;
    Preferences::SetInt("Coins", 12);
    // A second copy of the game on the same folder.
    EXPECT_FALSE(InstanceLock::Acquire(data, &error));
    // The test never calls Flush, so the 12 read after the next start was written by Finish. That
    // start also needs the lock to have been released.
    EXPECT_TRUE(Storage::Finish());

    ASSERT_TRUE(Storage::Start(data, &error)) << error;
    EXPECT_EQ(Preferences::GetInt("Coins"), 12);
    EXPECT_TRUE(Storage::Finish());
}

}  // namespace
