/*
 * Lays out a toy street under a fixed camera, with hills and clouds at the back, two shops, trees
 * and three figures in front, then adds looping music and a canvas with two labels.
 * BuildSplashScene is this set and nothing more, while the start scene calls BuildSplashSet and
 * goes on adding to the canvas it returns. That caller finds the labels by the names "Title" and
 * "Loading", so a change of name here must be made there too. The shop signs and the loading line
 * take their words from localization terms; the title is a fixed word.
 */
#include "scenery/places/splash_scene.hpp"

#include "engine/audio/audio_mixer.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/light.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"
#include "framework/localization/localize.hpp"
#include "scenery/kit/figure.hpp"
#include "scenery/kit/palette.hpp"
#include "scenery/kit/set_pieces.hpp"
#include "scenery/kit/widgets/term_words.hpp"

namespace knickets::scenery {

using namespace engine;

namespace {
constexpr float SET_WIDTH = 24;
constexpr float SPLASH_SHOP_WIDTH = 3.6f;

/// A shop front of the splash set, its sign in the player's language.
struct SplashShop {
    kit::ShopFrontLook look;
    Vec3 at;
    const char* titleTerm;
};

/// The two shops the town opens with, side by side across the street.
void SplashShopFronts(Object& set) {
    const SplashShop shops[] = {
        {{"Bakery",
          "Cake Drop",
          kit::Tone::Pink,
          SPLASH_SHOP_WIDTH,
          {"Goods/cake-slice.png", "Goods/birthday-cake.png", "Goods/cookie.png"},
          "Goods/cakedrop-topper.png"},
         {3.4f, 0, 0},
         "Store/Title/CakeDrop"},
        {{"Sweets",
          "Candy Shop",
          kit::Tone::Lemon,
          SPLASH_SHOP_WIDTH,
          {"Goods/wrapped-sweet.png", "Goods/choc-bar.png", "Goods/swirl-pop.png"},
          "Goods/candyshop-topper.png"},
         {-3.4f, 0, 0},
         "Store/Title/CandyShop"},
    };
    for (const SplashShop& shop : shops) {
        // The front is built with the name in its look, and the term then takes over the sign. If
        // the front has no "SignWords/Title" child, or that child has no Text, the sign simply
        // stays as ShopFront made it.
        Object& front = kit::ShopFront(set, shop.look, shop.at);
        if (Object* sign = front.Find("SignWords/Title"))
            if (auto* words = sign->Get<Text>()) kit::ShowAndFollowTerm(*words, shop.titleTerm);
    }
}

void Label(Object& canvas, const char* name, Vec2 anchor, Vec2 size, const char* words, float fontSize) {
    Object& o = canvas.AddChild(name);
    auto& rect = o.Add<RectTransform>();
    rect.anchorMin = rect.anchorMax = anchor;
    rect.sizeDelta = size;
    auto& text = o.Add<Text>();
    text.text = words;
    text.fontSize = fontSize;
    text.alignment = TextAlign::Center;
    text.color = kit::Paper();
    text.outlineWidth = fontSize / 14;
    text.outlineColor = kit::Ink();
    text.shadow = true;
}

}  // namespace

void BuildSplashScene(Scene& scene) {
    BuildSplashSet(scene);
}

Object& BuildSplashSet(Scene& scene) {
    // The street's camera looks along -z, so screen right is -x.
    Object& cameraObject = scene.CreateRoot("Camera");
    auto& camera = cameraObject.Add<Camera>();
    camera.backgroundColor = kit::SkyBlue();
    camera.fieldOfView = 32;
    cameraObject.transform.SetPosition({0, 2.6f, 15});
    cameraObject.transform.LookAt({0, 2.2f, 0});
    Object& sun = scene.CreateRoot("Sun");
    sun.Add<Light>();
    sun.transform.SetEuler({45, 160, 0});

    Object& set = scene.CreateRoot("Set");
    kit::Hills(set, SET_WIDTH, -5);
    kit::Cloud(set, {6, 5.6f, -3}, 1.6f);
    kit::Cloud(set, {-1, 6.4f, -4}, 1.2f);
    kit::Cloud(set, {-7, 5.2f, -3}, 1.8f);
    kit::Street(set, SET_WIDTH);
    kit::Tree(set, {6.6f, 0, -0.4f}, 2.6f);
    // This tree fills the gap between the shops: fronts 3.6 wide centred at 3.4 and -3.4 leave x
    // from -1.6 to 1.6 open.
    kit::Tree(set, {0, 0, -0.6f}, 2.2f);
    kit::Tree(set, {-6.6f, 0, -0.4f}, 2.6f);
    SplashShopFronts(set);
    kit::Figure(set, "1-023", {4.6f, 0, 1.8f}, 1.3f);
    kit::Figure(set, "3-001", {0.2f, 0, 2.0f}, 1.3f);
    kit::Figure(set, "3-005", {-2.4f, 0, 1.7f}, 1.3f);

    auto& music = scene.CreateRoot("Music").Add<AudioSource>();
    music.SetClip(AudioClip::Load("Audio/Tunes/town"));
    music.SetGroup(&AudioMixer::Music());
    music.SetLoop(true);
    music.SetPlayOnEnable(true);

    Object& canvas = scene.CreateRoot("Canvas");
    canvas.Add<Canvas>();
    canvas.Add<RectTransform>();
    Label(canvas, "Title", {0.5f, 0.84f}, {900, 170}, "Knickets", 130);
    Label(canvas, "Loading", {0.5f, 0.08f}, {600, 80}, "", 40);
    canvas.Find("Loading")->Add<Localize>().SetTerm("LoadingPopup/Message/Generic");
    return canvas;
}

}  // namespace knickets::scenery
