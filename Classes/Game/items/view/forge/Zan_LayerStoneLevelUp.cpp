/*
 * Draws a rune's level-up window from two pieces of state: the uid of the rune and an array of
 * food uids in which 0 marks an empty slot. The handlers change that state and call dirty(), and
 * onResetWnd then tidies the food and redraws the window from it. Levelling goes from onLevelUp,
 * past a confirmation if precious food is at stake, to sendRequest. The reply arrives in
 * sc_stone_eat, which empties the food and leaves a starting point for the bar that the next
 * redraw uses up.
 */
#include "Game/items/view/forge/Zan_LayerStoneLevelUp.h"

#include "Common/Lookup.h"
#include "Common/description/Zan_DescriptionCommonTable.h"
#include "Common/text/Format.h"
#include "Game/items/data/ItemLines.h"
#include "Game/items/data/ItemManager.h"
#include "Game/items/data/Zan_StoneData.h"
#include "Game/items/view/forge/Zan_LayerStoneList.h"
#include "Game/items/view/rows/Zan_NodeStone.h"
#include "Game/items/view/rows/Zan_NodeStoneUnit.h"
#include "Game/player/view/Vey_FunctionMainWnd.h"
#include "Game/ui/Zan_Message.h"
#include "Game/ui/data/ShownFigures.h"
#include "Game/ui/view/NSGameHelperLooks.h"
#include "Game/ui/view/placement.h"
#include "engine/actions/Actions.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/ProgressTimer.h"
#include "engine/nodes/Sprite.h"

namespace {

constexpr std::string_view atLastLevel = "符文已经升到最高等级";

// Gives null for uid 0, for an unknown uid and for a rune without a template, so callers that got
// a rune may dereference getTemplete() without a check of their own.
const ItemData* findRune(uint64_t uid) {
    const ItemData* rune = uid != 0 ? ItemManager::getInstance()->getItemDataByUID(uid) : nullptr;
    return rune && rune->getTemplete() ? rune : nullptr;
}

const StoneGrowth& growthOf(const ItemData& rune) {
    return Zan_StoneData::getInstance()->growthOf(rune.itemType);
}

// Empties the holder first, so that repeated redraws do not stack icons. For a null rune the
// holder stays empty and the name is hidden.
void showRune(Node& holder, Label& name, const ItemData* rune) {
    holder.removeAllChildren();
    name.setVisible(rune != nullptr);
    if (!rune) return;
    addCentered(holder, make<Zan_NodeStone>(rune));
    name.setText(runeName(*rune->getTemplete(), rune->itemLevel));
    NSGameHelper::setQualityColor(&name, rune->getTemplateStar());
}

/// An empty text hides it.
void showBlinking(Label& label, std::string_view text) {
    using namespace engine::actions;
    label.setText(text);
    label.setVisible(!text.empty());
    // Without this each redraw would start one more endless fade on the same label.
    label.stopAllActions();
    label.runAction(forever(sequence(fadeOut(1), fadeIn(1))));
}

// For the types refused here showAttributeRows still shows the value, but leaves the gain text
// empty and thereby hidden.
bool showsGain(eItem_Attribute_Type type) {
    using enum eItem_Attribute_Type;
    return !isLeechOrReflection(type) &&
           !contains(std::array{critical, toughness, hit, dodge, stun, stunResistance}, type);
}

}  // namespace

Zan_LayerStoneLevelUp::Zan_LayerStoneLevelUp(uint64_t runeUid) : uid_(runeUid) {
    loadLayout("ccbfiles/gui_enhance_stonelevel.ccbi");
    listen(&Zan_LayerStoneLevelUp::sc_stone_eat);
    Vey_FunctionMainWnd::setRoleInfoPanelVisable(true);
}

void Zan_LayerStoneLevelUp::bind(LayoutBinder& layout) {
    layout.member("m_pOrderStoneNode", icon_);
    layout.member("m_pOrderStoneName", name_);
    layout.member("m_pOrderStoneTip", missingTip_);
    layout.member("m_pParticLight", light_);
    layout.member("m_pLevel1", level_);
    layout.member("m_pAddLevel1", levelGain_);
    layout.member("m_pValueExp1", exp_);
    layout.member("m_pAddValueExp1", expGain_);
    layout.member("m_pCurrentExpProgressSp", bar_);
    layout.member("m_pAddExpProgressSp", previewBar_);
    layout.members("m_pStoneNode{}", foodIcons_);
    layout.members("m_pStoneName{}", foodNames_);
    layout.members("m_pSpriteAttribute{}", attributeIcons_);
    layout.members("m_pValueAttribute{}", attributeValues_);
    layout.members("m_pAddValueAttribute{}", attributeGains_);
    layout.button("onOrderStoneMenu", [this] {
        // With 0 as the held rune the list shows no current rune above its rows.
        pushLayer(make<Zan_LayerStoneList>(StoneLevelUpPos::main, 0, runesToLevel()), Push::onTop);
    });
    layout.buttons("onStoneMenu{}", runeFoodSlots, &Zan_LayerStoneLevelUp::openFoodPicker);
    layout.button("onAutoAdd", &Zan_LayerStoneLevelUp::onAutoAdd);
    layout.button("onLevelUp", &Zan_LayerStoneLevelUp::onLevelUp);
    layout.button("onCloseClick", [this] { popLayer(Reset::yes); });
}

