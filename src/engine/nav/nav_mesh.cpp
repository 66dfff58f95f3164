/*
 * Builds a walkable mesh from the scene's static colliders with Recast and answers position and
 * path queries on it with Detour. Build gathers triangles, rasterizes them into a grid, turns the
 * open cells into polygons and packs those into the single mesh held in NavState. The mesh is a
 * snapshot: colliders that move or appear later count only after another Build. A query object
 * exists only while there is a usable mesh, which is what Ready reports and what the queries check
 * first.
 */
#include "engine/nav/nav_mesh.hpp"

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/DetourNavMeshQuery.h>
#include <recastnavigation/Recast.h>

#include <algorithm>
#include <memory>

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "engine/nav/nav_agent.hpp"
#include "engine/physics/character_controller.hpp"
#include "engine/physics/collider.hpp"
#include "engine/scene/lifecycle.hpp"

namespace engine {

namespace {

// Larger grids cost memory and build time for no gain in a phone game's maze.
constexpr int MAX_GRID_CELLS_PER_SIDE = 1024;
// Bounds both the polygons of a path and its corners, which are held in stack arrays. A longer
// route is cut off and treated as one that does not reach its end.
constexpr int MAX_PATH_POLYS = 512;
constexpr int MAX_QUERY_NODES = 4096;
// Detour accepts no more than 6 vertices per polygon, so this cannot be raised.
constexpr int VERTS_PER_POLY = 6;
// Regions smaller than this many cells are dropped; smaller ones are merged into neighbours.
constexpr int MIN_REGION_CELLS = 8 * 8;
constexpr int MERGE_REGION_CELLS = 20 * 20;
constexpr unsigned short WALKABLE_FLAG = 1;

// The query points into the mesh. Members are destroyed in reverse order, so the query has to stay
// declared after the mesh to go first; Clear keeps the same order.
struct NavState {
    std::unique_ptr<dtNavMesh, void (*)(dtNavMesh*)> mesh{nullptr, dtFreeNavMesh};
    std::unique_ptr<dtNavMeshQuery, void (*)(dtNavMeshQuery*)> query{nullptr, dtFreeNavMeshQuery};
    dtQueryFilter filter;
    Vec3 searchExtents{1, 2, 1};
};
NavState& Nav() {
    static NavState state;
    return state;
}

template <class T, void (*Free)(T*)>
using RecastPtr = std::unique_ptr<T, decltype([](T* p) { Free(p); })>;

// Takes enabled, solid colliders that have no rigidbody and are not character controllers, so that
// things which move do not leave their shape in the mesh. The indices in tris refer to points, so
// verts must keep its order.
void GatherGround(std::vector<float>& verts, std::vector<int>& tris) {
    std::vector<Vec3> points;
    for (Component* c : Lifecycle::AllComponents()) {
        auto* collider = dynamic_cast<Collider*>(c);
        if (!collider || !collider->ActiveAndEnabled() || collider->IsTrigger()) continue;
        if (collider->AttachedRigidbody() || dynamic_cast<CharacterController*>(collider)) continue;
        collider->AppendTriangles(points, tris);
    }
    for (Vec3 p : points) verts.insert(verts.end(), {p.x, p.y, p.z});
}

bool Nearest(Vec3 at, Vec3 extents, dtPolyRef& ref, Vec3& point) {
    NavState& nav = Nav();
    if (!nav.query) return false;
    float found[3];
    // Detour reports success with a zero reference when the box holds no polygon, so both are
    // tested. The extents are half sizes, measured from the centre.
    if (dtStatusFailed(nav.query->findNearestPoly(&at.x, &extents.x, &nav.filter, &ref, found)) || !ref) return false;
    point = {found[0], found[1], found[2]};
    return true;
}

}  // namespace

// Called by Build and by each agent that is enabled; the flag keeps the system from being added
// twice, which would move agents twice per frame.
void NavMesh::Install() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    Engine::AddSystem(Phase::Animate, "Navigation", [] { NavAgent::StepAll(Time::Delta()); });
}

bool NavMesh::Ready() {
    return Nav().query != nullptr;
}

void NavMesh::Clear() {
    Nav().query.reset();
    Nav().mesh.reset();
}

