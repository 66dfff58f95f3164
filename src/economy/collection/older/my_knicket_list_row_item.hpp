#pragma once
// One figure in the older long list: its small picture, its name in its rarity's colour and how many
// the child has. A tap on an owned one opens the view screen.
#include "economy/collection/knicket.hpp"
#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/routine.hpp"
#include "engine/render/sprite.hpp"
#include "engine/scene/component.hpp"

namespace engine {
class Text;
class UiImage;
}  // namespace engine

namespace knickets {

class UI_View_Knicket;
class UI_Buy_Knicket;

class MyKnicketListRowItem : public engine::Component {
public:
    /// The picture waits this long (game time), so a list flicked past loads nothing.
    static constexpr float PICTURE_DELAY = 0.1f;
    /// How far the count rises when the name takes a single line.
    static constexpr float ONE_LINE_COUNT_RISE = 50;

    Knicket knicket;
    engine::Ref<engine::UiImage> image;
    /// The colour of a figure not yet found: its picture is a white silhouette.
    engine::Color silhouetteTint{1, 1, 1, 1};
    engine::Ref<engine::Text> title, count, knicketNameText;
    engine::SpriteRef transparentTexture;
    float countStartY = 0;
    bool onScreen = false;
    engine::Ref<UI_View_Knicket> knicketView;
    engine::Ref<UI_Buy_Knicket> buyKnicketView;

    void SetKnicket(const Knicket& k, UI_View_Knicket* view, UI_Buy_Knicket* buyView);
    void ShowKnicket();
    void HideKnicket();
    void ShowDetails();
    bool HoldsPicture() const { return static_cast<bool>(imageTexture_); }

    void Wake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::Routine LoadPicture();
    void ReleasePicture();

    engine::SpriteRef imageTexture_;
    engine::RoutineHandle loading_;
};

}  // namespace knickets
