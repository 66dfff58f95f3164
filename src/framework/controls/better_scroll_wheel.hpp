#pragma once
// A picker wheel: an endless column of words the player drags up and down; when the finger lifts, the
// nearest item glides to the centre line and becomes the choice. Items squash towards the top and
// bottom edges like the face of a drum. Positions are the items' vertical places in the viewport,
// in interface units, 0 being the centre line.
#include <string>
#include <vector>

#include "engine/core/ref.hpp"
#include "engine/core/routine.hpp"
#include "engine/core/signal.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/pointer_event.hpp"
#include "engine/ui/rect_transform.hpp"

namespace knickets {

class BetterScrollWheel : public engine::Component,
                          public engine::BeginDragHandler,
                          public engine::DragHandler,
                          public engine::EndDragHandler {
public:
    struct Item {
        engine::Ref<engine::RectTransform> rect;
        float offsetModifier = 0;  // the wrap shift gathered during the current drag
        std::string label;
        std::string name;
    };

    static constexpr const char* DEFAULT_OPTION = "default";
    static constexpr float SCROLL_SECONDS = 0.75f;  // a glide asked for by code
    static constexpr float LOCK_SECONDS = 0.25f;    // the snap after a drag

    std::vector<Item> items;
    float minY = 0, maxY = 0;
    engine::Ref<engine::RectTransform> rectTransform;
    engine::Vec2 mouseStartPointLocal{0};
    std::vector<float> initialItemPositions;
    Item defaultItem;
    /// Makes one item: an object with a rectangle and a Text somewhere in it.
    engine::TemplateBuilder elementPrefab;
    engine::Ref<engine::RectTransform> viewport;
    float sensitivity = 1;
    bool IsInteractible = true;
    float elementHeight = 0;
    float itemScale = 1;  // an item's height at the wheel's edges, against 1 at the centre
    engine::Signal<> OnItemLocked;

    bool Initialised() const { return initialised_; }
    void SetInitialised(bool value) { initialised_ = value; }
    int SelectedIndex() const { return selectedIndex_; }
    void SetSelectedIndex(int index);
    /// The chosen item's name; "default" while the wheel has no items.
    std::string SelectedOption() const;

    /// Appends an item showing `label` (its name when empty); refused once initialised.
    void AddElement(const std::string& name, const std::string& label);
    /// Appends the default item, lays the wheel out round the centre and chooses the default item.
    /// `insertAtMiddle` changes nothing: the default always comes last, in the middle of the loop.
    void Initialise(const std::string& name, const std::string& label, bool insertAtMiddle);
    void OnLocked() { OnItemLocked.Raise(); }
    /// Glides the first item of that name to the centre; an unknown name does nothing.
    void ScrollToItem(const std::string& name);
    void ScrollToDefault();
    /// Glides the item to the centre over `time` seconds, stopping any glide under way.
    void LerpToItem(const Item& item, float time);

    void OnBeginDrag(engine::PointerEvent& e) override;
    void OnDrag(engine::PointerEvent& e) override;
    void OnEndDrag(engine::PointerEvent& e) override;
    void Wake() override;

private:
    float Period() const { return maxY - minY + elementHeight; }
    bool LocalPointer(const engine::PointerEvent& e, engine::Vec2& local) const;
    void Append(const std::string& name, const std::string& label);
    void Rescale(Item& item) const;
    void LockToCentreItem();
    int IndexOf(const Item& item) const;
    engine::Routine Glide(int index, float time);

    bool initialised_ = false;
    int selectedIndex_ = 0;
    bool dragging_ = false;
    engine::RoutineHandle glide_;
};

}  // namespace knickets
