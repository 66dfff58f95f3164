// Agents walking a small maze built from box colliders.
#include <gtest/gtest.h>

#include "engine/nav/nav_agent.hpp"
#include "engine/nav/nav_mesh.hpp"
#include "engine/nav/nav_mesh_surface.hpp"
#include "engine/physics/collider.hpp"
#include "engine_fixture.hpp"

using namespace engine;

namespace {}  // namespace

// Builds a walled floor out of box colliders, turns it into a navigation mesh and checks that
// agents and path queries go round the wall. The mesh comes either from a NavMeshSurface in the
// scene or from a direct NavMesh::Build, and the boxes must stand before that happens. NavMesh is
// static state shared by all tests, so it is cleared both before and after each one.
class Maze : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        NavMesh::Clear();
        // The box is centred half a unit down, which puts its top, the walkable surface, at y = 0.
        // It reaches from -10 to 10 in x and z.
        Box("Floor", {0, -0.5f, 0}, {20, 1, 20});
        // A wall across the middle with a gap at its far end: the walk must go round by x = 8.
        Box("Wall", {-2, 1, 0}, {16, 2, 1});
        // Spans 4.5 to 5.5 in x and z, half a unit beside the line x = 6 on which the fast agent
        // heads for its goal.
        Box("Post", {5, 1, 5}, {1, 2, 1});
    }
    void TearDown() override {
        NavMesh::Clear();
        EngineTest::TearDown();
    }
    void Box(const std::string& name, Vec3 at, Vec3 size) {
        Object& o = Root(name);
        o.transform.SetPosition(at);
        o.Add<BoxCollider>().SetSize(size);
    }
    NavAgent& Walker(Vec3 at) {
        Object& o = Root("Walker");
        o.transform.SetPosition(at);
        return o.Add<NavAgent>();
    }
};

TEST_F(Maze, AgentWalksRoundTheWallToItsGoalAndStopsShortOfIt) {
    Root("Ground").Add<NavMeshSurface>();
    auto& agent = Walker({-6, 0, -6});
    agent.speed = 6;
    agent.stoppingDistance = 0.5f;
    RunFrames(1);
    ASSERT_TRUE(NavMesh::Ready());
    ASSERT_TRUE(agent.SetDestination({-6, 0, 6}));
    // The straight line is 12 long. Round the wall's end near (6, 0) each half measures about
    // 13.4, close to 27 together.
    EXPECT_GT(agent.RemainingDistance(), 20) << "the way round the wall is longer than the straight line";

    // Starts far below any x on the floor, so the first position replaces it.
    float furthestX = -100;
    // The frame limit makes an agent that gets stuck fail the checks below instead of looping for
    // ever.
    for (int frame = 0; frame < 600 && agent.RemainingDistance() >= agent.stoppingDistance; ++frame) {
        RunFrames(1);
        furthestX = std::max(furthestX, agent.Xform().Position().x);
        EXPECT_LE(glm::length(agent.Velocity()), agent.speed + 1e-3f);
    }
    EXPECT_LT(agent.RemainingDistance(), agent.stoppingDistance);
    EXPECT_GT(furthestX, 6) << "went through the gap";
    // Multiplying by (1, 0, 1) drops the height, so only the distance on the ground counts; it
    // should be about the stopping distance of 0.5.
    EXPECT_NEAR(glm::distance(agent.Xform().Position() * Vec3{1, 0, 1}, Vec3{-6, 0, 6}), 0.5f, 0.2f);
    RunFrames(10);
    EXPECT_NEAR(glm::length(agent.Velocity()), 0, 1e-4f) << "an arrived agent stands still";
    EXPECT_LT(agent.Xform().Forward().x, -0.5f) << "it faces the way it came in: towards -x";
}

TEST_F(Maze, PathIsPendingUntilTheMeshExistsAndFastAgentsKeepToIt) {
    auto& agent = Walker({6, 0, -6});
    agent.speed = 150;
    agent.acceleration = 1000;
    // No mesh exists yet, so the request is kept and the path is found in the first frame after
    // Build.
    agent.SetDestination({6, 0, 6});
    EXPECT_TRUE(agent.PathPending());
    EXPECT_GT(agent.RemainingDistance(), 1000) << "a pending path must not read as arrived";
    ASSERT_TRUE(NavMesh::Build());
    RunFrames(1);
    EXPECT_FALSE(agent.PathPending());
    // At this speed a single frame covers a long stretch, so the agent must neither shoot past a
    // corner nor swing about the goal.
    RunFrames(30);
    EXPECT_LT(agent.RemainingDistance(), 1e-2f);
    EXPECT_NEAR(agent.Xform().Position().z, 6, 0.1f);
}

TEST_F(Maze, SamplingFindsTheNearestWalkablePoint) {
    ASSERT_TRUE(NavMesh::Build());
    NavMeshHit hit;
    // The point hangs 3 above the floor, within the search distance of 5.
    ASSERT_TRUE(NavMesh::SamplePosition({0, 3, -5}, hit, 5));
    EXPECT_NEAR(hit.position.y, 0, 0.3f);
    EXPECT_FALSE(NavMesh::SamplePosition({50, 0, 50}, hit, 5)) << "far outside the floor";
    std::vector<Vec3> corners;
    EXPECT_TRUE(NavMesh::CalculatePath({-6, 0, -6}, {-6, 0, 6}, corners));
    // Start and goal make two corners; going round the wall needs at least one more.
    EXPECT_GE(corners.size(), 3u);
}
