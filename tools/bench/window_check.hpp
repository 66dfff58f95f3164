#pragma once
// The game in its real window loop, as a player starts it: how soon the first picture shows against a
// program that only opens a window, whether it holds 60 frames a second while sleeping between them,
// and whether it stops drawing when minimised. Each launch is a forked process of its own.
namespace bench {

struct WindowFigures {
    double bareWindowMs = 0;    // a window, one clear, shown: the yardstick
    double firstPictureMs = 0;  // the game's first frame on screen
    double fps = 0;             // frames drawn a second, in the town
    double cpuShare = 0;        // of one core, while it does so
    double minimisedFps = 0;    // frames drawn a second while minimised
    double minimisedCpuShare = 0;
};

/// Opens a bare window once, clears it and shows it: the yardstick program, run on its own by --gl-window.
int OpenBareWindow();

/// Must run before anything in this process has touched the display.
WindowFigures MeasureWindow();

}  // namespace bench
