// Object pools: the static pool of template copies through real scenes, and the pool by id.
#include "framework/pool/object_pool.hpp"

#include "engine/render/particle_system.hpp"
#include "engine/scene/scene.hpp"
#include "framework/pool/id_object_pool.hpp"
#include "framework/pool/pool_after.hpp"
#include "framework/pool/poolable_with_children.hpp"
#include "framework_fixture.hpp"

using namespace knickets;
using engine::Object;
using engine::Vec3;

namespace {

// Writes each pool event to the test's journal. The pointer is used unchecked, so the template
// must set it before the first event arrives.
class Sparkle : public PoolableEvents {
public:
    std::vector<std::string>* journal = nullptr;
    void OnLoaded() override { journal->push_back("loaded"); }
    void OnPooled() override { journal->push_back("pooled"); }
};

class PoolTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        // The pool is static and outlives a test, so it is emptied at both ends to keep copies
        // from leaking into the next one.
        ObjectPool::EmptyPool();
        engine::Templates::Register("Test/Candy", [](Object& root) { root.Add<Poolable>(); });
        engine::Templates::Register("Test/Puff", [](Object& root) { root.Add<PoolAfterSeconds>(); });
        engine::Templates::Register("Test/Trail", [this](Object& root) {
            // The listener sits on a child and not on the root, so it hears events only because
            // the root's children list passes them on.
            auto& events = root.AddChild("Sparkle").Add<Sparkle>();
            events.journal = &journal;
            root.Add<PoolableWithChildren>().children.emplace_back(&events);
        });
        engine::SceneManager::Register("Round", [](engine::Scene&) {});
    }
    void TearDown() override {
        ObjectPool::EmptyPool();
        FrameworkTest::TearDown();
    }
    std::vector<std::string> journal;
};

}  // namespace

TEST_F(PoolTest, HandedBackCopyIsReusedAndPlacedAgain) {
    Object& tray = Root("Tray");
    tray.transform.SetPosition({10, 0, 0});
    Poolable* candy = ObjectPool::LoadPrefab("Test/Candy", Vec3{1, 2, 3}, Vec3{2}, engine::Quat{1, 0, 0, 0}, &tray);
    ASSERT_NE(candy, nullptr);
    EXPECT_EQ(candy->Host().Parent(), &tray);
    // With a parent the given place is local: the tray stands at x 10 and the candy at 1 within
    // it, which makes 11 in the world.
    EXPECT_EQ(candy->Host().transform.Position(), (Vec3{11, 2, 3}));
    EXPECT_EQ(candy->PrefabRef, "Test/Candy");

    candy->Pool();
    EXPECT_FALSE(candy->Host().ActiveSelf());
    EXPECT_EQ(candy->Host().Parent(), nullptr);
    // A second return must not file the copy twice, or two later loads could be handed the same
    // object. The size stays 1 and a log line is the only effect.
    candy->Pool();
    EXPECT_EQ(ObjectPool::GetPool("Test/Candy").size(), 1u);
    EXPECT_TRUE(Logged("ALREADY POOLED Candy(Clone)", engine::LogLevel::Info));

    Poolable* again = ObjectPool::LoadPrefab("Test/Candy", Vec3{4, 5, 6});
    // The same address proves reuse, and the pool is empty again below because a copy leaves it
    // while in use.
    EXPECT_EQ(again, candy);
    EXPECT_TRUE(again->Host().ActiveSelf());
    EXPECT_EQ(again->Host().transform.Position(), (Vec3{4, 5, 6})) << "without a parent the place is in the world";
    EXPECT_TRUE(ObjectPool::GetPool("Test/Candy").empty());
}

TEST_F(PoolTest, CopiesThatDiedWithTheirSceneAreNotHandedOut) {
    engine::SceneManager::Load("Round");
    ObjectPool::PrewarmItem("Test/Candy", 2);
    EXPECT_EQ(ObjectPool::GetPool("Test/Candy").size(), 2u);
    engine::SceneManager::Load("Round");  // the second round: the idle copies went with the first
    RunFrames(1);
    Poolable* candy = ObjectPool::LoadPrefab("Test/Candy", Vec3{0});
    ASSERT_NE(candy, nullptr);
    EXPECT_TRUE(candy->Host().ActiveInHierarchy());
    // The copy must belong to the scene now active, which shows that a new one was made in place
    // of the two that died.
    EXPECT_EQ(&candy->Host().GetScene(), &engine::SceneManager::Active());
    EXPECT_TRUE(ObjectPool::GetPool("Test/Candy").empty());
}

