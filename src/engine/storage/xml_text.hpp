#pragma once
// Small XML documents as plain records, read node by node in document order and written indented,
// without a declaration. Enough for the flat key-value maps of old saves.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

struct XmlNode {
    enum class Kind { ElementStart, Text, ElementEnd };
    Kind kind = Kind::ElementStart;
    std::string name;                                             // of an element
    std::vector<std::pair<std::string, std::string>> attributes;  // of an element start, in order
    std::string text;                                             // of a text node
};

/// Every node in the order a forward-only reader meets them; nothing when the text is not well-formed.
std::optional<std::vector<XmlNode>> ReadXmlNodes(std::string_view text);

struct XmlElement {
    std::string name;
    std::vector<std::pair<std::string, std::string>> attributes;
    std::string text;  // empty: an empty element
};

/// A root element holding `children`, one per line, indented by two spaces.
std::string WriteXml(const std::string& rootName, const std::vector<XmlElement>& children);

}  // namespace engine
