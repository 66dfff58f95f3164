#pragma once
// The two lists of backgrounds: the full-screen picker the editor opens on, where a choice starts the
// picture, and the list inside the editor, where a choice changes the picture's background. Both start
// with a button to the photo gallery, and list the gallery photo picked last, second.
#include <functional>
#include <vector>

#include "engine/core/ref.hpp"
#include "engine/core/routine.hpp"
#include "engine/render/sprite.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/scene.hpp"
#include "minigames/puzzle/sticker_editor/background_loader.hpp"
#include "minigames/puzzle/sticker_editor/sticker_data.hpp"

namespace engine {
class Object;
}

namespace knickets {
class CameraRollPicker;
}

namespace knickets::stationery_shop {

class StationeryShopController;

class BackgroundListBase : public engine::Component {
public:
    engine::TemplateBuilder backgroundListItem;
    engine::TemplateBuilder cameraRollPickerListItem;
    StationeryShopBackgrounds backgroundDefinitions;
    engine::Ref<engine::Object> backgroundList;  // receives the items
    engine::Ref<CameraRollPicker> cameraRollPicker;

    /// Makes the whole list at once.
    void FillList();
    /// Makes the list a frame's budget at a time; `done` once the last background is in.
    engine::RoutineHandle FillListOverFrames(std::function<void()> done);
    /// Hears the gallery picker's pictures; the scene calls it once the picker is set.
    void ListenToPicker();
    void OpenCameraRoll();
    void ShowCameraRollBackground();
    engine::Object* CameraRollItem() const { return cameraRollPickerListItemInstance_.Get(); }

    void OnAppPause(bool paused) override;

protected:
    /// The gallery photo's item was tapped.
    virtual void Choose(engine::SpriteRef picture) = 0;
    /// Shows one of our backgrounds, chosen and now loaded.
    virtual void Apply(engine::SpriteRef picture) = 0;
    /// Seconds from the tap on one of our backgrounds to its showing: the button's squash.
    virtual float ChoiceDelay() const { return 0; }
    /// One of our backgrounds was tapped: it loads while the delay passes and shows once both are over,
    /// the old picture staying until then. A later choice replaces it.
    void ChooseBackground(const std::string& path);
    /// A new choice: a background still on its way is not shown. Its number, to check against later.
    int NewChoice();
    bool IsLatestChoice(int choice) const { return choice == choice_; }
    /// The gallery photo arrived.
    virtual void OnGalleryPicture(engine::SpriteRef) {}
    virtual bool ClearsBeforeFilling() const = 0;
    virtual void BeforeAsking() {}
    engine::Object& ListParent() const;

private:
    /// Clears what is to be cleared, puts the gallery button first, and gives the backgrounds to list.
    std::vector<BackgroundDef> BeginFill();
    void AddBackground(const BackgroundDef& def);
    void ApplyWhenLoaded(int choice, double dueAt);

    engine::Ref<engine::Object> cameraRollPickerListItemInstance_;
    bool waitingForPermission_ = false;
    BackgroundLoader loader_;
    int choice_ = 0;
};

/// The full-screen picker: filled when the scene starts.
class StationeryShopBackgroundsManager : public BackgroundListBase {
public:
    std::vector<engine::Ref<engine::Object>> backGrounds;

    void SetBackground(engine::SpriteRef texture);

    void Start() override;

protected:
    void Choose(engine::SpriteRef picture) override {
        NewChoice();
        SetBackground(std::move(picture));
    }
    void Apply(engine::SpriteRef picture) override { SetBackground(std::move(picture)); }
    void OnGalleryPicture(engine::SpriteRef picture) override;
    bool ClearsBeforeFilling() const override { return false; }
    void BeforeAsking() override;

private:
    bool loadCameraRollBackgroundImmediately_ = false;
};

/// The list inside the editor: filled the first time it shows.
class StationeryShopBackgroundsPopulator : public BackgroundListBase {
public:
    static constexpr float DELAY_TIME = 0.5f;  // seconds: the button's squash plays out first

    float delayTime = DELAY_TIME;

    void OnBackgroundClick(engine::SpriteRef background);

    void Wake() override;
    void OnEnable() override;

protected:
    void Choose(engine::SpriteRef picture) override { OnBackgroundClick(std::move(picture)); }
    void Apply(engine::SpriteRef picture) override;
    float ChoiceDelay() const override { return delayTime; }
    bool ClearsBeforeFilling() const override { return true; }

private:
    bool filled_ = false;
    engine::RoutineHandle fill_;
};

}  // namespace knickets::stationery_shop
