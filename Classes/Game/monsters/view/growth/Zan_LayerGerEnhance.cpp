/*
 * Lets the player choose a target and a material, shows the target before and after the rank-up,
 * and sends the request. The pickers' calls change uid_ or materialUid_ and mark the window dirty;
 * onResetWnd() then settles the material and draws from the stores. A commit passes the checks of
 * onCommitClicked(), and perhaps a confirmation, before onCommit() sends it, and a successful
 * reply arrives through RankUpWindow in onRankedUp(). Monsters are kept as uids and looked up
 * again at each event, because either may vanish in between.
 */
#include "Game/monsters/view/growth/Zan_LayerGerEnhance.h"

#include "Common/audio/Vey_RoleSoundSystem.h"
#include "Common/text/Format.h"
#include "Game/items/data/ItemTables.h"
#include "Game/items/view/forge/ForgeLooks.h"
#include "Game/monsters/data/GerBonuses.h"
#include "Game/monsters/data/GerGrowth.h"
#include "Game/monsters/data/Zan_GerManager.h"
#include "Game/monsters/view/Zan_NodeGer.h"
#include "Game/monsters/view/growth/Zan_LayerGerEnhanceSpecial.h"
#include "Game/monsters/view/list/Zan_NodeGerList.h"
#include "Game/monsters/view/pickers/Vey_LayerGeneralItemList.h"
#include "Game/player/data/Zan_RoleData.h"
#include "Game/player/data/Zan_TeamData.h"
#include "Game/ui/Zan_Message.h"
#include "Game/ui/view/NSGameHelperWidgets.h"
#include "Game/ui/view/placement.h"
#include "engine/controls/Button.h"
#include "engine/layout/Timelines.h"
#include "engine/nodes/Label.h"

namespace {

// A 3-star target shows noBonusPart_, a 4-star one bonusPart_.
constexpr int lowestPartnerBonusStar = 4;

// The material may be null, as the window also draws a preview when none is to be had.
RankUpPreview previewOf(const GerData& target, const GerData* material) {
    return previewRankUp(target, material, Zan_RoleData::getInstance()->getLevel());
}

bool canPay(const RankUpPreview& preview) {
    return Zan_RoleData::getInstance()->getCoin() >= preview.coins;
}

}  // namespace

Zan_LayerGerEnhance::Zan_LayerGerEnhance(uint64_t uid) : RankUpWindow(uid) {
    // onCommit() refuses a material whose uid equals this mark, so a new window starts with the
    // mark cleared.
    Zan_GerManager::getInstance()->setLastEnchanceGER(0);
    loadLayout("ccbfiles/gui_enhance_gerrank.ccbi");
}

void Zan_LayerGerEnhance::bind(LayoutBinder& layout) {
    RankUpWindow::bind(layout);
    before_.bind(layout, "m_pGerName", "1");
    after_.bind(layout, "m_pGerName", "2");
    layout.member("m_pExpBar", bar_);
    layout.member("m_pCostIcon", materialIcon_);
    layout.member("m_pTextCostName", materialName_);
    layout.member("m_pTextCostCoin", cost_);
    layout.member("m_pButtonChange", change_);
    layout.member("m_pButtonCommit", commit_);
    layout.member("node_costger", materialPart_);
    layout.member("node_coin", coinPart_);
    layout.member("m_pNodeCanAdd", bonusPart_);
    layout.member("m_pNodeCanNotAdd", noBonusPart_);
    layout.member("m_pPreAddAttack", bonusBefore_.attack);
    layout.member("m_pPreAddHP", bonusBefore_.hp);
    layout.member("m_pAddAttack", bonusAfter_.attack);
    layout.member("m_pAddHP", bonusAfter_.hp);
    layout.members("m_pEffectUp{}", effects_);
    layout.button("onChangeGerClicked", &Zan_LayerGerEnhance::onChangeGerClicked);
    layout.button("onChangeCostClicked", &Zan_LayerGerEnhance::onChangeCostClicked);
    layout.button("onCommitClicked", &Zan_LayerGerEnhance::onCommitClicked);
    layout.button("onGodClicked", &Zan_LayerGerEnhance::openSpecialRankUp);
    layout.button("onSaintClicked", &Zan_LayerGerEnhance::openSpecialRankUp);
    layout.button("onCloseClick", &Zan_LayerGerEnhance::onCloseClick);
}