// The window keeps the uid and not the pointer, so the rune is looked up anew on each call and may
// turn out to be gone.
const ItemData* Zan_LayerStoneLevelUp::rune() const {
    return findRune(uid_);
}

void Zan_LayerStoneLevelUp::setItemId(uint64_t mainRune) {
    uid_ = mainRune;
    dirty();
}

// The slot counts from 1 here, the array from 0. The rune first leaves the slot it was in, so it
// cannot be eaten twice: with food {7, 0, 9, 0, 0}, putting 9 into slot 2 gives {7, 9, 0, 0, 0}. A
// material of 0 empties the slot.
void Zan_LayerStoneLevelUp::setSmallItemId(int slot, uint64_t material) {
    std::ranges::replace(food_, material, uint64_t{0});
    if (uint64_t* place = elementAt(food_, slot - 1)) *place = material;
    dirty();
}

void Zan_LayerStoneLevelUp::onResetWnd() {
    const ItemData* main = rune();
    // A rune does not eat itself.
    std::ranges::replace_if(
        food_, [this](uint64_t uid) { return uid == uid_ || !findRune(uid); }, uint64_t{0});
    // Repeated at each redraw, because another main rune may need less than the food was chosen
    // for. Food picked by hand is left alone. It has to happen before the icons and the experience
    // are drawn, as both read food_.
    if (main && automatic_) dropSurplusFood(*main, food_);
    for (size_t slot = 0; slot < food_.size(); ++slot)
        showRune(*foodIcons_[slot], *foodNames_[slot], findRune(food_[slot]));
    showRune(*icon_, *name_, main);
    missingTip_->setVisible(!main);
    if (main) caculateAddExp(*main);
}

// At the last level the gain counts as 0, whatever the slots hold. The level after the meal is
// never shown below the present one. A rune at level 3 whose food brings it to 5 gets " +2".
void Zan_LayerStoneLevelUp::caculateAddExp(const ItemData& main) {
    const uint32_t gain = main.itemLevel < StoneTables::maxLevel ? runeFoodExp(food_) : 0;
    const int reached = gain > 0 ? growthOf(main).levelAt(main.getTemplateStar(), main.exp + gain) : 0;
    const int levelAfter = std::max<int>(reached, main.itemLevel);
    // Remembered for sc_stone_eat, which compares it with the level in the reply.
    shownLevel_ = main.itemLevel;
    level_->setText(shown::level(main.itemLevel));
    showBlinking(*levelGain_, levelAfter > main.itemLevel ? format(" +%d", levelAfter - main.itemLevel) : "");
    showExperience(main, gain, levelAfter);
    showAttributeRows(main, levelAfter);
}

void Zan_LayerStoneLevelUp::showExperience(const ItemData& main, uint32_t gain, int levelAfter) {
    // A rune's exp is its running total, so the start of the present level is taken off: a total
    // of 250 in a level that starts at 200 shows 50.
    const int64_t start = growthOf(main).expFor(main.itemLevel, main.getTemplateStar());
    exp_->setText(
        format("%d", main.itemLevel < StoneTables::maxLevel ? std::max<int64_t>(main.exp - start, 0) : 0));
    showBlinking(*expGain_, gain > 0 ? format("+%d", gain) : "");
    // A meal that gains a level fills the preview bar; a smaller one fills it up to the point that
    // it would reach within this level.
    previewBar_->setPercentage(levelAfter > main.itemLevel ? 100
                               : gain > 0                  ? runeLevelPercent(main, main.exp + gain)
                                                           : 0);

    const float percent = runeLevelPercent(main, main.exp);
    // Taking the value also clears it, so only the first redraw after a meal animates the bar, and
    // later ones set it directly.
    const float from = std::exchange(climbFrom_, std::nullopt).value_or(percent);
    bar_->stopAllActions();
    bar_->setPercentage(from);
    // The climb lasts in proportion to its length: from 20 to 70 percent takes half a second.
    if (from != percent)
        bar_->runAction(engine::actions::progressTo(std::abs(percent - from) / 100, percent));
}

