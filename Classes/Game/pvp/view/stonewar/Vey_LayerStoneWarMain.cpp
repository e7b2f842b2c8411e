/*
 * Runs the stone war's main window: a strip of stones, four chip places for the selected one,
 * counters with countdowns, and a second page with the owned runes. setCurrentNode() sets
 * currentStoneID_, on which the chip panel and the plunder and compose requests rest. Requests go
 * out through the shared war data, and the stone info reply leads to update() and
 * setCurrentChips(), which read that data again. Composing runs in two steps: onComposed() starts
 * the animation, and its end calls showReward().
 */
#include "Game/pvp/view/stonewar/Vey_LayerStoneWarMain.h"

#include "Common/text/Format.h"
#include "Common/text/Zan_TextMgr.h"
#include "Game/growth/data/Vey_ComposeManager.h"
#include "Game/items/data/ItemLines.h"
#include "Game/items/data/ItemManager.h"
#include "Game/items/view/Zan_NodeItem.h"
#include "Game/items/view/detail/Vey_LayerItemDetail.h"
#include "Game/items/view/rows/AttributeSlot.h"
#include "Game/player/FeatureWindows.h"
#include "Game/player/Vey_FunctionManager.h"
#include "Game/player/data/ItemIds.h"
#include "Game/player/data/ShopMessages.h"
#include "Game/pvp/Vey_StoneWarInterface.h"
#include "Game/pvp/data/Vey_StoneWarData.h"
#include "Game/pvp/view/stonewar/StoneWarCells.h"
#include "Game/pvp/view/stonewar/Vey_LayerStoneWarFight.h"
#include "Game/rewards/view/Vey_LayerMysteryBox.h"
#include "Game/rewards/view/Zan_LayerRewardMore.h"
#include "Game/ui/Zan_Message.h"
#include "Game/ui/data/NSGameHelperText.h"
#include "Game/ui/data/ShownFigures.h"
#include "Game/ui/view/NSGameHelperLooks.h"
#include "Game/ui/view/NSGameHelperWidgets.h"
#include "Game/ui/view/placement.h"
#include "engine/controls/MenuItem.h"
#include "engine/controls/TableView.h"
#include "engine/layout/Timelines.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"

namespace {

constexpr int dialogZ = 4;
constexpr int attentionTag = 100;
constexpr float attentionScale = 0.6f, attentionInset = 24;
constexpr float centringSeconds = 0.5f;

Vey_StoneWarData& war() {
    return *Vey_StoneWarData::getInstance();
}

void showItemName(uint16_t itemID, Label& label) {
    if (const ItemTemplete* kind = ItemManager::getInstance()->getItemTempleteByID(itemID))
        NSGameHelper::setNameByStar(&label, kind->name, kind->itemStar);
}

}  // namespace

Vey_LayerStoneWarMain::Vey_LayerStoneWarMain() {
    loadLayout("ccbfiles/gui_main_stone.ccbi");
    animation_->setVisible(false);
    // The attention mark stands on the compose button's top corner, not loose at its foot.
    Node* attention = composeButton_->addChild(loadResource("ccbfiles/obj_dungeon_battlewarn.ccbi"));
    attention->setTag(attentionTag);
    attention->setScale(attentionScale);
    const engine::Size button = composeButton_->getContentSize();
    // The mark is set 24 units in from the right edge, at the height of the top edge: on a button
    // 200 wide and 80 high, at (176, 80).
    attention->setPosition({button.width - attentionInset, button.height});
    // The owned stones' list fills the screen's height by its layout, under the page's header.
    composeTab_->setEnabled(false);

    listen(&Vey_LayerStoneWarMain::onComposed);
    // Fresh stone data redraws the counters, and the chip panel if a stone is selected; the -1 of
    // no selection must not reach the cast, which would turn it into 65535.
    listen<StoneInfoReply>([this](const StoneInfoReply&) {
        update();
        if (currentStoneID_ >= 0) setCurrentChips(static_cast<uint16_t>(currentStoneID_));
    });
    onArrival({PlunderAttackTimesUpdate::id}, [this] { update(); });
    listen<PlunderUseProtectResult>([](const PlunderUseProtectResult& reply) {
        Zan_Message::removeALLMessage();
        Zan_Message::showResult(plunderProtectTexts, reply.result);
    });

    showPlunderHours(*this, *timeDes_, *timeTick_);
    // An icon without a template is built just for its size. It has to be measured before
    // updateScrollView(), which lays out the strip with it and centres the first stone.
    iconSize_ = make<Vey_NodeStoneIcon>()->getSize();
    update();
    updateScrollView();
}

