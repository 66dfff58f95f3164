#include "text_check.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>

#include "engine/render/camera.hpp"
#include "engine/render/display.hpp"
#include "engine/scene/object.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/text/font.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/mask.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_image.hpp"
#include "framework/controls/better_button.hpp"
#include "framework/localization/localization.hpp"
#include "framework/panels/panel.hpp"
#include "scenery/kit/widgets/ribbon_fit.hpp"

namespace screens {

using namespace engine;

namespace {
// Ink may poke out of a line box a little (accents, tails of letters, italics): this much is fine.
constexpr float INK_SLACK = 0.22f;      // of the font size
constexpr float MIN_SLACK_UNITS = 3;    // interface units
constexpr float SCREEN_SLACK_PX = 2;    // a glyph's edge on the screen's last pixel is not off it
constexpr float SEEN_ALPHA = 0.05f;     // fainter than this, nobody reads it
constexpr size_t LATIN_WORD = 4;        // letters: shorter runs are units and counts ("1d 23h", "x10")
constexpr float DEGENERATE_BOX = 0.5f;  // of the font size: a box thinner than this was never meant to hold the words

bool IsClipped(const Object& o) {
    for (const Object* p = &o; p; p = p->Parent())
        if (p->Get<Mask>() || p->Get<RectMask>()) return true;
    return false;
}

std::string PathOf(const Object& o) {
    std::string path = o.name;
    for (const Object* p = o.Parent(); p && !p->Get<Canvas>(); p = p->Parent()) path = p->name + "/" + path;
    return path;
}

/// Another element's rectangle in a text's own units: through the world, as both may be scaled or moved.
Rect InTextUnits(const RectTransform& rect, const RectTransform& text) {
    Vec3 corners[4];
    rect.WorldCorners(corners);
    const Mat4 toText = glm::inverse(text.Xform().LocalToWorld());
    Vec2 lo{1e9f}, hi{-1e9f};
    for (const Vec3& c : corners) {
        const Vec2 at(toText * Vec4(c, 1));
        lo = glm::min(lo, at);
        hi = glm::max(hi, at);
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

/// The box that holds a text's words, in its local units. A label left as a point (laid out centred on
/// its place, or given no width) is held by the nearest element above it that has a size.
Rect BoxOf(Text& text) {
    const float least = DEGENERATE_BOX * text.FontSizeUsed();
    const RectTransform& own = text.Rect();
    if (own.LocalRect().width >= least && own.LocalRect().height >= least) return own.LocalRect();
    for (const Object* p = text.Host().Parent(); p && !p->Get<Canvas>(); p = p->Parent()) {
        const RectTransform* rect = p->Get<RectTransform>();
        if (!rect || rect->LocalRect().width < least || rect->LocalRect().height < least) continue;
        return InTextUnits(*rect, own);
    }
    return own.LocalRect();
}

/// The picture that a text lies on, its parent's, in the text's units; none when its parent shows none.
std::optional<Rect> PlateUnder(Text& text) {
    const Object* parent = text.Host().Parent();
    if (!parent) return std::nullopt;
    const UiImage* picture = parent->Get<UiImage>();
    const RectTransform* rect = parent->Get<RectTransform>();
    if (!picture || !picture->sprite || !picture->ActiveAndEnabled() || !rect) return std::nullopt;
    if (rect->LocalRect().width <= 0 || rect->LocalRect().height <= 0) return std::nullopt;
    return InTextUnits(*rect, text.Rect());
}

/// The union of the characters' ink, in the text's local units.
std::optional<Rect> InkOf(const std::vector<PlacedChar>& glyphs) {
    if (glyphs.empty()) return std::nullopt;
    Vec2 lo{1e9f}, hi{-1e9f};
    for (const PlacedChar& c : glyphs) {
        if (c.box.width <= 0 || c.box.height <= 0) continue;
        lo = glm::min(lo, c.box.Min());
        hi = glm::max(hi, c.box.Max());
    }
    if (lo.x > hi.x) return std::nullopt;
    return Rect{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

/// Where a point of an interface element is on the screen, in pixels from the bottom left.
std::optional<Vec2> OnScreen(const RectTransform& rect, Vec2 local) {
    const Canvas* canvas = rect.Host().GetInParent<Canvas>();
    if (!canvas) return std::nullopt;
    const Vec3 world = rect.Xform().TransformPoint(Vec3(local, 0));
    if (canvas->mode == Canvas::Mode::Screen) return Vec2(world);
    const Camera* camera = canvas->camera.Get() ? canvas->camera.Get() : Camera::Main();
    if (!camera) return std::nullopt;
    const Vec3 screen = camera->WorldToScreen(world);
    if (screen.z < 0) return std::nullopt;
    return Vec2(screen);
}

/// The English words of every term whose words differ in the language at `column`: one of them on the
/// screen was never translated.
std::set<std::string> EnglishOnlyIn(const knickets::TermTable& table, size_t column) {
    std::set<std::string> words;
    const auto& languages = table.Languages();
    const auto english = std::find(languages.begin(), languages.end(), "English");
    if (english == languages.end()) return words;
    const size_t en = english - languages.begin();
    if (en == column) return words;
    for (const std::string& key : table.Keys()) {
        const std::vector<std::string>* row = table.Find(key);
        if (!row || row->size() <= std::max(en, column)) continue;
        const std::string& e = (*row)[en];
        const bool hasLetters = std::count_if(e.begin(), e.end(), [](unsigned char c) { return std::isalpha(c); }) > 1;
        if (hasLetters && e != (*row)[column]) words.insert(e);
    }
    return words;
}

/// Runs of Latin letters in the words, outside markup tags.
std::vector<std::string> LatinWords(const std::string& text) {
    std::vector<std::string> words;
    std::string run;
    bool inTag = false;
    for (const char ch : text + " ") {
        if (ch == '<') inTag = true;
        if (!inTag && std::isalpha(static_cast<unsigned char>(ch))) {
            run += ch;
            continue;
        }
        if (ch == '>') inTag = false;
        if (run.size() >= LATIN_WORD) words.push_back(run);
        run.clear();
    }
    return words;
}

/// Every Latin word that the terms of the language at `column` use: names that stay as they are, "VIP", brands.
std::set<std::string> OwnLatinWordsIn(const knickets::TermTable& table, size_t column) {
    std::set<std::string> words;
    for (const std::string& key : table.Keys())
        if (const std::vector<std::string>* row = table.Find(key); row && row->size() > column)
            for (const std::string& w : LatinWords((*row)[column])) words.insert(w);
    return words;
}

/// A set of words worked out from the term table for one language, and kept while the screens stay in it.
class WordsForLanguage {
public:
    using Build = std::set<std::string> (*)(const knickets::TermTable&, size_t column);
    explicit WordsForLanguage(Build build) : build_(build) {}

    const std::set<std::string>& For(const std::string& language) {
        if (cachedFor_ == language) return words_;
        cachedFor_ = language;
        words_.clear();
        const auto& table = knickets::Localization::Table();
        const auto& languages = table.Languages();
        const auto current = std::find(languages.begin(), languages.end(), language);
        if (current != languages.end()) words_ = build_(table, static_cast<size_t>(current - languages.begin()));
        return words_;
    }

private:
    Build build_;
    std::string cachedFor_;
    std::set<std::string> words_;
};

const std::set<std::string>& EnglishOnly(const std::string& language) {
    static WordsForLanguage words(EnglishOnlyIn);
    return words.For(language);
}

const std::set<std::string>& OwnLatinWords(const std::string& language) {
    static WordsForLanguage words(OwnLatinWordsIn);
    return words.For(language);
}

/// On a Japanese or Chinese screen, a Latin word that none of the language's terms use was never translated.
std::optional<std::string> StrayEnglish(const std::string& text, const std::string& language) {
    if (language != "Japanese" && language != "Chinese") return std::nullopt;
    // One capitalised word is a name (a doll's, a language's own), and names stay as they are.
    if (!text.empty() && std::isupper(static_cast<unsigned char>(text.front())) && text.find(' ') == std::string::npos)
        return std::nullopt;
    const std::set<std::string>& own = OwnLatinWords(language);
    for (const std::string& w : LatinWords(text))
        if (!own.count(w)) return w;
    return std::nullopt;
}

void CheckInk(Text& text, std::vector<TextFault>& faults) {
    const TextFault base{"", PathOf(text.Host()), text.text, ""};
    const TextLayout& layout = text.Layout();
    for (const PlacedChar& c : layout.chars)
        if (c.sprite < 0 && (!c.font || !c.font->Has(c.code))) {
            TextFault f = base;
            f.kind = "no glyph";
            f.detail = fmt::format("U+{:04X}", static_cast<uint32_t>(c.code));
            faults.push_back(f);
            break;
        }
    if (layout.truncated) {
        TextFault f = base;
        f.kind = "cut";
        f.detail = "does not fit even at its smallest size";
        faults.push_back(f);
    }
    if (layout.brokenWord) {
        TextFault f = base;
        f.kind = "broken word";
        f.detail = "a word wider than its box goes on the next line";
        faults.push_back(f);
    }
    const std::optional<Rect> ink = InkOf(layout.chars);
    if (!ink) return;
    const Rect box = BoxOf(text);
    const float slack = std::max(MIN_SLACK_UNITS, INK_SLACK * layout.fontSize);
    // Words laid on a picture (a button's pill, a tab, a card) keep inside it, whatever room their own
    // box was given; words that only hang beside it (a countdown under a button) are not on it.
    if (const std::optional<Rect> plate = PlateUnder(text)) {
        const Vec2 middle = ink->Min() + Vec2{ink->width, ink->height} / 2.f;
        const bool on = middle.x > plate->x && middle.x < plate->x + plate->width && middle.y > plate->y &&
                        middle.y < plate->y + plate->height;
        if (on && (ink->x < plate->x - slack || ink->x + ink->width > plate->x + plate->width + slack ||
                   ink->y < plate->y - slack || ink->y + ink->height > plate->y + plate->height + slack)) {
            TextFault f = base;
            f.kind = "spills";
            f.detail = fmt::format("ink {:.0f}x{:.0f} on a picture of {:.0f}x{:.0f}", ink->width, ink->height,
                                   plate->width, plate->height);
            faults.push_back(f);
        }
    }
    const bool out = ink->x < box.x - slack || ink->y < box.y - slack ||
                     ink->x + ink->width > box.x + box.width + slack ||
                     ink->y + ink->height > box.y + box.height + slack;
    if (out && text.overflow == TextOverflow::Overflow) {
        TextFault f = base;
        f.kind = "overflow";
        f.detail =
            fmt::format("ink {:.0f}x{:.0f} in a box of {:.0f}x{:.0f}", ink->width, ink->height, box.width, box.height);
        faults.push_back(f);
    }
    // Words wholly off the screen are out of the way (a bar slid away, a sign down the street); words
    // partly off it are cut by the screen's edge.
    if (IsClipped(text.Host())) return;  // a list scrolled part out of view
    const Canvas* canvas = text.Host().GetInParent<Canvas>();
    if (!canvas || canvas->mode == Canvas::Mode::World) return;
    const Vec2 screen = Display::Size();
    int inside = 0, outside = 0;
    std::optional<Vec2> beyond;
    for (const Vec2 corner :
         {ink->Min(), ink->Max(), Vec2{ink->x, ink->y + ink->height}, Vec2{ink->x + ink->width, ink->y}}) {
        const std::optional<Vec2> at = OnScreen(text.Rect(), corner);
        if (!at) return;
        if (at->x < -SCREEN_SLACK_PX || at->y < -SCREEN_SLACK_PX || at->x > screen.x + SCREEN_SLACK_PX ||
            at->y > screen.y + SCREEN_SLACK_PX) {
            ++outside;
            beyond = at;
        } else {
            ++inside;
        }
    }
    if (inside && outside) {
        TextFault f = base;
        f.kind = "off screen";
        f.detail = fmt::format("a corner at {:.0f},{:.0f} of {:.0f}x{:.0f}", beyond->x, screen.y - beyond->y, screen.x,
                               screen.y);
        faults.push_back(f);
    }
}

/// A button or a pop-up's ribbon that the screen's edge cuts: part of it shows, part is beyond the edge.
/// Wholly off the screen is out of the way (a bar slid off); inside a scrolling list, the list cuts it.
void CheckCut(const Object& o, std::vector<TextFault>& faults) {
    const RectTransform* rect = o.Get<RectTransform>();
    if (!rect || !o.ActiveInHierarchy() || IsClipped(o)) return;
    const Canvas* canvas = o.GetInParent<Canvas>();
    if (!canvas || canvas->mode == Canvas::Mode::World) return;
    const Rect box = rect->LocalRect();
    if (box.width <= 0 || box.height <= 0) return;
    const Vec2 screen = Display::Size();
    int inside = 0, outside = 0;
    for (const Vec2 corner : {box.Min(), box.Max(), Vec2{box.x, box.y + box.height}, Vec2{box.x + box.width, box.y}}) {
        const std::optional<Vec2> at = OnScreen(*rect, corner);
        if (!at) return;
        const bool out = at->x < -SCREEN_SLACK_PX || at->y < -SCREEN_SLACK_PX || at->x > screen.x + SCREEN_SLACK_PX ||
                         at->y > screen.y + SCREEN_SLACK_PX;
        ++(out ? outside : inside);
    }
    if (inside && outside) faults.push_back({"cut off", PathOf(o), o.name, "the screen's edge cuts it"});
}

constexpr float OVERLAP_SHARE = 0.15f;      // of the smaller button: a rim touching another's is fine
constexpr float FULL_SCREEN_SHARE = 0.75f;  // a 16:10 clip letterboxed on a 4:3 screen fills 5/6 of it

/// A button's box on the screen, in pixels; none when it is not on a screen canvas or lies in a list.
std::optional<Rect> ScreenBox(const Object& o) {
    const RectTransform* rect = o.Get<RectTransform>();
    if (!rect || IsClipped(o)) return std::nullopt;
    const Canvas* canvas = o.GetInParent<Canvas>();
    if (!canvas || canvas->mode == Canvas::Mode::World) return std::nullopt;
    const Rect box = rect->LocalRect();
    if (box.width <= 0 || box.height <= 0) return std::nullopt;
    Vec2 lo{1e9f}, hi{-1e9f};
    for (const Vec2 corner : {box.Min(), box.Max(), Vec2{box.x, box.y + box.height}, Vec2{box.x + box.width, box.y}}) {
        const std::optional<Vec2> at = OnScreen(*rect, corner);
        if (!at) return std::nullopt;
        lo = glm::min(lo, *at);
        hi = glm::max(hi, *at);
    }
    return Rect{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

/// A box that covers most of the screen.
bool FillsScreen(const Rect& box) {
    const Vec2 screen = Display::Size();
    return box.width * box.height >= FULL_SCREEN_SHARE * screen.x * screen.y;
}

/// Buttons of one panel that lie over each other: a finger cannot tell them apart, and one hides the other.
void CheckOverlaps(const std::vector<const Object*>& buttons, std::vector<TextFault>& faults) {
    struct Placed {
        const Object* o;
        const knickets::Panel* panel;
        Rect box;
    };
    std::vector<Placed> placed;
    for (const Object* o : buttons)
        if (const std::optional<Rect> box = ScreenBox(*o))
            placed.push_back({o, o->GetInParent<knickets::Panel>(), *box});
    for (size_t i = 0; i < placed.size(); ++i)
        for (size_t j = i + 1; j < placed.size(); ++j) {
            const Placed &a = placed[i], &b = placed[j];
            if (a.panel != b.panel) continue;
            // One inside the other is a part of it (a button on a card that is one too).
            if (a.o->IsChildOf(*b.o) || b.o->IsChildOf(*a.o)) continue;
            // A tap anywhere on the screen (a clip that opens its page) with its own way out in a corner.
            if (FillsScreen(a.box) || FillsScreen(b.box)) continue;
            const float w = std::min(a.box.x + a.box.width, b.box.x + b.box.width) - std::max(a.box.x, b.box.x);
            const float h = std::min(a.box.y + a.box.height, b.box.y + b.box.height) - std::max(a.box.y, b.box.y);
            if (w <= 0 || h <= 0) continue;
            const float smaller = std::min(a.box.width * a.box.height, b.box.width * b.box.height);
            if (w * h > OVERLAP_SHARE * smaller)
                faults.push_back({"overlap", PathOf(*a.o), a.o->name, "lies over " + PathOf(*b.o)});
        }
}

/// An e-mail address, which no language translates.
bool IsAddress(const std::string& text) {
    return text.find('@') != std::string::npos && text.find(' ') == std::string::npos;
}
}  // namespace

std::vector<TextFault> FindTextFaults() {
    std::vector<TextFault> faults;
    const std::string& language = knickets::Localization::CurrentLanguage();
    const std::set<std::string>& english = EnglishOnly(language);
    for (Text* text : FindObjectsOfType<Text>()) {
        if (!text->ActiveAndEnabled() || text->text.empty() || text->InheritedAlpha() < SEEN_ALPHA) continue;
        if (!text->Host().GetInParent<Canvas>()) continue;
        const TextFault base{"", PathOf(text->Host()), text->text, ""};
        // A few keys are their own English words ("Help!"): those read fine in English.
        if (knickets::Localization::Table().Find(text->text) &&
            knickets::Localization::Get(text->text).value_or("") != text->text) {
            TextFault f = base;
            f.kind = "raw key";
            faults.push_back(f);
        } else if (english.count(text->text)) {
            TextFault f = base;
            f.kind = "untranslated";
            f.detail = "English on a " + language + " screen";
            faults.push_back(f);
        } else if (IsAddress(text->text)) {
            // An e-mail address the player typed, or the one the game sent its code to: the player's own.
        } else if (const std::optional<std::string> word = StrayEnglish(text->text, language)) {
            TextFault f = base;
            f.kind = "untranslated";
            f.detail = "'" + *word + "' on a " + language + " screen";
            faults.push_back(f);
        }
        CheckInk(*text, faults);
    }
    std::vector<const Object*> buttons;
    for (const knickets::BetterButton* button : FindObjectsOfType<knickets::BetterButton>())
        if (button->ActiveAndEnabled()) {
            CheckCut(button->Host(), faults);
            buttons.push_back(&button->Host());
        }
    CheckOverlaps(buttons, faults);
    for (const knickets::kit::RibbonFit* ribbon : FindObjectsOfType<knickets::kit::RibbonFit>())
        if (ribbon->ActiveAndEnabled()) CheckCut(ribbon->Host(), faults);
    // Each absent term once, on the screen that first asked for it.
    for (const std::string& key : knickets::Localization::AbsentTerms())
        faults.push_back({"absent term", "(term table)", key, "looked up but not in the table"});
    knickets::Localization::ClearAbsentTerms();
    return faults;
}

std::string Describe(const std::vector<TextFault>& faults) {
    std::string out;
    for (const TextFault& f : faults)
        out +=
            fmt::format("{}: '{}' at {}{}\n", f.kind, f.text, f.where, f.detail.empty() ? "" : " (" + f.detail + ")");
    return out;
}

}  // namespace screens
