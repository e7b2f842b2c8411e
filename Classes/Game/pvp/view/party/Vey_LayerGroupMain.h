// The party window: five member slots, the selected member with the leader's buttons, the ranked mode, and
// the list of invitations, notices and team talk with a line to talk in. It lies over the running scene.
#pragma once

#include <array>

#include "Game/player/view/BoardHosts.h"
#include "Game/pvp/data/Zan_GroupMember.h"
#include "Game/ui/view/RowList.h"
#include "Game/ui/view/Zan_LayerWindow.h"

class Zan_GroupTrainerHead;

class Vey_LayerGroupMain : public Zan_LayerWindow, public ChatBoardHost {
public:
    static constexpr int slots = 5;
    /// The list keeps fewer than this while the window is open.
    static constexpr size_t mostMessages = 50;

    static Ref<Vey_LayerGroupMain> create() { return make<Vey_LayerGroupMain>(); }
    Vey_LayerGroupMain();
    ~Vey_LayerGroupMain() override;

    int getSelectedPos() const { return selectedPos_; }
    void setSelectedPos(int position) { selectedPos_ = position; }
    bool getSelectAction() const { return selectAction_; }
    void setSelectAction(bool action) { selectAction_ = action; }
    const Zan_GroupMember& getSelectMember() const { return selectMember_; }
    uint32_t getSelectMemberID() const { return selectMember_.roleID; }

    MailRoad getMailRoad() const override { return MailRoad::partyWindow; }

private:
    void bind(LayoutBinder& layout) override;
    void onResetWnd() override;
    void tick(float seconds) override;

    void rebuildHeads();
    void showMessages();
    void showDetail();
    void showButtons();

    void onCloseClick() { removeFromParent(); }
    void OnLeaveClick();
    void OnFreeClick();
    void OnTIckClick();
    void onChangeClick();
    void OnRiseClick();
    void OnDoubleClick();
    void OnExitDoubleClick();
    void OnBuZhenClick();
    void OnDoubleBattleClick();
    void OnSendClick();

    int selectedPos_ = 0;
    bool selectAction_ = false;
    Zan_GroupMember selectMember_;
    bool selectedIsVice_ = false;
    Size cellSize_;
    std::string riseFrame_, riseSelectedFrame_;
    RowList messages_;
    std::array<Ref<Zan_GroupTrainerHead>, slots> heads_;

    std::array<Member<Node>, slots> holders_;
    Member<Menu> leaveMenu_, freeMenu_, changeMenu_, riseMenu_, lineupMenu_, rankedMenu_, exitRankedMenu_;
    Member<MenuItem> leaveItem_, freeItem_, changeItem_, riseItem_, lineupItem_, rankedItem_, exitRankedItem_;
    Member<Node> detailHead_, operate_, list_, rankedNode_;
    Member<Label> name_, level_, power_, emptyHint_;
    Member<Button> tick_, send_;
    Member<EditBox> input_;
};

/// Whether the line may be sent as team talk; if not, the player is told why. The line is trimmed and its
/// forbidden words masked.
bool checkTeamTalk(std::string& line);
