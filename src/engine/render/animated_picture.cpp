#include "engine/render/animated_picture.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <numeric>

#include "engine/core/assets.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "engine/net/compression.hpp"
#include "engine/scene/object.hpp"
#include "engine/ui/raw_image.hpp"

namespace engine {

namespace {
// GIFs often say 0 ms for "as fast as you like"; browsers show those at about ten frames a second.
constexpr float DEFAULT_FRAME_SECONDS = 0.1f;

/// Packs a decoded frame and frees it at once, so that only one unpacked copy exists beside SDL's.
std::vector<uint8_t> PackFrame(SDL_Surface*& frame) {
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(frame, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(frame);
    frame = nullptr;
    std::vector<uint8_t> rows(static_cast<size_t>(rgba->w) * rgba->h * 4);
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(&rows[static_cast<size_t>(y) * rgba->w * 4],
                    static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch,
                    static_cast<size_t>(rgba->w) * 4);
    SDL_FreeSurface(rgba);
    return Compression::Pack(rows);
}
}  // namespace

Image AnimatedPicture::FrameImage(int frame) const {
    if (frame < 0 || frame >= FrameCount()) return {};
    Image image(width, height);
    if (!Compression::Unpack(packedFrames[frame], image.rgba)) return {};
    return image;
}

std::shared_ptr<AnimatedPicture> AnimatedPicture::Decode(const std::vector<uint8_t>& bytes, std::string* error) {
    SDL_RWops* in = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    IMG_Animation* animation = in ? IMG_LoadAnimation_RW(in, 1) : nullptr;
    if (!animation || animation->count <= 0) {
        if (animation) IMG_FreeAnimation(animation);
        // Not animated: a still picture is a picture of one frame.
        auto still = Image::Decode(bytes, error);
        if (!still) return nullptr;
        auto picture = std::make_shared<AnimatedPicture>();
        picture->width = still->width;
        picture->height = still->height;
        picture->packedFrames.push_back(Compression::Pack(still->rgba));
        picture->seconds.push_back(DEFAULT_FRAME_SECONDS);
        return picture;
    }
    auto picture = std::make_shared<AnimatedPicture>();
    picture->width = animation->w;
    picture->height = animation->h;
    for (int i = 0; i < animation->count; ++i) {
        picture->packedFrames.push_back(PackFrame(animation->frames[i]));
        const int ms = animation->delays ? animation->delays[i] : 0;
        picture->seconds.push_back(ms > 0 ? ms / 1000.f : DEFAULT_FRAME_SECONDS);
    }
    IMG_FreeAnimation(animation);
    return picture;
}

std::shared_ptr<AnimatedPicture> AnimatedPicture::Load(const std::string& path, std::string* error) {
    const auto bytes = Assets::Bytes(path);
    if (!bytes) {
        if (error) *error = "no picture at '" + path + "'";
        return nullptr;
    }
    return Decode(*bytes, error);
}

float AnimatedPicture::Length() const {
    return std::accumulate(seconds.begin(), seconds.end(), 0.f);
}

bool AnimatedPicturePlayer::Prepare() {
    if (picture_ && loadedPath_ == path) return true;
    std::string error;
    picture_ = AnimatedPicture::Load(path, &error);
    texture_.reset();
    uploaded_ = -1;
    loadedPath_ = path;
    if (!picture_) {
        Log::Error(error);
        OnFailed.Raise(error);
        return false;
    }
    OnPrepared.Raise();
    return true;
}

void AnimatedPicturePlayer::Play() {
    if (!Prepare()) return;
    playing_ = true;
    shownFor_ = 0;
    Show(0);
}

void AnimatedPicturePlayer::Stop() {
    playing_ = false;
}

void AnimatedPicturePlayer::OnEnable() {
    if (playOnEnable && !path.empty()) Play();
}

void AnimatedPicturePlayer::Update() {
    if (!picture_) return;
    if (uploaded_ != frame_ && Engine::Drawing()) Upload();  // what a frame run without drawing skipped
    if (!playing_) return;
    // Real time: how-to pages play while the game is paused.
    shownFor_ += Time::UnscaledDelta();
    const float factor = frameTimeFactor > 0 ? frameTimeFactor : 1;
    while (playing_ && shownFor_ >= picture_->seconds[frame_] * factor) {
        shownFor_ -= picture_->seconds[frame_] * factor;
        if (frame_ + 1 < picture_->FrameCount()) {
            Show(frame_ + 1);
            if (frame_ + 1 == picture_->FrameCount()) OnFinished.Raise();
        } else if (loop) {
            Show(0);
        } else {
            playing_ = false;
        }
    }
}

void AnimatedPicturePlayer::Show(int frame) {
    frame_ = frame;
    // A frame that nobody will see (a frame run without drawing, a minimised window) is not unpacked.
    if (!texture_ || Engine::Drawing()) Upload();
}

void AnimatedPicturePlayer::Upload() {
    auto* image = Host().Get<RawImage>();
    if (!image) return;
    uploaded_ = frame_;
    const Image pixels = picture_->FrameImage(frame_);
    if (pixels.Empty()) return;
    if (texture_)
        texture_->Update(pixels);
    else
        texture_ = Texture::Create(pixels);
    image->texture = texture_;
    image->SetDirty();
}

}  // namespace engine
