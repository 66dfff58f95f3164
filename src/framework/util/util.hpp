#pragma once
// Colour and hierarchy helpers.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/core/math.hpp"

namespace engine {
class Graphic;
class Object;
class SpriteRenderer;
class Text;
}  // namespace engine

namespace knickets {

class Util {
public:
    /// Keeps the colour, sets its alpha; an absent image or sprite is ignored.
    static void SetAlpha(engine::Graphic* image, float alpha);
    static void SetAlpha(engine::SpriteRenderer* sprite, float alpha);
    /// Labels must be there.
    static void SetAlpha(engine::Text& text, float alpha);

    /// "#RRGGBB", upper case; alpha is left out.
    static std::string ColorToHTML(engine::Color c);
    /// [0, 1] to a byte, truncated: 0.5 gives 127.
    static uint8_t ToByte(float f);

    template <class T>
    static int GetItemIndex(const std::vector<T>& list, const T& searchItem, int defaultIndex = 0) {
        for (size_t i = 0; i < list.size(); ++i)
            if (list[i] == searchItem) return static_cast<int>(i);
        engine::Log::Error("Item not found!");
        return defaultIndex;
    }

    /// The object and its whole subtree, depth first.
    static void SetLayerRecursively(engine::Object* obj, int newLayer);
    /// Each child's subtree in order, deepest first, then `t` itself last.
    static std::vector<engine::Object*> GetChildrenRecursively(engine::Object* t);
};

}  // namespace knickets
