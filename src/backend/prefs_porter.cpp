/*
 * Copies one value from the preference store into the synced user data, using the getter and
 * setter of the given type.
 */
#include "backend/prefs_porter.hpp"

#include "backend/qf_user_data.hpp"
#include "engine/storage/preferences.hpp"

namespace Quillfen::Networking::UserData {

void PrefsPorter::RecoverPreferenceKey(const std::string& key, ValueTypes type) {
    using engine::Preferences;
    // Without this check, a getter's fallback would be stored as if it were the player's value.
    if (!Preferences::Has(key)) return;
    switch (type) {
        case ValueTypes::Int:
            QFUserData::SetInt(key, Preferences::GetInt(key));
            break;
        case ValueTypes::Float:
            QFUserData::SetFloat(key, Preferences::GetFloat(key));
            break;
        case ValueTypes::String:
            QFUserData::SetString(key, Preferences::GetString(key));
            break;
    }
}

}  // namespace Quillfen::Networking::UserData
