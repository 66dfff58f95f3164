/*
 * Keeps one set of links for the whole program, filled with the shipped pages on the first Get
 * unless Set came earlier.
 */
#include "framework/gate/link_settings.hpp"

#include <optional>

#include "engine/core/assets.hpp"

namespace knickets {

namespace {

// A static inside the function is built on first use, so it does not depend on the order in which
// globals start.
std::optional<LinkSettings>& CurrentLinks() {
    static std::optional<LinkSettings> settings;
    return settings;
}

std::string ShippedPage(const std::string& name) {
    return "file://" + engine::Assets::PathOf("Pages/" + name);
}

}  // namespace

LinkSettings LinkSettings::Defaults() {
    LinkSettings links;
    links.helpPage = ShippedPage("help.html");
    links.helpPageGame = ShippedPage("help.html");
    links.privacyPolicy = ShippedPage("privacy.html");
    links.termsOfUse = ShippedPage("terms.html");
    links.storePageAndroid = ShippedPage("about.html");
    links.storePageIOS = ShippedPage("about.html");
    return links;
}

const LinkSettings& LinkSettings::Get() {
    if (!CurrentLinks()) CurrentLinks() = Defaults();
    return *CurrentLinks();
}

// Replaces the whole set, so start from Defaults() to change a single link.
void LinkSettings::Set(LinkSettings settings) {
    CurrentLinks() = std::move(settings);
}

}  // namespace knickets
