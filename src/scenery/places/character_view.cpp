#include "scenery/places/character_view.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/camera.hpp"
#include "engine/render/render_texture.hpp"
#include "engine/scene/object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/raw_image.hpp"
#include "engine/ui/rect_geometry.hpp"
#include "engine/ui/rect_transform.hpp"
#include "framework/render_view/knicket_renderer_controller.hpp"
#include "scenery/kit/figure.hpp"

namespace knickets::scenery {

using namespace engine;

namespace {
// The picture starts this big, and stays so for a view that is not over the screen, whose pixels are not known.
constexpr int VIEW_PIXELS = 512;
constexpr int MAX_VIEW_PIXELS = 2048;
constexpr int VIEW_PIXELS_STEP = 64;  // the picture grows by this much at a time
const Color VIEW_CLEAR{1, 1, 1, 0};
const Vec3 CHARACTER_STAGE{0, -500, 0};  // out of every other camera's sight
constexpr float CHARACTER_HEIGHT = 1.6f;
constexpr float CHARACTER_CAMERA_DISTANCE = 4;

// Each of the town's characters wears a catalogue figure of its own, in roster order (Sucrette the sugar
// cube, Pippa the teapot who ends every round, ...); the catalogue bakes rig parts for every one of them.
constexpr std::array<const char*, EnumTable<RendererCharacter>::entries.size() - 1> CAST{
    "2-001", "4-029", "3-043", "2-020", "2-072", "1-005", "3-002", "1-029", "4-015", "3-001", "3-048", "3-020", "1-016",
    "2-056", "4-028", "5-027", "3-012", "3-009", "2-036", "1-002", "4-016", "5-006", "1-008", "2-015", "2-073", "3-045",
    "4-030", "2-074", "2-005", "2-046", "1-026", "2-016", "1-014", "2-060", "5-020", "3-006", "2-045", "1-028", "3-019",
    "2-031", "5-039", "3-017", "2-048", "2-003", "2-018", "5-040", "3-011", "2-062", "2-022", "1-030", "5-026", "5-031",
    "2-055", "1-038", "2-065", "2-070", "5-028", "1-033", "2-068", "4-062", "1-021", "2-023", "3-062"};
static_assert(CAST.back() != nullptr, "every character of the roster wears a figure");

const char* ActorOf(RendererCharacter character) {
    const int index = EnumNumber(character) - 1;  // the roster starts at 1; NONE wears the narrator
    if (index < 0 || index >= static_cast<int>(CAST.size())) return ActorOf(DEFAULT_CHARACTER);
    return CAST[static_cast<size_t>(index)];
}

std::shared_ptr<RenderTexture>& ViewTexture() {
    static std::shared_ptr<RenderTexture> texture;
    // One made for a drawing context that is gone holds nothing, and its framebuffer's number may now be another's.
    if (texture && !texture->ColorTexture()->Current()) texture.reset();
    return texture;
}

/// Every view of the character that has been made; those that are gone read as empty.
std::vector<Ref<RawImage>>& Views() {
    static std::vector<Ref<RawImage>> views;
    return views;
}

/// The most pixels that a showing view covers on the screen, across or up; 0 when none shows.
float ShownPixels() {
    std::erase_if(Views(), [](const Ref<RawImage>& view) { return !view; });
    float most = 0;
    for (const Ref<RawImage>& view : Views()) {
        const RawImage& image = *view.Get();
        if (!image.Enabled() || !image.Host().ActiveInHierarchy()) continue;
        const auto* rect = image.Host().Get<RectTransform>();
        const std::optional<Vec2> pixels = rect ? ScreenPixelSize(*rect) : std::nullopt;
        most = std::max(most, pixels ? std::max(pixels->x, pixels->y) : static_cast<float>(VIEW_PIXELS));
    }
    return most;
}

/// Draws the character only while a view shows it (a round picks its character long before the panel that
/// shows it opens), into as many pixels as the largest view covers on the screen: one texel to a pixel,
/// however big the screen. The picture only grows; the camera draws into its lower left corner, and
/// every view shows that corner.
class CharacterViewFit : public Component {
public:
    Ref<Camera> camera;