void Zan_LayerGerEnhance::onEnter() {
    Zan_LayerWindow::onEnter();
    playVoice(Voice::gerRankUp);
    showHeaderAndCommandBar();
}

// Target and material

void Zan_LayerGerEnhance::resetGerID(uint64_t uid) {
    // exchange() returns the old uid. Picking the same target again keeps the material; a new
    // target drops it, since it was chosen for the old one.
    if (std::exchange(uid_, uid) != uid) forgetMaterial();
}

void Zan_LayerGerEnhance::resetCostGerID(uint64_t uid) {
    // A monster cannot be its own material.
    if (uid == uid_) return;
    materialUid_ = uid;
    dirty();
}

void Zan_LayerGerEnhance::forgetMaterial() {
    materialUid_.reset();
    dirty();
}

// Null when nothing is picked, when the pick found none (0), and when the picked monster is gone.
const GerData* Zan_LayerGerEnhance::material() const {
    const uint64_t uid = materialUid_.value_or(0);
    return uid != 0 ? Zan_GerManager::getInstance()->getGerDataByUID(uid) : nullptr;
}

/// The chosen material; the default one when none is chosen yet, or the chosen one is gone.
const GerData* Zan_LayerGerEnhance::getCoseGer(const GerData& target) {
    // An empty optional also compares unequal to 0, so it leads to a search just as a vanished
    // pick does. A stored 0 does not: it stands until forgetMaterial() or a new pick replaces it.
    if (materialUid_ != 0u && !material()) {
        const GerData* pick = defaultRankUpMaterial(target);
        materialUid_ = pick ? pick->gerID : 0;
    }
    return material();
}

// Drawing

void Zan_LayerGerEnhance::onResetWnd() {
    const GerData* target = getGerData();
    // Rank 0 stands in for a missing target, so the parts for a change of form and for the top
    // rank stay hidden.
    const bool takesCard = !showPartOfRank(target ? target->quallity : 0);
    for (Node* part : std::initializer_list<Node*>{materialPart_, coinPart_, commit_})
        part->setVisible(takesCard);
    change_->setEnabled(target != nullptr);
    commit_->setEnabled(target != nullptr);
    bar_->setVisible(target != nullptr);
    materialIcon_->removeAllChildren();
    showCard(*card_);
    if (!target) return showEmpty();

    const GerTemplete& kind = *target->getTemplete();
    // At rank 9, 19 or 20 no card is consumed here, and the 0 keeps getCoseGer() from searching
    // for one.
    if (!takesCard) materialUid_ = 0;
    // This may store another materialUid_, so it comes before the preview, which must be worked
    // out with the same material that is shown.
    const GerData* consumed = getCoseGer(*target);
    const RankUpPreview preview = previewOf(*target, consumed);
    const std::string_view colon = consumed ? ":" : "：";
    stars_.showCentered(kind.star);
    before_.showMonster(kind, target->level, target->quallity, colon);
    // The preview carries a level as well as a rank, so both are taken from it and not from the
    // target.
    after_.showMonster(kind, preview.level, preview.rank, colon);
    showMaterial(consumed, kind.star);
    NSGameHelper::LabelFormatNumber(cost_, preview.coins, "金币：");
    cost_->setColor(canPay(preview) ? colors::white : colors::red);

    bonusPart_->setVisible(kind.star >= lowestPartnerBonusStar);
    noBonusPart_->setVisible(kind.star < lowestPartnerBonusStar);
    bonusBefore_.show(kind.star, target->quallity);
    bonusAfter_.show(kind.star, preview.rank);
}

void Zan_LayerGerEnhance::showEmpty() {
    before_.clear();
    after_.clear();
    stars_.show(0);
    materialName_->setText("");
    cost_->setText("");
    bonusPart_->setVisible(false);
    noBonusPart_->setVisible(false);
}

