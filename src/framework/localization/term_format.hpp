#pragma once
// Terms with blanks: "{0}" to "{3}" in a translation stand for the values a screen fills in.
#include <string>
#include <vector>

namespace knickets {

/// Each "{n}" becomes values[n]; a blank without a value is left as it is, so the fault shows.
std::string FormatTerm(const std::string& text, const std::vector<std::string>& values);

}  // namespace knickets
