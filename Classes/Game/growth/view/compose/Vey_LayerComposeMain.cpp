/*
 * Runs the compose screen: openTab swaps the table inside container_, and onResetWnd redraws
 * whatever the open tab shows. Mega compose keeps its state in two numbers, megaTarget_ and
 * megaMaterial_, where 0 means none; its setters change them and call dirty, and the show methods
 * rebuild cards, costs and strip from them. A successful reply plays the effect, and the end of
 * that animation brings up the product. The hub hides the role header and command bar on entry and
 * shows them again before it opens a neighbour.
 */
#include "Game/growth/view/compose/Vey_LayerComposeMain.h"

#include "Common/Lookup.h"
#include "Common/text/Format.h"
#include "Common/text/Zan_TextMgr.h"
#include "Game/growth/Vey_ComposeInterface.h"
#include "Game/growth/view/compose/Vey_ComposeMaterialPackage.h"
#include "Game/growth/view/compose/Vey_ComposeMegaGeneralIcon.h"
#include "Game/growth/view/compose/Vey_LayerComposeAllMain.h"
#include "Game/growth/view/compose/Vey_RandomComposePlatform.h"
#include "Game/items/data/Vey_ComposeMgr.h"
#include "Game/items/view/Zan_NodeItem.h"
#include "Game/items/view/bag/BagRoutes.h"
#include "Game/monsters/data/Zan_GerManager.h"
#include "Game/monsters/view/MonsterLooks.h"
#include "Game/monsters/view/Zan_NodeGer.h"
#include "Game/monsters/view/Zan_NodeGerCard.h"
#include "Game/monsters/view/mirror/Vey_LayerMirrorMain.h"
#include "Game/monsters/view/openGerDetail.h"
#include "Game/player/Vey_FunctionManager.h"
#include "Game/player/data/Vey_FunctionConfigure.h"
#include "Game/player/data/Zan_RoleData.h"
#include "Game/rewards/view/Vey_LayerRewardMoreCard.h"
#include "Game/ui/Zan_Message.h"
#include "Game/ui/view/MainSceneLayer.h"
#include "Game/ui/view/NSGameHelper.h"
#include "Game/ui/view/Vey_LayerFunctionRule.h"
#include "Game/ui/view/placement.h"
#include "engine/controls/MenuItem.h"
#include "engine/nodes/Label.h"

namespace {

constexpr int randomRule = 1031, advancedRule = 1033;
constexpr uint8_t missingMaterialOpacity = 100;

// The list belongs to the compose interface and is asked for anew on each use; the pointers that
// megaConfig returns point into it.
const std::vector<p_compose_mega_config>& megaConfigs() {
    return findEntrance<Vey_ComposeInterface>()->getMegaConfigs();
}

/// The hub takes the whole screen; its neighbours lie between the role header and the command bar.
void showBars(bool visible) {
    setCommandBarVisible(visible);
    Vey_FunctionMainWnd::setRoleInfoPanelVisable(visible);
}

Ref<Node> makeCostIcon(const MegaCost& cost) {
    if (!cost.isMonster)
        return Zan_NodeItem::create(cost.typeID, cost.needed, cost.owned, Zan_NodeItem::Tap::opensDetail);
    const auto icon = Zan_NodeGer::createwithname2(cost.typeID, static_cast<uint32_t>(cost.needed),
                                                   cost.level, cost.rank, Zan_NodeGer::Style::material);
    // The monster icon can be null, so it is tested before its name is turned on.
    if (icon) icon->setNameVisible(true);
    return icon;
}

}  // namespace

Vey_LayerComposeMain::Vey_LayerComposeMain() {
    loadLayout("ccbfiles/gui_main_itemcompose.ccbi");
    coins_->setColor(enoughCoinsColor);
    listen(&Vey_LayerComposeMain::sc_combine_do_mega);
}

