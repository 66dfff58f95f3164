/*
 * Fills four pickers from the catalogue and reads their selections back as filter names. Waking
 * fills each picker that is not yet initialised, so a second wake leaves the choices as they were.
 * Apply passes no values: it calls the registered handlers, which can read the four getters, and
 * then closes the panel.
 */
#include "economy/book/my_collection_filter_panel.hpp"

#include <algorithm>

#include "economy/book/filter_picker.hpp"
#include "economy/collection/knicket_manager.hpp"
#include "framework/core/qf_log.hpp"
#include "framework/localization/localization.hpp"
#include "framework/services/master_controller.hpp"

namespace knickets {

namespace {

// A term with no translation gives an empty label, and the picker then shows the item's name
// instead.
std::string FilterTerm(const std::string& term) {
    return Localization::Get(term).value_or("");
}

// The rarity term keys are looked up without spaces: a rarity called "Very Rare" would become
// KnicketDetailsPanel/VeryRare.
std::string FilterWithoutBlanks(std::string text) {
    text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
    return text;
}

// A picker that is not assigned counts as one left on "no filter".
std::string PickerSelection(const engine::Ref<FilterPicker>& picker) {
    return picker ? picker->SelectedOption() : FilterPicker::DEFAULT_NAME;
}

}  // namespace

MyCollectionFilterPanel::MyCollectionFilterPanel() {
    HideWithAnimation = true;
    lockWorldScroll = true;
}

std::string MyCollectionFilterPanel::Series() const {
    return PickerSelection(seriesWheel);
}
std::string MyCollectionFilterPanel::Rarity() const {
    return PickerSelection(rarityWheel);
}
std::string MyCollectionFilterPanel::Team() const {
    return PickerSelection(teamWheel);
}
std::string MyCollectionFilterPanel::Misc() const {
    return PickerSelection(miscWheel);
}

// One unassigned picker is enough to keep this false, even when the other three are filled.
bool MyCollectionFilterPanel::Initialised() const {
    for (const auto* wheel : {&seriesWheel, &rarityWheel, &teamWheel, &miscWheel})
        if (!*wheel || !(*wheel)->Initialised()) return false;
    return true;
}

void MyCollectionFilterPanel::Wake() {
    Panel::Wake();
    FillPickers();
}

void MyCollectionFilterPanel::FillPickers() {
    MasterController* master = MasterController::Instance();
    // Nothing has been marked as initialised at this point, so a later call can still fill the
    // pickers.
    if (!master) return;
    const KnicketManager& catalogue = master->GetKnicketManager();
    if (seriesWheel && !seriesWheel->Initialised()) {
        std::vector<int> seasons = catalogue.GetSeasons();
        // Sorted as numbers, before they become text, so 10 follows 9 instead of landing ahead of
        // 2.
        std::sort(seasons.begin(), seasons.end());
        for (int season : seasons) seriesWheel->AddItem(std::to_string(season), "");
        seriesWheel->Initialise(FilterPicker::DEFAULT_NAME, FilterTerm("MyCollectionFilterPanel/AllSeries"), false);
    }
    if (rarityWheel && !rarityWheel->Initialised()) {
        QFLog::Log("got rarities " + std::to_string(catalogue.GetRarities().size()));
        for (const std::string& rarity : catalogue.GetRarities())
            rarityWheel->AddItem(rarity, FilterTerm("KnicketDetailsPanel/" + FilterWithoutBlanks(rarity)));
        rarityWheel->Initialise(FilterPicker::DEFAULT_NAME, FilterTerm("MyCollectionFilterPanel/AllRarities"), false);
    }
    if (teamWheel && !teamWheel->Initialised()) {
        QFLog::Log("got teams " + std::to_string(catalogue.GetTeams().size()));
        for (const std::string& team : catalogue.GetTeams()) teamWheel->AddItem(team, FilterTerm("Team/" + team));
        teamWheel->Initialise(FilterPicker::DEFAULT_NAME, FilterTerm("MyCollectionFilterPanel/AllTeams"), false);
    }
    if (miscWheel && !miscWheel->Initialised()) {
        const std::pair<const char*, const char*> misc[] = {
            {"New", "MyCollectionPanel/New"},
            {"Seen", "FilterPanel/Seen"},
            {"Discovered", "FilterPanel/Discovered"},
            {"Undiscovered", "FilterPanel/Undiscovered"},
            {"Favorites", "FilterPanel/Favorites"},
            {"New", "MyCollectionPanel/New"},
            {"Seen", "FilterPanel/Seen"},
        };
        for (const auto& [name, term] : misc) miscWheel->AddItem(name, FilterTerm(term));
        miscWheel->Initialise(FilterPicker::DEFAULT_NAME, FilterTerm("MyCollectionFilterPanel/AllMisc"), false);
    }
}

void MyCollectionFilterPanel::Apply() {
    // A copy: a handler may add another.
    const auto handlers = OnApplied;
    for (const auto& handler : handlers)
        if (handler) handler();
    // The handlers have run by now, while the panel was still open.
    Close();
}

// Starts the pickers on their way and returns at once. Each getter goes on giving the old choice
// until its picker arrives, and no handler is called here.
void MyCollectionFilterPanel::Reset() {
    for (const auto* wheel : {&seriesWheel, &miscWheel, &rarityWheel, &teamWheel})
        if (*wheel) (*wheel)->ScrollToDefault(RESET_SECONDS);
}

}  // namespace knickets
