#pragma once
// The language picker of the settings: a pill naming the language in use, and over the card a list
// of the table's languages, each in its own words.
#include <initializer_list>

namespace engine {
class Object;
}

namespace knickets {
class UI_CustomDropDown;
}

namespace knickets::scenery {

/// The pill goes into `row`; the list lies over `card`, hidden until the pill is tapped.
UI_CustomDropDown& BuildLanguageDropDown(engine::Object& row, engine::Object& card);

/// The one keeper of how each language draws its texts, on a root that lasts; it clears the player's
/// name when the language really changes.
void AddLanguageSwitcher(engine::Object& root);

/// Lets each of these terms' words under `root` follow the language; other words (numbers, states set
/// by code) are left alone.
void FollowLanguage(engine::Object& root, std::initializer_list<const char*> terms);

}  // namespace knickets::scenery