bool Vey_LayerStoneWarMain::setDataSource(NSGameFunction::CCFunctionDataSource* source) {
    auto* entrance = dynamic_cast<Vey_StoneWarInterface*>(source);
    source_ = entrance;
    return entrance != nullptr;
}

void Vey_LayerStoneWarMain::bind(LayoutBinder& layout) {
    layout.member("m_pNodeScroller", scroller_);
    // The layout counts its chips and attributes from 1 and the arrays from 0; the stars count
    // from 0 in both. The tap passes the layout's number on, and that is also the position the
    // plunder request sends.
    for (int n = 1; n <= 4; ++n) {
        const size_t index = static_cast<size_t>(n - 1);
        layout.member(format("m_pChip%d", n), chipHolders_[index]);
        layout.member(format("m_pChip%dNameTTF", n), chipNames_[index]);
        layout.member(format("m_pNodeEmpty%d", n), empties_[index]);
        layout.button(format("OnChip%dClicked", n), [this, n] { onChipClicked(n); });
    }
    for (int n = 0; Member<Sprite> & star : stars_) layout.member(format("m_pStar%d", n++), star);
    for (int n = 1; n <= 2; ++n) {
        const size_t index = static_cast<size_t>(n - 1);
        layout.member(format("m_pAttribute%d", n), attributeIcons_[index]);
        layout.member(format("m_pAttribute%dTTF", n), attributeValues_[index]);
        layout.member(format("m_pNodeAttribute%d", n), attributeRows_[index]);
    }
    layout.member("m_pTargetNode", targetNode_);
    layout.member("m_pTargetNameTTF", targetName_);
    layout.member("m_pCompseLayer", composePage_);
    layout.member("m_pStoneLayer", stonePage_);
    layout.member("m_pScrollNode", scrollNode_);
    layout.member("node_Union_tip", ownedTip_);
    layout.member("m_pStoneNum", stoneNum_);
    layout.member("m_pRestAttackTimes", restAttacks_);
    layout.member("m_pNoFightNode", noFight_);
    layout.member("m_pEndTime", endTime_);
    layout.member("m_pRestTimes", restProtects_);
    layout.member("m_pNextRestTime", nextReset_);
    layout.member("m_pNodeRecover", recoverRow_);
    layout.member("m_pNodeView", view_);
    layout.member("m_pImageCompose", composeTab_);
    layout.member("m_pImageStone", stoneTab_);
    layout.member("m_pNoFightTitle", protectTitle_);
    layout.member("m_pAnimation", animation_);
    layout.member("m_pBnttonCompose", composeButton_);
    layout.member("m_pTimeTick", timeTick_);
    layout.member("m_pTimeDes", timeDes_);
    layout.button("onCloseClicked",
                  [] { Vey_FunctionManager::getInstance()->goFunction(FunctionType::worldHub); });
    layout.button("OnComposeTitleClicked", [this] { showPage(true); });
    layout.button("OnPackageClicked", [this] { showPage(false); });
    layout.button("OnTargetClicked", [this] {
        if (currentStoneID_ > 0)
            Vey_LayerItemDetail::showItemDetailByTID(static_cast<uint16_t>(currentStoneID_));
    });
    layout.button("onNoFightClicked", &Vey_LayerStoneWarMain::onNoFightClicked);
    layout.button("onComposeButtonClicked", &Vey_LayerStoneWarMain::onComposeButtonClicked);
}

void Vey_LayerStoneWarMain::onEnter() {
    Vey_FunctionMainWnd::onEnter();
    Vey_LayerMysteryBox::showWaitingOn(*this);
}

void Vey_LayerStoneWarMain::onExit() {
    // The completion handler captures this window, so it is dropped before the window leaves; an
    // animation cut off by leaving then brings up no reward.
    timelines()->setOnComplete({});
    Vey_FunctionMainWnd::onExit();
}

void Vey_LayerStoneWarMain::onResetWnd() {
    update();
    // The rune list is a child only while its page is open, so it is found by its type and marked
    // for a refill.
    for (const Ref<Node>& child : scrollNode_->getChildren()) {
        if (auto* list = dynamic_cast<Vey_LayerStoneWarList*>(child.get())) list->dirty();
    }
}

// Counters

