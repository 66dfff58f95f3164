/*
 * Starts a program with its output and errors sent to one temporary file, waits for it, then
 * returns that text or throws with it.
 */
#include "external_tool.hpp"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "bake_error.hpp"

extern char** environ;

namespace bake {

std::string RunTool(const std::vector<std::string>& argv, const std::string& what) {
    // The tool's chatter goes to a file and is shown only when it fails.
    char logName[] = "/tmp/knickets-bake-XXXXXX";
    // mkstemp writes the chosen name over the X's, so logName has to be a writable array.
    const int log = mkstemp(logName);
    if (log < 0) throw BakeError(what + ": cannot make a temporary file");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, log, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, log, STDERR_FILENO);
    // A tool that tries to read input gets end of file at once instead of waiting on the terminal.
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    std::vector<char*> args;
    // The pointers borrow from argv, which outlives the call; the list must end in null.
    for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(log);
    int status = 0;
    if (spawned == 0) waitpid(pid, &status, 0);
    std::ifstream in(logName);
    std::ostringstream output;
    output << in.rdbuf();
    // Removed before either throw, so a failed run leaves no file behind.
    std::remove(logName);
    if (spawned != 0) throw BakeError(what + ": " + argv[0] + " is not installed");
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw BakeError(what + ": " + argv[0] + " failed:\n" + output.str());
    return output.str();
}

}  // namespace bake
