/*
 * Appends each analytics event to a file in the data folder as one line of JSON, and moves that
 * file aside when the next line would take it past a byte limit. The sink in use lives in one
 * static pointer, which is filled on first use or replaced by SetService. Record opens the file
 * anew for every event, so between events the object holds just its folder, its limit and whether
 * a failure was already logged.
 */
#include "engine/device/analytics_sink.hpp"

#include <filesystem>
#include <fstream>

#include <fmt/chrono.h>
#include <nlohmann/json.hpp>

#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "engine/storage/data_folder.hpp"

namespace engine {

namespace fs = std::filesystem;

namespace {

std::unique_ptr<AnalyticsSink>& AnalyticsService() {
    static std::unique_ptr<AnalyticsSink> sink;
    return sink;
}

std::string AnalyticsUtcStamp() {
    const auto now = std::chrono::floor<std::chrono::seconds>(WallClock::Now());
    return fmt::format("{:%Y-%m-%dT%H:%M:%SZ}", now);
}

}  // namespace

AnalyticsSink& AnalyticsSink::Service() {
    auto& sink = AnalyticsService();
    if (!sink) sink = std::make_unique<JsonLinesAnalytics>(DataFolder::Path());
    return *sink;
}

void AnalyticsSink::SetService(std::unique_ptr<AnalyticsSink> sink) {
    AnalyticsService() = std::move(sink);
}

JsonLinesAnalytics::JsonLinesAnalytics(std::string folder, int64_t maxBytes)
    : folder_(std::move(folder)), maxBytes_(maxBytes) {}

void JsonLinesAnalytics::Record(const std::string& channel, const std::string& name, const AnalyticsDetails& details) {
    if (folder_.empty()) return;
    nlohmann::ordered_json line;
    line["time"] = AnalyticsUtcStamp();
    line["channel"] = channel;
    line["event"] = name;
    auto& fields = line["details"] = nlohmann::ordered_json::object();
    // Each value keeps its own JSON type, so a bool is not written as text. A key given twice
    // keeps its last value.
    for (const auto& [key, value] : details) std::visit([&](const auto& v) { fields[key] = v; }, value);
    // With the default handler, dump throws on text that is not valid UTF-8; here the bad bytes
    // are replaced and the event is still written.
    const std::string text = line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";

    const std::string file = folder_ + "/" + FILE_NAME;
    std::error_code ec;
    const auto size = fs::exists(file, ec) ? int64_t(fs::file_size(file, ec)) : 0;
    // With a limit of 100, a 90-byte file and a 20-byte line make 110, so the file moves first and
    // replaces the previous older one. An empty file is not moved, so a single line above the
    // limit is still written.
    if (!ec && size > 0 && size + int64_t(text.size()) > maxBytes_)
        fs::rename(file, folder_ + "/" + OLDER_FILE_NAME, ec);
    std::ofstream out(file, std::ios::app | std::ios::binary);
    out << text;
    if (!out.good() && !failed_) {
        failed_ = true;
        Log::Warning(fmt::format("Could not write analytics to {}", file));
    }
}

}  // namespace engine
