#pragma once
// Brings a value already in the preference store under the synced store's tracking, so that it
// joins the next server save.
#include <cstdint>
#include <string>
#include <type_traits>

#include "backend/shared/user_data_records.hpp"

namespace Quillfen::Networking::UserData {

class PrefsPorter {
public:
    /// Does nothing when the preference store lacks the key.
    static void RecoverPreferenceKey(const std::string& key, ValueTypes type);

    /// By the value's C++ type: bool and int32_t are integers, float is a float, anything else text.
    template <class T>
    static void RecoverPreferenceKey(const std::string& key) {
        if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, int32_t>)
            RecoverPreferenceKey(key, ValueTypes::Int);
        else if constexpr (std::is_same_v<T, float>)
            RecoverPreferenceKey(key, ValueTypes::Float);
        else
            RecoverPreferenceKey(key, ValueTypes::String);
    }
};

}  // namespace Quillfen::Networking::UserData
