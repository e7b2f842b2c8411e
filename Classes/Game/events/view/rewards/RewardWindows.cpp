/*
 * Drives the daily, level and title reward windows with one window class and one row class, told
 * apart by a RewardWindowKind. The kind supplies the layouts, the names of the slots and the
 * reward table. A redraw works out the reward now due, fills the panel with it and then lists rows
 * from the table. A claim notes the due reward, sends the request and shows the gains when a good
 * reply comes. Panel and rows share showRewardSlot and showTitle, so both present a reward alike.
 */
#include "Game/events/view/rewards/RewardWindows.h"

#include "Common/text/Format.h"
#include "Common/text/Zan_TextMgr.h"
#include "Game/items/data/ItemManager.h"
#include "Game/items/view/Zan_NodeItem.h"
#include "Game/monsters/data/Zan_GerManager.h"
#include "Game/monsters/view/Zan_NodeGer.h"
#include "Game/player/CCFunctionInterface.h"
#include "Game/player/data/Zan_RoleData.h"
#include "Game/player/data/Zan_TitleManager.h"
#include "Game/rewards/data/gainsList.h"
#include "Game/rewards/view/Zan_LayerRewardMore.h"
#include "Game/ui/Tutorial.h"
#include "Game/ui/Zan_Message.h"
#include "Game/ui/Zan_MessageList.h"
#include "Game/ui/data/ShownFigures.h"
#include "Game/ui/view/MainSceneLayer.h"
#include "Game/ui/view/placement.h"
#include "engine/controls/Button.h"
#include "engine/nodes/Label.h"

namespace {

// The kinds below hold these functions rather than the tables, so the item manager is first asked
// when a window needs its table, not while the constants are being set up.
const std::vector<RewardTemplete>& dailyTable() {
    return ItemManager::getInstance()->getDailyRewardTemplete();
}
const std::vector<RewardTemplete>& levelTable() {
    return ItemManager::getInstance()->getLevelRewardTemplete();
}
const std::vector<RewardTemplete>& titleTable() {
    return ItemManager::getInstance()->getTitleRewardTemplete();
}

// The patterns are filled with slot numbers from 1: with 3 slots, itemIcon%d stands for itemIcon1
// to itemIcon3. The slot count and the names must agree with the layouts.
const RewardWindowKind dailyKind{DailyRewardKind::daily,
                                 "每日奖励",
                                 "ccbfiles/gui_reward_daily.ccbi",
                                 "ccbfiles/obj_reward_dailyunit.ccbi",
                                 "ccbfiles/obj_reward_dailyunit_2.ccbi",
                                 "itemIcon%d",
                                 "itemDesc%d",
                                 "unit2icon%d",
                                 "unit2desc%d",
                                 3,
                                 dailyTable};
const RewardWindowKind levelKind{DailyRewardKind::level,
                                 "升级奖励",
                                 "ccbfiles/gui_reward_lvup.ccbi",
                                 "ccbfiles/obj_reward_lvupunit.ccbi",
                                 "ccbfiles/obj_reward_lvupunit_2.ccbi",
                                 "curIcon%d",
                                 "curDesc%d",
                                 "icon%d",
                                 "desc%d",
                                 2,
                                 levelTable};
const RewardWindowKind titleKind{DailyRewardKind::title,
                                 "称号奖励",
                                 "ccbfiles/gui_reward_title.ccbi",
                                 "ccbfiles/obj_reward_titleunit.ccbi",
                                 "ccbfiles/obj_reward_titleunit_2.ccbi",
                                 "curIcon%d",
                                 "curDesc%d",
                                 "icon%d",
                                 "desc%d",
                                 2,
                                 titleTable};

// Serves the panel, with the player's own title, and the rows, with the title that the reward is
// for. The level written here is the one the title needs.
void showTitle(uint8_t titleID, Label* name, Label* rank, Label* level) {
    const Zan_TitleTemplete* title = Zan_TitleManager::getInstance()->getTitleByID(titleID);
    // A title that the table lacks leaves its lines blank.
    name->setText(title ? title->titleName : "");
    rank->setText(title ? format("精灵榜排位:%d以前", title->rankNeed) : "");
    level->setText(title ? format("训练师等级:%d", title->levelNeed) : "");
}

}  // namespace

void showRewardSlot(Node& holder, Label& text, const RewardTempleteValue* reward) {
    // The window fills the same holder again at each redraw, so the old icon has to go first, even
    // if the slot then stays hidden.
    holder.removeAllChildren();
    // A slot without a reward, or with one that is neither item nor monster, is hidden together
    // with its text.
    const bool shown = reward && (reward->type == RewardKind::item || reward->type == RewardKind::monster);
    holder.setVisible(shown);
    text.setVisible(shown);
    if (!shown) return;
    const bool isMonster = reward->type == RewardKind::monster;
    // Both branches are turned into the same reference type, as the conditional needs one common
    // type for the two node classes.
    addCentered(holder, isMonster ? Ref<Node>(Zan_NodeGer::create(reward->valueID, 0, 0))
                                  : Ref<Node>(Zan_NodeItem::create(reward->valueID)));
    const std::string name = isMonster
                                 ? Zan_GerManager::getInstance()->getGerRealNameWithType(reward->valueID)
                                 : ItemManager::getInstance()->realNameByTypeID(reward->valueID);
    text.setText(format("%s:%d", name, reward->number));
}

