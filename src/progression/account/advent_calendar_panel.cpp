/*
 * Doors are drawn from the controller's rewards and opened count, and a claim is played out on
 * screen before the controller pays it. The first showing sets up each cell, pairing cell d with
 * reward d and day d + 1. A claim opens the cell at the current count, waits out
 * CLAIM_WAIT_SECONDS, closes the panel and then calls the controller's ClaimReward. The panel
 * keeps no count of its own, so a claim changes only the cell's look until the controller has
 * moved the count.
 */
#include "progression/account/advent_calendar_panel.hpp"

#include "framework/audio/qf_audio_manager.hpp"
#include "framework/localization/term_format.hpp"
#include "progression/account/advent_calendar_controller.hpp"

namespace knickets {

namespace {
void ShowDoorPart(const engine::Ref<engine::Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}
}  // namespace

void AdventCell::Initialise(engine::SpriteRef sprite, bool isOpen, int day) {
    if (rewardSprite) {
        rewardSprite->SetSprite(std::move(sprite));
        rewardSprite->preserveAspect = true;
        rewardSprite->Host().SetActive(!isOpen);
    }
    ShowDoorPart(doorOpen, isOpen);
    ShowDoorPart(doorClosed, !isOpen);
    if (dayText) {
        // The words with {0} are kept from the first call, because SetText replaces them with the
        // finished text and a later call would find no {0} to fill.
        if (dayPattern_.empty()) dayPattern_ = dayText->text;
        dayText->SetText(FormatTerm(dayPattern_, {std::to_string(day)}));
    }
    ShowDoorPart(revealParticle, false);
}

void AdventCell::Open() {
    if (rewardSprite) rewardSprite->Host().SetActive(false);
    ShowDoorPart(doorOpen, true);
    ShowDoorPart(doorClosed, false);
    ShowDoorPart(revealParticle, true);
}

void AdventCalendarPanel::OnShow() {
    if (!initialised) Initialise();
    // Every showing can claim, not only the first of the run.
    if (claimButton) {
        claimButton->SetInteractableSilently(true);
        claimButton->SetInteractableAnimation(true);
    }
}

void AdventCalendarPanel::Initialise() {
    initialised = true;
    const AdventCalendarController* calendar = AdventCalendarController::Instance();
    if (!calendar) return;
    const auto& rewards = calendar->Rewards();
    for (size_t d = 0; d < adventCells.size() && d < rewards.size(); ++d) {
        if (!adventCells[d]) continue;
        const size_t type = size_t(rewards[d].Type());
        // With a count of 3, cells 0 to 2 start open and cell 3 starts closed as day 4. A reward
        // type past the end of rewardSprites gets no sprite.
        adventCells[d]->Initialise(type < rewardSprites.size() ? rewardSprites[type] : nullptr,
                                   int(d) < calendar->UnlockCount(), int(d) + 1);
    }
}

void AdventCalendarPanel::ClaimReward() {
    const AdventCalendarController* calendar = AdventCalendarController::Instance();
    if (!calendar) return;
    const int door = calendar->UnlockCount();
    if (door >= 0 && door < int(adventCells.size()) && adventCells[size_t(door)]) adventCells[size_t(door)]->Open();
    if (claimClip) QFAudioManager::Play(claimClip);
    // Off during the wait, so a second tap cannot start a second claim; OnShow turns it on again.
    if (claimButton) claimButton->SetInteractable(false);
    StartRoutine(ClaimRoutine());
}

engine::Routine AdventCalendarPanel::ClaimRoutine() {
    co_await engine::wait::Seconds{CLAIM_WAIT_SECONDS};
    Close();
    if (AdventCalendarController* calendar = AdventCalendarController::Instance()) calendar->ClaimReward();
}

}  // namespace knickets
