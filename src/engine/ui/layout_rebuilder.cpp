#include "engine/ui/layout_rebuilder.hpp"

#include <cstdint>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/core/engine.hpp"
#include "engine/input/input.hpp"
#include "engine/scene/object.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/layout.hpp"
#include "engine/ui/rect_transform.hpp"

namespace engine {

namespace {

bool IsLayoutRoot(const Object& o) {
    return o.Get<RectTransform>() && !(o.Parent() && o.Parent()->Get<RectTransform>());
}

/// One element of a tree being laid out, with its layout parts found once for the whole pass.
struct LayoutNode {
    RectTransform* rect;
    uint32_t parent;                       // into LayoutPass::preOrder; the first node has none here
    uint32_t sources, sourcesEnd;          // into LayoutPass::sources
    uint32_t controllers, controllersEnd;  // into LayoutPass::controllers, its own element's first
};

/// Whether a kind of component takes part in layout, as a source of sizes or a controller of them. Asked
/// once per kind: most components on interface elements are neither, and a cast to find that out, for every
/// component of every element in every frame, cost as much as the rest of gathering.
struct PartKinds {
    bool source, controller;
};
const PartKinds& KindsOf(const Component& c) {
    static std::unordered_map<const std::type_info*, PartKinds> kinds;
    const auto [it, fresh] = kinds.try_emplace(&typeid(c));
    if (fresh)
        it->second = {dynamic_cast<const LayoutSource*>(&c) != nullptr,
                      dynamic_cast<const LayoutController*>(&c) != nullptr};
    return it->second;
}

template <class Part>
struct LivePart {
    const Component* component;
    Part* part;
    bool Live() const { return component->ActiveAndEnabled(); }
};

/// The active interface elements of one tree, in the order each step of the pass visits them. Gathered in
/// one walk; every axis then runs over these lists instead of walking the tree and asking each object for
/// its parts again.
struct LayoutPass {
    std::vector<LayoutNode> preOrder;  // parents before their children
    std::vector<uint32_t> postOrder;   // children before their parent, into preOrder
    std::vector<LivePart<LayoutSource>> sources;
    std::vector<LivePart<LayoutController>> controllers;
    std::vector<Rect> placed;  // each element's rectangle once placed, by preOrder, for its children

    void Clear() {
        placed.clear();
        preOrder.clear();
        postOrder.clear();
        sources.clear();
        controllers.clear();
    }

    /// Only through interface elements, since layout stops where they end.
    void Gather(Object& o, uint32_t parent = 0) {
        if (!o.ActiveInHierarchy()) return;
        RectTransform* rect = o.Get<RectTransform>();
        if (!rect) return;
        const auto index = static_cast<uint32_t>(preOrder.size());
        LayoutNode node{rect, parent, 0, 0, 0, 0};
        node.sources = static_cast<uint32_t>(sources.size());
        bool anyController = false;
        for (int i = 0; i < o.ComponentCount(); ++i) {
            Component& c = o.ComponentAt(i);
            if (c.IsDestroyed()) continue;
            const PartKinds& kinds = KindsOf(c);
            anyController |= kinds.controller;
            if (kinds.source) sources.push_back({&c, dynamic_cast<LayoutSource*>(&c)});
        }
        node.sourcesEnd = static_cast<uint32_t>(sources.size());
        node.controllers = static_cast<uint32_t>(controllers.size());
        if (anyController)
            for (bool self : {true, false})
                for (int i = 0; i < o.ComponentCount(); ++i) {
                    Component& c = o.ComponentAt(i);
                    if (c.IsDestroyed() || !KindsOf(c).controller) continue;
                    auto* controller = dynamic_cast<LayoutController*>(&c);
                    if (controller->ControlsSelf() == self) controllers.push_back({&c, controller});
                }
        node.controllersEnd = static_cast<uint32_t>(controllers.size());
        preOrder.push_back(node);
        for (int i = 0; i < o.ChildCount(); ++i) Gather(o.Child(i), index);
        postOrder.push_back(index);
    }

