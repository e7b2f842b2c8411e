/*
 * A cache by path: loadXml reads a file only when the map lacks it. A failure is not remembered,
 * so the next call tries again.
 */
#include "Common/xml/Zan_XmlManager.h"

#include "Common/Lookup.h"

const Zan_XmlFile* Zan_XmlManager::loadXml(std::string_view path) {
    if (const Zan_XmlFile* kept = queryXmlFile(path)) return kept;
    if (auto file = Zan_XmlFile::create(path)) addXmlFile(path, std::move(*file));
    return queryXmlFile(path);
}

const Zan_XmlFile* Zan_XmlManager::queryXmlFile(std::string_view path) const {
    return valueAt(files_, path);
}

void Zan_XmlManager::addXmlFile(std::string_view path, Zan_XmlFile file) {
    // A path already kept is overwritten in place, which ends pointers to the elements inside it.
    files_.insert_or_assign(std::string(path), std::move(file));
}

void Zan_XmlManager::removeXml(std::string_view path) {
    files_.erase(std::string(path));
}
