#pragma once
// The grown-ups' gate, built wherever a scene needs its own (the start scene, the settings).
namespace engine {
class Object;
}

namespace knickets {
class ParentGatePanel;
}

namespace knickets::scenery {

ParentGatePanel& BuildParentGatePanel(engine::Object& canvas);

}  // namespace knickets::scenery
