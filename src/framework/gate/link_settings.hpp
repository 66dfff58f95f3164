#pragma once
// Where the game's outbound links lead. They are settings of the build: each may be replaced (for a
// store build, or by a test) and by default leads to a short page shipped with the game.
#include <string>

namespace knickets {

struct LinkSettings {
    std::string helpPage;      // help for parents
    std::string helpPageGame;  // the game's own questions and answers
    std::string privacyPolicy;
    std::string termsOfUse;
    std::string storePageAndroid;  // this game in the stores
    std::string storePageIOS;

    /// The addresses in use.
    static const LinkSettings& Get();
    static void Set(LinkSettings settings);
    /// The shipped pages.
    static LinkSettings Defaults();
};

}  // namespace knickets
