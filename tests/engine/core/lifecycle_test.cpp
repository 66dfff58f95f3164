// The ordering and lifetime rules that game code leans on without saying so.
#include <gtest/gtest.h>

#include "engine_fixture.hpp"

using namespace engine;

namespace {

/// Writes each hook it hears into a shared journal.
class Recorder : public Component {
public:
    // The journal is held by reference and is written to as late as OnDestroy, so it must outlive
    // the component.
    explicit Recorder(std::string tag, std::vector<std::string>& journal) : tag_(std::move(tag)), journal_(journal) {}
    void Wake() override { Note("wake"); }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void Update() override {
        if (noteUpdates) Note("update");
    }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    // Off by default, so that tests can compare the whole journal without an entry for each frame.
    bool noteUpdates = false;

private:
    void Note(const char* hook) { journal_.push_back(tag_ + "." + hook); }
    std::string tag_;
    std::vector<std::string>& journal_;
};

/// The journal outlives the objects, which are torn down after each test body.
class Lifecycle : public EngineTest {
protected:
    // GoogleTest runs TearDown before it destroys the fixture's members, so hooks fired there
    // still have a journal to write to.
    std::vector<std::string> journal;
};

}  // namespace

TEST_F(Lifecycle, SceneWakesEverythingBeforeAnyStart) {
    SceneManager::Register("Two", [&](Scene& s) {
        Object& a = s.CreateRoot("A");
        a.Add<Recorder>("a", journal);
        Object& b = a.AddChild("B");
        b.Add<Recorder>("b", journal);
        EXPECT_TRUE(journal.empty()) << "nothing wakes while the scene is built";
    });
    SceneManager::Load("Two");
    RunFrames(1);
    // Wake and enable run as a pair for one component before the next, parent before child. Starts
    // wait until all are awake, so a Start may use what another object set up in its Wake.
    EXPECT_EQ(journal, (std::vector<std::string>{"a.wake", "a.enable", "b.wake", "b.enable", "a.start", "b.start"}));
}

TEST_F(Lifecycle, InactiveObjectWakesAtFirstActivationInsideTheCall) {
    Object& o = Root("Hidden");
    // Switched off before the component is added. On an active object, Add would leave no delay to
    // observe.
    o.SetActive(false);
    auto& r = o.Add<Recorder>("r", journal);
    EXPECT_TRUE(journal.empty());
    o.SetActive(true);
    // Both hooks have run by the time SetActive returns, while Start waits for the next frame.
    EXPECT_EQ(journal, (std::vector<std::string>{"r.wake", "r.enable"}));
    RunFrames(1);
    EXPECT_EQ(journal.back(), "r.start");
    (void)r;
}

TEST_F(Lifecycle, DisabledComponentWakesButGetsNoEnable) {
    Object& o = Root("Coin");
    o.SetActive(false);
    o.Add<Recorder>("coin", journal).SetEnabled(false);
    o.SetActive(true);
    RunFrames(2);
    // Waking depends on the object being active, but enable and start also need the component
    // switched on. The second frame gives a late Start the chance to show up.
    EXPECT_EQ(journal, (std::vector<std::string>{"coin.wake"}));
}

TEST_F(Lifecycle, OffThenOnInOneFrameFiresBoth) {
    Object& o = Root("Blinker");
    o.Add<Recorder>("x", journal);
    RunFrames(1);
    journal.clear();
    o.SetActive(false);
    o.SetActive(true);
    // The two changes are not cancelled against each other, so code that counts on a reset in
    // OnDisable still gets it.
    EXPECT_EQ(journal, (std::vector<std::string>{"x.disable", "x.enable"}));
}

