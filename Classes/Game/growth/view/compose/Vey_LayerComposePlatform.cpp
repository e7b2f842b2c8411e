/*
 * Runs a compose table from the choice of materials to the cards that show the products. The
 * slots, price and forecast are drawn by onResetWnd from inputs_, so handlers change inputs_ and
 * then call dirty(). A click on a slot stores its index in selected_, and the list opened for it
 * answers through onNodeSelected. Composing goes from onComposeClicked through goCompose to the
 * server, and a reply leads to onProducts, whose animation ends in onCallbackAnimation. Between
 * those last two steps busy_ is set, which holds back redraws and clicks.
 */
#include "Game/growth/view/compose/Vey_LayerComposePlatform.h"

#include "Common/Lookup.h"
#include "Common/audio/Zan_Audio.h"
#include "Common/text/Format.h"
#include "Game/growth/view/compose/Vey_LayerComposeMain.h"
#include "Game/growth/view/compose/Vey_LayerSelectMaterial.h"
#include "Game/items/data/ItemManager.h"
#include "Game/items/data/Vey_ComposeMgr.h"
#include "Game/items/view/bag/Vey_LayerMixPackage.h"
#include "Game/items/view/openItemDetail.h"
#include "Game/monsters/view/openGerDetail.h"
#include "Game/monsters/view/pickers/Vey_LayerGeneralItemList.h"
#include "Game/rewards/view/Vey_LayerRewardMoreCard.h"
#include "Game/ui/Zan_Message.h"
#include "Game/ui/data/ShownFigures.h"
#include "Game/ui/view/NSGameHelper.h"
#include "Game/ui/view/Vey_LayerFunctionRule.h"
#include "Game/ui/view/placement.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"

namespace {

constexpr int formulaRule = 1032;
constexpr int firstPreciousStar = 4;
// A result code, not an amount: onNodeSelected passes it to showResult to pick a text from
// combineTexts.
constexpr int mirroredMaterial = 12;
constexpr Color neutralCost{255, 255, 0};

/// Empty for a formula of too few or too many materials.
std::string_view slotLayoutOf(const ComposeInputs& inputs) {
    // The two random modes come first because their layouts are fixed; other modes are laid out by
    // the number of materials. Three uids give gui_main_compose3, while one or five give an empty
    // view, which inputsFor turns into no table.
    if (inputs.getMode() == ComposeMode::randomOfFive) return "ccbfiles/gui_main_compose5_1.ccbi";
    if (inputs.getMode() == ComposeMode::randomOfThree) return "ccbfiles/gui_main_compose_72.ccbi";
    switch (inputs.getUids().size()) {
        case 2: return "ccbfiles/gui_main_compose2.ccbi";
        case 3: return "ccbfiles/gui_main_compose3.ccbi";
        case 4: return "ccbfiles/gui_main_compose4.ccbi";
        default: return {};
    }
}

}  // namespace

// Building

Ref<Vey_LayerComposePlatform> Vey_LayerComposePlatform::create(uint16_t composeID, ComposeKind kind) {
    const auto table = build<Vey_LayerComposePlatform>(composeID, ComposeMode::randomOfFive, kind,
                                                       "ccbfiles/gui_main_compose.ccbi");
    if (!table) return nullptr;
    // Reached only when the table was built, so a failed create leaves the panel as it was.
    // onCloseClicked and the bag branch of onCallbackAnimation hide it again.
    table->showRoleInfoPanel_ = true;
    Vey_FunctionMainWnd::setRoleInfoPanelVisable(true);
    return table;
}

