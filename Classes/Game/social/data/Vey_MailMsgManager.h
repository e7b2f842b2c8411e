// A store of private conversations, one scrambled file for each pair of players, and the small records of
// a personal mail's header.
#pragma once

#include "Common/Singleton.h"
#include "Common/net/Wire.h"

struct Zan_XmlNode;
namespace tinyxml2 {
class XMLElement;
}

struct Vey_MailMsgData {
    std::string title;
    std::string chat;
    uint32_t time = 0;

    void init(const Zan_XmlNode& node);
    void saveEmail(tinyxml2::XMLElement& element) const;
};

/// The conversation of the player with one other player.
class Vey_MailMsgFile {
public:
    /// With what the file of the pair holds, if there is one.
    static Vey_MailMsgFile create(uint32_t selfID, uint32_t targetID);

    const std::string& getName() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    uint32_t getSelfID() const { return selfID_; }
    uint32_t getTargetID() const { return targetID_; }
    std::vector<Vey_MailMsgData>& messages() { return messages_; }
    const std::vector<Vey_MailMsgData>& messages() const { return messages_; }

    /// Replaces the file of the pair; false when it cannot be written.
    bool saveFile() const;

    /// The file of a pair, in the writable folder.
    static std::string pathOf(uint32_t selfID, uint32_t targetID);

private:
    void init();

    std::string name_;
    uint32_t selfID_ = 0;
    uint32_t targetID_ = 0;
    std::vector<Vey_MailMsgData> messages_;
};

class Vey_MailMsgManager : public Singleton<Vey_MailMsgManager> {
public:
    /// The player's conversation with that player.
    Vey_MailMsgFile querlyMsgDataByTargetID(uint32_t targetID) const;
    /// False when there was no file to remove.
    bool deleteMsgDataByTargetID(uint32_t targetID) const;
};

/// What the header of a personal mail shows, by the mail's kind.
struct Vey_PersonMailData {
    uint64_t mailID = 0;

    virtual ~Vey_PersonMailData() = default;
    virtual int getMailType() const = 0;
};

struct Vey_PersonMailAddFriend : Vey_PersonMailData {
    int getMailType() const override { return 3; }
};

struct Vey_PersonTalkHeader : Vey_PersonMailData {
    std::string roleName;
    std::string roleFrom;
    int timeStamp = 0;

    int getMailType() const override { return 5; }
};
