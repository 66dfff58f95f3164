#include "engine/core/picture_load.hpp"

#include <SDL_image.h>
#include <SDL_thread.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <fstream>
#include <iterator>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/assets.hpp"
#include "engine/core/time.hpp"
#include "engine/render/image.hpp"
#include "engine/render/mip_levels.hpp"
#include "engine/render/sprites.hpp"
#include "engine/render/texture.hpp"

namespace engine {

namespace detail {

struct PictureJob {
    std::string key;
    std::string file;
    bool mipmaps = false;
    int largestSide = 0;  // halved until no side is longer; 0 keeps it whole
    int64_t askedAt = 0;  // frame

    // Shared with the worker. `begun` is read and written under the queue's lock; `why` and `levels` are the
    // worker's until `finished` is set, and the game thread's after.
    bool begun = false;                   // the worker has taken it
    std::atomic<bool> finished = false;   // decoded or failed
    std::atomic<bool> cancelled = false;  // its owner let it go
    std::string why;                      // set when it failed
    std::vector<Image> levels;            // bottom row first, as the texture takes them; the smaller ones after
    Vec2 size{0};                         // the picture's own, before any halving
    bool white = false;                   // Image::IsWhite: the texture keeps only the alpha
    std::atomic<size_t> leadBytes = 0;    // what its levels add to the worker's lead, until they are let go
    bool awaited = false;                 // under the queue's lock: the game thread is waiting for it
};

}  // namespace detail

namespace {

using detail::PictureJob;

// A nice value above the game's, so that decoding takes what the game and drawing threads leave.
constexpr int WORKER_NICENESS = 10;
// Decoded pictures wait for their turn to be sent, a frame's worth at a time. The worker stays this far ahead
// of the sending, and no further: a book's pages read ahead would otherwise all sit decoded at once.
constexpr size_t LEAD_BYTES = 16 * PictureLoad::FRAME_UPLOAD_BYTES;
// How long the worker waits for pictures to be taken before it decodes the next all the same: pictures
// that nobody takes slow the others down, but never stop them.
constexpr auto LEAD_PATIENCE = std::chrono::milliseconds(100);

/// Bottom row first, as a texture is sampled with v = 0 at the bottom.
Image Flipped(Image image) {
    const size_t stride = static_cast<size_t>(image.width) * 4;
    for (int top = 0, bottom = image.height - 1; top < bottom; ++top, --bottom)
        std::swap_ranges(image.rgba.begin() + static_cast<std::ptrdiff_t>(top * stride),
                         image.rgba.begin() + static_cast<std::ptrdiff_t>((top + 1) * stride),
                         image.rgba.begin() + static_cast<std::ptrdiff_t>(bottom * stride));
    return image;
}

/// The levels a texture of this picture takes: the picture, reduced to `largestSide` and flipped, then each
/// level the half of the one above, down to one pixel, exactly as a texture made from it at once would hold them.
std::vector<Image> Levels(Image picture, bool mipmaps, int largestSide) {
    std::vector<Image> levels;
    levels.push_back(Flipped(ReducePicture(std::move(picture), largestSide)));
    while (mipmaps && (levels.back().width > 1 || levels.back().height > 1))
        levels.push_back(HalvePicture(levels.back()));
    return levels;
}

std::optional<std::vector<uint8_t>> ReadFile(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// The game thread never blocks on the queue's lock in a frame: the worker runs at a lower priority, and
// one preempted while holding the lock would hold the game up with it. It only tries the lock; what it
// could not hand over waits in its own backlog for the next try.
class Worker {
public:
    ~Worker() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        if (thread_.joinable()) thread_.join();
    }

    /// Handed over at the next look at any load: a page's worth asked for at once wakes the worker once.
    void Add(const std::shared_ptr<PictureJob>& job) {
        if (!thread_.joinable()) Begin();
        backlog_.push_back(job);
    }

    /// Moves the backlog into the queue if the lock is free now.
    void TryHandOver() {
        if (backlog_.empty()) return;
        std::unique_lock lock(mutex_, std::try_to_lock);
        if (!lock.owns_lock()) return;
        HandOver();
        lock.unlock();
        wake_.notify_one();
    }

    void Hurry(const std::string& key) {
        // Stable: several loads of one key keep their order among themselves, ahead of the rest.
        auto first = [&](const auto& job) { return job->key == key; };
        std::stable_partition(backlog_.begin(), backlog_.end(), first);
        std::unique_lock lock(mutex_, std::try_to_lock);
        if (!lock.owns_lock()) return;  // hurried at the next look
        const bool handed = !backlog_.empty();
        HandOver();
        std::stable_partition(queue_.begin(), queue_.end(), first);
        lock.unlock();
        if (handed) wake_.notify_one();
    }

    void Cancel(PictureJob& job) {
        job.cancelled = true;
        std::erase_if(backlog_, [&](const auto& queued) { return queued.get() == &job; });
        // Taken out of the queue if the lock is free; else the worker passes over it.
        std::unique_lock lock(mutex_, std::try_to_lock);
        if (lock.owns_lock()) std::erase_if(queue_, [&](const auto& queued) { return queued.get() == &job; });
        LetGo(job);
    }

    /// The job's levels were sent or are no longer wanted: the worker may go further ahead. Either thread may
    /// call it, any number of times; only the first counts.
    void LetGo(PictureJob& job) {
        lead_ -= job.leadBytes.exchange(0);
        wake_.notify_one();
    }

    /// What decoded pictures not yet sent hold.
    size_t Lead() const { return lead_; }

    /// Waits for `job` to be finished, putting it first if it is still queued. For scripted runs only.
    void WaitFor(const std::shared_ptr<PictureJob>& job) {
        if (job->finished) return;
        std::unique_lock lock(mutex_);
        HandOver();
        if (!job->begun) {
            std::erase(queue_, job);
            queue_.push_front(job);
            job->awaited = true;  // decoded however far ahead the worker is
        }
        wake_.notify_all();
        done_.wait(lock, [&] { return job->finished.load(); });
    }

    size_t Waiting() {
        std::lock_guard lock(mutex_);
        const bool handed = !backlog_.empty();
        HandOver();
        if (handed) wake_.notify_one();  // else the worker sleeps on, with no backlog left to wake it
        return queue_.size() + (busy_ ? 1 : 0);
    }

private:
    void Begin() {
        // The decoders' libraries are loaded here, once, rather than by the first picture on the worker.
        IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
        thread_ = std::thread([this] { Run(); });
    }

    // Under the lock.
    void HandOver() {
        for (auto& job : backlog_) queue_.push_back(std::move(job));
        backlog_.clear();
    }

    void Run() {
        setpriority(PRIO_PROCESS, static_cast<id_t>(syscall(SYS_gettid)), WORKER_NICENESS);
        Serve();
        // A decoder that failed left its reason in this thread's own storage, which SDL frees only when asked.
        SDL_TLSCleanup();
    }

    void Serve() {
        std::unique_lock lock(mutex_);
        for (;;) {
            wake_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
            const auto mayGoOn = [&] {
                return stopping_ || queue_.empty() || lead_ < LEAD_BYTES || queue_.front()->awaited;
            };
            if (!mayGoOn()) wake_.wait_for(lock, LEAD_PATIENCE, mayGoOn);
            if (stopping_) return;
            if (queue_.empty()) continue;
            std::shared_ptr<PictureJob> job = std::move(queue_.front());
            queue_.pop_front();
            if (job->cancelled) continue;
            job->begun = true;
            busy_ = true;
            lock.unlock();

            std::string why = "missing";
            std::vector<Image> levels;
            if (const auto bytes = ReadFile(job->file))
                if (auto picture = Image::Decode(*bytes, &why)) {
                    job->size = {static_cast<float>(picture->width), static_cast<float>(picture->height)};
                    levels = Levels(std::move(*picture), job->mipmaps, job->largestSide);
                }
            if (!job->cancelled) {
                if (levels.empty()) job->why = why;
                job->white = !levels.empty() && levels.front().IsWhite();
                size_t bytes = 0;
                for (const Image& level : levels) bytes += level.rgba.size();
                lead_ += bytes;
                job->leadBytes = bytes;
                job->levels = std::move(levels);
            }
            job->finished = true;             // after the levels: the game thread reads them from here on
            if (job->cancelled) LetGo(*job);  // let go while it was being decoded

            lock.lock();
            busy_ = false;
            done_.notify_all();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable done_;
    std::deque<std::shared_ptr<PictureJob>> queue_;
    std::vector<std::shared_ptr<PictureJob>> backlog_;  // the game thread's own
    std::thread thread_;
    bool stopping_ = false;
    bool busy_ = false;
    std::atomic<size_t> lead_ = 0;  // bytes of finished jobs' levels not yet let go
};

Worker& TheWorker() {
    static Worker worker;
    return worker;
}

bool frameLocked = true;  // until a game in real time says otherwise: tests and tools repeat exactly

struct FrameUpload {
    int64_t frame = -1;
    size_t bytes = 0;
};

/// What this frame has sent so far.
FrameUpload& ThisFrame() {
    static FrameUpload upload;
    if (upload.frame != Time::FrameCount()) upload = {Time::FrameCount(), 0};
    return upload;
}

std::string WithExtension(const std::string& path) {
    const auto slash = path.find_last_of('/');
    const auto dot = path.find_last_of('.');
    return dot != std::string::npos && (slash == std::string::npos || dot > slash) ? path : path + ".png";
}

}  // namespace

PictureLoad::~PictureLoad() {
    Cancel();
}

PictureLoad& PictureLoad::operator=(PictureLoad&& other) noexcept {
    if (this != &other) {
        Cancel();
        job_ = std::move(other.job_);
        texture_ = std::move(other.texture_);
        sprite_ = std::move(other.sprite_);
        level_ = other.level_;
        row_ = other.row_;
    }
    return *this;
}

PictureLoad PictureLoad::Queue(std::string key, std::string file, bool mipmaps, int largestSide) {
    auto job = std::make_shared<PictureJob>();
    job->key = std::move(key);
    job->file = std::move(file);
    job->mipmaps = mipmaps;
    job->largestSide = largestSide;
    job->askedAt = Time::FrameCount();
    TheWorker().Add(job);
    return PictureLoad(std::move(job));
}

PictureLoad PictureLoad::Asset(const std::string& path, bool mipmaps, int largestSide) {
    // The folder is looked up here: the worker touches no shared setting.
    return Queue(path, Assets::PathOf(WithExtension(path)), mipmaps, largestSide);
}

PictureLoad PictureLoad::File(const std::string& file, bool mipmaps) {
    return Queue(file, file, mipmaps, 0);
}

const std::string& PictureLoad::Key() const {
    static const std::string none;
    return job_ ? job_->key : none;
}

bool PictureLoad::Arrived() const {
    if (!job_) return false;
    TheWorker().TryHandOver();
    if (!frameLocked) return job_->finished;
    if (Time::FrameCount() < job_->askedAt + LOCKED_FRAMES) return false;
    TheWorker().WaitFor(job_);
    return true;
}

SpriteRef PictureLoad::Poll() {
    if (!job_ || sprite_) return sprite_;
    if (!Arrived()) return nullptr;
    // Finished: the worker no longer touches the levels. The texture is the handle's own, so that it is
    // never let go on the worker's thread.
    std::vector<Image>& levels = job_->levels;
    if (levels.empty()) return nullptr;
    FrameUpload& frame = ThisFrame();
    while (level_ < levels.size()) {
        const Image& level = levels[level_];
        const size_t stride = static_cast<size_t>(level.width) * 4;
        const size_t room = frame.bytes < FRAME_UPLOAD_BYTES ? FRAME_UPLOAD_BYTES - frame.bytes : 0;
        if (room < stride && frame.bytes > 0) return nullptr;  // the rest next frame
        // Made only when its first rows can be sent: a texture's memory is taken when it is made.
        if (!texture_)
            texture_ =
                Texture::CreateEmpty(levels.front().width, levels.front().height, true, job_->mipmaps, job_->white);
        const int rows = std::clamp(static_cast<int>(room / stride), 1, level.height - row_);
        texture_->SendLevelRows(static_cast<int>(level_), row_, rows,
                                level.rgba.data() + static_cast<size_t>(row_) * stride);
        frame.bytes += stride * static_cast<size_t>(rows);
        row_ += rows;
        if (row_ == level.height) {
            ++level_;
            row_ = 0;
        }
    }
    auto sprite = std::const_pointer_cast<Sprite>(Sprites::FromTexture(std::move(texture_)));
    sprite->name = job_->key;
    sprite->size = job_->size;  // as a reduced picture from Sprites has it: the whole picture's
    sprite_ = std::move(sprite);
    levels.clear();
    levels.shrink_to_fit();
    TheWorker().LetGo(*job_);
    return sprite_;
}

bool PictureLoad::Failed() const {
    return job_ && !sprite_ && Arrived() && job_->levels.empty();
}

std::string PictureLoad::Why() const {
    return job_ && job_->finished ? job_->why : std::string();
}

bool PictureLoad::Done() const {
    return job_ && (sprite_ || Failed());
}

void PictureLoad::Cancel() {
    if (job_) TheWorker().Cancel(*job_);
    job_.reset();
    texture_.reset();
    sprite_.reset();
    level_ = 0;
    row_ = 0;
}

void PictureLoad::Hurry(const std::string& key) {
    TheWorker().Hurry(key);
}

void PictureLoad::SetFrameLocked(bool locked) {
    frameLocked = locked;
}

bool PictureLoad::FrameLocked() {
    return frameLocked;
}

size_t PictureLoad::Waiting() {
    return TheWorker().Waiting();
}

size_t PictureLoad::DecodedBytes() {
    return TheWorker().Lead();
}

}  // namespace engine
