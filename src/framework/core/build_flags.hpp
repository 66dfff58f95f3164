#pragma once
// Where the game runs: never inside an editor on the desktop, and a debug build when assertions are
// on. Tests may pretend otherwise to see the other log form.
namespace knickets {

class BuildFlags {
public:
    static bool Editor() { return editor_; }
    static bool DebugBuild() { return debug_; }
    static void SetEditor(bool editor) { editor_ = editor; }
    static void SetDebugBuild(bool debug) { debug_ = debug; }

private:
    static inline bool editor_ = false;
#ifdef NDEBUG
    static inline bool debug_ = false;
#else
    static inline bool debug_ = true;
#endif
};

}  // namespace knickets
