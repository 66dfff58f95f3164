/*
 * Gives each test an empty preference store in a temporary folder of its own and keeps the
 * engine's log lines in `lines`, where Logged and CountLogged find them by how their text starts.
 * SetUp opens the store before it installs the listener. TearDown ends the engine first, then puts
 * the former listener back, closes the store and removes the folder.
 */
#pragma once
// A clean engine with a preference store in a scratch folder, and every engine log line caught.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/storage/preferences.hpp"
#include "engine_fixture.hpp"
#include "framework/core/qf_log.hpp"

class FrameworkTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        char pattern[] = "/tmp/knickets-framework-XXXXXX";
        // mkdtemp writes the finished name over the X's, so the pattern has to be a writable
        // array.
        folder = mkdtemp(pattern);
        ASSERT_TRUE(engine::Preferences::Open(folder));
        previousListener_ = engine::Log::SetListener([this](const engine::LogLine& line) { lines.push_back(line); });
        knickets::QFLog::ClearLogs();
    }
    void TearDown() override {
        EngineTest::TearDown();
        // Lines logged while the engine goes down are still caught; after that the listener must
        // go, because it captures this fixture.
        engine::Log::SetListener(std::move(previousListener_));
        engine::Preferences::Close();
        std::filesystem::remove_all(folder);
    }

    /// Forgets what is in memory and reads the store back from its file.
    void Reopen() {
        engine::Preferences::Close();
        ASSERT_TRUE(engine::Preferences::Open(folder));
    }

    bool Logged(const std::string& start, engine::LogLevel level) const {
        return std::ranges::any_of(lines, [&](const auto& l) { return l.level == level && l.text.starts_with(start); });
    }
    int CountLogged(const std::string& start) const {
        return static_cast<int>(std::ranges::count_if(lines, [&](const auto& l) { return l.text.starts_with(start); }));
    }

    std::string folder;
    std::vector<engine::LogLine> lines;

private:
    std::function<void(const engine::LogLine&)> previousListener_;
};
