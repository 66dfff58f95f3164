/*
 * Adds the sticker look to a painted figure in separate passes. The rim is computed pixel by pixel
 * from the distance to the figure's outline, while sheen, sparkles and silhouette are drawn with
 * cairo. The rarity picks a finish, which the rim and sparkles use to choose their colours. The
 * rim pass replaces the canvas it is given; sheen and sparkles draw onto theirs.
 */
#include "sticker_finish.hpp"

#include <algorithm>
#include <cmath>
#include <random>

#include "distance_field.hpp"

namespace bake {

namespace {
// Half opacity or more counts as figure, so the outline runs through the middle of an anti-aliased
// edge.
constexpr uint8_t INSIDE = 128;
constexpr float SHADOW_ALPHA = 0.18f;  // the faint lilac line round the rim, so it shows on pale cards
constexpr Rgba SHADOW = Rgb(0x7d55c7);

// A smooth step from 0 to 1 between the two edges, flat at both ends. The edges must differ, as
// their gap is a divisor.
float Smooth(float edge0, float edge1, float x) {
    const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.f, 1.f);
    return t * t * (3 - 2 * t);
}

// Here t is in turns around the figure. The sine runs three full cycles per turn, so the bands
// meet where the turn closes.
Rgba GoldAt(float t) {
    // Bands of light and deep gold around the rim, as on foil.
    const float wave = 0.5f + 0.5f * std::sin(t * 6.2831f * 3);
    const Rgba deep = Rgb(0xe0a11c), light = Rgb(0xfff3c4);
    return {deep.r + (light.r - deep.r) * wave, deep.g + (light.g - deep.g) * wave, deep.b + (light.b - deep.b) * wave,
            1};
}

// Blends between five colours spread around one turn, the last running back into the first. Adding
// 5 keeps the remainder positive for slightly negative t. At t = 0.5, f is 2.5, halfway between
// the third and fourth colours.
Rgba PearlAt(float t) {
    const Rgba stops[] = {Rgb(0xffd6e8), Rgb(0xd5efff), Rgb(0xd2f7ea), Rgb(0xfff3c4), Rgb(0xe9dcff)};
    const float f = std::fmod(t * 5 + 5, 5.f);
    const int i = static_cast<int>(f);
    const Rgba a = stops[i], b = stops[(i + 1) % 5];
    const float u = f - i;
    return {a.r + (b.r - a.r) * u, a.g + (b.g - a.g) * u, a.b + (b.b - a.b) * u, 1};
}
}  // namespace

// The match is exact, including case and spaces.
Finish FinishFor(const std::string& rarity) {
    if (rarity == "Rare") return Finish::Sparkle;
    if (rarity == "Ultra Rare") return Finish::Pearl;
    if (rarity == "Special Edition") return Finish::Pearl;
    if (rarity == "Limited Edition") return Finish::Gold;
    if (rarity == "Glimmie Exclusive") return Finish::PearlGold;
    return Finish::Plain;
}

void AddStickerEdge(Canvas& picture, double width, Finish finish) {
    const int w = picture.Width(), h = picture.Height();
    const std::vector<uint8_t> alpha = picture.Alpha();
    std::vector<bool> inside(alpha.size());
    for (size_t i = 0; i < alpha.size(); ++i) inside[i] = alpha[i] >= INSIDE;
    const std::vector<float> distance = DistanceTo(inside, w, h, false);

    Canvas rim(w, h);
    uint32_t* p = rim.Pixels();
    const float rw = static_cast<float>(width);
    // The combined finish takes the gold rim here; its pearl part has no effect on the edge.
    const bool gold = finish == Finish::Gold || finish == Finish::PearlGold;
    const bool pearl = finish == Finish::Pearl;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const size_t i = static_cast<size_t>(y) * w + x;
            const float d = distance[i];
            // Both the rim and the lilac line have faded to nothing by this distance, so the pixel
            // stays clear.
            if (d > rw + 4) continue;
            // Solid to the rim's width, then a soft lilac line fading out, all anti-aliased.
            const float body = 1 - Smooth(rw - 1, rw + 1, d);
            const float line = (1 - Smooth(rw + 1, rw + 4, d)) * SHADOW_ALPHA;
            Rgba c{1, 1, 1, 1};
            if (gold || pearl) {
                // Turns the direction from the picture's centre into a fraction of a turn, from 0
                // to 1. For gold, the distance then shifts it by 0.08 of a turn across the rim's
                // width, which slants the bands.
                const float around = std::atan2(float(y - h / 2), float(x - w / 2)) / 6.2831f + 0.5f;
                c = gold ? GoldAt(around + d / rw * 0.08f) : PearlAt(around);
            }
            const float a = body + line * (1 - body);
            if (a <= 0) continue;
            const float mix = body / a;
            p[i] = Pack({c.r * mix + SHADOW.r * (1 - mix), c.g * mix + SHADOW.g * (1 - mix),
                         c.b * mix + SHADOW.b * (1 - mix), a});
        }
    }
    // The pixels were written directly, so the surface has to be marked before cairo uses it
    // again.
    rim.MarkDirty();
    // The figure is painted over the finished rim, which hides the part of the rim beneath it.
    // Only then does the result take the picture's place.
    rim.Paint(picture);
    picture = std::move(rim);
}

