#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>

#include "bake_error.hpp"
#include "job_pool.hpp"

namespace {

namespace fs = std::filesystem;

class ChangeDetection : public ::testing::Test {
protected:
    void SetUp() override {
        root = fs::temp_directory_path() / ("bake-test-" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::create_directories(root);
    }
    void TearDown() override { fs::remove_all(root); }

    // Three outputs, each written from its "input" text; runs counts how often each was made.
    std::vector<bake::Job> Jobs() {
        std::vector<bake::Job> jobs;
        for (const auto& [name, input] : inputs) {
            const fs::path out = root / (name + ".txt");
            const uint64_t digest = std::hash<std::string>{}(input);
            jobs.push_back({name, digest, {out}, [this, name, input, out] {
                                if (input == "broken") throw bake::BakeError(name + ".tsv:3: broken row");
                                std::lock_guard guard(lock);  // jobs run on several threads
                                ++runs[name];
                                std::ofstream(out) << input;
                            }});
        }
        return jobs;
    }
    bake::StageReport Bake() { return bake::JobPool(3, true).Run("test", Jobs(), bake::StampBook(root)); }

    fs::path root;
    std::map<std::string, std::string> inputs = {{"a", "one"}, {"b", "two"}, {"c", "three"}};
    std::map<std::string, int> runs;
    std::mutex lock;
};

TEST_F(ChangeDetection, RebakesOnlyWhatChanged) {
    EXPECT_EQ(Bake().baked, 3);
    const auto again = Bake();
    EXPECT_EQ(again.baked, 0);
    EXPECT_EQ(again.fresh, 3);

    inputs["b"] = "two, edited";
    EXPECT_EQ(Bake().baked, 1);
    EXPECT_EQ(runs["b"], 2);
    EXPECT_EQ(runs["a"], 1);

    fs::remove(root / "c.txt");  // an output lost is made again even though its inputs are the same
    EXPECT_EQ(Bake().baked, 1);
    EXPECT_EQ(runs["c"], 2);
}

TEST_F(ChangeDetection, FailedJobReportsAndIsRetried) {
    Bake();
    inputs["a"] = "broken";
    const auto report = Bake();
    ASSERT_EQ(report.errors.size(), 1u);
    EXPECT_EQ(report.errors[0], "a.tsv:3: broken row");
    EXPECT_EQ(report.baked, 0);

    // Mended back to what was baked before: the old stamp was dropped, so it is made again, not trusted.
    inputs["a"] = "one";
    EXPECT_EQ(Bake().baked, 1);
    EXPECT_EQ(runs["a"], 2);
}

}  // namespace
