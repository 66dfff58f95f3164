/*
 * Runs the collection screen while it covers the street. Enabling it writes the title and the
 * count and hides the street scene; disabling it brings the street back. In between, Update
 * gathers frame time and has WriteCount read the totals afresh.
 */
#include "economy/collection/older/ui_collection_screen.hpp"

#include "economy/collection/knicket_manager.hpp"
#include "economy/profile/player_controller.hpp"
#include "engine/core/time.hpp"
#include "engine/scene/object.hpp"
#include "engine/text/text.hpp"
#include "framework/localization/basic_text_updater.hpp"
#include "framework/localization/localization.hpp"
#include "framework/localization/term_format.hpp"
#include "framework/services/master_controller.hpp"
#include "hub/streets/hub_controller.hpp"

namespace knickets {

void UI_Collection_Screen::OnEnable() {
    const PlayerController* player = PlayerController::Instance();
    const std::string name = player ? player->PlayerName() : "";
    // A missing player and an empty name both lead to the default title. If the format term is
    // missing, "{0}" leaves just the name.
    if (nameHeader)
        nameHeader->SetText(
            name.empty()
                ? Localization::Get("Collection/Title/DefaultTitle").value_or("")
                : FormatTerm(Localization::Get("Collection/Title/PlayersTitleFormat").value_or("{0}"), {name}));
    if (blindBag) blindBag->SetActive(false);
    WriteCount();
    if (HubController* hub = HubController::Instance()) hub->ShowStreetScene(false);
}

void UI_Collection_Screen::OnDisable() {
    if (HubController* hub = HubController::Instance()) hub->ShowStreetScene(true);
    if (blindBag) blindBag->SetActive(true);
}

void UI_Collection_Screen::Update() {
    countUpdateTime += engine::Time::Delta();
    // The sum must pass 3 seconds, and the excess is then dropped: 3.02 goes back to 0, not 0.02.
    if (countUpdateTime <= COUNT_UPDATE_SECONDS) return;
    countUpdateTime = 0;
    WriteCount();
}

void UI_Collection_Screen::WriteCount() {
    MasterController* master = MasterController::Instance();
    // Without a master controller the old text stays until a later pass finds one.
    if (!knicketCount || !master) return;
    const KnicketManager& figures = master->GetKnicketManager();
    knicketCount->SetText(std::to_string(figures.GetKnicketUnlockCount()) + "/" +
                          std::to_string(figures.GetKnicketCount()));
}

}  // namespace knickets
