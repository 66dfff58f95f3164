#pragma once
// A typed key-value map from the first generation of saves, with its XML text form:
//   <map>
//     <string name="player_name">Bea</string>
//     <int name="total_coins" value="42" />
//     <float name="progress" value="0.5" />
//   </map>
// A key may sit in more than one kind at once.
#include <string>
#include <vector>

#include "engine/core/ordered_map.hpp"

namespace knickets {

class XMLDictionary {
public:
    XMLDictionary() = default;
    /// Reads the text form; entries it cannot read are left out.
    explicit XMLDictionary(const std::string& xmlValues);

    void SetString(const std::string& key, std::string val) { stringValues.Set(key, std::move(val)); }
    void SetInt(const std::string& key, int val) { intValues.Set(key, val); }
    void SetFloat(const std::string& key, float val) { floatValues.Set(key, val); }
    std::string GetString(const std::string& key, const std::string& defValue = "") const;
    int GetInt(const std::string& key, int defValue = 0) const;
    float GetFloat(const std::string& key, float defValue = 0) const;
    bool HasKey(const std::string& key) const;
    void DeleteKey(const std::string& key);
    void DeleteAll();

    /// Texts first, then ints, then floats, each in the order they were added.
    std::string ToXMLString() const;
    /// The keys whose entries differ between the two, kind by kind, each listed once: what the facade's
    /// key-change listeners take.
    static std::vector<std::string> ReturnChangedKeys(const XMLDictionary& dict1, const XMLDictionary& dict2);

private:
    engine::OrderedMap<std::string, std::string> stringValues;
    engine::OrderedMap<std::string, float> floatValues;
    engine::OrderedMap<std::string, int> intValues;
};

}  // namespace knickets
