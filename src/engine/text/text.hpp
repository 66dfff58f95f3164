#pragma once
// Words on the interface: a Graphic that lays out (rich) text in its rectangle, in the game's fonts,
// with an optional outline and soft drop shadow. Changes to the fields show at the next frame;
// ForceMeshUpdate lays out at once, for code that reads glyph positions or the line count.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/sprite.hpp"
#include "engine/text/text_layout.hpp"
#include "engine/ui/graphic.hpp"

namespace engine {

class Text : public Graphic {
public:
    std::string text;
    std::string font = "Fredoka";
    float fontSize = 36;
    TextAlign alignment = TextAlign::TopLeft;
    bool wrap = true;
    float lineSpacing = 1;
    bool autoSize = false;
    float minSize = 18, maxSize = 72;
    TextOverflow overflow = TextOverflow::Overflow;
    bool rich = true;
    float outlineWidth = 0;  // interface units; 0 draws none
    Color outlineColor = Color::Hex("#4a2560");
    bool shadow = false;
    Vec2 shadowOffset{2, -3};  // interface units
    float shadowSoftness = 3;  // interface units of blur
    Color shadowColor = Color::Hex("#4a2560").WithAlpha(0.45f);

    void SetText(std::string value);
    /// Lays out now with the current fields.
    void ForceMeshUpdate();
    const TextLayout& Layout();
    int LineCount() { return Layout().lineCount; }
    /// The characters drawn, in order, with their boxes in local units.
    const std::vector<PlacedChar>& Glyphs() { return Layout().chars; }
    /// The size picked by auto size (or the font size).
    float FontSizeUsed() { return Layout().fontSize; }
    /// The cursor before character `index` of the text as laid out (tags removed); the end when past it.
    TextCaret CaretAt(size_t index);
    /// The cursor position nearest a point in local units, for a tap in a text field.
    size_t CaretIndexAt(Vec2 local);
    /// The link id under a point in local units, or "" when there is none.
    std::string LinkAt(Vec2 local);
    /// How big the text wants to be without wrapping.
    Vec2 PreferredSize();

    void LateUpdate() override;
    void Populate(UiMesh& mesh) override;

    /// Pictures that `<sprite name=...>` can show; sprites of loaded atlases are found by name too.
    static void RegisterSprite(const std::string& name, SpriteRef sprite);
    static SpriteRef FindSprite(const std::string& name);

private:
    /// Everything the layout and the mesh are made from. The numbers are kept as their bits, so that a value
    /// counts as changed exactly when it is no longer the same float.
    struct Signature {
        std::string text, font;
        std::array<uint32_t, 31> values{};
        bool operator==(const Signature&) const = default;
    };
    std::array<uint32_t, 31> SignatureValues() const;
    Signature MakeSignature() const { return {text, font, SignatureValues()}; }
    /// Compares in place: asked of every text in every frame, and a copy of the words each time cost.
    bool Matches(const std::optional<Signature>& s) const {
        return s && s->text == text && s->font == font && s->values == SignatureValues();
    }
    float PixelsPerUnit() const;
    TextSettings Settings() const;

    TextLayout layout_;
    RichText parsed_;
    std::optional<Signature> laidOut_;  // what the layout was made from
    std::optional<Signature> drawn_;    // what the last Populate drew
};

}  // namespace engine
