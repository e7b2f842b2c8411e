/*
 * Reads a version list from a file or from text. formatWithVerFile loads the bytes and hands them
 * to formatWithXML, where ListReader collects the entries as the parser meets them.
 */
#include "Game/login/data/VerFileInfo.h"

#include "Common/xml/Zan_XmlNode.h"
#include "engine/platform/Files.h"
#include "engine/platform/Sax.h"

namespace {

struct ListReader : engine::SaxHandler {
    // Elements are told apart by name alone, wherever they are nested. A second Signature would
    // replace the version.
    void startElement(const engine::SaxElement& element) override {
        if (element.name == "Signature") list.version = element["Version"];
        if (element.name != "File") return;
        list.files.push_back({.name = std::string(element["Name"]),
                              .size = parseValue<int32_t>(element["Size"]),
                              .version = parseValue<int32_t>(element["Version"]),
                              .checkSum = std::string(element["CheckSum"])});
    }

    VerFileInfo list;
};

}  // namespace

std::optional<VerFileInfo> VerFileInfo::formatWithVerFile(std::string_view name) {
    const auto document = engine::files().read(name);
    return document ? formatWithXML(*document) : std::nullopt;
}

std::optional<VerFileInfo> VerFileInfo::formatWithXML(std::string_view document) {
    ListReader reader;
    // A true result means that parsing failed; what was collected up to then is dropped.
    if (engine::parseXml(document, reader)) return std::nullopt;
    // A member is not moved by a plain return, which would copy the whole list.
    return std::move(reader.list);
}
