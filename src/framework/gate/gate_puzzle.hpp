#pragma once
// The grown-ups' question: two colours and two shapes make four buttons, one of which is the colour
// and the shape the question names. Both gates, the panel and the older screen, draw it this way.
#include <array>
#include <string>
#include <vector>

namespace knickets {

struct GatePuzzle {
    static constexpr int BUTTON_COUNT = 4;
    static constexpr int MIN_CHOICES = 2;  // fewer colours or shapes could never make four different buttons

    struct Face {
        int shape = 0;
        int colour = 0;
    };
    std::array<Face, BUTTON_COUNT> faces{};
    int correctButton = 0;
    int askedColour = 0;
    int askedShape = 0;

    /// A new question over that many colours and shapes; throws below two of either.
    static GatePuzzle Draw(int colourCount, int shapeCount);
    /// "Tap the {0} {1}" in the player's language, from the colour and shape terms.
    std::string Question(const std::vector<std::string>& colourTerms, const std::vector<std::string>& shapeTerms) const;
};

}  // namespace knickets