TEST_F(PoolTest, BadTemplatesAndStrayItems) {
    EXPECT_EQ(ObjectPool::LoadPrefab("", nullptr), nullptr);
    EXPECT_EQ(ObjectPool::LoadPrefab("Test/Nothing", nullptr), nullptr);
    // Each failed load returns null and logs this line once, hence two.
    EXPECT_EQ(CountLogged("[ObjectPool] Attempted to load NULL prefab"), 2);

    Object& stray = Root("Stray");
    // This item was not loaded from a template, so there is no pool to file it under: it logs an
    // error and is destroyed, which takes effect by the next frame.
    stray.Add<Poolable>().Pool();
    RunFrames(1);
    EXPECT_TRUE(Logged("Prefab not configured for Stray", engine::LogLevel::Error));
    EXPECT_EQ(engine::FindObject("Stray"), nullptr);
    // A null item has to be accepted without a crash; there is no result to check.
    ObjectPool::PoolItem(nullptr);
}

TEST_F(PoolTest, TimedCopyGoesBackInTheFirstFrame) {
    // The cast is sound because the Test/Puff template adds a PoolAfterSeconds as its Poolable.
    auto* puff = static_cast<PoolAfterSeconds*>(ObjectPool::LoadPrefab("Test/Puff", Vec3{0}));
    ASSERT_NE(puff, nullptr);
    RunFrames(1);
    EXPECT_FALSE(puff->Host().ActiveSelf());

    puff = static_cast<PoolAfterSeconds*>(ObjectPool::LoadPrefab("Test/Puff", Vec3{0}));
    puff->time = 0.5f;
    // The copy was already active when its time changed, so it is switched off and on to start the
    // wait afresh with the new value.
    puff->Host().SetActive(false);
    puff->Host().SetActive(true);
    // At sixty frames a second, 29 frames are about 0.48 s, just short of the half second, and the
    // two after them reach about 0.52 s.
    RunFrames(29);
    EXPECT_TRUE(puff->Host().ActiveSelf());
    RunFrames(2);
    EXPECT_FALSE(puff->Host().ActiveSelf());
}

TEST_F(PoolTest, PartsHearLoadsAndReturns) {
    Poolable* trail = ObjectPool::LoadPrefab("Test/Trail", Vec3{0});
    trail->Pool();
    ObjectPool::LoadPrefab("Test/Trail", Vec3{0});
    // The second "loaded" comes from the reused copy: the event marks every load, not just the
    // creation.
    EXPECT_EQ(journal, (std::vector<std::string>{"loaded", "pooled", "loaded"}));

    auto& withChildren = static_cast<PoolableWithChildren&>(*trail);
    // With the list emptied, GetChildren has to find the Sparkle on the child object again by
    // itself.
    withChildren.children.clear();
    withChildren.GetChildren();
    EXPECT_EQ(withChildren.children.size(), 1u);
}

TEST_F(PoolTest, EmptyingDestroysOnlyIdleCopies) {
    Poolable* out = ObjectPool::LoadPrefab("Test/Candy", Vec3{0});
    ObjectPool::PrewarmItem("Test/Candy", 3);
    ObjectPool::EmptyPool();
    RunFrames(1);
    // Four copies existed, one in use and three idle. Only the one in use is left.
    EXPECT_EQ(engine::FindObjectsOfType<Poolable>(true).size(), 1u);
    // A copy that was out during the emptying can still be returned, and its pool starts again
    // from it.
    out->Pool();
    EXPECT_EQ(ObjectPool::GetPool("Test/Candy").size(), 1u);
}

namespace {

/// The pool by id over plain numbers, with a journal of its callbacks.
struct Tally {
    std::vector<std::string> calls;
    // Counts across all ids, so each object's number also tells when it was made.
    int made = 0;
    generic::ObjectPool<int> Make(int maxSize, int perId, bool preload = false,
                                  const std::vector<uint32_t>* ids = nullptr) {
        // The value is id * 100 plus the running number: id 5 made third gives 502. The callbacks
        // point back at this Tally, so it must outlive the pool; the tests declare it first.
        return generic::ObjectPool<int>([this](uint32_t id) { return int(id) * 100 + made++; },
                                        [this](int o) { calls.push_back("destroy " + std::to_string(o)); },
                                        [this](int o) { calls.push_back("hide " + std::to_string(o)); },
                                        [this](int o) { calls.push_back("show " + std::to_string(o)); },
                                        [](uint32_t id) { return id < 2; }, maxSize, perId, preload, ids);
    }
};

}  // namespace