void Vey_LayerStoneWarMain::update() {
    const ItemManager& items = *ItemManager::getInstance();
    const size_t owned =
        items.getItems(ItemList::runes).size() + items.getItems(ItemList::experienceRunes).size();
    stoneNum_->setText(shown::count(owned));
    ownedTip_->setVisible(owned != 0);
    restAttacks_->setText(shown::countOf(war().getRestAttackTimes(), war().getMaxAttackTimes()));
    restProtects_->setText(std::string("x ") + shown::count(war().getRestProtectTimes()));

    const auto showProtection = [this](int left) {
        endTime_->setText(NSGameHelper::formatTimeStringHMS_colon(left));
        endTime_->setVisible(left > 0);
        protectTitle_->setVisible(left > 0);
    };
    protection_.start(war().getProtectEndTime(), showProtection);
    recoverRow_->setVisible(
        recoveryRuns(war().getRestAttackTimes(), war().getMaxAttackTimes(), war().getNextRestTime()));
    reset_.start(war().getNextRestTime(),
                 [this](int left) { nextReset_->setText(NSGameHelper::formatTimeStringHMS_colon(left)); });
}

// The strip

void Vey_LayerStoneWarMain::updateScrollView() {
    strip_ = stoneStrip();
    strip_list_.show(scroller_, iconSize_, strip_, [this](const StripStone& stone) -> Ref<Node> {
        const ItemTemplete* kind = ItemManager::getInstance()->getItemTempleteByID(stone.itemID);
        if (!kind) return nullptr;
        auto icon = make<Vey_NodeStoneIcon>(kind);
        // setCurrentNode() marks the rows that getRow() returns, so a row built later takes its
        // selection from here.
        icon->setSelect(stone.itemID == currentStoneID_);
        icon->setTipVisible(stone.composable);
        return icon;
    });
    // A strip rebuilt without the selected stone keeps no selection of it.
    if (std::ranges::find(strip_, currentStoneID_, &StripStone::itemID) == strip_.end()) currentStoneID_ = -1;
    // A rebuild selects the first stone, whatever was selected before. If that stone was already
    // selected, its chip panel is not filled again.
    if (!strip_.empty()) setCurrentNode(strip_.front().itemID);
}

void Vey_LayerStoneWarMain::setCurrentNode(uint16_t stoneID) {
    // Compared before the member changes. The selection marks are set again even for the same
    // stone; scrolling and refilling the chips are spared.
    const bool same = stoneID == currentStoneID_;
    for (int index = 0; index < strip_list_.getCount(); ++index) {
        if (auto* icon = strip_list_.getRow<Vey_NodeStoneIcon>(index))
            icon->setSelect(icon->getTag() == stoneID);
    }
    if (same) return;
    currentStoneID_ = stoneID;
    updataContentOffset();
    setCurrentChips(stoneID);
}

void Vey_LayerStoneWarMain::updataContentOffset() {
    const auto found = std::ranges::find(strip_, currentStoneID_, &StripStone::itemID);
    if (found == strip_.end()) return;
    // Brings the middle of the stone's icon to the middle of the view: with icons 100 wide, the
    // third stone, index 2, has its middle at 2.5 * 100 = 250, and a view 400 wide scrolls to 250
    // - 200 = 50.
    const float x = (static_cast<float>(found - strip_.begin()) + 0.5f) * iconSize_.width;
    strip_list_.setScroll(x - scroller_->getContentSize().width / 2, centringSeconds);
}

// The chip panel

void Vey_LayerStoneWarMain::setCurrentChips(uint16_t stoneID) {
    // A stone without a recipe leaves the panel as it is, with the earlier chips.
    const ComposeTemplete* recipe = Vey_ComposeManager::getInstance()->queryComposeTempleteByID(stoneID);
    if (!recipe) return;
    const StoneChips* held = war().queryChipsByID(stoneID);
    for (size_t index = 0; index < 4; ++index) {
        chipIDs_[index] = recipe->materials[index].itemID;
        // No record for this stone is taken as no chips held, so the four counts become 0.
        chipCounts_[index] = held ? held->counts[index] : 0;
        // The holder is emptied first, or the icons of earlier stones would pile up beneath the
        // new one.
        chipHolders_[index]->removeAllChildren();
        // The place's own touch area, over the icon, opens what the place is about.
        const auto chip =
            Zan_NodeItem::create(chipIDs_[index], chipCounts_[index], Zan_NodeItem::Name::hidden);
        chip->setTouch(false);
        addCentered(*chipHolders_[index], chip);
        showItemName(chipIDs_[index], *chipNames_[index]);
        empties_[index]->setVisible(chipCounts_[index] < 1);
    }
    targetNode_->removeAllChildren();
    const auto target = Zan_NodeItem::create(stoneID, 0, Zan_NodeItem::Name::hidden);
    target->setTouch(false);
    addCentered(*targetNode_, target);
    showItemName(stoneID, *targetName_);
    if (const ItemTemplete* stone = ItemManager::getInstance()->getItemTempleteByID(stoneID)) {
        setStar(stone->itemStar);
        showAttributes(*stone);
    }
    showComposeReadiness();
}

