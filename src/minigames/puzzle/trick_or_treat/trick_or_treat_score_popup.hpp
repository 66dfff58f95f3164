#pragma once
// The "+10" or "-5" that floats up from a tapped door: a coloured front text over a darker back text of
// the same words. It rises and fades on real time, and removes itself.
#include <string>
#include <vector>

#include "engine/core/ref.hpp"
#include "engine/scene/component.hpp"

namespace engine {
class Text;
}

namespace knickets::trick_or_treat {

class TrickOrTreatScorePopup : public engine::Component {
public:
    float rise = 110;  // interface units over its life
    float lifeTime = 1;
    float removeAfter = 1.1f;

    engine::Ref<engine::Text> backText;
    std::vector<engine::Ref<engine::Text>> frontText;

    void UpdateScore(const std::string& score, bool good);

    void Wake() override;
    void Update() override;

private:
    float age_ = 0;
};

}  // namespace knickets::trick_or_treat
