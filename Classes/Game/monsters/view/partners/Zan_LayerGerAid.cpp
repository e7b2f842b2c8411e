/*
 * Shows one line-up monster at a time among the partner slots. onResetWnd takes a fresh copy of
 * the line-up, rebuilds heads and cards, and ends in onResetMain; a page change calls onResetMain
 * alone. That method marks the head, fills the slots and destiny units, and passes the monster to
 * showFigures, which writes the figures at once or lets the old ones blink first. A tap on an open
 * slot pushes the list of candidates for it.
 */
#include "Game/monsters/view/partners/Zan_LayerGerAid.h"

#include "Common/text/Format.h"
#include "Game/monsters/data/GerBonuses.h"
#include "Game/monsters/data/PartnerRules.h"
#include "Game/monsters/data/Zan_GerManager.h"
#include "Game/monsters/view/Zan_NodeGer.h"
#include "Game/monsters/view/Zan_NodeGerCard.h"
#include "Game/monsters/view/detail/Vey_NodeDestinyUnit.h"
#include "Game/monsters/view/lineup/lineUpHead.h"
#include "Game/monsters/view/openGerDetail.h"
#include "Game/monsters/view/partners/Zan_LayerGerAidList.h"
#include "Game/player/data/Zan_RoleData.h"
#include "Game/player/data/Zan_TeamData.h"
#include "Game/player/view/Vey_FunctionMainWnd.h"
#include "Game/ui/Tutorial.h"
#include "Game/ui/Zan_Message.h"
#include "Game/ui/data/ShownFigures.h"
#include "Game/ui/view/MainSceneLayer.h"
#include "Game/ui/view/NSGameHelperLooks.h"
#include "Game/ui/view/placement.h"
#include "engine/actions/Actions.h"
#include "engine/nodes/Label.h"

using namespace engine::actions;

namespace {

// Half a blink: the tint away or the tint back. One blink takes 0.4 s and the two together 0.8 s.
constexpr float tintSeconds = 0.2f;
constexpr int blinks = 2;
constexpr int fullTint = -255;

// The slot opens at lockLevel itself: with 30, a player at level 29 finds it locked and one at
// level 30 does not.
bool isLocked(const LieutenantData& place) {
    return place.lockLevel > Zan_RoleData::getInstance()->getLevel();
}

}  // namespace

Zan_LayerGerAid::Zan_LayerGerAid(uint64_t uid) {
    loadLayout("ccbfiles/gui_main_partner.ccbi");
    // Needs the labels bound from the layout. The colour of the first label in a pair is kept for
    // both, as the one to return to after a blink.
    for (Figures* figures : {&values_, &bonuses_}) figures->color = figures->labels[0]->getColor();
    pager_.setPage(LineUpPlaces::ofPlayer().placeOf(uid).value_or(0));
    pager_.setOnPageChanged([this](int) {
        completeOpenTutorialStep();
        onResetMain();
    });
    listen<GerUnloadResult>([this](const GerUnloadResult& reply) {
        if (reply.result != teamSuccess) return;
        // onResetWnd looks up the monster on show in the old places_, so the page has to change
        // first: the redraw then follows the first monster and not the one that was on show.
        pager_.setPage(0);
        dirty();
    });
    redrawOn(gerRemovals);
}

