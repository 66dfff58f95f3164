#include "minigames/puzzle/sticker_editor/background_loader.hpp"

#include "engine/core/log.hpp"
#include "engine/render/sprites.hpp"

namespace knickets::stationery_shop {

using namespace engine;

void BackgroundLoader::Load(const std::string& path) {
    Drop();
    path_ = path;
    // The backgrounds are drawn a little smaller than they are: with mipmaps, as every shipped picture.
    ready_ = Sprites::Held(path);
    if (!ready_) load_ = PictureLoad::Asset(path, true);
}

void BackgroundLoader::Drop() {
    load_.Cancel();
    ready_.reset();
    path_.clear();
}

SpriteRef BackgroundLoader::Ready() {
    if (ready_ || !load_) return ready_;
    if (SpriteRef picture = load_.Poll()) {
        // Shared like any picture, so that the same background picked again is not loaded again.
        ready_ = Sprites::Hold(path_, std::move(picture));
        load_.Cancel();
    } else if (load_.Failed()) {
        Log::Error("No background " + path_ + ": " + load_.Why());
        load_.Cancel();
    }
    return ready_;
}

}  // namespace knickets::stationery_shop
