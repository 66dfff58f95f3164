/*
 * Translates a key's written name into a Key through a table built on the first call. Names are
 * matched without regard to case, spaces, underscores or hyphens, so "Left-Ctrl" and "left_ctrl"
 * both find LeftCtrl.
 */
#include <cctype>
#include <unordered_map>

#include "engine/input/input.hpp"

namespace engine {

Key Input::KeyFromName(const std::string& name) {
    static const std::unordered_map<std::string, Key> names = [] {
        std::unordered_map<std::string, Key> m{
            {"escape", Key::Escape},
            {"back", Key::Back},
            {"space", Key::Space},
            {"return", Key::Return},
            {"enter", Key::Return},
            {"backspace", Key::Backspace},
            {"delete", Key::Delete},
            {"tab", Key::Tab},
            {"left", Key::Left},
            {"right", Key::Right},
            {"up", Key::Up},
            {"down", Key::Down},
            {"home", Key::Home},
            {"end", Key::End},
            {"leftctrl", Key::LeftCtrl},
            {"rightctrl", Key::RightCtrl},
            {"ctrl", Key::LeftCtrl},
            {"leftshift", Key::LeftShift},
            {"rightshift", Key::RightShift},
            {"shift", Key::LeftShift},
        };
        // Counts on A to Z standing together and in order in the Key enum, as the digits must
        // below: i = 2 pairs "c" with Key::C. A key inserted between them would shift the names
        // after it.
        for (int i = 0; i < 26; ++i)
            m[std::string(1, static_cast<char>('a' + i))] =
                static_cast<Key>(static_cast<size_t>(Key::A) + static_cast<size_t>(i));
        for (int i = 0; i < 10; ++i)
            m[std::string(1, static_cast<char>('0' + i))] =
                static_cast<Key>(static_cast<size_t>(Key::Num0) + static_cast<size_t>(i));
        return m;
    }();
    std::string lower;
    // The cast to unsigned char matters because std::tolower is undefined for negative values,
    // which a plain char may hold.
    for (char c : name)
        if (c != ' ' && c != '_' && c != '-') lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const auto it = names.find(lower);
    // An empty or unlisted name gives Unknown, which ApplyKey ignores.
    return it == names.end() ? Key::Unknown : it->second;
}

}  // namespace engine
