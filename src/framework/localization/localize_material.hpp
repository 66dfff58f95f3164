#pragma once
// Swaps a renderer's material by language: the Japanese one under Japanese, the English one otherwise.
#include <memory>

#include "engine/core/ref.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/scene/component.hpp"

namespace knickets {

class LocalizeMaterial : public engine::Component {
public:
    engine::Ref<engine::MeshRenderer> localizedRenderer;
    std::shared_ptr<engine::Material> englishMaterial;
    std::shared_ptr<engine::Material> japaneseMaterial;

    void Localize();
    void OnEnable() override { Localize(); }
};

}  // namespace knickets
