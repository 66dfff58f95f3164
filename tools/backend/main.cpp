// knickets-backend --port N [--data FILE]
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "local_backend.hpp"

namespace {
LocalBackend* running = nullptr;
void StopOnSignal(int) {
    if (running) running->Stop();
}
}  // namespace

int main(int argc, char** argv) {
    // 0 asks the system for a free port, so that is what a run without --port gets.
    int port = 0;
    std::string data = "tools/backend/local.json";
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string arg = argv[i];
        if (arg == "--port") {
            port = std::atoi(argv[i + 1]);
        } else if (arg == "--data") {
            data = argv[i + 1];
        } else {
            std::fprintf(stderr, "usage: knickets-backend --port N [--data FILE]\n");
            return 2;
        }
    }
    LocalBackend backend;
    std::string error;
    if (!backend.Load(data, &error)) {
        std::fprintf(stderr, "knickets-backend: %s\n", error.c_str());
        return 1;
    }
    const int bound = backend.Bind(port);
    if (bound < 0) {
        std::fprintf(stderr, "knickets-backend: cannot listen on 127.0.0.1:%d\n", port);
        return 1;
    }
    // Prints the port Bind returned, not the one asked for, because with 0 only the former says
    // where to connect.
    std::printf("knickets-backend listening on http://127.0.0.1:%d\n", bound);
    // Listen blocks, and output sent to a pipe is buffered, so without this flush a waiting script
    // might not see the port.
    std::fflush(stdout);
    // Set before the handlers go in, so they find the backend.
    running = &backend;
    std::signal(SIGINT, StopOnSignal);
    std::signal(SIGTERM, StopOnSignal);
    backend.Listen();
    return 0;
}
