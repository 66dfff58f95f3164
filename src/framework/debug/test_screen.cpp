/*
 * Wires a test value to the saved preferences and redraws it every frame, next to a colour that
 * tells whether an advert is available. A key listener, held from Wake to OnDestroy, reloads the
 * value when its key is reported as changed. The second component only lays out templates in rows.
 */
#include "framework/debug/test_screen.hpp"

#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/scene/object.hpp"
#include "engine/storage/data_folder.hpp"
#include "engine/storage/preferences.hpp"
#include "framework/ads/qf_ad_manager.hpp"
#include "framework/audio/qf_audio_manager.hpp"
#include "framework/prefs/qf_player_prefs.hpp"

namespace knickets {

void Test::Wake() {
    QFPlayerPrefs::Init();
    listener_ = QFPlayerPrefs::AddKeyChangeListener([this](const std::vector<std::string>& keys) {
        // The listener receives a batch of changed keys; batches without this screen's key are
        // ignored.
        if (std::find(keys.begin(), keys.end(), VALUE_KEY) == keys.end()) return;
        engine::Log::Info("test callback, key 'test'");
        LoadFromDisk();
    });
    // Straight into the engine's store, then read back through the game's own.
    engine::Preferences::SetInt("testInt", 0);
    engine::Preferences::SetString("testString", "1");
    engine::Preferences::SetFloat("testFloat", 2);
    engine::Preferences::Flush();
    QFPlayerPrefs::GetInt("testInt");
    QFPlayerPrefs::GetString("testString");
    QFPlayerPrefs::GetFloat("testFloat");
}

void Test::Start() {
    value = QFPlayerPrefs::GetInt(VALUE_KEY, 0);
    engine::Log::Info(engine::DataFolder::Path());
}

void Test::Update() {
    if (text) text->SetText(std::to_string(value));
    if (adAvailability)
        adAvailability->color = QFAdManager::AdAvailable() ? engine::Color{0, 1, 0, 1} : engine::Color{1, 0, 0, 1};
}

void Test::OnDestroy() {
    // The callback captures this component, so it must not outlive it. A negative id means that
    // Wake never registered one.
    if (listener_ >= 0) QFPlayerPrefs::RemoveKeyChangeListener(listener_);
}

void Test::SaveToDisk() {
    QFPlayerPrefs::SetInt(VALUE_KEY, value);
}

// Replaces the value on screen, so increments that were not saved are lost; a missing key gives 0.
void Test::LoadFromDisk() {
    value = QFPlayerPrefs::GetInt(VALUE_KEY, 0);
}

void Test::SaveToCloud() {
    QFPlayerPrefs::SaveToCloud();
}

void Test::LoadFromCloud() {
    QFPlayerPrefs::LoadFromCloud();
}

void Test::PlayMusic1() {
    QFAudioManager::PlayMusic(clip1, MUSIC_FADE, 1, true, QFAudioManager::FadeTypes::CrossFade);
}

void Test::PlayMusic2() {
    QFAudioManager::PlayMusic(clip2, MUSIC_FADE, 1, true, QFAudioManager::FadeTypes::CrossFade);
}

void Test::WatchAd() {
    // Each of the three outcomes (watched, failed, aborted) only writes to the log.
    QFAdManager::ShowAd(
        "test", [] { engine::Log::Info("AdWatchSuccess"); },
        [](const std::string& error) { engine::Log::Error(error); }, [] { engine::Log::Info("Ad Aborted"); });
}

void Test::OnNotificationFailure(const std::string& error) {
    engine::Log::Error(error);
}

void TestPrefabLoader::LoadPrefabs() {
    // Points at this component's own lists. Assigning instead of appending keeps it at two
    // entries, but another call still adds new rows.
    lists = {&hubKnickets, &renderKnickets};
    engine::Vec3 at = Host().transform.Position();
    for (std::vector<engine::TemplateBuilder>* list : lists) {
        engine::Object& row = Host().AddChild("List");
        row.transform.SetPosition(at);
        engine::Vec3 place = at;
        // With a start at x 0 and a prefabOffset of 2 along x, three templates are placed at 0, 2
        // and 4.
        for (const engine::TemplateBuilder& build : *list) {
            engine::Instantiate(build, &row, place, engine::Quat{1, 0, 0, 0});
            place += prefabOffset;
        }
        at = Host().transform.Position() + listOffset;
    }
}

}  // namespace knickets
