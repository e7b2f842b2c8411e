/*
 * Shows a treasure with the food chosen for it, and what that food would give. A request leaves
 * through sendRequest, and a successful reply in sc_item_eat_rank clears the food and starts
 * changeRank. That method calls itself again by timer, one rank at a time, until shownRank_ has
 * caught up with the treasure, and then asks for a redraw. onResetWnd ends any climb still running
 * and shows the stored state at once.
 */
#include "Game/items/view/forge/Zan_LayerTreasureEnhance.h"

#include "Common/Lookup.h"
#include "Common/description/Zan_DescriptionCommonTable.h"
#include "Common/text/Format.h"
#include "Game/items/data/ItemLines.h"
#include "Game/items/data/ItemManager.h"
#include "Game/items/data/ItemTables.h"
#include "Game/items/view/Zan_ItemCard.h"
#include "Game/items/view/Zan_NodeItem.h"
#include "Game/ui/Zan_Message.h"
#include "Game/ui/data/ShownFigures.h"
#include "Game/ui/view/placement.h"
#include "engine/actions/Actions.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/ProgressTimer.h"

namespace {

constexpr uint8_t lastRank = ItemTables::lastTreasureRank;
constexpr int cardTag = 0;
constexpr float secondsPerRank = 0.2f;

const ItemManager& store() {
    return *ItemManager::getInstance();
}

// The bar spans all ranks and not the experience within one, so it moves by an equal share for
// each rank.
float barPercent(int rank) {
    return 100.f * static_cast<float>(rank) / lastRank;
}

std::string attributeLine(eItem_Attribute_Type type, std::string_view name, uint8_t rank,
                          std::optional<uint8_t> rankAfter) {
    const auto valueAt = [type](uint8_t at) {
        // The values are indexed by the distance from armorPiercing, which itself has index 0.
        const int value = store().getTresureOtherAttributeValue(
            static_cast<int>(type) - static_cast<int>(eItem_Attribute_Type::armorPiercing), at);
        // Leech and reflection are held in hundredths of a percent, so 1250 reads "12.50%".
        return isLeechOrReflection(type) ? format("%.2f%%", value / 100.0) : format("%d", value);
    };
    return format("%s : %s", name, valueAt(rank)) + (rankAfter ? "->" + valueAt(*rankAfter) : "");
}

}  // namespace

Zan_LayerTreasureEnhance::Zan_LayerTreasureEnhance(uint64_t treasureUid) : uid_(treasureUid) {
    loadLayout("ccbfiles/gui_enhance_teasurerank.ccbi");
    if (const Ref<Node> effect = loadResource("ccbfiles/efc_itemrankup_2.ccbi")) {
        // Keeps the effect in front of the card, which each redraw adds anew to the same holder.
        // If the effect fails to load, the window goes without it.
        effect->setZOrder(1);
        addCentered(*card_, effect);
    }
    // Both bursts belong to the climb, and changeRank restarts them when they are due.
    sparks_->stop();
    rankSparks_->stop();
    listen(&Zan_LayerTreasureEnhance::sc_item_eat_rank);
}

void Zan_LayerTreasureEnhance::bind(LayoutBinder& layout) {
    layout.member("m_pCard", card_);
    layout.member("m_pGerName", name_);
    layout.member("m_pExp", exp_);
    layout.member("m_pTextExp", gain_);
    layout.member("m_pTextNextExp", need_);
    layout.member("m_pRank", rank_);
    layout.member("m_pExpBar", bar_);
    layout.member("parLevelUp", sparks_);
    layout.member("m_pRankParticle", rankSparks_);
    layout.members("m_pGer{}", foodIcons_);
    layout.members("par{}", lights_);
    layout.members("m_pDiscrible{}", attributeLines_);
    layout.button("onUpdateClick", &Zan_LayerTreasureEnhance::onUpdateClick);
    layout.button("onAutoUpdateClick", &Zan_LayerTreasureEnhance::onAutoUpdateClick);
    // The same list opens for both buttons. Null gives it no selection to edit, while the food
    // button shares this window's own.
    layout.button("onChangeGer", [this] { openList(nullptr); });
    layout.button("onListClick", [this] { openList(food_); });
    for (const char* selector : {"onCloseClick", "onCloseClicked"})
        layout.button(selector, [this] { popLayer(Reset::yes); });
}

