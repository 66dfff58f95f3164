/*
 * Keeps strings, ints and floats in three separate maps and converts them from and to XML. The
 * constructor and ToXMLString share one layout: strings are element text, numbers sit in a "value"
 * attribute, and the key is in "name". Lookups by type search just their own map, while HasKey and
 * the delete methods cover all three. ReturnChangedKeys compares two dictionaries map by map.
 */
#include "framework/prefs/xml_dictionary.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cstdlib>

#include "engine/storage/xml_text.hpp"
#include "framework/core/qf_log.hpp"

namespace knickets {

using engine::XmlNode;

namespace {

// The pointer leads into the node's own attributes, so it is good only as long as the node. The
// first match wins.
const std::string* Attribute(const XmlNode& node, const std::string& name) {
    for (const auto& [key, value] : node.attributes)
        if (key == name) return &value;
    return nullptr;
}

// Looks one way only: it finds keys of from that are absent or different in other, not keys that
// other alone has. The search in keys prevents a name from being listed twice.
template <class Map>
void AddChanged(const Map& from, const Map& other, std::vector<std::string>& keys) {
    for (const auto& [key, value] : from) {
        const auto* there = other.Find(key);
        if ((!there || !(*there == value)) && std::ranges::find(keys, key) == keys.end()) keys.push_back(key);
    }
}

}  // namespace

XMLDictionary::XMLDictionary(const std::string& xmlValues) {
    QFLog::Log(xmlValues);
    const auto nodes = engine::ReadXmlNodes(xmlValues);
    int read = 0;
    std::string element, name;
    // If the reader gives no result, the loop runs over an empty list and the dictionary stays
    // empty.
    for (const XmlNode& node : nodes ? *nodes : std::vector<XmlNode>{}) {
        ++read;
        if (node.kind == XmlNode::Kind::ElementStart) {
            // Element and name outlive this pass because a string's value arrives in a later Text
            // node. They are set before the check for a value, which string elements do not carry.
            element = node.name;
            const std::string* named = Attribute(node, "name");
            const std::string* value = Attribute(node, "value");
            name = named ? *named : "";
            if (!value) continue;
            if (element == "int") {
                int number = 0;
                const auto [end, error] = std::from_chars(value->data(), value->data() + value->size(), number);
                // Text that is not a number to its end, such as "12abc", is skipped and adds no
                // key.
                if (error == std::errc() && end == value->data() + value->size()) SetInt(name, number);
            } else if (element == "float") {
                char* end = nullptr;
                const float number = std::strtof(value->c_str(), &end);
                // The first test catches text with no number at all, the second a number with
                // something after it.
                if (end != value->c_str() && *end == '\0') SetFloat(name, number);
            }
        } else if (node.kind == XmlNode::Kind::Text && element == "string") {
            SetString(name, node.text);
        }
    }
    QFLog::Log(fmt::format("Read {}lines ", read));
}

std::string XMLDictionary::GetString(const std::string& key, const std::string& defValue) const {
    const auto* found = stringValues.Find(key);
    return found ? *found : defValue;
}

// No conversion between kinds: a key held only as text or float gives the default here.
int XMLDictionary::GetInt(const std::string& key, int defValue) const {
    const auto* found = intValues.Find(key);
    return found ? *found : defValue;
}

float XMLDictionary::GetFloat(const std::string& key, float defValue) const {
    const auto* found = floatValues.Find(key);
    return found ? *found : defValue;
}

bool XMLDictionary::HasKey(const std::string& key) const {
    return stringValues.Contains(key) || intValues.Contains(key) || floatValues.Contains(key);
}

void XMLDictionary::DeleteKey(const std::string& key) {
    stringValues.Erase(key);
    intValues.Erase(key);
    floatValues.Erase(key);
}

void XMLDictionary::DeleteAll() {
    stringValues.Clear();
    intValues.Clear();
    floatValues.Clear();
}

std::string XMLDictionary::ToXMLString() const {
    std::vector<engine::XmlElement> entries;
    for (const auto& [key, value] : stringValues) entries.push_back({"string", {{"name", key}}, value});
    for (const auto& [key, value] : intValues)
        entries.push_back({"int", {{"name", key}, {"value", std::to_string(value)}}, ""});
    // fmt prints the shortest text that reads back as the same float, so 0.1f is written as "0.1"
    // and survives the round trip.
    for (const auto& [key, value] : floatValues)
        entries.push_back({"float", {{"name", key}, {"value", fmt::format("{}", value)}}, ""});
    return engine::WriteXml("map", entries);
}

// Both directions are needed. With ints a=1, b=2 against b=3, c=4, the first pass gives a and b,
// the second adds c and finds b already listed. A key that moved from one kind to another is
// reported once.
std::vector<std::string> XMLDictionary::ReturnChangedKeys(const XMLDictionary& dict1, const XMLDictionary& dict2) {
    std::vector<std::string> keys;
    AddChanged(dict1.stringValues, dict2.stringValues, keys);
    AddChanged(dict1.intValues, dict2.intValues, keys);
    AddChanged(dict1.floatValues, dict2.floatValues, keys);
    AddChanged(dict2.stringValues, dict1.stringValues, keys);
    AddChanged(dict2.intValues, dict1.intValues, keys);
    AddChanged(dict2.floatValues, dict1.floatValues, keys);
    return keys;
}

}  // namespace knickets
