/*
 * Wraps what Zan_XmlReader reads, treating a document without a root element as a failure, and can
 * pick a single element out of it.
 */
#include "Common/xml/Zan_XmlFile.h"

#include "Common/Engine.h"
#include "Common/xml/Zan_XmlReader.h"

std::optional<Zan_XmlFile> Zan_XmlFile::create(std::string_view path) {
    auto document = Zan_XmlReader::readXml(path);
    if (!document || document->children.empty()) {
        logError("[read xml failed:{}]", path);
        return std::nullopt;
    }
    document->name = path;
    return Zan_XmlFile{std::move(*document)};
}

std::optional<Zan_XmlNode> Zan_XmlFile::readNodesFromFile(std::string_view path, std::string_view nodePath) {
    const auto file = create(path);
    if (!file) return std::nullopt;
    const auto nodes = file->queryNodesByName(nodePath);
    if (nodes.empty()) return std::nullopt;
    // Returned as a copy, since the pointers in `nodes` lead into `file`, which ends with this
    // function.
    return *nodes.front();
}
