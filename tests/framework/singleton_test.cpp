// Singletons through real scenes and frames: registration on wake, duplicates, scene changes, and
// the routine runner.
#include "framework/singleton/singleton.hpp"

#include "engine/core/time.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/scene_manager.hpp"
#include "framework/singleton/better_singleton.hpp"
#include "framework/singleton/coroutine_helper.hpp"
#include "framework/singleton/persistent_singleton.hpp"
#include "framework_fixture.hpp"

using namespace knickets;
using engine::Object;
using engine::Scene;
using engine::SceneManager;

namespace {

// Tallies of the two lifecycle hooks. The classes below hold them as statics so that they can
// still be read after the component is destroyed; SetUp zeroes them for each test.
struct Counts {
    int initialized = 0;
    int deinitialized = 0;
};

class Shopkeeper : public Singleton<Shopkeeper> {
public:
    static inline Counts counts;

protected:
    void Initialize() override { ++counts.initialized; }
    void Deinitialize() override { ++counts.deinitialized; }
};

// Overrides no hook: its test follows the instance's address and its tree instead.
class Bank : public PersistentSingleton<Bank> {};

class Promo : public BetterSingleton<Promo> {
public:
    static inline Counts counts;

protected:
    void Initialize() override { ++counts.initialized; }
    void Deinitialize() override { ++counts.deinitialized; }
};

/// Made from a template; its own kind, so that no other test has destroyed one before.
class ShopPromo : public BetterSingleton<ShopPromo> {};

class GreedyPromo : public BetterSingleton<GreedyPromo> {
protected:
    // Makes a duplicate of this kind take its whole object along, where Promo gives up only the
    // component.
    bool DestroyGameObject() const override { return true; }
};

class SingletonTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        Shopkeeper::counts = {};
        Promo::counts = {};
    }
    // Counts the log lines that contain the text anywhere, not just at the start, and does not
    // look at their level.
    int RedLines(const std::string& start) const {
        return static_cast<int>(std::ranges::count_if(
            QFLog::Logs(), [&](const std::string& l) { return l.find(start) != std::string::npos; }));
    }
};

}  // namespace

TEST_F(SingletonTest, DuplicateLosesItsComponentButKeepsItsObject) {
    // Order matters: Till is created first and registers, so Backroom's copy is the duplicate.
    SceneManager::Register("Shop", [](Scene& s) {
        s.CreateRoot("Till").Add<Shopkeeper>();
        s.CreateRoot("Backroom").Add<Shopkeeper>();
    });
    SceneManager::Load("Shop");
    // The frame lets the duplicate's removal finish before the objects are inspected.
    RunFrames(1);
    Object* till = SceneManager::Active().FindAnywhere("Till");
    Object* backroom = SceneManager::Active().FindAnywhere("Backroom");
    ASSERT_TRUE(till && backroom);
    EXPECT_EQ(Shopkeeper::Instance(), till->Get<Shopkeeper>());
    EXPECT_EQ(backroom->Get<Shopkeeper>(), nullptr);
    EXPECT_EQ(Shopkeeper::counts.initialized, 1);
    EXPECT_TRUE(Logged("Duplicate Singleton 'Shopkeeper' on 'Backroom'", engine::LogLevel::Error));

    SceneManager::Register("Street", [](Scene&) {});
    SceneManager::Load("Street");
    RunFrames(1);
    // Loading Street drops Shop, and the registration has to be cleared with it, or Instance would
    // point at a destroyed component.
    EXPECT_EQ(Shopkeeper::Instance(), nullptr);
    EXPECT_EQ(Shopkeeper::counts.deinitialized, 1) << "only the registered one deinitialises";

    // No frame runs after this load: the component registers itself while the scene loads, and a
    // fresh instance may take the place that was freed.
    SceneManager::Load("Shop");
    EXPECT_NE(Shopkeeper::Instance(), nullptr);
    EXPECT_EQ(Shopkeeper::counts.initialized, 2);
}

TEST_F(SingletonTest, PersistentOneKeepsItsWholeTree) {
    // Bank sits on a child, not on the root, so the test can tell whether the whole tree is
    // carried over.
    SceneManager::Register("Master", [](Scene& s) { s.CreateRoot("Services").AddChild("Money").Add<Bank>(); });
    SceneManager::Register("Town", [](Scene& s) { s.CreateRoot("TownServices").AddChild("Money").Add<Bank>(); });
    SceneManager::Register("Park", [](Scene&) {});
    SceneManager::Load("Master");
    Bank* bank = Bank::Instance();
    ASSERT_NE(bank, nullptr);

    SceneManager::Load("Town");
    RunFrames(1);
    EXPECT_EQ(Bank::Instance(), bank);
    // The root itself has moved to the surviving scene; moving only the child would have torn it
    // from Services.
    EXPECT_EQ(&bank->Host().Root().GetScene(), &SceneManager::Surviving());
    Object* townServices = SceneManager::Active().FindAnywhere("TownServices");
    ASSERT_NE(townServices, nullptr);
    // Town's copy loses its component at once, but its objects stay until Town itself is unloaded.
    EXPECT_EQ(townServices->Find("Money")->Get<Bank>(), nullptr);

    SceneManager::Load("Park");
    RunFrames(1);
    EXPECT_EQ(Bank::Instance(), bank);
    EXPECT_EQ(engine::FindObject("TownServices"), nullptr) << "the duplicate's tree went with its scene";
}

