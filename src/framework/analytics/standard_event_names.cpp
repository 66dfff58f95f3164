/*
 * Answers whether an event name is one of the standard ones by comparing it with a table built
 * from the header's constants. EngineAnalyticsModule relies on the answer to decide what to leave
 * out.
 */
#include "framework/analytics/standard_event_names.hpp"

#include <array>

namespace knickets {

bool StandardEventNames::IsStandardEvent(const std::string& eventName) {
    static constexpr std::array NAMES{
        SCREEN_VISIT,
        CUTSCENE_SKIP,
        GAME_START,
        GAME_OVER,
        LEVEL_START,
        LEVEL_COMPLETE,
        LEVEL_QUIT,
        LEVEL_SKIP,
        LEVEL_UP,
        LEVEL_FAIL,
        FIRST_INTERACTION,
        TUTORIAL_START,
        TUTORIAL_STEP,
        TUTORIAL_COMPLETE,
        TUTORIAL_SKIP,
        PUSH_NOTIFICATION_ENABLE,
        PUSH_NOTIFICATION_CLICK,
        CHAT_MESSAGE_SENT,
        ACHIEVEMENT_UNLOCK,
        ACHIEVEMENT_STEP,
        USER_SIGNUP,
        SOCIAL_SHARE,
        STORE_OPENED,
        STORE_ITEM_CLICK,
        CURRENCY_ACQUIRED,
        CONSUMABLE_ACQUIRED,
        CONSUMABLE_SPENT,
        ITEM_ACQUIRED,
        AD_OFFER,
        AD_START,
        AD_COMPLETE,
        AD_SKIP,
        POST_AD_ACTION,
    };
    // Catches an entry added or removed here without a deliberate change of the count; it can't
    // notice a constant that was added only to the header.
    static_assert(NAMES.size() == 33);
    // eventName is a std::string, so this compares the characters and not the pointers.
    for (const char* name : NAMES)
        if (eventName == name) return true;
    return false;
}

}  // namespace knickets
