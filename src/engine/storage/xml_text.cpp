/*
 * Converts between XML text and plain records through pugixml. ReadXmlNodes parses the whole text
 * and lets Walk flatten the tree into a list of starts, texts and ends. WriteXml builds a root
 * with one level of children and saves it to a string, with pugixml escaping special characters.
 */
#include "engine/storage/xml_text.hpp"

#include <pugixml.hpp>

#include <sstream>

namespace engine {

namespace {

// Goes depth first, so nesting survives as order alone: an element a holding the text x gives
// start a, text x, end a. An empty element still gives a start and an end.
void Walk(const pugi::xml_node& node, std::vector<XmlNode>& out) {
    for (const pugi::xml_node& child : node.children()) {
        if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) {
            out.push_back({XmlNode::Kind::Text, "", {}, child.value()});
            continue;
        }
        if (child.type() != pugi::node_element) continue;
        XmlNode start{XmlNode::Kind::ElementStart, child.name(), {}, ""};
        for (const pugi::xml_attribute& a : child.attributes()) start.attributes.emplace_back(a.name(), a.value());
        out.push_back(std::move(start));
        Walk(child, out);
        out.push_back({XmlNode::Kind::ElementEnd, child.name(), {}, ""});
    }
}

}  // namespace

std::optional<std::vector<XmlNode>> ReadXmlNodes(std::string_view text) {
    pugi::xml_document document;
    // parse_default drops comments, processing instructions and text that is only white space, so
    // indentation yields no Text nodes.
    if (!document.load_buffer(text.data(), text.size(), pugi::parse_default)) return std::nullopt;
    std::vector<XmlNode> nodes;
    Walk(document, nodes);
    return nodes;
}

std::string WriteXml(const std::string& rootName, const std::vector<XmlElement>& children) {
    pugi::xml_document document;
    pugi::xml_node root = document.append_child(rootName.c_str());
    for (const XmlElement& element : children) {
        pugi::xml_node node = root.append_child(element.name.c_str());
        for (const auto& [name, value] : element.attributes) node.append_attribute(name.c_str()) = value.c_str();
        if (!element.text.empty()) node.text().set(element.text.c_str());
    }
    std::ostringstream out;
    document.save(out, "  ", pugi::format_indent | pugi::format_no_declaration, pugi::encoding_utf8);
    return out.str();
}

}  // namespace engine
