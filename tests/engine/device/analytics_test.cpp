/*
 * Records events through JsonLinesAnalytics and reads its files back as JSON. One event is
 * compared field by field, then a hundred more push the sink past its limit, so that both the
 * current and the older file can be measured.
 */
#include <fstream>

#include <nlohmann/json.hpp>

#include "device_fixture.hpp"
#include "engine/device/analytics_sink.hpp"

using namespace engine;

namespace {

std::vector<nlohmann::ordered_json> JsonLinesOf(const std::filesystem::path& file) {
    // ordered_json keeps keys as they stand in the file; plain json would sort them and hide a
    // change of order.
    std::vector<nlohmann::ordered_json> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::ordered_json::parse(line));
    return lines;
}

TEST_F(DeviceTest, AnalyticsAreJsonLinesInOrderAndTheFileStaysBounded) {
    constexpr int64_t LIMIT = 1000;
    JsonLinesAnalytics sink(folder_.string(), LIMIT);
    sink.Record(AnalyticsSink::STANDARD, "level_start",
                {{"scene_name", std::string("Bowling")}, {"level", 3}, {"score", 1.5f}, {"won", true}});
    const auto lines = JsonLinesOf(folder_ / JsonLinesAnalytics::FILE_NAME);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["event"], "level_start");
    EXPECT_EQ(lines[0]["channel"], "standard");
    EXPECT_EQ(lines[0]["details"].dump(), R"({"scene_name":"Bowling","level":3,"score":1.5,"won":true})");

    for (int i = 0; i < 100; ++i) sink.Record(AnalyticsSink::CUSTOM, "trophy_completed", {{"n", i}});
    EXPECT_LE(std::filesystem::file_size(folder_ / JsonLinesAnalytics::FILE_NAME), uint64_t(LIMIT));
    // file_size throws for a missing file, so this also needs the older file to exist.
    EXPECT_LE(std::filesystem::file_size(folder_ / JsonLinesAnalytics::OLDER_FILE_NAME), uint64_t(LIMIT));
    const auto newest = JsonLinesOf(folder_ / JsonLinesAnalytics::FILE_NAME);
    EXPECT_EQ(newest.back()["details"]["n"], 99);
}

}  // namespace
