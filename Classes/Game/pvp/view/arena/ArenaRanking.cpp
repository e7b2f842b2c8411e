/*
 * Builds the arena ladder and handles the taps on its rows. Zan_LayerPVPRanking reads the rank
 * list of the arena manager and makes a Zan_NodePVPInfo per entry, which keeps its own copy of the
 * record. A fight tap goes back through the manager, and the replies mark the list for redrawing.
 * Two paths lead to offerChallengePurchase: the row's own test before the request, and a
 * noTriesLeft reply after it.
 */
#include "Game/pvp/view/arena/ArenaRanking.h"

#include "Common/text/Format.h"
#include "Game/items/Vey_RechargeSystem.h"
#include "Game/items/data/ItemManager.h"
#include "Game/monsters/data/Zan_GerManager.h"
#include "Game/player/CCFunctionInterface.h"
#include "Game/player/data/Zan_FriendManager.h"
#include "Game/player/data/Zan_RoleData.h"
#include "Game/player/data/Zan_TeamData.h"
#include "Game/player/data/Zan_TitleManager.h"
#include "Game/player/view/RoleLooks.h"
#include "Game/pvp/data/Zan_DataPVPManager.h"
#include "Game/ui/Tutorial.h"
#include "Game/ui/Zan_Message.h"
#include "Game/ui/data/ShownFigures.h"
#include "Game/ui/view/NSGameHelperLooks.h"
#include "engine/controls/Menu.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"

namespace {

constexpr float fightWaitSeconds = 60;
constexpr int topVip = 15;

Zan_DataPVPManager& arena() {
    return *Zan_DataPVPManager::getInstance();
}

}  // namespace

// The offers are tried in order and the first that applies ends the call: items that restore
// tries, then, while the day's limit allows it, a purchase, and otherwise a message about the
// limit.
void offerChallengePurchase(Zan_LayerWindow* window) {
    if (Vey_RechargeSystem::showRechargeWndByType(ItemUseType::challengeTries, window)) return;
    Zan_RoleData* role = Zan_RoleData::getInstance();
    const int price = role->getNeedGoldByTime(kBuyTimesType::pvp, 0);
    const int limit = role->getNowBuyLimit(kBuyTimesType::pvp);
    const int bought = role->getPvpBuyTimes();
    // With a limit of 5 and 4 bought, one purchase is left and the text below calls it the 5th.
    // With 5 bought, 5 - 5 is 0 and the limit message comes instead.
    if (limit - bought < 1) {
        if (role->getVipLevel() > topVip) return Zan_Message::showMessage("今日的精灵榜次数已经达到上限");
        return Zan_Message::showConfirm(
            {.title = "购买次数达到上限",
             .text =
                 "训练师，您的精灵榜次数不足了，并且今日的次数恢复的次数已经使用完毕，充值成为更高级的VIP，"
                 "可以立马增加恢复次数",
             .ok = "充值",
             .cancel = "取消",
             .onOk = [] { Zan_RoleData::goCharge(); }});
    }
    Zan_Message::showConfirm({.title = "购买精灵榜次数",
                              .text = format("训练师，您是否需要花费 %d 钻石，购买 %d "
                                             "次精灵榜次数?\n这是今日的第%d次购买，当前VIP等级每日购买的次数"
                                             "上限是%d次",
                                             price, role->getPvpRecoveryTimes(), bought + 1, limit),
                              .cancel = "取消",
                              .onOk = [] { Zan_RoleData::getInstance()->goBuyPvpTimes(); }});
}

// If entry 2 is the first that can be fought, the result is 2 rows. If the player holds rank 1 at
// entry 0 and entry 1 can be fought, 1 - 1 gives 0, which keeps his own row in view.
float ladderStartRows(const std::vector<Zan_DataPVPRank>& list, uint32_t ownRoleID) {
    if (list.size() == 1) return 0;
    float rows = 0;
    const auto firstFight = std::ranges::find_if(list, &Zan_DataPVPRank::canFight);
    if (firstFight != list.end()) rows += static_cast<float>(firstFight - list.begin());
    const auto own = std::ranges::find(list, ownRoleID, &Zan_DataPVPRank::roleID);
    if (own != list.end() && own->roleRank == 1) rows -= 1;
    // The subtraction reaches -1 when no entry can be fought or the top one can, so the result is
    // held at 0. An empty list also gives 0.
    return std::max(rows, 0.f);
}

// A row