void Zan_LayerGerAid::bind(LayoutBinder& layout) {
    // The layout counts from 0: the first slot gets m_pUnLock0, m_pLock0 and so on. The number
    // goes up in the last call of the loop, so a further member has to be bound above it.
    for (int number = 0; Slot & slot : slots_) {
        layout.member(format("m_pUnLock%d", number), slot.open);
        layout.member(format("m_pLock%d", number), slot.locked);
        layout.member(format("m_pNode%d", number), slot.iconHolder);
        layout.member(format("m_pLockLevel%d", number), slot.lockLevel);
        layout.member(format("m_pGerName%d", number), slot.name);
        layout.member(format("m_pPutPatner%d", number), slot.invitation);
        layout.member(format("m_pBackSprite%d", number++), slot.background);
    }
    layout.member("m_pScoller", cardHolder_);
    layout.member("m_pAttack", values_.labels[0]);
    layout.member("m_pHp", values_.labels[1]);
    layout.member("m_pAttackAdd", bonuses_.labels[0]);
    layout.member("m_pHpAdd", bonuses_.labels[1]);
    layout.members("m_pPart{}", destinyHolders_, 0);
    heads_.bind(layout);
    layout.buttons("on{}Clicked", lieutenantCount, &Zan_LayerGerAid::goChage, 0);
    layout.button("onCloseClicked", [this] { popLayer(Reset::yes); });
    layout.button("onGerinfoClicked", [this] {
        if (const GerData* monster = selectedMonster()) openGerDetail(monster->gerID);
    });
}

void Zan_LayerGerAid::onEnter() {
    Zan_LayerWindow::onEnter();
    Vey_FunctionMainWnd::setRoleInfoPanelVisable(false);
    setCommandBarVisible(true);
}

// Null when the page lies past the occupied places, and also when the manager has no monster for
// the uid.
const GerData* Zan_LayerGerAid::selectedMonster() const {
    const auto* place = elementAt(places_.occupied, pager_.getPage());
    return place ? Zan_GerManager::getInstance()->getGerDataByUID(place->gerID) : nullptr;
}

void Zan_LayerGerAid::onResetWnd() {
    // The monster on show stays on show when the line-up changes around it.
    const auto* shown = elementAt(places_.occupied, pager_.getPage());
    // Has to be read before places_ is replaced. If the monster on page 2 moves up because one
    // before it left, it is found at 1 and the pager follows.
    const uint64_t shownUid = shown ? shown->gerID : 0;
    places_ = LineUpPlaces::ofPlayer();
    if (const std::optional<int> page = places_.placeOf(shownUid)) pager_.setPage(*page);
    resetTeamShow();
    onResetMain();
}

void Zan_LayerGerAid::resetTeamShow() {
    // The strip has a head for each of the teamSize places, while the pager below gets cards for
    // the occupied ones only.
    heads_.show(teamSize, [this](int index) {
        return makeLineUpHead(places_, index, *this, [this, index] { moveToIndex(index); });
    });
    pager_.show(cardHolder_, places_.occupied.size(), [this](int page) {
        const auto card = Zan_NodeGerCard::create(places_.occupied[page].gerID);
        card->setScale(0.72f);  // Between the partners.
        return card;
    });
}

void Zan_LayerGerAid::onResetMain() {
    heads_.changeSelect(pager_.getPage());
    const GerData* monster = selectedMonster();
    // Lieutenants and slots run in step, the first lieutenant in slot 0. The monster may be null,
    // which Slot::show accepts.
    for (size_t index = 0; const LieutenantData& place : Zan_TeamData::getInstance()->getLieutenants())
        slots_[index++].show(place, monster);
    showFigures(monster);
    for (int index = 0; Node * holder : destinyHolders_) {
        holder->removeAllChildren();
        if (monster) addCentered(*holder, Vey_NodeDestinyUnit::create(*monster, index++));
    }
}

