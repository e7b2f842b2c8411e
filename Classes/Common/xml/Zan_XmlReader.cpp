/*
 * Reads XML from a file or a string into a tree of nodes. readXml gets its bytes from
 * readPlainBytes, which prefers the decrypted twin to the plain file, while readFromString takes
 * the caller's text as it is. Both hand the text to parseInto, where the parser drives a
 * TreeBuilder that keeps the path of open elements on a stack, the document at its bottom.
 */
#include "Common/xml/Zan_XmlReader.h"

#include "Common/Engine.h"
#include "Common/xml/Zan_Aescypt.h"
#include "engine/platform/Files.h"
#include "engine/platform/Sax.h"

namespace {

class TreeBuilder : public engine::SaxHandler {
public:
    explicit TreeBuilder(Zan_XmlNode& document) : open_{&document} {}

    void startElement(const engine::SaxElement& element) override {
        dropIndentation();
        // Only the innermost open element grows, so the pointers to the outer ones stay good.
        Zan_XmlNode& node = open_.back()->children.emplace_back();
        node.name = element.name;
        node.attributes.reserve(element.attributes.size());
        for (const auto& [name, value] : element.attributes) {
            node.attributes.push_back({std::string(name), std::string(value)});
        }
        open_.push_back(&node);
    }

    void endElement(std::string_view) override {
        // A leaf keeps text that is all blanks, since that may be its value. Only beside child
        // elements do blanks count as indentation.
        if (!open_.back()->children.empty()) dropIndentation();
        // The document itself is never popped, so a surplus end tag in recover mode cannot leave
        // open_ empty for the next back().
        if (open_.size() > 1) open_.pop_back();
    }

    void text(std::string_view piece) override { open_.back()->text += piece; }

private:
    void dropIndentation() {
        std::string& text = open_.back()->text;
        if (text.find_first_not_of(" \t\r\n") == text.npos) text.clear();
    }

    std::vector<Zan_XmlNode*> open_;
};

std::optional<engine::SaxError> parseInto(Zan_XmlNode& document, std::string_view text) {
    TreeBuilder builder(document);
    return engine::parseXml(text, builder, engine::OnXmlError::recover);
}

std::optional<std::string> readPlainBytes(std::string_view path) {
    const std::string twin = Zan_XmlReader::parseFileName(path);
    auto scrambled = engine::files().read(twin);
    if (!scrambled) scrambled = engine::readFile(twin);
    // An empty twin counts as a missing one, and the plain file is read instead.
    if (scrambled && !scrambled->empty()) return Zan_Aescypt::decrypt_stream(std::move(*scrambled));
    return engine::files().read(path);
}

}  // namespace

std::optional<Zan_XmlNode> Zan_XmlReader::readXml(std::string_view path) {
    const auto bytes = readPlainBytes(path);
    if (!bytes) return std::nullopt;
    Zan_XmlNode document;
    if (const auto error = parseInto(document, *bytes)) logError("{}", error->describe(path));
    return document;
}

Zan_XmlNode Zan_XmlReader::readFromString(std::string_view text) {
    Zan_XmlNode document;
    if (const auto error = parseInto(document, text)) logInfo("{}", error->describe("XML text"));
    return document;
}

std::string Zan_XmlReader::parseFileName(std::string_view path) {
    return std::filesystem::path(path).replace_extension("xb");
}
