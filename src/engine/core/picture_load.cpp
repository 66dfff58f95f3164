#include "engine/core/picture_load.hpp"

#include <SDL_image.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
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
    int64_t askedAt = 0;  // frame

    // Shared with the worker, under the queue's lock.
    bool begun = false;         // the worker has taken it
    bool finished = false;      // decoded or failed
    bool cancelled = false;     // its owner let it go
    std::string why;            // set when it failed
    std::vector<Image> levels;  // bottom row first, as the texture takes them; the smaller ones after

    // The game thread's own, once finished.
    std::shared_ptr<Texture> texture;
    size_t level = 0;
    int row = 0;
    SpriteRef sprite;
};

}  // namespace detail

namespace {

using detail::PictureJob;

// A nice value above the game's, so that decoding takes what the game and drawing threads leave.
constexpr int WORKER_NICENESS = 10;

/// Bottom row first, as a texture is sampled with v = 0 at the bottom.
Image Flipped(Image image) {
    const size_t stride = static_cast<size_t>(image.width) * 4;
    for (int top = 0, bottom = image.height - 1; top < bottom; ++top, --bottom)
        std::swap_ranges(image.rgba.begin() + static_cast<std::ptrdiff_t>(top * stride),
                         image.rgba.begin() + static_cast<std::ptrdiff_t>((top + 1) * stride),
                         image.rgba.begin() + static_cast<std::ptrdiff_t>(bottom * stride));
    return image;
}

/// The levels a texture of this picture takes: the picture flipped, then each level the half of the one
/// above, down to one pixel, exactly as a texture made from the picture at once would hold them.
std::vector<Image> Levels(Image picture, bool mipmaps) {
    std::vector<Image> levels;
    levels.push_back(Flipped(std::move(picture)));
    while (mipmaps && (levels.back().width > 1 || levels.back().height > 1))
        levels.push_back(HalvePicture(levels.back()));
    return levels;
}

std::optional<std::vector<uint8_t>> ReadFile(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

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

    void Add(const std::shared_ptr<PictureJob>& job) {
        {
            std::lock_guard lock(mutex_);
            if (!thread_.joinable()) Begin();
            queue_.push_back(job);
        }
        wake_.notify_all();
    }

    void Hurry(const std::string& key) {
        std::lock_guard lock(mutex_);
        // Stable: several loads of one key keep their order among themselves, ahead of the rest.
        std::stable_partition(queue_.begin(), queue_.end(), [&](const auto& job) { return job->key == key; });
    }

    void Cancel(PictureJob& job) {
        std::lock_guard lock(mutex_);
        job.cancelled = true;
        job.levels.clear();
        std::erase_if(queue_, [&](const auto& queued) { return queued.get() == &job; });
    }

    /// Waits for `job` to be finished, putting it first if it is still queued.
    void WaitFor(const std::shared_ptr<PictureJob>& job) {
        std::unique_lock lock(mutex_);
        if (!job->begun) {
            std::erase(queue_, job);
            queue_.push_front(job);
            wake_.notify_all();
        }
        done_.wait(lock, [&] { return job->finished; });
    }

    bool Finished(const PictureJob& job) {
        std::lock_guard lock(mutex_);
        return job.finished;
    }

    std::string Why(const PictureJob& job) {
        std::lock_guard lock(mutex_);
        return job.why;
    }

    size_t Waiting() {
        std::lock_guard lock(mutex_);
        return queue_.size() + (busy_ ? 1 : 0);
    }

private:
    void Begin() {
        // The decoders' libraries are loaded here, once, rather than by the first picture on the worker.
        IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
        thread_ = std::thread([this] { Run(); });
    }

    void Run() {
        setpriority(PRIO_PROCESS, static_cast<id_t>(syscall(SYS_gettid)), WORKER_NICENESS);
        std::unique_lock lock(mutex_);
        for (;;) {
            wake_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
            if (stopping_) return;
            std::shared_ptr<PictureJob> job = std::move(queue_.front());
            queue_.pop_front();
            job->begun = true;
            busy_ = true;
            const std::string file = job->file;
            const bool mipmaps = job->mipmaps;
            lock.unlock();

            std::string why = "missing";
            std::vector<Image> levels;
            if (const auto bytes = ReadFile(file))
                if (auto picture = Image::Decode(*bytes, &why)) levels = Levels(std::move(*picture), mipmaps);

            lock.lock();
            busy_ = false;
            if (!job->cancelled) {
                if (levels.empty()) job->why = why;
                job->levels = std::move(levels);
            }
            job->finished = true;
            done_.notify_all();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable done_;
    std::deque<std::shared_ptr<PictureJob>> queue_;
    std::thread thread_;
    bool stopping_ = false;
    bool busy_ = false;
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
    }
    return *this;
}

PictureLoad PictureLoad::Queue(std::string key, std::string file, bool mipmaps) {
    auto job = std::make_shared<PictureJob>();
    job->key = std::move(key);
    job->file = std::move(file);
    job->mipmaps = mipmaps;
    job->askedAt = Time::FrameCount();
    TheWorker().Add(job);
    return PictureLoad(std::move(job));
}

PictureLoad PictureLoad::Asset(const std::string& path, bool mipmaps) {
    // The folder is looked up here: the worker touches no shared setting.
    return Queue(path, Assets::PathOf(WithExtension(path)), mipmaps);
}

PictureLoad PictureLoad::File(const std::string& file, bool mipmaps) {
    return Queue(file, file, mipmaps);
}

const std::string& PictureLoad::Key() const {
    static const std::string none;
    return job_ ? job_->key : none;
}

bool PictureLoad::Arrived() const {
    if (!job_) return false;
    if (!frameLocked) return TheWorker().Finished(*job_);
    if (Time::FrameCount() < job_->askedAt + LOCKED_FRAMES) return false;
    TheWorker().WaitFor(job_);
    return true;
}

SpriteRef PictureLoad::Poll() {
    if (!job_ || job_->sprite) return job_ ? job_->sprite : nullptr;
    if (!Arrived()) return nullptr;
    // Finished: the worker no longer touches the job.
    PictureJob& job = *job_;
    if (job.levels.empty()) return nullptr;
    const Image& top = job.levels.front();
    if (!job.texture) job.texture = Texture::CreateEmpty(top.width, top.height, true, job.mipmaps);
    FrameUpload& frame = ThisFrame();
    while (job.level < job.levels.size()) {
        const Image& level = job.levels[job.level];
        const size_t stride = static_cast<size_t>(level.width) * 4;
        const size_t room = frame.bytes < FRAME_UPLOAD_BYTES ? FRAME_UPLOAD_BYTES - frame.bytes : 0;
        if (room < stride && frame.bytes > 0) return nullptr;  // the rest next frame
        const int rows = std::clamp(static_cast<int>(room / stride), 1, level.height - job.row);
        job.texture->SendLevelRows(static_cast<int>(job.level), job.row, rows,
                                   level.rgba.data() + static_cast<size_t>(job.row) * stride);
        frame.bytes += stride * static_cast<size_t>(rows);
        job.row += rows;
        if (job.row == level.height) {
            ++job.level;
            job.row = 0;
        }
    }
    auto sprite = std::const_pointer_cast<Sprite>(Sprites::FromTexture(std::move(job.texture)));
    sprite->name = job.key;
    job.sprite = std::move(sprite);
    job.levels.clear();
    job.levels.shrink_to_fit();
    return job.sprite;
}

bool PictureLoad::Failed() const {
    return job_ && !job_->sprite && Arrived() && job_->levels.empty();
}

std::string PictureLoad::Why() const {
    return job_ ? TheWorker().Why(*job_) : std::string();
}

bool PictureLoad::Done() const {
    return job_ && (job_->sprite || Failed());
}

void PictureLoad::Cancel() {
    if (!job_) return;
    TheWorker().Cancel(*job_);
    job_.reset();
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

}  // namespace engine
