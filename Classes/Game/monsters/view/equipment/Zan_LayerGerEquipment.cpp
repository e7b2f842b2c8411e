/*
 * Shows the player's own line-up as a pager with the trainer's card and a card for each occupied
 * place, and keeps heads, equipment, stones and awakening progress in step with it. Drawing has
 * two depths: onResetWnd() rereads the places and rebuilds heads and pages, while changeSelect()
 * and onResetMain() redraw only what depends on the page. Apart from places_, the team's data is
 * read anew from the managers for each drawing. A page change also plays an entry timeline, whose
 * end starts a second one after a short delay.
 */
#include "Game/monsters/view/equipment/Zan_LayerGerEquipment.h"

#include "Common/text/Format.h"
#include "Common/text/Zan_TextMgr.h"
#include "Game/items/data/ItemManager.h"
#include "Game/monsters/data/Vey_AwakeManager.h"
#include "Game/monsters/data/Vey_TrainerData.h"
#include "Game/monsters/view/Vey_NodeRoleCard.h"
#include "Game/monsters/view/Zan_NodeGerCard.h"
#include "Game/monsters/view/lineup/lineUpHead.h"
#include "Game/player/data/Zan_RoleData.h"
#include "Game/player/view/Vey_FunctionMainWnd.h"
#include "Game/ui/Tutorial.h"
#include "Game/ui/view/MainSceneLayer.h"
#include "Game/ui/view/NSGameHelperWidgets.h"
#include "Game/ui/view/placement.h"
#include "engine/actions/Actions.h"
#include "engine/controls/Menu.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/Pictures.h"

namespace {

// bind() stores each name's control at the same index of monsterControls_, so the list and that
// array must keep the same length.
constexpr std::array monsterControlNames{"m_pGerStoneMenu",    "m_pPartnerButton", "m_pLevelUpButton",
                                         "m_pQualityUpButton", "m_pChangeButton",  "m_pSpriteLeftPic",
                                         "m_pSpriteRightPic",  "m_pBlackArea",     "m_pWake"};
constexpr std::array trainerControlNames{"m_pTrainerAoyiMenu", "m_pButtonTalent", "m_pTrainerLeftPic",
                                         "m_pTrainerRightPic", "m_pTRSpecial",    "m_pNodeRoleSkin"};

// The index of m_pPartnerButton in monsterControlNames; it has to change if that list is
// reordered.
constexpr size_t partnerControl = 1;
constexpr float entryCopyDelay = 0.1f;

}  // namespace

Zan_LayerGerEquipment::Zan_LayerGerEquipment(uint64_t uid)
    : trainerCount_(Zan_RoleData::getInstance()->getLevel() != 0 ? 1 : 0),
      places_(LineUpPlaces::ofPlayer()),
      attributes_(*this, std::string(getText("60000015"))) {
    loadLayout("ccbfiles/gui_general_equipment.ccbi");
    // 0 and the trainer's id stand for the first monster, an id that is not in the line-up for
    // page 0. With a trainer, a monster at place 2 opens page 1 + 2 = 3.
    const std::optional<int> place = uid == 0 || uid == trainerGerID ? 0 : places_.placeOf(uid);
    pager_.setPage(place ? trainerCount_ + *place : 0);
    // Set only after setPage(), because changeSelect() uses trainerHead_, which does not exist
    // before resetTeamShow() has run. It redraws the details alone, without rebuilding the pages
    // in the middle of a swipe.
    pager_.setOnPageChanged([this](int) {
        playEntry();
        completeOpenTutorialStep();
        changeSelect();
        heads_.revealSelected();
    });
    timelines()->setOnComplete(guarded(this, [this] { setEntryAnimationEndFlag(); }));
    // Taken before the first drawing, as showStones() moves this button and needs its original
    // place to put it back.
    partnerPlace_ = monsterControls_[partnerControl]->getPosition();
    redrawIfDirty();
    playEntry();
    listenToReplies();
}

void Zan_LayerGerEquipment::bind(LayoutBinder& layout) {
    layout.member("m_pScoller", cardHolder_);
    layout.member("m_pTrainerIconNode", trainerHeadHolder_);
    layout.member("equipmentPanel", equipmentPanel_);
    layout.member("m_pStoneNodeContainer", stonePanel_);
    layout.member("m_pMenuAllEnhance", allEnhance_);
    layout.member("m_pEntryCopy", entryCopy_);
    layout.member("m_pWakeProgress", wakeProgress_);
    layout.member("m_pWakeProgressAdd", wakeSteps_);
    layout.member("m_pWakeProgressAddSp", wakeCount_);
    layout.member("m_pWakeProgressMax", wakeComplete_);
    layout.member("menu_card", cardButton_);
    layout.member("m_pStoneChange", runesButton_);
    layout.member("m_pTrainerAoyiMenuImage", gemsButton_);
    for (size_t index = 0; const char* name : monsterControlNames)
        layout.member(name, monsterControls_[index++]);
    for (size_t index = 0; const char* name : trainerControlNames)
        layout.member(name, trainerControls_[index++]);
    heads_.bind(layout);
    sheet_.bind(layout);
    stones_.bind(layout, "m_pAttrbuteSum");
    bindButtons(layout);
    bindMonsterButtons(layout);
}

