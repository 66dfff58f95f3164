#pragma once
// One door of the house. When it opens, a friend in costume or a prankster stands behind it; a tap on it
// while it is open, or in the short grace after it starts to shut, counts once.
#include <array>
#include <string>

#include "engine/core/ref.hpp"
#include "engine/scene/component.hpp"
#include "engine/ui/pointer_event.hpp"

namespace engine {
class Animator;
class Object;
}  // namespace engine

namespace knickets::trick_or_treat {

enum class GridCellType : int { None = 0, Good = 1, Bad = 2 };

/// The friends and the pranksters that may wait behind each door.
inline constexpr int DOOR_CHARACTERS = 7;
using Characters = std::array<engine::Ref<engine::Object>, DOOR_CHARACTERS>;
using CharacterAnimators = std::array<engine::Ref<engine::Animator>, DOOR_CHARACTERS>;

class TrickOrTreatGridCell : public engine::Component, public engine::PointerClickHandler {
public:
    static constexpr float CLICK_GRACE = 0.75f;  // seconds a shutting door still takes a tap

    bool isOpen = false;
    bool isTapped = false;
    int goodRand = 0, badRand = 0;
    float clickableTime = CLICK_GRACE;
    bool isClosing = false;
    bool clickable = false;
    bool startClickCount = false;
    GridCellType cellType = GridCellType::None;
    engine::Ref<engine::Animator> doorAnimator;
    CharacterAnimators goodCharAnimator, badCharAnimator;
    Characters goodKnickets, badKnickets;
    engine::Ref<engine::Object> particleSpawn;

    GridCellType CellType() const { return cellType; }
    /// Picks this turn's friend and prankster for the door and shows the one its type calls for.
    void SetCellType(GridCellType type);

    void Open();
    void Close();
    void animateScare();
    int getRandomGood();
    int getRandomBad();
    /// Hides the friend and the prankster the door showed last.
    void HideCharacters();
    /// The door's tap: counts while the door is clickable, once.
    void Tap();

    /// Sends `trigger` to every animator of the group that wears the costume of `characters[shown]`.
    static void FireCostumeGroup(const Characters& characters, const CharacterAnimators& animators, int shown,
                                 const std::string& trigger);

    void OnPointerClick(engine::PointerEvent& event) override;
    void Update() override;
};

}  // namespace knickets::trick_or_treat
