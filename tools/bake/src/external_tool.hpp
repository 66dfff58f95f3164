#pragma once
// Runs one of the Debian tools the baker leans on (abc2midi, fluidsynth, sox, oggenc), without a shell.
#include <string>
#include <vector>

namespace bake {

/// Runs argv[0] with the rest as arguments and gives back what it printed; throws with that when it fails.
/// `what` names the job.
std::string RunTool(const std::vector<std::string>& argv, const std::string& what);

}  // namespace bake
