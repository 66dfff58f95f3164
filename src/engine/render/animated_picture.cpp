#include "engine/render/animated_picture.hpp"

#include <SDL_image.h>

#include "engine/core/assets.hpp"
#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "engine/ui/rect_transform.hpp"

namespace engine {

namespace {
/// GIFs that ask for no delay play at this pace, as browsers do.
constexpr float kDefaultFrameSeconds = 0.1f;

Image FromSurface(SDL_Surface* source) {
    Image image;
    SDL_Surface* surface = SDL_ConvertSurfaceFormat(source, SDL_PIXELFORMAT_RGBA32, 0);
    if (!surface) return image;
    image.width = surface->w;
    image.height = surface->h;
    image.rgba.resize(static_cast<size_t>(surface->w) * surface->h * 4);
    SDL_LockSurface(surface);
    for (int y = 0; y < surface->h; ++y)
        std::copy_n(static_cast<const uint8_t*>(surface->pixels) + static_cast<size_t>(y) * surface->pitch,
                    static_cast<size_t>(surface->w) * 4, image.rgba.data() + static_cast<size_t>(y) * surface->w * 4);
    SDL_UnlockSurface(surface);
    SDL_FreeSurface(surface);
    return image;
}
}  // namespace

std::optional<AnimatedImage> AnimatedImage::Decode(const std::vector<uint8_t>& bytes, std::string* error) {
    if (bytes.empty()) {
        if (error) *error = "no bytes";
        return std::nullopt;
    }
    IMG_Animation* animation =
        IMG_LoadAnimation_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
    if (!animation) {
        // Not an animation: a still picture is one frame.
        auto still = Image::Decode(bytes, error);
        if (!still) return std::nullopt;
        return AnimatedImage{{std::move(*still)}, {kDefaultFrameSeconds}};
    }
    AnimatedImage out;
    for (int i = 0; i < animation->count; ++i) {
        out.frames.push_back(FromSurface(animation->frames[i]));
        const int ms = animation->delays ? animation->delays[i] : 0;
        out.seconds.push_back(ms > 0 ? ms / 1000.f : kDefaultFrameSeconds);
    }
    IMG_FreeAnimation(animation);
    if (out.frames.empty()) {
        if (error) *error = "a moving picture without frames";
        return std::nullopt;
    }
    return out;
}

bool AnimatedPicture::Initialise() {
    frames_.clear();
    seconds_.clear();
    frame_ = 0;
    shown_ = 0;
    SetDirty();
    std::string path = fileName;
    if (path.find('.') == std::string::npos) path += ".gif";
    const auto bytes = Assets::Bytes(path);
    std::string why = "missing";
    auto animation = bytes ? AnimatedImage::Decode(*bytes, &why) : std::nullopt;
    if (!animation) {
        Log::Error(fmt::format("moving picture {}: {}", path, why));
        return false;
    }
    for (const Image& frame : animation->frames) frames_.push_back(Texture::Create(frame));
    seconds_ = std::move(animation->seconds);
    return true;
}

Vec2 AnimatedPicture::NativeSize() const {
    if (frames_.empty()) return {0, 0};
    return {static_cast<float>(frames_[0]->Width()), static_cast<float>(frames_[0]->Height())};
}

void AnimatedPicture::Update() {
    if (frames_.size() < 2) return;
    shown_ += Time::UnscaledDelta();
    const int before = frame_;
    // A factor of 0 or less would never move on; treat it as the picture's own pace.
    const float factor = frameTimeFactor > 0 ? frameTimeFactor : 1;
    while (shown_ >= seconds_[frame_] * factor) {
        shown_ -= seconds_[frame_] * factor;
        if (frame_ + 1 < static_cast<int>(frames_.size())) {
            ++frame_;
        } else if (loop) {
            frame_ = 0;
        } else {
            shown_ = 0;
            break;
        }
    }
    if (frame_ != before) SetDirty();
}

void AnimatedPicture::Populate(UiMesh& mesh) {
    if (frames_.empty()) return;
    const engine::Rect r = Rect().LocalRect();
    mesh.texture = frames_[frame_];
    const Color c = color;
    mesh.AddQuad({{r.x, r.y}, {0, 0}, c}, {{r.x, r.y + r.height}, {0, 1}, c},
                 {{r.x + r.width, r.y + r.height}, {1, 1}, c}, {{r.x + r.width, r.y}, {1, 0}, c});
}

}  // namespace engine
