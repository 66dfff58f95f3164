/*
 * Assigns one of two shared materials; it does not listen for language changes, so a switch while
 * enabled needs another Localize call.
 */
#include "framework/localization/localize_material.hpp"

#include "framework/localization/localization.hpp"

namespace knickets {

void LocalizeMaterial::Localize() {
    engine::MeshRenderer* renderer = localizedRenderer.Get();
    if (!renderer) return;
    renderer->material = Localization::CurrentLanguage() == "Japanese" ? japaneseMaterial : englishMaterial;
}

}  // namespace knickets
