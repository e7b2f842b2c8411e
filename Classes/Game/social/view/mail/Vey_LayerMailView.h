// The mail window that the game opens: the mailbox, with rows of their own for system and personal mails,
// and a detail window that shows a system mail whole and takes its reward.
#pragma once

#include "Game/social/view/mail/Zan_MailMainView.h"
#include "Game/ui/PendingRequest.h"
#include "Game/ui/view/Widget.h"

class RichBox;

class Vey_LayerMailView : public Zan_MailMainView {
public:
    static Ref<Vey_LayerMailView> create() { return make<Vey_LayerMailView>(); }

private:
    Ref<Node> makeRow(uint64_t mailID) override;
    /// The detail window shows what was taken.
    void sc_mail_draw_reward(const MailDrawRewardResult&) override { dirty(); }
};

class Vey_NodeMailSystem : public Widget {
public:
    explicit Vey_NodeMailSystem(uint64_t mailID);

    /// Whether a table holds the mail.
    static bool check(uint64_t mailID);

private:
    void bind(LayoutBinder& layout) override;
    void show();

    Member<Node> title_;
    Member<Label> source_;
    Member<Label> time_;
    uint64_t mailID_;
};

class Vey_NodePersonMail : public Widget {
public:
    explicit Vey_NodePersonMail(uint64_t mailID);

    void setObjectData(uint64_t mailID);

private:
    void bind(LayoutBinder& layout) override;
    void onViewDetailClicked();
    void onReplayClick();

    Member<Sprite> head_;
    Member<Label> name_;
    Member<Label> time_;
    Member<Node> content_;
    uint64_t mailID_ = 0;
};

class Vey_LayerSystemMailDetail : public Zan_LayerWindow {
public:
    explicit Vey_LayerSystemMailDetail(uint64_t mailID);

    void setMailUid(uint64_t mailID);
    void setTitle(std::string_view text);
    void setContent(std::string_view text);
    void updateRewardNode();
    void deleteEmail();

private:
    void bind(LayoutBinder& layout) override;
    void onResetWnd() override;
    void onComitClicked();
    void sc_mail_draw_reward(const MailDrawRewardResult& reply);

    Member<Node> title_;
    Member<Node> content_;
    Member<Node> rewardList_;
    Member<Button> commit_;
    RewardValues rewards_;
    uint64_t mailID_ = 0;
    bool rewardShown_ = true;
    bool isRewardMail_ = false;
    bool hasReward_ = false;
    /// A request of the commit button is under way.
    PendingRequest awaitsReply_;
};