RewardWindow::RewardWindow(const RewardWindowKind& kind) : kind_(kind) {
    // kind_ is set in the initializer list before this, because bind reads the slot count and the
    // name patterns from it.
    loadLayout(kind.windowLayout);
    // The panel goes into a holder that the window's layout provides, so the window has to be
    // loaded first.
    if (Ref<Node> panel = loadResource(kind.panelLayout)) addCentered(*panelHolder_, panel);
    // These three nodes are optional: a layout may leave them out.
    if (signHead_) signHead_->setVisible(false);
    if (panelSlots_) panelSlots_->setVisible(true);
    if (daySlot_) daySlot_->setVisible(false);
    title_->setText(kind.title);
    listen<DailyDrawResult>([this](const auto& reply) { onClaimed(reply); });
    rows_.setOnRowTapped([](int row) { logInfo("{}", format("cell touched at index: %d", row)); });
}

void RewardWindow::bind(LayoutBinder& layout) {
    layout.member("m_pContainer", container_);
    layout.member("curNode", panelHolder_);
    layout.member("nodeGet", get_);
    layout.member("nodeGetAlready", gotAlready_);
    layout.member("btGet", getButton_);
    layout.member("signHead", signHead_);
    layout.member("panelSlots", panelSlots_);
    layout.member("daySlot", daySlot_);
    layout.member("m_pTitle", title_);
    layout.member("curLevel", curLevel_);
    layout.member("curName", curName_);
    layout.member("curRank", curRank_);
    // Names count from 1 and the arrays from 0, so slot 0 is bound to the name that ends in 1.
    for (int slot = 0; slot < kind_.slots; ++slot) {
        layout.member(format(kind_.panelIcon, slot + 1), icons_[slot]);
        layout.member(format(kind_.panelText, slot + 1), texts_[slot]);
    }
    layout.button("onCommitClicked", [this] {
        logInfo("onCommitClicked");
        // Copied before the request, since a redraw can move due_ on to the next reward before the
        // reply is handled.
        claimed_ = due_;
        ItemManager::getInstance()->cs_daily_draw(kind_.kind);
    });
    layout.button("onCloseClicked", [this] {
        logInfo("onCloseClicked");
        // Leaving the daily window completes the tutorial step even if nothing was claimed.
        if (kind_.kind == DailyRewardKind::daily) completeOpenTutorialStep();
        NSGameFunction::CCFunctionInterface::goFunctionHome();
    });
}

void RewardWindow::onEnter() {
    Zan_LayerWindow::onEnter();
    setCommandBarVisible(false);
}

void RewardWindow::onExit() {
    Zan_LayerWindow::onExit();
    setCommandBarVisible(true);
}

void RewardWindow::onResetWnd() {
    const auto& states = ItemManager::getInstance()->getRewardStates();
    const auto& table = kind_.table();
    // The due reward is worked out afresh from the stored states at each redraw, so the window
    // keeps no progress of its own. For levels it is then adjusted to the player's present level.
    due_ = dueReward(states, kind_.kind, table);
    if (kind_.kind == DailyRewardKind::level)
        due_ = advanceLevelReward(due_, table, Zan_RoleData::getInstance()->getLevel());
    // Claimed shows the mark instead of the button. Claimable shows the button enabled, and any
    // other state shows it disabled.
    get_->setVisible(due_.isGet != DailyRewardState::claimed);
    gotAlready_->setVisible(due_.isGet == DailyRewardState::claimed);
    getButton_->setEnabled(due_.isGet == DailyRewardState::claimable);
    const RewardTemplete* shown = shownTemplate(table, due_.value, kind_.kind);
    for (int slot = 0; slot < kind_.slots; ++slot) {
        // Null hides the slot, both when no template was found and when it has fewer values than
        // the kind has slots: with 3 slots and 2 values, the third is hidden.
        const RewardTempleteValue* reward =
            shown && slot < static_cast<int>(shown->values.size()) ? &shown->values[slot] : nullptr;
        showRewardSlot(*icons_[slot], *texts_[slot], reward);
    }
    if (kind_.kind == DailyRewardKind::level && shown) curLevel_->setText(shown::level(shown->id));
    if (kind_.kind == DailyRewardKind::title)
        showTitle(Zan_RoleData::getInstance()->getTitle(), curName_, curRank_, curLevel_);
    showRows();
}

