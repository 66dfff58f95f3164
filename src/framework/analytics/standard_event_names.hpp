/*
 * Holds the fixed texts for standard events and for the keys of their details, and declares the
 * test that tells a standard event from a custom one. The event constants feed the table behind
 * IsStandardEvent, so they decide which events EngineAnalyticsModule drops. The parameter keys
 * play no part in that test.
 */
#pragma once
// The names analytics services know by heart, letter for letter (the misspelt ones too: services
// match them exactly).
#include <string>

namespace knickets {

// A new event name needs three changes: the constant here, its entry in the NAMES table of
// IsStandardEvent, and the size asserted there. With the constant alone, the name counts as custom
// and EngineAnalyticsModule records it.
struct StandardEventNames {
    static constexpr const char* SCREEN_VISIT = "screen_visit";
    static constexpr const char* CUTSCENE_SKIP = "cutscene_skip";
    // Not to be confused with "session_start", which SdkAnalyticsModule records by itself and
    // which is not a standard name.
    static constexpr const char* GAME_START = "game_start";
    static constexpr const char* GAME_OVER = "game_over";
    static constexpr const char* LEVEL_START = "level_start";
    static constexpr const char* LEVEL_COMPLETE = "level_complete";
    static constexpr const char* LEVEL_QUIT = "level_quit";
    static constexpr const char* LEVEL_SKIP = "level_skip";
    static constexpr const char* LEVEL_UP = "level_up";
    static constexpr const char* LEVEL_FAIL = "level_fail";
    static constexpr const char* FIRST_INTERACTION = "first_interaction";
    static constexpr const char* TUTORIAL_START = "tutorial_start";
    static constexpr const char* TUTORIAL_STEP = "tutorial_step";
    static constexpr const char* TUTORIAL_COMPLETE = "tutorial_complete";
    static constexpr const char* TUTORIAL_SKIP = "tutorial_skip";
    // The text lacks an "i" that the constant's name has, while the click event below is spelled
    // in full. Neither text can be worked out from the other, so use the constants. A corrected
    // spelling passed as plain text would not match in IsStandardEvent and would be treated as
    // custom.
    static constexpr const char* PUSH_NOTIFICATION_ENABLE = "push_notifcation_enable";
    static constexpr const char* PUSH_NOTIFICATION_CLICK = "push_notification_click";
    // Both shortened and misspelt compared with the constant; "chat_message_sent" is not a
    // standard name.
    static constexpr const char* CHAT_MESSAGE_SENT = "chat_msg_snet";
    static constexpr const char* ACHIEVEMENT_UNLOCK = "achievement_unlock";
    static constexpr const char* ACHIEVEMENT_STEP = "achievement_step";
    static constexpr const char* USER_SIGNUP = "user_signup";
    static constexpr const char* SOCIAL_SHARE = "social_share";
    static constexpr const char* STORE_OPENED = "store_opened";
    static constexpr const char* STORE_ITEM_CLICK = "store_item_click";
    static constexpr const char* CURRENCY_ACQUIRED = "currency_acquired";
    static constexpr const char* CONSUMABLE_ACQUIRED = "consumable_acquired";
    static constexpr const char* CONSUMABLE_SPENT = "consumable_spent";
    static constexpr const char* ITEM_ACQUIRED = "item_acquired";
    static constexpr const char* AD_OFFER = "ad_offer";
    static constexpr const char* AD_START = "ad_start";
    static constexpr const char* AD_COMPLETE = "ad_complete";
    static constexpr const char* AD_SKIP = "ad_skip";
    static constexpr const char* POST_AD_ACTION = "post_ad_action";

    // Keys for the details that travel with an event, kept in their own scope so they don't mix
    // with event names. IsStandardEvent("level_name") is false.
    struct Parameters {
        static constexpr const char* SCENE_NAME = "scene_name";
        static constexpr const char* SCREEN_NAME = "screen_name";
        static constexpr const char* LEVEL_NAME = "level_name";
        static constexpr const char* LEVEL_INDEX = "level_index";
        static constexpr const char* TYPE = "type";
        static constexpr const char* SOURCE = "source";
        static constexpr const char* ITEM_NAME = "item_name";
        static constexpr const char* ITEM_ID = "item_id";
        static constexpr const char* RESOURCE_TYPE = "resource_type";
        static constexpr const char* CONSUMABLE_NAME = "consumable_name";
        static constexpr const char* CONSUMABLE_AMOUNT = "consumable_amount";
        static constexpr const char* CONSUMABLE_BALANCE = "consumable_balance";
        // The text drops the CONSUMABLE prefix that its three neighbours keep.
        static constexpr const char* CONSUMABLE_ITEM_PURCHASED = "item_purchased";
        static constexpr const char* CURRENCY_NAME = "currency_name";
        static constexpr const char* CURRENCY_AMOUNT = "currency_amount";
        static constexpr const char* CURRENCY_BALANCE = "currency_balance";
        static constexpr const char* PURCHASE_ID = "purchase_id";
        static constexpr const char* PURCHASE_NAME = "purchase_name";
        // Another text that differs from its constant: a letter is missing and "quantity" is cut
        // to "qty".
        static constexpr const char* PURCHASE_QUANTITY = "puchase_qty";
        static constexpr const char* TUTORIAL_ID = "tutorial_id";
        static constexpr const char* ACHIEVEMENT_ID = "achievement_id";
        static constexpr const char* STEP_INDEX = "step_index";
        // Old and new have keys of their own, apart from LEVEL_INDEX and LEVEL_NAME, so one event
        // can carry both sides of a change without one overwriting the other.
        static constexpr const char* OLD_LEVEL_INDEX = "old_level_index";
        static constexpr const char* NEW_LEVEL_INDEX = "new_level_index";
        static constexpr const char* OLD_LEVEL_NAME = "old_level_name";
        static constexpr const char* NEW_LEVEL_NAME = "new_level_name";
        // The advert keys carry no "ad_" in their texts, unlike the advert event names. "network"
        // here is also distinct from "social_network" and "authorization_network" below.
        static constexpr const char* AD_PLACEMENT_ID = "placement_id";
        static constexpr const char* AD_NETWORK_ID = "network";
        static constexpr const char* AD_REWARDED = "rewarded";
        static constexpr const char* SHARE_TYPE = "share_type";
        static constexpr const char* SOCIAL_NETWORK = "social_network";
        static constexpr const char* AUTHORIZATION_NETWORK = "authorization_network";
        static constexpr const char* ACTION_ID = "action_id";
        static constexpr const char* MESSAGE_ID = "message_id";
    };

    /// One of the names above, exactly (case counts).
    static bool IsStandardEvent(const std::string& eventName);
};

}  // namespace knickets
