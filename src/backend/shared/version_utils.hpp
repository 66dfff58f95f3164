#pragma once
// Version texts and their packed numbers: 1.2.3 packs to 10203, two decimal digits per part.
#include <string>

namespace Quillfen::Networking {

class VersionUtils {
public:
    /// "major.minor.build" of a version of two to four numbers; a missing build is 0 ("1.2" gives "1.2.0").
    static std::string GetSafeVersionString(const std::string& version);
    /// Each part weighs 100 times the one after it; a part that is not a number makes the whole 0.
    static int GetVersionInteger(const std::string& version);
    static std::string GetVersionString(int packed);
};

}  // namespace Quillfen::Networking