void Zan_LayerGerEquipment::onEnter() {
    Zan_LayerWindow::onEnter();
    Vey_FunctionMainWnd::setRoleInfoPanelVisable(false);
    setCommandBarVisible(true);
}

void Zan_LayerGerEquipment::tick(float seconds) {
    Zan_LayerWindow::tick(seconds);
    // The finger that ends a swipe is no tap on the card.
    cardButton_->setEnabled(!pager_.getTable()->isDragging());
}

// The place on show

int Zan_LayerGerEquipment::currentSlot() const {
    // Pages count only occupied places, so a page is not a team slot. If slots 0 and 2 are
    // occupied and there is a trainer, page 2 is the second occupied place, which is slot 2.
    const auto* place = elementAt(places_.occupied, pager_.getPage() - trainerCount_);
    return place ? place->slot : Zan_TeamData::noIndex;
}

const GerData* Zan_LayerGerEquipment::currentMonster() const {
    return Zan_TeamData::getInstance()->getTeamData(currentSlot()).ger;
}

uint64_t Zan_LayerGerEquipment::getCurrentUid() const {
    if (const GerData* monster = currentMonster()) return monster->gerID;
    return showsTrainer() ? trainerGerID : 0;
}

// Collects copies of the items on show. A monster's come from its team slot, the trainer's from
// Vey_TrainerData by id; positions that are empty, or whose id ItemManager does not know, are left
// unset.
WornItems Zan_LayerGerEquipment::wornItems() const {
    WornItems worn;
    const TeamDataStruct slot = Zan_TeamData::getInstance()->getTeamData(currentSlot());
    for (uint8_t position = 0; position < itemPositionCount; ++position) {
        if (slot.items[position]) worn[position] = *slot.items[position];
    }
    if (!showsTrainer()) return worn;
    // A single run over the position numbers covers equipment and badges, which relies on the
    // equipment coming before the badges. A number between the two ranges would be looked up as
    // well.
    for (uint8_t position = ItemPosition::trainerEquipment.front(); position <= ItemPosition::badges.back();
         ++position) {
        const uint64_t uid = Vey_TrainerData::getInstance()->getEquipment(TrainerSlot{position});
        if (const ItemData* item = uid != 0 ? ItemManager::getInstance()->getItemDataByUID(uid) : nullptr)
            worn[position] = *item;
    }
    return worn;
}

uint64_t Zan_LayerGerEquipment::wornUid(uint8_t position) const {
    // Kept in a local because the item pointer points into it.
    const WornItems worn = wornItems();
    const ItemData* item = valueAt(worn, position);
    return item ? item->itemUID : 0;
}

// Drawing

void Zan_LayerGerEquipment::onResetWnd() {
    // The constructor draws before the window is running; for that first time onEnter() hides the
    // panel.
    if (isRunning()) Vey_FunctionMainWnd::setRoleInfoPanelVisable(false);
    // Takes the new places and keeps the old count. Going from 3 monsters to 4 plays the entry;
    // going from 0 to 4 does not, as then the whole line-up has just arrived.
    const size_t monstersBefore = std::exchange(places_, LineUpPlaces::ofPlayer()).occupied.size();
    resetTeamShow();
    // Cleared as it is read, so one visit to the picker counts for one drawing. If the same
    // monster is still on show, nothing was changed and no entry plays. The comparison has to
    // follow resetTeamShow(), which brings the pager up to date.
    const uint64_t leaving = std::exchange(leavingUid_, 0);
    const bool someoneJoined = monstersBefore != 0 && monstersBefore < places_.occupied.size();
    if (someoneJoined || (leaving != 0 && leaving != getCurrentUid())) playEntry();
    changeSelect();
    heads_.revealSelected();
}

void Zan_LayerGerEquipment::resetTeamShow() {
    trainerHead_ = make<Zan_NodeGerAid>(TrainerHead::ofPlayer(), [this] { moveToIndex(0); });
    trainerHeadHolder_->removeAllChildren();
    addCentered(*trainerHeadHolder_, trainerHead_);
    // There are teamSize heads, but the pager below has pages for the occupied places only.
    heads_.show(teamSize, [this](int index) {
        return makeLineUpHead(places_, index, *this, [this, index] { moveToIndex(trainerCount_ + index); });
    });
    pager_.show(cardHolder_, trainerCount_ + places_.occupied.size(),
                [this](int index) { return makeCard(index); });
}

