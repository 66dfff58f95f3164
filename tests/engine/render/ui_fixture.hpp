#pragma once
// Interface elements for drawing tests: a screen canvas at one interface unit per pixel, and plain
// coloured panels placed by their bottom-left corner in pixels.
#include "engine/scene/object.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/rect_transform.hpp"
#include "render_fixture.hpp"

/// Fills its rectangle with its colour.
class Panel : public engine::Graphic {
public:
    void Populate(engine::UiMesh& mesh) override {
        const engine::Rect r = Rect().LocalRect();
        mesh.AddQuad({{r.x, r.y}, {0, 0}, color}, {{r.x, r.y + r.height}, {0, 1}, color},
                     {{r.x + r.width, r.y + r.height}, {1, 1}, color}, {{r.x + r.width, r.y}, {1, 0}, color});
    }
};

inline engine::Object& ScreenCanvas(engine::Object& root, int sortingOrder = 0) {
    auto& canvas = root.Add<engine::Canvas>();
    canvas.referenceResolution = {RenderTest::kWidth, RenderTest::kHeight};
    canvas.sortingOrder = sortingOrder;
    root.Add<engine::RectTransform>();
    return root;
}

/// A child element whose bottom-left corner sits at (x, y) pixels of the parent's rectangle.
inline engine::Object& Element(engine::Object& parent, const std::string& name, engine::Rect r) {
    engine::Object& o = parent.AddChild(name);
    auto& rt = o.Add<engine::RectTransform>();
    rt.anchorMin = rt.anchorMax = {0, 0};
    rt.pivot = {0, 0};
    rt.anchoredPosition = {r.x, r.y};
    rt.sizeDelta = {r.width, r.height};
    rt.Apply();
    return o;
}

inline Panel& AddPanel(engine::Object& parent, const std::string& name, engine::Rect r, engine::Color c) {
    auto& p = Element(parent, name, r).Add<Panel>();
    p.color = c;
    return p;
}
