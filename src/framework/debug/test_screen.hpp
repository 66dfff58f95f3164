#pragma once
// A developers' screen for trying the saved values, the music and the adverts by hand.
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/core/ref.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/scene.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/ui_image.hpp"

namespace knickets {

class Test : public engine::Component {
public:
    static constexpr const char* VALUE_KEY = "test";
    static constexpr float MUSIC_FADE = 2;  // seconds

    int value = 0;
    engine::Ref<engine::Text> text;
    engine::ClipPtr clip1, clip2;
    engine::Ref<engine::UiImage> adAvailability;  // green while an advert can be shown

    void IncrimentValue() { ++value; }
    void SaveToDisk();
    void LoadFromDisk();
    void SaveToCloud();
    void LoadFromCloud();
    void PlayMusic1();
    void PlayMusic2();
    void WatchAd();
    void SignIn() {}
    void OnNotificationFailure(const std::string& error);

    void Wake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    int listener_ = -1;
};

/// Lays the characters' templates out in rows for looking them over: one row per list, each template
/// `prefabOffset` after the last.
class TestPrefabLoader : public engine::Component {
public:
    engine::Vec3 prefabOffset{0};
    engine::Vec3 listOffset{0};
    std::vector<engine::TemplateBuilder> hubKnickets;
    std::vector<engine::TemplateBuilder> renderKnickets;
    std::vector<std::vector<engine::TemplateBuilder>*> lists;

    void LoadPrefabs();
    void Start() override { LoadPrefabs(); }
};

}  // namespace knickets
