/*
 * Turns an XML document held in memory into calls on a SaxHandler, using libxml2's SAX2 callbacks
 * without building a tree of elements. parseXml points the library at a Parse on its own stack,
 * through which the callbacks share the handler, the nesting depth and the first error. They run
 * inside xmlParseDocument, so a handler may already have acted on many events when an error is
 * returned. escapeXml serves the opposite direction, preparing text to be written.
 */
#include "engine/platform/Sax.h"

#include <fmt/core.h>
#include <libxml/SAX2.h>
#include <libxml/parser.h>
#include <libxml/parserInternals.h>

#include <climits>
#include <memory>
#include <vector>

namespace engine {
namespace {

std::string_view view(const xmlChar* text) {
    return reinterpret_cast<const char*>(text);
}

std::string_view view(const xmlChar* begin, const xmlChar* end) {
    return {reinterpret_cast<const char*>(begin), static_cast<size_t>(end - begin)};
}

struct Parse {
    SaxHandler& handler;
    xmlParserCtxt* context;
    std::vector<SaxAttribute> attributes;
    int depth = 0;
    std::optional<SaxError> error;

    int line() const { return xmlSAX2GetLineNumber(context); }
};

void onStart(void* user, const xmlChar* name, const xmlChar*, const xmlChar*, int, const xmlChar**, int count,
             int, const xmlChar** fields) {
    // libxml2 passes five pointers for each attribute. The value is not null-terminated, so its
    // end pointer is needed to bound it.
    enum Field { localName, prefix, uri, valueBegin, valueEnd, fieldCount };

    Parse& parse = *static_cast<Parse*>(user);
    // The root has depth 1, so 200 nested elements pass and the 201st stops the parse before the
    // handler sees it. The error is set before stopping, so that onError keeps it.
    if (++parse.depth > maxXmlDepth) {
        parse.error = SaxError{parse.line(), "elements are nested too deeply"};
        return xmlStopParser(parse.context);
    }
    parse.attributes.clear();
    for (; count > 0; --count, fields += fieldCount) {
        parse.attributes.push_back({view(fields[localName]), view(fields[valueBegin], fields[valueEnd])});
    }
    // Only the local name is passed on: "<a:item>" arrives as "item".
    parse.handler.startElement({view(name), parse.attributes, parse.line()});
}

void onEnd(void* user, const xmlChar* name, const xmlChar*, const xmlChar*) {
    Parse& parse = *static_cast<Parse*>(user);
    --parse.depth;
    parse.handler.endElement(view(name));
}

void onText(void* user, const xmlChar* text, int length) {
    static_cast<Parse*>(user)->handler.text(view(text, text + length));
}

// Stopping at the first declaration is what rules out external and exploding entities.
void onEntityDeclaration(void* user, const xmlChar*, int, const xmlChar*, const xmlChar*, xmlChar*) {
    Parse& parse = *static_cast<Parse*>(user);
    parse.error = SaxError{parse.line(), "entity declarations are not allowed"};
    xmlStopParser(parse.context);
}

// The error is const in newer versions of the library only.
constexpr auto onError = [](void* user, auto* error) {
    Parse& parse = *static_cast<Parse*>(user);
    // Warnings and recoverable errors are dropped, and the first fatal error wins, even when
    // parsing goes on after it.
    if (parse.error || error->level != XML_ERR_FATAL) return;
    std::string message = error->message ? error->message : "malformed XML";
    // Keeps the first line only. Without a newline, find gives npos, which erase would reject by
    // throwing; min turns it into a harmless erase at the end.
    message.erase(std::min(message.size(), message.find('\n')));
    parse.error = SaxError{error->line, std::move(message)};
};

}  // namespace

std::optional<std::string_view> SaxElement::find(std::string_view attribute) const {
    for (const auto& [key, value] : attributes) {
        if (key == attribute) return value;
    }
    return std::nullopt;
}

std::string SaxError::describe(std::string_view file) const {
    return fmt::format("{}:{}: {}", file, line, message);
}

std::optional<SaxError> parseXml(std::string_view document, SaxHandler& handler, OnXmlError policy) {
    // libxml2 makes no context for an empty buffer, which would otherwise be reported as "out of
    // memory".
    if (document.empty()) return SaxError{1, "the document is empty"};
    if (document.size() > INT_MAX) return SaxError{1, "the document is too large"};

    const std::unique_ptr<xmlParserCtxt, decltype(&xmlFreeParserCtxt)> context(
        xmlCreateMemoryParserCtxt(document.data(), static_cast<int>(document.size())), xmlFreeParserCtxt);
    if (!context) return SaxError{1, "out of memory"};
    const int recover = policy == OnXmlError::recover ? XML_PARSE_RECOVER : 0;
    // Without NOENT, "&amp;" in an attribute would reach the handler as "&#38;".
    xmlCtxtUseOptions(context.get(), XML_PARSE_NONET | XML_PARSE_NOENT | XML_PARSE_IGNORE_ENC | recover);

    Parse parse{handler, context.get()};
    xmlSAXHandler& events = *context->sax = {};
    // Without this mark the library ignores the namespace-aware element callbacks and serror.
    events.initialized = XML_SAX2_MAGIC;
    events.startElementNs = onStart;
    events.endElementNs = onEnd;
    events.characters = events.ignorableWhitespace = events.cdataBlock = onText;
    events.entityDecl = onEntityDeclaration;
    events.serror = onError;
    context->userData = &parse;

    xmlParseDocument(context.get());
    // The library makes a document of its own to hold entity declarations.
    xmlFreeDoc(context->myDoc);
    if (!parse.error && !context->wellFormed) return SaxError{parse.line(), "malformed XML"};
    return parse.error;
}

// Tabs and line breaks become references because a parser turns raw ones in an attribute into
// spaces. An apostrophe stays as it is, so attributes must be in double quotes.
std::string escapeXml(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        switch (c) {
            case '&': escaped += "&amp;"; break;
            case '<': escaped += "&lt;"; break;
            case '>': escaped += "&gt;"; break;
            case '"': escaped += "&quot;"; break;
            case '\t': escaped += "&#9;"; break;
            case '\n': escaped += "&#10;"; break;
            case '\r': escaped += "&#13;"; break;
            default: escaped += c;
        }
    }
    return escaped;
}

}  // namespace engine
