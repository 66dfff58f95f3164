#pragma once
// Error kinds that callers tell apart: a thing that should be there and is not, and a thing that is
// there but of another kind. Bad arguments are std::invalid_argument.
#include <stdexcept>

namespace knickets {

class MissingObjectError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class InvalidCastError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace knickets
