#pragma once
// Whether the CanvasGroups above an element let it be used: a group that is not interactable
// switches off every control below it, whatever the controls' own flags say.
namespace engine {

class Object;

bool GroupsAllowInteraction(const Object& element);

}  // namespace engine
