#pragma once
// Codes from the grown-ups' screens: VIP codes that open figures, and support codes that give gems,
// keys or a level. Both are checked with the backend before anything is given.
#include <optional>
#include <string>

namespace Quillfen::Networking::ContentCodes {
struct QFContentCode;
}

namespace knickets {

class CodeController {
public:
    /// What a support code gives; a member missing from its content stays 0.
    struct SupportVals {
        int gems = 0;
        int playerLevel = 0;
        int keys = 0;
    };

    CodeController();

    void ValidateCode(const std::string& code);
    void ValidateSupportCode(const std::string& code);
    void OnCompleteValidateVIPCode(const std::optional<std::string>& result,
                                   const Quillfen::Networking::ContentCodes::QFContentCode* content);
    void OnCompleteValidateSupportCode(const std::optional<std::string>& result,
                                       const Quillfen::Networking::ContentCodes::QFContentCode* content);
    void ValidateCodeCallBack(bool valid, bool error, const std::string& codePrefix, bool internet);
    void ValidateSupportCodeCallBack(bool valid, bool error, const SupportVals& vals, bool internet);

    /// The VIP-code opening: figures drawn for the doll line chosen on the VIP screen.
    static void OpenVipCodeFigures();
    /// The content's numbers; none when the text is not a JSON object.
    static std::optional<SupportVals> ReadSupportVals(const std::string& json);
    const std::string& LastCode() const { return lastCode_; }

private:
    std::string lastCode_;
};

}  // namespace knickets
