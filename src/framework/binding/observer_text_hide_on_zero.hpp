#pragma once
// A bound label that also shows a linked object (a badge, a bubble) only while its number is not zero.
// During a count the object keeps the state of the number the count started from.
#include "framework/binding/observer_text.hpp"

namespace knickets {

class ObserverTextHideOnZero : public ObserverText {
public:
    engine::Ref<engine::Object> hideOnZero;

    void OnValueChanged() override;
};

}  // namespace knickets
