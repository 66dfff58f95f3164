/*
 * Parses the icon set's JSON as a stream of events and builds standalone SVG documents from what
 * it kept. Load runs the reader, which follows its place by nesting depth and the last keys seen,
 * and writes bodies, sizes and aliases straight into the IconSet's maps. Has and Document then
 * only look things up, so one loaded set serves every later drawing.
 */
#include "icon_set.hpp"

#include <fmt/format.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "bake_error.hpp"

namespace bake {

// Streams the file, keeping only what a drawing needs, rather than holding a 100 MB document tree.
class IconSetReader : public nlohmann::json_sax<nlohmann::json> {
public:
    explicit IconSetReader(IconSet& set) : set_(set) {}

    // Depth 1 holds the keys of the root, depth 2 the names of icons or aliases, depth 3 their
    // fields: "icons", then an icon's name, then "width". A root key is also stored as the field,
    // because the default width and height sit at the root and Number tests them by field_.
    bool key(string_t& name) override {
        if (depth_ == 1) section_ = name;
        if (depth_ == 2) entry_ = name;
        if (depth_ == 3) field_ = name;
        if (depth_ == 1) field_ = name;
        return true;
    }
    bool start_object(std::size_t) override {
        ++depth_;
        return true;
    }
    bool end_object() override {
        --depth_;
        return true;
    }
    // Arrays deepen the count just as objects do, so a value inside an array under an icon is at
    // depth 4 and is not taken for one of its fields.
    bool start_array(std::size_t) override {
        ++depth_;
        return true;
    }
    bool end_array() override {
        --depth_;
        return true;
    }
    bool string(string_t& value) override {
        // operator[] makes the entry on first touch, so an icon's body, width and height may come
        // in any order.
        if (depth_ == 3 && section_ == "icons" && field_ == "body") set_.icons_[entry_].body = std::move(value);
        if (depth_ == 3 && section_ == "aliases" && field_ == "parent") set_.aliases_[entry_].parent = value;
        return true;
    }
    // All number kinds end up as int; a fraction is cut off, so 24.5 becomes 24.
    bool number_unsigned(number_unsigned_t value) override { return Number(static_cast<int>(value)); }
    bool number_integer(number_integer_t value) override { return Number(static_cast<int>(value)); }
    bool number_float(number_float_t value, const string_t&) override { return Number(static_cast<int>(value)); }
    bool boolean(bool value) override {
        if (depth_ == 3 && section_ == "aliases" && field_ == "hFlip") set_.aliases_[entry_].hFlip = value;
        if (depth_ == 3 && section_ == "aliases" && field_ == "vFlip") set_.aliases_[entry_].vFlip = value;
        return true;
    }
    bool null() override { return true; }
    bool binary(binary_t&) override { return true; }
    // Throwing leaves sax_parse at once, so Load has no result to check; the other handlers return
    // true to keep the parser going.
    bool parse_error(std::size_t at, const std::string&, const nlohmann::detail::exception& e) override {
        throw BakeError(fmt::format("the icon set is not JSON at byte {}: {}", at, e.what()));
    }

private:
    bool Number(int value) {
        if (depth_ == 1 && field_ == "width") set_.defaultWidth_ = value;
        if (depth_ == 1 && field_ == "height") set_.defaultHeight_ = value;
        if (depth_ == 3 && section_ == "icons" && field_ == "width") set_.icons_[entry_].width = value;
        if (depth_ == 3 && section_ == "icons" && field_ == "height") set_.icons_[entry_].height = value;
        return true;
    }

    IconSet& set_;
    int depth_ = 0;
    std::string section_, entry_, field_;
};

IconSet IconSet::Load(const std::filesystem::path& iconsJson) {
    std::ifstream in(iconsJson, std::ios::binary);
    if (!in) Fail(iconsJson.string(), 0, "cannot be read (is the npm package installed?)");
    IconSet set;
    IconSetReader reader(set);
    nlohmann::json::sax_parse(in, &reader);
    return set;
}

// An alias counts by its name alone; its chain of parents is followed only in Document.
bool IconSet::Has(const std::string& name) const {
    return icons_.count(name) || aliases_.count(name);
}

std::string IconSet::Document(const std::string& name) const {
    std::string target = name;
    bool hFlip = false;
    bool vFlip = false;
    // Aliases may chain; a handful of steps is plenty and stops a loop in a broken set.
    for (int step = 0; step < 8 && !icons_.count(target); ++step) {
        const auto alias = aliases_.find(target);
        if (alias == aliases_.end()) break;
        // Flips toggle along the chain: an alias flipped sideways whose parent is flipped sideways
        // too comes out unflipped.
        hFlip ^= alias->second.hFlip;
        vFlip ^= alias->second.vFlip;
        target = alias->second.parent;
    }
    const auto found = icons_.find(target);
    // Reached with an unknown parent or a chain over eight steps as well; the message gives the
    // name asked for, not the alias where the search ended.
    if (found == icons_.end()) throw BakeError("unknown icon \"" + name + "\"");
    // Zero means the icon gave no size of its own, so the set's default applies.
    const int w = found->second.width ? found->second.width : defaultWidth_;
    const int h = found->second.height ? found->second.height : defaultHeight_;
    // A square view box around the icon, so every icon fills the same square.
    const int side = std::max(w, h);
    // Centres the icon in the square: 24 by 16 gives side 24 and a shift of (0, 4). Dividing by
    // 2.0 keeps half units.
    std::string transform = fmt::format("translate({} {})", (side - w) / 2.0, (side - h) / 2.0);
    // SVG applies the rightmost transform first: the mirror sends x to -x, then the shift by w
    // brings it back into the box. With w 24, x 0 lands on 24 and 24 on 0.
    if (hFlip) transform += fmt::format(" translate({} 0) scale(-1 1)", w);
    if (vFlip) transform += fmt::format(" translate(0 {}) scale(1 -1)", h);
    return fmt::format(
        "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
        "viewBox=\"0 0 {0} {0}\" width=\"{0}\" height=\"{0}\"><g transform=\"{1}\">{2}</g></svg>",
        side, transform, found->second.body);
}

}  // namespace bake