void Vey_LayerComposeMain::bind(LayoutBinder& layout) {
    layout.member("pageRandom", tabButtons_[randomTab]);
    layout.member("page72", tabButtons_[tabOfThree]);
    layout.member("pageMega", tabButtons_[megaTab]);
    layout.member("cardComposeBtn", monsterButton_);
    layout.member("ItemComposeBtn", equipmentButton_);
    layout.member("BGRandom", tableParts_[0]);
    layout.member("NodeConsume", tableParts_[1]);
    layout.member("NodeEffect", tableParts_[2]);
    layout.member("m_pNodeContainer", container_);
    layout.member("m_pNodeComposeAll", batchRow_);
    layout.member("target_item_cost", cost_);
    layout.member("CoinNum", coins_);

    layout.button("onRandomCompose", [this] { openTab(randomTab); });
    layout.button("on72Compose", [this] { openTab(tabOfThree); });
    layout.button("onMonsterComposeClicked", [this] { goComposePlatform(ComposeKind::monster); });
    layout.button("onCardComposeClicked", [this] { goComposePlatform(ComposeKind::equipment); });
    layout.button("onComposeClicked", [this] { pushLayer(make<Vey_LayerComposeAllMain>(), Push::onTop); });
    layout.button("onRuleClicked",
                  [this] { showFunctionRule(tab_ == randomTab ? randomRule : advancedRule); });
    layout.button("onCloseClick", NSGameFunction::CCFunctionInterface::goFunctionHome);
    layout.button("onSaleClicked", [] {
        // The sale is a neighbour and needs the bars that the hub has hidden.
        showBars(true);
        // The sale closes back to the hub that it was opened from, and not to the bag.
        openFormulaSale([] { Vey_FunctionManager::getInstance()->goFunction(FunctionType::compose); });
    });
    layout.button("onMirrorClick", &Vey_LayerComposeMain::onMirrorClick);
    layout.button("onResolveClick", &Vey_LayerComposeMain::onResolveClick);
    bindMega(layout);
}

void Vey_LayerComposeMain::bindMega(LayoutBinder& layout) {
    layout.member("BGMega", megaParts_[0]);
    layout.member("NodeMegaGer", megaParts_[1]);
    layout.member("NodeMegaMaterial", megaParts_[2]);
    layout.member("NodeMegaScroll", megaParts_[3]);
    layout.member("MegaScroll", strip_);
    layout.member("NodeMegaTarget", targetCard_);
    layout.member("NodeMaterialSelected", materialCard_);
    layout.member("Nodeselected", selected_);
    layout.member("NodeUnselected", unselected_);
    layout.member("changeMenu", changeMenu_);
    layout.member("NodeEffect2", megaEffect_);
    layout.member("MegaTargetName", targetName_);
    layout.member("MaterialName", materialName_);
    layout.member("MegaPutText", putText_);
    layout.members("Material{}", costSlots_);

    layout.button("onMegaCompose", &Vey_LayerComposeMain::onMegaClicked);
    layout.button("onMegaPutClick", &Vey_LayerComposeMain::onMegaPutClick);
    layout.button("onChangeClick", &Vey_LayerComposeMain::onMegaPutClick);
    layout.button("onMegaClick", &Vey_LayerComposeMain::onMegaClick);
    layout.button("onTargetDetailClick", [this] {
        if (megaTarget_ != 0) openGerDetailByType(megaTarget_);
    });
}

// Each entry hides the bars again, as the way out to a neighbour shows them. tab_ and the mega
// choice are members and survive, so the hub reopens on the tab it was left on, with a newly made
// table.
void Vey_LayerComposeMain::onEnter() {
    Vey_FunctionMainWnd::onEnter();
    showBars(false);
    openTab(tab_);
}

// Tabs

void Vey_LayerComposeMain::openTab(Tab tab) {
    tab_ = tab;
    // The random tab always starts with monsters; equipment is reached through its own button.
    if (tab == randomTab) return goComposePlatform(ComposeKind::monster);
    // Mega compose has no table. The null empties the container, and the mega parts of the layout
    // take its place.
    showTable(tab == tabOfThree ? Vey_RandomComposePlatformEx::create72() : nullptr);
}

void Vey_LayerComposeMain::goComposePlatform(ComposeKind kind) {
    showTable(Vey_RandomComposePlatformEx::create(kind));
}

void Vey_LayerComposeMain::showTable(const Ref<Zan_LayerWindow>& table) {
    container_->removeAllChildren();
    addCentered(*container_, table);
    // A weak reference: the container holds the table, and onResetWnd tests table_ before using
    // it.
    table_ = table;
    dirty();
}

// The button of the kind on show is disabled. A kind that is neither of the two leaves both
// enabled.
void Vey_LayerComposeMain::showKind(ComposeKind kind) {
    monsterButton_->setEnabled(kind != ComposeKind::monster);
    equipmentButton_->setEnabled(kind != ComposeKind::equipment);
}