    void LateUpdate() override {
        Camera* view = camera.Get();
        if (!view) return;
        const float shown = ShownPixels();
        view->SetEnabled(shown >= 1);
        if (shown < 1) return;
        const int pixels = std::min(MAX_VIEW_PIXELS, static_cast<int>(std::ceil(shown)));
        std::shared_ptr<RenderTexture>& texture = ViewTexture();
        if (!texture || texture->Width() < pixels) {
            const int side = (pixels + VIEW_PIXELS_STEP - 1) / VIEW_PIXELS_STEP * VIEW_PIXELS_STEP;
            texture = RenderTexture::Create(side, side);
            used_ = 0;
        }
        if (view->targetTexture != texture) view->targetTexture = texture;
        if (pixels != used_) {
            // What a bigger drawing left around the corner would bleed into its edge through the filtering.
            texture->Clear(VIEW_CLEAR);
            used_ = pixels;
        }
        const float part = static_cast<float>(pixels) / static_cast<float>(texture->Width());
        view->rect = {0, 0, part, part};
        const Rect corner{0, 0, part, part};
        for (const Ref<RawImage>& ref : Views()) {
            RawImage& image = *ref.Get();
            if (image.texture == texture->ColorTexture() && image.uvRect == corner) continue;
            image.texture = texture->ColorTexture();
            image.uvRect = corner;
            image.SetDirty();
        }
    }

private:
    int used_ = 0;  // pixels across that the camera draws now
};
}  // namespace

const char* CharacterActor(RendererCharacter character) {
    return ActorOf(character);
}

void RegisterCharacterTemplates() {
    for (const auto& entry : EnumTable<RendererCharacter>::entries) {
        if (entry.value == RendererCharacter::NONE) continue;
        const std::string actor = ActorOf(entry.value);
        Templates::Register(std::string(KnicketRendererController::TEMPLATE_FOLDER) + std::string(entry.name),
                            [actor](Object& root) {
                                kit::Figure(root, actor, {0, 0, 0}, CHARACTER_HEIGHT);
                            });
    }
}

void BuildCharacterRenderer(Object& root) {
    Object& stage = root.AddChild("CharacterStage");
    stage.transform.SetPosition(CHARACTER_STAGE);
    Object& cameraObject = stage.AddChild("CharacterCamera");
    auto& camera = cameraObject.Add<Camera>();
    if (!ViewTexture()) ViewTexture() = RenderTexture::Create(VIEW_PIXELS, VIEW_PIXELS);
    camera.targetTexture = ViewTexture();
    camera.backgroundColor = VIEW_CLEAR;
    camera.fieldOfView = 30;
    camera.depth = -10;
    cameraObject.transform.SetLocalPosition({0, CHARACTER_HEIGHT / 2, CHARACTER_CAMERA_DISTANCE});
    cameraObject.transform.LookAt(CHARACTER_STAGE + Vec3{0, CHARACTER_HEIGHT / 2, 0});
    Object& models = stage.AddChild("Characters");
    auto& renderer = stage.Add<KnicketRendererController>();
    renderer.renderCamera = cameraObject;
    renderer.renderParent = models;
    stage.Add<CharacterViewFit>().camera = camera;
    cameraObject.SetActive(false);
}

RawImage& CharacterView(Object& parent, float size) {
    Object& view = parent.AddChild("CharacterView");
    auto& rect = view.Add<RectTransform>();
    rect.sizeDelta = {size, size};
    auto& image = view.Add<RawImage>();
    if (!ViewTexture()) ViewTexture() = RenderTexture::Create(VIEW_PIXELS, VIEW_PIXELS);
    image.texture = ViewTexture()->ColorTexture();
    image.raycastTarget = false;
    Views().emplace_back(image);
    return image;
}

}  // namespace knickets::scenery
