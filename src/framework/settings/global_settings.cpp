/*
 * Renders a global record as one line of text, with the time left empty when unset.
 */
#include "framework/settings/global_settings.hpp"

namespace knickets {

std::string GlobalSettings::ToString() const {
    const std::string updated = UpdatedAt ? UpdatedAt->ToString() : "";
    return "[XmlGlobalSettings]: ObjectId = " + ObjectId + ", UpdatedAt = " + updated;
}

}  // namespace knickets
