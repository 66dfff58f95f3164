/*
 * Plays a tune through one OpenAL source by keeping a short queue of decoded pieces on it. Play()
 * and SetOffset() empty the queue and fill it afresh; after that Pump() has to be called often
 * enough to take back played buffers and decode into them. `queued_` mirrors the source's own
 * queue, and Offset() reads positions from it, so a change to one must be made to the other.
 */
#include "engine/audio/voice_stream.hpp"

#include <AL/al.h>

#include <algorithm>

namespace engine {

VoiceStream::VoiceStream(unsigned source, std::shared_ptr<const std::vector<uint8_t>> bytes, int rate, int64_t frames)
    : source_(source), stream_(std::move(bytes)), rate_(rate), frames_(frames) {
    format_ = stream_.Channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
    buffers_.resize(BUFFER_COUNT);
    alGenBuffers(BUFFER_COUNT, buffers_.data());
    // Room for two channels, so a full piece fits whether the tune is mono or stereo.
    scratch_.resize(size_t(BUFFER_FRAMES) * 2);
}

VoiceStream::~VoiceStream() {
    alSourceStop(source_);
    // OpenAL refuses to delete a buffer that is still attached to a source, so the queue is
    // detached first.
    alSourcei(source_, AL_BUFFER, 0);
    alDeleteBuffers(ALsizei(buffers_.size()), buffers_.data());
}

bool VoiceStream::Play(int64_t offset, bool loop) {
    if (!stream_.Open()) return false;
    loop_ = loop;
    alSourceStop(source_);
    alSourcei(source_, AL_BUFFER, 0);
    // The stream does its own looping: a looping queue would replay the same few buffers.
    alSourcei(source_, AL_LOOPING, AL_FALSE);
    // Fills the queue but does not start the source, which was stopped just above; the next line
    // does.
    SetOffset(offset);
    alSourcePlay(source_);
    return true;
}

bool VoiceStream::Queue(unsigned buffer) {
    // The second attempt is for a looping tune whose data ended before `frames_` said it would.
    for (int attempt = 0; attempt < 2 && !ended_; ++attempt) {
        if (frames_ > 0 && next_ >= frames_) {
            if (!loop_) break;
            stream_.Seek(0);
            next_ = 0;
        }
        // A piece never crosses the loop point. With 20000 frames the pieces are 8192, 8192 and
        // 3616 long, and the next one starts at 0 again.
        const int64_t wanted = frames_ > 0 ? std::min(BUFFER_FRAMES, frames_ - next_) : BUFFER_FRAMES;
        const int64_t got = stream_.Read(scratch_.data(), wanted);
        if (got > 0) {
            alBufferData(buffer, format_, scratch_.data(), ALsizei(got * stream_.Channels() * int64_t(sizeof(int16_t))),
                         rate_);
            ALuint id = buffer;
            alSourceQueueBuffers(source_, 1, &id);
            queued_.push_back({buffer, next_, got});
            next_ += got;
            return true;
        }
        // The file ended early (or is damaged from here on): a looping tune starts over once.
        if (!loop_ || next_ == 0) break;
        frames_ = next_;
    }
    ended_ = true;
    return false;
}

void VoiceStream::Unqueue() {
    ALint processed = 0;
    alGetSourcei(source_, AL_BUFFERS_PROCESSED, &processed);
    for (; processed > 0 && !queued_.empty(); --processed) {
        ALuint id = queued_.front().buffer;
        alSourceUnqueueBuffers(source_, 1, &id);
        queued_.pop_front();
    }
}

void VoiceStream::Pump() {
    Unqueue();
    // Buffers outside `queued_` are free: those just taken back, and those left unfilled when the
    // tune ended.
    std::vector<unsigned> spare;
    for (unsigned b : buffers_)
        if (std::none_of(queued_.begin(), queued_.end(), [b](const Piece& p) { return p.buffer == b; }))
            spare.push_back(b);
    for (unsigned b : spare)
        if (!Queue(b)) break;
    ALint state = 0;
    alGetSourcei(source_, AL_SOURCE_STATE, &state);
    // A voice that ran dry (the game or the machine stalled) picks up where its pieces left off.
    if (state == AL_STOPPED && !queued_.empty()) alSourcePlay(source_);
}

int64_t VoiceStream::Offset() const {
    if (queued_.empty()) return frames_ > 0 ? next_ % frames_ : next_;
    ALint state = 0;
    alGetSourcei(source_, AL_SOURCE_STATE, &state);
    const Piece& last = queued_.back();
    if (state == AL_STOPPED) return frames_ > 0 ? (last.start + last.frames) % frames_ : last.start + last.frames;
    ALint at = 0;
    alGetSourcei(source_, AL_SAMPLE_OFFSET, &at);
    // AL_SAMPLE_OFFSET counts from the front of the queue, played pieces included, so the walk
    // subtracts whole pieces. With pieces of 8192 frames starting at 0 and 8192, an offset of
    // 10000 leaves 1808 in the second, which is frame 10000.
    int64_t left = at;
    for (const Piece& p : queued_) {
        if (left < p.frames) return p.start + left;
        left -= p.frames;
    }
    return last.start + last.frames - 1;
}

bool VoiceStream::Finished() const {
    ALint state = 0;
    alGetSourcei(source_, AL_SOURCE_STATE, &state);
    if (state != AL_STOPPED) return false;
    ALint processed = 0;
    alGetSourcei(source_, AL_BUFFERS_PROCESSED, &processed);
    return ended_ && processed >= ALint(queued_.size());
}

void VoiceStream::SetLoop(bool loop) {
    loop_ = loop;
    // Lets Pump() queue again after the last piece was queued; without a known length there is no
    // loop point to wrap at.
    if (loop && ended_ && frames_ > 0) ended_ = false;
}

void VoiceStream::SetOffset(int64_t offset) {
    ALint state = 0;
    alGetSourcei(source_, AL_SOURCE_STATE, &state);
    alSourceStop(source_);
    alSourcei(source_, AL_BUFFER, 0);
    queued_.clear();
    // Stops at the last frame rather than the end, so there is something left to play.
    next_ = frames_ > 0 ? std::clamp<int64_t>(offset, 0, frames_ - 1) : std::max<int64_t>(offset, 0);
    ended_ = !stream_.Seek(next_);
    for (unsigned b : buffers_)
        if (!Queue(b)) break;
    if (state == AL_PLAYING) alSourcePlay(source_);
}

int64_t VoiceStream::Halt() {
    // Paused before measuring, so the position holds still; a stopped source would no longer
    // report it. Offset() also needs `queued_`, which is cleared afterwards.
    alSourcePause(source_);
    const int64_t at = Offset();
    alSourceStop(source_);
    alSourcei(source_, AL_BUFFER, 0);
    queued_.clear();
    return at;
}

}  // namespace engine
