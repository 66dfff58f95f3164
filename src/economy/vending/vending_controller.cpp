/*
 * Draws a pack for a season, lets its slot drop it and then opens it. GetMiniPack picks the row
 * and the figures up front and keeps them in lastPack and unlockKnickets while the dispenser
 * animates; OnCompleteDrop hands them to the opening panel and clears them. In between,
 * isDispensing blocks leaving and the debug keys, and tells OnAppQuit that a pack is still owed.
 * Start must have filled the lookup table before anything can be drawn.
 */
#include "economy/vending/vending_controller.hpp"

#include "economy/collection/knicket_manager.hpp"
#include "economy/vending/mini_pack_dispenser.hpp"
#include "economy/vending/mini_pack_open_panel.hpp"
#include "economy/vending/vending_panel.hpp"
#include "engine/core/random.hpp"
#include "engine/input/input.hpp"
#include "engine/render/sprites.hpp"
#include "engine/text/text_layout.hpp"
#include "framework/core/qf_log.hpp"
#include "framework/core/scenes.hpp"
#include "framework/debug/debug_tools.hpp"
#include "framework/localization/localization.hpp"
#include "framework/panels/dialog_panel.hpp"
#include "framework/panels/panel_manager.hpp"
#include "framework/services/master_controller.hpp"
#include "framework/services/scene_transition_panel.hpp"
#include "framework/util/qf_extensions.hpp"

