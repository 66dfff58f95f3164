/*
 * Typed codes are sent to the backend, and the answers become opened figures or currency and a
 * level. Each kind of code has the same three steps: a Validate call that checks the connection
 * and sends the request, an OnComplete method that turns the answer into plain values, and a
 * CallBack method that closes the loading pop-up and then either shows an error or gives the
 * reward. Without a connection the CallBack is called directly, so the pop-up is closed on that
 * path too. VIP codes are told apart by their first two characters, support codes by the JSON in
 * their content.
 */
#include "progression/account/code_controller.hpp"

#include <nlohmann/json.hpp>

#include "backend/small_services.hpp"
#include "economy/blind_box/blind_box_open_panel.hpp"
#include "economy/blind_box/knicket_unlock_sources.hpp"
#include "economy/collection/unlock_manager.hpp"
#include "economy/gifts/gift_open_panel.hpp"
#include "economy/profile/player_currency.hpp"
#include "economy/profile/player_level_controller.hpp"
#include "engine/core/log.hpp"
#include "framework/localization/localization.hpp"
#include "framework/panels/dialog_panel.hpp"
#include "framework/panels/loading_popup_panel.hpp"
#include "framework/panels/panel_manager.hpp"
#include "framework/services/master_controller.hpp"
#include "framework/settings/constants.hpp"
#include "progression/account/enter_vip_panel.hpp"

