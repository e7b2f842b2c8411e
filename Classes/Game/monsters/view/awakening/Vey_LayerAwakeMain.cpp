/*
 * Shows a monster's awakening slots with the price of the next one, and asks the server for that
 * awakening. A successful reply disables the button and plays a timeline, whose end marks the
 * window dirty. The redraw in onResetWnd() then builds the costs and the rows again from the
 * monster's data, so nothing about the outcome is kept in the window itself.
 */
#include "Game/monsters/view/awakening/Vey_LayerAwakeMain.h"

#include "Common/Lookup.h"
#include "Game/monsters/data/Vey_AwakeManager.h"
#include "Game/monsters/data/Zan_GerManager.h"
#include "Game/monsters/view/awakening/Vey_AwakeConsumeIcon.h"
#include "Game/monsters/view/awakening/Vey_AwakeSkillUnit.h"
#include "Game/ui/Zan_Message.h"
#include "Game/ui/view/MainSceneLayer.h"
#include "Game/ui/view/Vey_LayerFunctionRule.h"
#include "Game/ui/view/placement.h"
#include "engine/controls/Button.h"
#include "engine/layout/Timelines.h"

namespace {

constexpr int awakeningRule = 706;

const AwakeTables& tables() {
    return Vey_AwakeManager::getInstance()->tables();
}

size_t slotCount(const GerData& monster) {
    return static_cast<size_t>(tables().slotCount(monster.typeID));
}

// Slots fill in order from 1, so the size of the map tells the last one: 2 awakened of 5 gives 3.
// The cap keeps a full monster at its last slot, 5 of 5 giving 5 and not 6.
uint8_t nextSlot(const GerData& monster) {
    return static_cast<uint8_t>(std::min(monster.awakeMap.size() + 1, slotCount(monster)));
}

}  // namespace

Vey_LayerAwakeMain::Vey_LayerAwakeMain(uint64_t uid) : GerGrowthWindow(uid) {
    loadLayout("ccbfiles/gui_main_awake.ccbi");
    timelines()->setOnComplete(guarded(this, &Vey_LayerAwakeMain::dirty));
    listen<AwakeGerResult>([this](const AwakeGerResult& reply) {
        if (reply.result != gerResultOk) return;
        Zan_Message::removeALLMessage();
        // Until the redraw, the price on show is not that of the next slot.
        awaken_->setEnabled(false);
        effect_->setVisible(true);
        timelines()->play("set");
    });
}

void Vey_LayerAwakeMain::bind(LayoutBinder& layout) {
    layout.members("m_pNeedNode{}", costs_);
    layout.member("m_pGerNode", card_);
    layout.member("m_pAwakeButton", awaken_);
    layout.member("m_pNeedParentNode", costArea_);
    layout.member("m_pContainer", listArea_);
    layout.member("m_pResetAnimation", effect_);
    layout.button("onStartAwakeClick", &Vey_LayerAwakeMain::onStartAwakeClick);
    layout.button("onRuleClicked", [] { showFunctionRule(awakeningRule); });
    layout.button("onCloseClick", [this] { popLayer(Reset::yes); });
}

void Vey_LayerAwakeMain::onEnter() {
    Zan_LayerWindow::onEnter();
    setCommandBarVisible(false);
}

void Vey_LayerAwakeMain::onExit() {
    setCommandBarVisible(true);
    Zan_LayerWindow::onExit();
}

// An awakening consumes monsters and coins too, and shows its outcome only after its timeline, which redraws
// the window when it ends.
void Vey_LayerAwakeMain::onCollectionChanged() {
    // A monster that is gone redraws at once, even in the middle of the timeline. Any other change
    // is passed over while "set" runs, because the redraw at its end picks it up.
    if (!getGerData() || timelines()->getRunningName() != "set") dirty();
}

void Vey_LayerAwakeMain::onResetWnd() {
    const GerData* monster = getGerData();
    // False for a full monster as well as for one that is gone; both hide the costs and disable
    // the button.
    const bool hasNext = monster && monster->awakeMap.size() < slotCount(*monster);
    showCard(*card_);
    costArea_->setVisible(hasNext);
    awaken_->setEnabled(hasNext);
    awaken_->setSelected(!hasNext);
    // Emptied even when there is no next slot, or the icons of the last price would stay in their
    // holders.
    for (Node* holder : costs_) holder->removeAllChildren();
    if (hasNext) showCosts(*monster);
    slots_.show(listArea_, monster ? slotCount(*monster) : 0, [this](int index) { return makeRow(index); });
}

void Vey_LayerAwakeMain::showCosts(const GerData& monster) {
    const auto* price = tables().findAwakeCost(monster.typeID, nextSlot(monster));
    // An empty price has to stop here, since front() is read below.
    if (!price || price->empty()) return;
    // The last holder in use is for the monsters.
    const size_t items = std::min(price->size(), costs_.size() - 1);
    // Five holders leave room for four items. A price of 2 entries fills holders 0 and 1 and puts
    // the monsters in 2; one of 6 is cut to 4, with the monsters in 4.
    for (size_t index = 0; index < items; ++index) {
        const Vey_AwakeConsumeData& cost = (*price)[index];
        addCentered(*costs_[index], make<Vey_AwakeConsumeIcon>(cost.itemTypeID, cost.itemNum));
    }
    const int twins = Zan_GerManager::getInstance()->getCanDonateGerNumByType(monster.typeID);
    // The number of monsters needed is read from the first entry alone, not summed over the price.
    addCentered(*costs_[items],
                make<Vey_AwakeConsumeIcon>(Vey_AwakeConsumeIcon::Kind::monster, monster.typeID,
                                           price->front().consumeSameGerNum, twins));
}

Ref<Node> Vey_LayerAwakeMain::makeRow(int index) const {
    const GerData* monster = getGerData();
    if (!monster) return nullptr;
    // Rows count from 0 and slots from 1, so row 0 is slot 1. A slot without an entry in the map
    // passes on skill 0.
    const auto slot = static_cast<uint8_t>(index + 1);
    const uint32_t* skillId = valueAt(monster->awakeMap, slot);
    return make<Vey_AwakeSkillUnit>(awakeSlotState(*monster, slot), slot, skillId ? *skillId : 0,
                                    tables().rankNeeded(monster->typeID, slot));
}

void Vey_LayerAwakeMain::onStartAwakeClick() {
    const GerData* monster = getGerData();
    // The monster may have gone since the last redraw; then the window is redrawn and no request
    // is sent.
    if (!monster) return dirty();
    Zan_Message::showWait();
    Zan_GerManager::getInstance()->cs_awake_ger(uid_, nextSlot(*monster));
}