void Zan_LayerStoneLevelUp::showAttributeRows(const ItemData& main, int levelAfter) {
    const ItemTemplete& kind = *main.getTemplete();
    const std::vector<AttributeLine> lines = runeAttributes(kind, main.itemLevel);
    // Goes by rows and not by lines, so a rune with fewer attributes than rows gets the remaining
    // rows blanked.
    for (size_t row = 0; row < attributeValues_.size(); ++row) {
        const AttributeLine* line = elementAt(lines, row);
        const DescriptionCommonUnit* entry = line ? getItemAttributeCommon(line->type) : nullptr;
        attributeIcons_[row]->setVisible(entry != nullptr);
        if (entry) ItemManager::setSpriteFrame(attributeIcons_[row], entry->queryValue("Icon").toString());
        attributeValues_[row]->setText(line ? line->value : "");

        std::string gain;
        if (line && levelAfter > main.itemLevel && showsGain(line->type)) {
            // The gain is the difference of the table values at both levels: 120 now and 150 after
            // give "+30", or "+30%" for hpPercent.
            const auto valueAt = [&](int level) {
                return int64_t{growthOf(main).valueOf(line->type, kind.itemStar, level)};
            };
            gain = format(line->type == eItem_Attribute_Type::hpPercent ? "+%d%%" : "+%d",
                          valueAt(levelAfter) - valueAt(main.itemLevel));
        }
        showBlinking(*attributeGains_[row], gain);
    }
}

void Zan_LayerStoneLevelUp::openFoodPicker(int slot) {
    // From here on the redraw no longer trims the food, even if the list is closed without a
    // choice.
    automatic_ = false;
    std::vector<uint64_t> candidates = sortStoneArray(uid_);
    // Drops the runes in all slots, this one included, whose rune goes to the list separately as
    // the one held.
    std::erase_if(candidates, [this](uint64_t uid) { return contains(food_, uid); });
    pushLayer(make<Zan_LayerStoneList>(StoneLevelUpPos{slot + 1}, food_[slot], std::move(candidates)),
              Push::onTop);
}

void Zan_LayerStoneLevelUp::onAutoAdd() {
    const ItemData* main = rune();
    // Called ahead of the checks so that every way out redraws. The food set further down is still
    // shown only because the redraw comes later.
    dirty();
    if (!main) return;
    if (main->itemLevel >= StoneTables::maxLevel) return Zan_Message::showMessage(atLastLevel);
    automatic_ = true;
    // Replaces the whole selection, including what was picked by hand.
    food_ = automaticRuneFood(uid_);
    dropSurplusFood(*main, food_);
    if (food_.front() == 0) Zan_Message::showMessage("没有可供升级的符文");
}

void Zan_LayerStoneLevelUp::onLevelUp() {
    const ItemData* main = rune();
    if (!main) return dirty();
    if (main->itemLevel >= StoneTables::maxLevel) return Zan_Message::showMessage(atLastLevel);
    // Compares with an array of zeros, which means that no slot is filled.
    if (food_ == RuneFood{}) return Zan_Message::showMessage("请先选择符文");
    if (!holdsPreciousRune(food_)) return sendRequest();
    Zan_Message::showConfirm({.title = "提示",
                              .text = "训练师，消耗符文中包含了3星以上的符文，您是否需要继续？",
                              .ok = "继续",
                              .cancel = "取消",
                              .onOk = guarded(this, &Zan_LayerStoneLevelUp::sendRequest)});
}

// Leaves out the empty slots. The food stays in the window until a successful reply, so a refused
// request loses no selection.
void Zan_LayerStoneLevelUp::sendRequest() {
    std::vector<uint64_t> food;
    std::ranges::remove_copy(food_, std::back_inserter(food), uint64_t{0});
    ItemManager::getInstance()->cs_stone_eat(uid_, std::move(food));
}

void Zan_LayerStoneLevelUp::sc_stone_eat(const StoneEatResult& reply) {
    dirty();
    if (reply.result != itemResultOk) return;
    Zan_Message::removeALLMessage();
    food_ = {};
    // After a gained level the bar climbs from 0, otherwise from where it stands. With level 3
    // shown and the bar at 40, a reply at level 4 starts at 0 and one at level 3 starts at 40.
    // shownLevel_ still holds the old level here, as the redraw that updates it has not run yet.
    climbFrom_ = reply.rune.itemLevel > shownLevel_ ? 0 : bar_->getPercentage();
    light_->setVisible(true);
    timelines()->play("par1");
}
