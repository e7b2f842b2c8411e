/*
 * Joins the parts of each XML table into one document, writes its `<for>` loops out as repeated
 * rows and hands the result to the package, scrambled unless the table is listed as plain.
 * addTables groups the files by table and adds each with a callback that runs joinTable. That
 * feeds the parts in order to one TableWriter, which parses them with libxml2, walks the tree and
 * appends to a single string. Loop variables travel down as arguments, while the writer's current
 * place is shared state that lets errors name a file and line.
 */
#include "tools/packager/Tables.h"

#include <libxml/parser.h>

#include <memory>
#include <optional>
#include <set>

#include "Common/xml/TableScrambling.h"
#include "tools/packager/Expression.h"

namespace packager {
namespace {

using Document = std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)>;

// libxml2 hands out UTF-8 behind an unsigned pointer; null becomes an empty string.
std::string toString(const xmlChar* text) {
    return text ? reinterpret_cast<const char*>(text) : "";
}

std::string valueOf(const xmlAttr& attribute) {
    return attribute.children ? toString(attribute.children->content) : "";
}

Document parse(const fs::path& file) {
    const std::string bytes = readFile(file);
    std::optional<std::pair<long, std::string>> firstError;
    // The handler writes to the local firstError through its context. It keeps the first report
    // only, as later ones often just follow from it, and trims the line break that ends libxml2's
    // messages.
    xmlSetStructuredErrorFunc(&firstError, [](void* context, auto* error) {
        auto& first = *static_cast<decltype(firstError)*>(context);
        if (!first) first.emplace(error->line, trim(error->message));
    });
    // NOCDATA turns CDATA into the text nodes that writeChildren handles, and BIG_LINES keeps line
    // numbers above 65535 usable in error places.
    Document document(xmlReadMemory(bytes.data(), static_cast<int>(bytes.size()), nullptr, "utf-8",
                                    XML_PARSE_NONET | XML_PARSE_NOCDATA | XML_PARSE_BIG_LINES),
                      xmlFreeDoc);
    // This has to come before the throws: firstError ends with this call, and a handler left in
    // place would still point to it.
    xmlSetStructuredErrorFunc(nullptr, nullptr);
    // One report is enough to reject the file, even where libxml2 managed to build a document.
    if (firstError) throw SourceError({file, firstError->first}, firstError->second);
    if (!document) throw SourceError({file}, "is empty");
    return document;
}

class TableWriter {
public:
    void addFile(const fs::path& file) {
        place_ = {file};
        const Document document = parse(file);
        const xmlNode& root = *xmlDocGetRootElement(document.get());
        if (rootName_.empty()) {
            rootName_ = toString(root.name);
            // Only the first file's root supplies attributes; later roots contribute just their
            // children.
            writeOpening(root, {});
            text_ += '>';
        } else if (toString(root.name) != rootName_) {
            throw SourceError({file, xmlGetLineNo(&root)},
                              "the other parts have the root <" + rootName_ + ">");
        }
        writeChildren(root, {});
    }

    // Needs at least one added file, since the closing tag takes its name from rootName_.
    std::string finish() const { return text_ + "</" + rootName_ + ">\n"; }

private:
    void writeChildren(const xmlNode& parent, const Variables& variables) {
        for (const xmlNode* child = parent.children; child; child = child->next) {
            // Set before the child is handled, because resolve, writeLoop and loopValues report
            // errors at place_.
            place_.line = xmlGetLineNo(child);
            if (child->type == XML_TEXT_NODE) writeText(toString(child->content), variables);
            // Comments and processing instructions end here and do not reach the output.
            if (child->type != XML_ELEMENT_NODE) continue;
            if (toString(child->name) == "for") {
                writeLoop(*child, variables);
            } else {
                writeElement(*child, variables);
            }
        }
    }

    // Indentation shrinks to one line break, which keeps generated tables small but readable.
    void writeText(const std::string& text, const Variables& variables) {
        // Text with content, or blanks without a line break, is kept whole, its line breaks
        // escaped as `&#10;`. Other blank text adds a break only if the output does not already
        // end in one, so a loop body on lines of its own leaves no empty lines between its turns.
        if (!trim(text).empty() || text.find('\n') == std::string::npos) {
            text_ += escapeXml(resolve(text, variables));
        } else if (!text_.ends_with('\n')) {
            text_ += '\n';
        }
    }

    void writeOpening(const xmlNode& element, const Variables& variables) {
        text_ += "<" + toString(element.name);
        for (const xmlAttr* attribute = element.properties; attribute; attribute = attribute->next) {
            const std::string value = escapeXml(resolve(valueOf(*attribute), variables));
            text_ += " " + toString(attribute->name) + "=\"" + value + "\"";
        }
    }

    void writeElement(const xmlNode& element, const Variables& variables) {
        writeOpening(element, variables);
        text_ += element.children ? ">" : "/>";
        if (!element.children) return;
        writeChildren(element, variables);
        text_ += "</" + toString(element.name) + ">";
    }

