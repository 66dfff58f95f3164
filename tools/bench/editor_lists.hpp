#pragma once
// The sticker editor as a child plays it: a picture picked, then every list opened, filled and scrolled
// (the figures of a team, a sticker pack, the brushes, the backgrounds). The bench measures its frames as those of a
// place.
#include <string>

namespace drive {
class Driver;
}

namespace bench {

/// The name the editor goes by in the bench's table.
inline constexpr const char* STICKER_EDITOR = "StickerEditor";

class EditorLists {
public:
    explicit EditorLists(drive::Driver& driver) : driver_(driver) {}
    /// Loads the editor, past its greeting, with a picture on the board.
    void Open();
    /// The input for play frame `frame`: a list opened, a tap on its first entry, a drag through it,
    /// back to the first menu, then the next list; round and round.
    void Play(int frame);

private:
    void Press(const std::string& name);
    void PressFirstEntry();

    drive::Driver& driver_;
    bool pressed_ = false;
    int pressedX_ = 0, pressedY_ = 0;
};

}  // namespace bench