const ItemData* Zan_LayerTreasureEnhance::treasure() const {
    const ItemData* item = store().getItemDataByUID(uid_);
    return item && item->getTemplete() ? item : nullptr;
}

void Zan_LayerTreasureEnhance::resetItemUID(uint64_t uid) {
    // The food is dropped only if the treasure really changes, since the new one might be among
    // it. Choosing the same treasure again keeps the selection.
    if (std::exchange(uid_, uid) != uid) food_->clear();
    dirty();
}

void Zan_LayerTreasureEnhance::onResetWnd() {
    // A step still pending would otherwise fire after the redraw and count shownRank_ past the
    // rank just drawn.
    timers().cancel("changeRank");
    bar_->stopAllActions();
    climbing_ = false;
    showFood();
    // Removes the card by its tag, because the effect added in the constructor lives in the same
    // holder and has to stay.
    card_->removeChildByTag(cardTag);
    const ItemData* item = treasure();
    if (!item) {
        logInfo("itemUID:{} not exist.", uid_);
        for (Label* label : {name_.get(), exp_.get(), need_.get(), rank_.get()}) label->setText("");
        for (Label* line : attributeLines_) line->setText("");
        return;
    }
    name_->setText(store().realName(uid_, false));
    NSGameHelper::setQualityColor(name_, item->getTemplateStar());
    const auto card = Zan_ItemCard::create(uid_);
    card->setTag(cardTag);
    addCentered(*card_, card);
    shownRank_ = item->itemRank;
    bar_->setPercentage(barPercent(shownRank_));
    showProgress(*item);
}

void Zan_LayerTreasureEnhance::showFood() {
    // Food that has left the store goes first, so that neither the icons nor the experience below
    // count it.
    std::erase_if(*food_, [](uint64_t uid) { return !store().getItemDataByUID(uid); });
    for (size_t slot = 0; slot < foodIcons_.size(); ++slot) {
        foodIcons_[slot]->removeAllChildren();
        if (slot < food_->size()) addCentered(*foodIcons_[slot], Zan_NodeItem::create((*food_)[slot]));
    }
    gain_->setText(std::string("可获经验：") + shown::count(treasureFoodExp(*food_)));
}

void Zan_LayerTreasureEnhance::showProgress(const ItemData& item) {
    const uint8_t rank = item.itemRank;
    const uint8_t star = item.getTemplateStar();
    need_->setVisible(rank < lastRank);
    exp_->setText(treasureExpText(item));
    // At the last rank there is no next one to look up, so the rank and the values stand alone.
    if (rank >= lastRank) {
        rank_->setText(std::string("品阶：+") + shown::count(rank));
        return showAttributeLines(*item.getTemplete(), rank, {});
    }
    const int end = store().getExpByRank(rank, star);
    // Capped before it is narrowed to 16 bits: 65000 and 1000 more would wrap round to 464, and
    // the cap makes it 65535.
    const auto exp = static_cast<uint16_t>(std::min<int>(item.exp + treasureFoodExp(*food_), UINT16_MAX));
    // Only two star classes are asked for here: up to four stars counts as 4, anything above as 5.
    const uint8_t after = store().getRankByExp(exp, star > 4 ? 5 : 4);
    rank_->setText(format("品阶：+%u -> +%u", rank, after));
    // Counts from the experience the treasure has now, without the food: 320 of 500 leaves 180.
    need_->setText(std::string("下阶需要:") + shown::count(std::max(end - item.exp, 0)));
    showAttributeLines(*item.getTemplete(), rank, after);
}

void Zan_LayerTreasureEnhance::showAttributeLines(const ItemTemplete& kind, uint8_t rank,
                                                  std::optional<uint8_t> rankAfter) {
    // Blanked first, so that nothing remains from a treasure with more attributes.
    for (Label* line : attributeLines_) line->setText("");
    size_t line = 0;
    for (const auto& [type, base] : kind.atrributeMap) {
        const DescriptionCommonUnit* entry =
            type > eItem_Attribute_Type::hp ? getItemAttributeCommon(type) : nullptr;
        // The line number moves on only for attributes that are shown, so skipped ones leave no
        // gaps. The index stops at the last label and so stays within the array.
        if (!entry) continue;
        attributeLines_[std::min(line++, attributeLines_.size() - 1)]->setText(
            attributeLine(type, entry->queryValue("Name").toString(), rank, rankAfter));
    }
}