void Vey_LayerStoneWarMain::setStar(int stars) {
    for (int k = 0; Member<Sprite> & star : stars_) star->setVisible(k++ < stars);
}

void Vey_LayerStoneWarMain::showAttributes(const ItemTemplete& stone) {
    const size_t count = stone.atrributeMap.size();
    // Without attributes both rows and their contents are hidden, and the function ends. One
    // attribute shows the first row, two show both; a higher count leaves the rows' visibility
    // unchanged at this point.
    if (count == 0) {
        for (size_t k = 0; k < 2; ++k) {
            attributeIcons_[k]->setVisible(false);
            attributeValues_[k]->setVisible(false);
            attributeRows_[k]->setVisible(false);
        }
        return;
    }
    if (count <= 2) {
        attributeRows_[0]->setVisible(true);
        attributeRows_[1]->setVisible(count == 2);
    }
    // The slots go to the free function of the same name; the leading :: reaches it past this
    // member, which would otherwise hide it.
    std::array<AttributeSlot, 2> slots{
        {{attributeIcons_[0], attributeValues_[0]}, {attributeIcons_[1], attributeValues_[1]}}};
    ::showAttributes(slots, stone, runeTemplateAttributes(stone));
}

void Vey_LayerStoneWarMain::showComposeReadiness() {
    // One of each of the four chips is enough: counts of 1, 1, 1, 1 are ready, while 3, 1, 1, 0
    // are not.
    const bool ready = std::ranges::all_of(chipCounts_, [](uint16_t count) { return count >= 1; });
    if (Node* attention = composeButton_->getChildByTag(attentionTag)) attention->setVisible(ready);
    markComposable(ready);
}

/// The compose tip of the selected stone's icon.
void Vey_LayerStoneWarMain::markComposable(bool ready) {
    const auto found = std::ranges::find(strip_, currentStoneID_, &StripStone::itemID);
    if (found == strip_.end()) return;
    // The record in strip_ is changed along with the icon, so that the two agree; the icon may
    // have no row at the moment, and then the record alone changes.
    found->composable = ready;
    if (auto* icon = strip_list_.getRow<Vey_NodeStoneIcon>(static_cast<int>(found - strip_.begin())))
        icon->setTipVisible(ready);
}

// Taps

void Vey_LayerStoneWarMain::onChipClicked(int position) {
    const size_t index = static_cast<size_t>(position - 1);
    if (chipIDs_[index] == 0) return;
    // Remembered for cs_plunder_get_target(), which the dialog's confirm button calls later.
    selectedChip_ = position;
    // Pushed, so that the command bar goes beneath its shade.
    const auto information = make<Vey_LayerStoneInformation>(chipIDs_[index], chipCounts_[index], position);
    pushLayer(information, Push::onTop);
    information->setZOrder(dialogZ);
}

void Vey_LayerStoneWarMain::showPage(bool compose) {
    composePage_->setVisible(compose);
    stonePage_->setVisible(!compose);
    view_->setVisible(compose);
    stoneTab_->setEnabled(compose);
    composeTab_->setEnabled(!compose);
    // The rune list is built anew at each opening and dropped on leaving, so that lists do not
    // pile up in the host node.
    scrollNode_->removeAllChildren();
    if (!compose) scrollNode_->addChild(make<Vey_LayerStoneWarList>(*scrollNode_));
}

void Vey_LayerStoneWarMain::onComposeButtonClicked() {
    if (std::ranges::any_of(chipCounts_, [](uint16_t count) { return count < 1; }))
        return Zan_Message::showMessage(getText("50000010"));
    if (currentStoneID_ < 0) return;
    // The wait is kept in composing_ because on success it stays up through the animation, and
    // showReward() then removes just that message.
    composing_ = Zan_Message::showWait();
    war().cs_plunder_compose(static_cast<uint32_t>(currentStoneID_));
}

