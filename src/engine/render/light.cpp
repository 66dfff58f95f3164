/*
 * Keeps the enabled lights in the order they were enabled, so a light switched off and on again
 * goes behind the others for Sun.
 */
#include "engine/render/light.hpp"

#include <algorithm>
#include <vector>

namespace engine {

namespace {
std::vector<Light*>& Lights() {
    static std::vector<Light*> lights;
    return lights;
}
}  // namespace

Light* Light::Sun() {
    return Lights().empty() ? nullptr : Lights().front();
}
void Light::OnEnable() {
    Lights().push_back(this);
}
void Light::OnDisable() {
    std::erase(Lights(), this);
}

Lighting& Lighting::Current() {
    static Lighting lighting;
    return lighting;
}

}  // namespace engine