void Zan_LayerTreasureEnhance::onUpdateClick() {
    const ItemData* item = treasure();
    if (!item) return dirty();
    if (item->itemRank >= lastRank) return Zan_Message::showMessage("已经达到最大品阶.");
    if (food_->empty()) return Zan_Message::showMessage("炼化至少需要一张宝物卡。");
    // Food that was itself refined is worth a question first; plain food is sent at once.
    const bool eatsRefined = std::ranges::any_of(*food_, [](uint64_t uid) {
        const ItemData* card = store().getItemDataByUID(uid);
        return card && card->itemRank > 0;
    });
    if (!eatsRefined) return sendRequest();
    Zan_Message::showConfirm({.title = " ",
                              .text = "有炼化过的宝物会被吞噬，请确定是否需要吞噬掉它？",
                              .cancel = "取消",
                              .onOk = guarded(this, &Zan_LayerTreasureEnhance::sendRequest)});
}

// The wait box keeps the buttons from being tapped until the reply.
void Zan_LayerTreasureEnhance::sendRequest() {
    constexpr float waitSeconds = 60;
    // Looked up again, because the treasure may have gone while the confirmation was open.
    if (!treasure()) return dirty();
    Zan_Message::showWait(waitSeconds);
    ItemManager::getInstance()->cs_item_eat(uid_, *food_);
}

void Zan_LayerTreasureEnhance::onAutoUpdateClick() {
    const ItemData* item = treasure();
    if (!item) return Zan_Message::showMessage("请选择需要炼化的宝物.");
    if (food_->size() >= treasureFoodSlots)
        return Zan_Message::showConfirm({.title = "选择宝物", .text = "无法在添加宝物了最多选择4个"});
    if (item->itemRank >= lastRank) return Zan_Message::showMessage("已经是最高品阶了");
    // Adds to the food already chosen and does not replace it. If the list is still empty
    // afterwards, nothing suitable was found.
    addTreasureFood(*item, *food_);
    food_->empty() ? Zan_Message::showMessage("没有未升阶宝物") : dirty();
}

void Zan_LayerTreasureEnhance::openList(Zan_LayerListTreasureEnhance::Selection selection) {
    // The list gets a shared pointer and not a copy of the food, so its edits land in this
    // window's own vector.
    pushLayer(make<Zan_LayerListTreasureEnhance>(uid_, std::move(selection)), Push::inPlace);
}

void Zan_LayerTreasureEnhance::sc_item_eat_rank(const ItemEatResult& reply) {
    if (reply.result != itemResultOk) return;
    Zan_Message::removeALLMessage();
    // Has to come before the food is cleared, as its size tells which lights go on: three
    // treasures eaten light the first three.
    for (size_t slot = 0; slot < lights_.size(); ++slot) lights_[slot]->setVisible(slot < food_->size());
    timelines()->play("par1");
    food_->clear();
    showFood();
    gain_->setText("可获取经验：0");
    if (const ItemData* item = treasure())
        need_->setText(
            format("下阶需要经验：%u",
                   std::max(store().getExpByRank(item->itemRank, item->getTemplateStar()) - item->exp, 0)));
    // No dirty() here, since the redraw would cancel the climb and jump to the new rank.
    // changeRank asks for it at the end.
    changeRank();
}

// One step of the bar after another, and then the redraw.
void Zan_LayerTreasureEnhance::changeRank() {
    const ItemData* item = treasure();
    sparks_->restart();
    // The first call only sets the bar moving; each later one first counts the rank that the bar
    // has just reached. From rank 2 to 4, the first call moves the bar to 3, the second counts 3
    // and moves it to 4, and the third counts 4 and redraws.
    if (std::exchange(climbing_, true)) {
        ++shownRank_;
        rankSparks_->restart();
    }
    // Also ends the climb if the treasure has gone, and ends it at once if the meal gained no
    // rank. The redraw resets climbing_ for the next meal.
    if (!item || shownRank_ >= std::min(item->itemRank, lastRank)) return dirty();
    rank_->setText(std::string("品阶：+") + shown::count(shownRank_));
    showAttributeLines(*item->getTemplete(), shownRank_, {});
    bar_->runAction(engine::actions::progressTo(secondsPerRank, barPercent(shownRank_ + 1)));
    // Waits exactly as long as the bar moves, so the next step begins where this one ends.
    timers().once("changeRank", secondsPerRank, [this] { changeRank(); });
}
