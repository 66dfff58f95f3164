/*
 * Shows which lockets are found and acts on the answer when closed. OnShow loads the pictures,
 * settles a lasting picture index for each locket, then sets the toggles and records the outcome
 * in allUnlocked. OnHide relies on that flag, so it goes by what was true at the last showing: on
 * the map it opens the street through its marker, elsewhere it loads the town.
 */
#include "hub/hushlets/hushlets_locket_panel.hpp"

#include "economy/collection/unlock_manager.hpp"
#include "engine/core/random.hpp"
#include "engine/render/sprites.hpp"
#include "engine/scene/scene_manager.hpp"
#include "framework/prefs/qf_player_prefs.hpp"
#include "framework/round/game_controller.hpp"
#include "framework/services/master_controller.hpp"
#include "hub/hushlets/hub_interactable_hushlets_overworld.hpp"
#include "hub/town/overworld_camera_ray_caster.hpp"

namespace knickets {

namespace {
// An index past the end or an empty reference is ignored, so there may be fewer toggles than
// lockets.
void SetToggle(const std::vector<engine::Ref<SpriteToggle>>& toggles, size_t i, bool on) {
    if (i < toggles.size())
        if (SpriteToggle* t = toggles[i].Get()) t->SetEnabled(on);
}

bool OnTheMap() {
    const GameController* place = GameController::Instance();
    return place && place->game == Scenes::Pipwick;
}
}  // namespace

void HushletsLocketPanel::UnlockStreet() {
    if (auto* marker = engine::FindObjectOfType<HubInteractableHushletsOverworld>()) marker->UnlockStreet();
}

void HushletsLocketPanel::OnShow() {
    Panel::OnShow();
    if (LocketSprites.empty())
        for (const std::string& picture : locketPictures) LocketSprites.push_back(engine::Sprites::Get(picture));
    for (size_t i = 0; i < LOCKETS; ++i) {
        SetToggle(Lockets, i, false);
        SetToggle(CheckBoxes, i, false);
    }
    for (int i = 0; i < LOCKETS; ++i) {
        const std::string key = LOCKET_INDEX_KEY + std::to_string(i);
        int index = QFPlayerPrefs::GetInt(key, -1);
        // -1 means nothing is stored yet. Two pictures are the fewest that leave one to draw; with
        // four, the bound is 3 and the index is 0, 1 or 2.
        if (index == -1 && LocketSprites.size() >= 2) {
            // Drawn once per locket and kept; the last picture is not among the draws.
            index = engine::Random::Range(0, static_cast<int>(LocketSprites.size()) - 1);
            QFPlayerPrefs::SetInt(key, index);
            QFPlayerPrefs::Save();
        }
        // A stored index can outlast the picture list it was drawn from, so it is checked against
        // the present size.
        if (static_cast<size_t>(i) >= LocketImages.size() || index < 0 ||
            static_cast<size_t>(index) >= LocketSprites.size())
            continue;
        if (engine::UiImage* image = LocketImages[static_cast<size_t>(i)].Get()) {
            image->sprite = LocketSprites[static_cast<size_t>(index)];
            image->preserveAspect = true;
        }
    }
    MasterController* master = MasterController::Instance();
    allUnlocked = true;
    // The unlock manager numbers lockets from 1, the vectors from 0. Without a master controller
    // none counts as found.
    for (int k = 1; k <= LOCKETS; ++k) {
        const bool found = master && master->GetUnlockManager().IsLocketUnlocked(k);
        SetToggle(Lockets, static_cast<size_t>(k - 1), found);
        SetToggle(CheckBoxes, static_cast<size_t>(k - 1), found);
        if (!found) allUnlocked = false;
    }
}

void HushletsLocketPanel::OnHide() {
    Panel::OnHide();
    // A few megabytes of pictures for a panel seldom opened: they are loaded again at the next showing.
    if (!locketPictures.empty()) {
        LocketSprites.clear();
        for (const engine::Ref<engine::UiImage>& image : LocketImages)
            if (engine::UiImage* shown = image.Get()) shown->sprite = nullptr;
    }
    // Panning is given back before UnlockStreet, whose closing pan does nothing while the map is
    // locked.
    const bool onMap = OnTheMap();
    if (onMap)
        if (OverworldCameraRayCaster* caster = OverworldCameraRayCaster::Instance())
            caster->DisableCameraPanning(false);
    if (!allUnlocked) return;
    if (onMap) {
        // If the street is open already, the marker's own test ends this call early.
        UnlockStreet();
    } else if (MasterController* master = MasterController::Instance()) {
        // The town finds all three found and the street still shut, and opens it there.
        master->LoadScene(Scenes::Pipwick);
    }
}

}  // namespace knickets
