#pragma once
// The error lines the game logs while a watch lives: a wild child or a long soak must cause none.
#include <string>
#include <vector>

namespace drive {

class ErrorWatch {
public:
    ErrorWatch();
    ~ErrorWatch();
    ErrorWatch(const ErrorWatch&) = delete;
    ErrorWatch& operator=(const ErrorWatch&) = delete;

    /// "where: text" for each error line so far, leaving out the game's own chatter at that level.
    const std::vector<std::string>& Errors() const { return lines_; }

private:
    std::vector<std::string> lines_;
};

}  // namespace drive
