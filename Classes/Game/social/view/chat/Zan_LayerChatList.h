// The chat window: one channel at a time, with tabs for the world, the union, the feedback to the game's
// masters and the private chats. It shows what the chat manager keeps and adds the player's own lines once
// the server has taken them.
#pragma once

#include "Game/player/data/FriendMessages.h"
#include "Game/player/view/BoardHosts.h"
#include "Game/social/data/ChatMessages.h"
#include "Game/social/view/CooldownButton.h"
#include "Game/social/view/chat/ChatChannelViews.h"
#include "Game/ui/view/RowList.h"
#include "Game/ui/view/Zan_LayerWindow.h"

namespace engine {
class TextField;
}

class Zan_LayerChatList : public Zan_LayerWindow, public ChatBoardHost {
public:
    /// The most lines that the window shows.
    static constexpr size_t shownLineLimit = 50;

    explicit Zan_LayerChatList(ChatChannel channel);
    ~Zan_LayerChatList() override;

    ChatChannel getCurChannelType() const { return channel_; }
    /// The manager's lines of the channel shown; null for a channel without lines.
    const ChatLines* getCurrentChatList() const;
    const ChatLines& getShownLines() const { return shown_; }
    int getNewCount() const { return newCount_; }

    void enterWorldChat();
    void enterUnionChat();
    void enterGM();
    void enterSiLiao();
    void enterSiLiaoChat();

    void addMessage(const Zan_ChatData& line);
    void setText();
    void selectButton();
    void resetStatus();
    void chenkFeedBack(const std::string& title, const std::string& content);

    /// The contacts and muted players have changed.
    void reloadContacts();

    void onEnter() override;
    void onExit() override;
    MailRoad getMailRoad() const override { return MailRoad::chatWindow; }

private:
    void bind(LayoutBinder& layout) override;
    void bindFeedback(LayoutBinder& layout);
    void makeContentField();
    void onResetWnd() override;
    void enterTab(ChatChannel channel, ChatChannel remembered);
    void showChannelParts();
    void applyWorldGate();
    void enableInput(bool enabled);
    void placeTables();
    void showShownLines(bool keepNewestInView);
    bool isNewestInView() const;
    void showEmptyHint();
    void sumContactUnread();
    /// A tab's mark, widened for as many digits as the count has.
    void showUnread(ChatChannel tab, int count);

    void onCommitClicked();
    void onSendTouch();
    void onJoinClick();
    void onChooseFriend();
    void onSendClicked();
    void onCloseClick();

    void sc_talk_world(const TalkWorldResult& reply);
    void sc_talk_send_whisper(const TalkSendWhisperResult& reply);
    void sc_talk_get_whisper();
    void sc_talk_world_message(const TalkWorldMessage& push);
    void sc_friend_notify_delete(const FriendNotifyDelete& push);
    void onVoiceNotice(std::string_view channel);
    void goAddChat(const Zan_ChatData& line);

    ChatChannel channel_;
    ChatLines shown_;
    int newCount_ = 0;
    RowList messages_;
    RowList contacts_;
    Ref<Node> messageHolder_, contactHolder_;
    Size messageCellSize_, contactCellSize_;
    Ref<engine::TextField> content_;
    float showNodeHeight_ = 0;
    std::string lastSentText_;
    CooldownButton cooldown_;

    std::array<Member<MenuItem>, 4> tabs_;
    std::array<Member<Node>, 4> notices_;
    std::array<Member<Label>, 4> unread_;
    Member<Node> chooseFriend_, chatArea_, chatMain_, feedback_, notInUnion_, sendBar_, contentFrame_,
        showNode_, newMessage_;
    Member<Label> money_, qq_, newMessageText_, emptyHint_;
    Member<MenuItem> cover_;
    Member<Button> sendButton_;
    Member<EditBox> edit_, feedbackTitle_;
};
