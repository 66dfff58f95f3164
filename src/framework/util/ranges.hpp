#pragma once
// A range of numbers that scene data sets, with its tests, random draws and interpolation. Nothing
// checks that min <= max; setting one end past the other is ignored.
#include <string>

namespace knickets {

template <class N>
class NumberRange {
public:
    N min{};
    N max{};

    NumberRange() = default;
    NumberRange(N minValue, N maxValue) : min(minValue), max(maxValue) {}

    N MinValue() const { return min; }
    void SetMinValue(N value) {
        if (value <= max) min = value;
    }
    N MaxValue() const { return max; }
    void SetMaxValue(N value) {
        if (value >= min) max = value;
    }

    bool Contains(float val) const { return min <= val && val < max; }
    float Percentage(float val) const { return (val - float(min)) / (float(max) - float(min)); }
    float Lerp(float t) const;
    std::string ToString() const;
};

class IntRange : public NumberRange<int> {
public:
    using NumberRange::NumberRange;
    /// A range that reaches an end of [0, 1] also takes the values beyond that end.
    bool Contains01(float val) const;
    /// A whole number from [min, max).
    float Random() const;
};

class FloatRange : public NumberRange<float> {
public:
    using NumberRange::NumberRange;
    bool Contains01(float val) const;
    /// From [min, max], both ends included.
    float Random() const;
};

}  // namespace knickets
