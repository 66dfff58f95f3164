/*
 * Draws two different colours and two different shapes, then deals their four combinations to the
 * buttons at random. The asked pair goes first, so its button is known, and the other three fill
 * what is left. Question words the same pair from the caller's term lists, which must be in the
 * order the indices were drawn for.
 */
#include "framework/gate/gate_puzzle.hpp"

#include <stdexcept>

#include "engine/core/random.hpp"
#include "framework/localization/localization.hpp"
#include "framework/localization/term_format.hpp"

namespace knickets {

namespace {
constexpr const char* GATE_QUESTION_TERM = "ParentGate/ParentMessageQuestion";

/// A draw from [0, count) that differs from `other`.
int DrawOtherThan(int other, int count) {
    // Starting equal makes the loop draw at least once. With a count of 1 it would never end,
    // which is why Draw checks its counts first.
    int drawn = other;
    while (drawn == other) drawn = engine::Random::Range(0, count);
    return drawn;
}

std::string Translated(const std::string& term) {
    return Localization::Get(term).value_or("");
}
}  // namespace

GatePuzzle GatePuzzle::Draw(int colourCount, int shapeCount) {
    if (colourCount < MIN_CHOICES || shapeCount < MIN_CHOICES)
        throw std::logic_error("the parental gate needs at least two colours and two shapes");
    GatePuzzle puzzle;
    const int colourA = engine::Random::Range(0, colourCount);
    const int colourB = DrawOtherThan(colourA, colourCount);
    const int shapeC = engine::Random::Range(0, shapeCount);
    const int shapeD = DrawOtherThan(shapeC, shapeCount);
    puzzle.askedColour = colourA;
    puzzle.askedShape = shapeC;

    std::array<bool, BUTTON_COUNT> filled{};
    puzzle.correctButton = engine::Random::Range(0, BUTTON_COUNT);
    puzzle.faces[puzzle.correctButton] = {shapeC, colourA};
    filled[puzzle.correctButton] = true;
    // With colours 0 and 2 and shapes 1 and 0, the answer is shape 1 in colour 0; the rest are 1
    // in 2, 0 in 0 and 0 in 2.
    for (const Face face : {Face{shapeC, colourB}, Face{shapeD, colourA}, Face{shapeD, colourB}}) {
        int button = engine::Random::Range(0, BUTTON_COUNT);
        while (filled[button]) button = engine::Random::Range(0, BUTTON_COUNT);
        puzzle.faces[button] = face;
        filled[button] = true;
    }
    return puzzle;
}

std::string GatePuzzle::Question(const std::vector<std::string>& colourTerms,
                                 const std::vector<std::string>& shapeTerms) const {
    return FormatTerm(Translated(GATE_QUESTION_TERM),
                      {Translated(colourTerms.at(askedColour)), Translated(shapeTerms.at(askedShape))});
}

}  // namespace knickets
