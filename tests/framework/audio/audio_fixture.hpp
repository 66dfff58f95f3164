#pragma once
// The audio manager with a loopback device, so that tests hear real samples, and an assets folder that
// holds the real baked sounds beside the shipped banks and any bank a test writes.
#include <filesystem>
#include <fstream>
#include <numbers>
#include <string>

#include "engine/audio/audio.hpp"
#include "engine/audio/audio_mixer.hpp"
#include "engine/core/assets.hpp"
#include "framework/audio/qf_audio_manager.hpp"
#include "framework/framework_fixture.hpp"

class AudioManagerTest : public FrameworkTest {
protected:
    static constexpr int RATE = engine::Audio::LOOPBACK_RATE;
    static constexpr int SAMPLES_PER_FRAME = RATE / 60;

    void SetUp() override {
        FrameworkTest::SetUp();
        engine::Audio::Install();
        engine::AudioMixer::Reset();
        ASSERT_TRUE(engine::Audio::OpenLoopback(RATE));
        bakedRoot_ = engine::Assets::Root();
        assets_ = std::filesystem::path(folder) / "assets";
        std::filesystem::create_directories(assets_ / "Banks");
        std::filesystem::create_directory_symlink(std::filesystem::path(bakedRoot_) / "Audio", assets_ / "Audio");
        for (const auto& bank : std::filesystem::directory_iterator(ContentBanks()))
            std::filesystem::copy_file(bank.path(), assets_ / "Banks" / bank.path().filename());
        engine::Assets::SetRoot(assets_.string());
    }
    void TearDown() override {
        FrameworkTest::TearDown();
        engine::Audio::CloseDevice();
        engine::AudioMixer::Reset();
        engine::Assets::SetRoot(bakedRoot_);
    }

    /// The banks as they are authored.
    static std::filesystem::path ContentBanks() {
        return std::filesystem::path(__FILE__).parent_path() / "../../../content/banks";
    }
    void WriteBank(const std::string& name, const std::string& rows) {
        std::ofstream(assets_ / "Banks" / (name + ".tsv")) << "group\tclip\tvolume\tapproved\n" << rows;
    }

    static engine::ClipPtr Sine(float hz, float seconds, const std::string& name = "sine") {
        std::vector<int16_t> samples(size_t(seconds * RATE));
        for (size_t i = 0; i < samples.size(); ++i)
            samples[i] = int16_t(std::lround(0.5 * 32767 * std::sin(2 * std::numbers::pi * hz * double(i) / RATE)));
        return engine::AudioClip::FromSamples(name, RATE, 1, std::move(samples));
    }

    /// Runs frames and mixes what they played; returns the loudest sample of the last one.
    static float Frames(int n) {
        float peak = 0;
        for (int i = 0; i < n; ++i) {
            RunFrames(1);
            peak = 0;
            for (float s : engine::Audio::Render(SAMPLES_PER_FRAME)) peak = std::max(peak, std::abs(s));
        }
        return peak;
    }
    /// Seconds of real time, as frames.
    static float Seconds(float seconds) { return Frames(int(std::lround(seconds * 60))); }

private:
    std::string bakedRoot_;
    std::filesystem::path assets_;
};
