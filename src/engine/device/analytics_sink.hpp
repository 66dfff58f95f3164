#pragma once
// Where analytics events go. On the desktop nothing leaves the machine: each event is one JSON line in
// analytics.jsonl in the data folder, and the file is bounded (the older half moves to analytics.1.jsonl).
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

using AnalyticsValue = std::variant<std::string, int32_t, float, bool>;
/// In the order they were given.
using AnalyticsDetails = std::vector<std::pair<std::string, AnalyticsValue>>;

class AnalyticsSink {
public:
    // Who reports: the engine's standard events, its custom events, and the analytics SDK.
    static constexpr const char* STANDARD = "standard";
    static constexpr const char* CUSTOM = "custom";
    static constexpr const char* SDK = "sdk";

    virtual ~AnalyticsSink() = default;
    /// `channel` is one of the three above.
    virtual void Record(const std::string& channel, const std::string& name, const AnalyticsDetails& details) = 0;

    /// The sink in use: JSON lines in the data folder.
    static AnalyticsSink& Service();
    static void SetService(std::unique_ptr<AnalyticsSink> sink);
};

class JsonLinesAnalytics : public AnalyticsSink {
public:
    static constexpr const char* FILE_NAME = "analytics.jsonl";
    static constexpr const char* OLDER_FILE_NAME = "analytics.1.jsonl";
    static constexpr int64_t MAX_BYTES = 1 << 20;  // per file; two files at most

    /// Writes in `folder`; an empty folder drops every event.
    explicit JsonLinesAnalytics(std::string folder, int64_t maxBytes = MAX_BYTES);
    void Record(const std::string& channel, const std::string& name, const AnalyticsDetails& details) override;

private:
    std::string folder_;
    int64_t maxBytes_;
    bool failed_ = false;  // said once
};

}  // namespace engine
