/*
 * Checks which addresses Links::Open passes on to xdg-open and which it refuses, then how Launcher
 * finds and starts programs. In the first test a recording function takes the place of the
 * starter, so no browser opens; the second test starts a real program.
 */
#include "engine/device/links.hpp"
#include "engine/core/assets.hpp"
#include "engine/device/launcher.hpp"
#include "engine_fixture.hpp"

using namespace engine;

namespace {

TEST(Links, AddressesGoToTheBrowserAsOneArgumentAndOthersAreRefused) {
    std::vector<std::vector<std::string>> started;
    auto previous = Launcher::Replace([&](const std::vector<std::string>& argv) {
        started.push_back(argv);
        return true;
    });
    // Full of characters a shell would act on; it has to arrive unchanged as one argument.
    const std::string tricky = "https://example.org/help?a=1;rm -rf ~ $(id) `id` 'x' \"y\"";
    for (const std::string& url :
         {std::string("https://example.org/terms"), std::string("HTTP://example.org"), tricky,
          std::string("mailto:help@example.org"), "file://" + Assets::Root() + "/Pages/help.html"}) {
        EXPECT_TRUE(Links::Open(url)) << url;
        ASSERT_FALSE(started.empty());
        EXPECT_EQ(started.back(), (std::vector<std::string>{"xdg-open", url}));
    }
    started.clear();
    // Refused are option-like strings, addresses with no scheme or an unaccepted one, an empty
    // host, a line break, and files outside the assets. The last entry begins with the assets
    // folder as text but climbs out through "..", so comparing the start is not enough.
    const std::vector<std::string> refused{"",
                                           "-h",
                                           "--help https://x",
                                           "javascript:alert(1)",
                                           "example.org",
                                           "https://",
                                           "https://x\nrm",
                                           "ftp://example.org",
                                           "sh -c id",
                                           "file:///etc/passwd",
                                           "file://relative/x",
                                           "file://" + Assets::Root() + "/../outside.html"};
    for (const auto& url : refused) EXPECT_FALSE(Links::Open(url)) << url;
    EXPECT_TRUE(started.empty());
    // The lambda refers to started, which ends with this test.
    Launcher::Replace(previous);
}

TEST(Launcher, StartsRealProgramsWithoutAShell) {
    EXPECT_TRUE(Launcher::OnPath("sh"));
    EXPECT_FALSE(Launcher::OnPath("no-such-program-knickets"));
    EXPECT_FALSE(Launcher::OnPath("/bin/sh"));  // names only, never paths
    EXPECT_TRUE(Launcher::Start({"true"}));
    EXPECT_FALSE(Launcher::Start({"no-such-program-knickets"}));
    EXPECT_FALSE(Launcher::Start({}));
    Launcher::Reap();
}

}  // namespace
