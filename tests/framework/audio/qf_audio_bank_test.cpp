// Banks: sounds by "bank/group" name, read from their sheets.
#include <filesystem>

#include "audio_fixture.hpp"
#include "framework/audio/qf_audio_bank.hpp"

using namespace knickets;

TEST_F(AudioManagerTest, BankPlayPicksFromTheGroupAndScalesByTheEntryVolume) {
    // Both rows have the volume 0.5, so the result does not depend on which one is picked: 0.5 *
    // 0.8 = 0.4. The name check accepts either clip, so the "no" in the approved column does not
    // keep a row from being played.
    WriteBank("shop", "bell\tAudio/Effects/coin\t0.5\tyes\nbell\tAudio/Effects/success\t0.5\tno\n");
    auto source = QFAudioManager::Play("bell", "shop", false, 0.8f);
    ASSERT_TRUE(source);
    EXPECT_FLOAT_EQ(source->Volume(), 0.4f);
    const std::string name = source->Clip()->Name();
    EXPECT_TRUE(name == "coin" || name == "success") << name;
    EXPECT_GT(Frames(6), 0.01f);

    QFAudioManager::PlayMusic("bell", "shop", 0, 1, false);
    EXPECT_FLOAT_EQ(QFAudioManager::CurrentMusicSource().Volume(), 0.5f);
}

TEST_F(AudioManagerTest, MissingBankIsLookedUpOnceUntilUnloaded) {
    for (int i = 0; i < 2; ++i) EXPECT_FALSE(QFAudioManager::Play("bell", "later"));
    // Both plays log the message, so remembering that a bank is missing does not silence later
    // reports.
    EXPECT_EQ(CountLogged("[QFAudioManager] AudioBank later does not exists"), 2);
    // The sheet turning up later changes nothing until the name is forgotten.
    WriteBank("later", "bell\tAudio/Effects/coin\t1\tyes\n");
    EXPECT_FALSE(QFAudioManager::Play("bell", "later"));
    QFAudioManager::UnloadBank("later");
    EXPECT_TRUE(QFAudioManager::Play("bell", "later"));

    EXPECT_FALSE(QFAudioManager::Play("Bell", "later"));  // group names are case-sensitive
    EXPECT_EQ(CountLogged("[QFAudioManager] Bell does not exist in later"), 1);
    // Music with an unknown group logs the same line, raising the count from 1 to 2, and starts
    // nothing.
    QFAudioManager::PlayMusic("Bell", "later", 0);
    EXPECT_EQ(CountLogged("[QFAudioManager] Bell does not exist in later"), 2);
    EXPECT_FALSE(QFAudioManager::CurrentMusicSource().IsPlaying());
    EXPECT_FALSE(QFAudioBank::LoadBank("../Audio/Effects/coin"));  // a name, never a path
}

TEST_F(AudioManagerTest, SheetRowsThatCannotBeReadAreLoggedAndLeftOut) {
    // The note and the header are skipped without a message. Four rows are rejected: a volume of
    // 0, a volume that is no number, an empty group name and a row without a clip. The last row is
    // kept: a missing approved column reads as not approved, and the carriage return does not
    // spoil its volume.
    const auto bank = QFAudioBank::FromSheet("odd",
                                             "# a note\ngroup\tclip\tvolume\tapproved\n"
                                             "tap\tAudio/Effects/tap\t1\tyes\n"
                                             "tap\tAudio/Effects/tap\t0\tyes\n"
                                             "tap\tAudio/Effects/tap\tloud\n"
                                             "\tAudio/Effects/tap\t1\n"
                                             "empty\n"
                                             "pop\tAudio/Effects/pop-in\t0.7\r\n");
    ASSERT_EQ(bank->groups.size(), 2u);
    EXPECT_EQ(bank->groups[0].clips.size(), 1u);
    EXPECT_TRUE(bank->groups[0].clips[0].approved);
    EXPECT_FLOAT_EQ(bank->groups[1].clips[0].volume, 0.7f);
    EXPECT_FALSE(bank->groups[1].clips[0].approved);
    EXPECT_EQ(CountLogged("[QFAudioBank] AudioBank odd line "), 4);
    EXPECT_EQ(bank->GetRandomClip("nothing"), nullptr);

    AudioGroup group("made");
    group.AddClip(nullptr, 1, false);
    group.AddClip(nullptr, 2, true);
    // Both entries have a null clip, so the clip alone cannot tell them apart; the one with volume
    // 1 goes and the one with volume 2 stays. An entry that is not in the group removes nothing.
    group.RemoveClip(group.clips[0]);
    ASSERT_EQ(group.clips.size(), 1u);
    EXPECT_EQ(group.clips[0].volume, 2.f);
    AudioGroupClip stranger;
    group.RemoveClip(stranger);
    EXPECT_EQ(group.clips.size(), 1u);
}

TEST_F(AudioManagerTest, ShippedBanksNameRealSoundsWithAVolume) {
    int banks = 0;
    for (const auto& file : std::filesystem::directory_iterator(ContentBanks())) {
        const std::string name = file.path().stem().string();
        // The names come from the authored folder, but the bank is loaded through the assets root,
        // where SetUp has put the copies.
        const auto bank = QFAudioBank::LoadBank(name);
        ASSERT_TRUE(bank) << name;
        EXPECT_FALSE(bank->groups.empty()) << name;
        for (const AudioGroup& group : bank->groups)
            for (const AudioGroupClip& entry : group.clips) {
                EXPECT_TRUE(entry.clip) << name << "/" << group.name;
                EXPECT_GT(entry.volume, 0.f) << name << "/" << group.name;
            }
        ++banks;
    }
    // Without this an empty folder would pass, because the loop would check nothing.
    EXPECT_GT(banks, 0);
    // A rejected row is absent from the groups, so the loop cannot notice it; the log is searched
    // for errors as well.
    EXPECT_FALSE(Logged("[QFAudioBank]", engine::LogLevel::Error));
    EXPECT_TRUE(QFAudioManager::Play("click", "ui"));
}

TEST_F(AudioManagerTest, ReleasedSoundsComeBackWhenPlayedAgain) {
    auto source = QFAudioManager::Play("click", "ui");
    ASSERT_TRUE(source);
    // The test holds its own pointer to the clip, so it can still ask after the unload whether the
    // samples are there.
    const engine::ClipPtr tap = source->Clip();
    Frames(30);  // a short tap, long over
    QFAudioManager::UnloadUnusedAudio();
    EXPECT_FALSE(tap->Loaded());
    EXPECT_TRUE(QFAudioManager::Play(tap));
    EXPECT_GT(Frames(2), 0.01f);

    Frames(30);
    QFAudioManager::UnloadBank("ui");
    // Unloading the bank releases its sounds even though the test still holds this one.
    EXPECT_FALSE(tap->Loaded());
    EXPECT_TRUE(QFAudioManager::Play("click", "ui"));  // looked up again
}
