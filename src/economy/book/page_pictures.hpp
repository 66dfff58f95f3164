#pragma once
// The book's pictures are decoded and sent to the graphics card on the main thread, and a page holds up to
// 75 of them: loading a page in the frame it is turned to drops frames. So loads share a small slice of each
// frame, the shown page's cells first, and the pages either side are loaded ahead while the child looks,
// so that a turn finds their pictures ready. Pictures of pages further away are let go.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/sprite.hpp"

namespace knickets {

/// The slice of a frame the book spends loading pictures.
class BookPictureBudget {
public:
    static constexpr double FRAME_MS = 2;
    /// True while this frame has time left for another load, judged by what loads have cost so far: one
    /// that would run past the slice waits for the next frame. A frame's first load always has time.
    static bool Left();
    /// Loads the picture at `path` ("Knickets/..." without ".png"), charging its time to this frame; null when
    /// there is none.
    static engine::SpriteRef Load(const std::string& path);
};

class PagePictures {
public:
    /// The pictures to hold ready, in the order they are wanted; those no longer wanted are let go.
    void Keep(std::vector<std::string> paths);
    /// Loads wanted pictures while this frame's budget lasts. True once every one is held.
    bool LoadSome();
    size_t Held() const { return held_.size(); }
    /// The picture at `path` when it is held and loaded; null otherwise.
    engine::SpriteRef Ready(const std::string& path) const;
    /// The picture at `path`, loaded now if this frame has time left; nothing when it must wait a frame.
    /// The result may be null: there is no such picture.
    std::optional<engine::SpriteRef> Get(const std::string& path);

private:
    std::vector<std::string> wanted_;
    size_t next_ = 0;  // into wanted_: everything before it is held
    std::map<std::string, engine::SpriteRef> held_;
};

}  // namespace knickets
