#pragma once
// The specials page: the starter pack while its offer runs, with the time left, and the backend's offers,
// one per cell. With neither, a friendly "nothing today" look.
#include <vector>

#include "economy/store/iap_special.hpp"
#include "engine/core/ref.hpp"
#include "framework/panels/tab_sub_panel.hpp"

namespace engine {
class Object;
class RectTransform;
class ScrollRect;
class Text;
}  // namespace engine

namespace knickets {

class IAPSpecialsSubPanel : public TabSubPanel {
public:
    static constexpr const char* LIMITED_OFFER_TERM = "IAPPanel/LimitedOffer";

    engine::Ref<engine::Text> starterPackTimeLabel;
    engine::Ref<engine::Object> starterPackGO;
    engine::Ref<engine::Object> nothingAvailableGO;
    engine::Ref<engine::ScrollRect> scrollRect;
    engine::Ref<engine::RectTransform> contentTransform;
    std::vector<engine::Ref<IAPSpecial>> IAPSpecials;

    void SetupSpecials(const std::vector<IAPSpecial::Special>& specials);
    void OnShow() override;
    void Update() override;

    int ShownCells() const;
};

}  // namespace knickets
