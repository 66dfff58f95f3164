/*
 * Runs the parts of a course section: it moves a section's origin to its entry point, shows one
 * gift set out of several, hands a touched gift to the round's controller and pays a bonus coin as
 * soon as it is enabled. Used gifts and coins are switched off, not destroyed, while a floating
 * word destroys itself.
 */
#include "minigames/runner/sled_game/sled_game_pieces.hpp"

#include <cmath>

#include "economy/blind_box/blind_box_panel.hpp"
#include "economy/profile/player_controller.hpp"
#include "engine/anim/animator.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/scene/object.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/rect_transform.hpp"
#include "framework/audio/qf_audio_manager.hpp"
#include "framework/panels/panel_manager.hpp"
#include "minigames/runner/sled_game/sled.hpp"
#include "minigames/runner/sled_game/sled_game_controller.hpp"

namespace knickets::sled_game {

using namespace engine;

namespace {
constexpr float SLED_COIN_SHOWN = 1;  // real seconds before the coin and its sparkle hide
}

// A null entry can still be drawn, and then no gift set shows.
void SledGameSection::OnEnable() {
    if (giftSections.empty()) return;
    const int shown = Random::Range(0, static_cast<int>(giftSections.size()));
    for (int i = 0; i < static_cast<int>(giftSections.size()); ++i)
        if (giftSections[i]) giftSections[i]->SetActive(i == shown);
}

// The section moves by o while its points and children move back by o, so snow and gifts stay put
// and only the origin shifts. With the chosen point at (-20, 3), the section moves by (-20, 3) and
// that point becomes (0, 0). A second call finds it there and moves nothing.
void SledGameSection::FixOrigin() {
    if (!groundCollider) groundCollider = Host().Get<PolygonCollider2D>();
    if (!groundCollider) return;
    std::vector<Vec2> points = groundCollider->Points();
    Vec2 o{std::numeric_limits<float>::max(), std::numeric_limits<float>::lowest()};
    for (Vec2 p : points)
        if (p.x < o.x && p.y > o.y) o = p;
    Vec2 r{std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
    for (Vec2& p : points) {
        p -= o;
        // Heights are tested after o is taken off, so the limits count from the new origin.
        if (p.x > r.x && p.y >= ignorePointsBetween.x && p.y <= ignorePointsBetween.y) r = p;
    }
    rightSidePoint = {r.x, r.y, 0};
    Xform().SetPosition(Xform().Position() + Vec3{o.x, o.y, 0});
    for (int i = 0; i < Host().ChildCount(); ++i) {
        Transform& child = Host().Child(i).transform;
        child.SetLocalPosition(child.LocalPosition() - Vec3{o.x, o.y, 0});
    }
    groundCollider->SetPoints(std::move(points));
}

void SledGameCandy::Start() {
    if (candies.empty()) return;
    const int shown = Random::Range(0, static_cast<int>(candies.size()));
    for (int i = 0; i < static_cast<int>(candies.size()); ++i)
        if (candies[i]) candies[i]->SetActive(i == shown);
}

void SledGameCandy::OnTriggerEnter2D(Collider2D& other) {
    if (!Host().ActiveSelf()) return;  // several of the sled's colliders can touch it in one step
    // The collider may sit on a child such as the rider's body, so the search climbs until it
    // finds the Sled.
    Object* rider = &other.Host();
    while (rider && !rider->Get<Sled>()) rider = rider->Parent();
    if (!rider) return;
    if (SledGameController* game = SledGameController::Instance()) game->OnCollectPickup(Xform().Position());
    Host().SetActive(false);
}

void SledGameCoin::OnEnable() {
    coinAnimator = Host().Get<Animator>();
    if (coinAnimator) coinAnimator->SetTrigger("Right");
    CoinUp();
}

void SledGameCoin::CoinUp() {
    if (collectVFXPrefab) {
        collectVFXPrefab->transform.SetPosition(Xform().Position());
        collectVFXPrefab->SetActive(true);
    }
    if (PlayerController* player = PlayerController::Instance()) {
        // Has to come before the coin is added, or it would run with the new coin already counted.
        player->SetPreviousProgress();
        player->IncreaseTotalCoins(1);
    }
    if (PanelManager* panels = PanelManager::Instance())
        if (auto* meter = panels->GetPanel<BlindBoxPanel>()) meter->ShowBlindBagInGame("", true);
    QFAudioManager::Play(collectSound);
    StartRoutine(HideLater());
}

Routine SledGameCoin::HideLater() {
    co_await wait::RealSeconds{SLED_COIN_SHOWN};
    if (collectVFXPrefab) collectVFXPrefab->SetActive(false);
    Host().SetActive(false);
}

void SledPopUp::Start() {
    StartRoutine(RemoveLater());
}

void SledPopUp::Update() {
    const float before = std::min(age_ / lifeTime, 1.f);
    age_ += Time::UnscaledDelta();
    const float t = std::min(age_ / lifeTime, 1.f);
    auto eased = [](float x) { return x >= 1 ? 1 : 1 - std::pow(2.f, -10 * x); };
    // Adds only this frame's share of the rise, so the starting position is kept. The curve gives
    // 0.5 at t = 0.1: 105 of the 210 units in the first tenth of a second.
    if (auto* rect = Host().Get<RectTransform>()) rect->anchoredPosition.y += rise * (eased(t) - eased(before));
    for (Text* text : Host().GetAllInChildren<Text>()) {
        text->color.a = 1 - t;
        text->outlineColor.a = 1 - t;
    }
}

Routine SledPopUp::RemoveLater() {
    co_await wait::Seconds{removeAfter};
    Destroy(Host());
}

}  // namespace knickets::sled_game
