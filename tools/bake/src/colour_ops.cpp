#include "colour_ops.hpp"

#include <algorithm>
#include <array>
#include <cmath>

namespace bake {

namespace {
constexpr uint32_t OPAQUE_ENOUGH = 200;
constexpr float GREY_CHROMA = 0.15f;  // below this a pixel has too little colour for a hue turn to show
constexpr float TINT_SATURATION = 0.55f;
constexpr float TINT_LIGHTNESS_CAP = 0.88f;  // pure white would stay white at any saturation

struct Hsl {
    float h, s, l;
};

Hsl ToHsl(Rgba c) {
    const float hi = std::max({c.r, c.g, c.b});
    const float lo = std::min({c.r, c.g, c.b});
    const float l = (hi + lo) / 2;
    if (hi - lo < 1e-6f) return {0, 0, l};
    const float d = hi - lo;
    const float s = l > 0.5f ? d / (2 - hi - lo) : d / (hi + lo);
    float h = 0;
    if (hi == c.r) {
        h = (c.g - c.b) / d + (c.g < c.b ? 6 : 0);
    } else if (hi == c.g) {
        h = (c.b - c.r) / d + 2;
    } else {
        h = (c.r - c.g) / d + 4;
    }
    return {h * 60, s, l};
}

float Channel(float p, float q, float t) {
    if (t < 0) t += 1;
    if (t > 1) t -= 1;
    if (t < 1.f / 6) return p + (q - p) * 6 * t;
    if (t < 0.5f) return q;
    if (t < 2.f / 3) return p + (q - p) * (2.f / 3 - t) * 6;
    return p;
}

Rgba FromHsl(Hsl c, float a) {
    if (c.s <= 0) return {c.l, c.l, c.l, a};
    const float q = c.l < 0.5f ? c.l * (1 + c.s) : c.l + c.s - c.l * c.s;
    const float p = 2 * c.l - q;
    const float h = c.h / 360;
    return {Channel(p, q, h + 1.f / 3), Channel(p, q, h), Channel(p, q, h - 1.f / 3), a};
}
}  // namespace

void TurnHue(Canvas& canvas, float degrees) {
    if (std::fmod(degrees, 360.f) == 0) return;
    uint32_t* p = canvas.Pixels();
    const size_t n = static_cast<size_t>(canvas.Width()) * canvas.Height();
    const float tintHue = std::fmod(degrees + 720.f, 360.f);
    for (size_t i = 0; i < n; ++i) {
        if ((p[i] >> 24) == 0) continue;
        const Rgba c = Unpack(p[i]);
        Hsl hsl = ToHsl(c);
        // Chroma, not HSL saturation, says how much colour there is: a near-white has a high saturation.
        const float chroma = std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b});
        if (chroma < GREY_CHROMA) {
            // Turning the hue of white or grey changes nothing, so those parts take the turn as a pastel tint
            // of that hue instead: a white notepad's colourway is a pink or a sky-blue one.
            const float weight = 1 - chroma / GREY_CHROMA;
            hsl.s = hsl.s * (1 - weight);
            hsl.h = tintHue;
            hsl.s += TINT_SATURATION * weight;
            hsl.l = std::min(hsl.l, TINT_LIGHTNESS_CAP + (hsl.l - TINT_LIGHTNESS_CAP) * (1 - weight));
        } else {
            hsl.h = std::fmod(hsl.h + degrees + 720.f, 360.f);
        }
        p[i] = Pack(FromHsl(hsl, c.a));
    }
    canvas.MarkDirty();
}

Rgba MedianColour(const Canvas& canvas) {
    std::array<std::array<int, 256>, 3> counts{};
    int total = 0;
    const uint32_t* p = canvas.Pixels();
    const size_t n = static_cast<size_t>(canvas.Width()) * canvas.Height();
    for (size_t i = 0; i < n; ++i) {
        if ((p[i] >> 24) < OPAQUE_ENOUGH) continue;
        const Rgba c = Unpack(p[i]);
        ++counts[0][static_cast<int>(c.r * 255)];
        ++counts[1][static_cast<int>(c.g * 255)];
        ++counts[2][static_cast<int>(c.b * 255)];
        ++total;
    }
    if (total == 0) return {0.8f, 0.6f, 0.9f, 1};
    std::array<float, 3> median{};
    for (int channel = 0; channel < 3; ++channel) {
        int seen = 0;
        for (int v = 0; v < 256; ++v) {
            seen += counts[channel][v];
            if (seen * 2 >= total) {
                median[channel] = v / 255.f;
                break;
            }
        }
    }
    return {median[0], median[1], median[2], 1};
}

Rgba Shade(Rgba c, float amount) {
    Hsl hsl = ToHsl(c);
    hsl.l = std::clamp(hsl.l + amount, 0.f, 1.f);
    return FromHsl(hsl, c.a);
}

}  // namespace bake