TEST_F(Lifecycle, DestructionTakesEffectAtTheEndOfTheFrame) {
    Object& o = Root("Doomed");
    auto& r = o.Add<Recorder>("d", journal);
    Ref<Object> handle(o);
    Ref<Component> part(r);
    RunFrames(1);
    journal.clear();
    // Only marks the object. Handles keep working for the rest of the frame, then become empty,
    // and using an empty one throws instead of reaching freed memory.
    Destroy(o);
    EXPECT_TRUE(handle) << "still there until the frame ends";
    RunFrames(1);
    EXPECT_FALSE(handle);
    EXPECT_FALSE(part);
    // An enabled component is told to disable before it is destroyed, so cleanup placed in
    // OnDisable runs here too.
    EXPECT_EQ(journal, (std::vector<std::string>{"d.disable", "d.destroy"}));
    EXPECT_THROW((void)handle->name, EmptyRefError);
}

TEST_F(Lifecycle, ExceptionInAHookIsAFaultAndTheFrameGoesOn) {
    struct Thrower : Component {
        void Update() override { throw std::runtime_error("boom"); }
    };
    Root("Bad").Add<Thrower>();
    auto& good = Root("Good").Add<Recorder>("g", journal);
    good.noteUpdates = true;
    // The fault count keeps running, so the test compares the difference.
    const int before = Faults::Count();
    RunFrames(2);
    // One fault for each frame: a component that threw is called again in the next one and is not
    // switched off.
    EXPECT_EQ(Faults::Count() - before, 2);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "g.update"), 2);
    ExpectFaults(2);
}

TEST_F(Lifecycle, ExecutionOrderDecidesStarts) {
    struct Early : Component {
        std::vector<std::string>* j;
        void Start() override { j->push_back("early"); }
        int ExecutionOrder() const override { return -10; }
    };
    struct Late : Component {
        std::vector<std::string>* j;
        void Start() override { j->push_back("late"); }
    };
    // The journal pointer is filled in after Add returns. That is early enough for Start, which
    // waits for a frame, but a Wake on an active object would find it unset. Late is added first,
    // so only its higher order can put it second.
    Root("L").Add<Late>().j = &journal;
    Root("E").Add<Early>().j = &journal;
    RunFrames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"early", "late"}));
}

TEST_F(Lifecycle, FrameHooksKeepTheirOrderWhileComponentsWithoutThemComeAndGo) {
    struct Ticker : Component {
        Ticker(std::vector<std::string>& journal, std::string tag, int order) : j(journal), tag(tag), order(order) {}
        std::vector<std::string>& j;
        std::string tag;
        int order;
        void Update() override { j.push_back(tag); }
        int ExecutionOrder() const override { return order; }
    };
    // Overrides no hook, so the frame has nothing to call on it.
    struct Still : Component {};
    Object& o = Root("Row");
    auto add = [&](const std::string& tag, int order) { o.Add<Ticker>(journal, tag, order); };
    add("b", 0);
    o.Add<Still>();
    add("a", -5);
    RunFrames(2);
    EXPECT_EQ(journal, (std::vector<std::string>{"a", "b", "a", "b"}));

    // More come after the still ones have left the frame's round, one ahead of everyone.
    journal.clear();
    add("first", -10);
    o.Add<Still>();
    add("c", 0);
    RunFrames(2);
    // The lowest order goes first, and equal orders keep the order in which they were added: b
    // before c, though c came a few frames later.
    EXPECT_EQ(journal, (std::vector<std::string>{"first", "a", "b", "c", "first", "a", "b", "c"}));

    // What Get finds follows the components: gone once destroyed, found again once added.
    EXPECT_NE(o.Get<Still>(), nullptr);
    // Destroy is deferred, but lookups hide the component at once, so a Get later in the same
    // frame cannot return something about to vanish.
    for (Still* s : o.GetAll<Still>()) Destroy(*s);
    EXPECT_EQ(o.Get<Still>(), nullptr) << "a destroyed component is not found in the rest of its frame";
    RunFrames(1);
    EXPECT_EQ(o.Get<Still>(), nullptr);
    Still& again = o.Add<Still>();
    EXPECT_EQ(o.Get<Still>(), &again);
    // Lookup follows the order of adding, not the execution order: the first component is the
    // Ticker tagged b, even though two others run before it.
    EXPECT_EQ(o.Get<Component>(), o.Get<Ticker>()) << "the first component of a base class";
}
