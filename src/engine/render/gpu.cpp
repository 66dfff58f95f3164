/*
 * Builds shader programs when they are first asked for and keeps them, with two shared textures
 * and the draw counters, in the State that S() returns. Flat and Lit put a version line and
 * defines before the shared sources, so one text yields many builds. CountDraw adds up what has
 * been sent and calls Flush once a limit of the FlushRule is reached. After a context is lost,
 * Forget empties the programs and textures, and the next request for each makes it again.
 */
#include "engine/render/gpu.hpp"

#include <algorithm>
#include <array>
#include <string>

#include "engine/core/log.hpp"
#include "engine/render/image.hpp"

namespace engine::gpu {

namespace {

// Complete with its own version line, since it is the same for each effect. GLSL accepts #version
// only at the very start, so the text begins right after the bracket; kFlatFragment has none
// because Flat writes the version and EFFECT ahead of it.
constexpr const char* kFlatVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProj;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = uViewProj * vec4(aPosition, 1.0);
})";

// One build per effect, so that the plain one is a bare texture times colour, which a software rasteriser
// draws on its quickest path.
constexpr const char* kFlatFragment = R"(
precision mediump float;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
#if EFFECT == 3
    fragColor = vColor;
#else
    vec4 t = texture(uTexture, vUv);
#if EFFECT == 1
    t.rgb = vec3(dot(t.rgb, vec3(0.299, 0.587, 0.114)));
#elif EFFECT == 2
    t.rgb = vec3(1.0);
#endif
    fragColor = t * vColor;
#endif
})";

// Each out here needs an in of the same type and flatness in kLitFragment, so a change to the #if
// branches of one has to be made in the other. The sun's share is wrap squared: a face turned to
// the light gets 1, one edge-on 0.5 * 0.5 = 0.25 and one turned away 0. The 1e-6 floor keeps
// inversesqrt off zero when the light and the eye lie in opposite directions.
constexpr const char* kLitVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform mat4 uModel;
uniform mat4 uViewProj;
uniform mat3 uNormalMatrix;
uniform vec4 uTilingOffset;
uniform vec4 uColor;
uniform vec3 uViewPosition;
uniform vec3 uToLight;       // unit length
uniform vec3 uLightColor;
uniform vec3 uAmbientMiddle;  // halfway from the ground colour to the sky's
uniform vec3 uAmbientSlope;   // half the way from the ground colour to the sky's
out vec2 vUv;
#if CORNER_GLOSS
// The highlight and the rim too are worked out at the corners and spread over the triangle: for large flat
// surfaces cut into pieces small enough that neither changes to the eye across one.
out vec4 vShade;
#if TEXTURED
out float vGloss;
#endif
#elif LIT
// The colour times the light that does not depend on where the eye is: the ambient and the sun (exact at the
// corners, and on a curved surface spread smoothly between them). What a triangle's corners share is not spread
// over it: a flat face's, when its colour is alike over it, comes flat.
#if FLAT_SHADE
flat out vec4 vShade;
#else
out vec4 vShade;
#endif
out vec3 vToEye;
#if FACETED
// Across a flat face the normal is one, so its dot products with the light and with the eye minus the point
// are one and linear: interpolated, they lose nothing, and the pixels need not build the normal.
flat out float vToLightness;
out float vFacingLength;  // the normal dotted with the eye minus the point, not yet divided by its length
#else
out vec3 vNormal;
#endif
out float vToLightLength;  // the light's direction dotted with the eye minus the point, linear too
#elif FLAT_SHADE
flat out vec4 vShade;
#else
out vec4 vShade;
#endif
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vUv = aUv * uTilingOffset.xy + uTilingOffset.zw;
#if COLOURED
    vec4 colour = uColor * aColor;
#else
    vec4 colour = uColor;
#endif
#if CORNER_GLOSS
    vec3 n = normalize(uNormalMatrix * aNormal);
    vec3 toEye = normalize(uViewPosition - world.xyz);
    float toLightness = dot(n, uToLight);
    float wrap = toLightness * 0.5 + 0.5;
    float facing = dot(n, toEye);
    // The same highlight and rim as the pixels' below, from unit vectors.
    float h = max((toLightness + facing) * inversesqrt(max(2.3072286 + 2.3072286 * dot(uToLight, toEye), 1e-6)), 0.0);
    float h2 = h * h, h4 = h2 * h2, h8 = h4 * h4;
    float r = 0.4932424 - 0.4932424 * max(facing, 0.0);
    float gloss = h8 * h8 * h8 + r * r * r;
    vec3 shade = colour.rgb * (uAmbientMiddle + uAmbientSlope * n.y + uLightColor * wrap * wrap);