// Decides before anything is constructed whether the table can exist. A formula overrides the mode
// and kind passed in, and the result has both a usable kind and a slot layout, which
// reloadComposeUnit relies on.
std::optional<ComposeInputs> Vey_LayerComposePlatform::inputsFor(uint16_t composeID, ComposeMode mode,
                                                                 ComposeKind kind) {
    const Vey_ComposeTemplate* formula = Vey_ComposeMgr::getInstance()->getComposeTemplateByID(composeID);
    ComposeInputs inputs = formula ? ComposeInputs(*formula) : ComposeInputs(mode, kind);
    const bool hasKind =
        inputs.getKind() == ComposeKind::monster || inputs.getKind() == ComposeKind::equipment;
    if (!hasKind || slotLayoutOf(inputs).empty()) return std::nullopt;
    return inputs;
}

Vey_LayerComposePlatform::Vey_LayerComposePlatform(uint16_t composeID, ComposeInputs inputs)
    : inputs_(std::move(inputs)), composeID_(composeID) {
    listen<CombineFail>([this](const CombineFail& reply) { showCombineResult(reply, composing_); });
    listen<CombineGer>([this](const CombineGer& reply) {
        // Other requests bring the same replies, so the products are taken only if this table was
        // waiting for them.
        if (composing_.end()) onProducts(ComposeKind::monster, productsOf(reply));
    });
    listen<CombineEquip>([this](const CombineEquip& reply) {
        if (composing_.end()) onProducts(ComposeKind::equipment, productsOf(reply));
    });
}

void Vey_LayerComposePlatform::bind(LayoutBinder& layout) {
    layout.member("m_pNodeSlots", slotsHolder_);
    layout.member("compose_name", title_);
    layout.member("target_item_name", target_.name);
    layout.member("target_item_icon", target_.icon);
    layout.member("target_item_frame", target_.frame);
    layout.member("target_item_bg", target_.background);
    layout.member("target_item_cost", cost_);
    layout.member("target_item_level", level_);
    layout.member("target_item_unknown", unknown_);
    layout.member("ttf_target_name", forecastName_);
    layout.member("ttf_target_star", forecastStar_);
    layout.member("eff", effect_);
    // The number moves on only in the fourth call, so the parts of a slot share it: the first slot
    // takes name1, icon1, frame1 and bg1, the second name2 and so on.
    for (int number = 1; ComposeUint & slot : slots_) {
        layout.member(format("name%d", number), slot.name);
        layout.member(format("icon%d", number), slot.icon);
        layout.member(format("frame%d", number), slot.frame);
        layout.member(format("bg%d", number++), slot.background);
    }
    // Bound without bindIdle because it needs the clicked node; it tests busy_ itself.
    layout.button("onSelectItemClicked", &Vey_LayerComposePlatform::onSelectItemClicked);
    bindIdle(layout, "onCloseClick", [this] { onCloseClicked(); });
    bindIdle(layout, "onProductClicked", [this] { onShowProduct(); });
    bindIdle(layout, "onRuleClicked", [] { showFunctionRule(formulaRule); });
    bindIdle(layout, "onAutoInputClicked", [this] { onAutoInputClicked(); });
    bindIdle(layout, "onComposeClicked", [this] { onComposeClicked(); });
    bindIdle(layout, "onResetClicked", [this] { onResetClicked(); });
}

void Vey_LayerComposePlatform::bindIdle(LayoutBinder& layout, std::string_view selector,
                                        std::function<void()> handler) {
    // busy_ is read at the click, not at the binding, so one binding serves the table through
    // every compose.
    layout.button(selector, [this, handler = std::move(handler)] {
        if (!busy_) handler();
    });
}

// Swaps the slot nodes for a fresh set. slotsHolder_ and effect_ come from the table's own layout,
// so loadLayout has to run first, as it does in build.
void Vey_LayerComposePlatform::reloadComposeUnit() {
    slotsHolder_->removeAllChildren();
    const Ref<Node> slots = loadResource(slotLayoutOf(inputs_));
    addCentered(*slotsHolder_, slots);
    // If the slots did not load, the table's own timelines stand in, so that onProducts still has
    // something to play.
    slotTimelines_ = slots ? Timelines::of(slots) : timelines();
    effect_->setVisible(false);
    dirty();
}

