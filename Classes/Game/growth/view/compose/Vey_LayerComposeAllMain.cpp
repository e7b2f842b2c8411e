/*
 * Lets the player pick a kind, a star and a count, then sends one batch request for them. A choice
 * marks the window dirty, and onResetWnd recounts the materials, derives limit_ and sets the
 * stepper to it; a change of count alone goes through showCount. The reply is accepted while
 * composing_ is held, its products are shown in a reward window, and the counts are refreshed.
 */
#include "Game/growth/view/compose/Vey_LayerComposeAllMain.h"

#include "Common/audio/Zan_Audio.h"
#include "Common/text/Format.h"
#include "Game/growth/data/ComposeMaterials.h"
#include "Game/growth/view/compose/ComposeUint.h"
#include "Game/items/data/Vey_ComposeMgr.h"
#include "Game/player/data/Zan_RoleData.h"
#include "Game/rewards/view/Zan_LayerRewardMore.h"
#include "Game/ui/Zan_Message.h"
#include "Game/ui/view/MainSceneLayer.h"
#include "Game/ui/view/NSGameHelperWidgets.h"
#include "engine/controls/MenuItem.h"
#include "engine/nodes/Label.h"

namespace {

constexpr ComposeKind kinds[] = {ComposeKind::monster, ComposeKind::equipment};
constexpr int highestBatchStar = 4;

// Monsters thus get the stars 2 to 4 and equipment 1 to 4, which makes seven entries in choices_.
constexpr int lowestBatchStar(ComposeKind kind) {
    return kind == ComposeKind::monster ? 2 : 1;
}

/// What the layout's names call the kind.
constexpr const char* layoutWord(ComposeKind kind) {
    return kind == ComposeKind::monster ? "Sprite" : "Equip";
}

}  // namespace

// choices_ must be complete before loadLayout: bind takes references to its elements, and a later
// push_back could move them.
Vey_LayerComposeAllMain::Vey_LayerComposeAllMain() : star_(lowestBatchStar(ComposeKind::monster)) {
    for (const ComposeKind kind : kinds) {
        for (int star = lowestBatchStar(kind); star <= highestBatchStar; ++star)
            choices_.push_back({kind, star});
    }
    loadLayout("ccbfiles/gui_itemcompose_all.ccbi");
    setCommandBarVisible(false);
    stepper_.setOnChanged([this] { showCount(); });
    listen<CombineFail>([this](const CombineFail& reply) { showCombineResult(reply, composing_); });
    listen(&Vey_LayerComposeAllMain::sc_combine_ger);
    listen(&Vey_LayerComposeAllMain::sc_combine_equip);
}

void Vey_LayerComposeAllMain::bind(LayoutBinder& layout) {
    for (const ComposeKind kind : kinds) {
        KindTab& tab = kind == ComposeKind::monster ? monsterTab_ : equipmentTab_;
        layout.member(format("m_p%sMenuImage", layoutWord(kind)), tab.button);
        layout.member(format("m_p%sStarNode", layoutWord(kind)), tab.stars);
        layout.member(format("m_p%sNumNode", layoutWord(kind)), tab.counts);
        // Changing the kind always goes back to its lowest star, since the star chosen before may
        // not exist there: equipment's 1 has no monster counterpart.
        layout.button(format("On%sClick", layoutWord(kind)),
                      [this, kind] { choose(kind, lowestBatchStar(kind)); });
    }
    for (StarChoice& choice : choices_) {
        // For a monster of star 2 this gives SpriteStar2, and so m_pSpriteStar2Image,
        // m_pSpriteStar2Num and onSpriteStar2Click. A new star needs these names in the layout.
        const std::string name = format("%sStar%d", layoutWord(choice.kind), choice.star);
        layout.member("m_p" + name + "Image", choice.button);
        layout.member("m_p" + name + "Num", choice.count);
        layout.button("on" + name + "Click", [this, &choice] { choose(choice.kind, choice.star); });
    }
    const auto bindStep = [&](const std::string& name, StepButton& button, int amount) {
        layout.member("m_p" + name + "MenuItemImage", button.button);
        layout.member("m_p" + name + "GrayNode", button.cover);
        layout.button("on" + name + "Click", [this, amount] { stepper_.step(amount); });
    };
    bindStep("Add1", more_[0], 1);
    bindStep("Add10", more_[1], 10);
    bindStep("Des1", fewer_[0], -1);
    bindStep("Des10", fewer_[1], -10);
    stepper_.bindLabel(layout, "m_pNumber");
    layout.member("target_item_cost", cost_);
    layout.member("CoinNum", coins_);
    layout.button("OnUnionClick", &Vey_LayerComposeAllMain::OnUnionClick);
    layout.button("onCloseClicked", [this] { popLayer(Reset::yes); });
}