void AddPearlSheen(Canvas& picture, const Canvas& body) {
    const int w = picture.Width(), h = picture.Height();
    Canvas sheen(w, h);
    cairo_t* cr = sheen.Draw();
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, w, h);
    // These are the same colours as the pearl rim's, so change both lists together.
    const Rgba stops[] = {Rgb(0xffd6e8), Rgb(0xd5efff), Rgb(0xd2f7ea), Rgb(0xfff3c4), Rgb(0xe9dcff)};
    for (int i = 0; i < 5; ++i) cairo_pattern_add_color_stop_rgb(g, i / 4.0, stops[i].r, stops[i].g, stops[i].b);
    cairo_set_source(cr, g);
    // The mask confines the gradient to the body's opacity, so soft edges get a proportionally
    // weaker sheen.
    cairo_mask_surface(cr, body.Surface(), 0, 0);
    cairo_pattern_destroy(g);
    cairo_destroy(cr);

    cr = picture.Draw();
    // Soft light tints the painting while keeping its own light and shade, where normal blending
    // would cover it.
    cairo_set_operator(cr, CAIRO_OPERATOR_SOFT_LIGHT);
    cairo_set_source_surface(cr, sheen.Surface(), 0, 0);
    cairo_paint_with_alpha(cr, 0.85);
    cairo_destroy(cr);
}

// The positions come from the seed, so a rebuild with the same one repeats them. Each random draw
// has its own statement, which fixes their order; adding or moving one changes every sparkle after
// it.
void AddSparkles(Canvas& picture, int count, unsigned seed, Finish finish) {
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> unit(0, 1);
    const double s = picture.Width();
    const bool gold = finish == Finish::Gold || finish == Finish::PearlGold;
    cairo_t* cr = picture.Draw();
    // Even sparkles start at the left side and odd ones at the right, both slightly above centre.
    // Each further pair climbs 0.55 radians towards the top, so without jitter sparkles 0, 2 and 4
    // sit near -2.98, -2.43 and -1.88 radians. From the fourth on the left, they pass the top.
    for (int i = 0; i < count; ++i) {
        // Round the figure, near the top corners and sides, where the margin is.
        const double angle =
            M_PI * (-0.95 + 0.9 * (i % 2) + 0.15 * (unit(random) - 0.5)) + (i / 2) * 0.55 * (i % 2 ? -1 : 1);
        const double reach = s * (0.40 + 0.05 * unit(random));
        const double x = s / 2 + std::cos(angle) * reach;
        const double y = s * 0.48 + std::sin(angle) * reach * 0.95;
        const double r = s * (0.035 + 0.025 * unit(random));
        cairo_new_path(cr);
        cairo_move_to(cr, x, y - r);
        // Both control points of each curve sit close to the centre, which pulls the sides inwards
        // between the four tips.
        cairo_curve_to(cr, x + r * 0.12, y - r * 0.12, x + r * 0.12, y - r * 0.12, x + r, y);
        cairo_curve_to(cr, x + r * 0.12, y + r * 0.12, x + r * 0.12, y + r * 0.12, x, y + r);
        cairo_curve_to(cr, x - r * 0.12, y + r * 0.12, x - r * 0.12, y + r * 0.12, x - r, y);
        cairo_curve_to(cr, x - r * 0.12, y - r * 0.12, x - r * 0.12, y - r * 0.12, x, y - r);
        cairo_close_path(cr);
        cairo_pattern_t* g = cairo_pattern_create_radial(x, y, 0, x, y, r);
        const Rgba tip = gold ? Rgb(0xffd04a) : Rgb(0xa980f0);
        cairo_pattern_add_color_stop_rgb(g, 0, 1, 1, 1);
        cairo_pattern_add_color_stop_rgb(g, 0.35, 1, 0.98, 0.85);
        cairo_pattern_add_color_stop_rgb(g, 1, tip.r, tip.g, tip.b);
        cairo_set_source(cr, g);
        // The path is kept for the white outline stroked below.
        cairo_fill_preserve(cr);
        cairo_pattern_destroy(g);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.9);
        cairo_set_line_width(cr, s * 0.004);
        cairo_stroke(cr);
    }
    cairo_destroy(cr);
}

// Uses the picture only as a mask, so its opacity shapes the result and is multiplied by the
// colour's own alpha.
Canvas Silhouette(const Canvas& picture, Rgba colour) {
    Canvas out(picture.Width(), picture.Height());
    cairo_t* cr = out.Draw();
    cairo_set_source_rgba(cr, colour.r, colour.g, colour.b, colour.a);
    cairo_mask_surface(cr, picture.Surface(), 0, 0);
    cairo_destroy(cr);
    return out;
}

}  // namespace bake
