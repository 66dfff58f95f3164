/*
 * Fixes the texts under which player values are stored. The quoted text, not the constant's name,
 * identifies a stored value, so a constant can be renamed freely, while a changed text would no
 * longer find what was saved under the old one.
 */
#pragma once
// The older names of the player profile's keys. The profile writes the same texts itself.
namespace knickets::PlayerPrefsKeys {

// Name and text differ here: the blind-box count lives under "current_level".
inline constexpr const char* PLAYER_BLINDBOX_UNLOCK_COUNT = "current_level";
inline constexpr const char* CURRENT_SESSION = "current_session";
inline constexpr const char* TOTAL_COINS = "total_coins";
inline constexpr const char* TOTAL_GEMS = "total_gems";
inline constexpr const char* TOTAL_ROUNDS = "total_rounds";
inline constexpr const char* TOTAL_ROUNDS_BONUS = "total_rounds_bonus";
inline constexpr const char* PLAYER_NAME = "player_name";
inline constexpr const char* PROGRESS = "progress";
// The spelling "fasion" is part of the key, so correcting it would point at a different entry.
inline constexpr const char* GAME_UNLOCK_FASION_BOUTIQUE = "game_unlock_fasion_boutique";
inline constexpr const char* GAME_UNLOCK_ITEM_HUNT = "game_unlock_item_hunt";
inline constexpr const char* GAME_PROMOTED_GLIMMIE_DASH = "game_promoted_glimmie_dash";
inline constexpr const char* GAME_PROMOTED_COOKAROO = "game_promoted_cookaroo";
inline constexpr const char* TUTORIAL_ACTIVE = "tutorial_active";
inline constexpr const char* TUTORIAL_STATE = "tutorial_state";
// The text lacks the constant's PLAYER_PREFS prefix.
inline constexpr const char* PLAYER_PREFS_TUTORIAL_SHOWN = "tutorial_shown";
inline constexpr const char* PLAYED_FIRST_SESSION = "played_first_session";
inline constexpr const char* UNLOCKED_BACKGROUNDS = "unlocked_backgrounds";
inline constexpr const char* MUSIC_ON_STATUS = "is_music_on";
inline constexpr const char* SFX_ON_STATUS = "is_sfx_on";
inline constexpr const char* ADS_ON_STATUS = "ads_on";
inline constexpr const char* LANGUAGE = "language";

}  // namespace knickets::PlayerPrefsKeys
