/*
 * Builds the sticker editor's scene in code: cameras, controller, interface canvas, gem canvas and
 * the stage a picture is photographed on. The controller is made before the interface, because the
 * builders write what they make into its fields and hook buttons to its methods. The picture
 * follows, since the side list, the sticker picker and the capture stage take pieces of it. On the
 * shared canvas the order of building is also the order of layers, from the paper at the back to
 * the flash in front.
 */
#include "minigames/puzzle/sticker_editor/stationery_shop_scene.hpp"

#include "engine/anim/tween.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/render_texture.hpp"
#include "engine/render/sprites.hpp"
#include "engine/scene/object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/aspect_ratio_fitter.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "engine/ui/ui_image.hpp"
#include "framework/capture/camera_flash.hpp"
#include "framework/capture/screen_capture_camera.hpp"
#include "framework/controls/better_button.hpp"
#include "framework/permissions/camera_roll_picker.hpp"
#include "framework/services/master_controller.hpp"
#include "minigames/puzzle/sticker_editor/background_lists.hpp"
#include "minigames/puzzle/sticker_editor/effect_list.hpp"
#include "minigames/puzzle/sticker_editor/gem_balance.hpp"
#include "minigames/puzzle/sticker_editor/generic_list_button.hpp"
#include "minigames/puzzle/sticker_editor/stationery_shop_controller.hpp"
#include "minigames/puzzle/sticker_editor/stationery_shop_parts.hpp"
#include "minigames/puzzle/sticker_editor/sticker_drop_target.hpp"
#include "minigames/puzzle/sticker_editor/sticker_image_manager.hpp"
#include "minigames/puzzle/sticker_editor/sticker_outline.hpp"
#include "minigames/puzzle/sticker_editor/sticker_picker.hpp"
#include "minigames/puzzle/sticker_editor/undo_stack.hpp"
#include "scenery/kit/palette.hpp"
#include "scenery/kit/widgets/buttons.hpp"
#include "scenery/kit/widgets/counter_pill.hpp"
#include "scenery/kit/widgets/element.hpp"
#include "scenery/kit/widgets/grid.hpp"
#include "scenery/kit/widgets/layout.hpp"
#include "scenery/kit/widgets/words.hpp"

