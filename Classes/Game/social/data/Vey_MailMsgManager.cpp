/*
 * Keeps each conversation as a scrambled XML file, named by the ids of the two players. Creating a
 * Vey_MailMsgFile loads what the file holds; the caller then changes the name and messages in
 * memory, and saveFile writes the whole conversation anew. The manager holds no conversations, so
 * every query reads the disk again and does not see changes that another copy has yet to save.
 * Texts that an XML attribute cannot hold are escaped when written, and a mark on their element
 * tells the reader to undo it.
 */
#include "Game/social/data/Vey_MailMsgManager.h"

#include <tinyxml2.h>

#include "Common/text/Format.h"
#include "Common/xml/Zan_Aescypt.h"
#include "Common/xml/Zan_XmlReader.h"
#include "Game/player/data/Zan_RoleData.h"
#include "Game/social/data/StoredText.h"
#include "engine/platform/Files.h"

namespace {

/// One conversation of tens of thousands of lines: past this, the file is corrupt.
constexpr size_t largestTalkFile = 16 << 20;

std::string cacheFolder() {
    return engine::files().getWritableFolder() + "MsgCache";
}

// Without the mark a text is taken as it stands, so a "%41" that a player typed is not turned into
// "A".
bool isEscaped(const Zan_XmlNode& node) {
    return !node.queryAttributeByName(escapedMark).empty();
}

/// What another player wrote reads back as it was: a text that an attribute cannot hold is escaped,
/// and the element says so.
bool markEscaped(tinyxml2::XMLElement& element, std::initializer_list<std::string_view> texts) {
    // One mark speaks for all texts of the element, so a single text that needs escaping has every
    // one of them escaped. Escaping only that one would make the reader unescape the others
    // wrongly.
    const bool verbatim = std::ranges::all_of(
        texts, [](std::string_view text) { return holdsVerbatim(text, XmlPlace::attribute); });
    if (!verbatim) element.SetAttribute(escapedMark, 1);
    return !verbatim;
}

void setText(tinyxml2::XMLElement& element, const char* name, const std::string& text, bool escaped) {
    // The escaped copy lives until the end of this statement, which is enough because tinyxml2
    // copies the value.
    element.SetAttribute(name, escaped ? escapeText(text).c_str() : text.c_str());
}

}  // namespace

void Vey_MailMsgData::init(const Zan_XmlNode& node) {
    node.read("title", title).read("chat", chat).read("time", time);
    if (!isEscaped(node)) return;
    title = unescapeText(title);
    chat = unescapeText(chat);
}

void Vey_MailMsgData::saveEmail(tinyxml2::XMLElement& element) const {
    const bool escaped = markEscaped(element, {title, chat});
    setText(element, "title", title, escaped);
    setText(element, "chat", chat, escaped);
    element.SetAttribute("time", format("%u", time).c_str());
}

std::string Vey_MailMsgFile::pathOf(uint32_t selfID, uint32_t targetID) {
    return format("%s/%u/%u.xb", cacheFolder(), selfID, targetID);
}

Vey_MailMsgFile Vey_MailMsgFile::create(uint32_t selfID, uint32_t targetID) {
    Vey_MailMsgFile file;
    file.selfID_ = selfID;
    file.targetID_ = targetID;
    file.init();
    return file;
}

/// A file that cannot be read leaves the conversation empty: it is only a cache.
void Vey_MailMsgFile::init() {
    const std::optional<std::string> bytes = engine::readFile(pathOf(selfID_, targetID_), largestTalkFile);
    if (!bytes) return;
    const Zan_XmlNode document = Zan_XmlReader::readFromString(Zan_Aescypt::decrypt_stream(*bytes));
    const Zan_XmlNode* root = document.children.empty() ? nullptr : &document.children.front();
    if (!root || root->name != "Msgs") return;
    name_ = root->queryAttributeByName("name");
    // The root's mark covers the name alone; each message carries its own.
    if (isEscaped(*root)) name_ = unescapeText(name_);
    messages_.clear();
    for (const Zan_XmlNode& node : root->children) {
        if (node.name != "Msg") continue;
        messages_.emplace_back().init(node);
    }
}

/// On a full disk, which no code of ours causes, the old file stays.
bool Vey_MailMsgFile::saveFile() const {
    const std::string path = pathOf(selfID_, targetID_);
    const auto failed = [&] {
        logWarning("{} could not be written", path);
        return false;
    };
    // The player's own folder has to exist before the file can be written into it.
    if (!engine::makeFolders(format("%s/%u", cacheFolder(), selfID_))) return failed();
    tinyxml2::XMLDocument document;
    document.InsertEndChild(document.NewDeclaration());
    tinyxml2::XMLElement* root = document.NewElement("Msgs");
    document.InsertEndChild(root);
    setText(*root, "name", name_, markEscaped(*root, {name_}));
    for (const Vey_MailMsgData& message : messages_) message.saveEmail(*root->InsertNewChildElement("Msg"));
    tinyxml2::XMLPrinter printer;
    document.Print(&printer);
    // Only a failed write gets to failed(), which logs the path and whose false becomes the
    // result.
    return Zan_Aescypt::encrypt_xmlstream2file(printer.CStr(), path) || failed();
}

Vey_MailMsgFile Vey_MailMsgManager::querlyMsgDataByTargetID(uint32_t targetID) const {
    // The player's id is asked for at each call, so the files follow whoever is logged in.
    return Vey_MailMsgFile::create(Zan_RoleData::getInstance()->getUID(), targetID);
}

bool Vey_MailMsgManager::deleteMsgDataByTargetID(uint32_t targetID) const {
    // With an error code remove does not throw: a missing file and one that cannot be removed both
    // give false. A conversation already loaded keeps its messages, and saving it creates the file
    // again.
    std::error_code error;
    return std::filesystem::remove(Vey_MailMsgFile::pathOf(Zan_RoleData::getInstance()->getUID(), targetID),
                                   error);
}
