/*
 * Draws the party window from the members and messages that Zan_GroupData holds, and sends the
 * player's party actions back through it as requests. The constructor loads the layout and
 * subscribes to the replies, so a request leaves the window as it is until its answer arrives. A
 * redraw sorts the members, then shows heads, messages, details and buttons in that order:
 * showDetail settles selectedPos_, selectMember_ and selectedIsVice_, which showButtons and the
 * click handlers read. Between redraws, tick keeps the message list short.
 */
#include "Game/pvp/view/party/Vey_LayerGroupMain.h"
#include "Game/pvp/view/doublebattle/Vey_LayerDoubleMatch.h"

#include "Common/text/Format.h"
#include "Common/text/StringConvert.h"
#include "Common/text/Zan_DirtyWordsCheck.h"
#include "Common/text/Zan_TextMgr.h"
#include "Game/player/data/TalkText.h"
#include "Game/player/data/Vey_FunctionConfigure.h"
#include "Game/player/data/Zan_RoleData.h"
#include "Game/player/data/raidMapReplies.h"
#include "Game/pvp/data/Vey_DoubleBattleManager.h"
#include "Game/pvp/data/Zan_GroupData.h"
#include "Game/pvp/data/openPartyWindow.h"
#include "Game/pvp/view/party/PartyCells.h"
#include "Game/ui/Zan_Message.h"
#include "Game/ui/data/NSGameHelperText.h"
#include "Game/ui/data/ShownFigures.h"
#include "Game/ui/view/EditBoxes.h"
#include "Game/ui/view/MainSceneLayer.h"
#include "Game/ui/view/NSGameHelperWidgets.h"
#include "engine/controls/Button.h"
#include "engine/controls/EditBox.h"
#include "engine/controls/Menu.h"
#include "engine/controls/MenuItem.h"
#include "engine/core/Notifications.h"
#include "engine/nodes/Label.h"

namespace {

constexpr int doubleBattleRestriction = 715;
// Counted in UTF-16 units by utf16Length, after the forbidden words have been masked.
constexpr size_t longestTalk = 40;

Zan_GroupData& party() {
    return *Zan_GroupData::getInstance();
}

uint32_t selfID() {
    return Zan_RoleData::getInstance()->getUID();
}

// Walks the code points and counts two units for each one above 0xFFFF, which UTF-16 stores as a
// surrogate pair. Twenty emoji from that range make 40 units and still fit longestTalk; twenty-one
// make 42 and do not.
size_t utf16Length(std::string_view text) {
    size_t units = 0;
    for (const char32_t point : StringConvert::s2ws(text)) units += point > 0xFFFF ? 2 : 1;
    return units;
}

// Picks the row by the kind of message. A message with nothing to say still gets a bare node, so
// row numbers keep matching the indices in getMessages().
Ref<Node> messageCell(const Zan_InvitedInfo& info) {
    using enum GroupInfoType;
    switch (info.infoType) {
        case invitation: return Vey_NodeInvitedGroupUnit::create(&info);
        case talk: return Vey_GroupChatUnit::create(info);
        case none: return make<Node>();
        default:
            return noticeText(info).empty() ? make<Node>()
                                            : Ref<Node>(Vey_AuthorityMessageUnit::create(info));
    }
}

}  // namespace

// Changes the line in place, even when it ends up refused for its length. Trimming comes first, so
// a line of blanks counts as empty, and the length is measured last, on the masked text that would
// be sent.
bool checkTeamTalk(std::string& line) {
    line = NSGameHelper::trim(line);
    if (line.empty()) {
        Zan_Message::showMessage(getText("40000017"));
        return false;
    }
    if (!NSGameHelper::safeContentChect(line)) {
        Zan_Message::showMessage(getText("20000095"));
        return false;
    }
    Zan_DirtyWordsCheck::getInstance()->replaceDirtys(line);
    if (utf16Length(line) > longestTalk) {
        Zan_Message::showMessage(getText("20000235"));
        return false;
    }
    return true;
}

