#include "engine/render/batch.hpp"

#include <cstddef>

#include "engine/render/gpu.hpp"

namespace engine {

namespace {
// How many pieces one new piece may be tested against while it looks back for a draw to join: bounds the
// cost on crowded screens, where giving up only costs a draw call.
constexpr size_t REORDER_MAX_TESTS = 4096;

constexpr float BATCH_FAR = 1e30f;
}  // namespace

uint32_t PackColor(Color c) {
    auto byte = [](float v) { return static_cast<uint32_t>(Clamp01(v) * 255.f + 0.5f); };
    return byte(c.r) | byte(c.g) << 8 | byte(c.b) << 16 | byte(c.a) << 24;
}

Batch& Batch::Get() {
    static Batch batch;
    return batch;
}

void Batch::EnsureBuffers() {
    if (vao_) return;
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glGenBuffers(1, &ibo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(FlatVertex),
                          reinterpret_cast<void*>(offsetof(FlatVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(FlatVertex),
                          reinterpret_cast<void*>(offsetof(FlatVertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(FlatVertex),
                          reinterpret_cast<void*>(offsetof(FlatVertex, color)));
    glBindVertexArray(0);
}

void Batch::Begin(const Mat4& viewProj, bool depthTest, bool flat) {
    Flush();
    viewProj_ = viewProj;
    depthTest_ = depthTest;
    flat_ = flat;
}

Batch::Draw& Batch::NewDraw(size_t at) {
    const size_t slot = order_.size();
    if (slot == pool_.size()) pool_.emplace_back();
    Draw& draw = pool_[slot];
    draw.state = state_;
    draw.indices.clear();
    draw.pieces.clear();
    draw.bounds = {Vec2{BATCH_FAR}, Vec2{-BATCH_FAR}};
    order_.insert(order_.begin() + static_cast<std::ptrdiff_t>(at), slot);
    return draw;
}

// On a flat run the pieces lie in the target's pixels, like the scissor: one wholly outside it draws nothing
// (cards scrolled out of a window), and is better not sent at all.
bool Batch::Clipped(const Box& box) const {
    if (!flat_ || !reorderAllowed_ || depthTest_ || !state_.scissor) return false;
    const Vec4& s = *state_.scissor;
    return !box.Overlaps({{s.x, s.y}, {s.x + s.z, s.y + s.w}});
}

bool Batch::Covers(const Draw& draw, const Box& box) const {
    if (!draw.bounds.Overlaps(box)) return false;
    for (const Box& piece : draw.pieces)
        if (piece.Overlaps(box)) return true;
    return false;
}

// A piece must come after every draw that holds a piece it overlaps, and may go anywhere after the last of
// them: what it moves ahead of lies elsewhere on the screen, so no pixel changes. It joins the first draw
// there in its own state, or else starts one right behind that last draw, where later pieces can join it.
Batch::Draw& Batch::DrawFor(const Box& box) {
    const bool reorder = flat_ && reorderAllowed_ && !depthTest_;
    if (!reorder) {
        if (!order_.empty() && pool_[order_.back()].state == state_) return pool_[order_.back()];
        return NewDraw(order_.size());
    }
    size_t after = 0;  // the first place the piece may go
    Draw* target = nullptr;
    size_t tests = 0;
    for (size_t d = order_.size(); d-- > 0;) {
        Draw& draw = pool_[order_[d]];
        if (draw.state == state_) target = &draw;
        tests += draw.pieces.size();
        if (tests > REORDER_MAX_TESTS || Covers(draw, box)) {
            after = d + 1;
            break;
        }
    }
    if (!target) target = &NewDraw(after);
    target->pieces.push_back(box);
    target->bounds = {glm::min(target->bounds.min, box.min), glm::max(target->bounds.max, box.max)};
    return *target;
}

void Batch::Add(const Texture* texture, const FlatVertex* vertices, size_t vertexCount, const uint32_t* indices,
                size_t indexCount) {
    if (indexCount == 0) return;
    state_.texture = texture ? texture : gpu::White().get();
    state_.plain = !texture;
    // Only the vertices these triangles use: a mesh of several textures passes all of its vertices each time.
    Box box{Vec2{BATCH_FAR}, Vec2{-BATCH_FAR}};
    for (size_t i = 0; i < indexCount; ++i) {
        const Vec2 p(vertices[indices[i]].position);
        box.min = glm::min(box.min, p);
        box.max = glm::max(box.max, p);
    }
    if (Clipped(box)) return;
    Draw& draw = DrawFor(box);
    const auto base = static_cast<uint32_t>(vertices_.size());
    vertices_.insert(vertices_.end(), vertices, vertices + vertexCount);
    for (size_t i = 0; i < indexCount; ++i) draw.indices.push_back(base + indices[i]);
}

void Batch::Quad(const Texture* texture, const Vec3 corners[4], Vec4 uv, uint32_t color) {
    const FlatVertex v[4] = {{corners[0], {uv.x, uv.y}, color},
                             {corners[1], {uv.x, uv.w}, color},
                             {corners[2], {uv.z, uv.w}, color},
                             {corners[3], {uv.z, uv.y}, color}};
    static constexpr uint32_t kIndices[6] = {0, 1, 2, 0, 2, 3};
    Add(texture, v, 4, kIndices, 6);
}

void Batch::SetEffect(int effect) {
    state_.effect = effect;
}

void Batch::SetScissor(std::optional<Vec4> rect) {
    state_.scissor = rect;
}

void Batch::SetOpaque(bool opaque) {
    state_.opaque = opaque;
}

int Batch::ProgramOf(const State& state) {
    return state.plain ? gpu::FLAT_COLOUR_ONLY : state.effect;
}

void Batch::Send(const Draw& draw, size_t firstIndex, const Draw* previous) {
    if (!previous || ProgramOf(previous->state) != ProgramOf(draw.state)) {
        const gpu::FlatProgram& program = gpu::Flat(ProgramOf(draw.state));
        glUseProgram(program.id);
        if (program.sentViewProj != viewProj_) {
            glUniformMatrix4fv(program.viewProj, 1, GL_FALSE, &viewProj_[0][0]);
            glUniform1i(program.texture, 0);
            program.sentViewProj = viewProj_;
        }
    }
    if (!previous || previous->state.texture != draw.state.texture)
        glBindTexture(GL_TEXTURE_2D, draw.state.texture->Handle());
    if (!previous || previous->state.opaque != draw.state.opaque) {
        if (draw.state.opaque)
            glDisable(GL_BLEND);
        else
            glEnable(GL_BLEND);
    }
    if (!previous || previous->state.scissor != draw.state.scissor) {
        if (const auto& s = draw.state.scissor) {
            glEnable(GL_SCISSOR_TEST);
            glScissor(static_cast<GLint>(s->x), static_cast<GLint>(s->y), static_cast<GLsizei>(std::max(0.f, s->z)),
                      static_cast<GLsizei>(std::max(0.f, s->w)));
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
    }
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(draw.indices.size()), GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(firstIndex * sizeof(uint32_t)));
    gpu::CountDraw(static_cast<int>(draw.indices.size() / 3));
}

void Batch::Flush() {
    if (order_.empty()) {
        vertices_.clear();
        return;
    }
    EnsureBuffers();
    allIndices_.clear();
    for (size_t slot : order_)
        allIndices_.insert(allIndices_.end(), pool_[slot].indices.begin(), pool_[slot].indices.end());

    glActiveTexture(GL_TEXTURE0);
    glEnable(GL_BLEND);
    // Colour blends over; alpha accumulates coverage so render textures keep a usable alpha.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_CULL_FACE);
    if (depthTest_) {
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
    } else {
        glDisable(GL_DEPTH_TEST);
    }
    glDepthMask(GL_FALSE);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(FlatVertex)), vertices_.data(),
                 GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(allIndices_.size() * sizeof(uint32_t)),
                 allIndices_.data(), GL_STREAM_DRAW);
    size_t first = 0;
    const Draw* previous = nullptr;
    for (size_t slot : order_) {
        Send(pool_[slot], first, previous);
        first += pool_[slot].indices.size();
        previous = &pool_[slot];
    }
    glBindVertexArray(0);
    glEnable(GL_BLEND);
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    vertices_.clear();
    order_.clear();
}

void Batch::Forget() {
    vao_ = vbo_ = ibo_ = 0;
    vertices_.clear();
    order_.clear();
}

}  // namespace engine
