#include "engine/render/drawable.hpp"

#include <algorithm>

#include "engine/render/renderer.hpp"
#include "engine/scene/object.hpp"

namespace engine {

namespace {
std::vector<Drawable*>& List() {
    static std::vector<Drawable*> list;
    return list;
}
}  // namespace

const std::vector<Drawable*>& Drawable::All() {
    return List();
}

void Drawable::OnEnable() {
    List().push_back(this);
}

void Drawable::OnDisable() {
    std::erase(List(), this);
}

bool Drawable::IsVisible() const {
    return drawnFrame_ != 0 && drawnFrame_ + 1 >= Renderer::FrameNumber();
}

Vec3 Drawable::SortPoint() const {
    return Xform().Position();
}

}  // namespace engine