    void Run() {
        for (int axis : {0, 1}) {
            for (const uint32_t i : postOrder)
                for (uint32_t s = preOrder[i].sources; s < preOrder[i].sourcesEnd; ++s)
                    if (sources[s].Live()) sources[s].part->CalculateLayout(axis);
            for (const LayoutNode& node : preOrder)
                for (uint32_t c = node.controllers; c < node.controllersEnd; ++c)
                    if (controllers[c].Live()) controllers[c].part->SetLayout(axis);
        }
        // Parents are placed before their children, so each child is placed inside the rectangle its parent
        // just took, instead of measuring the parent's whole chain again.
        placed.resize(preOrder.size());
        for (size_t i = 0; i < preOrder.size(); ++i) {
            RectTransform& rect = *preOrder[i].rect;
            if (i == 0) {
                rect.Apply();
                placed[i] = rect.LocalRect();
            } else {
                placed[i] = rect.ApplyWithin(placed[preOrder[i].parent]);
            }
        }
    }
};

/// Lays out every interface tree at or below this object.
void RebuildRootsUnder(Object& o) {
    if (!o.ActiveInHierarchy()) return;
    if (IsLayoutRoot(o)) {
        LayoutRebuilder::ForceRebuild(*o.Get<RectTransform>());
        return;
    }
    for (int i = 0; i < o.ChildCount(); ++i) RebuildRootsUnder(o.Child(i));
}

}  // namespace

void LayoutRebuilder::Install() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    Engine::AddSystem(Phase::Layout, "layout", &LayoutRebuilder::RebuildAll, LAYOUT_ORDER);
}

void LayoutRebuilder::ForceRebuild(RectTransform& root) {
    Object& top = root.Host();
    if (!top.ActiveInHierarchy()) return;
    // A root canvas takes the screen's size before anything inside it is measured.
    root.Apply();
    // The lists are kept from pass to pass, so that a frame's layout allocates nothing; a rebuild asked for
    // from inside a pass gets lists of its own.
    static LayoutPass kept;
    static bool keptInUse = false;
    LayoutPass own;
    LayoutPass& pass = keptInUse ? own : kept;
    const bool usingKept = &pass == &kept;
    keptInUse = true;
    pass.Clear();
    pass.Gather(top);
    pass.Run();
    if (usingKept) keptInUse = false;
}

void LayoutRebuilder::RebuildAll() {
    for (Scene* scene : SceneManager::Loaded()) {
        for (int i = 0; i < scene->RootCount(); ++i) {
            RebuildRootsUnder(scene->Root(i));
        }
    }
}

void LayoutRebuilder::FitCanvas(Canvas& canvas) {
    if (canvas.mode == Canvas::Mode::World) return;
    Object& host = canvas.Host();
    if (host.Parent() && host.Parent()->Get<RectTransform>()) return;  // a nested canvas is an element
    auto* rect = host.Get<RectTransform>();
    if (!rect) rect = &host.Add<RectTransform>();
    const float scale = canvas.ScaleFactor();
    const Vec2 screen = Input::ScreenSize();
    rect->anchorMin = rect->anchorMax = rect->pivot = {0.5f, 0.5f};
    rect->anchoredPosition = {0, 0};
    rect->sizeDelta = screen / scale;
    // One interface unit is `scale` pixels, and the canvas's centre is the screen's: world units are pixels.
    Transform& t = host.transform;
    const Vec3 centre{screen.x / 2, screen.y / 2, 0};
    if (t.Position() != centre) t.SetPosition(centre);
    if (t.LocalScale() != Vec3{scale}) t.SetLocalScale(Vec3{scale});
    if (t.LocalRotation() != Quat{1, 0, 0, 0}) t.SetLocalRotation(Quat{1, 0, 0, 0});
}

}  // namespace engine
