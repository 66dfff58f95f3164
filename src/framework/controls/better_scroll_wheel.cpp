#include "framework/controls/better_scroll_wheel.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/time.hpp"
#include "engine/scene/object.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/rect_geometry.hpp"

namespace knickets {

namespace {
float WheelY(const BetterScrollWheel::Item& item) {
    return item.rect ? item.rect->anchoredPosition.y : 0;
}

void MoveWheelItem(BetterScrollWheel::Item& item, float y) {
    if (item.rect) item.rect->anchoredPosition.y = y;
}
}  // namespace

void BetterScrollWheel::Wake() {
    if (!rectTransform) rectTransform = Host().Get<engine::RectTransform>();
}

void BetterScrollWheel::SetSelectedIndex(int index) {
    selectedIndex_ = index;
    OnItemLocked.Raise();
}

std::string BetterScrollWheel::SelectedOption() const {
    if (items.empty() || selectedIndex_ < 0 || selectedIndex_ >= static_cast<int>(items.size())) return DEFAULT_OPTION;
    return items[selectedIndex_].name;
}

void BetterScrollWheel::Append(const std::string& name, const std::string& label) {
    if (!rectTransform) rectTransform = Host().Get<engine::RectTransform>();
    if (!elementPrefab || !viewport) return;
    engine::Object& made = engine::Instantiate(elementPrefab, &viewport->Host(), name);
    made.name = name;
    Item item{.rect = made.Get<engine::RectTransform>(), .offsetModifier = 0, .label = label, .name = name};
    if (auto* words = made.GetInChildren<engine::Text>(true)) words->SetText(label.empty() ? name : label);
    if (item.rect) item.rect->anchoredPosition.y = -elementHeight * static_cast<float>(items.size());
    items.push_back(item);
}

void BetterScrollWheel::AddElement(const std::string& name, const std::string& label) {
    if (initialised_) return;
    Append(name, label);
}

void BetterScrollWheel::Initialise(const std::string& name, const std::string& label, bool /*insertAtMiddle*/) {
    if (initialised_) return;
    Append(name, label);
    if (items.empty()) return;
    defaultItem = items.back();
    const float span = std::abs(WheelY(items.back()) - WheelY(items.front()));
    minY = -span / 2;
    maxY = span / 2;
    initialised_ = true;
    for (Item& item : items) MoveWheelItem(item, WheelY(item) + span / 2);
    // The default rests on the centre line; whatever would sit at or past the top wraps round below.
    const float home = WheelY(items.back());
    for (Item& item : items) {
        float offset = WheelY(item) - home;
        if (offset >= maxY) offset -= Period();
        MoveWheelItem(item, offset);
        Rescale(item);
    }
    SetSelectedIndex(static_cast<int>(items.size()) - 1);
}

void BetterScrollWheel::Rescale(Item& item) const {
    if (!item.rect) return;
    const float half = rectTransform ? rectTransform->Size().y / 2 : 0;
    const float t = half > 0 ? std::clamp(std::abs(WheelY(item)) / half, 0.f, 1.f) : 0.f;
    item.rect->Host().transform.SetLocalScale({1, 1 - t * (1 - itemScale), 1});
}

bool BetterScrollWheel::LocalPointer(const engine::PointerEvent& e, engine::Vec2& local) const {
    if (!rectTransform) return false;
    return engine::ScreenPointToLocalPointInRectangle(*rectTransform, e.position,
                                                      engine::EventCameraFor(*rectTransform), local);
}

void BetterScrollWheel::OnBeginDrag(engine::PointerEvent& e) {
    if (!IsInteractible || !LocalPointer(e, mouseStartPointLocal)) return;
    // A finger on the wheel takes over from any glide still running.
    glide_.Stop();
    initialItemPositions.clear();
    for (const Item& item : items) initialItemPositions.push_back(WheelY(item));
    dragging_ = true;
}

void BetterScrollWheel::OnDrag(engine::PointerEvent& e) {
    engine::Vec2 local;
    if (!IsInteractible || !dragging_ || !LocalPointer(e, local)) return;
    const float dy = (local.y - mouseStartPointLocal.y) * sensitivity;
    for (size_t i = 0; i < items.size() && i < initialItemPositions.size(); ++i) {
        Item& item = items[i];
        if (WheelY(item) > maxY) item.offsetModifier -= Period();
        if (WheelY(item) < minY) item.offsetModifier += Period();
        MoveWheelItem(item, initialItemPositions[i] + dy + item.offsetModifier);
        Rescale(item);
    }
}

void BetterScrollWheel::OnEndDrag(engine::PointerEvent&) {
    if (!IsInteractible || !dragging_) return;
    dragging_ = false;
    mouseStartPointLocal = {0, 0};
    for (Item& item : items) item.offsetModifier = 0;
    LockToCentreItem();
}

void BetterScrollWheel::LockToCentreItem() {
    if (items.empty()) return;
    size_t nearest = 0;
    for (size_t i = 1; i < items.size(); ++i)
        if (std::abs(WheelY(items[i])) < std::abs(WheelY(items[nearest]))) nearest = i;
    LerpToItem(items[nearest], LOCK_SECONDS);
}

int BetterScrollWheel::IndexOf(const Item& item) const {
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i].rect == item.rect && items[i].name == item.name) return static_cast<int>(i);
    return -1;
}

void BetterScrollWheel::ScrollToItem(const std::string& name) {
    for (const Item& item : items)
        if (item.name == name) {
            LerpToItem(item, SCROLL_SECONDS);
            return;
        }
}

void BetterScrollWheel::ScrollToDefault() {
    LerpToItem(defaultItem, SCROLL_SECONDS);
}

void BetterScrollWheel::LerpToItem(const Item& item, float time) {
    const int index = IndexOf(item);
    if (index < 0) return;
    glide_.Stop();
    glide_ = StartRoutine(Glide(index, time));
}

engine::Routine BetterScrollWheel::Glide(int index, float time) {
    // Counted in real frames: a stopped clock would otherwise give no end, and a long frame no steps.
    const int steps = std::max(1, static_cast<int>(std::lround(time / engine::Time::UnscaledDelta())));
    const float step = -WheelY(items[index]) / static_cast<float>(steps);
    for (int i = 0; i < steps; ++i) {
        for (Item& item : items) {
            MoveWheelItem(item, WheelY(item) + step);
            Rescale(item);
        }
        co_await engine::wait::NextFrame{};
    }
    SetSelectedIndex(index);
}

}  // namespace knickets
