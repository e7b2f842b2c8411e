// Reads UTF-8 XML as a stream of events. It never reaches the network or another file, and expands no
// entity but the five standard ones and character references.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace engine {

struct SaxAttribute {
    std::string_view name;
    std::string_view value;
};

/// A start tag. Its views last until the handler returns.
struct SaxElement {
    std::string_view name;
    std::span<const SaxAttribute> attributes;
    int line = 0;

    std::optional<std::string_view> find(std::string_view attribute) const;
    /// Empty when the attribute is absent.
    std::string_view operator[](std::string_view attribute) const { return find(attribute).value_or(""); }
};

class SaxHandler {
public:
    virtual ~SaxHandler() = default;

    virtual void startElement(const SaxElement& element) = 0;
    virtual void endElement(std::string_view /*name*/) {}
    /// Character data and CDATA; one run of text may come in several pieces.
    virtual void text(std::string_view /*piece*/) {}
};

struct SaxError {
    int line = 0;
    std::string message;

    /// "file:line: message"
    std::string describe(std::string_view file) const;
};

/// Deeper nesting is an error, so code that walks the result may recurse.
inline constexpr int maxXmlDepth = 200;

enum class OnXmlError {
    stop,
    /// Goes on with what can still be read. Elements may then be left open.
    recover,
};

/// Returns the first error, if any; the handler has then seen at least the events before it.
[[nodiscard]] std::optional<SaxError> parseXml(std::string_view document, SaxHandler& handler,
                                               OnXmlError policy = OnXmlError::stop);

/// The text as it must be written in an attribute value or between tags.
std::string escapeXml(std::string_view text);

}  // namespace engine