namespace knickets::stationery_shop {

using namespace engine;
using kit::Tone;

namespace {
// Interface units at 1280x720.
constexpr float EDGE = 20;
// The scroll window loses 8 on either side of this, which leaves 268. Two cells of 120 take 240,
// so 28 remain for gaps and padding. Wider cells need a wider column, and a wider column narrows
// the picture's stage.
constexpr float SIDE_WIDTH = 284;
constexpr float TOP_BAR = 112;  // the home button and the list's title above the side list
// The picture stands in the middle of the room beside the side list, as far from the list as from the
// screen's right edge, on a wide screen too.
constexpr float PICTURE_MARGIN = 72;
// Used twice, and the two must agree: it insets the picture so that the card behind shows as a
// border, and it keeps the round buttons clear of that border.
constexpr float FRAME_RIM = 14;
constexpr float EDIT_BUTTON = 92;
// Four cards of 240 take 960 of the width, which leaves 80 for the spacing.
constexpr Vec2 PICKER_GRID{1040, 540};
constexpr int CAPTURE_WIDTH = 1024, CAPTURE_HEIGHT = 768;  // the saved picture, 4:3 like the frame
// Limits handed to the sticker picker: from half size to six times.
constexpr float MIN_STICKER_SCALE = 0.5f, MAX_STICKER_SCALE = 6;
constexpr int GEM_SORTING = 20;  // over the dialog, which asks about the gems
constexpr Vec2 GEM_PILL{200, 80};
constexpr float BOB_SECONDS = 2.4f;
// Copied into the controller's tutorial messages in this order, so the order here is the order of
// the pages.
constexpr const char* HOW_TO_PAGES[] = {"IntroText/StationaryShop1", "IntroText/StationaryShop2",
                                        "IntroText/StationaryShop3", "IntroText/StationaryShop4",
                                        "IntroText/StationaryShop5", "IntroText/StationaryShop6"};

/// Fills its parent, less `left`, `right`, `top` and `bottom`.
RectTransform& Inset(Object& parent, const std::string& name, float left, float right, float top, float bottom) {
    // With the anchors on the parent's corners, sizeDelta is added to the parent's size, so the
    // margins go in as a negative sum. Uneven margins also move the centre by half their
    // difference, which holds for a centred pivot. The picture's stage has 376 on the left and 72
    // on the right: in a parent 1280 wide it becomes 832 wide and moves 152 to the right, so it
    // runs from 376 to 1208.
    RectTransform& rect = kit::Element(parent, name, {0, 0});
    rect.SetAnchors({0, 0}, {1, 1});
    rect.sizeDelta = {-(left + right), -(top + bottom)};
    rect.anchoredPosition = {(left - right) / 2, (bottom - top) / 2};
    return rect;
}

// Sets up the round on the controller: text pages as the tutorial, music at once, and no score,
// countdown or coins. It runs right after the controller is added, before the interface is built.
void Round(StationeryShopController& c) {
    c.game = Scenes::StationeryShop;
    c.scoreUI = ScoreUI::None;
    c.hasCountdown = false;
    c.canSpawnCoins = false;
    c.type = TutorialType::Text;
    c.tutorialMessages.assign(std::begin(HOW_TO_PAGES), std::end(HOW_TO_PAGES));
    c.tutorialCharacter = RendererCharacter::Bobbin;
    c.backgroundMusic = AudioClip::Load("Audio/Tunes/stationery");
    c.playMusic = MusicPlayTime::Immediately;
    c.cameraShutterSFX = AudioClip::Load("Audio/Effects/camera-shutter");
}

/// Pastel paper with a few crayon dots drifting on it, behind everything.
void Backdrop(Object& canvas) {
    UiImage& paper = kit::Picture(canvas, "Backdrop", "card", kit::Colours(Tone::Lemon).tint, {0, 0});
    paper.Rect().Stretch();
    paper.sprite = nullptr;  // plain paper
    // The paper covers the whole canvas, so it must not take touches itself.
    paper.raycastTarget = false;
    const struct {
        Vec2 anchor;
        Tone tone;
        float size;
    } dots[] = {{{0.03f, 0.05f}, Tone::Pink, 90},
                {{0.97f, 0.92f}, Tone::Sky, 110},
                {{0.98f, 0.1f}, Tone::Mint, 70},
                {{0.25f, 0.97f}, Tone::Grape, 60},
                {{0.6f, 0.03f}, Tone::Peach, 80}};
    // Anchors are fractions of the paper, so the dots keep their places on a screen of another
    // shape. The time of one drift grows with the size: 2.4 + 0.6 = 3 seconds for the dot of 60
    // and 2.4 + 1.1 = 3.5 for the one of 110. As the sizes differ, the dots fall out of step with
    // one another.
    for (const auto& d : dots) {
        UiImage& dot =
            kit::Picture(paper.Host(), "Dot", "shape-circle", kit::Colours(d.tone).main.WithAlpha(0.35f), Vec2{d.size});
        dot.Rect().SetAnchors(d.anchor, d.anchor);
        Tween::LocalMoveY(dot.Self(), dot.Host().transform.LocalPosition().y + 12, BOB_SECONDS + d.size * 0.01f)
            .SetRelative()
            .SetEase(Ease::InOutSine)
            .SetLoops(-1, LoopType::Yoyo);
    }
}

// What BuildPicture hands on to the later builders. The pointers are plain and own nothing: the
// objects belong to the scene, and the struct is needed only while the scene is being built.
struct Picture {
    Object* frame;
    RectTransform* content;
    Object* stickers;
    RectTransform* strokes;
    UiImage* background;
    Object* buttons;
    RectTransform* bin;
    Object* undo;
};

// Builds the framed picture and the buttons over it. Background, strokes and stickers are siblings
// in that order, so brush strokes lie over the background and under the stickers. Changing the
// order of these three changes what covers what, on screen and in the layers the capture is given.
Picture BuildPicture(Object& canvas, StationeryShopController& editor) {
    RectTransform& stage =
        Inset(canvas, "Stage", EDGE + SIDE_WIDTH + PICTURE_MARGIN, PICTURE_MARGIN, EDGE * 2, EDGE * 2);
    RectTransform& frameRect = kit::Element(stage.Host(), "ComicSceneView", {0, 0});
    Object& frame = frameRect.Host();
    // Takes the largest 4:3 box that fits the stage. At 1280x720 the stage is 832 by 640; the full
    // height would need a width of 853, so the width decides and the frame is 832 by 624.
    auto& fit = frame.Add<AspectRatioFitter>();
    fit.aspectMode = AspectRatioFitter::Mode::FitInParent;
    fit.aspectRatio = PICTURE_ASPECT;
    auto& rim = frame.Add<UiImage>();
    rim.sprite = kit::InterfaceSprite("card");
    rim.type = UiImage::Type::Sliced;
    rim.color = kit::Paper();

    RectTransform& content = Inset(frame, "Picture", FRAME_RIM, FRAME_RIM, FRAME_RIM, FRAME_RIM);
    // Cuts off what hangs over the picture's edge, so a sticker can be pushed partly out of it
    // without covering the rim or the side list.
    content.Host().Add<RectMask>();
    content.Host().Add<StationeryShopStickerDropTarget>();
    RectTransform& backgroundRect = Inset(content.Host(), "Background", 0, 0, 0, 0);
    // Has no sprite until a background is picked, and white leaves the colours of the picked one
    // unchanged.
    auto& background = backgroundRect.Host().Add<UiImage>();
    background.color = Color{1, 1, 1, 1};
    RectTransform& strokes = Inset(content.Host(), "Strokes", 0, 0, 0, 0);
    RectTransform& stickers = Inset(content.Host(), "Stickers", 0, 0, 0, 0);
    UiImage& outline = kit::Picture(stickers.Host(), "StickerOutline", "card", kit::Colours(Tone::Pink).main, {0, 0});
    // A hollow border that ignores touches, so the sticker inside stays visible and can still be
    // grabbed. It starts hidden, as nothing is selected yet.
    outline.fillCenter = false;
    outline.raycastTarget = false;
    outline.Host().Add<StickerOutline>();
    outline.Host().SetActive(false);
    Object& bounds = content.Host().AddChild("ParticleBounds");
    bounds.Add<StationerySceneParticleBounds>().sceneBounds = &content;

    // The buttons lie over the picture but outside what is photographed.
    RectTransform& buttons = Inset(frame, "EditingButtons", 0, 0, 0, 0);
    // Distance of a button's centre from the frame's edges: 46 + 14 + 8 = 68. The button's own
    // edge is then 22 in, 8 clear of the rim.
    const float corner = EDIT_BUTTON / 2 + FRAME_RIM + 8;
    BetterButton& undo = kit::RoundButton(buttons.Host(), "Undo", "sticker-undo", Tone::Lemon, EDIT_BUTTON);
    undo.Host().Get<RectTransform>()->SetAnchors({1, 1}, {1, 1});
    kit::Place(undo.Host(), {-corner, -corner});
    // Shares its place with the undo button and so starts hidden. Both go to the sticker picker
    // later; showing the two together would put one on top of the other.
    BetterButton& bin = kit::RoundButton(buttons.Host(), "Delete", "sticker-bin", Tone::Peach, EDIT_BUTTON);
    bin.Host().Get<RectTransform>()->SetAnchors({1, 1}, {1, 1});
    kit::Place(bin.Host(), {-corner, -corner});
    bin.Host().SetActive(false);
    BetterButton& shutter = kit::RoundButton(buttons.Host(), "Camera", "sticker-camera", Tone::Pink, EDIT_BUTTON);
    shutter.Host().Get<RectTransform>()->SetAnchors({1, 0}, {1, 0});
    kit::Place(shutter.Host(), {-corner, corner});

    // The undo stack and the sticker picker are added to the scene after this function has run, so
    // the handlers look them up at the press and do nothing if there is none.
    undo.OnClickHandler().Add([] {
        if (UndoStack* stack = UndoStack::Instance()) stack->UndoLastAction();
    });
    bin.OnClickHandler().Add([] {
        if (StickerPicker* picker = StickerPicker::Instance()) picker->TrashSelectedSticker();
    });
    shutter.OnClickHandler().Add(editor, &StationeryShopController::SaveImage);
    // Filled by position: the values must stay in the order of the struct's fields. Several share
    // a type, so the compiler would not notice a swap of, say, content and strokes.
    return {&frame,
            &content,
            &stickers.Host(),
            &strokes,
            &background,
            &buttons.Host(),
            bin.Host().Get<RectTransform>(),
            &undo.Host()};
}

template <class T>
T& ListOn(Object& list) {
    return list.Add<T>();
}

// Builds the column on the left with its lists. They lie in one scroll window and only the main
// menu is left showing; the controller gets a reference to each of them, to switch between them.
void BuildSideList(Object& canvas, StationeryShopController& editor, const Picture& picture) {
    RectTransform& side = kit::Element(canvas, "SideList", {SIDE_WIDTH, 0});
    side.SetAnchors({0, 0}, {0, 1});
    side.pivot = {0, 0.5f};
    // The anchors span the full height at the left edge, so x is a plain width and y is what is
    // taken off the height. At 720 high the list is 588, and the shift of -46 puts it from 20
    // above the bottom to 112 below the top.
    side.sizeDelta = {SIDE_WIDTH, -(TOP_BAR + EDGE)};
    side.anchoredPosition = {EDGE, (EDGE - TOP_BAR) / 2};
    auto& card = side.Host().Add<UiImage>();
    card.sprite = kit::InterfaceSprite("card");
    card.type = UiImage::Type::Sliced;
    card.color = kit::Colours(Tone::Mint).tint;

    RectTransform& window = Inset(side.Host(), "ScrollView", 8, 8, 8, 8);
    window.Host().Add<RectMask>();
    auto& catcher = window.Host().Add<UiImage>();  // drags between the entries still scroll
    catcher.color = Color{1, 1, 1, 0};
    auto& scroll = window.Host().Add<ScrollRect>();
    scroll.horizontal = false;
    editor.scrollView = &scroll;

    // The handlers below are attached to the DelegateListButton that MenuButton's result must
    // carry; it is used without a check. They hold a Ref to the controller and test it, so a press
    // does nothing once the Ref is empty.
    Object& menu = SideListContent(window.Host(), "MainMenuButtons", false, {});
    MenuButton(menu, StationeryShopController::MAIN_TEAM_BUTTON, "StationeryShop/Menu/Teams", "sticker-team",
               kit::Colours(Tone::Pink).main)
        .Get<DelegateListButton>()
        ->onClickEvent.push_back([ref = Ref<StationeryShopController>(&editor)] {
            if (ref) ref->ShowKnicketTeamPicker();
        });
    MenuButton(menu, "Emotes", "StationeryShop/Menu/Emotes", "sticker-emotes", kit::Colours(Tone::Sky).main)
        .Get<DelegateListButton>()
        ->onClickEvent.push_back([ref = Ref<StationeryShopController>(&editor)] {
            if (ref) ref->ShowKnicketEmotePicker();
        });
    MenuButton(menu, "Brushes", "StationeryShop/Menu/Brushes", "sticker-brushes", kit::Colours(Tone::Grape).main)
        .Get<DelegateListButton>()
        ->onClickEvent.push_back([ref = Ref<StationeryShopController>(&editor)] {
            if (ref) ref->ShowEffectsList();
        });
    MenuButton(menu, "Backgrounds", "StationeryShop/Menu/Backgrounds", "sticker-backgrounds",
               kit::Colours(Tone::Peach).main)
        .Get<DelegateListButton>()
        ->onClickEvent.push_back([ref = Ref<StationeryShopController>(&editor)] {
            if (ref) ref->ShowBackgroundPicker();
        });
    editor.mainMenuButtons = &menu;
    // The menu is the list that shows first, so it is what the window scrolls at the start.
    // Whoever shows another list has to change this as well.
    scroll.content = menu.Get<RectTransform>();

    Object& teams = SideListContent(window.Host(), "TeamButtons", false, {});
    auto& teamPopulator = ListOn<StationeryShopTeamPopulator>(teams);
    teamPopulator.teamButtonPrefab = ListButtonTemplate(false);
    teamPopulator.gameController = &editor;
    editor.teamButtons = &teams;

    Object& packs = SideListContent(window.Host(), "EmoteButtons", false, {});
    auto& packPopulator = ListOn<StationeryShopEmotePopulator>(packs);
    packPopulator.emoteTypeButtonPrefab = ListButtonTemplate(true);
    packPopulator.gameController = &editor;
    editor.emoteButtons = &packs;

    // The title of the sticker list, and how many of the team the player owns, above the side list.
    RectTransform& titleRow = kit::Element(canvas, "ListTitle", {SIDE_WIDTH - kit::ROUND_BUTTON_SIZE, TOP_BAR});
    // Hangs from the top left corner and starts 8 to the right of the round button there. The
    // title shrinks from 30 to 14 at the least to fit a long name on its line.
    titleRow.SetAnchors({0, 1}, {0, 1});
    titleRow.pivot = {0, 1};
    titleRow.anchoredPosition = {EDGE + kit::ROUND_BUTTON_SIZE + 8, -4};
    Text& title = kit::Words(titleRow.Host(), "Title", "", 30, kit::Paper(), 3);
    title.autoSize = true;
    title.minSize = 14;
    title.maxSize = 30;
    title.Rect().sizeDelta = {SIDE_WIDTH - kit::ROUND_BUTTON_SIZE - 8, 44};
    kit::Place(title.Host(), {0, 18});
    UiImage& countPill = kit::Picture(titleRow.Host(), "Count", "card", kit::Colours(Tone::Mint).main, {96, 40});
    kit::Place(countPill.Host(), {0, -30});
    Text& count = kit::Words(countPill.Host(), "CountText", "", 24, kit::Paper(), 2);
    editor.listTitle = &titleRow.Host();

    // One list object serves both figures and emotes: both populators and the manager over them
    // sit on it and share the title. The figures get the count's text, while the manager gets the
    // whole pill, so it can be hidden for a list that has no count.
    Object& stickers = SideListContent(window.Host(), "StickerList", true, FIGURE_ITEM_SIZE);
    auto& figures = ListOn<StationeryShopKnicketManager>(stickers);
    figures.knicketItemPrefab = KnicketItemTemplate(DraggedIconTemplate());
    figures.list = &stickers;
    figures.listTitle = &title;
    figures.listSize = &count;
    auto& emotes = ListOn<StationeryShopEmojiPopulator>(stickers);
    emotes.genericStickerItem = EmoteItemTemplate(DraggedIconTemplate(), false);
    emotes.textEmoteStickerItem = EmoteItemTemplate(DraggedIconTemplate(), true);
    emotes.list = &stickers;
    emotes.listTitle = &title;
    auto& stickerList = ListOn<StationeryShopGenericStickerListManager>(stickers);
    stickerList.knicketPopulator = &figures;
    stickerList.emojiPopulator = &emotes;
    stickerList.listTitle = &title;
    stickerList.listItemCount = &countPill.Host();
    editor.genericStickerList = &stickerList;

    Object& brushes = SideListContent(window.Host(), "EffectList", true, EMOTE_ITEM_SIZE);
    auto& effects = ListOn<EffectListManager>(brushes);
    // Strokes are put in the picture's own layer, not in this list, so they are clipped with the
    // picture and belong to what is photographed.
    effects.effectParent = picture.strokes;
    effects.buttonsParent = picture.buttons;
    effects.effectButtonPrefab = BrushButtonTemplate();
    editor.effectList = &effects;

    // Half of the opening picker's card each way, and 4:3 like the picture.
    constexpr Vec2 thumbnail{120, 90};
    Object& backgrounds = SideListContent(window.Host(), "BackgroundList", true, thumbnail);
    auto& populator = ListOn<StationeryShopBackgroundsPopulator>(backgrounds);
    populator.backgroundListItem = BackgroundCardTemplate(thumbnail);
    populator.cameraRollPickerListItem = GalleryCardTemplate(thumbnail);
    populator.backgroundDefinitions = StationeryShopBackgrounds::Load();
    editor.backgroundList = &backgrounds;

    // Done last, when the lists are wired up. The main menu is left out on purpose, as it is the
    // list the window opens with.
    for (Object* list : {&teams, &packs, &stickers, &brushes, &backgrounds}) list->SetActive(false);
}

// Builds the large picker over the full canvas. It comes after the picture and the side list, so
// it covers them, and before the top buttons, so those stay within reach.
void BuildBackgroundPicker(Object& canvas, StationeryShopController& editor) {
    RectTransform& pickerRect = Inset(canvas, "BackgroundPicker", 0, 0, 0, 0);
    Object& picker = pickerRect.Host();
    Text& title = kit::Title(picker, "StationeryShop/PickBackground");
    title.Rect().SetAnchors({0.5f, 1}, {0.5f, 1});
    kit::Place(title.Host(), {0, -64});
    Object& grid = kit::Grid(picker, PICKER_GRID, 4, BACKGROUND_CARD_SIZE);
    // Moves the holder around the grid, not the grid itself, which lies inside it.
    kit::Place(*grid.Parent(), {0, -40});
    auto& manager = picker.Add<StationeryShopBackgroundsManager>();
    manager.backgroundListItem = BackgroundCardTemplate(BACKGROUND_CARD_SIZE);
    manager.cameraRollPickerListItem = GalleryCardTemplate(BACKGROUND_CARD_SIZE);
    manager.backgroundDefinitions = StationeryShopBackgrounds::Load();
    manager.backgroundList = &grid;
    manager.cameraRollPicker = &picker.Add<CameraRollPicker>();
    // Has to come after cameraRollPicker is set, as that is the picker it listens to.
    manager.ListenToPicker();
    editor.backgroundPicker = &picker;
}

void BuildTopButtons(Object& canvas, StationeryShopController& editor) {
    // One centre for both buttons, 20 from the left edge and 10 from the top. Home and back lie on
    // the same spot, so the controller, which holds both, should show one at a time.
    const Vec2 corner{EDGE + kit::ROUND_BUTTON_SIZE / 2, -(EDGE / 2 + kit::ROUND_BUTTON_SIZE / 2)};
    BetterButton& home = kit::RoundButton(canvas, "Home", "house", Tone::Peach);
    home.Host().Get<RectTransform>()->SetAnchors({0, 1}, {0, 1});
    kit::Place(home.Host(), corner);
    home.OnClickHandler().Add([] {
        if (MasterController* master = MasterController::Instance()) master->ReturnToStreet(master->currentGame);
    });
    BetterButton& back = kit::RoundButton(canvas, "Back", "back", Tone::Sky);
    back.Host().Get<RectTransform>()->SetAnchors({0, 1}, {0, 1});
    kit::Place(back.Host(), corner);
    // The same method the controller overrides for the back key, so button and key act alike.
    back.OnClickHandler().Add(editor, &StationeryShopController::OnBackPressed);
    editor.homeButton = &home.Host();
    editor.backButton = &back.Host();
}

void BuildGems(Scene& scene, StationeryShopController& editor) {
    // The sorting order belongs to a whole canvas, so the gems need their own to rise above a
    // dialog while the rest of the interface stays below it.
    Object& gemCanvas = scene.CreateRoot("GemCanvas");
    gemCanvas.Add<Canvas>().sortingOrder = GEM_SORTING;
    gemCanvas.Add<RectTransform>();
    RectTransform& gems = kit::Element(gemCanvas, "Gems", GEM_PILL);
    // Beside the back button, over the side list's top bar: clear of the picture's corner and its undo
    // button on every shape of screen.
    gems.SetAnchors({0, 1}, {0, 1});
    // Leaves 20 between the round button and the pill, with the centres of both at the same
    // height.
    kit::Place(gems.Host(),
               {EDGE + kit::ROUND_BUTTON_SIZE + EDGE + GEM_PILL.x / 2, -(EDGE / 2 + kit::ROUND_BUTTON_SIZE / 2)});
    Object& row = kit::Row(gems.Host());
    kit::Counter(row, "gem", 0);
    gems.Host().Add<GemBalance>();
    gems.Host().SetActive(false);
    editor.gemObject = &gems.Host();
}

// Builds the camera and the world canvas for the saved picture. The content root is the inside of
// the frame, so the rim and the round buttons, which lie outside it, stay out of the photograph.
void BuildCapture(Scene& scene, StationeryShopController& editor, RectTransform& content) {
    Object& lens = scene.CreateRoot("CaptureCamera");
    auto& camera = lens.Add<Camera>();
    camera.orthographic = true;
    camera.targetTexture = RenderTexture::Create(CAPTURE_WIDTH, CAPTURE_HEIGHT);
    camera.backgroundColor = kit::Paper();
    // A mask with the capture layer's bit alone: this camera sees nothing but the stage below,
    // which must therefore be on that layer. The main camera's mask is the exact opposite, so the
    // stage never shows on the player's screen.
    camera.cullingMask = 1u << ScreenCaptureCamera::CAPTURE_LAYER;
    camera.SetEnabled(false);  // it draws only when asked
    Object& stage = scene.CreateRoot("CaptureCanvas");
    stage.layer = ScreenCaptureCamera::CAPTURE_LAYER;
    stage.Add<Canvas>().mode = Canvas::Mode::World;
    stage.Add<RectTransform>();
    auto& capture = lens.Add<ScreenCaptureCamera>();
    capture.camera = &camera;
    capture.canvas = stage.Get<Canvas>();
    capture.contentRoot = &content;
    editor.screenCaptureCamera = &capture;
}
}  // namespace

// Puts the parts together; the order matters. The controller must exist before the builders fill
// it, the picture before those that take its pieces, and the flash must be the last child of the
// shared canvas.
void BuildStationeryShopScene(Scene& scene) {
    Object& cameraObject = scene.CreateRoot("EditorCamera");  // "Camera" is the shutter button
    cameraObject.tag = "MainCamera";
    auto& camera = cameraObject.Add<Camera>();
    camera.orthographic = true;
    camera.backgroundColor = kit::Colours(Tone::Lemon).tint;
    camera.cullingMask = ~(1u << ScreenCaptureCamera::CAPTURE_LAYER);

    Object& controllerObject = scene.CreateRoot("StationeryShopController");
    auto& editor = controllerObject.Add<StationeryShopController>();
    Round(editor);

    Object& canvas = scene.CreateRoot("StationeryCanvas");
    canvas.Add<Canvas>().sortingOrder = 1;
    canvas.Add<RectTransform>();
    Backdrop(canvas);
    const Picture picture = BuildPicture(canvas, editor);
    editor.stickerParent = picture.stickers;
    editor.comicSceneView = picture.frame;
    editor.editingButtons = picture.buttons;
    editor.background = picture.background;
    BuildSideList(canvas, editor, picture);
    BuildBackgroundPicker(canvas, editor);
    BuildTopButtons(canvas, editor);

    // Needs the picture's sticker layer and buttons, so it comes after BuildPicture. It gets both
    // the bin and the undo button, which share one place.
    auto& picker = controllerObject.Add<StickerPicker>();
    picker.deleteButton = picture.bin;
    picker.undoButton = picture.undo;
    picker.knicketStickerPrefab = KnicketStickerTemplate();
    picker.genericSticker = EmoteStickerTemplate();
    picker.stickerParent = picture.stickers;
    picker.buttonsParent = picture.buttons;
    picker.minSize = MIN_STICKER_SCALE;
    picker.maxSize = MAX_STICKER_SCALE;
    controllerObject.Add<UndoStack>();
    controllerObject.Add<StickerImageManager>();
    controllerObject.Add<StationeryShopStickerPackManager>().collections = StickerCollection::LoadAll();
    // Entries without an image name are skipped, so an index into this list can differ from one
    // into the definitions: of three entries with the second unnamed, the third lands at index 1.
    for (const BackgroundDef& def : StationeryShopBackgrounds::Load().backgrounds)
        if (!def.imageName.empty()) editor.backgrounds.push_back(def.Path());

    // A white sheet over the whole canvas, fully transparent until the flash plays. It lies in
    // front of the buttons the whole time, so it must let touches through.
    UiImage& flash = kit::Picture(canvas, "Flash", "card", Color{1, 1, 1, 0}, {0, 0});
    flash.type = UiImage::Type::Simple;
    flash.sprite = nullptr;
    flash.Rect().Stretch();
    flash.raycastTarget = false;
    editor.cameraFlash = &flash.Host().Add<CameraFlash>();

    BuildGems(scene, editor);
    BuildCapture(scene, editor, *picture.content);
}

}  // namespace knickets::stationery_shop