TEST_F(PoolTest, PoolByIdKeepsItsCaps) {
    Tally tally;
    auto pool = tally.Make(3, 2);
    EXPECT_EQ(pool.GetObject(0), 0);
    EXPECT_EQ(pool.GetObject(0), 1);
    EXPECT_EQ(pool.GetObject(0), std::nullopt) << "two of one id at most";
    pool.DeactivateObject(0);
    // Drops the warnings from the first two creations, so that any line found below must come from
    // the reuse.
    lines.clear();
    EXPECT_EQ(pool.GetObject(0), 0) << "the idle one comes back";
    EXPECT_TRUE(lines.empty()) << "reuse makes nothing, so it warns of nothing";

    // Id 5 fails the checker given in Make, yet an object is made, so GetObject does not consult
    // it. The preload without an id list does.
    EXPECT_EQ(pool.GetObject(5), 502);
    EXPECT_TRUE(Logged("Creating new object in pool. Total: 3", engine::LogLevel::Warning));
    // Id 7 has no objects of its own yet, so it is the total cap that refuses here and not the cap
    // per id.
    EXPECT_EQ(pool.GetObject(7), std::nullopt) << "three objects in all";

    pool.DeactivateObject(99);
    EXPECT_TRUE(Logged("Deactivating an object that is not active", engine::LogLevel::Error));
    pool.DeactiveAll();
    EXPECT_TRUE(pool.ActiveObjects().empty());
    // Object 0 was returned and fetched again, so it rejoined the active ones behind 1. The idle
    // list takes that order over: 1, 0, 502.
    EXPECT_EQ(pool.InactiveObjects(), (std::vector<int>{1, 0, 502}));
    pool.ClearPool();
    EXPECT_EQ(pool.NumPooled(), 0);
    EXPECT_EQ(tally.calls.back(), "destroy 502");
}

TEST_F(PoolTest, PreloadLeavesEverythingIdleAndQuiet) {
    Tally tally;
    const std::vector<uint32_t> ids{0, 1};
    auto pool = tally.Make(4, 2, true, &ids);
    // Two ids with two objects each fill the pool exactly.
    EXPECT_EQ(pool.NumPooled(), 4);
    EXPECT_TRUE(pool.ActiveObjects().empty());
    // Creation in GetObject logs a warning; creation during a preload must not.
    EXPECT_TRUE(lines.empty());

    Tally byChecker;
    auto checked = byChecker.Make(3, 2, true);
    EXPECT_EQ(checked.NumPooled(), 3) << "ids 0 and 1 exist, but three fit";

    Tally small;
    // A cap of zero per id warns and makes nothing, and the empty pool must still accept
    // DeactiveAll.
    auto tooSmall = small.Make(1, 0, true, &ids);
    EXPECT_TRUE(Logged("Maximum instances per object is 0", engine::LogLevel::Warning));
    EXPECT_EQ(tooSmall.NumPooled(), 0);
    tooSmall.DeactiveAll();
}

TEST_F(PoolTest, EffectCopiesGoBackOnceTheirParticlesAreGone) {
    const auto effect = [](bool onlyDeactivate) {
        // The builder is kept and run later, after effect has returned, so it holds the flag by
        // value.
        return [onlyDeactivate](Object& root) {
            auto& particles = root.Add<engine::ParticleSystem>();
            particles.loop = false;
            // The system never starts, so it has no particles and counts as finished at the very
            // first look.
            particles.playOnAwake = false;
            root.Add<PoolAfterParticleComplete>().OnlyDeactivate = onlyDeactivate;
        };
    };
    engine::Templates::Register("Test/Burst", effect(false));
    engine::Templates::Register("Test/Glow", effect(true));
    Poolable* burst = ObjectPool::LoadPrefab("Test/Burst", Vec3{0});
    Poolable* glow = ObjectPool::LoadPrefab("Test/Glow", Vec3{0});
    // Eleven frames are about 0.18 s at sixty a second; the two that follow pass the 0.2 s mark.
    RunFrames(11);
    EXPECT_TRUE(burst->Host().ActiveSelf()) << "the first look is after 0.2 s";
    RunFrames(2);
    EXPECT_FALSE(burst->Host().ActiveSelf());
    EXPECT_EQ(ObjectPool::GetPool("Test/Burst").size(), 1u);
    EXPECT_FALSE(glow->Host().ActiveSelf());
    EXPECT_TRUE(ObjectPool::GetPool("Test/Glow").empty()) << "only hidden, not handed back";
}
