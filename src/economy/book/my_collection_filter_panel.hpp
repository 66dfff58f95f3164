#pragma once
// The book's filter pop-up: four pickers narrow the book to a series, a rarity, a team and one of the
// misc views (new, seen, found, still to find, favourites). Apply hands the choice to the book; the
// pickers keep their places for as long as the book's scene lasts.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/ref.hpp"
#include "framework/panels/panel.hpp"

namespace knickets {

class FilterPicker;

class MyCollectionFilterPanel : public Panel {
public:
    static constexpr float RESET_SECONDS = 0.75f;

    engine::Ref<FilterPicker> seriesWheel;
    engine::Ref<FilterPicker> rarityWheel;
    engine::Ref<FilterPicker> teamWheel;
    engine::Ref<FilterPicker> miscWheel;
    std::vector<std::function<void()>> OnApplied;

    MyCollectionFilterPanel();

    std::string Series() const;
    std::string Rarity() const;
    std::string Team() const;
    std::string Misc() const;
    bool Initialised() const;

    void Apply();
    void Reset();

    void Wake() override;

private:
    void FillPickers();
};

}  // namespace knickets