// Null is what marks a random table throughout this class.
const Vey_ComposeTemplate* Vey_LayerComposePlatform::formula() const {
    return Vey_ComposeMgr::getInstance()->getComposeTemplateByID(composeID_);
}

// Searched for at each call, so the answer depends on where the table hangs at that moment.
Zan_LayerWindow& Vey_LayerComposePlatform::host() {
    Zan_LayerWindow* hub = findAncestor<Vey_LayerComposeMain>();
    return hub ? *hub : *this;
}

// Drawing

void Vey_LayerComposePlatform::onResetWnd() {
    if (busy_) return;  // The materials stay in view while they melt.
    const Vey_ComposeTemplate* recipe = formula();
    // Settles the materials before they are drawn: a formula fills its slots itself, while a
    // random table only loses what can no longer be used.
    recipe ? inputs_.fillFormula() : inputs_.dropUnusable();
    for (size_t slot = 0; const uint64_t uid : inputs_.getUids()) {
        // A material is drawn in the slot of its own index, so getUids may hold at most as many
        // entries as slots_.
        slots_[slot].show(getType(), uid, inputs_.getMaterialID(slot));
        ++slot;
    }
    level_->setText("1");
    // Both branches draw target_, and the lines below read whether its icon is visible, so they
    // have to come after.
    recipe ? resetNormal(*recipe) : resetRandom();
    // "Lv.1" with its backdrop belongs to a product on show, not to the question mark of an empty slot.
    if (Node* levelRow = level_->getParent()) levelRow->setVisible(target_.icon->isVisible());
    unknown_->setVisible(!target_.icon->isVisible());
}

void Vey_LayerComposePlatform::resetNormal(const Vey_ComposeTemplate& formula) {
    const Color color = coinCostColor(formula.costCoin);
    // Only the colour for enough coins is replaced by yellow; any other passes through unchanged.
    showCost(formula.costCoin, color == enoughCoinsColor ? neutralCost : color);
    target_.showTemplate(getType(), formula.targetID);
    // The label is hidden but its text is still needed: showForecast repeats it with the rank
    // added.
    target_.name->setVisible(false);
    if (title_) title_->setText(ItemManager::getInstance()->getItemNameByTid(composeID_));
    showForecast(target_.name->getText(), templateStar(getType(), formula.targetID));
}

void Vey_LayerComposePlatform::resetRandom() {
    if (auto* hub = findAncestor<Vey_LayerComposeMain>()) hub->showKind(getType());
    if (title_) title_->setText("");
    target_.show(getType(), 0, 0);

    // The star shared by the materials sets price and forecast: with 3-star materials the price is
    // getRandomCombine(3, kind) and the product is announced with 4 stars. With no material the
    // price is 0 and the name and backdrop are hidden.
    const int star = inputs_.getInputItemStar();
    const bool hasInput = star != ComposeInputs::noStar;
    const uint64_t cost = hasInput ? Vey_ComposeMgr::getInstance()->getRandomCombine(star, getType()) : 0;
    showCost(cost, coinCostColor(cost));
    showForecast(getType() == ComposeKind::monster ? "精灵" : "装备", star + 1);
    forecastName_->setVisible(hasInput);
    target_.background->setVisible(hasInput);
}

void Vey_LayerComposePlatform::showCost(uint64_t cost, Color color) {
    auto* hub = findAncestor<Vey_LayerComposeMain>();
    // The table's own label comes first, then the hub's. With neither, nothing is written and the
    // hub's gold keeps its colour.
    Label* label = cost_ ? cost_.get() : hub ? hub->getTargetItemCost() : nullptr;
    if (!label) return;
    NSGameHelper::LabelFormatNumber(label, static_cast<int64_t>(cost));
    label->setColor(color);
    if (hub) hub->getGoldNum()->setColor(color);
}

