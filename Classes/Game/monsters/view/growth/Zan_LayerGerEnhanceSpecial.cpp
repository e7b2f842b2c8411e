/*
 * Shows a monster's present and next form side by side with the items the change costs, and sends
 * the request for it. Figures are drawn from the stores, but form_ and nextForm_ are kept apart
 * from them: after a success the monster already has its new rank, while the pair moves on only in
 * onTimelineEnded(). Until then a shield blocks touches. commit() redraws first and then reads any
 * shortage from the covers that showCosts() has set.
 */
#include "Game/monsters/view/growth/Zan_LayerGerEnhanceSpecial.h"

#include "Common/Lookup.h"
#include "Common/audio/Vey_RoleSoundSystem.h"
#include "Common/text/Format.h"
#include "Game/items/data/ItemManager.h"
#include "Game/items/view/Zan_NodeItem.h"
#include "Game/items/view/openItemDetail.h"
#include "Game/monsters/data/Zan_GerManager.h"
#include "Game/monsters/view/CostCell.h"
#include "Game/monsters/view/Zan_NodeGerCard.h"
#include "Game/monsters/view/growth/Zan_LayerGerEnhance.h"
#include "Game/player/view/Vey_FunctionMainWnd.h"
#include "Game/ui/Zan_Message.h"
#include "Game/ui/view/placement.h"
#include "engine/layout/Timelines.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/ProgressTimer.h"

namespace {

constexpr Color lacking{195, 200, 206}, enough{0, 246, 142};
// A form's first rank is step 0, so ten ranks make nine steps.
constexpr int stepsPerForm = gerRanksPerForm - 1;

// With ten ranks to a form, form 2 begins at (2 - 1) * 10 = 10.
constexpr int firstRankOf(int form) {
    return (form - 1) * gerRanksPerForm;
}

}  // namespace

// The monster is looked up before the window is made, because the constructor reads its rank and
// form.
Ref<Zan_LayerGerEnhanceSpecial> Zan_LayerGerEnhanceSpecial::create(uint64_t uid) {
    const GerData* target = Zan_GerManager::getInstance()->getGerDataByUID(uid);
    return target ? make<Zan_LayerGerEnhanceSpecial>(*target) : nullptr;
}

// At rank 9 the pair is form 1 and form 2. Away from a form's last rank both are the same, and the
// two cards match.
Zan_LayerGerEnhanceSpecial::Zan_LayerGerEnhanceSpecial(const GerData& target)
    : RankUpWindow(target.gerID),
      form_(target.form()),
      nextForm_(isLastRankOfForm(target.quallity) ? form_ + 1 : form_) {
    logInfo("Zan_LayerGerEnhanceSpecial::init");
    loadLayout("ccbfiles/gui_enhance_gerrank2.ccbi");
    Vey_FunctionMainWnd::setRoleInfoPanelVisable(true);
}

void Zan_LayerGerEnhanceSpecial::bind(LayoutBinder& layout) {
    RankUpWindow::bind(layout);
    layout.member("m_pNewCard", nextCard_);
    layout.member("m_pGerName", name_);
    layout.member("m_pGerNextName", nextName_);
    layout.member("m_pExpBar", bar_);
    layout.member("m_pTextLevel", level_);
    layout.member("m_pTextAttack", attack_);
    layout.member("m_pTextLife", life_);
    layout.member("m_pNodeEff", effect_);
    layout.members("NodeCost{}", costs_);
    layout.members("m_pCostIcon{}", costIcons_);
    layout.members("nodeCover{}", covers_);
    layout.members("m_pTextCostName{}", costTexts_);
    layout.buttons("on{}DetailClick", costRows, &Zan_LayerGerEnhanceSpecial::onDetailClick, 0);
    for (const char* selector : {"onGodClicked", "onSaintClicked"}) {
        layout.button(selector, [this, selector] {
            logInfo("Zan_LayerGerEnhanceSpecial {}", selector);
            commit();
        });
    }
    layout.button("onRankClicked",
                  [this] { replaceLayer(make<Zan_LayerGerEnhance>(uid_), BackStack::keep); });
    layout.button("onCloseClicked", [this] { popLayer(Reset::yes); });
}

void Zan_LayerGerEnhanceSpecial::onEnter() {
    Zan_LayerWindow::onEnter();
    // The voice belongs to the form to come, so a monster in the last form gets none.
    if (form_ < gerFormCount) playVoice(form_ == 1 ? Voice::gerSecondForm : Voice::gerThirdForm);
}