namespace knickets::VendingMachine {

namespace {

// One team's share of the table, spread by FillLookupTable into one row per pack.
struct TeamPacks {
    const char* team;
    std::vector<int> seasons;
    std::vector<MiniPacks> packs;
};

// Every pack of a team sells the same seasons; each team has two or more figures in each of them.
std::vector<TeamPacks> PackTable() {
    using P = MiniPacks;
    return {
        {"Bakery Bunch",
         {1, 2, 3},
         {P::BunBasket, P::CookieJar, P::CupcakeTray, P::PretzelPouch, P::MuffinTin, P::DonutBox}},
        {"Fruit Friends", {1, 2, 3}, {P::BerryPunnet, P::CitrusCrate, P::MelonSlice}},
        {"Veggie Patch", {1, 2}, {P::CarrotBunch, P::PeaPod}},
        {"Sweet Shop", {2, 3}, {P::LollyJar, P::GumballTin, P::FudgeBag}},
        {"Toy Box", {1, 2}, {P::BlockBucket, P::SpinTop, P::KiteCase, P::MarbleSack, P::YoyoPouch, P::PuzzleBox}},
        {"Home Sweet Home", {1, 2, 3}, {P::TeapotTin, P::CushionPack, P::LampBox}},
        {"Wardrobe", {2}, {P::HatBox, P::SockDrawer, P::ShoeBag}},
        {"Garden Pals", {1, 2, 3}, {P::SeedPacket, P::WateringCan}},
        {"Zoom Zoom", {1, 2}, {P::GarageBox}},
        {"Stationery Stars", {1, 3}, {P::PencilCase, P::StickerBook}},
        {"Party Pops", {2, 3}, {P::BalloonBag, P::PartyCracker}},
    };
}

// Without a master controller the list is empty, which callers treat like a team that has no
// figures in that season.
std::vector<Knicket> TeamSeasonFigures(const std::string& team, int season) {
    MasterController* master = MasterController::Instance();
    if (!master) return {};
    return master->GetKnicketManager().GetKnicketsForTeamSeasonRarity(team, season, "");
}

bool SellsSeason(const VendingController::MiniPack& row, int season) {
    return std::find(row.seasons.begin(), row.seasons.end(), season) != row.seasons.end();
}

}  // namespace

// Clearing first keeps a second call from doubling the rows. Each pack becomes a row of its own,
// so a team with more packs fills more of the draw: Bakery Bunch has six rows and Zoom Zoom one.
// Season 1 has 25 rows in all, before those without figures are left out.
void VendingController::FillLookupTable() {
    lookupTable.clear();
    for (const TeamPacks& team : PackTable())
        for (MiniPacks pack : team.packs) lookupTable.push_back({pack, team.seasons, team.team});
}

void VendingController::Start() {
    FillLookupTable();
    PanelManager* panels = PanelManager::Instance();
    if (!panels) return;
    panels->ReloadAllPanels();
    panels->ShowPanel<VendingPanel>();
    // The curtain goes last, when the vending panel is already up behind it.
    if (auto* curtain = panels->GetPanel<SceneTransitionPanel>()) curtain->Close();
}

// Applies the same test as GetMiniPack's filter, so a season that passes here has at least one row
// to draw from.
bool VendingController::CanDispense(int season) const {
    for (const MiniPack& row : lookupTable)
        if (SellsSeason(row, season) && !TeamSeasonFigures(row.team, season).empty()) return true;
    return false;
}

// Takes neighbours from the list instead of drawing each figure separately, so the same entry
// cannot come up twice in a pack. A list no longer than a pack is returned whole.
std::vector<Knicket> VendingController::PickPair(const std::vector<Knicket>& figures) {
    if (static_cast<int>(figures.size()) <= PACK_SIZE) return figures;
    const int start = engine::Random::Range(0, static_cast<int>(figures.size()) - 1);
    return {figures.begin() + start, figures.begin() + start + PACK_SIZE};
}

// The argument is matched against the rows' seasons, despite its name. On failure nothing is
// dispensing and no figures are held.
void VendingController::GetMiniPack(int rarity) {
    unlockKnickets.clear();
    // Only rows of the season that have figures can come up; drawing among them is the same as drawing
    // from the whole table until one fits, but ends even when a season has nothing to sell.
    std::vector<MiniPack> candidates;
    for (const MiniPack& row : lookupTable)
        if (SellsSeason(row, rarity) && !TeamSeasonFigures(row.team, rarity).empty()) candidates.push_back(row);
    if (candidates.empty()) {
        QFLog::LogError("No mini pack has figures of season " + std::to_string(rarity));
        return;
    }
    const MiniPack& row = QFExtensions::RandomItem(candidates);
    QFLog::Log(EnumText(row.miniPack));
    unlockKnickets = PickPair(TeamSeasonFigures(row.team, rarity));
    // Set before the search for a slot, so it also covers a machine that has none for this pack.
    isDispensing = true;
    // A copy, because row points into the local candidates and the drop ends long after this
    // method has returned.
    lastPack = row;
    for (const auto& dispenser : dispensers)
        if (dispenser && dispenser->miniPack == row.miniPack) {
            // The drop runs over many frames, so the callback checks that the controller is still
            // there before using it.
            engine::Ref<VendingController> self(*this);
            dispenser->DropItem([self] {
                if (self) self->OnCompleteDrop();
            });
            // Only the first slot holding this pack drops it; a second one would open the pack
            // again.
            return;
        }
    // A machine without that slot opens the pack at once.
    OnCompleteDrop();
}

std::string VendingController::PackPicturePath(MiniPacks pack) {
    return "Vending/" + EnumText(pack) + "LG";
}

void VendingController::OnCompleteDrop() {
    const std::string path = PackPicturePath(lastPack.miniPack);
    QFLog::Log(path);
    engine::SpriteRef sprite = engine::Sprites::Find(path);
    // The callback supplies a picture only when none is found under the path.
    if (!sprite && packPicture) sprite = packPicture(lastPack.miniPack);
    if (PanelManager* panels = PanelManager::Instance())
        if (auto* opening = panels->GetPanel<MiniPackOpenPanel>())
            opening->OpenMiniPacks(unlockKnickets, MiniPackOpenPanel::KnicketUnlockSources::Vending, sprite, nullptr);
    // The panel took its own copy. Emptying the list here keeps OnAppQuit from adding the same
    // figures again.
    unlockKnickets.clear();
    isDispensing = false;
}

void VendingController::ShowInformation() {
    if (PanelManager* panels = PanelManager::Instance())
        if (auto* dialog = panels->GetPanel<DialogPanel>())
            dialog->ShowDialog("", Localization::Get("VendingMachine/Information").value_or(""), nullptr, nullptr,
                               PanelShowType::Modal, engine::TextAlign::Center, true, false, false);
}

void VendingController::ReturnToStreet() {
    // The coins are already paid: leaving before the pack opens would lose it.
    if (isDispensing) return;
    if (MasterController* master = MasterController::Instance()) master->ReturnToStreet(Scenes::VendingMachine);
}

void VendingController::Update() {
    // Free packs for trying the machine out: a debug key, so only in debug mode.
    if (isDispensing || !DebugTools::DebugEnabled()) return;
    // Key 0 stands for season 1, key 1 for season 2 and key 2 for season 3. The return after a hit
    // allows one pack per frame, even with several keys down.
    constexpr engine::Key KEYS[] = {engine::Key::Num0, engine::Key::Num1, engine::Key::Num2};
    for (int i = 0; i < 3; ++i)
        if (engine::Input::KeyPressed(KEYS[i]) && CanDispense(i + 1)) {
            GetMiniPack(i + 1);
            return;
        }
}

void VendingController::OnAppQuit() {
    // Closed mid-drop: the coins are gone, so the pack is kept; it simply is not revealed.
    if (!isDispensing || unlockKnickets.empty()) return;
    MasterController* master = MasterController::Instance();
    if (!master) return;
    // Every figure is added first and the collection saved once after the loop. Clearing the list
    // then makes a repeated call do nothing.
    for (const Knicket& k : unlockKnickets) master->GetKnicketManager().AddUnlockToKnicket(k);
    master->GetKnicketManager().SaveOwnedKnickets();
    unlockKnickets.clear();
}

}  // namespace knickets::VendingMachine
