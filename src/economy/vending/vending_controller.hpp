#pragma once
// The vending machine's scene controller: it knows which pack holds which team, draws a pack of the
// season paid for, drops it from its slot and opens it.
#include <functional>
#include <string>
#include <vector>

#include "economy/collection/knicket.hpp"
#include "economy/vending/mini_packs.hpp"
#include "engine/core/ref.hpp"
#include "engine/render/sprite.hpp"
#include "framework/singleton/singleton.hpp"

namespace knickets::VendingMachine {

class MiniPackDispenser;

class VendingController : public Singleton<VendingController> {
public:
    struct MiniPack {
        MiniPacks miniPack = MiniPacks::BunBasket;
        std::vector<int> seasons;
        std::string team;
    };

    /// Figures per pack.
    static constexpr int PACK_SIZE = 2;

    bool isDispensing = false;
    std::vector<Knicket> unlockKnickets;
    std::vector<MiniPack> lookupTable;
    MiniPack lastPack;
    std::vector<engine::Ref<MiniPackDispenser>> dispensers;

    /// Draws a pack of this season (1, 2 or 3) and drops it.
    void GetMiniPack(int rarity);
    bool IsDispensing() const { return isDispensing; }
    /// The end of the drop: opens the pack.
    void OnCompleteDrop();
    void ShowInformation();
    void ReturnToStreet();

    void FillLookupTable();
    /// The pack's picture, "Vending/<name>LG"; a scene may supply its own when the picture is not shipped.
    static std::string PackPicturePath(MiniPacks pack);
    std::function<engine::SpriteRef(MiniPacks)> packPicture;

    /// Whether some pack of this season has figures in the catalogue.
    bool CanDispense(int season) const;
    /// Two neighbours of a team's season, from a random start (all of them when there are two or fewer).
    static std::vector<Knicket> PickPair(const std::vector<Knicket>& figures);

    void Start() override;
    void Update() override;
    void OnAppQuit() override;
};

}  // namespace knickets::VendingMachine
