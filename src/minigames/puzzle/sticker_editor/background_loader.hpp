#pragma once
// A background the child picked, on its way to the screen. Our backgrounds are large pictures: decoded on
// the game thread, one would stall the frame of the tap, so it is decoded off it and sent over a few
// frames while the button's squash plays. A background already on screen somewhere is ready at once.
#include <string>

#include "engine/core/picture_load.hpp"
#include "engine/render/sprite.hpp"

namespace knickets::stationery_shop {

class BackgroundLoader {
public:
    /// Starts loading the shipped background at `path` ("Backgrounds/beach"), dropping an earlier one.
    void Load(const std::string& path);
    /// Forgets the load.
    void Drop();
    /// The picture once it is whole; null until then, and when there is no such picture (logged).
    engine::SpriteRef Ready();
    /// A load is on its way: Ready will give a picture later.
    bool Pending() const { return !ready_ && static_cast<bool>(load_); }
    const std::string& Path() const { return path_; }

private:
    std::string path_;
    engine::PictureLoad load_;
    engine::SpriteRef ready_;
};

}  // namespace knickets::stationery_shop
