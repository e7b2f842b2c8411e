/*
 * Both functions move the nodes out of the document that Zan_XmlFile reads, and turn a failed read
 * into an empty node.
 */
#include "Common/xml/Table.h"

#include "Common/xml/Zan_XmlFile.h"

Zan_XmlNode readTable(std::string_view file) {
    Zan_XmlNode document = readDocument(file);
    return document.children.empty() ? Zan_XmlNode{} : std::move(document.children.front());
}

Zan_XmlNode readDocument(std::string_view file) {
    auto document = Zan_XmlFile::create(file);
    return document ? Zan_XmlNode{.children = std::move(document->children)} : Zan_XmlNode{};
}
