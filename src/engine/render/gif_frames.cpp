#include "engine/render/gif_frames.hpp"

#include <gif_lib.h>

#include <algorithm>
#include <cstring>

namespace engine {

namespace {
// GIFs often say 0 for "as fast as you like"; browsers show those at about ten frames a second.
constexpr float GIF_DEFAULT_FRAME_SECONDS = 0.1f;
constexpr float GIF_DELAY_UNIT = 0.01f;  // delays are counted in hundredths of a second
// A damaged header can claim a picture of gigabytes; nothing the game shows is near this.
constexpr int64_t MAX_GIF_PIXELS = 4096 * 4096;
// Interlaced rows come in four passes: every 8th from row 0, every 8th from 4, every 4th from 2, every 2nd from 1.
constexpr int INTERLACE_START[] = {0, 4, 2, 1};
constexpr int INTERLACE_STEP[] = {8, 8, 4, 2};

std::string GifError(const char* what, int code) {
    const char* reason = GifErrorString(code);
    return std::string(what) + ": " + (reason ? reason : "unknown GIF error");
}

/// The graphics control block of an extension record, if it is one; the record is read to its end.
bool ReadExtension(GifFileType* gif, GraphicsControlBlock& control, bool& isControl) {
    int code = 0;
    GifByteType* block = nullptr;
    if (DGifGetExtension(gif, &code, &block) == GIF_ERROR) return false;
    isControl = false;
    if (code == GRAPHICS_EXT_FUNC_CODE && block && DGifExtensionToGCB(block[0], block + 1, &control) == GIF_OK)
        isControl = true;
    while (block)
        if (DGifGetExtensionNext(gif, &block) == GIF_ERROR) return false;
    return true;
}

GraphicsControlBlock NoControl() {
    return {DISPOSAL_UNSPECIFIED, false, 0, NO_TRANSPARENT_COLOR};
}
}  // namespace

GifFrames::GifFrames(std::vector<uint8_t> bytes) : bytes_(std::move(bytes)) {}

GifFrames::~GifFrames() {
    if (gif_) DGifCloseFile(gif_, nullptr);
}

std::unique_ptr<GifFrames> GifFrames::Open(std::vector<uint8_t> bytes, std::string* error) {
    std::unique_ptr<GifFrames> frames(new GifFrames(std::move(bytes)));
    if (!frames->Reopen(error) || !frames->ReadTimes(error)) return nullptr;
    // Times read, the decoder starts over for the first frame.
    if (!frames->Reopen(error)) return nullptr;
    return frames;
}

int GifFrames::Read(GifFileType* gif, uint8_t* into, int count) {
    auto& self = *static_cast<GifFrames*>(gif->UserData);
    const size_t n = std::min(static_cast<size_t>(std::max(count, 0)), self.bytes_.size() - self.readAt_);
    std::memcpy(into, self.bytes_.data() + self.readAt_, n);
    self.readAt_ += n;
    return static_cast<int>(n);
}

bool GifFrames::Reopen(std::string* error) {
    if (gif_) DGifCloseFile(gif_, nullptr);
    readAt_ = 0;
    int code = 0;
    gif_ = DGifOpen(this, &GifFrames::Read, &code);
    if (!gif_) {
        if (error) *error = GifError("not a GIF", code);
        return false;
    }
    if (gif_->SWidth <= 0 || gif_->SHeight <= 0 ||
        static_cast<int64_t>(gif_->SWidth) * gif_->SHeight > MAX_GIF_PIXELS) {
        if (error) *error = "a GIF of no size, or too large to show";
        return false;
    }
    // The picture is only sized here: its pixels come with the first frame asked for, so a clip made ready
    // long before it plays (the promotion) holds its file and nothing more.
    if (canvas_.width != gif_->SWidth || canvas_.height != gif_->SHeight) {
        canvas_ = Image();
        canvas_.width = gif_->SWidth;
        canvas_.height = gif_->SHeight;
    } else {
        std::fill(canvas_.rgba.begin(), canvas_.rgba.end(), uint8_t{0});
    }
    decoded_ = -1;
    disposal_ = DISPOSAL_UNSPECIFIED;
    return true;
}

bool GifFrames::ReadTimes(std::string* error) {
    GraphicsControlBlock control = NoControl();
    for (GifRecordType record = UNDEFINED_RECORD_TYPE; record != TERMINATE_RECORD_TYPE;) {
        // A file that breaks off keeps the frames it has whole.
        if (DGifGetRecordType(gif_, &record) == GIF_ERROR) break;
        if (record == EXTENSION_RECORD_TYPE) {
            bool isControl = false;
            GraphicsControlBlock read = NoControl();
            if (!ReadExtension(gif_, read, isControl)) break;
            if (isControl) control = read;
        } else if (record == IMAGE_DESC_RECORD_TYPE) {
            // The frame's pixels are skipped still packed: only their times are wanted now.
            int codeSize = 0;
            GifByteType* block = nullptr;
            if (DGifGetImageDesc(gif_) == GIF_ERROR || DGifGetCode(gif_, &codeSize, &block) == GIF_ERROR) break;
            bool whole = true;
            while (block && whole) whole = DGifGetCodeNext(gif_, &block) == GIF_OK;
            if (!whole) break;
            seconds_.push_back(control.DelayTime > 0 ? control.DelayTime * GIF_DELAY_UNIT : GIF_DEFAULT_FRAME_SECONDS);
            control = NoControl();
        }
    }
    if (seconds_.empty()) {
        if (error) *error = GifError("a GIF without a frame", gif_->Error);
        return false;
    }
    return true;
}

const Image* GifFrames::Frame(int frame) {
    if (frame < 0 || frame >= std::min(static_cast<int>(seconds_.size()), brokenAt_)) return nullptr;
    if (frame < decoded_ && !Reopen(nullptr)) return nullptr;
    while (decoded_ < frame) {
        if (!DecodeNext()) {
            // Frames before this one are still good; the half-drawn picture is not.
            brokenAt_ = decoded_ + 1;
            Reopen(nullptr);
            return nullptr;
        }
    }
    return &canvas_;
}

void GifFrames::Dispose() {
    if (disposal_ == DISPOSE_PREVIOUS && !beforeFrame_.Empty()) {
        std::swap(canvas_, beforeFrame_);
    } else if (disposal_ == DISPOSE_BACKGROUND) {
        // Cleared to nothing, as browsers do, rather than to the background colour.
        for (int y = drawn_.y; y < drawn_.y + drawn_.height; ++y)
            std::fill_n(canvas_.rgba.begin() + (static_cast<ptrdiff_t>(y) * canvas_.width + drawn_.x) * 4,
                        static_cast<ptrdiff_t>(drawn_.width) * 4, uint8_t{0});
    }
    disposal_ = DISPOSAL_UNSPECIFIED;
}

bool GifFrames::DecodeNext() {
    if (canvas_.rgba.empty()) canvas_.rgba.assign(static_cast<size_t>(canvas_.width) * canvas_.height * 4, 0);
    Dispose();
    GraphicsControlBlock control = NoControl();
    for (;;) {
        GifRecordType record = UNDEFINED_RECORD_TYPE;
        if (DGifGetRecordType(gif_, &record) == GIF_ERROR || record == TERMINATE_RECORD_TYPE) return false;
        if (record == EXTENSION_RECORD_TYPE) {
            bool isControl = false;
            GraphicsControlBlock read = NoControl();
            if (!ReadExtension(gif_, read, isControl)) return false;
            if (isControl) control = read;
        } else if (record == IMAGE_DESC_RECORD_TYPE) {
            if (DGifGetImageDesc(gif_) == GIF_ERROR) return false;
            if (control.DisposalMode == DISPOSE_PREVIOUS) beforeFrame_ = canvas_;
            if (!DrawImage(control.TransparentColor)) return false;
            disposal_ = control.DisposalMode;
            ++decoded_;
            return true;
        }
    }
}

bool GifFrames::DrawImage(int transparent) {
    const GifImageDesc& desc = gif_->Image;
    const ColorMapObject* colours = desc.ColorMap ? desc.ColorMap : gif_->SColorMap;
    if (desc.Width <= 0 || desc.Height <= 0) return false;
    row_.resize(static_cast<size_t>(desc.Width));
    // A frame may reach past the picture's edge: only what falls inside it is drawn.
    const int left = std::max(desc.Left, 0), right = std::min(desc.Left + desc.Width, canvas_.width);
    drawn_ = {left, std::max(desc.Top, 0), std::max(right - left, 0), 0};
    const int bottom = std::min(desc.Top + desc.Height, canvas_.height);
    drawn_.height = std::max(bottom - drawn_.y, 0);
    const int passes = desc.Interlace ? 4 : 1;
    for (int pass = 0; pass < passes; ++pass) {
        const int start = desc.Interlace ? INTERLACE_START[pass] : 0, step = desc.Interlace ? INTERLACE_STEP[pass] : 1;
        for (int row = start; row < desc.Height; row += step) {
            if (DGifGetLine(gif_, row_.data(), desc.Width) == GIF_ERROR) return false;
            const int y = desc.Top + row;
            if (!colours || y < 0 || y >= canvas_.height) continue;
            uint8_t* out = canvas_.rgba.data() + static_cast<size_t>(y) * canvas_.width * 4;
            for (int x = left; x < right; ++x) {
                const int index = row_[static_cast<size_t>(x - desc.Left)];
                if (index == transparent || index >= colours->ColorCount) continue;
                const GifColorType& c = colours->Colors[index];
                uint8_t* px = out + static_cast<size_t>(x) * 4;
                px[0] = c.Red, px[1] = c.Green, px[2] = c.Blue, px[3] = 255;
            }
        }
    }
    return true;
}

size_t GifFrames::BytesHeld() const {
    // The decoder's own tables are a few kilobytes; a frame's description is kept for each frame read.
    constexpr size_t DECODER_TABLES = 16 * 1024;
    const size_t descriptions = gif_ ? static_cast<size_t>(std::max(gif_->ImageCount, 0)) * sizeof(SavedImage) : 0;
    return bytes_.capacity() + canvas_.rgba.capacity() + beforeFrame_.rgba.capacity() + row_.capacity() +
           seconds_.capacity() * sizeof(float) + DECODER_TABLES + descriptions;
}

}  // namespace engine