std::string_view Zan_NodePVPInfo::layoutOf(uint16_t rank) {
    // Ranks 4 to 10 share the top4 layout and 11 onwards take the plain one; a rank of 0 also
    // falls to top4.
    switch (rank) {
        case 1: return "ccbfiles/obj_role_unit_top1.ccbi";
        case 2: return "ccbfiles/obj_role_unit_top2.ccbi";
        case 3: return "ccbfiles/obj_role_unit_top3.ccbi";
        default: return rank > 10 ? "ccbfiles/obj_role_unitpvp.ccbi" : "ccbfiles/obj_role_unit_top4.ccbi";
    }
}

Ref<Zan_NodePVPInfo> Zan_NodePVPInfo::create(const Zan_DataPVPRank& record, bool tutorial) {
    return make<Zan_NodePVPInfo>(record, tutorial);
}

Zan_NodePVPInfo::Zan_NodePVPInfo(const Zan_DataPVPRank& record, bool tutorial)
    : record_(record), tutorial_(tutorial) {
    // The rank picks the layout once, here. A record given to refreshData later changes the
    // contents but not the layout, so a row that moves to another rank group has to be created
    // anew.
    loadLayout(layoutOf(record.roleRank));
    // Touches pass on through the menu, so a drag that starts on a button can still reach the
    // list.
    menu_->setSwallowsTouches(false);
    refreshData();
}

void Zan_NodePVPInfo::bind(LayoutBinder& layout) {
    layout.member("roleIcon", head_);
    layout.member("roleRank", rank_);
    layout.member("roleLevel", level_);
    layout.member("fightPower", power_);
    layout.member("roleName", name_);
    layout.member("ttf_roleTitle", title_);
    layout.member("roleReputation", reward_);
    layout.member("nodeEnemy", enemy_);
    layout.member("nodeFriend", friend_);
    layout.member("nodeBattle", battle_);
    layout.member("nodeCheck", check_);
    layout.member("scrollmenu", menu_);
    layout.button("onFightClicked", &Zan_NodePVPInfo::onFightClicked);
    layout.button("onCheckClicked", &Zan_NodePVPInfo::onCheckClicked);
    layout.button("onCompareClick", &Zan_NodePVPInfo::onCompareClick);
}

bool Zan_NodePVPInfo::isOwn() const {
    return record_.roleID == Zan_RoleData::getInstance()->getUID();
}

// A null record redraws the kept one. A given record replaces it first, so the button handlers act
// on the player who is shown.
void Zan_NodePVPInfo::refreshData(const Zan_DataPVPRank* record) {
    if (record) record_ = *record;
    // All four start hidden because a row can be drawn again in another state, and the branches
    // below only show nodes.
    for (Node* node : {check_.get(), battle_.get(), friend_.get(), enemy_.get()}) node->setVisible(false);
    const uint32_t head = isOwn() ? Zan_RoleData::getInstance()->getHead() : record_.head;
    if (!NSGameHelper::setRoleIcon(head_, record_.isMale, head, record_.roleTitle)) logInfo("ERROR PvpHead");
    const Zan_TitleTemplete* title = Zan_TitleManager::getInstance()->getTitleByID(record_.roleTitle);
    title_->setText(title ? title->titleName : "");
    setReward(*reward_);
    power_->setText(shown::count(record_.roleFightPower));
    level_->setText(std::string("Lv.") + shown::level(record_.roleLevel));
    rank_->setText(shown::ranking(record_.roleRank));
    name_->setText(record_.name);
    const Zan_FriendManager* friends = Zan_FriendManager::getInstance();
    if (friends->queryFriendDataByRoleID(record_.roleID)) {
        friend_->setVisible(true);
    } else if (friends->isEnemy(record_.roleID)) {
        enemy_->setVisible(true);
    }
    if (record_.canFight) {
        battle_->setVisible(true);
    } else if (!isOwn()) {
        check_->setVisible(true);
    }
}

void Zan_NodePVPInfo::setReward(Label& label) const {
    label.setText("");
    for (const RewardTemplete& entry : ItemManager::getInstance()->getTitleRewardTemplete()) {
        if (entry.id != record_.roleTitle || entry.values.empty()) continue;
        const RewardTempleteValue& first = entry.values.front();
        if (first.type == RewardKind::item) {
            label.setText(
                format("%s:%d", ItemManager::getInstance()->realNameByTypeID(first.valueID), first.number));
        } else if (first.type == RewardKind::monster) {
            label.setText(format(
                "%s:%d", Zan_GerManager::getInstance()->getGerRealNameWithType(first.valueID), first.number));
        }
        // The first entry with this title and at least one value decides, and just its first value
        // is shown: 50 of an item reads as its name, a colon and 50. A value of another kind
        // leaves the label empty.
        return;
    }
}

