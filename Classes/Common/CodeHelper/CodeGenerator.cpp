/*
 * Turns what CcbWindowResolver finds in a layout into the text of a window class.
 * generateCodeByCcbFile cleans the class name, refuses if either file exists, resolves the layout,
 * then writes the header and after it the source. Both texts walk the same member and selector
 * lists and pass the names through fieldName and identifier, so declarations, bindings and
 * definitions agree. The base chosen decides the loading call and the extra overrides.
 */
#include "Common/CodeHelper/CodeGenerator.h"

#include <cctype>
#include <set>

#include "Common/CodeHelper/CcbWindowResolver.h"
#include "Common/Engine.h"
#include "engine/platform/Files.h"

namespace {

using Base = CodeGenerator::Base;

// Makes a name usable in C++ by replacing what is not a letter or digit: "btn-ok" becomes
// "btn_ok", "2nd" becomes "node2nd" and an empty name "node". The result is never empty, which
// fieldName relies on when it changes the first character.
std::string identifier(std::string_view name) {
    std::string result(name);
    std::ranges::replace_if(result, [](unsigned char c) { return !std::isalnum(c); }, '_');
    if (result.empty() || std::isdigit(static_cast<unsigned char>(result.front()))) result.insert(0, "node");
    return result;
}

/// "m_pTextCost" becomes "textCost_".
std::string fieldName(std::string_view member) {
    // The capital tells a pointer prefix from a plain name that starts with p: "m_price" loses two
    // characters and becomes "price_". The mask keeps the argument of isupper from being negative.
    const bool isPointerName =
        member.size() > 3 && member.starts_with("m_p") && std::isupper(member[3] & 0x7F);
    if (member.starts_with("m_")) member.remove_prefix(isPointerName ? 3 : 2);
    std::string field = identifier(member) + '_';
    field.front() = static_cast<char>(std::tolower(field.front()));
    return field;
}

std::string header(const CcbWindowClass& window, std::string_view name, Base base) {
    const bool isEx = base == Base::windowEx;
    std::string text =
        fmt::format("// The window over {0}.\n#pragma once\n\n#include \"Game/ui/view/{1}.h\"\n",
                    window.layoutFile, isEx ? "Zan_LayerWindowEx" : "Zan_LayerWindow");
    // The set drops repeated headers and sorts the includes.
    std::set<std::string_view> headers;
    for (const CcbAssignedMember& member : window.members) headers.insert(member.header);
    for (const std::string_view each : headers) text += fmt::format("#include \"{}\"\n", each);

    text += fmt::format("\nclass {0} : public Zan_LayerWindow{1} {{\npublic:\n    {0}();\n", name,
                        isEx ? "Ex" : "");
    if (isEx) text += "\n    void onMessage(int message, engine::Object* argument) override;\n";
    text += "\nprivate:\n    void bind(LayoutBinder& layout) override;\n    void onResetWnd() override;\n";
    if (isEx) text += "    void onInitDidFinish() override;\n";
    for (const std::string& selector : window.selectors)
        text += fmt::format("    void {}();\n", identifier(selector));
    if (!window.members.empty()) text += '\n';
    for (const CcbAssignedMember& member : window.members) {
        text += fmt::format("    Member<{}> {};\n", member.kind, fieldName(member.name));
    }
    return text + "};\n";
}

std::string source(const CcbWindowClass& window, std::string_view name, Base base) {
    const bool isEx = base == Base::windowEx;
    std::string text = fmt::format("#include \"{0}.h\"\n\n{0}::{0}() {{\n    {1}(\"{2}\");\n}}\n", name,
                                   isEx ? "setWndccb" : "loadLayout", window.layoutFile);

    text += fmt::format("\nvoid {}::bind(LayoutBinder& layout) {{\n", name);
    for (const CcbAssignedMember& member : window.members) {
        text += fmt::format("    layout.member(\"{}\", {});\n", member.name, fieldName(member.name));
    }
    // The binding quotes the selector as the layout spells it, while the method takes its cleaned
    // name.
    for (const std::string& selector : window.selectors) {
        text += fmt::format("    layout.button(\"{}\", &{}::{});\n", selector, name, identifier(selector));
    }
    text += fmt::format("}}\n\nvoid {}::onResetWnd() {{}}\n", name);

    if (isEx) {
        text += fmt::format("\nvoid {}::onInitDidFinish() {{\n    dirty();\n}}\n", name);
        text += fmt::format("\nvoid {}::onMessage(int, engine::Object*) {{}}\n", name);
    }
    for (const std::string& selector : window.selectors) {
        text += fmt::format("\nvoid {0}::{1}() {{\n    logInfo(\"{1}\");\n}}\n", name, identifier(selector));
    }
    return text;
}

}  // namespace

bool CodeGenerator::generateCodeByCcbFile(std::string_view layoutName, std::string_view className, Base base,
                                          const std::filesystem::path& folder) {
    const std::string name = identifier(className);
    const std::filesystem::path headerFile = folder / (name + ".h");
    const std::filesystem::path sourceFile = folder / (name + ".cpp");
    // A failed existence check counts as no file, and the error shows up when writing instead.
    std::error_code ignored;
    if (exists(headerFile, ignored) || exists(sourceFile, ignored)) {
        logInfo("{} is written already", name);
        return false;
    }
    const auto window = CcbWindowResolver::resolve(layoutName);
    // Each step runs only if the one before succeeded, so an unreadable layout creates no file and
    // a failed header leaves the source unwritten.
    const bool written = window && engine::replaceFile(headerFile, header(*window, name, base)) &&
                         engine::replaceFile(sourceFile, source(*window, name, base));
    if (!written) logInfo("cannot open file!");
    return written;
}