TEST_F(SingletonTest, BetterSingletonWarnsOnlyBeforeItsFirstRegistration) {
    const std::string warning = "Singleton is being called before Registration";
    // Each early call to Instance logs its own warning, while InstanceIsNull asks without logging,
    // hence 2 and not 3. This needs Promo never to have been registered before in the process.
    EXPECT_EQ(Promo::Instance(), nullptr);
    EXPECT_EQ(Promo::Instance(), nullptr);
    EXPECT_TRUE(Promo::InstanceIsNull());
    EXPECT_EQ(RedLines(warning), 2);

    Object& first = Root("Promo");
    first.Add<Promo>();
    Object& second = Root("Promo2");
    second.Add<Promo>();
    Object& greedy = Root("Greedy");
    greedy.Add<GreedyPromo>();
    Object& greedy2 = Root("Greedy2");
    greedy2.Add<GreedyPromo>();
    RunFrames(1);
    EXPECT_EQ(Promo::counts.initialized, 1);
    // The reference to the second object is still good, since only its component went. Greedy2 is
    // looked up by name below because its object has been destroyed.
    EXPECT_EQ(second.Get<Promo>(), nullptr);
    EXPECT_EQ(engine::FindObject("Promo2"), &second) << "only the component goes";
    EXPECT_EQ(engine::FindObject("Greedy2"), nullptr) << "this kind takes its object along";
    EXPECT_EQ(RedLines("Duplicate Singleton 'Promo'"), 1);

    engine::Destroy(first);
    RunFrames(1);
    // One and not two: the rejected duplicate was never initialised, so it does not deinitialise
    // either.
    EXPECT_EQ(Promo::counts.deinitialized, 1);
    EXPECT_EQ(Promo::Instance(), nullptr);
    EXPECT_EQ(RedLines(warning), 2) << "no warning once it has been destroyed";
}

TEST_F(SingletonTest, BetterSingletonMakesItselfFromATemplate) {
    engine::Templates::Register("Promos/Player", [](Object& root) { root.Add<ShopPromo>(); });
    // An empty path and an unregistered one both return false and leave nothing behind, so the
    // third call can still succeed.
    EXPECT_FALSE(ShopPromo::AutoInstantiateBetterSingletonPrefab(""));
    EXPECT_FALSE(ShopPromo::AutoInstantiateBetterSingletonPrefab("Promos/Nothing"));
    EXPECT_TRUE(ShopPromo::AutoInstantiateBetterSingletonPrefab("Promos/Player"));
    // The instance is registered by the time the call returns, with no frame in between.
    ASSERT_FALSE(ShopPromo::InstanceIsNull());
    EXPECT_EQ(ShopPromo::Instance()->Host().name, "Promos/Player");
    // False here means that nothing was made, not that no instance exists. A caller who needs the
    // instance should ask for that separately.
    EXPECT_FALSE(ShopPromo::AutoInstantiateBetterSingletonPrefab("Promos/Player")) << "one is enough";
    EXPECT_EQ(RedLines("AutoInstantiate: Promos/Player"), 1);
    EXPECT_EQ(engine::FindObjectsOfType<ShopPromo>().size(), 1u);
}

TEST_F(SingletonTest, RoutineRunnerOutlivesScenesAndRunsInRealTime) {
    // Asking for the runner creates it when there is none, on an object of its own.
    CoroutineHelper& helper = CoroutineHelper::Instance();
    EXPECT_EQ(&CoroutineHelper::Instance(), &helper);
    EXPECT_EQ(helper.Host().name, "CoroutineHelper");
    SceneManager::Register("Elsewhere", [](Scene&) {});
    SceneManager::Load("Elsewhere");
    RunFrames(1);
    EXPECT_EQ(&CoroutineHelper::Instance(), &helper);

    struct Waiter {
        // A static function with parameters, not a capturing lambda: a coroutine keeps copies of
        // its parameters, but a lambda's captures would be gone after the temporary. The double
        // pointed to must outlive the routine.
        static engine::Routine Run(float seconds, double* doneAt) {
            co_await CoroutineHelper::WaitForRealSeconds(seconds);
            *doneAt = engine::Time::RealNowPrecise();
        }
    };
    // -1 stands for not finished yet, which the check for a value below 0 relies on.
    double zeroDone = -1, oneDone = -1;
    const double start = engine::Time::RealNowPrecise();
    helper.StartRoutine(Waiter::Run(0, &zeroDone));
    // Starting a routine runs it up to its first real suspension. A wait of zero does not suspend,
    // so it finishes inside StartRoutine and reads the very same time.
    EXPECT_EQ(zeroDone, start) << "no wait at all for zero";

    // With game time stopped, only a wait on real time can ever end.
    engine::Time::SetScale(0);
    helper.StartRoutine(Waiter::Run(1, &oneDone));
    // Frames are a sixtieth of a second: 59 of them fall just short of one second and 61 go past
    // it. The margin below allows one and a half frames.
    RunFrames(59);
    EXPECT_LT(oneDone, 0);
    RunFrames(2);
    EXPECT_NEAR(oneDone - start, 1.0, 1.5 / 60);

    bool ready = false, done = false;
    // The condition is polled frame by frame. Both callbacks refer to locals, so the action has to
    // run before the test ends.
    CoroutineHelper::DoAfterConditionIsMet([&] { return ready; }, [&] { done = true; });
    RunFrames(3);
    EXPECT_FALSE(done);
    ready = true;
    RunFrames(1);
    EXPECT_TRUE(done);
    // The scale is shared by the whole process; left at 0 it would freeze later tests.
    engine::Time::SetScale(1);
}
