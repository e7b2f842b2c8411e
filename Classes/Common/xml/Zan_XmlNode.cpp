/*
 * Searches the element tree and turns attribute texts into numbers. Lookups answer pointers or
 * references into the tree, so they hold only while the node lives and its lists stay unchanged.
 */
#include "Common/xml/Zan_XmlNode.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>

#include "Common/Engine.h"
#include "Common/Lookup.h"

namespace {

// Matches one name for each level: "rewards|reward" enters each child "rewards" with the path
// "reward" and collects there. Matches come in document order.
void collect(const Zan_XmlNode& parent, std::string_view path, std::vector<const Zan_XmlNode*>& found) {
    const size_t bar = path.find('|');
    const std::string_view name = path.substr(0, bar);
    for (const Zan_XmlNode& child : parent.children) {
        if (child.name != name && name != "*") continue;
        if (bar == path.npos) {
            found.push_back(&child);
        } else {
            collect(child, path.substr(bar + 1), found);
        }
    }
}

std::string_view withoutBlanksAndPlus(std::string_view text) {
    // For a text of blanks alone the search gives npos, which min turns into the full length.
    text.remove_prefix(std::min(text.find_first_not_of(" \t\r\n"), text.size()));
    // std::from_chars takes a minus but no plus. "+-5" keeps its plus, so it reads as 0 and not as
    // -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    return text;
}

}  // namespace

int64_t parseInteger(std::string_view text) {
    text = withoutBlanksAndPlus(text);
    int64_t value = 0;
    // On overflow from_chars leaves the value at 0, so the limit is chosen by the sign. Trailing
    // text is no error: "12abc" gives 12.
    if (std::from_chars(text.data(), text.data() + text.size(), value).ec == std::errc::result_out_of_range) {
        return text.starts_with('-') ? INT64_MIN : INT64_MAX;
    }
    return value;
}

double parseReal(std::string_view text) {
    // strtod needs a terminated string, which a view does not promise, hence the copy.
    const double value = std::strtod(std::string(text).c_str(), nullptr);
    // "inf", "nan" and an overflow such as "1e999" read as 0.
    return std::isfinite(value) ? value : 0;
}

const Zan_XmlAttribute* Zan_XmlNode::findAttribute(std::string_view attribute) const {
    return findBy(attributes, &Zan_XmlAttribute::name, attribute);
}

const std::string& Zan_XmlNode::queryAttributeByName(std::string_view attribute) const {
    // Static, so that the reference stays good after the return.
    static const std::string none;
    const Zan_XmlAttribute* found = findAttribute(attribute);
    return found ? found->value : none;
}

const Zan_XmlNode* Zan_XmlNode::findChild(std::string_view child) const {
    return findBy(children, &Zan_XmlNode::name, child);
}

const Zan_XmlNode& Zan_XmlNode::operator[](std::string_view child) const {
    if (const Zan_XmlNode* found = findChild(child)) return *found;
    logError("[Error:]no xmlnode named {},return the root instead", child);
    return *this;
}

std::vector<const Zan_XmlNode*> Zan_XmlNode::queryNodesByName(std::string_view path) const {
    std::vector<const Zan_XmlNode*> found;
    collect(*this, path, found);
    return found;
}

// Prints depth first, one line for each element, without indentation or character data.
void Zan_XmlNode::print() const {
    std::printf("<%s ", name.c_str());
    for (const auto& [key, value] : attributes) std::printf("%s=\"%s\" ", key.c_str(), value.c_str());
    std::puts("/>");
    for (const Zan_XmlNode& child : children) child.print();
}
