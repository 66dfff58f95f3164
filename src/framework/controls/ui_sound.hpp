#pragma once
// Interface sounds: a clip played once at full volume (a click, a panel appearing), or a clip named
// by its bank and name. Until the audio manager takes these over, they play on a few sources of
// their own that survive scene loads.
#include <functional>
#include <string>

#include "engine/audio/audio_clip.hpp"

namespace knickets {

class UiSound {
public:
    using ClipPlayer = std::function<void(const engine::ClipPtr& clip)>;
    using BankPlayer = std::function<void(const std::string& bank, const std::string& clip)>;

    /// Once, at full volume; null is silence.
    static void PlayOnce(const engine::ClipPtr& clip);
    /// The clip `clip` of the bank `bank`.
    static void PlayFromBank(const std::string& bank, const std::string& clip);

    /// Hands both kinds of sound to someone else; empty functions bring back the built-in players.
    static void SetPlayers(ClipPlayer clipPlayer, BankPlayer bankPlayer);

    /// Where a bank's clips are found by the built-in player: "Audio/<bank>/<clip>".
    static std::string BankClipPath(const std::string& bank, const std::string& clip);
};

}  // namespace knickets
