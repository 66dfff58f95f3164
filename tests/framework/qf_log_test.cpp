// The game's log: the caller's class, the kept lines, and the editor and release forms.
#include "framework/core/qf_log.hpp"

#include "framework/core/build_flags.hpp"
#include "framework_fixture.hpp"

using namespace knickets;

namespace {

// Its class, method and file names are part of the expected log text, so renaming any of them
// breaks the tests. One method is static and one is not, so the caller's class is worked out for
// both kinds.
class CandyCounter {
public:
    static void Announce(std::string_view text, std::string_view color = {}) { QFLog::Log(text, color); }
    void Complain() { QFLog::LogError("out of candy"); }
};

// A free function in an unnamed namespace; the log must not take the namespace for a class.
void LooseFunction() {
    QFLog::Log("from nowhere");
}

class QFLogTest : public FrameworkTest {
protected:
    // These switches are global and would otherwise carry over into the next test.
    void TearDown() override {
        BuildFlags::SetEditor(false);
        QFLog::enableOnRelease = true;
        FrameworkTest::TearDown();
    }
};

}  // namespace

TEST_F(QFLogTest, ReleaseLinesCarryTheCallerAndWhereItCalled) {
    CandyCounter::Announce("Initialized CandyCounter", "green");
    ASSERT_EQ(lines.size(), 1u);
    const std::string& line = lines[0].text;
    // The check stops at "Ln:" so that edits which move Announce within the file do not break it.
    EXPECT_TRUE(line.starts_with(
        "[CandyCounter] Initialized CandyCounter\n-   [CandyCounter] Announce() (qf_log_test.cpp) Ln:"))
        << line;
    EXPECT_TRUE(line.ends_with(" \n"));
    EXPECT_EQ(line.find("color"), std::string::npos) << "no colour tags outside the editor";
    // The kept list holds just the tag and the text, without the caller details of the printed
    // line.
    EXPECT_EQ(QFLog::Logs(), (std::vector<std::string>{"[CandyCounter] Initialized CandyCounter"}));
}

TEST_F(QFLogTest, EditorLinesCarryColourTags) {
    BuildFlags::SetEditor(true);
    CandyCounter::Announce("ready", "green");
    CandyCounter::Announce("plain");
    ASSERT_EQ(lines.size(), 2u);
    // The coloured form has an extra space on each side of the tags, which the plain line below
    // lacks.
    EXPECT_EQ(lines[0].text, "[CandyCounter]  <color=green>ready</color> ");
    EXPECT_EQ(lines[1].text, "[CandyCounter] plain");
}

TEST_F(QFLogTest, ErrorsAndCallersWithoutAClass) {
    CandyCounter counter;
    counter.Complain();
    LooseFunction();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].level, engine::LogLevel::Error);
    EXPECT_TRUE(lines[0].text.starts_with("[CandyCounter] out of candy"));
    // The line is still logged with a placeholder tag when no class can be found.
    EXPECT_TRUE(lines[1].text.starts_with("[NoClass] from nowhere")) << lines[1].text;
    EXPECT_EQ(QFLog::Logs().size(), 2u);
}

TEST_F(QFLogTest, SilencedReleaseStillKeepsEveryLine) {
    // TearDown restores enableOnRelease but not the debug flag, so this test saves it and puts it
    // back itself.
    const bool debug = BuildFlags::DebugBuild();
    BuildFlags::SetDebugBuild(false);
    QFLog::enableOnRelease = false;
    CandyCounter::Announce("quiet");
    BuildFlags::SetDebugBuild(debug);
    EXPECT_TRUE(lines.empty());
    EXPECT_EQ(QFLog::Logs(), (std::vector<std::string>{"[CandyCounter] quiet"}));
}
