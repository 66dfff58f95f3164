#pragma once
// Puts each localized text below an object back in its language's font family.
namespace engine {
class Object;
}

namespace knickets {

struct FontUpdater {
    /// Visits root and everything below it, inactive objects included, once each.
    static void UpdateFonts(engine::Object& root);
};

}  // namespace knickets