    // The variables come by value, so the loop's own variable is gone afterwards and an inner loop
    // may reuse an outer name without changing it there.
    void writeLoop(const xmlNode& loop, Variables variables) {
        Variables settings;
        for (const xmlAttr* attribute = loop.properties; attribute; attribute = attribute->next) {
            // Unlike other attributes, these are interpolated even outside a loop. It happens
            // once, before the first turn, so a loop's settings cannot use its own variable.
            settings[toString(attribute->name)] = interpolate(valueOf(*attribute), variables, place_);
        }
        if (!settings.contains("var")) throw SourceError(place_, "<for> needs \"var\"");
        for (const std::string& value : loopValues(settings, variables)) {
            variables[settings["var"]] = value;
            writeChildren(loop, variables);
        }
    }

    std::vector<std::string> loopValues(const Variables& settings, const Variables& variables) const {
        constexpr size_t mostRows = 1'000'000;
        if (settings.contains("in")) return split(settings.at("in"), ',');
        if (!settings.contains("from") || !settings.contains("to")) {
            throw SourceError(place_, "<for> needs \"in\", or \"from\" and \"to\"");
        }
        const auto number = [&](const char* name) { return evaluate(settings.at(name), variables, place_); };
        const int64_t last = number("to");
        const int64_t step = settings.contains("step") ? number("step") : 1;
        std::vector<std::string> values;
        // Both ends are included: from 1 to 5 by 2 gives 1, 3, 5. Counting down needs a negative
        // step; from 3 to 1 with the default step gives no rows. A step of 0 that starts at or
        // below the end never advances and is stopped by the mostRows check.
        for (int64_t value = number("from"); step < 0 ? value >= last : value <= last; value += step) {
            if (values.size() == mostRows) throw SourceError(place_, "<for> does not end");
            values.push_back(std::to_string(value));
        }
        return values;
    }

    // Outside a loop, braces are ordinary text.
    std::string resolve(const std::string& text, const Variables& variables) const {
        return variables.empty() ? text : interpolate(text, variables, place_);
    }

    std::string text_ = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n";
    std::string rootName_;
    Place place_;
};

std::set<std::string> readPlainList(const fs::path& file) {
    std::set<std::string> names;
    // Without the list no table counts as plain, so addTables scrambles them all.
    if (!fs::exists(file)) return names;
    for (const Line& line : readLines(file)) names.insert(trim(line.text));
    return names;
}

}  // namespace

std::string joinTable(const std::vector<fs::path>& files) {
    TableWriter writer;
    for (const fs::path& file : files) writer.addFile(file);
    return writer.finish();
}

std::string scramble(std::string bytes, uint8_t mask) {
    for (char& byte : bytes) byte = static_cast<char>(scrambleByte(byte, mask));
    return bytes;
}

std::string unscramble(std::string bytes, uint8_t mask) {
    for (char& byte : bytes) byte = static_cast<char>(unscrambleByte(byte, mask));
    return bytes;
}

std::string escapeXml(std::string_view text) {
    std::string escaped;
    // Going character by character keeps the `&` of an added entity from being escaped again. Line
    // breaks and tabs become references because an XML parser turns bare ones in attribute values
    // into spaces.
    for (const char character : text) {
        switch (character) {
            case '&': escaped += "&amp;"; break;
            case '<': escaped += "&lt;"; break;
            case '>': escaped += "&gt;"; break;
            case '"': escaped += "&quot;"; break;
            case '\n': escaped += "&#10;"; break;
            case '\r': escaped += "&#13;"; break;
            case '\t': escaped += "&#9;"; break;
            default: escaped += character;
        }
    }
    return escaped;
}

void addTables(OutputFolder& package, const fs::path& assets, uint8_t mask) {
    xmlInitParser();  // before any worker parses
    std::map<fs::path, std::vector<fs::path>> tables;
    for (const fs::path& file : filesBelow(assets / "xml", ".xml")) {
        fs::path folder = file.parent_path();
        // Parts in `items.xml.d` lose the `.d` and share the key `items.xml`, also with a file of
        // that name beside the folder. Other files are tables of their own. Each group keeps the
        // name order of filesBelow, which is the order of joining.
        tables[folder.string().ends_with(".xml.d") ? folder.replace_extension() : file].push_back(file);
    }
    const std::set<std::string> plainTables = readPlainList(assets / "plain-tables.txt");
    for (const auto& [table, files] : tables) {
        fs::path name = table.lexically_relative(assets);
        // Looked up before the extension changes: the list holds paths relative to the assets,
        // such as `xml/items.xml`.
        const bool plain = plainTables.contains(name);
        if (!plain) name.replace_extension(".xb");
        // Gathers the mask and the raw bytes of the parts in joining order, the data from which
        // the callback makes the content.
        std::string inputs = std::to_string(mask);
        for (const fs::path& file : files) inputs += readFile(file);
        package.add(name, {files.front()}, inputs,
                    [=] { return plain ? joinTable(files) : scramble(joinTable(files), mask); });
    }
}

}  // namespace packager
