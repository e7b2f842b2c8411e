/*
 * Stores chat lines and contacts as XML and reads them back, a whole file at a time, with nothing
 * cached between calls. A read parses the file with load, walks it with childrenOf and decodes
 * strings with textOf; a write starts a document with begin, fills it through addRole, addLines
 * and addText, and ends in save. The two sides share element names, attribute names and the order
 * of children, so they have to change together.
 */
#include "Game/social/data/ChatFiles.h"

#include <tinyxml2.h>

#include "Common/Engine.h"
#include "Common/xml/Zan_XmlNode.h"
#include "Game/social/data/StoredText.h"
#include "engine/platform/Files.h"

namespace {

using tinyxml2::XMLDocument, tinyxml2::XMLElement;

constexpr std::string_view historyFile = "SiLiaoChatlist.xml";
constexpr std::string_view contactFile = "SiLiaoChaterlist.xml";
constexpr std::string_view voiceFile = "native_sound_list.xml";
/// Tens of thousands of lines: past this, a file is corrupt.
constexpr size_t largestFile = 16 << 20;

// Reading.

/// Null when the file is missing or corrupt.
const XMLElement* load(XMLDocument& document, const std::string& path) {
    const std::optional<std::string> bytes = engine::readFile(path, largestFile);
    if (!bytes) return nullptr;
    // The root belongs to the document, so the caller has to keep the document alive while it uses
    // the root or anything below it.
    if (document.Parse(bytes->data(), bytes->size()) == tinyxml2::XML_SUCCESS) return document.RootElement();
    logInfo("{} is corrupt: {}", path, document.ErrorName());
    return nullptr;
}

/// Of any name when none is given.
std::vector<const XMLElement*> childrenOf(const XMLElement* parent, const char* name = nullptr) {
    std::vector<const XMLElement*> children;
    // A null parent gives an empty list, so callers pass the result of load straight in and a file
    // that failed to load yields no entries.
    if (!parent) return children;
    for (auto* child = parent->FirstChildElement(name); child; child = child->NextSiblingElement(name)) {
        children.push_back(child);
    }
    return children;
}

std::string textOf(const XMLElement* element) {
    const char* text = element->GetText();
    // GetText gives null for an element without text, which is how an empty message comes back
    // from the file.
    if (!text) return {};
    // Only the mark tells that a text was escaped. Unmarked text is returned as it stands, even if
    // it happens to look like an escape.
    return element->Attribute(escapedMark) ? unescapeText(text) : text;
}

ChatLines readLines(const XMLElement* parent) {
    ChatLines lines;
    for (const XMLElement* element : childrenOf(parent, "ChatData")) {
        // Time, text and type go by their position.
        const auto parts = childrenOf(element);
        // Time and text are required, and an element with fewer children is skipped. The type is
        // optional: without a third child the line keeps its default type.
        if (parts.size() < 2) continue;
        Zan_ChatData& line = lines.emplace_back();
        line.roleID = element->UnsignedAttribute("roleid");
        line.time = parseValue<uint64_t>(textOf(parts[0]));
        line.message = textOf(parts[1]);
        if (parts.size() > 2) line.msgType = parseValue<ChatMessageType>(textOf(parts[2]));
    }
    return lines;
}

// Writing.

XMLElement* begin(XMLDocument& document, const char* rootName) {
    document.InsertEndChild(document.NewDeclaration(R"(xml version="1.0" encoding="UTF-8")"));
    return document.InsertEndChild(document.NewElement(rootName))->ToElement();
}

/// Whatever another player typed reads back as it was.
void addText(XMLElement* element, const std::string& text) {
    const bool verbatim = holdsVerbatim(text, XmlPlace::text);
    // The mark goes on the same element as the text, where textOf looks for it. Without it the
    // reader would show the escaped form.
    if (!verbatim) element->SetAttribute(escapedMark, 1);
    const std::string stored = verbatim ? text : escapeText(text);
    // The parser would take a text of blanks alone for indentation.
    const bool blank = !stored.empty() && stored.find_first_not_of(" \t\n") == std::string::npos;
    // CDATA keeps blanks that parsing would otherwise drop: a message of three spaces is stored as
    // CDATA, while "a b" becomes plain text. An empty text is not counted as blank and reads back
    // as empty through the null check in textOf.
    element->InsertNewText(stored.c_str())->SetCData(blank);
}

void addLines(XMLElement* parent, const ChatLines& lines) {
    for (const Zan_ChatData& line : lines) {
        XMLElement* element = parent->InsertNewChildElement("ChatData");
        element->SetAttribute("roleid", line.roleID);
        // Time, Message and MesType have to be added in this order, since readLines ignores their
        // names and goes by position.
        element->InsertNewChildElement("Time")->SetText(line.time);
        addText(element->InsertNewChildElement("Message"), line.message);
        element->InsertNewChildElement("MesType")->SetText(static_cast<int>(line.msgType));
    }
}

XMLElement* addRole(XMLElement* root, uint32_t roleID) {
    XMLElement* role = root->InsertNewChildElement("Role");
    role->SetAttribute("RoleID", roleID);
    return role;
}

void save(const XMLDocument& document, const std::string& path) {
    // The document is printed to memory first, so that replaceFile receives the finished text in
    // one piece.
    tinyxml2::XMLPrinter printer;
    document.Print(&printer);
    // A full disk, which no code of ours causes: the old file stays, and the next write tries again.
    if (!engine::replaceFile(path, printer.CStr(), engine::FileAccess::ownerOnly)) {
        logWarning("{} could not be written", path);
    }
}

}  // namespace