void Vey_LayerStoneWarMain::cs_plunder_get_target() {
    // Needs both a selected stone and a chip tapped before; selectedChip_ counts from 1, so 0
    // means none yet.
    if (currentStoneID_ < 0 || selectedChip_ == 0) return;
    Zan_Message::showWait();
    // Listened for just during this request. The plunder window handles the same reply for its own
    // refresh, and a listener left here could push a second plunder window over it.
    listen(&Vey_LayerStoneWarMain::onTargets);
    war().cs_plunder_get_target(static_cast<uint32_t>(currentStoneID_), static_cast<uint32_t>(selectedChip_));
}

void Vey_LayerStoneWarMain::onTargets(const PlunderGetTargetResult& reply) {
    Zan_Message::removeALLMessage();
    stopListening(PlunderGetTargetResult::id);
    if (reply.result != 1) return Zan_Message::showResult(plunderTargetFailures, reply.result);
    pushLayer(make<Vey_LayerStoneWarFight>(static_cast<uint16_t>(currentStoneID_), selectedChip_,
                                           war().getArrayFight()),
              Push::inPlace);
}

// Compose

void Vey_LayerStoneWarMain::onComposed(const PlunderComposeResult& reply) {
    if (reply.result != 1) {
        Zan_Message::removeALLMessage();
        return Zan_Message::showResult(plunderComposeFailures, reply.result);
    }
    animation_->setVisible(true);
    // Set before play(), so that the end of the animation cannot be missed.
    timelines()->setOnComplete([this] { showReward(); });
    timelines()->play("entry");
    // With several stones in the reply, the last one becomes composedStoneID_ and is the one that
    // showReward() shows.
    for (const StoneChips& chips : reply.stones) {
        composedStoneID_ = static_cast<uint16_t>(chips.targetID);
        setCurrentChips(composedStoneID_);
    }
}

void Vey_LayerStoneWarMain::showReward() {
    timelines()->setOnComplete({});
    Zan_Message::remove(composing_);
    animation_->setVisible(false);
    if (!ItemManager::getInstance()->getItemTempleteByID(composedStoneID_)) return;
    pushLayer(make<Zan_LayerRewardMore>(RewardValues{{RewardKind::item, composedStoneID_, 1}}), Push::onTop);
    // A stone that leaves the strip has the strip rebuilt, which selects its first stone; one that
    // stays has the compose tip set again from the chips still held.
    if (leavesStrip(composedStoneID_)) {
        if (!strip_.empty()) updateScrollView();
        composedStoneID_ = 0;
    } else if (const StoneChips* held = war().queryChipsByID(composedStoneID_)) {
        markComposable(std::ranges::all_of(held->counts, [](uint16_t count) { return count != 0; }));
    }
    war().cs_stone_info();
}

// Protection

void Vey_LayerStoneWarMain::onNoFightClicked() {
    // A missing template just shortens the texts: the first question leaves out name and
    // description, the second puts a general text in place of the name.
    const ItemTemplete* shield = ItemManager::getInstance()->getItemTempleteByID(ItemId::plunderProtection);
    if (war().getRestProtectTimes() > 0) {
        const std::string text = getText("50000029") +
                                 (shield ? shield->name + "\n" + shield->description : "") + "\n" +
                                 getText("50000030");
        return Zan_Message::showConfirm({.title = getText("10000116"),
                                         .text = text,
                                         .ok = getText("10000014"),
                                         .cancel = getText("10000003"),
                                         .onOk = [this] { cs_use_protect(); }});
    }
    Zan_Message::showConfirm({.title = getText("10000116"),
                              .text = (shield ? shield->name : getText("50000024")) + getText("50000025"),
                              .ok = getText("20000194"),
                              .cancel = getText("10000003"),
                              .onOk = [this] { goShop(); }});
}

void Vey_LayerStoneWarMain::cs_use_protect() {
    Zan_Message::showWait();
    war().cs_use_protect();
}

void Vey_LayerStoneWarMain::goShop() {
    // The listener drops itself on the first reply, whether the purchase worked or not; result 1
    // alone asks for fresh data, whose reply redraws the counters.
    listen<ShopBuyResult>([this](const ShopBuyResult& reply) {
        stopListening(ShopBuyResult::id);
        if (reply.result == 1) war().cs_stone_info();
    });
    addChild(diamondGoodsWindow());
}
