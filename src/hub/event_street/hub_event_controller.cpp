/*
 * Sets up the event street and switches it between stretches. Start records the moons' raised
 * heights, sinks two of them, reloads the panels and then calls InitGame, which places the walkers
 * and moves to the last game played. From then on Transition does the work: it finds the stretch
 * by name, changes music and decorations, blends five materials to the new look and picks which
 * moon rises and which sinks. The current stretch's name is the state that links one transition to
 * the next.
 */
#include "hub/event_street/hub_event_controller.hpp"

#include <fmt/format.h>

#include "economy/store/store_settings_controller.hpp"
#include "engine/anim/tween.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/device/device_facts.hpp"
#include "engine/physics/physics.hpp"
#include "engine/scene/scene_manager.hpp"
#include "framework/audio/qf_audio_manager.hpp"
#include "framework/panels/panel_manager.hpp"
#include "framework/services/master_controller.hpp"
#include "hub/event_street/event_street_segment.hpp"
#include "hub/event_street/look_blend.hpp"
#include "hub/hud/hud_panel.hpp"
#include "progression/quests/quest_controller.hpp"
#include "progression/quests/quest_slot.hpp"
#include "progression/quests/quests.hpp"

namespace knickets {

namespace event_street_detail {
constexpr engine::Vec3 STREET_GRAVITY{0, -9.81f, 0};

void SetMoonShown(const engine::Ref<engine::Object>& moon, bool shown) {
    if (engine::Object* m = moon.Get()) m->SetActive(shown);
}
}  // namespace event_street_detail

void HubEventController::Start() {
    using namespace event_street_detail;
    MasterController* master = MasterController::Instance();
    if (master) master->currentGame = Scenes::EventStreet;
    // The moons are placed raised; the first two wait below the hills until their stretch comes.
    if (engine::Object* m = halloweenMoon.Get()) halloweenTarget = m->transform.LocalPosition().y;
    if (engine::Object* m = christmasMoon.Get()) christmasTarget = m->transform.LocalPosition().y;
    if (engine::Object* m = easterMoon.Get()) easterTarget = m->transform.LocalPosition().y;
    for (engine::Object* moon : {halloweenMoon.Get(), christmasMoon.Get()}) {
        if (!moon) continue;
        moon->SetActive(false);
        const engine::Vec3 at = moon->transform.LocalPosition();
        moon->transform.SetLocalPosition({at.x, SUNK_MOON_Y, at.z});
    }
    if (PanelManager* panels = PanelManager::Instance()) {
        // The reload comes first, so that the HUD shown next belongs to the fresh set of panels.
        panels->ReloadAllPanels();
        panels->ShowPanel<HUDPanel>();
    }
    if (master) master->StartGame(Scenes::EventStreet);
    engine::Physics::SetGravity(STREET_GRAVITY);
    engine::Time::SetFixedDelta(EVENT_FIXED_STEP);
    // None tells the first Transition that there is no earlier stretch whose decorations need
    // switching off.
    currentSegmentName = Scenes::None;
    InitGame();
}

void HubEventController::InitGame() {
    FillKnicketsRegular();
    MoveToLastPlayedGame(true);
    if (StoreSettingsController* stores = StoreSettingsController::Instance()) stores->UpdateLockStatus();
}

void HubEventController::FillKnicketsRegular() {
    int count = totalKnicketCount;
    if (engine::DeviceFacts::Get().apiLevel < OLD_DEVICE_API_LEVEL) count = totalKnicketCountOldDevice;
    QuestController* quests = QuestController::Instance();
    // Each stretch has its own walkers, up to the street's count: a coin carrier of its own, the givers
    // of the quests for its game, then its passers-by.
    for (const auto& ref : segments) {
        const EventStreetSegment* segment = ref.Get();
        if (!segment) continue;
        // Both name lists are copied because names are struck off as they are used, and the
        // segment's own lists must stay whole.
        std::vector<std::string> priority = segment->PriorityKnickets();
        std::vector<std::string> regular = segment->Knickets();
        // Only spots that still exist are gathered, so the picks below can use them without
        // checking again.
        std::vector<engine::Ref<engine::Object>> spots;
        for (const auto& spot : segment->KnicketPositions())
            if (spot) spots.push_back(spot);
        int placed = count > 0 && PlaceCoinWalker(spots, FigureParent::SpotsParent) ? 1 : 0;
        if (quests) {
            std::vector<QuestSlot*> givers;
            for (QuestSlot* slot : quests->GetActiveQuestSlotsByStreet(Scenes::EventStreet))
                if (!slot->DisableSlot && slot->Quest() && slot->Quest()->scenes == segment->SegmentName())
                    givers.push_back(slot);
            // The givers get only what is left of the count: if it is 8 and a coin walker stands
            // already, 7 remain.
            placed += PlaceQuestGivers(givers, spots, count - placed, FigureParent::SpotsParent);
        }
        // Each round strikes off at least one name, so the loop ends even when no walker can be
        // made.
        while (placed < count && !spots.empty() && (!priority.empty() || !regular.empty())) {
            // Passers-by from the regular list are drawn only once the priority list is empty.
            std::vector<std::string>& names = priority.empty() ? regular : priority;
            const size_t pick = static_cast<size_t>(engine::Random::Range(0, static_cast<int>(names.size())));
            // This has to be a copy, since the erasures below would change or remove the element a
            // reference pointed to.
            const std::string name = names[pick];
            // Struck from both lists, with any repeats, so a name listed twice is not drawn again
            // for this stretch.
            std::erase(priority, name);
            std::erase(regular, name);
            const std::string path = KNICKET_PATH + name;
            // A name without a template is used up but costs neither a spot nor a place in the
            // count.
            if (!engine::Templates::Exists(path)) continue;
            const size_t at = static_cast<size_t>(engine::Random::Range(0, static_cast<int>(spots.size())));
            // The reference is to the object itself, so it stays good after the spot's entry is
            // erased from the list.
            engine::Object& spot = *spots[at];
            spots.erase(spots.begin() + static_cast<std::ptrdiff_t>(at));
            // Under the spot's own parent, so that each stretch keeps its walkers together.
            if (engine::Templates::Instantiate(path, spot.Parent(), spot.transform.Position(),
                                               spot.transform.Rotation()))
                ++placed;
        }
    }
}

EventStreetSegment* HubEventController::GetStreetSegment(Scenes name) const {
    for (const auto& ref : segments)
        if (EventStreetSegment* segment = ref.Get(); segment && segment->SegmentName() == name) return segment;
    engine::Log::Error("No stretch of the event street is named " + EnumText(name));
    return nullptr;
}

void HubEventController::Transition(Scenes newSegmentName) {
    using namespace event_street_detail;
    // None is handled here because GetStreetSegment would log it as an error.
    EventStreetSegment* previous = currentSegmentName == Scenes::None ? nullptr : GetStreetSegment(currentSegmentName);
    EventStreetSegment* next = GetStreetSegment(newSegmentName);
    currentSegmentName = newSegmentName;
    // An unknown stretch ends here, with the music, decorations, looks and moons left as they
    // were.
    if (!next) return;
    if (next->BackgroundMusic()) QFAudioManager::PlayMusic(next->BackgroundMusic(), MUSIC_FADE, 1, true);
    for (const auto& o : next->Miscellaneous())
        if (engine::Object* decoration = o.Get()) decoration->SetActive(true);
    // Coming back into the same stretch must not switch its decorations off again.
    if (previous && previous != next)
        for (const auto& o : previous->Miscellaneous())
            if (engine::Object* decoration = o.Get()) decoration->SetActive(false);

    // Looks are numbered from the first event game: 500 gives 0, 501 gives 1 and 502 gives 2.
    const int v = EnumNumber(newSegmentName) - FIRST_SEGMENT;
    for (const auto& material : {skyMaterial, cloudMaterial, treeMaterial, bgTreeMaterial, hedgeMaterial}) {
        if (!material) continue;
        // The blend starts from the material's present value, so entering the same stretch again
        // once it has settled changes nothing. Going from look 0 to look 2 passes through 1 on the
        // way. The callback holds its own share of the material, which keeps it alive while the
        // tween runs.
        engine::Tween::Value(this, material->GetFloat(LookBlend::TRANSITION, 0), static_cast<float>(v), transitionTime,
                             [material](float t) { material->SetFloat(LookBlend::TRANSITION, t); });
    }

    engine::Object* first = halloweenMoon.Get();
    engine::Object* second = christmasMoon.Get();
    engine::Object* third = easterMoon.Get();
    switch (v) {
        case 0:
            SetMoonShown(halloweenMoon, true);
            // The second moon is shown even though it is leaving, so that its sinking can be seen;
            // Sink hides it at the end.
            SetMoonShown(christmasMoon, true);
            SetMoonShown(easterMoon, false);
            if (first) Rise(*first, halloweenTarget);
            if (second) Sink(*second);
            break;
        case 1:
            // The middle stretch can be entered from either side, and the third moon tells which.
            // Look 2 leaves it active, so coming from there it is the one to sink; look 0 switches
            // it off, so then the first moon sinks instead.
            if (third && third->ActiveSelf()) {
                SetMoonShown(halloweenMoon, false);
                SetMoonShown(christmasMoon, true);
                SetMoonShown(easterMoon, true);
                if (second) Rise(*second, christmasTarget);
                Sink(*third);
            } else {
                SetMoonShown(halloweenMoon, true);
                SetMoonShown(christmasMoon, true);
                SetMoonShown(easterMoon, false);
                if (second) Rise(*second, christmasTarget);
                if (first) Sink(*first);
            }
            break;
        case 2:
            SetMoonShown(halloweenMoon, false);
            SetMoonShown(christmasMoon, true);
            SetMoonShown(easterMoon, true);
            if (second) Sink(*second);
            if (third) Rise(*third, easterTarget);
            break;
        default:
            engine::Log::Error(fmt::format("Moon transition out of bounds: {}", v));
    }
}

void HubEventController::Rise(engine::Object& moon, float target) {
    // The move starts from wherever the moon stands, and Transition has already made it active.
    engine::Tween::LocalMoveY(moon, target, MOON_SECONDS);
}

void HubEventController::Sink(engine::Object& moon) {
    // The moon is hidden only once it is down. The callback goes through a Ref because the moon
    // may be destroyed before the tween ends.
    engine::Tween::LocalMoveY(moon, SUNK_MOON_Y, MOON_SECONDS).OnComplete([life = engine::Ref<engine::Object>(&moon)] {
        if (engine::Object* m = life.Get()) m->SetActive(false);
    });
}

}  // namespace knickets
