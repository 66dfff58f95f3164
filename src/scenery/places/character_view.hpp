#pragma once
// The character view: a little stage far below the world where one character stands before its own
// camera, and the picture of it that panels show.
#include "engine/core/math.hpp"
#include "framework/render_view/renderer_character.hpp"

namespace engine {
class Object;
class RawImage;
}  // namespace engine

namespace knickets::scenery {

/// The stage, its camera and the character renderer, under the persistent root.
void BuildCharacterRenderer(engine::Object& root);
/// The figure that plays a character, in the speech bubbles and wherever the character is met.
const char* CharacterActor(RendererCharacter character);
/// Registers a template per character, "RenderKnickets/" and its name, each a kit figure.
void RegisterCharacterTemplates();
/// A square picture of the view, `size` interface units across, under `parent`.
engine::RawImage& CharacterView(engine::Object& parent, float size);

}  // namespace knickets::scenery
