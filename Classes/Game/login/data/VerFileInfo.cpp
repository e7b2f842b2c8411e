#include "Game/login/data/VerFileInfo.h"

#include <charconv>

#include "engine/platform/Files.h"
#include "engine/platform/Sax.h"

namespace {

int32_t numberIn(std::string_view text) {
    int32_t number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

struct ListReader : engine::SaxHandler {
    void startElement(const engine::SaxElement& element) override {
        if (element.name == "Signature") list.version = element["Version"];
        if (element.name != "File") return;
        list.files.push_back({.name = std::string(element["Name"]),
                              .size = numberIn(element["Size"]),
                              .version = numberIn(element["Version"]),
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
    if (engine::parseXml(document, reader)) return std::nullopt;
    return std::move(reader.list);
}
