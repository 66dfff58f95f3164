#pragma once
// How a mesh looks: a colour, an optional texture with tiling and offset, lit or flat, and named
// float settings ("_Alpha" fades the whole mesh). Shared between renderers unless one asks for its own.
#include <map>
#include <memory>
#include <string>

#include "engine/core/math.hpp"
#include "engine/render/texture.hpp"

namespace engine {

class Material {
public:
    std::string name;
    Color color{1, 1, 1, 1};
    std::shared_ptr<Texture> texture;
    Vec2 tiling{1, 1};
    Vec2 offset{0, 0};
    bool lit = true;
    /// The highlight and rim worked out at the mesh's corners and spread between them, not at each pixel: far
    /// cheaper for a software rasteriser, and the same to the eye on a large flat surface cut into pieces small
    /// enough that the gloss changes slowly across each (a ground, a path). Never for a small or curved shape,
    /// whose highlight is a spot within one triangle.
    bool glossAtCorners = false;
    /// Draw in the blended pass even when fully opaque (glass, glows).
    bool transparent = false;

    static std::shared_ptr<Material> Create(Color color, bool lit = true);
    std::shared_ptr<Material> Copy() const { return std::make_shared<Material>(*this); }

    void SetFloat(const std::string& key, float value) { floats_[key] = value; }
    float GetFloat(const std::string& key, float fallback = 0) const;
    bool HasFloat(const std::string& key) const { return floats_.contains(key); }
    /// The colour's alpha times "_Alpha" when set.
    float Alpha() const;
    bool Blended() const { return transparent || Alpha() < 1; }

    /// Materials by name, for scenes that look one up.
    static void Register(const std::string& name, std::shared_ptr<Material> material);
    static std::shared_ptr<Material> Find(const std::string& name);

private:
    std::map<std::string, float> floats_;
};

}  // namespace engine