void Vey_LayerComposePlatform::showForecast(std::string_view name, int star) {
    const bool isKnown = inputs_.getIsInputComplate();
    // The rank is worked out only for complete input. A calculated rank of 2 appends "+2" to the
    // name; before that it ends in "+?".
    forecastName_->setText(std::string(name) +
                           (isKnown ? format("+%d", inputs_.calcTargetComposedRank()) : "+?"));
    forecastStar_->setText(shown::count(star) + "星");
    forecastStar_->setVisible(star > 0);
}

// Filling the slots

void Vey_LayerComposePlatform::onSelectItemClicked(Node* sender) {
    // Tags count from 1, so tag 3 means index 2. Tags of 0 or less are turned away before the
    // subtraction, and a slot without an entry in getUids is refused, because goSelectItem later
    // indexes that list with selected_ unchecked.
    if (busy_ || sender->getTag() <= 0 || !elementAt(inputs_.getUids(), sender->getTag() - 1)) return;
    selected_ = static_cast<size_t>(sender->getTag() - 1);
    switch (inputs_.getMode()) {
        case ComposeMode::randomOfFive: return goSelectItemRandom();
        case ComposeMode::randomOfThree: return goSelectItem72();
        default: return goSelectItem();
    }
}

void Vey_LayerComposePlatform::goSelectItem() {
    std::vector<uint64_t> candidates = inputs_.formulaCandidates(selected_);
    if (candidates.empty()) return Zan_Message::showMessage("没有找到对应的材料");
    const auto list =
        make<Vey_LayerSelectMaterial>(std::move(candidates), inputs_.getUids()[selected_], getType());
    list->setTitle(getType() == ComposeKind::monster ? "请选择要放入的精灵材料" : "请选择要放入的道具材料");
    list->setDelegate(this);
    pushLayer(list, Push::onTop);
}

std::vector<uint64_t> Vey_LayerComposePlatform::randomCandidates() const {
    std::vector<uint64_t> candidates = inputs_.autoPick4RandomSelected(inputs_.getInputItemStar());
    // The message is given here, so callers need only test for an empty result.
    if (candidates.empty()) Zan_Message::showMessage("添加失败，没有足够的材料！");
    return candidates;
}

void Vey_LayerComposePlatform::goSelectItemRandom() {
    if (const auto uids = randomCandidates(); !uids.empty())
        openGeneralList({.type = GeneralType::composePick, .selectType = getType(), .uids = uids});
}

void Vey_LayerComposePlatform::goSelectItem72() {
    if (getType() != ComposeKind::monster) return;
    if (const auto uids = randomCandidates(); !uids.empty())
        openGeneralList({.type = GeneralType::spareMonsterPick, .uids = uids});
}

void Vey_LayerComposePlatform::openGeneralList(GeneralPick pick) {
    // The list lies on the host, yet the pick comes back to this table, which knows the selected
    // slot.
    const auto list = make<Vey_LayerGeneralItemList>(std::move(pick));
    list->setSelectDelegate(this);
    host().pushLayer(list, Push::onTop);
}

void Vey_LayerComposePlatform::onNodeSelected(uint64_t uid, ComposeKind kind) {
    // The general list offers the mirror's monster, which the server would refuse.
    if (kind == ComposeKind::monster && Vey_ComposeMgr::getInstance()->isInMirror(uid))
        return Zan_Message::showResult(combineTexts, mirroredMaterial);
    // The pick goes into the slot remembered at the click. A refused one is only logged, and the
    // table is redrawn either way.
    if (!inputs_.put(selected_, uid, kind)) logError("[Error]:Invalid select");
    dirty();
}

void Vey_LayerComposePlatform::onAutoInputClicked() {
    // Stands above the return so that tables with and without a formula are both redrawn.
    dirty();
    if (formula()) return;  // Its redraw fills it.
    if (const std::string notice = inputs_.fillRandom(); !notice.empty()) Zan_Message::showMessage(notice);
}