// The layout has to be loaded before input_ and emptyHint_ are touched, because bind ties them to
// its nodes.
Vey_LayerGroupMain::Vey_LayerGroupMain() {
    Zan_RoleData::getInstance()->setIsGroupLayerCreate(true);
    loadLayout("ccbfiles/gui_main_team.ccbi");
    riseFrame_ = "team_rise.png";
    riseSelectedFrame_ = "team_unrise.png";
    // A unit made without an invitation serves only to be measured. showMessages uses this one
    // size for every row, whatever its kind.
    cellSize_ = Vey_NodeInvitedGroupUnit::create(nullptr)->getCellSize();
    dropSixPerEmSpaces(*input_);
    emptyHint_->setText(getText(noTalkYet));
    party().refreshAlone();

    redrawOn({GeneralTeamCreateResult::id, GeneralTeamInviteResult::id, GeneralTeamInvitation::id,
              GeneralTeamInviteResponseResult::id, GeneralTeamUpdate::id, GeneralTeamLeaveTeamResult::id,
              GeneralTeamKickResult::id, GeneralTeamTalkLine::id});
    // Only a successful change of mode redraws; after a refusal the window already shows the right
    // mode.
    listen<GeneralTeamChangeTeamTypeResult>([this](const auto& reply) {
        if (reply.result == 1) dirty();
    });
    // The typed line stays in the box until the reply to it comes, not just until it is sent.
    listen<GeneralTeamTalkResult>([this](const auto&) { input_->setText(""); });
    listen<DoubleMatchLineupReply>([](const auto& reply) {
        if (reply.result == 1) openDoubleMatchLineup();
    });
    // A raid is starting for the party.
    for (const MessageId id : raidMapReplies()) onArrival({id}, [this] { removeFromParent(); });
}

// The new message flag lights the mark on the party's entrance button, so closing the window puts
// that mark out. Either singleton may already be gone when the game shuts down, hence the isAlive
// checks before each is used.
Vey_LayerGroupMain::~Vey_LayerGroupMain() {
    if (Zan_GroupData::isAlive()) party().setNewMessageFlag(false);
    if (Zan_RoleData::isAlive()) Zan_RoleData::getInstance()->setIsGroupLayerCreate(false);
    engine::notify("groupClose");
}

void Vey_LayerGroupMain::bind(LayoutBinder& layout) {
    layout.members("m_pGroupNode{}", holders_, 0);
    layout.member("m_pLeaveMenu", leaveMenu_);
    layout.member("m_pLeaveMenuItem", leaveItem_);
    layout.member("m_pFreeMenu", freeMenu_);
    layout.member("m_pFreeMenuItem", freeItem_);
    layout.member("m_pheadIconDetail", detailHead_);
    layout.member("m_pNameDetail", name_);
    layout.member("m_pLevelDetail", level_);
    layout.member("m_pFightPowerDetail", power_);
    layout.member("m_pOperateDetail", operate_);
    layout.member("m_pTickButton", tick_);
    layout.member("m_pChangeMenu", changeMenu_);
    layout.member("m_pChangeMenuItem", changeItem_);
    layout.member("m_pRiseMenu", riseMenu_);
    layout.member("m_pRiseMenuItem", riseItem_);
    layout.member("m_pNodeList", list_);
    layout.member("m_pEmptyHint", emptyHint_);
    layout.member("Account", input_);
    layout.member("m_pSendButton", send_);
    layout.member("m_pDoubleMatchNode", rankedNode_);
    layout.member("m_pBuZhenMenu", lineupMenu_);
    layout.member("m_pBuZhenItemImage", lineupItem_);
    layout.member("m_pShuangPaiMenu", rankedMenu_);
    layout.member("m_pShuangPaiItemImage", rankedItem_);
    layout.member("m_pExitShuangPaiMenu", exitRankedMenu_);
    layout.member("m_pExitShuangPaiItemImage", exitRankedItem_);
    layout.button("onCloseClick", &Vey_LayerGroupMain::onCloseClick);
    layout.button("OnLeaveClick", &Vey_LayerGroupMain::OnLeaveClick);
    layout.button("OnFreeClick", &Vey_LayerGroupMain::OnFreeClick);
    layout.button("OnRiseClick", &Vey_LayerGroupMain::OnRiseClick);
    layout.button("onChangeClick", &Vey_LayerGroupMain::onChangeClick);
    layout.button("OnDoubleBattleClick", &Vey_LayerGroupMain::OnDoubleBattleClick);
    layout.button("OnDoubleClick", &Vey_LayerGroupMain::OnDoubleClick);
    layout.button("OnBuZhenClick", &Vey_LayerGroupMain::OnBuZhenClick);
    layout.button("OnExitDoubleClick", &Vey_LayerGroupMain::OnExitDoubleClick);
    layout.button("OnTIckClick", &Vey_LayerGroupMain::OnTIckClick);
    layout.button("OnSendClick", &Vey_LayerGroupMain::OnSendClick);
}

