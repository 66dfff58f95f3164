#pragma once
// The icon set's drawings by name, read from its icons.json (bodies of SVG on a square view box).
#include <filesystem>
#include <map>
#include <string>

namespace bake {

class IconSet {
public:
    /// Reads the whole set once; about half a second for the three thousand icons.
    static IconSet Load(const std::filesystem::path& iconsJson);

    bool Has(const std::string& name) const;
    /// A whole SVG document for the icon (aliases resolved, flips applied); throws for an unknown name.
    std::string Document(const std::string& name) const;
    size_t Size() const { return icons_.size(); }

    struct Icon {
        std::string body;
        int width = 0;
        int height = 0;
    };
    struct Alias {
        std::string parent;
        bool hFlip = false;
        bool vFlip = false;
    };

private:
    int defaultWidth_ = 16;
    int defaultHeight_ = 16;
    std::map<std::string, Icon> icons_;
    std::map<std::string, Alias> aliases_;

    friend class IconSetReader;
};

}  // namespace bake