#if TEXTURED
    vShade = vec4(shade, colour.a);
    vGloss = gloss;
#else
    vShade = vec4(shade + vec3(gloss), colour.a);
#endif
#elif LIT
    vec3 n = normalize(uNormalMatrix * aNormal);
    // The eye minus the point is linear across a triangle, so interpolating it loses nothing.
    vec3 toEye = uViewPosition - world.xyz;
    vToEye = toEye;
    float toLightness = dot(n, uToLight);
    float wrap = toLightness * 0.5 + 0.5;
    // The ground colour below, the sky's above: a mix by n.y * 0.5 + 0.5, written as one step. Half-Lambert
    // keeps the shadow side from going dark.
    vShade = vec4(colour.rgb * (uAmbientMiddle + uAmbientSlope * n.y + uLightColor * wrap * wrap), colour.a);
    vToLightLength = dot(uToLight, toEye);
#if FACETED
    vToLightness = toLightness;
    vFacingLength = dot(n, toEye);
#else
    vNormal = n;
#endif
#else
    vShade = colour;
#endif
    gl_Position = uViewProj * world;
})";

// A faint rim and a soft highlight make shapes read as glossy toys rather than flat cards; they depend on where
// the eye is, so they are worked out for each pixel. A software rasteriser runs this for every pixel, and each
// step costs there, so all else comes ready from the corners (the colour, the ambient and the sun) or from the
// CPU (what is the same for a whole draw). Each kind of mesh gets its own build of it, with only the work it
// needs: an untextured mesh samples no texture, an unlit one computes no light.
constexpr const char* kLitFragment = R"(
precision mediump float;
in vec2 vUv;
#if CORNER_GLOSS
in vec4 vShade;
#if TEXTURED
in float vGloss;
#endif
#elif FLAT_SHADE
flat in vec4 vShade;
#else
in vec4 vShade;
#endif
#if LIT && !CORNER_GLOSS
in vec3 vToEye;
#if FACETED
flat in float vToLightness;
in float vFacingLength;
#else
in vec3 vNormal;
uniform highp vec3 uToLight;
#endif
in float vToLightLength;
#endif
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
#if TEXTURED
    vec4 base = texture(uTexture, vUv) * vShade;
#else
    vec4 base = vShade;
#endif
#if CORNER_GLOSS
#if TEXTURED
    fragColor = vec4(base.rgb + vec3(vGloss), base.a);
#else
    fragColor = base;
#endif
#elif LIT
#if FACETED
    float toEyeScale = inversesqrt(dot(vToEye, vToEye));
    float toLightness = vToLightness;
    float facing = vFacingLength * toEyeScale;
    float lightToEye = vToLightLength * toEyeScale;
#else
    // Dot products of the vectors as they come, scaled after: cheaper than making them unit first.
    float normalScale = inversesqrt(dot(vNormal, vNormal));
    float toEyeScale = inversesqrt(dot(vToEye, vToEye));
    float toLightness = dot(vNormal, uToLight) * normalScale;
    float facing = dot(vNormal, vToEye) * (normalScale * toEyeScale);
    float lightToEye = vToLightLength * toEyeScale;
#endif
    // The cosine to the half-way vector without building it: |l + e|^2 = 2 + 2 l.e for unit l and e. The
    // highlight's strength rides in as a factor k on that cosine, (k h)^24 = 0.18 h^24, so 2 / k^2 stands for 2.
    // Unit vectors keep h at most 1, so only its lower end is clamped.
    float h = max((toLightness + facing) * inversesqrt(max(2.3072286 + 2.3072286 * lightToEye, 1e-6)), 0.0);
    // Whole powers by multiplying: a software rasteriser turns pow into a log and an exp per pixel.
    float h2 = h * h, h4 = h2 * h2, h8 = h4 * h4;
    float highlight = h8 * h8 * h8;  // 0.18 h^24
    // The rim's strength the same way: (c (1 - f))^3 = 0.12 (1 - f)^3.
    float r = 0.4932424 - 0.4932424 * max(facing, 0.0);
    float rim = r * r * r;
    fragColor = vec4(base.rgb + vec3(highlight + rim), base.a);
