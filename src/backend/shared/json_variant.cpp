/*
 * Builds JSON values and compares them. Each factory starts from a null value, then sets the kind
 * and the data that goes with it; the comparison reads only the field that the shared kind
 * selects.
 */
#include "backend/shared/json_variant.hpp"

#include "backend/shared/iso_date.hpp"

namespace Quillfen::Networking {

JsonVariant JsonVariant::Text(std::string text) {
    JsonVariant v;
    v.kind_ = Kind::Text;
    // Parsed before the move on the next line, which may leave text empty.
    v.date_ = IsoDate::Parse(text);
    v.text_ = std::move(text);
    return v;
}
JsonVariant JsonVariant::Integer(int64_t n) {
    JsonVariant v;
    v.kind_ = Kind::Integer;
    v.integer_ = n;
    return v;
}
JsonVariant JsonVariant::Real(double d) {
    JsonVariant v;
    v.kind_ = Kind::Real;
    v.real_ = d;
    return v;
}
JsonVariant JsonVariant::Bool(bool b) {
    JsonVariant v;
    v.kind_ = Kind::Bool;
    v.bool_ = b;
    return v;
}
JsonVariant JsonVariant::MakeMap(Map map) {
    JsonVariant v;
    v.kind_ = Kind::Map;
    // Copies of this value share the one const map instead of copying the whole tree.
    v.map_ = std::make_shared<const Map>(std::move(map));
    return v;
}
JsonVariant JsonVariant::MakeList(List list) {
    JsonVariant v;
    v.kind_ = Kind::List;
    v.list_ = std::make_shared<const List>(std::move(list));
    return v;
}

bool JsonVariant::operator==(const JsonVariant& o) const {
    // Kinds must match first, so Integer 1 and Real 1.0 are unequal although TryConvert turns both
    // into the same number.
    if (kind_ != o.kind_) return false;
    switch (kind_) {
        case Kind::Null:
            return true;
        case Kind::Text:
            // The date is left out because it derives from the text; two spellings of one date are
            // therefore unequal.
            return text_ == o.text_;
        case Kind::Integer:
            return integer_ == o.integer_;
        case Kind::Real:
            return real_ == o.real_;
        case Kind::Bool:
            return bool_ == o.bool_;
        case Kind::Map:
            return *map_ == *o.map_;
        case Kind::List:
            return *list_ == *o.list_;
    }
    return false;
}

}  // namespace Quillfen::Networking
