#pragma once
// The cafe: a cosy room of furniture the child chooses, with dolls and figures about, a till for
// gems, a cabinet that opens the book, and a shelf of trophies.

namespace engine {
class Scene;
}

namespace knickets::scenery {

void BuildCafeScene(engine::Scene& scene);

}  // namespace knickets::scenery
