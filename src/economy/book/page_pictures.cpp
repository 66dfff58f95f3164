/*
 * Moves pictures from reads on their way to pictures held ready, both keyed by path. Keep sets
 * which are wanted and starts their reads, LoadSome takes in those that have arrived, and Get
 * serves a waiting cell, starting a read itself if there is none.
 */
#include "economy/book/page_pictures.hpp"

#include <fmt/format.h>

#include <set>

#include "engine/core/log.hpp"

namespace knickets {

void PagePictures::Keep(std::vector<std::string> paths, int largestSide) {
    // What is held or being read was made for the old size, so both are dropped and read again
    // below.
    if (largestSide != largestSide_) {
        held_.clear();
        reading_.clear();
        largestSide_ = largestSide;
    }
    const std::set<std::string> wanted(paths.begin(), paths.end());
    std::erase_if(held_, [&](const auto& entry) { return !wanted.contains(entry.first); });
    std::erase_if(reading_, [&](const auto& entry) { return !wanted.contains(entry.first); });
    // Queued in the order wanted: the shown page's first.
    for (const std::string& path : paths)
        if (!held_.contains(path) && !reading_.contains(path)) reading_.emplace(path, Read(path));
    // Moved only now, since the set and the loop above still read the paths.
    wanted_ = std::move(paths);
}

engine::PictureLoad PagePictures::Read(const std::string& path) const {
    // Small pictures are drawn near their own size and go without mipmaps.
    return engine::PictureLoad::Asset(path, false, largestSide_);
}

bool PagePictures::Arrived(const std::string& path) {
    const auto reading = reading_.find(path);
    // With no read under way, the picture was either taken in earlier or not asked for.
    if (reading == reading_.end()) return held_.contains(path);
    engine::PictureLoad& load = reading->second;
    if (engine::SpriteRef picture = load.Poll()) {
        held_[path] = std::move(picture);
    } else if (load.Failed()) {
        // A missing picture is held as none, so it is not looked for again.
        engine::Log::Error(fmt::format("small picture {}: {}", path, load.Why()));
        held_[path] = nullptr;
    } else {
        return false;
    }
    reading_.erase(reading);
    return true;
}

engine::SpriteRef PagePictures::Ready(const std::string& path) const {
    const auto found = held_.find(path);
    return found == held_.end() ? nullptr : found->second;
}

std::optional<engine::SpriteRef> PagePictures::Get(const std::string& path) {
    if (const auto found = held_.find(path); found != held_.end()) return found->second;
    if (!reading_.contains(path)) reading_.emplace(path, Read(path));
    // Arrived has just stored an entry, perhaps a null one, so this look-up does not add one.
    if (Arrived(path)) return held_[path];
    engine::PictureLoad::Hurry(path);
    return std::nullopt;
}

bool PagePictures::LoadSome() {
    bool all = true;
    // Arrived stands before the && so that it runs for each path, even after one was not ready.
    for (const std::string& path : wanted_) all = Arrived(path) && all;
    return all;
}

}  // namespace knickets