void RewardWindow::showRows() {
    const auto& table = kind_.table();
    // Points to one of the constants above, so the row maker needs neither this window nor a copy
    // of the kind.
    const RewardWindowKind* kind = &kind_;
    if (kind_.kind == DailyRewardKind::daily) {
        std::vector<RewardTemplete> rows;
        for (const size_t position : dailyRewardPositions(table.size(), due_.value))
            rows.push_back(table[position]);
        // The list is given row numbers instead of rewards, because a daily row needs its number
        // for the day it shows.
        std::vector<int> indices(rows.size());
        std::iota(indices.begin(), indices.end(), 0);
        return rows_.show(container_, indices,
                          [rows](int row) { return make<Zan_LayerDailyRewardUnit>(rows[row], row); });
    }
    // Levels are sifted by the stored states, while the title window lists its whole table.
    const auto rows = kind_.kind == DailyRewardKind::level
                          ? siftLevelRewards(ItemManager::getInstance()->getRewardStates(), table)
                          : table;
    // The return type is spelled out because the two branches make different classes.
    rows_.show(container_, rows, [kind](const RewardTemplete& reward) -> Ref<Node> {
        if (kind->kind == DailyRewardKind::level) return make<Zan_LayerLevelRewardUnit>(reward);
        return make<Zan_LayerTitleRewardUnit>(reward);
    });
}

// The item manager has stored the new state already.
void RewardWindow::onClaimed(const DailyDrawResult& reply) {
    // A refused claim leaves the window as it is.
    if (reply.result != itemResultOk) return;
    dirty();
    // What the claim was for: the store has moved on to the next reward, and the window may have redrawn.
    if (claimed_.isGet != DailyRewardState::claimable) return;
    const RewardTemplete* shown = shownTemplate(kind_.table(), claimed_.value, kind_.kind);
    // The template found may be a different one from the reward claimed. Its values are shown as
    // gains only if the ids agree: with 5 claimed and template 6 found, nothing is shown.
    if (!shown || shown->id != claimed_.value) return;
    // Daily gains appear as a message list and complete the tutorial step; the other kinds open a
    // reward layer on top of the window.
    if (kind_.kind == DailyRewardKind::daily) {
        Zan_Message::removeALLMessage();
        Zan_MessageList::showMessageDetail(gainsList(getText("20000382"), shown->values), this);
        completeOpenTutorialStep();
        return;
    }
    pushLayer(make<Zan_LayerRewardMore>(shown->values), Push::onTop);
}

Zan_LayerDailyReward::Zan_LayerDailyReward() : RewardWindow(dailyKind) {}
Zan_LayerLevelReward::Zan_LayerLevelReward() : RewardWindow(levelKind) {}
Zan_LayerTitleReward::Zan_LayerTitleReward() : RewardWindow(titleKind) {}

// A row

RewardWindowRow::RewardWindowRow(const RewardWindowKind& kind, const RewardTemplete& reward, int row)
    : kind_(kind) {
    // As in the window, bind needs kind_, which the initializer list has already set.
    loadLayout(kind.rowLayout);
    for (int slot = 0; slot < kind.slots; ++slot) {
        const RewardTempleteValue* value =
            slot < static_cast<int>(reward.values.size()) ? &reward.values[slot] : nullptr;
        showRewardSlot(*icons_[slot], *texts_[slot], value);
    }
    // The rows start with tomorrow, which counts as day 2, so the numbered days follow from 3: row
    // 1 reads 3日 and row 4 reads 6日.
    if (kind.kind == DailyRewardKind::daily) day_->setText(row == 0 ? "明日" : format("%d日", row + 2));
    if (kind.kind == DailyRewardKind::level) level_->setText(shown::level(reward.id));
    // In the title table, a reward's id is the id of the title that earns it.
    if (kind.kind == DailyRewardKind::title) showTitle(reward.id, name_, rank_, level_);
}

void RewardWindowRow::bind(LayoutBinder& layout) {
    for (int slot = 0; slot < kind_.slots; ++slot) {
        layout.member(format(kind_.rowIcon, slot + 1), icons_[slot]);
        layout.member(format(kind_.rowText, slot + 1), texts_[slot]);
    }
    // The labels of all kinds are bound in one place, but the constructor writes only to those of
    // its own kind.
    layout.member("unit2day", day_);
    layout.member("level", level_);
    layout.member("rank", rank_);
    layout.member("name", name_);
}

Zan_LayerDailyRewardUnit::Zan_LayerDailyRewardUnit(const RewardTemplete& reward, int row)
    : RewardWindowRow(dailyKind, reward, row) {}
// The row number is read for daily rewards alone, so level and title rows pass 0.
Zan_LayerLevelRewardUnit::Zan_LayerLevelRewardUnit(const RewardTemplete& reward)
    : RewardWindowRow(levelKind, reward, 0) {}
Zan_LayerTitleRewardUnit::Zan_LayerTitleRewardUnit(const RewardTemplete& reward)
    : RewardWindowRow(titleKind, reward, 0) {}
