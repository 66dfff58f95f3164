#pragma once
// The desktop's photo gallery screen. When the game asks for a photo, this sheet comes up over it with
// the pictures of the gallery folder; a tap on one picks it, the cross backs out.
#include <functional>
#include <string>

#include "engine/core/ref.hpp"
#include "framework/panels/panel.hpp"

namespace engine {
class DesktopPicturePicker;
class Object;
}  // namespace engine

namespace knickets {

class GallerySheet : public Panel {
public:
    /// Pictures shown at once; a phone's gallery scrolls on, but a child wants the last few.
    static constexpr int MOST_SHOWN = 24;

    engine::Ref<engine::Object> grid;
    engine::Ref<engine::Object> emptyNote;  // shown when the folder has no picture
    /// Makes one card in the grid showing `file`; the sheet wires its tap.
    std::function<engine::Object&(engine::Object& grid, const std::string& file)> makeCard;

    /// Comes up while the desktop's gallery is open, and goes when it is answered.
    void Poll();
    void Choose(const std::string& file);
    void Cancel();
    /// The back key backs out.
    void Close() override;

    /// The desktop's gallery, or null when another picker is in use.
    static engine::DesktopPicturePicker* Picker();

private:
    void Fill();
    bool up_ = false;
};

}  // namespace knickets