void Zan_LayerGerEnhance::showMaterial(const GerData* material, int star) {
    // With no material the icon holder, emptied by onResetWnd(), stays bare, and the name line
    // says which star is short.
    if (material) addCentered(*materialIcon_, Zan_NodeGer::create(material->gerID));
    materialName_->setText(material ? Zan_GerManager::getInstance()->getGerRealName(material->gerID)
                                    : format("%d星精灵不足", star));
    NSGameHelper::setQualityColor(materialName_, star);
}

void Zan_LayerGerEnhance::PartnerBonus::show(int star, int rank) {
    const RankAddTempLete* bonus = Zan_TeamData::getInstance()->getAidAddByStarAndRank(
        static_cast<uint8_t>(star), static_cast<uint8_t>(rank));
    // A star and rank without a table entry count as a bonus of 0.
    attack->setText(statBonusText(bonus ? bonus->attackAdd : 0));
    hp->setText(statBonusText(bonus ? bonus->hpAdd : 0));
}

// Buttons

void Zan_LayerGerEnhance::onChangeGerClicked() {
    pushLayer(Zan_NodeGerList::create(GerRowType::rankUpTarget), Push::inPlace);
}

void Zan_LayerGerEnhance::onChangeCostClicked() {
    const GerData* target = getGerData();
    if (!target) return;
    // This is the search that also finds the default material, so the picker opens only if there
    // is something to offer.
    if (!defaultRankUpMaterial(*target)) return Zan_Message::showMessage("没有升级材料。");
    const GeneralPick pick{.type = GeneralType::rankUpMaterial,
                           .gerUid = uid_,
                           .typeId = target->typeID,
                           .teamType = GeneralPick::materialTeamType};
    pushLayer(make<Vey_LayerGeneralItemList>(pick), Push::inPlace);
}

// Serves both the god and the saint button; the window it opens works out the form from the
// monster itself.
void Zan_LayerGerEnhance::openSpecialRankUp() {
    replaceLayer(Zan_LayerGerEnhanceSpecial::create(uid_), BackStack::keep);
}

void Zan_LayerGerEnhance::onCommitClicked() {
    // Nothing drawn earlier is relied on: target, material and price are read afresh. The order of
    // the checks decides which message wins, so a monster at the top rank is told that before any
    // lack of material or coins.
    const GerData* target = getGerData();
    const GerData* consumed = material();
    if (!target) return dirty();
    if (target->quallity >= maxGerRank) return Zan_Message::showMessage("已经达到最大品阶.");
    if (!consumed) return Zan_Message::showMessage("进化需要吞噬一张相同星级的精灵卡。");
    if (!canPay(previewOf(*target, consumed))) return Zan_Message::showMessage("进化需要消耗的金币不足。");
    const std::string_view warning = rankUpWarning(*consumed);
    if (warning.empty()) return onCommit();
    // The answer is about this card, and not about one that has taken its place meanwhile.
    const auto onOk = [this, asked = materialUid_] {
        if (materialUid_ == asked) onCommit();
    };
    Zan_Message::showConfirm({.title = "消耗提示",
                              .text = std::string(warning),
                              .ok = "继续",
                              .cancel = "取消",
                              .onOk = guarded(this, onOk)});
}

// Reached at once or after a confirmation, so the material is looked up again. The comparison with
// the store's mark stops a request for a card that the mark already names.
void Zan_LayerGerEnhance::onCommit() {
    Zan_GerManager& store = *Zan_GerManager::getInstance();
    const GerData* consumed = material();
    if (!consumed || consumed->gerID == store.getLastEnchanceGER()) return;
    Zan_Message::showWait();
    store.cs_ger_up_rank(uid_, consumed->gerID);
}

void Zan_LayerGerEnhance::onRankedUp() {
    // Empties the pick rather than setting it to 0, so the next redraw searches for a new default
    // material.
    forgetMaterial();
    for (Node* effect : effects_) effect->setVisible(true);
    timelines()->play("rankup");
    playSound(Sound::gerRankUp);
    // This also takes down the wait that onCommit() put up.
    Zan_Message::removeALLMessage();
}