void Zan_LayerGerEnhanceSpecial::onResetWnd() {
    const GerData* target = getGerData();
    rankPart_->setVisible(!showPartOfRank(target ? target->quallity : 0));
    bar_->setVisible(target != nullptr);
    card_->removeAllChildren();
    nextCard_->removeAllChildren();
    if (!target) return showEmpty();

    const GerTemplete& kind = *target->getTemplete();
    const uint16_t level = target->level, rank = target->quallity;
    // Rank 10 or 20 is step 0 of a form just reached; rank 0 is left out, as no change of form led
    // to it.
    const bool justChanged = rank > 0 && gerStepOfRank(rank) == 0;
    // Right after a change the gain is already part of the rank, so at rank 10 both sides of the
    // arrow show rank 10 and not the figures of rank 11.
    const auto next = static_cast<uint16_t>(justChanged ? rank : rank + 1);
    showForms(kind);
    stars_.showCentered(kind.star);
    // Rank 9 gives 100 * 9 / 9 = 100 percent, and rank 10 starts again at 0.
    bar_->setPercentage(100.f * static_cast<float>(gerStepOfRank(rank)) / stepsPerForm);
    level_->setText(format("等级:%d->%d", level, level));
    attack_->setText(format("攻击：%d->%d", kind.attackAt(level, rank), kind.attackAt(level, next)));
    life_->setText(format("生命：%llu->%llu", kind.hpAt(level, rank), kind.hpAt(level, next)));
    // While the new form is being celebrated, the rows tell what is left of its price.
    showCosts(kind, justChanged && form_ != nextForm_ ? rank - 1 : rank);
}

void Zan_LayerGerEnhanceSpecial::showEmpty() {
    for (Label* label : {name_.get(), nextName_.get(), level_.get(), attack_.get(), life_.get()})
        label->setText("");
    stars_.show(0);
    hideCosts();
}

void Zan_LayerGerEnhanceSpecial::showForms(const GerTemplete& kind) {
    NSGameHelper::setNameByStar(name_, kind.getGerName(form_), kind.star);
    NSGameHelper::setNameByStar(nextName_, kind.getGerName(nextForm_), kind.star);
    // Each card is drawn at the first rank of its form, whatever the monster's own rank.
    addCentered(*card_, Zan_NodeGerCard::create(kind.typeID, firstRankOf(form_)));
    addCentered(*nextCard_, Zan_NodeGerCard::create(kind.typeID, firstRankOf(nextForm_)));
}

void Zan_LayerGerEnhanceSpecial::showCosts(const GerTemplete& kind, int rank) {
    const auto* price = Zan_GerManager::getInstance()->tables().findGodCost(kind, rank);
    if (!price || price->items.empty()) {
        const uint16_t costID =
            NSGameHelper::getShapeTypeByRank(rank) == 1 ? kind.rankGodID : kind.rankSaintID;
        return logInfo("Ger rank up err! rank:{}", isLastRankOfForm(rank) ? costID : 0);
    }
    hideCosts();
    for (size_t row = 0; row < std::min(costRows, price->items.size()); ++row) {
        const auto [item, needed] = price->items[row];
        const int64_t owned = CostCell::ownedCount(item);
        const auto icon = Zan_NodeItem::create(item);
        // The icon takes no clicks; details open through the row's button, which reads costItems_.
        icon->setCanClick(false);
        costItems_[row] = item;
        costs_[row]->setVisible(true);
        addCentered(*costIcons_[row], icon);
        // Owning 3 of 5 shows the cover and "3/5" in the lacking colour. commit() relies on these
        // covers, so they must follow the same comparison as the text.
        covers_[row]->setVisible(owned < needed);
        costTexts_[row]->setText(
            format("%s* %d/%d", ItemManager::getInstance()->getItemNameByTid(item), owned, needed));
        costTexts_[row]->setColor(owned < needed ? lacking : enough);
    }
}

void Zan_LayerGerEnhanceSpecial::hideCosts() {
    // A 0 marks a row without an item, and onDetailClick() ignores such a row.
    costItems_ = {};
    for (size_t row = 0; row < costRows; ++row) {
        costs_[row]->setVisible(false);
        covers_[row]->setVisible(false);
        costIcons_[row]->removeAllChildren();
    }
}

void Zan_LayerGerEnhanceSpecial::onDetailClick(int row) {
    if (const uint16_t item = costItems_[static_cast<size_t>(row)]) openItemDetailByType(item);
}

void Zan_LayerGerEnhanceSpecial::commit() {
    // What the player owns may have changed since the rows were drawn.
    onResetWnd();
    if (std::ranges::any_of(covers_, [](const auto& cover) { return cover->isVisible(); }))
        return Zan_Message::showMessage("材料不足。");
    Zan_Message::showWait();
    // The price is paid in items, so 0 goes in place of a material's uid.
    Zan_GerManager::getInstance()->cs_ger_up_rank(uid_, 0);
}

// form_ and nextForm_ are left alone here, so a redraw while the timeline plays still shows the
// old form beside the new one. The end handler is set before the timeline starts.
void Zan_LayerGerEnhanceSpecial::onRankedUp() {
    shield_ = Zan_Message::blockTouches(Zan_Message::usualWaitSeconds);
    effect_->setVisible(true);
    timelines()->setOnComplete(guarded(this, &Zan_LayerGerEnhanceSpecial::onTimelineEnded));
    timelines()->play("rankup");
}

void Zan_LayerGerEnhanceSpecial::onTimelineEnded() {
    // Clears the handler, so that a later timeline does not end up here.
    timelines()->setOnComplete({});
    effect_->setVisible(false);
    // From here both sides show the form reached. If the monster has gone, the pair stays and the
    // redraw shows the empty window.
    if (const GerData* target = getGerData()) form_ = nextForm_ = target->form();
    // showCosts() leaves the rows untouched when a rank has no price, so the price just paid is
    // cleared here.
    if (form_ > 1) hideCosts();
    dirty();
    // Touches come back last, once the new form is in place.
    Zan_Message::remove(shield_);
}
