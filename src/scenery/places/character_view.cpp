#include "scenery/places/character_view.hpp"

#include <array>
#include <memory>
#include <string>

#include "engine/render/camera.hpp"
#include "engine/render/render_texture.hpp"
#include "engine/scene/object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/raw_image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "framework/render_view/knicket_renderer_controller.hpp"
#include "scenery/kit/figure.hpp"

namespace knickets::scenery {

using namespace engine;

namespace {
constexpr int VIEW_PIXELS = 512;
const Vec3 CHARACTER_STAGE{0, -500, 0};  // out of every other camera's sight
constexpr float CHARACTER_HEIGHT = 1.6f;
constexpr float CHARACTER_CAMERA_DISTANCE = 4;

// The figures that are rigged to act; the characters take turns wearing them. The town's narrator
// (the end of every round) is the teapot.
constexpr std::array ACTORS{"2-001", "2-073", "3-001", "1-005", "1-023", "2-074", "2-006", "3-005",
                            "1-010", "1-012", "2-018", "3-010", "1-015", "2-072", "2-028", "2-035",
                            "1-026", "2-055", "3-036", "3-048", "4-018", "5-020"};

const char* ActorOf(RendererCharacter character) {
    constexpr int NARRATOR_ACTOR = 5;  // the teapot
    const int count = static_cast<int>(ACTORS.size());
    const int offset = EnumNumber(character) - EnumNumber(DEFAULT_CHARACTER) + NARRATOR_ACTOR;
    return ACTORS[((offset % count) + count) % count];
}

std::shared_ptr<RenderTexture>& ViewTexture() {
    static std::shared_ptr<RenderTexture> texture;
    return texture;
}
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
    camera.backgroundColor = Color{1, 1, 1, 0};
    camera.fieldOfView = 30;
    camera.depth = -10;
    cameraObject.transform.SetLocalPosition({0, CHARACTER_HEIGHT / 2, CHARACTER_CAMERA_DISTANCE});
    cameraObject.transform.LookAt(CHARACTER_STAGE + Vec3{0, CHARACTER_HEIGHT / 2, 0});
    Object& models = stage.AddChild("Characters");
    auto& renderer = stage.Add<KnicketRendererController>();
    renderer.renderCamera = cameraObject;
    renderer.renderParent = models;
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
    return image;
}

}  // namespace knickets::scenery