// Sorting must precede everything that works with positions, since heads_ and selectedPos_ are
// indices into the sorted members.
void Vey_LayerGroupMain::onResetWnd() {
    Zan_GroupData& group = party();
    rankedNode_->setVisible(group.getMembers().size() > 1);
    const bool ranked = group.getTeamType() == GroupType::ranked;
    lineupMenu_->setVisible(ranked);
    exitRankedMenu_->setVisible(ranked);
    rankedMenu_->setVisible(!ranked);
    NSGameHelper::setMenuItemImage4AllState(riseItem_, riseFrame_);
    group.sortGroupMember();
    // A redraw caused by picking a member keeps the heads and trusts selectedPos_ as it was set;
    // the flag is used up here, so the next redraw rebuilds them. The check of heads_[0] covers a
    // pick made before any heads exist.
    if (std::exchange(selectAction_, false)) {
        if (!heads_[0]) rebuildHeads();
    } else {
        rebuildHeads();
    }
    showMessages();
    showDetail();
    showButtons();
}

// Finds the selected member again by role ID, because sorting or a departure may have moved him:
// if he stood at 2 and the one before him left, selectedPos_ becomes 1. If he is gone, the
// selection falls back to the first slot.
void Vey_LayerGroupMain::rebuildHeads() {
    const auto& members = party().getMembers();
    const auto found = std::ranges::find(members, selectMember_.roleID, &Zan_GroupMember::roleID);
    selectedPos_ = found == members.end() ? 0 : static_cast<int>(found - members.begin());
    for (int slot = 0; slot < slots; ++slot) {
        holders_[slot]->removeAllChildren();
        const auto index = static_cast<size_t>(slot);
        const bool present = index < members.size();
        // With two members, slots 0 and 1 get their heads and slots 2 to 4 get empty ones.
        heads_[index] = Zan_GroupTrainerHead::create(present ? &members[index] : nullptr, present, slot);
        // Empty slots are disabled in ranked mode, which is for exactly two, as OnDoubleClick
        // demands.
        if (!present) heads_[index]->setEnable(party().getTeamType() != GroupType::ranked);
        heads_[index]->setTag(slot);
        holders_[slot]->addChild(heads_[index]);
    }
}

// Rebuilds the rows from the party's messages; tick calls it on its own after dropping one,
// without a full redraw.
void Vey_LayerGroupMain::showMessages() {
    const auto& all = party().getMessages();
    // The row builder asks for the messages anew on each call and checks the index, so a row
    // requested after the list has shrunk yields null instead of reading past the end.
    messages_.show(list_, cellSize_, all.size(), [](int index) -> Ref<Node> {
        const auto& messages = Zan_GroupData::getInstance()->getMessages();
        const auto at = static_cast<size_t>(index);
        return at < messages.size() ? messageCell(messages[at]) : nullptr;
    });
    // Until the first invitation, notice or line, the box says so rather than stand empty.
    emptyHint_->setVisible(all.empty());
    // Scrolls to the newest message only if the rows overflow the box. In a box 400 high with rows
    // of 100, four rows stay put and five scroll.
    if (list_->getContentSize().height < static_cast<float>(all.size()) * cellSize_.height)
        messages_.scrollToEnd();
}

// Without members it stops after clearing the head, which also keeps std::clamp from getting an
// upper bound of -1, below its lower one.
void Vey_LayerGroupMain::showDetail() {
    detailHead_->removeAllChildren();
    const auto& members = party().getMembers();
    if (members.empty()) return;
    // The party may have shrunk since the pick: position 4 with three members left becomes 2.
    selectedPos_ = std::clamp(selectedPos_, 0, static_cast<int>(members.size()) - 1);
    // A copy, so the selection outlives changes to the member list, and its role ID lets
    // rebuildHeads find the member again.
    selectMember_ = members[static_cast<size_t>(selectedPos_)];
    for (const auto& head : heads_) {
        if (head) head->setUnselected();
    }
    if (heads_[static_cast<size_t>(selectedPos_)]) heads_[static_cast<size_t>(selectedPos_)]->setSelected();
    detailHead_->addChild(
        Zan_GroupTrainerHead::create(&selectMember_, true, Zan_GroupTrainerHead::detailIndex));
    name_->setText(selectMember_.roleName);
    level_->setText(shown::level(selectMember_.roleLevel));
    power_->setText(shown::count(selectMember_.roleFightPower));
    selectedIsVice_ = party().isViceLeader(selectMember_.roleID);
}

