// A document that was read from a file: its name is the path, its child the root element.
#pragma once

#include <optional>

#include "Common/xml/Zan_XmlNode.h"

struct Zan_XmlFile : Zan_XmlNode {
    /// None, and logged, when the file is missing or holds no element.
    static std::optional<Zan_XmlFile> create(std::string_view path);
    /// The first element on a path that starts with the root element's name.
    static std::optional<Zan_XmlNode> readNodesFromFile(std::string_view path, std::string_view nodePath);
};