void Vey_LayerComposeAllMain::choose(ComposeKind kind, int star) {
    kind_ = kind;
    star_ = star;
    dirty();
}

void Vey_LayerComposeAllMain::onResetWnd() {
    for (KindTab* tab : {&monsterTab_, &equipmentTab_}) {
        // True for the tab of the current kind: with equipment chosen, both sides are false for
        // equipmentTab_ and so equal.
        const bool isOpen = (tab == &monsterTab_) == (kind_ == ComposeKind::monster);
        // The open tab's button is disabled, so a second tap can't throw the chosen star back to
        // the lowest.
        tab->button->setEnabled(!isOpen);
        tab->stars->setVisible(isOpen);
        tab->counts->setVisible(isOpen);
    }
    for (const StarChoice& choice : choices_) {
        if (choice.kind != kind_) continue;
        const size_t materials = ComposeMaterials::ofStar(kind_, choice.star).size();
        choice.count->setText(std::to_string(materials));
        choice.button->setSelected(choice.star == star_);
        // Taken from the chosen star alone; the other stars of the kind just show their counts.
        if (choice.star == star_) limit_ = ComposeMaterials::batchLimit(materials);
    }
    stepper_.setMaximum(limit_);
    // Each reset proposes the largest batch, so a number set by the player lasts until the next
    // choice or reply.
    stepper_.setCount(limit_);
    showCount();
}

void Vey_LayerComposeAllMain::showCount() {
    // Both raising buttons share one test, as do both lowering ones. With a limit of 8 and a count
    // of 5, the step of ten stays enabled although three are left; the stepper knows the maximum.
    for (StepButton& step : more_) step.setEnabled(stepper_.getCount() < limit_);
    for (StepButton& step : fewer_) step.setEnabled(stepper_.getCount() > 1);
    caculateConsumeCoin();
}

void Vey_LayerComposeAllMain::StepButton::setEnabled(bool enabled) {
    button->setEnabled(enabled);
    cover->setVisible(!enabled);
}

void Vey_LayerComposeAllMain::caculateConsumeCoin() {
    // The price of one compose times the count. The cast makes the multiplication 64 bits wide.
    const uint64_t cost = Vey_ComposeMgr::getInstance()->getRandomCombine(star_, kind_) *
                          static_cast<uint64_t>(stepper_.getCount());
    NSGameHelper::LabelFormatNumber(cost_, static_cast<int64_t>(cost));
    NSGameHelper::LabelFormatNumber(coins_, Zan_RoleData::getInstance()->getCoin());
    cost_->setColor(coinCostColor(cost));
    coins_->setColor(coinCostColor(cost));
}

// The materials are picked only now, so that none has been put to another use since.
void Vey_LayerComposeAllMain::OnUnionClick() {
    std::vector<uint64_t> materials = ComposeMaterials::ofStar(kind_, star_);
    // The list may have shrunk since the count was set, so the count is capped again by what is
    // there now.
    const int count = std::min(stepper_.getCount(), ComposeMaterials::batchLimit(materials.size()));
    if (count == 0) return Zan_Message::showMessage("合成材料不足");
    // Keeps the front of the list, a full group for each compose. resize would pad a shorter list
    // with zero uids, which is why the count is capped first.
    materials.resize(static_cast<size_t>(count) * ComposeMaterials::groupSize);
    // Held before the request goes out, so that the reply finds it and is taken as this window's
    // own.
    composing_.hold(Zan_Message::usualWaitSeconds);
    Vey_ComposeMgr::getInstance()->cs_combine_do(ComposeMode::batch, 0, kind_, std::move(materials));
}

void Vey_LayerComposeAllMain::sc_combine_ger(const CombineGer& reply) {
    // Nothing was asked here, so the reply belongs to someone else, such as the table underneath.
    if (!composing_.end()) return;
    RankedRewards products;
    for (const CombineGer::Product& monster : reply.products)
        products.push_back({{RewardKind::monster, monster.typeID, 1}, monster.level, monster.rank});
    showProducts(products);
}

void Vey_LayerComposeAllMain::sc_combine_equip(const CombineEquip& reply) {
    if (!composing_.end()) return;
    RankedRewards products;
    for (const CombineEquip::Product& piece : reply.products)
        products.push_back({{RewardKind::item, piece.typeID, piece.count}, piece.level, piece.rank});
    showProducts(products);
}

void Vey_LayerComposeAllMain::showProducts(const RankedRewards& products) {
    pushLayer(make<Zan_LayerRewardMore>(products), Push::onTop);
    playSound(Sound::compose);
    // The batch has used up materials and coins, so counts, limit and cost are worked out again.
    dirty();
}
