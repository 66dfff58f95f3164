#include "figure_painter.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <initializer_list>

#include "colour_ops.hpp"
#include "distance_field.hpp"
#include "face_painter.hpp"
#include "limb_painter.hpp"
#include "sticker_finish.hpp"
#include "svg_render.hpp"

namespace bake {

namespace {
// Painted at twice the large size, then halved, so every edge is smooth.
constexpr int WORK = FIGURE_LARGE * 2;
constexpr double ICON_SIDE = 0.68;  // of the picture; the rest is room for limbs, rim and sparkles
constexpr double ICON_TOP = 0.09;
constexpr double FACE_OF_ROOM = 0.95;  // of the largest inscribed circle
constexpr double FACE_MIN = 0.16;      // of the icon's side
constexpr double FACE_MAX = 0.29;
constexpr double RIM = 0.024;  // of the picture
// Silhouettes are white, and the book tints them: a white picture is kept as its alpha alone.
constexpr Rgba SILHOUETTE_WHITE = Rgb(0xffffff);
// Body and faces are cut out of the large frame on this grid, with a cell of empty room around what shows:
// the halved copies the game makes of a cut keep every texel where the whole frame's copy had it, and
// smooth sampling at a cut's edge meets the same clear pixels as before.
constexpr int RIG_GRID = 16;

unsigned SeedOf(const std::string& id) {
    unsigned seed = 2166136261u;
    for (const char c : id) seed = (seed ^ static_cast<unsigned char>(c)) * 16777619u;
    return seed;
}

/// The grid box, on a frame `side` across, that holds everything visible in `parts` with a cell of room.
std::array<int, 4> GridBox(std::initializer_list<const Canvas*> parts, int side) {
    int left = side, top = side, right = 0, bottom = 0;
    for (const Canvas* part : parts) {
        const auto [x, y, w, h] = part->Bounds();
        if (w == 0) continue;
        left = std::min(left, x);
        top = std::min(top, y);
        right = std::max(right, x + w);
        bottom = std::max(bottom, y + h);
    }
    if (right <= left) return {0, 0, RIG_GRID, RIG_GRID};  // nothing shows: one clear cell
    const auto down = [](int v) { return std::max(0, (v - RIG_GRID) / RIG_GRID * RIG_GRID); };
    const auto up = [side](int v) { return std::min(side, (v + 2 * RIG_GRID - 1) / RIG_GRID * RIG_GRID); };
    return {down(left), down(top), up(right) - down(left), up(bottom) - down(top)};
}

Canvas Cut(const Canvas& part, const std::array<int, 4>& box) {
    return part.Cropped(box[0], box[1], box[2], box[3]);
}

int SparklesFor(Finish finish) {
    switch (finish) {
        case Finish::Plain:
            return 0;
        case Finish::Sparkle:
            return 3;
        case Finish::Pearl:
            return 4;
        case Finish::Gold:
            return 4;
        case Finish::PearlGold:
            return 6;
    }
    return 0;
}
}  // namespace

FigurePictures PaintFigure(const FigureRow& desc, const std::string& iconDocument) {
    const double side = WORK * ICON_SIDE;
    Canvas body(WORK, WORK);
    DrawSvg(iconDocument, body, (WORK - side) / 2, WORK * ICON_TOP, side, desc.icon);
    TurnHue(body, desc.hue);

    // The face goes where the most room is, sized to it.
    const std::vector<uint8_t> alpha = body.Alpha();
    const Circle room = LargestInscribedCircle(alpha, WORK, WORK);
    const double faceSize = std::clamp(room.radius * FACE_OF_ROOM, side * FACE_MIN, side * FACE_MAX);
    const double faceX = room.x + desc.faceX / 100 * faceSize;
    const double faceY = room.y + desc.faceY / 100 * faceSize;

    // Limbs behind the body, in its median colour.
    const Rgba limbColour = Shade(MedianColour(body), -0.04f);
    const LimbPlaces places = FindLimbPlaces(alpha, WORK, WORK, faceY, side);
    const unsigned seed = SeedOf(desc.id);
    const bool waving = seed % 3 == 0;
    Canvas limbs(WORK, WORK);
    Canvas arm(WORK, WORK), foot(WORK, WORK);
    {
        cairo_t* cr = limbs.Draw();
        PaintArm(cr, places.leftShoulderX, places.shoulderY, -1, 35, side, limbColour);
        PaintArm(cr, places.rightShoulderX, places.shoulderY, 1, waving ? -40 : 35, side, limbColour);
        PaintFoot(cr, places.leftHipX, places.hipY, side, limbColour);
        PaintFoot(cr, places.rightHipX, places.hipY, side, limbColour);
        cairo_destroy(cr);
        // The rig's parts stand alone, at a known place: an arm pointing right from the middle, a foot below it.
        cr = arm.Draw();
        PaintArm(cr, WORK / 2.0, WORK / 2.0, 1, 0, side, limbColour);
        cairo_destroy(cr);
        cr = foot.Draw();
        PaintFoot(cr, WORK / 2.0, WORK / 2.0, side, limbColour);
        cairo_destroy(cr);
    }

    const Finish finish = FinishFor(desc.rarity);
    Canvas face(WORK, WORK);
    {
        cairo_t* cr = face.Draw();
        PaintFace(cr, faceX, faceY, faceSize, {desc.mouth, desc.eyes, desc.iris});
        cairo_destroy(cr);
    }

    Canvas sticker = limbs.Copy();
    sticker.Paint(body);
    if (finish == Finish::Pearl || finish == Finish::PearlGold) AddPearlSheen(sticker, body);
    sticker.Paint(face);
    AddStickerEdge(sticker, WORK * RIM, finish);

    FigurePictures out;
    out.silhouette = Silhouette(sticker, SILHOUETTE_WHITE).Resized(FIGURE_SILHOUETTE, FIGURE_SILHOUETTE);
    AddSparkles(sticker, SparklesFor(finish), seed, finish);
    out.large = sticker.Halved();
    out.small = out.large.Resized(FIGURE_SMALL, FIGURE_SMALL);

    if (desc.actor) {
        AddStickerEdge(body, WORK * RIM, finish);
        AddStickerEdge(arm, WORK * RIM, finish);
        AddStickerEdge(foot, WORK * RIM, finish);
        // The same face with its eyes shut, for blinking.
        Canvas blink(WORK, WORK);
        cairo_t* cr = blink.Draw();
        PaintFace(cr, faceX, faceY, faceSize, {desc.mouth, "happy", desc.iris});
        cairo_destroy(cr);
        // Body and faces are mostly clear: each is kept as the part of the frame where it shows, and the
        // two faces share one box so that a blink covers the open eyes exactly.
        const Canvas wholeBody = body.Halved(), wholeFace = face.Halved(), wholeBlink = blink.Halved();
        out.bodyBox = GridBox({&wholeBody}, FIGURE_LARGE);
        out.faceBox = GridBox({&wholeFace, &wholeBlink}, FIGURE_LARGE);
        out.body = Cut(wholeBody, out.bodyBox);
        out.face = Cut(wholeFace, out.faceBox);
        out.faceBlink = Cut(wholeBlink, out.faceBox);
        // Arm and foot are cut to their size; each keeps its joint (the frame's middle) as its pivot.
        const auto cut = [](const Canvas& part, double& pivotX, double& pivotY) {
            Canvas half = part.Halved();
            const auto [x, y, w, h] = half.Bounds();
            pivotX = FIGURE_LARGE / 2.0 - x;
            pivotY = FIGURE_LARGE / 2.0 - y;
            return half.Cropped(x, y, std::max(w, 1), std::max(h, 1));
        };
        double armX = 0, armY = 0, footX = 0, footY = 0;
        out.arm = cut(arm, armX, armY);
        out.foot = cut(foot, footX, footY);
        // Positions on the large picture's frame, y down; the boxes say where on it body and faces were cut.
        const auto box = [](const std::array<int, 4>& b) {
            return fmt::format("[{},{},{},{}]", b[0], b[1], b[2], b[3]);
        };
        out.rig = fmt::format(
            "{{\"size\":{},\"bodyBox\":{},\"faceBox\":{},\"face\":[{:.1f},{:.1f}],\"faceSize\":{:.1f},"
            "\"leftShoulder\":[{:.1f},{:.1f}],\"rightShoulder\":[{:.1f},{:.1f}],"
            "\"leftHip\":[{:.1f},{:.1f}],\"rightHip\":[{:.1f},{:.1f}],"
            "\"armPivot\":[{:.1f},{:.1f}],\"footPivot\":[{:.1f},{:.1f}]}}\n",
            FIGURE_LARGE, box(out.bodyBox), box(out.faceBox), faceX / 2, faceY / 2, faceSize / 2,
            places.leftShoulderX / 2, places.shoulderY / 2, places.rightShoulderX / 2, places.shoulderY / 2,
            places.leftHipX / 2, places.hipY / 2, places.rightHipX / 2, places.hipY / 2, armX, armY, footX, footY);
    }
    return out;
}

FigureFiles FilesOf(const std::filesystem::path& assets, const std::string& id) {
    return {assets / "Knickets/Discovered" / (id + ".png"), assets / "Knickets/Discovered/128" / (id + ".png"),
            assets / "Knickets/Undiscovered" / (id + ".png"), assets / "Knickets/Rig" / id};
}

void BakeFigure(const FigureRow& desc, const std::string& iconDocument, const std::filesystem::path& assets) {
    const FigurePictures pictures = PaintFigure(desc, iconDocument);
    const FigureFiles files = FilesOf(assets, desc.id);
    pictures.large.SavePng(files.large);
    pictures.small.SavePng(files.small);
    pictures.silhouette.SavePng(files.silhouette);
    if (!desc.actor) return;
    pictures.body.SavePng(files.rigFolder / "body.png");
    pictures.face.SavePng(files.rigFolder / "face.png");
    pictures.faceBlink.SavePng(files.rigFolder / "face-blink.png");
    pictures.arm.SavePng(files.rigFolder / "arm.png");
    pictures.foot.SavePng(files.rigFolder / "foot.png");
    std::ofstream(files.rigFolder / "rig.json") << pictures.rig;
}

}  // namespace bake