void Vey_LayerComposePlatform::onResetClicked() {
    // A random table stays empty after this, whereas a formula's slots are filled again by
    // fillFormula in the redraw.
    inputs_.clear();
    reloadComposeUnit();
}

void Vey_LayerComposePlatform::onShowProduct() {
    const Vey_ComposeTemplate* recipe = formula();
    if (!recipe) return;
    getType() == ComposeKind::monster ? openGerDetailByType(recipe->targetID)
                                      : openItemDetailByType(recipe->targetID);
}

void Vey_LayerComposePlatform::onCloseClicked() {
    Vey_FunctionMainWnd::setRoleInfoPanelVisable(false);
    popLayer(Reset::no);
}

// Composing

bool Vey_LayerComposePlatform::checkComplete() {
    // Materials may have become unusable since they were put in, so they are dropped before the
    // count. On failure the redraw shows the slots that were emptied.
    inputs_.dropUnusable();
    if (inputs_.getIsInputComplate()) return true;
    Zan_Message::showMessage("合成材料不足，请放入足够的合成材料");
    dirty();
    return false;
}

void Vey_LayerComposePlatform::onComposeClicked() {
    // Three stars at most goes straight on; from four stars the player has to confirm.
    if (inputs_.getHighestStar() < firstPreciousStar) return goCompose();
    if (!checkComplete()) return;
    Zan_Message::showConfirm({.title = "提示",
                              .text = "训练师，合成材料中包含了3星以上的精灵/装备，您是否需要继续？",
                              .ok = "继续",
                              .cancel = "取消",
                              .onOk = guarded(this, [this] { goCompose(); })});
}

void Vey_LayerComposePlatform::goCompose() {
    // Checked again although onComposeClicked may have done so, since the materials can change
    // while the confirmation is open.
    if (!checkComplete()) return;
    // Starts waiting before the request is sent, because a reply counts only while composing_ is
    // pending.
    composing_.await(Zan_Message::usualWaitSeconds);
    Vey_ComposeMgr::getInstance()->cs_combine_do(inputs_.getMode(), composeID_, getType(), inputs_.getUids());
}

void Vey_LayerComposePlatform::onProducts(ComposeKind, std::vector<Vey_RewardDataDetail> products) {
    // Kept until the animation ends, when onCallbackAnimation shows them.
    products_ = std::move(products);
    busy_ = true;
    shield_ = Zan_Message::blockTouches(Zan_Message::usualWaitSeconds);
    effect_->setVisible(true);
    // Set before play, so the end of the animation cannot pass unheard.
    slotTimelines_->setOnComplete(guarded(this, [this] { onCallbackAnimation(); }));
    slotTimelines_->play("Default");
    playSound(Sound::compose);
}

void Vey_LayerComposePlatform::onCallbackAnimation() {
    Zan_Message::remove(shield_);
    slotTimelines_->setOnComplete({});
    effect_->setVisible(false);
    // Cleared before dirty(), since onResetWnd returns at once while it is set.
    busy_ = false;
    dirty();
    host().dirty();
    // Without products the inputs are kept, and the redraw sorts out what is still usable.
    if (products_.empty()) return;

    inputs_.clear();
    const auto cards = make<Vey_LayerRewardMoreCard>(products_);
    cards->setCritVisable(products_.size() > 1);
    // A bag is looked for only when no hub surrounds the table. The pointer is fetched before
    // popLayer, while the table still has its parent.
    auto* bag = &host() == this ? dynamic_cast<Vey_LayerMixPackage*>(getLogicParent()) : nullptr;
    if (!bag) return host().pushLayer(cards, Push::onTop);
    // The table goes first, so that the cards lie directly on the bag. From here on only locals
    // and a static call are used, not the closed table. The panel is hidden by hand because
    // onCloseClicked is not involved.
    popLayer(Reset::yes);
    bag->pushLayer(cards, Push::onTop);
    Vey_FunctionMainWnd::setRoleInfoPanelVisable(false);
}
