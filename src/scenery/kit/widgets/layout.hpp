#pragma once
// Rows and columns of widgets, kit spacing between them, each as large as what it holds.
namespace engine {
class Object;
}

namespace knickets::kit {

/// Lays its children side by side, centred, and sizes itself round them.
engine::Object& Row(engine::Object& parent, float spacing = -1);
/// Lays its children top to bottom, centred, and sizes itself round them.
engine::Object& Column(engine::Object& parent, float spacing = -1);

}  // namespace knickets::kit
