#pragma once
// The quest screens, each built by its own file.
namespace engine {
class Object;
}

namespace knickets::scenery {

void BuildQuestPanel(engine::Object& canvas);
void BuildQuestPopupPanel(engine::Object& canvas);

}  // namespace knickets::scenery