namespace knickets {

namespace {

using Quillfen::Networking::ContentCodes::QFContentCode;
using Quillfen::Networking::ContentCodes::QFContentCodes;

constexpr int VIP_PAIR = 2;  // figures a "U2" code opens
constexpr int VIP_TEN = 10;  // and a "UT" code

void CloseLoadingPopup() {
    if (const PanelManager* panels = PanelManager::Instance())
        if (LoadingPopupPanel* loading = panels->GetPanel<LoadingPopupPanel>()) loading->Hide(true);
}

// A term with no translation still opens the dialog, with empty words. Only a missing dialog is
// logged.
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

// Only a JSON integer counts: {"gems": 50, "keys": "3"} gives 50 for gems and 0 for keys, because
// the second is a string. A fraction such as 2.5 and a missing name also give 0.
int Member(const nlohmann::json& object, const char* name) {
    const auto found = object.find(name);
    return found != object.end() && found->is_number_integer() ? found->get<int>() : 0;
}

}  // namespace

CodeController::CodeController() = default;

void CodeController::ValidateCode(const std::string& code) {
    // Kept because the backend's answer is passed on without the code, and its first two
    // characters choose the reward later. Support codes do not touch it, so LastCode stays the
    // last VIP code entered.
    lastCode_ = code;
    if (!Constants::General::InternetStatus()) {
        ValidateCodeCallBack(false, false, "", false);
        return;
    }
    QFContentCodes::RequestContent(code, [this](const std::optional<std::string>& error, const QFContentCode* content) {
        OnCompleteValidateVIPCode(error, content);
    });
}

void CodeController::ValidateSupportCode(const std::string& code) {
    if (!Constants::General::InternetStatus()) {
        ValidateSupportCodeCallBack(false, false, {}, false);
        return;
    }
    QFContentCodes::RequestContent(code, [this](const std::optional<std::string>& error, const QFContentCode* content) {
        OnCompleteValidateSupportCode(error, content);
    });
}

void CodeController::OnCompleteValidateVIPCode(const std::optional<std::string>&, const QFContentCode* content) {
    // Content alone decides whether the code is good; the error text is not looked at. A code
    // starting with U2 passes on "U2", and one shorter than two characters is passed whole, since
    // substr stops at the end.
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
    // With exceptions turned off, broken text comes back as a discarded value instead of throwing.
    // Valid JSON that is not an object, such as a list, is refused as well, while {} is accepted
    // and gives three zeros.
    const nlohmann::json parsed = nlohmann::json::parse(json, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) return std::nullopt;
    return SupportVals{Member(parsed, "gems"), Member(parsed, "playerLevel"), Member(parsed, "keys")};
}

void CodeController::ValidateCodeCallBack(bool valid, bool error, const std::string& codePrefix, bool internet) {
    CloseLoadingPopup();
    // This comes before the validity check because the offline path also passes valid as false. In
    // the other order a player without a connection would be told that the code is bad.
    if (!internet) {
        ShowMessage("Parse/VIP/Error/NoInternet");
        return;
    }
    if (!valid || error) {
        ShowMessage("Parse/VIP/Error/BadCode");
        return;
    }
    // The prefix is compared exactly, so case matters. UR and LE ask for a kind of figure, U2 and
    // UT for a number of them (2 and 10), and a valid code with another prefix opens figures for
    // the line chosen on the VIP screen.
    const PanelManager* panels = PanelManager::Instance();
    BlindBoxOpenPanel* opening = panels ? panels->GetPanel<BlindBoxOpenPanel>() : nullptr;
    if (!opening) {
        engine::Log::Error("No blind-box opening for a VIP code");
        return;
    }
    using Type = BlindBoxOpenPanel::StoreUnlockType;
    if (codePrefix == "UR")
        opening->UnlockKnickets(KnicketUnlockSources::Store, {}, Type::IAPUltraRare);
    else if (codePrefix == "LE")
        opening->UnlockKnickets(KnicketUnlockSources::Store, {}, Type::IAPLimitedEdition);
    else if (codePrefix == "U2")
        opening->UnlockKnickets(KnicketUnlockSources::Store, {}, VIP_PAIR);
    else if (codePrefix == "UT")
        opening->UnlockKnickets(KnicketUnlockSources::Store, {}, VIP_TEN);
    else
        OpenVipCodeFigures();
}

void CodeController::OpenVipCodeFigures() {
    const PanelManager* panels = PanelManager::Instance();
    // Looked up again here because this method is public and static, and can be called without
    // going through ValidateCodeCallBack.
    BlindBoxOpenPanel* opening = panels ? panels->GetPanel<BlindBoxOpenPanel>() : nullptr;
    MasterController* master = MasterController::Instance();
    if (!opening || !master) {
        engine::Log::Error("No blind-box opening for a VIP code");
        return;
    }
    // The opening leaves this draw to us: it counts the code and weighs the chosen line.
    opening->OpenBlindBags(master->GetUnlockManager().GetKnicketsForVIPCode(EnterVIPanel::SelectedGlimmie()),
                           KnicketUnlockSources::VIPCode, {});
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
    const PanelManager* panels = PanelManager::Instance();
    // The gift panel only presents the reward; the amounts are added below even when there is no
    // panel. Gems and keys together make one shared gift, while a code that carries only a level
    // shows no gift.
    if (GiftOpenPanel* gift = panels ? panels->GetPanel<GiftOpenPanel>() : nullptr) {
        if (vals.gems > 0 && vals.keys > 0)
            gift->ShowGift({}, GiftType::KeyAndGems, vals.gems, vals.keys, 0, false);
        else if (vals.gems > 0)
            gift->ShowGift({}, GiftType::Gems, vals.gems, 0, 0, false);
        else if (vals.keys > 0)
            gift->ShowGift({}, GiftType::Keys, vals.keys, 0, 0, false);
    }
    if (PlayerCurrency* currency = PlayerCurrency::Instance()) {
        currency->AddGems(vals.gems);
        currency->AddKeys(vals.keys);
    }
    // 0 means that the content named no level, so the player's level is left alone. A playerLevel
    // of 12 asks for level 12 itself, not for 12 more.
    if (vals.playerLevel >= 1)
        if (PlayerLevelController* levels = PlayerLevelController::Instance()) levels->SetLevel(vals.playerLevel);
}

}  // namespace knickets
