#pragma once
// The book's pictures. A page holds up to 75 of them, and decoding a page's worth on the game thread in the
// frame it is turned to drops frames: they are read off the game thread instead, the shown page's cells
// first, and the pages either side are read ahead while the child looks, so that a turn finds their
// pictures ready. Pictures of pages further away are let go.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/picture_load.hpp"
#include "engine/render/sprite.hpp"

namespace knickets {

class PagePictures {
public:
    /// The pictures to hold ready ("Knickets/..." without ".png"), in the order they are wanted; those no
    /// longer wanted are let go, and reads of them still on their way are dropped. With `largestSide` above 0
    /// each is read halved until no side is longer (a picture larger than it is drawn holds memory for
    /// nothing); a change of it reads every picture again.
    void Keep(std::vector<std::string> paths, int largestSide = 0);
    /// Takes in the wanted pictures that have arrived. True once every one is held.
    bool LoadSome();
    size_t Held() const { return held_.size(); }
    /// Reads on their way.
    size_t Reading() const { return reading_.size(); }
    /// The picture at `path` when it is held and loaded; null otherwise.
    engine::SpriteRef Ready(const std::string& path) const;
    /// The picture at `path` once it has arrived; nothing while it is on its way, and its read is moved to the
    /// front, since a cell is waiting for it. The result may be null: there is no such picture.
    std::optional<engine::SpriteRef> Get(const std::string& path);

private:
    engine::PictureLoad Read(const std::string& path) const;
    /// Takes the read of `path` in if it has arrived; true when the picture is held.
    bool Arrived(const std::string& path);

    std::vector<std::string> wanted_;
    std::map<std::string, engine::SpriteRef> held_;
    std::map<std::string, engine::PictureLoad> reading_;
    int largestSide_ = 0;
};

}  // namespace knickets
