#pragma once
// Fetches the backend's special offers once, when it starts (or once the backend knows the player), and puts them on
// the store's specials page. An offer that lacks a value, names no special product, holds nothing, or a box of figures
// that do not exist, is left out and logged.
#include <optional>
#include <vector>

#include "backend/shared/event_records.hpp"
#include "economy/store/iap_special.hpp"
#include "engine/scene/component.hpp"

namespace knickets {

class IAPSpecialsManager : public engine::Component {
public:
    void GetSpecials();
    void OnGotSpecials(const std::vector<Quillfen::Networking::TargetedOffers::QFTargetedOffer>& offers);

    /// One offer as the page shows it; nothing for an offer that cannot be sold.
    static std::optional<IAPSpecial::Special> ReadOffer(
        const Quillfen::Networking::TargetedOffers::QFTargetedOffer& offer);

    void Start() override;

private:
    bool asked_ = false;  // once per run
};

}  // namespace knickets