// Removing, handing over and promoting need the player to lead and someone else to be selected.
// Promotion is offered in ordinary mode only.
void Vey_LayerGroupMain::showButtons() {
    const Zan_GroupData& group = party();
    const bool leads = group.getTeamLeaderID() == selfID();
    const bool onOther = leads && selectMember_.roleID != selfID();
    tick_->setVisible(onOther);
    changeMenu_->setVisible(onOther);
    riseMenu_->setVisible(onOther && group.getTeamType() == GroupType::ordinary);
    NSGameHelper::setMenuItemImage4AllState(riseItem_, selectedIsVice_ ? riseSelectedFrame_ : riseFrame_);
    freeMenu_->setVisible(leads && group.isInParty());
    leaveMenu_->setVisible(group.isInParty());
}

// Drops one message per tick once mostMessages is reached: 50 become 49, while a list that opens
// with 60 takes eleven ticks to get there.
void Vey_LayerGroupMain::tick(float seconds) {
    Zan_LayerWindow::tick(seconds);
    Zan_GroupData& group = party();
    if (group.getMessages().size() < mostMessages) return;
    group.keepNewestMessages(group.getMessages().size() - 1);
    showMessages();
}

// Actions

void Vey_LayerGroupMain::OnLeaveClick() {
    party().cs_generalteam_leaveteam();
}

void Vey_LayerGroupMain::OnFreeClick() {
    party().cs_generalteam_disbandteam();
}

void Vey_LayerGroupMain::OnTIckClick() {
    party().cs_generalteam_kick(selectMember_.roleID);
}

void Vey_LayerGroupMain::onChangeClick() {
    party().cs_generalteam_change_authority(GroupAuthority::handOverLeadership, selectMember_.roleID);
}

// The one button works both ways; selectedIsVice_ from the last showDetail decides the direction,
// in step with the picture that showButtons put on it.
void Vey_LayerGroupMain::OnRiseClick() {
    party().cs_generalteam_change_authority(
        selectedIsVice_ ? GroupAuthority::unmakeViceLeader : GroupAuthority::makeViceLeader,
        selectMember_.roleID);
}

// Leadership is checked first, so a member who does not lead hears about that and not about the
// party's size. Being in ranked mode already is passed over in silence.
void Vey_LayerGroupMain::OnDoubleClick() {
    Zan_GroupData& group = party();
    if (group.getTeamLeaderID() != selfID())
        return Zan_Message::showMessage("只有队长才有进入组队排位赛的权限");
    if (group.getMembers().size() != 2) return Zan_Message::showMessage("排位赛仅限定2人");
    if (group.getTeamType() == GroupType::ranked) return;
    group.cs_generalteam_change_teamtype(GroupType::ordinary, GroupType::ranked);
}

void Vey_LayerGroupMain::OnExitDoubleClick() {
    Zan_GroupData& group = party();
    if (group.getTeamType() == GroupType::ordinary) return;
    group.cs_generalteam_change_teamtype(GroupType::ranked, GroupType::ordinary);
}

// The lineup opens when a DoubleMatchLineupReply with result 1 arrives, not here.
void Vey_LayerGroupMain::OnBuZhenClick() {
    party().cs_doublematch_lineup();
}

void Vey_LayerGroupMain::OnDoubleBattleClick() {
    const Vey_ActivatyRestrict* restriction =
        Vey_FunctionConfigure::getInstance()->queryActivatRestrictItemByType(doubleBattleRestriction);
    // Without a configured restriction there is no level limit; with one, the required level
    // itself is enough.
    if (restriction && Zan_RoleData::getInstance()->getLevel() < restriction->restrictRoleLevel)
        return Zan_Message::showMessage(format(getText("21000009"), restriction->restrictRoleLevel));
    // The hub takes the main scene's place under this window, and its close button comes back here.
    if (MainSceneLayer* main = MainSceneLayer::running()) main->trail().overlay("party", openPartyWindow);
    removeFromParent();
    Vey_DoubleBattleManager::getInstance()->enterHub();
}

// The check works on a copy, so a refused line stays in the box as it was typed and can be
// corrected.
void Vey_LayerGroupMain::OnSendClick() {
    std::string line = input_->getText();
    if (checkTeamTalk(line)) party().cs_generalteam_talk(std::move(line));
}