#else
    fragColor = base;
#endif
})";

// A source that does not compile is logged and its handle still returned, so Link goes on with it
// and logs a failure of its own.
GLuint Compile(GLenum kind, const char* source) {
    GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char text[1024] = {};
        glGetShaderInfoLog(shader, sizeof text, nullptr, text);
        Log::Error(fmt::format("shader does not compile: {}", text));
    }
    return shader;
}

// The id is not zero even when linking failed, so Flat and Lit take their slot as filled and do
// not compile and log again at each draw.
GLuint Link(const char* vertex, const char* fragment) {
    GLuint program = glCreateProgram();
    GLuint vs = Compile(GL_VERTEX_SHADER, vertex);
    GLuint fs = Compile(GL_FRAGMENT_SHADER, fragment);
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // Deleting only marks them: GL keeps an attached shader until its program goes.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        char text[1024] = {};
        glGetProgramInfoLog(program, sizeof text, nullptr, text);
        Log::Error(fmt::format("shader does not link: {}", text));
    }
    return program;
}

// The lit programs sit in a table of 2^6 = 64 slots indexed straight by the six flags. A slot
// never asked for stays at id 0 and costs no compile.
struct State {
    std::array<FlatProgram, FLAT_EFFECTS> flat;
    // by textured, lit, coloured, faceted, colour by face, gloss at the corners
    std::array<std::array<std::array<std::array<std::array<std::array<LitProgram, 2>, 2>, 2>, 2>, 2>, 2> lit;
    std::shared_ptr<Texture> white, softDot;
    int drawCalls = 0, triangles = 0;
    int waitingDraws = 0, waitingTriangles = 0;  // sent since the last flush
};
State& S() {
    static State state;
    return state;
}

}  // namespace

// Links the build on the first request, which therefore needs a current context; later ones return
// the cached slot. The reference stays good for the whole run, but Forget resets the program
// behind it.
const FlatProgram& Flat(int effect) {
    FlatProgram& p = S().flat[std::clamp(effect, 0, FLAT_EFFECTS - 1)];
    if (!p.id) {
        const std::string fragment = fmt::format("#version 300 es\n#define EFFECT {}\n{}", effect, kFlatFragment);
        p.id = Link(kFlatVertex, fragment.c_str());
        p.viewProj = glGetUniformLocation(p.id, "uViewProj");
        p.texture = glGetUniformLocation(p.id, "uTexture");
    }
    return p;
}

// Flags that cannot matter are cleared before the table is indexed, so that such requests share
// one slot. Lit(true, false, true, true, false, true) is unlit, loses faceted and glossAtCorners,
// and lands in slot [1][0][1][0][0][0].
const LitProgram& Lit(bool textured, bool lit, bool coloured, bool faceted, bool colourByFace, bool glossAtCorners) {
    faceted = faceted && lit;                 // an unlit mesh has no use for its normals
    colourByFace = colourByFace && coloured;  // nor one without colours for how they are spread
    glossAtCorners = glossAtCorners && lit;   // nor gloss
    LitProgram& p = S().lit[textured][lit][coloured][faceted][colourByFace][glossAtCorners];
    if (!p.id) {
        // The colour and light are one over each triangle when its colour is and the light does not change
        // over it: no light, or a flat face whose gloss is worked out for each pixel.
        const bool flatShade = (!coloured || colourByFace) && (!lit || (faceted && !glossAtCorners));
        // Written as 1 and 0 because fmt would print a bool as a word, which #if cannot evaluate.
        // An untextured, lit, coloured, faceted mesh with colour by face gets FLAT_SHADE 1; with
        // glossAtCorners it gets 0, since the highlight then differs from corner to corner and has
        // to be spread.
        const std::string defines = fmt::format(
            "#version 300 es\n#define TEXTURED {}\n#define LIT {}\n#define COLOURED {}\n#define FACETED {}\n"
            "#define FLAT_SHADE {}\n#define CORNER_GLOSS {}\n",
            textured ? 1 : 0, lit ? 1 : 0, coloured ? 1 : 0, faceted ? 1 : 0, flatShade ? 1 : 0,
            glossAtCorners ? 1 : 0);
        const std::string vertex = defines + kLitVertex, fragment = defines + kLitFragment;
        p.id = Link(vertex.c_str(), fragment.c_str());
        // A uniform this build does not use, such as uToLight in an unlit one, gives -1. GL
        // ignores a value sent to location -1, so one drawing path can send the whole set to each
        // build.
        p.model = glGetUniformLocation(p.id, "uModel");
        p.viewProj = glGetUniformLocation(p.id, "uViewProj");
        p.normalMatrix = glGetUniformLocation(p.id, "uNormalMatrix");
        p.color = glGetUniformLocation(p.id, "uColor");
        p.texture = glGetUniformLocation(p.id, "uTexture");
        p.tilingOffset = glGetUniformLocation(p.id, "uTilingOffset");
        p.toLight = glGetUniformLocation(p.id, "uToLight");
        p.lightColor = glGetUniformLocation(p.id, "uLightColor");
        p.ambientMiddle = glGetUniformLocation(p.id, "uAmbientMiddle");
        p.ambientSlope = glGetUniformLocation(p.id, "uAmbientSlope");
        p.viewPosition = glGetUniformLocation(p.id, "uViewPosition");
    }
    return p;
}

