// The character view keeps each character it has loaded within a place and shows one at a time.
#include <gtest/gtest.h>

#include "engine/anim/animator.hpp"
#include "engine/scene/object.hpp"
#include "engine/scene/scene.hpp"
#include "framework/framework_fixture.hpp"
#include "framework/render_view/knicket_renderer_controller.hpp"

using namespace knickets;

namespace {
// Counts the runs of the template builders, so reusing a loaded character leaves it unchanged. It
// outlives each test, hence the reset in SetUp.
int built = 0;

class CharacterView : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        built = 0;
        // Wren is left out on purpose: the first test asks for it to see what a missing template
        // does.
        for (const char* name : {"Pippa", "Trunko", "Bramble"})
            engine::Templates::Register(std::string(KnicketRendererController::TEMPLATE_FOLDER) + name,
                                        [](engine::Object& root) {
                                            ++built;
                                            root.Add<engine::Animator>();
                                        });
        engine::Object& stage = Root("Stage");
        camera = &stage.AddChild("Camera");
        models = &stage.AddChild("Models");
        view = &stage.Add<KnicketRendererController>();
        view->renderCamera = *camera;
        view->renderParent = *models;
        RunFrames(1);  // the narrator is made when the view starts
    }
    // Looks only at direct children of the models object, each adding 0 or 1.
    int ActiveModels() const {
        int n = 0;
        for (int i = 0; i < models->ChildCount(); ++i) n += models->Child(i).ActiveSelf();
        return n;
    }
    engine::Object* camera = nullptr;
    engine::Object* models = nullptr;
    KnicketRendererController* view = nullptr;
};
}  // namespace

TEST_F(CharacterView, LoadsEachCharacterOnceAndShowsOneAtATime) {
    // The one build so far is the narrator, Pippa, made by the frame that SetUp runs.
    EXPECT_EQ(built, 1);
    EXPECT_EQ(models->Child(0).name, "Pippa") << "found by its name next time";
    view->SetCharacter(RendererCharacter::Trunko);
    // Asking again for the character already shown builds nothing: the narrator and Trunko make 2.
    view->SetCharacter(RendererCharacter::Trunko);
    EXPECT_EQ(built, 2);
    EXPECT_EQ(ActiveModels(), 1);
    view->SetCharacter(RendererCharacter::Pippa);
    EXPECT_EQ(built, 2) << "back to one already loaded";
    EXPECT_TRUE(models->Child(0).ActiveSelf());
    EXPECT_TRUE(camera->ActiveSelf());

    // NONE hides the character and switches the camera off, but unloads nothing.
    view->SetCharacter(RendererCharacter::NONE);
    EXPECT_EQ(ActiveModels(), 0);
    EXPECT_FALSE(camera->ActiveSelf());
    view->PlayCelebration();  // the hidden character still hears it

    view->SetCharacter(RendererCharacter::Wren);  // no template: nothing shows, nothing breaks
    EXPECT_EQ(ActiveModels(), 0);
    // The camera follows the request, not the outcome: it is on although no model was found.
    EXPECT_TRUE(camera->ActiveSelf());
}

TEST_F(CharacterView, APlaceThatGoesTakesItsCharactersWithItAndStopsTheCamera) {
    // Registrations can outlast a test, so the name is checked before it is added.
    if (!engine::SceneManager::Exists("Street")) engine::SceneManager::Register("Street", [](engine::Scene&) {});
    // Additive loading keeps the first scene, and with it the view under test.
    engine::SceneManager::Load("Street", engine::LoadMode::Additive);
    view->SetCharacter(RendererCharacter::Trunko);
    view->SetCharacter(RendererCharacter::Bramble);
    ASSERT_EQ(built, 3);
    // The view has to react within this call, as the next checks come before any frame runs.
    engine::SceneManager::Unload(*engine::SceneManager::Find("Street"));
    EXPECT_EQ(view->Shown(), RendererCharacter::NONE);
    EXPECT_FALSE(camera->ActiveSelf()) << "nothing is drawn for a place that has gone";
    // The next place asks for one that was let go in the same frame: it is built anew, not the doomed copy.
    view->SetCharacter(RendererCharacter::Trunko);
    EXPECT_EQ(built, 4);
    EXPECT_TRUE(camera->ActiveSelf());
    // The old copies leave the tree only once a frame has run, so the child count means nothing
    // before this.
    RunFrames(1);
    ASSERT_EQ(models->ChildCount(), 1) << "the one shown now; the others, the narrator too, went with the place";
    EXPECT_EQ(models->Child(0).name, "Trunko");
    EXPECT_EQ(ActiveModels(), 1);

    view->SetCharacter(RendererCharacter::Pippa);
    // Four builds came before: Pippa, Trunko, Bramble and the second Trunko.
    EXPECT_EQ(built, 5) << "the narrator is built anew when asked for";
    view->PlayCelebration();
}
