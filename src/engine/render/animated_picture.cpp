/*
 * Loads a picture as either a GIF decoded frame by frame or a single still, and plays it on the
 * RawImage of the player's object. Prepare loads by path, Play starts at frame 0, and Update adds
 * up real time and moves on through Show. Show sets the current frame and Upload copies its pixels
 * into one reused texture. Comparing uploaded_ with frame_ tells Update when the texture lags
 * behind.
 */
#include "engine/render/animated_picture.hpp"

#include <cstring>
#include <numeric>

#include "engine/core/assets.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "engine/render/gif_frames.hpp"
#include "engine/scene/object.hpp"
#include "engine/ui/raw_image.hpp"

namespace engine {

namespace {
constexpr float STILL_FRAME_SECONDS = 0.1f;  // a still picture's one frame, so a loop of it is not a busy loop

bool IsGif(const std::vector<uint8_t>& bytes) {
    // Both GIF signatures, GIF87a and GIF89a, begin with these four bytes; the size test keeps
    // memcmp within the buffer.
    return bytes.size() >= 4 && std::memcmp(bytes.data(), "GIF8", 4) == 0;
}
}  // namespace

AnimatedPicture::AnimatedPicture() = default;
AnimatedPicture::~AnimatedPicture() = default;

Image AnimatedPicture::FrameImage(int frame) const {
    const Image* pixels = DecodedFrame(frame);
    return pixels ? *pixels : Image{};
}

const Image* AnimatedPicture::DecodedFrame(int frame) const {
    // A picture holds either frames_ or still_, so a still answers for frame 0 alone.
    if (frames_) return frames_->Frame(frame);
    return frame == 0 && !still_.Empty() ? &still_ : nullptr;
}

size_t AnimatedPicture::BytesHeld() const {
    // Counts capacity rather than size, since that is what the vectors really occupy.
    return (frames_ ? frames_->BytesHeld() : 0) + still_.rgba.capacity() + seconds.capacity() * sizeof(float);
}

std::shared_ptr<AnimatedPicture> AnimatedPicture::FromBytes(std::vector<uint8_t> bytes, std::string* error) {
    auto picture = std::make_shared<AnimatedPicture>();
    if (IsGif(bytes)) {
        auto frames = GifFrames::Open(std::move(bytes), error);
        if (!frames) return nullptr;
        picture->width = frames->Width();
        picture->height = frames->Height();
        picture->seconds = frames->Seconds();
        // Moved last, because the size and the timings are read through it first.
        picture->frames_ = std::move(frames);
        return picture;
    }
    // Not a GIF: a still picture is a picture of one frame.
    auto still = Image::Decode(bytes, error);
    if (!still) return nullptr;
    picture->width = still->width;
    picture->height = still->height;
    picture->still_ = std::move(*still);
    picture->seconds.push_back(STILL_FRAME_SECONDS);
    return picture;
}

std::shared_ptr<AnimatedPicture> AnimatedPicture::Decode(const std::vector<uint8_t>& bytes, std::string* error) {
    // Passes a copy, as FromBytes takes ownership of its bytes; Load can hand over its own buffer
    // instead.
    return FromBytes(bytes, error);
}

std::shared_ptr<AnimatedPicture> AnimatedPicture::Load(const std::string& path, std::string* error) {
    auto bytes = Assets::Bytes(path);
    if (!bytes) {
        if (error) *error = "no picture at '" + path + "'";
        return nullptr;
    }
    return FromBytes(std::move(*bytes), error);
}

float AnimatedPicture::Length() const {
    return std::accumulate(seconds.begin(), seconds.end(), 0.f);
}

bool AnimatedPicturePlayer::Prepare() {
    // The same path returns early without raising OnPrepared again. After a failed load picture_
    // is null, so the next call tries again.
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

void AnimatedPicturePlayer::Release() {
    Stop();
    picture_.reset();
    texture_.reset();
    uploaded_ = -1;
    frame_ = 0;
    loadedPath_.clear();
    // The image shares ownership of the texture, so dropping texture_ alone would not free it.
    if (auto* image = Host().Get<RawImage>()) {
        image->texture.reset();
        image->SetDirty();
    }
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
    // A factor of zero would make frames take no time, and the loop below would never end on a
    // looping picture.
    const float factor = frameTimeFactor > 0 ? frameTimeFactor : 1;
    // Leftover time carries over: with 0.1 s frames and factor 2, a delta of 0.5 advances two
    // frames and keeps 0.1. Testing playing_ first ends the loop before picture_ is read if an
    // OnFinished handler calls Release.
    while (playing_ && shownFor_ >= picture_->seconds[frame_] * factor) {
        shownFor_ -= picture_->seconds[frame_] * factor;
        if (frame_ + 1 < picture_->FrameCount()) {
            Show(frame_ + 1);
            // Raised as the last frame appears, not when its time runs out; Show has already
            // advanced frame_.
            if (frame_ + 1 == picture_->FrameCount()) OnFinished.Raise();
        } else if (loop) {
            Show(0);
        } else {
            // The last frame has had its full time and stays on show.
            playing_ = false;
        }
    }
}

void AnimatedPicturePlayer::Show(int frame) {
    frame_ = frame;
    // A frame that nobody will see (a frame run without drawing, a minimised window) is not sent to the
    // card; the next one shown is decoded on from it all the same.
    if (!texture_ || Engine::Drawing()) Upload();
}

void AnimatedPicturePlayer::Upload() {
    auto* image = Host().Get<RawImage>();
    if (!image) return;
    // Marked before decoding, so a frame that cannot be decoded is not tried again on every
    // Update; the earlier texture stays up. Without a RawImage nothing is marked, and Update keeps
    // trying.
    uploaded_ = frame_;
    const Image* pixels = picture_->DecodedFrame(frame_);
    if (!pixels) return;
    if (texture_)
        texture_->Update(*pixels);
    else
        texture_ = Texture::Create(*pixels);
    image->texture = texture_;
    image->SetDirty();
}

}  // namespace engine
