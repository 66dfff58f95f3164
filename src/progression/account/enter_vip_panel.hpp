#pragma once
// The VIP code screen, in two steps: first the doll line the code's figures should come from, then
// the code. After buying the VIP box it opens with no way out but opening the box, and asks no code.
#include <string>

#include "engine/core/ref.hpp"
#include "engine/scene/object.hpp"
#include "engine/ui/input_field.hpp"
#include "framework/panels/panel.hpp"
#include "framework/ui/option_picker.hpp"

namespace knickets {

class EnterVIPanel : public Panel {
public:
    static constexpr const char* OTHER_OPTION = "Other";
    static constexpr const char* UNCLAIMED_VIP_KEY = "UnclaimedVIP";

    engine::Ref<engine::Object> titleVIPCodeLabel;
    engine::Ref<engine::Object> titleVIPIAPLabel;
    engine::Ref<engine::Object> glimmieSelectPanel;
    engine::Ref<engine::Object> vipSelectPanel;
    engine::Ref<engine::InputField> vipInputField;
    engine::Ref<engine::Object> closeButton;
    engine::Ref<engine::Object> infoButton;
    engine::Ref<OptionPicker> glimmieDropdown;
    bool VipIAPPurchased = false;

    /// The doll line chosen for a plain VIP code's figures.
    static const std::string& SelectedGlimmie();

    void ShowPanel(bool vipIAP);
    void Wake() override;
    void OnShow() override;
    void OnHide() override;
    void SelectGlimmie(int value);
    void ShowVipSelect();
    void ValidateCode();
    void CancelInput();
    void SetMessageText();

private:
    static inline std::string currentGlimmie_;
};

}  // namespace knickets
