/*
 * Builds sound banks from tab-separated sheets and picks random entries from them. LoadBank checks
 * the name, reads the file and passes its text to FromSheet, which sorts the good rows into
 * groups. GetRandomClip then returns a pointer into a group's own list, so adding or removing
 * clips there can leave that pointer dangling. Unloading releases samples but keeps groups and
 * entries.
 */
#include "framework/audio/qf_audio_bank.hpp"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "engine/core/assets.hpp"
#include "framework/core/qf_log.hpp"
#include "framework/util/qf_extensions.hpp"

namespace knickets {

namespace {

std::vector<std::string> SplitTabs(const std::string& line) {
    std::vector<std::string> cells;
    std::string cell;
    std::istringstream in(line);
    while (std::getline(in, cell, '\t')) cells.push_back(cell);
    return cells;
}

// Bank names come from content, but they still become part of a path: keep them to one plain word.
bool IsPlainName(const std::string& name) {
    return !name.empty() && std::ranges::all_of(name, [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
    });
}

// Finds or makes the group. The reference points into bank.groups and may dangle once another
// group is added, so use it at once.
AudioGroup& GroupNamed(QFAudioBank& bank, const std::string& name) {
    for (AudioGroup& group : bank.groups)
        if (group.name == name) return group;
    return bank.groups.emplace_back(name);
}

}  // namespace

void AudioGroup::AddClip(engine::ClipPtr clip, float volume, bool isFinal) {
    clips.push_back({std::move(clip), volume, isFinal});
}

void AudioGroup::RemoveClip(const AudioGroupClip& entry) {
    for (auto it = clips.rbegin(); it != clips.rend(); ++it) {
        // Compares addresses, not contents, so a copy of an entry removes nothing.
        if (&*it != &entry) continue;
        // A reverse iterator's base() is one place further on, hence the step: at index 2 of three
        // entries, it.base() is the end and next(it).base() is index 2.
        clips.erase(std::next(it).base());
        return;
    }
}

void AudioGroup::UnloadClips() {
    for (AudioGroupClip& entry : clips)
        if (entry.clip) entry.clip->Release();
}

std::shared_ptr<QFAudioBank> QFAudioBank::LoadBank(const std::string& name) {
    if (!IsPlainName(name)) return nullptr;
    const std::optional<std::string> text = engine::Assets::Text(std::string(FOLDER) + "/" + name + ".tsv");
    if (!text) return nullptr;
    return FromSheet(name, *text);
}

std::shared_ptr<QFAudioBank> QFAudioBank::FromSheet(const std::string& name, const std::string& text) {
    auto bank = std::make_shared<QFAudioBank>();
    std::istringstream lines(text);
    std::string line;
    bool headerSeen = false;
    // Counts skipped lines too, so the number in the log matches the sheet as an editor shows it.
    for (int number = 1; std::getline(lines, line); ++number) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line.starts_with('#')) continue;
        // The first line that is neither blank nor a comment is taken as the header, whatever it
        // says.
        if (!headerSeen) {  // group, clip, volume, approved
            headerSeen = true;
            continue;
        }
        const std::vector<std::string> cells = SplitTabs(line);
        float volume = 0;
        if (cells.size() >= 3) {
            std::istringstream cell(cells[2]);
            cell >> volume;
            // The number must fill the whole cell. "0.5x" or "0,5" leaves characters behind,
            // becomes 0 and is rejected below.
            if (cell.fail() || !cell.eof()) volume = 0;
        }
        if (cells.size() < 3 || cells[0].empty() || cells[1].empty() || !std::isfinite(volume) || volume <= 0) {
            QFLog::LogError("AudioBank " + name + " line " + std::to_string(number) +
                            ": needs a group, a clip and a volume above 0");
            continue;
        }
        const bool approved = cells.size() >= 4 && cells[3] == "yes";
        GroupNamed(*bank, cells[0]).AddClip(engine::AudioClip::Load(cells[1]), volume, approved);
    }
    return bank;
}

const AudioGroupClip* QFAudioBank::GetRandomClip(const std::string& groupName) {
    for (AudioGroup& group : groups) {
        if (group.name != groupName) continue;
        // The search ends at the first matching group, even an empty one.
        if (group.clips.empty()) return nullptr;
        return &QFExtensions::RandomItem(group.clips);
    }
    return nullptr;
}

void QFAudioBank::UnloadBank() {
    for (AudioGroup& group : groups) group.UnloadClips();
}

}  // namespace knickets
