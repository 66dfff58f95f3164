#pragma once
// The whole game as main() runs it; the driver, the benchmark and the journeys start the same one.

namespace knickets {

int RunApp(int argc, char** argv);

}  // namespace knickets
