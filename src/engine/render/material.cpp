/*
 * Makes materials, reads their settings and keeps one shared table by name, which Register fills
 * and Find reads.
 */
#include "engine/render/material.hpp"

#include <unordered_map>

namespace engine {

namespace {
std::unordered_map<std::string, std::shared_ptr<Material>>& Named() {
    // Built on the first call, so static initialisers in other files can already register.
    static std::unordered_map<std::string, std::shared_ptr<Material>> named;
    return named;
}
}  // namespace

std::shared_ptr<Material> Material::Create(Color color, bool lit) {
    auto m = std::make_shared<Material>();
    m->color = color;
    m->lit = lit;
    return m;
}

float Material::GetFloat(const std::string& key, float fallback) const {
    const auto it = floats_.find(key);
    return it == floats_.end() ? fallback : it->second;
}

float Material::Alpha() const {
    // A colour alpha of 0.5 with "_Alpha" at 0.5 gives 0.25.
    return color.a * GetFloat("_Alpha", 1);
}

void Material::Register(const std::string& name, std::shared_ptr<Material> material) {
    // Named before the move empties the pointer; a null still replaces the entry, and Find then
    // returns null.
    if (material) material->name = name;
    Named()[name] = std::move(material);
}

std::shared_ptr<Material> Material::Find(const std::string& name) {
    const auto it = Named().find(name);
    return it == Named().end() ? nullptr : it->second;
}

}  // namespace engine