// A slot is filled, open and empty, or locked. One that holds a partner counts as open even if its
// lockLevel is above the player's level.
void Zan_LayerGerAid::Slot::show(const LieutenantData& place, const GerData* selected) {
    const GerData* partner = place.getGer();
    const bool isOpen = partner || !isLocked(place);
    open->setVisible(isOpen);
    locked->setVisible(!isOpen);
    lockLevel->setText(shown::count(place.lockLevel) + "级自动解锁");
    background->setVisible(!partner);
    invitation->setVisible(!partner);
    name->setVisible(partner != nullptr);
    // Comes before the early return, so that the icon of a partner who has left goes too.
    iconHolder->removeAllChildren();
    if (!partner) return;

    name->setText(Zan_GerManager::getInstance()->getGerRealName(partner->gerID));
    NSGameHelper::setQualityColor(name, partner->getTemplateStar());
    const Ref<Zan_NodeGer> icon = Zan_NodeGer::create(partner->gerID);
    if (!icon) return;
    icon->setLevel(false);
    // The glow depends on the selected monster, which is why a page change draws the slots again.
    NSGameHelper::setActiveGlow(*icon, selected && sharesDestiny(*partner, *selected));
    addCentered(*iconHolder, icon);
}

void Zan_LayerGerAid::goChage(int slot) {
    Zan_TeamData& team = *Zan_TeamData::getInstance();
    const LieutenantData& place = team.getLieutenants()[slot];
    if (isLocked(place))
        return Zan_Message::showMessage(format("角色等级达到%d级才可开启小伙伴", place.lockLevel));
    // A slot can have reached its level without being marked isUlock; the request then goes out,
    // and the list opens without waiting for a reply. Slots are sent counted from 1, so slot 0
    // goes out as 1.
    if (!place.isUlock) team.cs_ger_lieu_untie(static_cast<uint8_t>(slot + 1));
    pushLayer(make<Zan_LayerGerAidList>(slot), Push::inPlace);
}

// The four figures. When the bonuses change, the old texts blink before the new ones show.

void Zan_LayerGerAid::showFigures(const GerData* monster) {
    // The texts are empty until the first call fills them, so the window opens without a blink.
    // This has to be read before they are replaced.
    const bool isFirstDrawing = bonuses_.texts[0].empty();
    const StatBonus bonus = partnerBonus();
    bonuses_.texts = {statBonusText(bonus.attack), statBonusText(bonus.hp)};
    values_.texts = {std::to_string(monster ? monster->attack : 0),
                     std::to_string(monster ? monster->hpMax : 0)};
    // Only changed bonuses cause a blink. They do not depend on the selected monster, so turning a
    // page writes its attack and HP at once.
    if (isFirstDrawing || !bonuses_.differFromLabels()) return setAttackHPString();

    // This also cancels the delayed write of an earlier change, which runs on a bonus label. A
    // second change within the 0.8 s starts the wait anew.
    bonuses_.stopBlinking();
    values_.stopBlinking();
    // The bonuses lose their green. The values, if they changed as well, lose green and blue and
    // so turn towards red.
    bonuses_.blink(fullTint, 0);
    if (values_.differFromLabels()) values_.blink(fullTint, fullTint);
    // Waits 2 * 2 * 0.2 = 0.8 s, the length of both blinks, before the new texts replace the old.
    bonuses_.labels[1]->runAction(
        sequence(delay(2 * blinks * tintSeconds), call([this] { setAttackHPString(); })));
}

void Zan_LayerGerAid::setAttackHPString() {
    for (Figures* figures : {&values_, &bonuses_}) {
        figures->stopBlinking();
        for (size_t index = 0; Label * label : figures->labels) label->setText(figures->texts[index++]);
    }
}

// Compares with what the labels show, which is the old text until a blink ends. A redraw during a
// blink therefore still sees the change.
bool Zan_LayerGerAid::Figures::differFromLabels() const {
    return labels[0]->getText() != texts[0] || labels[1]->getText() != texts[1];
}

void Zan_LayerGerAid::Figures::stopBlinking() {
    for (Label* label : labels) {
        label->stopAllActions();
        // A tint that is cut off leaves its colour behind, and the next tintBy would start from
        // there.
        label->setColor(color);
    }
}

void Zan_LayerGerAid::Figures::blink(int green, int blue) {
    for (Label* label : labels)
        label->runAction(
            repeat(sequence(tintBy(tintSeconds, 0, green, blue), tintTo(tintSeconds, color)), blinks));
}
