#pragma once
// The older help button. Its message offered the VIP code for sale; once bought, the code entry
// opens ready for the code that came with the purchase.
#include <string>

#include "engine/scene/component.hpp"

namespace knickets {

class UI_Help_Button : public engine::Component {
public:
    static constexpr const char* VIP_CODE_ITEM = "vipcode";

    /// The message's words are set by its screen; this has none of its own to set.
    void SetMessageText() {}
    /// "vipcode" opens the VIP code entry in its after-purchase state; other products do nothing.
    void OnItemPurchased(const std::string& itemId);
};

}  // namespace knickets