Label* Vey_LayerComposeMain::getTargetItemCost() const {
    return cost_;
}

Label* Vey_LayerComposeMain::getGoldNum() const {
    return coins_;
}

void Vey_LayerComposeMain::onResetWnd() {
    NSGameHelper::LabelFormatNumber(coins_, Zan_RoleData::getInstance()->getCoin());
    // A window that lay over the hub may have used up what is on the table.
    if (table_) table_->dirty();
    updatebtn();
    // The mega parts are hidden on the other tabs, so their rebuilding is left until that tab
    // opens; showTable's dirty then brings it here.
    if (tab_ != megaTab) return;
    showMegaTarget();
    showMegaCosts();
    showMegaMaterial();
}

void Vey_LayerComposeMain::updatebtn() {
    // Counts along with the array, which bind fills in the order of Tab: with megaTab, whose value
    // is 2, the third button alone is selected.
    for (int tab = 0; MenuItem * button : tabButtons_) button->setSelected(tab++ == tab_);
    for (Node* part : tableParts_) part->setVisible(tab_ != megaTab);
    for (Node* part : megaParts_) part->setVisible(tab_ == megaTab);
    batchRow_->setVisible(tab_ == randomTab);
}

// Mega compose

void Vey_LayerComposeMain::onMegaClicked() {
    // Selects the first target, or 0 when there are none. This comes before openTab, which leaves
    // the target as it is.
    resetMegaTargetGerTypeID(megaConfigs().empty() ? 0 : megaConfigs().front().configID);
    // The first target is at the start of the strip, so an old scroll position could leave it out
    // of sight.
    targets_.setScroll(0);
    openTab(megaTab);
}

// Each target has its own price, and the monster chosen for the last one need not fit the new one.
// The call for the material also does the redraw.
void Vey_LayerComposeMain::resetMegaTargetGerTypeID(uint16_t typeID) {
    megaTarget_ = typeID;
    resetMegaMaterialGerID(0);
}

void Vey_LayerComposeMain::resetMegaMaterialGerID(uint64_t uid) {
    megaMaterial_ = uid;
    dirty();
}

// Looked up by id on each call and not kept. It is null while megaTarget_ is 0 or the list has no
// such target, so callers test it.
const p_compose_mega_config* Vey_LayerComposeMain::megaConfig() const {
    return findBy(megaConfigs(), &p_compose_mega_config::configID, megaTarget_);
}

const p_ger_unit* Vey_LayerComposeMain::megaMaterialKind() const {
    const p_compose_mega_config* config = megaConfig();
    // The first monster in the price is the one to be turned. A price without monsters gives null.
    return config ? elementAt(config->price.gers, 0) : nullptr;
}

void Vey_LayerComposeMain::dropUnusableMaterial() {
    // The uid may have been chosen a while ago, and the monster put to another use since.
    if (!ComposeMaterials::isSpare(ComposeKind::monster, megaMaterial_)) resetMegaMaterialGerID(0);
}

void Vey_LayerComposeMain::showMegaTarget() {
    // Rebuilt on every reset with megaTarget_ as it is now; this is how the mark moves from one
    // icon to the next.
    targets_.show(strip_, megaConfigs(), [this](const p_compose_mega_config& config) {
        return make<Vey_ComposeMegaGeneralIcon>(config.configID, config.configID == megaTarget_);
    });
    // Card and name are cleared before the test, so that having no target leaves them blank and
    // not with the last one's look.
    targetCard_->removeAllChildren();
    targetName_->setText("");
    if (megaTarget_ == 0) return;
    addCentered(*targetCard_, Zan_NodeGerCard::createWithType(megaTarget_));
    NSGameHelper::setMonsterIconDetailByTid(megaTarget_, 0, {.name = targetName_});
}

void Vey_LayerComposeMain::showMegaCosts() {
    for (Node* slot : costSlots_) slot->removeAllChildren();
    const p_compose_mega_config* config = megaConfig();
    if (!config) return;
    // Costs fill the slots from the left, and unused slots stay empty. The index has no bound of
    // its own, so megaCosts may return at most megaCostSlots entries.
    for (size_t slot = 0; const MegaCost& cost : megaCosts(config->price))
        addCentered(*costSlots_[slot++], makeCostIcon(cost));
}

