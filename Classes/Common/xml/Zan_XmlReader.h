// Turns XML into a document: a nameless node whose child is the root element. Tables are read through
// Table.h, which also reports a missing file.
#pragma once

#include <optional>

#include "Common/xml/Zan_XmlNode.h"

struct Zan_XmlReader {
    /// From the scrambled twin when there is one; none when neither file exists. A malformed file is
    /// logged by name and gives what could be read.
    static std::optional<Zan_XmlNode> readXml(std::string_view path);
    /// For text from outside the package, whose faults are no error of the game's.
    static Zan_XmlNode readFromString(std::string_view text);

    /// "xml/a.b.xml" has the twin "xml/a.b.xb".
    static std::string parseFileName(std::string_view path);
};
