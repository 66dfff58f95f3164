// knickets-drive as a person or a script uses it: a process, commands in, JSON lines out.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include <stdlib.h>  // mkdtemp

namespace {

// What one driver process left behind: all its standard output, and its exit status, 0 when no
// command failed.
struct DriveRun {
    std::string out;
    int status = 0;
};

/// Runs the real driver in its own process with these commands on standard input.
DriveRun Drive(const std::string& commands, const std::string& args = "") {
    // The folder is named after the process id, so calls within one test process share it and must
    // run one after another; each call removes it at the end.
    const auto dir = std::filesystem::temp_directory_path() / ("drive-test-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const auto script = dir / "commands.txt";
    // The temporary stream closes at the end of this statement, so the commands are on disk before
    // the driver starts.
    std::ofstream(script) << commands;
    // The shell splits args into words and feeds the script to standard input. Standard error is
    // dropped, leaving only the answers in the output.
    const std::string cmd = std::string(KNICKETS_DRIVE) + " " + args + " < " + script.string() + " 2>/dev/null";
    DriveRun run;
    FILE* pipe = popen(cmd.c_str(), "r");
    char buffer[4096];
    while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) run.out.append(buffer, n);
    // The output has been read to its end by now, so the driver cannot be stuck on a full pipe
    // while pclose waits for it.
    run.status = WEXITSTATUS(pclose(pipe));
    std::filesystem::remove_all(dir);
    return run;
}

}  // namespace

TEST(Drive, TheSameSeedAndCommandsGiveTheSameAnswers) {
    const std::string commands = "start\nwait 0.5\nmonkey 3\nlook\nquit\n";
    // The seed and the clock are both fixed, because either could change what the monkey meets and
    // what the answers say.
    const DriveRun first = Drive(commands, "--seed 7 --now 2026-03-02T15:00:00");
    const DriveRun second = Drive(commands, "--seed 7 --now 2026-03-02T15:00:00");
    EXPECT_EQ(first.status, 0) << first.out;
    EXPECT_EQ(first.out, second.out);
    EXPECT_NE(first.out.find("\"scene\":"), std::string::npos) << first.out;
}

TEST(Drive, EveryBadCommandSaysWhyAndTheRunFails) {
    // The order matters: look comes before start and set after it, which is what makes those two
    // wrong. The driver carries on after a bad command, so one run collects all the faults, and
    // the exit status remembers them.
    const DriveRun run =
        Drive("look\nstart\nbogus\nwait soon\ntap\ntap Nowhere\nset x int 1\nuntil Nowhere 0.1\nfilm /tmp\nquit\n");
    EXPECT_EQ(run.status, 1);
    for (const char* expected :
         {"send 'start' first", "unknown command 'bogus'", "seconds must be a number", "'tap' takes NAME or X Y",
          "nothing called 'Nowhere' can be tapped", "'set' comes before 'start'", "'Nowhere' did not show",
          "'film' takes FOLDER EVERY_FRAMES"})
        EXPECT_NE(run.out.find(expected), std::string::npos) << expected << "\n" << run.out;
}

TEST(Drive, PreferencesSetBeforeStartAreThereAfterIt) {
    // The text value holds a space, so the rest of the line must be taken as the value. Asking for
    // an absent preference answers null and is no failure, so the status stays 0.
    const DriveRun run = Drive(
        "set player_name text Pip Pop\nset coins int 64\nset speed float 1.5\nstart\n"
        "pref player_name\npref coins\npref speed\npref absent\nquit\n");
    EXPECT_EQ(run.status, 0) << run.out;
    EXPECT_NE(run.out.find(R"({"ok":true,"value":"Pip Pop"})"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find(R"({"ok":true,"value":64})"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find(R"({"ok":true,"value":1.5})"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find(R"({"ok":true,"value":null})"), std::string::npos) << run.out;
}

TEST(Drive, AShotIsARealPicture) {
    // A writable array, since mkdtemp puts the folder's real name over the X characters.
    char pattern[] = "/tmp/knickets-drive-shot-XXXXXX";
    const std::filesystem::path folder = mkdtemp(pattern);
    const auto file = folder / "shot.png";
    const DriveRun run = Drive("start\nwait 1\nshot " + file.string() + "\nquit\n");
    EXPECT_EQ(run.status, 0) << run.out;
    ASSERT_TRUE(std::filesystem::exists(file));
    EXPECT_GT(std::filesystem::file_size(file), 10000u) << "a drawn screen, not an empty one";
    std::filesystem::remove_all(folder);
}

TEST(Drive, AFilmShootsTheRoundAtASteadyRateAndNothingElse) {
    char pattern[] = "/tmp/knickets-drive-film-XXXXXX";
    const std::filesystem::path folder = mkdtemp(pattern);
    constexpr int EVERY = 60;  // a shot a second
    // Filming is asked for before the town is even reached, and there are waits before and after
    // the round. Had those been filmed too, the count would go over the upper bound.
    const DriveRun run = Drive("start\nfilm " + folder.string() + " " + std::to_string(EVERY) +
                                   "\nuntil Pipwick\nwait 2\ngoto CandyShop\nplay idle\nfilm off\nwait 2\nquit\n",
                               "--skip-tutorial --size 320x180");
    EXPECT_EQ(run.status, 0) << run.out;
    int shots = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) shots += entry.path().extension() == ".png";
    // The candy shop's round runs half a minute, and a little over as it ends; the town, the how-to and the
    // end panel are not filmed.
    EXPECT_GE(shots, 28);
    // Thirty seconds at one shot a second make about 30; the margin covers the round's uneven
    // ending.
    EXPECT_LE(shots, 36);
    EXPECT_TRUE(std::filesystem::exists(folder / "00000.png"));
    std::filesystem::remove_all(folder);
}