std::string ChatFiles::pathOf(std::string_view name) const {
    // The role id in front keeps the files of several roles apart: for role 42 the history is
    // "42SiLiaoChatlist.xml" in the writable folder.
    return engine::files().getWritableFolder() + std::to_string(ownRoleID_).append(name);
}

std::vector<ChatConversation> ChatFiles::readHistory() const {
    // Declared outside the loop because the elements walked below point into it.
    XMLDocument document;
    std::vector<ChatConversation> history;
    for (const XMLElement* role : childrenOf(load(document, pathOf(historyFile)), "Role")) {
        // The lines come back with role id, time, text and type alone; the caller fills in the
        // sender's name and looks.
        history.push_back({role->UnsignedAttribute("RoleID"), readLines(role)});
    }
    return history;
}

void ChatFiles::writeHistory(const std::vector<ChatConversation>& history) const {
    XMLDocument document;
    XMLElement* root = begin(document, "Chat");
    // A conversation without lines still gets its Role element, and reads back as an empty
    // conversation.
    for (const auto& [contactID, lines] : history) addLines(addRole(root, contactID), lines);
    save(document, pathOf(historyFile));
}

std::vector<Zan_ChatList> ChatFiles::readContacts() const {
    XMLDocument document;
    std::vector<Zan_ChatList> contacts;
    for (const XMLElement* role : childrenOf(load(document, pathOf(contactFile)), "Role")) {
        Zan_ChatList& contact = contacts.emplace_back();
        contact.roleID = role->UnsignedAttribute("RoleID");
        // A missing count reads as 0. The count is held in a signed byte, which is why
        // addToContacts stops it at 127.
        contact.messageCount = static_cast<int8_t>(role->IntAttribute("UnreadCount"));
        // A contact stored without a type counts as text.
        contact.msgType = static_cast<ChatMessageType>(
            role->IntAttribute("MsgType", static_cast<int>(ChatMessageType::text)));
        // The preview is the text of the Role element itself, not of a child. GetText looks only
        // at the start of an element, so a child element put in front of the text would hide it.
        contact.message = textOf(role);
    }
    return contacts;
}

void ChatFiles::writeContacts(const std::vector<Zan_ChatList>& contacts) const {
    XMLDocument document;
    XMLElement* root = begin(document, "CHATER");
    for (const Zan_ChatList& contact : contacts) {
        XMLElement* role = addRole(root, contact.roleID);
        role->SetAttribute("UnreadCount", int{contact.messageCount});
        role->SetAttribute("MsgType", static_cast<int>(contact.msgType));
        addText(role, contact.message);
    }
    save(document, pathOf(contactFile));
}

ChatLines ChatFiles::readVoiceNotices() const {
    XMLDocument document;
    // Voice notices have no Role level: their lines sit directly under the root.
    return readLines(load(document, pathOf(voiceFile)));
}

void ChatFiles::writeVoiceNotices(const ChatLines& notices) const {
    XMLDocument document;
    addLines(begin(document, "Chat"), notices);
    save(document, pathOf(voiceFile));
}
