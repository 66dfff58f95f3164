#pragma once
namespace engine {
class Object;
}

namespace knickets {
class GallerySheet;
}

namespace knickets::scenery {

/// The desktop's photo gallery: a grid of the folder's pictures, and a cross to back out.
GallerySheet& BuildGallerySheet(engine::Object& canvas);

}  // namespace knickets::scenery