Ref<Node> Zan_LayerGerEquipment::makeCard(int index) const {
    if (const auto* place = elementAt(places_.occupied, index - trainerCount_))
        return Zan_NodeGerCard::create(place->gerID);
    const auto card = make<Vey_NodeRoleCard>(TrainerLook::ofPlayer(), "");
    card->setNameVisible(false);
    card->setScale(0.9f);  // Its pedestal reaches below it.
    return card;
}

// Needed after each rebuild as well as after a page change, since new heads do not carry the
// earlier selection.
void Zan_LayerGerEquipment::changeSelect() {
    trainerHead_->setIsSelect(showsTrainer());
    heads_.changeSelect(pager_.getPage() - trainerCount_);
    onResetMain();
}

void Zan_LayerGerEquipment::onResetMain() {
    const Zan_TeamData& team = *Zan_TeamData::getInstance();
    const Zan_RoleData& role = *Zan_RoleData::getInstance();
    const TeamDataStruct slot = team.getTeamData(currentSlot());
    const WornItems worn = wornItems();
    // With neither a monster nor a trainer on show, both groups end up hidden.
    for (Node* control : monsterControls_) control->setVisible(slot.ger != nullptr);
    for (Node* control : trainerControls_) control->setVisible(showsTrainer());
    if (slot.ger) {
        sheet_.showMonster(slot, partnerBonus(), [&](const Zan_DestinyData& destiny) {
            return team.IsUnLockDestiny(destiny, slot);
        });
    } else if (showsTrainer()) {
        sheet_.showTrainer(role.getName(), role.getTitle(), role.getLevel(), worn);
    } else {
        sheet_.showNobody();
    }
    showAwakening(slot.ger);
    showStones(worn);
}

void Zan_LayerGerEquipment::showAwakening(const GerData* monster) {
    wakeProgress_->setVisible(false);
    if (!monster) return;
    // Signed, so that it compares cleanly with the int below. If the most is 5, then 3 steps show
    // the count, 5 show the complete mark, and 0 or 6 hide the progress.
    const auto steps = std::ssize(monster->awakeMap);
    const int most = Vey_AwakeManager::getInstance()->tables().slotCount(monster->typeID);
    wakeProgress_->setVisible(steps > 0 && steps <= most);
    wakeSteps_->setVisible(steps < most);
    wakeComplete_->setVisible(steps == most);
    NSGameHelper::showNumeral(wakeCount_, steps);
}

void Zan_LayerGerEquipment::showStones(const WornItems& worn) {
    equipmentPanel_->setVisible(!stonesOpen_);
    allEnhance_->setVisible(!stonesOpen_);
    // The partner button closes up over the one-key enhance while that hides, so the row has no hole.
    Node& partner = *monsterControls_[partnerControl];
    // Put back first on each drawing, so that moveOnto() starts from the layout's place however
    // often the stones are toggled.
    partner.setPosition(partnerPlace_);
    if (stonesOpen_) moveOnto(partner, *allEnhance_);
    stonePanel_->setVisible(stonesOpen_);
    runesButton_->setSelected(stonesOpen_);
    gemsButton_->setSelected(stonesOpen_);
    // Marks in placedStones_ survive this return and play when the stones are next opened.
    if (!stonesOpen_) return;

    showsTrainer() ? stones_.showGems(worn)
                   : stones_.showRunes(worn, Zan_RoleData::getInstance()->getLevel());
    // Runs after the slots are shown, which would end the effect, and clears the marks so that a
    // later redraw does not repeat it.
    for (size_t slot = 0; slot < placedStones_.size(); ++slot) {
        if (placedStones_[slot]) stones_.playPlacing(slot);
    }
    placedStones_.reset();
}

void Zan_LayerGerEquipment::setStonePos(int slot) {
    // Slots count from 1 here and bits from 0: slot 1 sets bit 0 and slot 4 sets bit 3, while 0
    // and 5 are ignored. The effect itself waits for the next drawing.
    if (slot >= 1 && std::cmp_less_equal(slot, placedStones_.size())) placedStones_.set(slot - 1);
}

// The entry animation, and its sequel

void Zan_LayerGerEquipment::playEntry() {
    entryCopyStarted_ = false;
    // Drops a copy still waiting out its delay from an earlier entry, which would otherwise break
    // into the new one.
    entryCopy_->stopAllActions();
    entryCopy_->setVisible(false);
    timelines()->play("entry");
}

void Zan_LayerGerEquipment::setEntryAnimationEndFlag() {
    using namespace engine::actions;
    // Both timelines report their end here. The flag, set by playEntryCopy() and cleared by
    // playEntry(), stops the copy from starting itself again without end.
    if (!entryCopyStarted_)
        entryCopy_->runAction(sequence(delay(entryCopyDelay), call([this] { playEntryCopy(); })));
}

void Zan_LayerGerEquipment::playEntryCopy() {
    entryCopyStarted_ = true;
    entryCopy_->setVisible(true);
    timelines()->play("entry copy");
}
