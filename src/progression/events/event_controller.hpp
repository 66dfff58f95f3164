#pragma once
// The seasonal event that the backend announces: for some days one event shop opens and the event quest
// slot offers one quest a day. Every claim raises the event's level; the last one gives the event's
// furniture, which can also be bought out with gems, cheaper with every level reached.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/date_time.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/routine.hpp"
#include "engine/core/signal.hpp"
#include "engine/scene/object.hpp"
#include "framework/core/enum_names.hpp"
#include "framework/core/scenes.hpp"
#include "framework/observable/observable_pref.hpp"
#include "framework/render_view/renderer_character.hpp"
#include "framework/singleton/persistent_singleton.hpp"
#include "progression/quests/objective_type.hpp"

namespace Quillfen::Networking::Events {
struct QFEvent;
}

namespace knickets {

class QuestHolder;

enum class EventState : int { Active = 0, BuyOut = 1, Over = 2 };

template <>
struct EnumTable<EventState> {
    static constexpr std::array entries{EnumEntry{EventState::Active, "Active"},
                                        EnumEntry{EventState::BuyOut, "BuyOut"}, EnumEntry{EventState::Over, "Over"}};
};

class EventController : public PersistentSingleton<EventController> {
public:
    static constexpr int _basePrice = 1500;
    static constexpr int PRICE_DROP_PER_LEVEL = 50;
    static constexpr int DEFAULT_EVENT_QUESTS = 14;
    static constexpr const char* EVENT_WAS_ON_KEY = "EventWasOn";
    static constexpr const char* EVENT_SHOP_KEY = "EventShop";
    static constexpr const char* PURCHASED_KEY_PREFIX = "PurchasedEvent_";
    static constexpr const char* LEVEL_KEY_SUFFIX = "_EVENT_LEVEL";
    static constexpr const char* BUY_OUT_ITEM_NAME = "Christmas Furniture";
    static constexpr RendererCharacter EVENT_OVER_SPEAKER = RendererCharacter::Pippa;
    static constexpr float SPEAK_AFTER_SECONDS = 1;  // after a place has settled

    // Set when the master scene is built.
    ObjectiveCharacter character = ObjectiveCharacter::Sucrette;
    std::vector<std::string> FinalRewardFurnitureIDs;
    /// Unlocks one piece of furniture for good; the cafe wires it. Called before anything is flushed.
    std::function<void(const std::string& furnitureId)> unlockFurniture;
    /// Presents the furniture as a gift and calls back when it has been opened; the cafe wires it. Without
    /// it the reward is simply taken.
    std::function<void(const std::vector<std::string>& furnitureIds, std::function<void()> onOpened)> showFurnitureGift;

    /// The town's marker of the event quest; hidden while no event runs.
    engine::Ref<QuestHolder> EventQuestHolder;
    engine::Signal<> onEventInit;

    // What the backend said, once it has answered.
    engine::DateTime startDate, endDate, contingencyDate;
    Scenes eventStore = Scenes::None;
    int MaxEventLevel = DEFAULT_EVENT_QUESTS;
    bool completed_this_session = false;

    /// The event's claimed quests; 0 while no event has been read.
    int EventLevel() const;
    void SetEventLevel(int level);
    EventState GetEventState() const { return state_; }
    const std::string& EventID() const { return eventId_; }
    ObjectiveCharacter GetObjectiveCharacter() const { return character; }
    bool IsInEventPeriod() const;
    bool RewardReceived() const;
    /// Gems: falls by 50 with every level.
    int GetBuyOutPrice() const;
    engine::TimeSpan GetTimeRemainingBeforeLock() const;
    /// Whether the backend has answered (or failed to) since the game started.
    bool Answered() const { return answered_; }

    /// Gives the final furniture once; `purchased` when it was bought out.
    void UnlockEventReward(bool purchased);
    /// Spends the buy-out price and takes the reward in one step, so that quitting in between loses nothing.
    void BuyOut();

    void GetEvents();
    void GetEventsCallback(const std::vector<Quillfen::Networking::Events::QFEvent>& events);
    void InitEvent();
    void EnableEvent();
    void DisableEvent(bool checkDisabled);
    void UnlockComplete();
    /// A street or the town is up and its curtain gone: the moment for the host to speak.
    static bool HubPlaceSettled();
    /// No pop-up is up: only the hub's own bar, if anything.
    static bool NothingElseShowing();
    /// Whether the game has a backend address to ask at all.
    static bool BackendConfigured();

protected:
    void Start() override;

private:
    void GrantFurniture();
    engine::Routine SayEventOver();

    EventState state_ = EventState::Over;
    std::string eventId_;
    ObservablePrefInt eventLevel_;
    ObservablePrefBool purchasedEvent_;
    bool purchased_ = false;
    bool answered_ = false;
    bool rewardShowing_ = false;
};

}  // namespace knickets