const std::shared_ptr<Texture>& White() {
    if (!S().white) S().white = Texture::Create(Image(1, 1, Color{1, 1, 1, 1}));
    return S().white;
}

const std::shared_ptr<Texture>& SoftDot() {
    if (!S().softDot) {
        constexpr int kSize = 64;
        Image dot(kSize, kSize, Color{1, 1, 1, 0});
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) {
                // Pixel centres mapped to -1..1: x = 0 gives -0.984 and x = 63 gives 0.984, so the
                // blot is symmetrical about the middle.
                const float dx = (x + 0.5f) / kSize * 2 - 1, dy = (y + 0.5f) / kSize * 2 - 1;
                const float d = std::sqrt(dx * dx + dy * dy);
                const float a = Clamp01(1 - d);
                // Smoothstep, level at both ends, so there is no peak in the middle and no visible
                // rim: a = 0.25 gives 0.0625 * 2.5 = 0.156, and a = 0.5 stays 0.5.
                dot.Set(x, y, Color{1, 1, 1, a * a * (3 - 2 * a)});
            }
        S().softDot = Texture::Create(dot);
    }
    return S().softDot;
}

FlushRule& Flushing() {
    static FlushRule rule;
    return rule;
}

// Belongs after the GL draw it counts, since a flush triggered here covers only what was already
// sent. With the default limit of 8000 triangles, three draws of 3000 count up to 3000, 6000 and
// 9000; the third flushes and the waiting counts go back to 0.
void CountDraw(int triangles) {
    ++S().drawCalls;
    S().triangles += triangles;
    const FlushRule& rule = Flushing();
    S().waitingDraws += 1;
    S().waitingTriangles += triangles;
    if ((rule.draws > 0 && S().waitingDraws >= rule.draws) ||
        (rule.triangles > 0 && S().waitingTriangles >= rule.triangles))
        Flush();
}

// Hands the commands over without waiting for them to finish, as glFinish would. The waiting
// counts restart here, so a flush made from outside also begins a new portion; the frame's totals
// stay.
void Flush() {
    glFlush();
    S().waitingDraws = S().waitingTriangles = 0;
}
void ResetCounters() {
    S().drawCalls = S().triangles = 0;
}
int DrawCalls() {
    return S().drawCalls;
}
int Triangles() {
    return S().triangles;
}

namespace {
uint32_t generation = 1;
}
uint32_t Generation() {
    return generation;
}
void NextGeneration() {
    ++generation;
}

// Deletes no program, as the handles died with their context. The remembered uniform values go
// together with the ids: a newly linked program starts with its uniforms at zero, and a stale
// memory would keep them from being sent. The generation is not raised here; an object that goes
// by it can tell its context is gone only after NextGeneration, which matters for the two textures
// released here.
void Forget() {
    State& s = S();
    s.flat = {};
    s.lit = {};
    s.white.reset();
    s.softDot.reset();
}

}  // namespace engine::gpu