void Zan_NodePVPInfo::onFightClicked() {
    // The step is completed before the test for tries, so it counts even when the tap ends in the
    // purchase offer.
    completeOpenTutorialStep();
    if (Zan_RoleData::getInstance()->getPVPTimes() == 0)
        return offerChallengePurchase(NSGameFunction::CCFunctionInterface::getCurrentFunctionWnd());
    logInfo("onFightClicked");
    // The fight's own wait, which a box of another length over it outlasted; a player who has left the ladder
    // meanwhile is shown no fight.
    arena().cs_pvp_fight(record_.roleID, record_.roleRank, fightWaitSeconds,
                         NSGameFunction::CCFunctionInterface::getCurrentFunctionWnd());
    arena().setTarget(record_);
}

void Zan_NodePVPInfo::onCheckClicked() {
    if (isOwn()) return;
    logInfo("onCheckClicked");
    Zan_TeamData::getInstance()->cs_ger_view_other(record_.roleID, 0);
}

// refreshData hides the check button on the player's own row but does not touch this one, so the
// test here is what stops the request.
void Zan_NodePVPInfo::onCompareClick() {
    if (isOwn()) return;
    logInfo("onCompareClick");
    Zan_TeamData::getInstance()->cs_ger_view_other(record_.roleID, 0);
}

// The list

Zan_LayerPVPRanking::Zan_LayerPVPRanking(Size size) {
    // This layout is loaded only to measure a row. The size comes from a node named cellSize, and
    // the root wins over its children because it is tested last. The rows share this size although
    // their own layouts differ.
    if (const Ref<Node> probe = loadResource("ccbfiles/obj_role_unit.ccbi")) {
        for (Node* child : probe->getChildren()) {
            if (child->getLayoutName() == "cellSize") cellSize_ = child->getContentSize();
        }
        if (probe->getLayoutName() == "cellSize") cellSize_ = probe->getContentSize();
    }
    root_ = loadLayout("ccbfiles/gui_main_pvp_1.ccbi");
    setScrollSize(size);
    redrawOn({PvpGetListReply::id});
    listen<PvpFightResult>([this](const PvpFightResult& reply) {
        dirty();
        // The offer opens over the arena window, as the row's own fight button opens it, not inside the
        // list's place, so that it shows whole and Esc closes only the offer.
        if (reply.result == PvpFightResult::noTriesLeft)
            offerChallengePurchase(NSGameFunction::CCFunctionInterface::getCurrentFunctionWnd());
    });
    redrawIfDirty();
}

void Zan_LayerPVPRanking::bind(LayoutBinder& layout) {
    layout.member("description", description_);
    layout.member("SubItemPositionSign", holder_);
}

void Zan_LayerPVPRanking::setScrollSize(Size size) {
    // The list fills whatever place it is given, from that place's corner.
    setContentSize(size);
    if (root_) {
        root_->setContentSize(size);
        root_->setPosition({});
    }
    holder_->setContentSize(size);
    // Offsetting by the anchor puts the holder's corner at the origin: a size of 600 by 800 with
    // an anchor of 0.5, 0.5 gives the position 300, 400.
    holder_->setPosition({size.width * holder_->getAnchor().x, size.height * holder_->getAnchor().y});
    dirty();
}

void Zan_LayerPVPRanking::onResetWnd() {
    const auto& list = arena().getRankList();
    const uint32_t self = Zan_RoleData::getInstance()->getUID();
    const auto own = std::ranges::find(list, self, &Zan_DataPVPRank::roleID);
    ownIndex_ = own == list.end() ? -1 : static_cast<int>(own - list.begin());
    // The row maker asks the manager for the list again and tests the index, because the list may
    // have shrunk by the time a row is made. An index past the end gives null.
    list_.show(holder_, cellSize_, list.size(), [](int index) -> Ref<Node> {
        const auto& rows = Zan_DataPVPManager::getInstance()->getRankList();
        const auto at = static_cast<size_t>(index);
        return at < rows.size() ? Zan_NodePVPInfo::create(rows[at], rows[at].canFight) : nullptr;
    });
    // Rows become a distance here: 2 rows of height 100 scroll by 200.
    list_.setScroll(ladderStartRows(list, self) * cellSize_.height);
}