void Vey_LayerComposeMain::showMegaMaterial() {
    // Has to come before isChosen is read, or the card of a monster that is no longer spare would
    // be drawn.
    dropUnusableMaterial();
    const bool isChosen = megaMaterial_ != 0;
    selected_->setVisible(isChosen);
    changeMenu_->setVisible(isChosen);
    unselected_->setVisible(!isChosen);
    materialCard_->removeAllChildren();
    putText_->setText("");

    const Zan_GerManager* monsters = Zan_GerManager::getInstance();
    if (isChosen) {
        addCentered(*materialCard_, Zan_NodeGerCard::create(megaMaterial_));
        NSGameHelper::setNameByStar(materialName_, monsters->getGerRealName(megaMaterial_),
                                    monsters->getGerTemplateStarByUID(megaMaterial_));
    } else if (const p_ger_unit* needed = megaMaterialKind()) {
        // Nothing is chosen, so the needed monster appears as a faded card, with a text that names
        // it. Both are built from type and rank, as there is no uid to look up.
        const auto typeID = static_cast<uint16_t>(needed->gerTypeID);
        const auto rank = static_cast<uint16_t>(needed->gerQuality);
        const auto card = Zan_NodeGerCard::create(typeID, rank);
        card->setOpacity(missingMaterialOpacity);
        addCentered(*materialCard_, card);
        putText_->setText(format(getText("30000035"), monsters->getGerRealName(typeID, rank)));
    }
}

void Vey_LayerComposeMain::onMegaPutClick() {
    const p_ger_unit* needed = megaMaterialKind();
    const auto list = needed ? Vey_ComposeMaterialPackage::create(*needed) : nullptr;
    // Two cases end here: the target names no monster, or the player has none to spare that fits.
    if (!list) return Zan_Message::showMessage(getText("30000034"));
    pushLayer(list, Push::onTop);
}

void Vey_LayerComposeMain::onMegaClick() {
    const p_compose_mega_config* config = megaConfig();
    // One uncovered cost is enough to stop, before anything is sent.
    if (config && !std::ranges::all_of(megaCosts(config->price), &MegaCost::isCovered))
        return Zan_Message::showMessage(getText("30000039"));
    // Checked again right before sending, so that the uid of a monster no longer spare does not go
    // out; 0 goes in its place.
    dropUnusableMaterial();
    findEntrance<Vey_ComposeInterface>()->cs_combine_do_mega(megaTarget_, megaMaterial_);
}

void Vey_LayerComposeMain::sc_combine_do_mega(const CombineDoMegaResult& reply) {
    // On failure the chosen material stays in its slot, and the player can try again at once.
    if (reply.result != megaComposed) return Zan_Message::showResult(combineMegaFailures, reply.result);
    // The monster has been used up by the compose, so its uid must not stay selected. The target
    // stays.
    resetMegaMaterialGerID(0);
    megaEffect_->setVisible(true);
    // The player may select another target meanwhile.
    timelines()->setOnComplete(
        guarded(this, [this, product = megaTarget_] { onCallbackAnimation(product); }));
    timelines()->play("mega");
}

void Vey_LayerComposeMain::onCallbackAnimation(uint16_t product) {
    megaEffect_->setVisible(false);
    // The callback is removed once it has run; otherwise the end of a later animation on the same
    // timelines would push the cards again.
    timelines()->setOnComplete({});
    // The card is made from the target's type alone, as captured when the reply came.
    const auto cards = make<Vey_LayerRewardMoreCard>(
        std::vector<Vey_RewardDataDetail>{{.typeID = product, .kind = Vey_RewardDataDetail::Kind::monster}});
    cards->setCritVisable(false);
    pushLayer(cards, Push::onTop);
}

// Neighbours

void Vey_LayerComposeMain::onMirrorClick() {
    // Asks for the mirror's data first, so that the answer is already on its way while the window
    // is built.
    Vey_ComposeMgr::getInstance()->cs_ger_mirror_info();
    showBars(true);
    pushLayer(make<Vey_LayerMirrorMain>(), Push::inPlace);
}

void Vey_LayerComposeMain::onResolveClick() {
    // Below the required level this returns before the bars change, so the hub stays as it was.
    if (!passFunctionLevelGate(FunctionType::resolve, getText("30000024"))) return;
    showBars(true);
    pushLayer(Vey_FunctionManager::getInstance()->getFunctionMainWndByType(FunctionType::resolve),
              Push::inPlace);
}
