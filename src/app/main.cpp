// Knickets: starts the game in a window.
#include "app/app.hpp"

int main(int argc, char** argv) {
    return knickets::RunApp(argc, argv);
}
