// A second, small client of the public channels: it keeps the world's and the union's lines by itself and
// stacks them in a panel. No screen of the game shows it; the chat window is the one that players use.
#pragma once

#include "Game/player/CCFunctionInterface.h"
#include "Game/social/data/ChatMessages.h"
#include "Game/social/view/chat/Zan_NodeChatInformation.h"

/// A line of a public channel, read as the chat record is.
struct Vey_TalkMessage : TalkRecord {
    const std::string& getRoleName() const { return line.roleName; }
    const std::string& getMessage() const { return line.message; }
    uint64_t getTimeStamp() const { return line.time; }
    ChatChannel getChannel() const { return channel; }
    uint8_t getRoleTitle() const { return line.title; }
    uint8_t getFamilyTitle() const { return line.familyTitle; }
    const std::string& getLocation() const { return line.location; }
    /// The sender is male.
    bool getIsMail() const { return line.isMale; }
    uint8_t getVip() const { return line.vip; }
};

using TalkMessages = std::vector<Vey_TalkMessage>;

class Vey_LayerMsgPanel;

class Vey_TalkDataSource : public NSGameFunction::CCFunctionDataSource {
public:
    Vey_TalkDataSource();

    void onLoadingScene() override;
    void cs_talk_world(ChatChannel channel, std::string text) { send(TalkWorld{channel, std::move(text)}); }
    void cs_talk_recent_list(ChatChannel channel) { send(TalkRecentList{channel}); }
    void addWorldMessage(Vey_TalkMessage message);
    void addGuildMessage(Vey_TalkMessage message);

    const TalkMessages& getWorldMessages() const { return world_; }
    const TalkMessages& getGuildMessages() const { return guild_; }
    Ref<Vey_LayerMsgPanel> createWorldMsgPanel() const;
    Ref<Vey_LayerMsgPanel> createGuildMsgPanel() const;

private:
    void onMsgDeliver(const Partial<TalkRecentListReply>& reply);
    void onMsgDeliver(const TalkWorldResult& reply);

    TalkMessages world_;
    TalkMessages guild_;
};

/// The lines stacked from the bottom up, as wide as the last of them.
class Vey_LayerMsgPanel : public Zan_LayerWindow {
public:
    explicit Vey_LayerMsgPanel(const TalkMessages* messages = nullptr);

    void setDataSource(const TalkMessages* messages);
    void sort();

private:
    void onResetWnd() override;

    const TalkMessages* messages_;
};

/// One line of the panel: the chat's own row.
class Vey_NodeMsgUnit : public Zan_NodeChatInformation {
public:
    explicit Vey_NodeMsgUnit(const Vey_TalkMessage& message) : Zan_NodeChatInformation(message.line) {}
};
