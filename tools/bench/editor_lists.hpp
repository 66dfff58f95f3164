#pragma once
// The sticker editor as a child plays it: a picture picked, then every list opened, filled and scrolled
// (the figures of a team, a sticker pack, the brushes, the backgrounds), a sticker dragged out, a stroke
// painted and another background picked. The bench measures its frames as those of a
// place.
#include <optional>
#include <string>
#include <utility>

namespace drive {
class Driver;
struct Target;
}  // namespace drive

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
    /// What the child did last by play frame `frame`, and how many frames ago: "Emotes: opened +2".
    std::string Doing(int frame) const;

private:
    void Press(const std::string& name);
    void PressFirstEntry();
    std::optional<drive::Target> FirstEntry();
    void Stroke(int step, int steps, std::pair<int, int> from, std::pair<int, int> to);

    drive::Driver& driver_;
    bool pressed_ = false;
    int pressedX_ = 0, pressedY_ = 0;
    std::pair<int, int> placeFrom_{0, 0};
};

}  // namespace bench
