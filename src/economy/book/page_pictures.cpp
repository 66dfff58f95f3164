#include "economy/book/page_pictures.hpp"

#include <chrono>
#include <set>

#include "economy/collection/small_picture.hpp"
#include "engine/core/time.hpp"

namespace knickets {

namespace {

struct BookFrameSpend {
    int64_t frame = -1;
    double ms = 0;
};

// What a load costs, as a running mean: most pictures cost about the same, so the next is judged by it.
constexpr double BOOK_LOAD_GUESS_MS = 0.5;
constexpr double BOOK_LOAD_WEIGHT = 0.1;  // of the newest load in the mean
double bookLoadMs = BOOK_LOAD_GUESS_MS;

BookFrameSpend& BookThisFrame() {
    static BookFrameSpend spend;
    if (spend.frame != engine::Time::FrameCount()) spend = {engine::Time::FrameCount(), 0};
    return spend;
}

}  // namespace

bool BookPictureBudget::Left() {
    const double spent = BookThisFrame().ms;
    return spent == 0 || spent + bookLoadMs <= FRAME_MS;
}

engine::SpriteRef BookPictureBudget::Load(const std::string& path) {
    const auto t0 = std::chrono::steady_clock::now();
    engine::SpriteRef picture = LoadSmallPicture(path);
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    BookThisFrame().ms += ms;
    bookLoadMs += BOOK_LOAD_WEIGHT * (ms - bookLoadMs);
    return picture;
}

void PagePictures::Keep(std::vector<std::string> paths) {
    const std::set<std::string> wanted(paths.begin(), paths.end());
    std::erase_if(held_, [&](const auto& entry) { return !wanted.contains(entry.first); });
    wanted_ = std::move(paths);
    next_ = 0;
}

engine::SpriteRef PagePictures::Ready(const std::string& path) const {
    const auto found = held_.find(path);
    return found == held_.end() ? nullptr : found->second;
}

std::optional<engine::SpriteRef> PagePictures::Get(const std::string& path) {
    if (const auto found = held_.find(path); found != held_.end()) return found->second;
    if (!BookPictureBudget::Left()) return std::nullopt;
    return held_[path] = BookPictureBudget::Load(path);
}

bool PagePictures::LoadSome() {
    while (next_ < wanted_.size()) {
        const std::string& path = wanted_[next_];
        if (!held_.contains(path)) {
            if (!BookPictureBudget::Left()) return false;
            // A missing picture is held as none, so it is not looked for again every frame.
            held_[path] = BookPictureBudget::Load(path);
        }
        ++next_;
    }
    return true;
}

}  // namespace knickets
