#pragma once
// The older collection screen laid over a street: the child's title, and how many figures of all there
// are have been found, written again every few seconds.
#include "engine/core/ref.hpp"
#include "engine/scene/component.hpp"

namespace engine {
class Object;
class Text;
}  // namespace engine

namespace knickets {

class BasicTextUpdater;

class UI_Collection_Screen : public engine::Component {
public:
    static constexpr float COUNT_UPDATE_SECONDS = 3;

    engine::Ref<engine::Object> blindBag;
    engine::Ref<BasicTextUpdater> nameHeader;
    engine::Ref<engine::Text> knicketCount;
    float countUpdateTime = 0;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void WriteCount();
};

}  // namespace knickets
