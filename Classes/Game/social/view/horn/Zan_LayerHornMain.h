// The horn window: the history of one kind of horn with a time between the lines, the switch for its notices
// over the main screen, the horn to write and send, and the red paper to start.
#pragma once

#include <variant>

#include "Game/items/view/bagFeatures.h"
#include "Game/player/view/BoardHosts.h"
#include "Game/social/data/HornMessages.h"
#include "Game/social/view/CooldownButton.h"
#include "Game/ui/view/RowList.h"
#include "Game/ui/view/Zan_LayerWindow.h"

class Zan_LayerHornMain : public Zan_LayerWindow, public ChatBoardHost {
public:
    /// A time label, or a message.
    using Row = std::variant<uint64_t, Zan_HornData>;

    /// The most messages that the history shows.
    static constexpr size_t messageLimit = 50;
    /// A new time label once the lines are that far apart.
    static constexpr uint64_t labelSeconds = 600;

    explicit Zan_LayerHornMain(HornKind tab);
    ~Zan_LayerHornMain() override;

    HornKind getTab() const { return tab_; }
    const std::vector<Row>& getRows() const { return rows_; }
    void addMessage(const Zan_HornData& horn);

    MailRoad getMailRoad() const override { return MailRoad::hornWindow; }

private:
    void bind(LayoutBinder& layout) override;
    void onResetWnd() override;
    void onStoresChanged() override;
    void showTabs();
    void showRows(bool toNewest);
    void appendRow(const Zan_HornData& horn);
    void dropOldestMessage();
    uint16_t hornItem() const;
    void showOwned();

    void onCommitClicked();
    void onSendTouch();
    void onNoTipClick();
    void onSendRedBag();
    void showTab(HornKind tab);

    void sc_trumpet_message(const TrumpetMessageResult& reply);
    void sc_trumpet_new(const TrumpetNew& push);
    void sc_trumpet_get_bonus_failed(const TrumpetGetBonusFailed& reply);
    void sc_trumpet_get_bonus(const TrumpetGetBonusReply& reply);

    HornKind tab_;
    uint16_t bigHornItem = 0, littleHornItem = 0;
    std::vector<Row> rows_;
    size_t messageCount_ = 0;
    uint64_t nextLabelTime = 0;
    std::string lastText;
    Size cellSize_;
    RowList list_;
    CooldownButton cooldown_;

    Member<MenuItem> littleTab_, bigTab_, noTip_, cover_;
    Member<Node> littleBadge_, bigBadge_, listArea_;
    Member<Label> littleCount_, bigCount_, cost_, owned_, itemName_, tip_;
    Member<Button> send_;
    Member<EditBox> edit_;
};