bool NavMesh::Build(const NavMeshSettings& settings) {
    Install();
    // The old mesh goes first, so after a failed build Ready is false and new destinations stay
    // pending until a build succeeds.
    Clear();
    std::vector<float> verts;
    std::vector<int> tris;
    GatherGround(verts, tris);
    const int nverts = int(verts.size() / 3), ntris = int(tris.size() / 3);
    if (ntris == 0) {
        Log::Warning("no static colliders to walk on: the navigation mesh is empty");
        return false;
    }
    rcContext ctx(false);
    rcConfig cfg{};
    rcCalcBounds(verts.data(), nverts, cfg.bmin, cfg.bmax);
    const float extent = std::max(cfg.bmax[0] - cfg.bmin[0], cfg.bmax[2] - cfg.bmin[2]);
    cfg.cs = settings.cellSize > 0 ? settings.cellSize : settings.agentRadius / 2;
    // An agent radius of 0.5 asks for cells of 0.25, but ground 512 units wide raises them to 512
    // / 1024 = 0.5 to stay within the grid limit. The last bound keeps the size above zero for the
    // divisions below.
    cfg.cs = std::max({cfg.cs, extent / MAX_GRID_CELLS_PER_SIDE, 1e-3f});
    cfg.ch = std::max(cfg.cs / 2, 1e-3f);
    cfg.walkableSlopeAngle = settings.maxSlope;
    // Recast wants these in cells. Height and radius round up and climb rounds down, so rounding
    // never lets an agent through where it would not fit: with cells 0.25 high, a climb of 0.4
    // becomes 1 cell, not 2.
    cfg.walkableHeight = int(std::ceil(settings.agentHeight / cfg.ch));
    cfg.walkableClimb = int(std::floor(settings.maxClimb / cfg.ch));
    cfg.walkableRadius = int(std::ceil(settings.agentRadius / cfg.cs));
    cfg.maxEdgeLen = int(12 / cfg.cs);
    cfg.maxSimplificationError = 1.3f;
    cfg.minRegionArea = MIN_REGION_CELLS;
    cfg.mergeRegionArea = MERGE_REGION_CELLS;
    cfg.maxVertsPerPoly = VERTS_PER_POLY;
    cfg.detailSampleDist = cfg.cs * 6;
    cfg.detailSampleMaxError = cfg.ch;
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);

    RecastPtr<rcHeightfield, rcFreeHeightField> solid(rcAllocHeightfield());
    std::vector<unsigned char> areas(size_t(ntris), 0);
    RecastPtr<rcCompactHeightfield, rcFreeCompactHeightfield> compact(rcAllocCompactHeightfield());
    RecastPtr<rcContourSet, rcFreeContourSet> contours(rcAllocContourSet());
    RecastPtr<rcPolyMesh, rcFreePolyMesh> polys(rcAllocPolyMesh());
    RecastPtr<rcPolyMeshDetail, rcFreePolyMeshDetail> detail(rcAllocPolyMeshDetail());
    bool ok = rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch);
    if (ok) {
        // Areas start at 0, which Recast treats as not walkable; this marks only the triangles
        // that face up and are no steeper than the slope limit.
        rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, verts.data(), nverts, tris.data(), ntris, areas.data());
        ok = rcRasterizeTriangles(&ctx, verts.data(), nverts, tris.data(), areas.data(), ntris, *solid,
                                  cfg.walkableClimb);
    }
    if (ok) {
        // The filters work on the solid spans and must run before the compact field is built from
        // them. They let low steps be climbed, then remove ledges and places without headroom.
        rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
        rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
        rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);
        // Each stage reads the output of the one before, and the chain stops at the first failure.
        // Erosion comes before the regions so that the polygons keep the agent's radius away from
        // walls, and the regions need the distance field.
        ok = rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *compact) &&
             rcErodeWalkableArea(&ctx, cfg.walkableRadius, *compact) && rcBuildDistanceField(&ctx, *compact) &&
             rcBuildRegions(&ctx, *compact, 0, cfg.minRegionArea, cfg.mergeRegionArea) &&
             rcBuildContours(&ctx, *compact, cfg.maxSimplificationError, cfg.maxEdgeLen, *contours) &&
             rcBuildPolyMesh(&ctx, *contours, cfg.maxVertsPerPoly, *polys) &&
             rcBuildPolyMeshDetail(&ctx, *polys, *compact, cfg.detailSampleDist, cfg.detailSampleMaxError, *detail);
    }
    if (!ok || polys->npolys == 0) {
        Log::Warning("the navigation mesh has no walkable polygons");
        return false;
    }
    // Detour's filter passes only polygons that share a flag with it, so each one needs a flag to
    // be found at all. Area 0 is the one that bit 0 of SamplePosition's areaMask stands for.
    for (int i = 0; i < polys->npolys; ++i) {
        polys->areas[i] = 0;
        polys->flags[i] = WALKABLE_FLAG;
    }

    dtNavMeshCreateParams params{};
    params.verts = polys->verts;
    params.vertCount = polys->nverts;
    params.polys = polys->polys;
    params.polyAreas = polys->areas;
    params.polyFlags = polys->flags;
    params.polyCount = polys->npolys;
    params.nvp = polys->nvp;
    params.detailMeshes = detail->meshes;
    params.detailVerts = detail->verts;
    params.detailVertsCount = detail->nverts;
    params.detailTris = detail->tris;
    params.detailTriCount = detail->ntris;
    // These three are in world units, unlike the cell counts in cfg.
    params.walkableHeight = settings.agentHeight;
    params.walkableRadius = settings.agentRadius;
    params.walkableClimb = settings.maxClimb;
    rcVcopy(params.bmin, polys->bmin);
    rcVcopy(params.bmax, polys->bmax);
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    params.buildBvTree = true;
    unsigned char* data = nullptr;
    int dataSize = 0;
    if (!dtCreateNavMeshData(&params, &data, &dataSize)) {
        Log::Warning("the navigation mesh could not be packed");
        return false;
    }
    NavState& nav = Nav();
    nav.mesh.reset(dtAllocNavMesh());
    // On success the mesh owns data and frees it, as the flag asks. On failure it is still ours,
    // hence the dtFree.
    if (dtStatusFailed(nav.mesh->init(data, dataSize, DT_TILE_FREE_DATA))) {
        dtFree(data);
        Clear();
        return false;
    }
    nav.query.reset(dtAllocNavMeshQuery());
    if (dtStatusFailed(nav.query->init(nav.mesh.get(), MAX_QUERY_NODES))) {
        Clear();
        return false;
    }
    nav.filter.setIncludeFlags(WALKABLE_FLAG);
    nav.searchExtents = {settings.agentRadius * 2, settings.agentHeight, settings.agentRadius * 2};
    return true;
}

