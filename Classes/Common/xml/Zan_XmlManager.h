// Keeps the few documents that are consulted again and again instead of being decoded once.
#pragma once

#include <map>

#include "Common/Singleton.h"
#include "Common/xml/Zan_XmlFile.h"

class Zan_XmlManager : public Singleton<Zan_XmlManager> {
public:
    /// Reads the file the first time; null when that fails. Valid until the file is removed.
    const Zan_XmlFile* loadXml(std::string_view path);
    /// Null when the file is not kept.
    const Zan_XmlFile* queryXmlFile(std::string_view path) const;
    void addXmlFile(std::string_view path, Zan_XmlFile file);
    void removeXml(std::string_view path);

private:
    std::map<std::string, Zan_XmlFile, std::less<>> files_;
};
