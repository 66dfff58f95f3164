/*
 * Holds one door's state through a turn: characters drawn, door open, then tapped or timed out.
 * The grid calls SetCellType, Open and Close, while taps arrive through OnPointerClick and go on
 * to the controller. Two flags are kept apart on purpose: isOpen says whether the door still needs
 * shutting, and clickable whether a tap still counts.
 */
#include "minigames/puzzle/trick_or_treat/trick_or_treat_grid_cell.hpp"

#include "engine/anim/animator.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/scene/object.hpp"
#include "minigames/puzzle/trick_or_treat/trick_or_treat_controller.hpp"

namespace knickets::trick_or_treat {

using namespace engine;

namespace {

/// A free index of the turn's table, marked taken. A table with none left gives any index, so that a
/// house with more doors than characters cannot hang the turn.
int DrawFree(std::array<bool, DOOR_CHARACTERS>* free) {
    int pick = Random::Range(0, DOOR_CHARACTERS);
    if (!free) return pick;
    bool any = false;
    for (bool f : *free) any = any || f;
    // Without this check an empty table would keep the redraw loop below spinning for ever.
    if (!any) return pick;
    while (!(*free)[static_cast<size_t>(pick)]) pick = Random::Range(0, DOOR_CHARACTERS);
    (*free)[static_cast<size_t>(pick)] = false;
    return pick;
}

void Show(const Ref<Object>& character, bool shown) {
    if (Object* o = character.Get()) o->SetActive(shown);
}

}  // namespace

// Draws a friend and a prankster whatever the type, so each opened door uses up one of both. Seven
// of each are enough for the largest turn, which opens seven doors.
void TrickOrTreatGridCell::SetCellType(GridCellType type) {
    cellType = type;
    goodRand = getRandomGood();
    badRand = getRandomBad();
    Show(goodKnickets[static_cast<size_t>(goodRand)], type == GridCellType::Good);
    Show(badKnickets[static_cast<size_t>(badRand)], type == GridCellType::Bad);
}

int TrickOrTreatGridCell::getRandomGood() {
    TrickOrTreatController* game = TrickOrTreatController::Instance();
    return DrawFree(game ? &game->goodKnicketsIndex : nullptr);
}

int TrickOrTreatGridCell::getRandomBad() {
    TrickOrTreatController* game = TrickOrTreatController::Instance();
    return DrawFree(game ? &game->badKnicketsIndex : nullptr);
}

void TrickOrTreatGridCell::HideCharacters() {
    Show(goodKnickets[static_cast<size_t>(goodRand)], false);
    Show(badKnickets[static_cast<size_t>(badRand)], false);
}

// Does not clear startClickCount, so the pause between turns must outlast the tap grace. The
// default 1 second against 0.75 does; otherwise the countdown would go on while the door stands
// open.
void TrickOrTreatGridCell::Open() {
    isClosing = false;
    clickable = true;
    isOpen = true;
    if (doorAnimator) doorAnimator->SetTrigger("Open");
    isTapped = false;
    animateScare();
}

// Leaves clickable set, which is what lets a late tap count while the door swings shut.
void TrickOrTreatGridCell::Close() {
    if (doorAnimator) doorAnimator->SetTrigger("Close");
    isOpen = false;
}

void TrickOrTreatGridCell::animateScare() {
    FireCostumeGroup(goodKnickets, goodCharAnimator, goodRand, "Scare");
    FireCostumeGroup(badKnickets, badCharAnimator, badRand, "Scare");
}

// Groups go by tag, not by index: friends 1 and 5 both wear CostumeB, so showing 1 sends the
// trigger to both animators.
void TrickOrTreatGridCell::FireCostumeGroup(const Characters& characters, const CharacterAnimators& animators,
                                            int shown, const std::string& trigger) {
    const Object* wearer = characters[static_cast<size_t>(shown)].Get();
    if (!wearer) return;
    // Only the shown character's animator is active: the others of its group drop the trigger.
    for (int i = 0; i < DOOR_CHARACTERS; ++i) {
        const Object* other = characters[static_cast<size_t>(i)].Get();
        Animator* animator = animators[static_cast<size_t>(i)].Get();
        if (other && animator && other->tag == wearer->tag) animator->SetTrigger(trigger);
    }
}

void TrickOrTreatGridCell::Tap() {
    if (!clickable) return;
    if (TrickOrTreatController* game = TrickOrTreatController::Instance()) game->TargetClicked(*this);
    // Clearing isOpen keeps EndTurn from shutting this door again, and clearing clickable makes
    // the tap count once.
    isOpen = false;
    clickable = false;
    startClickCount = false;
    // A door tapped during its grace has already been sent Close by the grid.
    if (!isClosing && doorAnimator) doorAnimator->SetTrigger("Close");
}

void TrickOrTreatGridCell::OnPointerClick(PointerEvent& /*event*/) {
    Tap();
}

void TrickOrTreatGridCell::Update() {
    // An open door does not count down; the grace starts when EndTurn sets this flag.
    if (!startClickCount) return;
    clickableTime -= Time::Delta();
    if (clickableTime < 0) {
        clickable = false;
        startClickCount = false;
    }
}

}  // namespace knickets::trick_or_treat
