/*
 * Shows the Twins scores in two windows: the ranking during a war, and the reward box with the
 * final ranking. Both order the rows by score and draw them through showTwinsRanks, but they find
 * the player's own row differently, by server and role in the first and by role alone in the
 * second. In the reward window new data and an opened box only mark it dirty, and onResetWnd does
 * the drawing.
 */
#include "Game/raids/view/twins/Vey_LayerTwinsDamage.h"

#include "Common/text/Format.h"
#include "Common/text/Zan_TextMgr.h"
#include "Game/player/data/Zan_RoleData.h"
#include "Game/player/data/showRewards.h"
#include "Game/raids/data/Vey_TwinsManager.h"
#include "Game/raids/view/boss/BossRewards.h"
#include "Game/raids/view/dragon/Vey_NodeDragonDamage.h"
#include "Game/ui/Zan_Message.h"
#include "Game/ui/data/ShownFigures.h"
#include "Game/ui/view/MainSceneLayer.h"
#include "Game/ui/view/NSGameHelperLooks.h"
#include "engine/controls/MenuItem.h"
#include "engine/nodes/Label.h"

namespace {

constexpr int topStar = 6;

Vey_TwinsManager& twins() {
    return *Vey_TwinsManager::getInstance();
}

// The sort is stable: scores 50, 80, 50 become 80, then the two 50s in the order they came.
void sortByScore(std::vector<Vey_Twins_Rank_Del>& ranks) {
    std::ranges::stable_sort(ranks, std::greater{}, &Vey_Twins_Rank_Del::score);
}

}  // namespace

void showTwinsRanks(RowList& rows, Node* holder, const std::vector<Vey_Twins_Rank_Del>& ranks,
                    const std::function<bool(const Vey_Twins_Rank_Del&)>& isOwn) {
    // The row builder holds its own copy of isOwn, so it does not depend on the caller's function
    // staying alive.
    rows.show(holder, ranks, [isOwn](const Vey_Twins_Rank_Del& row) -> Ref<Node> {
        auto cell =
            make<Vey_NodeDragonDamage>(isOwn(row) ? Vey_NodeDragonDamage::own : Vey_NodeDragonDamage::other);
        cell->setData(row);
        return cell;
    });
}

// The rows are sorted once here, before the layout loads; onResetWnd relies on that order and does
// not sort again.
Vey_LayerTwinsDamage::Vey_LayerTwinsDamage(std::vector<Vey_Twins_Rank_Del> ranks) : ranks_(std::move(ranks)) {
    sortByScore(ranks_);
    loadLayout("ccbfiles/gui_dragon_damagerank.ccbi");
}

void Vey_LayerTwinsDamage::bind(LayoutBinder& layout) {
    layout.member("m_pNodeContent", content_);
    layout.button("onCloseClick", [this] { popLayer(Reset::no); });
}

// During the war the own row is the own aircraft's, by server and role.
void Vey_LayerTwinsDamage::onResetWnd() {
    const Vey_Twins_Player* me = twins().getMyPlayer();
    // Without a known own aircraft the key falls back to 0, so the ranking can still be drawn.
    const RaidPlayerKey myKey = me ? me->key() : 0;
    showTwinsRanks(rows_, content_, ranks_, [myKey](const Vey_Twins_Rank_Del& row) {
        return raidPlayerKey(row.roleID, static_cast<int16_t>(row.serverID)) == myKey;
    });
}

// The box

Vey_LayerTwinsReward::Vey_LayerTwinsReward(Kind kind) : kind_(kind) {
    loadLayout("ccbfiles/gui_twins_box.ccbi");
    // The caption is bound by loadLayout, so it can be set only after it. After a war the layout's
    // own caption stays.
    if (kind_ != afterWar) closeCaption_->setText("确定");
    listen<BossRaidOpenBoxReply>(twinsRaid.openRewardBox.reply,
                                 [this](const auto& reply) { onOpened(reply); });
}

void Vey_LayerTwinsReward::bind(LayoutBinder& layout) {
    layout.member("m_pNodeContent", content_);
    layout.member("m_pRewardName0", boxName_);
    layout.member("m_pMenuImage0", box_);
    layout.member("m_pRank", rank_);
    layout.member("m_pButtonCaption", closeCaption_);
    // Status 1 means the box is already opened; then, or with no box at all, the click sends
    // nothing.
    layout.button("onRewardClick0", [this] {
        if (!boxes_.empty() && boxes_.front().status != 1) twins().cs_twins_open_reward_box(1);
    });
    layout.button("onCloseClick", &Vey_LayerTwinsReward::onCloseClick);
}

// The boxes are copied, so the span's source need not outlive the call, and marking one opened
// later changes only this window's copy.
void Vey_LayerTwinsReward::setData(std::span<const Vey_Twins_Box_info> boxes) {
    boxes_.assign(boxes.begin(), boxes.end());
    dirty();
}

void Vey_LayerTwinsReward::onResetWnd() {
    std::vector<Vey_Twins_Rank_Del> ranks = twins().ranks();
    std::ranges::stable_sort(ranks, std::greater{}, &Vey_Twins_Rank_Del::score);
    // Out of the war no aircraft is known: the own row is the one that the rank counts, by role.
    const auto myRole = static_cast<int32_t>(Zan_RoleData::getInstance()->getUID());
    const auto mine = std::ranges::find(ranks, myRole, &Vey_Twins_Rank_Del::roleID);
    // The position counts from 1: a row found at index 2 gives rank 3. A player who is not in the
    // list gives 0.
    rank_->setText(shown::ranking(mine == ranks.end() ? 0 : static_cast<int>(mine - ranks.begin()) + 1));
    showTwinsRanks(rows_, content_, ranks,
                   [myRole](const Vey_Twins_Rank_Del& row) { return row.roleID == myRole; });
    // Without a box the ranking above is still drawn, and the box's name and picture stay as the
    // layout has them.
    if (boxes_.empty()) return;
    const Vey_Twins_Box_info& box = boxes_.front();
    // Only the levels that the texts name have a name: a server's other level shows none.
    constexpr int8_t firstNamedLevel = 1, lastNamedLevel = 4;
    const bool named = box.level >= firstNamedLevel && box.level <= lastNamedLevel;
    // The level completes the text's number: level 3 reads text 21000003, while level 5 gives an
    // empty name.
    boxName_->setText(named ? getText(format("2100000%d", box.level)) : std::string());
    // Lower levels get higher star colours: level 1 gives 5 and level 4 gives 2.
    NSGameHelper::setColorByStar(boxName_, topStar - box.level);
    box_->setColor(box.status == 1 ? Color{120, 120, 120} : Color{});
}

// When showOpenedBox returns false the box keeps its status and can be clicked again. Otherwise
// status 1 greys the picture and stops further requests.
void Vey_LayerTwinsReward::onOpened(const BossRaidOpenBoxReply& reply) {
    if (!showOpenedBox(*this, reply)) return;
    if (!boxes_.empty()) boxes_.front().status = 1;
    dirty();
}

// After a war this window has replaced the main sub-layer, so closing leaves the war for home.
// From the sign-up window it is popped.
void Vey_LayerTwinsReward::onCloseClick() {
    if (kind_ != afterWar) return popLayer(Reset::yes);
    leaveWarForHome();
}