bool NavMesh::SamplePosition(Vec3 near, NavMeshHit& hit, float maxDistance, int areaMask) {
    if (!(areaMask & 1) || maxDistance <= 0) return false;
    dtPolyRef ref = 0;
    Vec3 point;
    if (!Nearest(near, Vec3{maxDistance}, ref, point)) return false;
    const float distance = glm::distance(near, point);
    // The search covers a box, whose corners lie farther away than maxDistance: for 5 they are
    // about 8.7 from the centre. The hit is written only on success.
    if (distance > maxDistance) return false;
    hit = {point, distance};
    return true;
}

// Returns true only when the end polygon is reached. If it is not, the corners still lead as near
// as the search got, and NavAgent::Plan walks such a partial path.
bool NavMesh::CalculatePath(Vec3 from, Vec3 to, std::vector<Vec3>& corners) {
    corners.clear();
    NavState& nav = Nav();
    dtPolyRef startRef = 0, endRef = 0;
    Vec3 start, end;
    if (!Nearest(from, nav.searchExtents, startRef, start) || !Nearest(to, nav.searchExtents, endRef, end))
        return false;
    dtPolyRef path[MAX_PATH_POLYS];
    int count = 0;
    nav.query->findPath(startRef, endRef, &start.x, &end.x, &nav.filter, path, &count, MAX_PATH_POLYS);
    if (count == 0) return false;
    const bool reached = path[count - 1] == endRef;
    // Pulls the end onto the last polygon reached, so that the straight path finishes inside the
    // polygons it was given.
    if (!reached) nav.query->closestPointOnPoly(path[count - 1], &end.x, &end.x, nullptr);
    float straight[MAX_PATH_POLYS * 3];
    int cornerCount = 0;
    nav.query->findStraightPath(&start.x, &end.x, path, count, straight, nullptr, nullptr, &cornerCount,
                                MAX_PATH_POLYS);
    for (int i = 0; i < cornerCount; ++i)
        corners.push_back({straight[i * 3], straight[i * 3 + 1], straight[i * 3 + 2]});
    return reached && !corners.empty();
}

}  // namespace engine
