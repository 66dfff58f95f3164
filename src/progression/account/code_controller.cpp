#include "progression/account/code_controller.hpp"

#include <nlohmann/json.hpp>

#include "backend/small_services.hpp"
#include "economy/profile/player_currency.hpp"
#include "engine/core/log.hpp"
#include "framework/localization/localization.hpp"
#include "framework/panels/dialog_panel.hpp"
#include "framework/panels/loading_popup_panel.hpp"
#include "framework/panels/panel_manager.hpp"

namespace knickets {

namespace {

using Quillfen::Networking::ContentCodes::QFContentCode;
using Quillfen::Networking::ContentCodes::QFContentCodes;

void CloseLoadingPopup() {
    if (const PanelManager* panels = PanelManager::Instance())
        if (LoadingPopupPanel* loading = panels->GetPanel<LoadingPopupPanel>()) loading->Hide(true);
}

void ShowMessage(const std::string& term) {
    const PanelManager* panels = PanelManager::Instance();
    DialogPanel* dialog = panels ? panels->GetPanel<DialogPanel>() : nullptr;
    if (!dialog) {
        engine::Log::Error("No dialog to say " + term);
        return;
    }
    dialog->ShowDialog("", Localization::Get(term).value_or(""), {}, {}, PanelShowType::Modal,
                       engine::TextAlign::Center, true, false, false);
}

int Member(const nlohmann::json& object, const char* name) {
    const auto found = object.find(name);
    return found != object.end() && found->is_number_integer() ? found->get<int>() : 0;
}

}  // namespace

CodeController::CodeController() = default;

void CodeController::ValidateCode(const std::string& code) {
    lastCode_ = code;
    QFContentCodes::RequestContent(code, [this](const std::optional<std::string>& error, const QFContentCode* content) {
        OnCompleteValidateVIPCode(error, content);
    });
}

void CodeController::ValidateSupportCode(const std::string& code) {
    QFContentCodes::RequestContent(code, [this](const std::optional<std::string>& error, const QFContentCode* content) {
        OnCompleteValidateSupportCode(error, content);
    });
}

void CodeController::OnCompleteValidateVIPCode(const std::optional<std::string>&, const QFContentCode* content) {
    ValidateCodeCallBack(content != nullptr, false, lastCode_.substr(0, 2), true);
}

void CodeController::OnCompleteValidateSupportCode(const std::optional<std::string>&, const QFContentCode* content) {
    if (!content) {
        ValidateSupportCodeCallBack(false, false, {}, true);
        return;
    }
    // Content that does not read as the expected record gives nothing, and says the code is no good.
    const std::optional<SupportVals> vals = ReadSupportVals(content->json.value_or(""));
    ValidateSupportCodeCallBack(vals.has_value(), false, vals.value_or(SupportVals{}), true);
}

std::optional<CodeController::SupportVals> CodeController::ReadSupportVals(const std::string& json) {
    const nlohmann::json parsed = nlohmann::json::parse(json, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) return std::nullopt;
    return SupportVals{Member(parsed, "gems"), Member(parsed, "playerLevel"), Member(parsed, "keys")};
}

void CodeController::ValidateCodeCallBack(bool valid, bool error, const std::string& codePrefix, bool internet) {
    CloseLoadingPopup();
    if (!internet) {
        ShowMessage("Parse/VIP/Error/NoInternet");
        return;
    }
    if (!valid || error) {
        ShowMessage("Parse/VIP/Error/BadCode");
        return;
    }
    // The figures open through the blind-box opening, which is not part of this game yet.
    engine::Log::Info("VIP code accepted: " + codePrefix);
}

void CodeController::ValidateSupportCodeCallBack(bool valid, bool error, const SupportVals& vals, bool internet) {
    CloseLoadingPopup();
    if (!internet) {
        ShowMessage("Parse/VIP/Error/NoInternet");
        return;
    }
    if (!valid || error) {
        ShowMessage("Parse/VIP/Error/InvalidCode");
        return;
    }
    if (PlayerCurrency* currency = PlayerCurrency::Instance()) {
        currency->Gems = currency->Gems.Value() + vals.gems;
        currency->Keys = currency->Keys.Value() + vals.keys;
    }
}

}  // namespace knickets
