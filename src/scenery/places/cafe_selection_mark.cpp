#include "scenery/places/cafe_selection_mark.hpp"

#include <cmath>

#include "engine/core/time.hpp"
#include "engine/physics/collider.hpp"
#include "hub/cafe/cafe_controller.hpp"
#include "scenery/kit/set_pieces.hpp"

namespace knickets::scenery {

namespace selection_mark {
constexpr float LIFT = 0.9f;         // of the star over what it marks
constexpr float BOB = 0.25f;         // up and down
constexpr float DEFAULT_TOP = 2.5f;  // for a thing without a box
constexpr float STAR_SIZE = 1.6f;

/// The thing picked now: the placed object that alone is on the picked layer.
engine::Object* Picked(const CafeController& cafe) {
    for (const auto* list : {&cafe.activeFurniture, &cafe.activeGlimmies, &cafe.activeKnickets})
        for (const auto& ref : *list)
            if (ref && ref->Host().layer == CafeController::SELECTED_LAYER) return &ref->Host();
    return nullptr;
}
}  // namespace selection_mark

void CafeSelectionMark::LateUpdate() {
    using namespace selection_mark;
    engine::Object* r = star.Get();
    if (!r) return;
    const CafeController* cafe = CafeController::Instance();
    engine::Object* picked =
        cafe && cafe->CustomiseState() == CafeController::CustomisationState::Single ? Picked(*cafe) : nullptr;
    r->SetActive(picked != nullptr);
    if (!picked) return;
    // Over the top of what is picked, bobbing.
    float top = DEFAULT_TOP;
    if (const auto* box = picked->Get<engine::BoxCollider>()) top = box->Center().y + box->Size().y / 2;
    const float bob = BOB * std::sin(engine::Time::RealNow() * BREATH_SPEED);
    r->transform.SetPosition(picked->transform.Position() + engine::Vec3{0, top + LIFT + bob, 0});
}

void AddSelectionMark(engine::Object& room) {
    using namespace selection_mark;
    engine::Object& holder = room.AddChild("SelectionMark");
    engine::Object& star = kit::Cutout(holder, "Star", "Interface/star.png", engine::Vec3{0}, STAR_SIZE);
    star.SetActive(false);
    holder.Add<CafeSelectionMark>().star = star;
}

}  // namespace knickets::scenery
