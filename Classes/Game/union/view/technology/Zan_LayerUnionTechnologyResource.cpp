/*
 * Lets the player donate one material in fixed steps. A redraw counts what the player holds and
 * loads the steps' amounts and coins; a confirmed step is sent through the data manager and
 * further requests are held back until the reply. The material cell inside the pop-up hears that
 * reply, passes the new totals to setHaveNum() and sc_familytek_donate(), and ends the hold
 * through donationAnswered().
 */
#include "Game/union/view/technology/Zan_LayerUnionTechnologyResource.h"

#include "Common/text/Format.h"
#include "Common/text/Zan_TextMgr.h"
#include "Game/player/data/Currency.h"
#include "Game/ui/Zan_Message.h"
#include "Game/ui/data/NSGameHelperText.h"
#include "Game/ui/data/ShownFigures.h"
#include "Game/ui/view/NSGameHelperWidgets.h"
#include "Game/ui/view/placement.h"
#include "Game/union/data/TechnologyRules.h"
#include "Game/union/data/Zan_UniontechnologyDataManager.h"
#include "Game/union/view/technology/Zan_NodeUnionTechnologyResource.h"
#include "engine/actions/Actions.h"
#include "engine/controls/Button.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/ProgressTimer.h"

namespace {

constexpr float barSeconds = 0.2f;

// Coins go through the helper's number format; other materials are written as plain digits.
std::string amountText(const TecMaterial& material, int64_t amount) {
    return material.typeID == CurrencyItem::coins ? NSGameHelper::FormatNumber(amount) : format("%d", amount);
}

}  // namespace

Zan_LayerUnionTechnologyResource::Zan_LayerUnionTechnologyResource(const TecMaterial& material,
                                                                   uint32_t tekID, int64_t held,
                                                                   int64_t donated, int64_t needed)
    : material_(material), tekID_(tekID), held_(held), donated_(donated), needed_(needed) {
    loadLayout("ccbfiles/gui_union_technology_resourcelist.ccbi");
    auto cell = make<Zan_NodeUnionTechnologyResource>(material_, tekID_);
    cell->setIconClick(false);
    // The cell has already drawn itself in its constructor, before it had this window as an
    // ancestor, and may have turned its tip on as a drawer cell does.
    cell->setTipVisible(false);
    addCentered(*iconHolder_, cell);
    showPercent(0);
}

void Zan_LayerUnionTechnologyResource::bind(LayoutBinder& layout) {
    layout.member("m_pNodeIcon", iconHolder_);
    layout.member("m_pMaterialName", heldLabel_);
    layout.members("m_pControlbutton{}", buttons_);
    layout.members("m_pGetMoney{}", coinLabels_);
    layout.member("m_pPrencentBar", bar_);
    layout.member("m_pPercentTTF", percentText_);
    layout.buttons("onConfirmClicked{}", stepCount, &Zan_LayerUnionTechnologyResource::onConfirmClicked);
    layout.button("onCloseClicked", [this] { popLayer(Reset::no); });
}

void Zan_LayerUnionTechnologyResource::onResetWnd() {
    if (material_.typeID < 1) return;
    // What the player holds may have changed since the icon that opened the pop-up counted it.
    if (const std::optional<int64_t> held = heldAmount(material_)) held_ = *held;
    heldLabel_->setText(amountText(material_, held_));
    // Cleared first, so a material without steps is left with amounts of 0, which
    // onConfirmClicked() refuses.
    amounts_ = {};
    coins_ = {};
    if (const UnionTechnologyGarde* steps = donationSteps(material_)) {
        amounts_ = steps->grades;
        coins_ = steps->values;
    }
    for (int step = 0; step < stepCount; ++step) {
        NSGameHelper::setControlButtonTitleAllState(
            buttons_[step], format("%s:%s", getText("10000173"), amountText(material_, amounts_[step])));
        coinLabels_[step]->setText(shown::count(coins_[step]));
    }
}

// With 0 seconds the bar jumps to its place; otherwise it runs there from where it stands. The
// text changes at once in both cases.
void Zan_LayerUnionTechnologyResource::showPercent(float seconds) {
    const float percent = donatedPercent(donated_, needed_);
    if (seconds > 0)
        bar_->runAction(engine::actions::progressFromTo(seconds, bar_->getPercentage(), percent));
    else
        bar_->setPercentage(percent);
    percentText_->setText(format("%.1f%s", percent, "%"));
}

void Zan_LayerUnionTechnologyResource::setHaveNum(int64_t held) {
    if (held == held_) return;
    held_ = held;
    heldLabel_->setText(amountText(material_, held_));
}

void Zan_LayerUnionTechnologyResource::sc_familytek_donate(int64_t donated) {
    // An unchanged total returns early, so the bar's run is not started again for nothing.
    if (donated == donated_) return;
    donated_ = donated;
    showPercent(barSeconds);
}

void Zan_LayerUnionTechnologyResource::onConfirmClicked(int step) {
    const int32_t amount = amounts_[static_cast<size_t>(step)];
    // The checks go from shortage to completion to a pending request. The first two tell the
    // player why nothing is sent; a tap during a pending request is dropped without a message.
    if (amount == 0 || held_ < amount) return Zan_Message::showMessage(getText("50000038"));
    if (donated_ >= needed_) return Zan_Message::showMessage(getText("50000040"));
    if (clicked_) return;
    auto* technology = Zan_UniontechnologyDataManager::getInstance();
    technology->cs_familyTek_donate(tekID_, material_.typeID, material_.type, amount);
    clicked_.hold(Zan_Message::usualWaitSeconds);
    // Stores coins per unit for the main window, which multiplies it by the amount in the reply:
    // 50 coins for 200 units is 0.25. The casts keep the fraction that integer division would
    // lose, and the amount cannot be 0 after the check above.
    technology->setUnionMoney(static_cast<float>(coins_[static_cast<size_t>(step)]) /
                              static_cast<float>(amount));
}
