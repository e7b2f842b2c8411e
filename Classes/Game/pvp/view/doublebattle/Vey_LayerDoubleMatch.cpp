/*
 * Lets a ranked party look at its joint line-up and its leader rearrange it by dragging.
 * takeFromParty copies the party's line-up into lineup_ and derives the leader, the teammate and
 * seats_ from it; onResetWnd then builds a card for each filled seat. cards_ and seats_ are
 * indexed by the same place number and must change together. A drag runs from onTouchBegan to
 * onTouchEnded with touched_ holding its starting place, and edits the local copy alone.
 * onSaveClick sends that copy, and the reply brings the party's line-up back in.
 */
#include "Game/pvp/view/doublebattle/Vey_LayerDoubleMatch.h"

#include "Common/text/Format.h"
#include "Game/items/data/ItemTemplete.h"
#include "Game/items/data/Vey_SuitEquipmentMgr.h"
#include "Game/items/view/rows/BagIcons.h"
#include "Game/monsters/data/GerTemplete.h"
#include "Game/monsters/data/Zan_GerManager.h"
#include "Game/monsters/view/Vey_NodeRoleCard.h"
#include "Game/monsters/view/Zan_NodeGerCard.h"
#include "Game/player/data/Zan_RoleData.h"
#include "Game/player/data/Zan_TeamData.h"
#include "Game/pvp/data/Zan_GroupData.h"
#include "Game/ui/Zan_Message.h"
#include "Game/ui/data/ShownFigures.h"
#include "Game/ui/view/NSGameHelperLooks.h"
#include "Game/ui/view/Vey_LayerFunctionRule.h"
#include "Game/ui/view/placement.h"
#include "engine/actions/Actions.h"
#include "engine/layout/Layout.h"
#include "engine/nodes/Label.h"
#include "engine/scene/Director.h"

namespace {

constexpr int pictureTag = 111, cardTag = 1;
// The rule's window must stand higher than the line-up, since onTouchBegan gives way to visible
// siblings with a greater z order.
constexpr int lineupZOrder = 20, ruleZOrder = 26, draggedZOrder = 2;
constexpr int ruleType = 718;
constexpr float slideSeconds = 0.1f;
/// The trainers stand at half size; their names are drawn at seven tenths.
constexpr float nameScale = 1.4f;
constexpr GroupAuthority refreshingAuthority = GroupAuthority::handOverLeadership;

struct Look {
    float scale;
    uint8_t opacity;
};
constexpr Look leaderLook{0.85f, 255}, mateLook{0.7f, 120};

Look lookOf(int place) {
    // With six places to a half, places 0 to 5 get the leader's look, full size at 0.85 and
    // opaque; from place 6 on the cards are smaller and drawn at 120 of 255, a little under half
    // opacity.
    return place < doubleMatchHalf ? leaderLook : mateLook;
}

Zan_GroupData& party() {
    return *Zan_GroupData::getInstance();
}

uint32_t selfID() {
    return Zan_RoleData::getInstance()->getUID();
}

/// Whether the monster's worn items complete at least one option of this item's suit.
bool activatesSuit(const ItemData& item, const std::vector<const ItemData*>& worn) {
    const ItemTemplete* kind = item.getTemplete();
    // A suitID of 0 marks an item that belongs to no suit.
    if (!kind || kind->suitID == 0) return false;
    const Vey_SuitTemplate* suit = Vey_SuitEquipmentMgr::getInstance()->getSuitTemplateBy(kind->suitID);
    if (!suit) return false;
    // The item itself is among the worn ones, so it counts as a part. With two parts worn, an
    // option that needs two lights up both items.
    const auto parts =
        std::ranges::count_if(worn, [&](const ItemData* each) { return each->isSuitPart(kind->suitID); });
    return !suit->getActivateOptionsByPartCount(static_cast<int>(parts)).empty();
}

}  // namespace

void openDoubleMatchLineup() {
    if (Scene* scene = engine::runningScene()) scene->addChild(make<Vey_LayerDoubleMatch>(), lineupZOrder);
}

// A card

Vey_NodeDoubleMatchCard::Vey_NodeDoubleMatchCard(const Vey_DoubleMatch_Team_Ger_Info& monster)
    : gerId_(monster.monster.gerID) {
    loadLayout("ccbfiles/obj_doublerank_unit.ccbi");
    Ref<Zan_NodeGerCard> picture =
        Zan_NodeGerCard::createDoubleMatchNode(monster, Zan_NodeGerCard::Effects::off);
    picture_ = picture;
    addCentered(*holder_, picture);
    if (picture) picture->setTag(pictureTag);
    setSelected(false);
}

void Vey_NodeDoubleMatchCard::bind(LayoutBinder& layout) {
    layout.member("m_pSelectNode", selection_);
    layout.member("m_pDoubleMatchGerCard", holder_);
}

void Vey_NodeDoubleMatchCard::setSelected(bool selected) {
    selection_->setVisible(selected);
}

void Vey_NodeDoubleMatchCard::setOpacity(uint8_t opacity) {
    // The picture is given the opacity too, so that fading the card fades the monster on it.
    // picture_ is Weak and may be null.
    Widget::setOpacity(opacity);
    if (Node* picture = picture_.get()) picture->setOpacity(opacity);
}

// The window

Vey_LayerDoubleMatch::Vey_LayerDoubleMatch() {
    loadLayout("ccbfiles/gui_newpvp_team.ccbi");
    // Has to exist before the first redraw, as placeCard converts positions into its space.
    cardLayer_ = make<Node>();
    addChild(cardLayer_);
    menu_->setVisible(false);
    // Ahead of the layout's own shield, which keeps every other touch from what lies under the window.
    setTouchPriority(-1);
    setTouchEnabled(true);
    takeFromParty();

    // Whatever the answer, the local copy is replaced by the party's, so a refused save drops the
    // dragged arrangement.
    listen<DoubleMatchUpdateLineupResult>([this](const DoubleMatchUpdateLineupResult& reply) {
        if (reply.result == 1) changed_ = false;
        takeFromParty();
        dirty();
    });
    // A handover of leadership only sets a flag; the line-up is taken again with the next team
    // update.
    listen<GeneralTeamChangeAuthorityResult>([this](const GeneralTeamChangeAuthorityResult& reply) {
        if (reply.result == 1 && reply.change && reply.change->first == refreshingAuthority)
            refreshPending_ = true;
    });
    listen<GeneralTeamUpdate>([this](const GeneralTeamUpdate& update) {
        // The exchange spends the flag, so one handover causes one refresh. Other updates pass by
        // without touching an arrangement that is not saved yet.
        if (std::exchange(refreshPending_, false)) {
            takeFromParty();
            dirty();
        }
        if (update.result == GeneralTeamUpdate::disbanded || update.result == GeneralTeamUpdate::brokeUp)
            removeFromParent();
    });
}

void Vey_LayerDoubleMatch::bind(LayoutBinder& layout) {
    layout.members("m_pNode{}", markers_);
    layout.members("m_pMenuItem{}", areas_);
    layout.member("menu_SelectGer", menu_);
    layout.members("m_pItemNode{}", items_);
    layout.member("m_pLeaderNode", leaderCard_);
    layout.member("m_pNotLeaderNode", mateCard_);
    layout.member("m_pSelectGerNode", selectedCard_);
    layout.member("m_pGerName", name_);
    layout.member("m_pAttack", attack_);
    layout.member("m_pBlood", blood_);
    layout.member("m_pLevel", level_);
    layout.member("m_pAoyi", aoyi_);
    layout.member("m_pSaveButton", save_);
    layout.button("onCloseClick", [this] { removeFromParent(); });
    // The pointer into lineup_ is taken at the click, not kept, because takeFromParty replaces the
    // vector and would leave an older pointer dangling.
    layout.button("onSelfClick", [this] { compareWith(leader_ ? &lineup_[*leader_] : nullptr); });
    layout.button("onTeamMateClick", [this] { compareWith(mate_ ? &lineup_[*mate_] : nullptr); });
    layout.button("onRuleClicked", [] {
        if (Scene* scene = engine::runningScene())
            scene->addChild(make<Vey_LayerFunctionRule>(ruleType), ruleZOrder);
    });
    layout.button("onSaveClick", &Vey_LayerDoubleMatch::onSaveClick);
}

/// The leader is the member whose id the party names as leader; a line-up without him shows nothing.
void Vey_LayerDoubleMatch::takeFromParty() {
    lineup_ = party().getDoubleMatchMembers();
    leader_.reset();
    mate_.reset();
    // At most two members are looked at, as the window has places for one leader and one teammate.
    for (size_t index = 0; index < std::min<size_t>(lineup_.size(), 2); ++index) {
        if (lineup_[index].roleID == party().getTeamLeaderID()) leader_ = index;
    }
    // The teammate is the other of the first two: with the leader at index 1 he is at 0. A party
    // of one has none, and mate_ stays empty.
    if (leader_ && lineup_.size() >= 2) mate_ = *leader_ == 0 ? 1 : 0;
    seats_ = leader_ ? seatsOf(lineup_, *leader_, mate_) : decltype(seats_){};
}

bool Vey_LayerDoubleMatch::isLeader() const {
    // Asks the party afresh and not leader_, so that the right to drag and save follows a handover
    // even before the line-up is taken again.
    return party().getTeamLeaderID() == selfID();
}

void Vey_LayerDoubleMatch::onResetWnd() {
    for (Ref<Vey_NodeDoubleMatchCard>& card : cards_) {
        // The exchange empties the slot and holds the card in a temporary until it has left its
        // parent.
        if (card) std::exchange(card, nullptr)->removeFromParent();
    }
    leaderCard_->removeAllChildren();
    mateCard_->removeAllChildren();
    save_->setVisible(changed_);
    // Everything old is cleared by now, so without a known leader the window stays empty.
    if (!leader_) return;

    const auto trainerCard = [](const Vey_DoubleMatch_Team_Member& member, Vey_NodeRoleCard::Plate plate) {
        auto card = make<Vey_NodeRoleCard>(
            TrainerLook{.sex = member.sex, .skinId = static_cast<int32_t>(member.skinID)}, member.roleName);
        card->setDiZuoVisible(false);
        card->setKingVisible(plate == Vey_NodeRoleCard::Plate::red);
        card->setNameVisible(true);
        card->setNameScale(nameScale);
        card->setRedOrBluePlate(plate);
        return card;
    };
    addCentered(*leaderCard_, trainerCard(lineup_[*leader_], Vey_NodeRoleCard::Plate::red));
    if (mate_) addCentered(*mateCard_, trainerCard(lineup_[*mate_], Vey_NodeRoleCard::Plate::blue));

    for (int place = 0; place < places; ++place) {
        const std::optional<DoubleMatchSeat>& seat = seats_[static_cast<size_t>(place)];
        if (!seat) continue;
        const Vey_DoubleMatch_Team_Ger_Info& monster = lineup_[seat->member].monsters[seat->monster];
        auto card = make<Vey_NodeDoubleMatchCard>(monster);
        // The slot must be filled before placeCard runs, since that finds the card through cards_.
        cards_[static_cast<size_t>(place)] = card;
        cardLayer_->addChild(card, 0, cardTag);
        placeCard(place, 0);
        // An id of 0 means that nothing is selected yet, and the first filled place then wins.
        // Later redraws find the monster by its id, so the selection follows it to another place.
        if (selected_ == 0) selected_ = monster.monster.gerID;
        card->setSelected(card->getGerID() == selected_);
        if (card->getGerID() == selected_) showDetails(monster);
    }
}

void Vey_LayerDoubleMatch::placeCard(int place, float seconds) {
    Vey_NodeDoubleMatchCard* card = cards_[static_cast<size_t>(place)];
    // An empty place has no card and nothing to move, which lets callers pass any place.
    if (!card) return;
    const Look look = lookOf(place);
    const Node& marker = *markers_[static_cast<size_t>(place)];
    // The marker's position counts in its own parent's space, so it goes through world coordinates
    // into that of cardLayer_.
    const Point at = cardLayer_->toLocal(marker.getParent()->toWorld(marker.getPosition()));
    // Scale and opacity change at once, even when the card slides to its place.
    card->setScale(look.scale);
    card->setOpacity(look.opacity);
    if (seconds > 0) {
        card->runAction(engine::actions::moveTo(seconds, at));
    } else {
        card->setPosition(at);
    }
}

void Vey_LayerDoubleMatch::select(int place) {
    const std::optional<DoubleMatchSeat>& seat = seats_[static_cast<size_t>(place)];
    // A tap on an empty place keeps the present selection.
    if (!seat) return;
    const Vey_DoubleMatch_Team_Ger_Info& monster = lineup_[seat->member].monsters[seat->monster];
    selected_ = monster.monster.gerID;
    for (Vey_NodeDoubleMatchCard* card : cards_) {
        if (card) card->setSelected(card->getGerID() == selected_);
    }
    showDetails(monster);
}

void Vey_LayerDoubleMatch::showDetails(const Vey_DoubleMatch_Team_Ger_Info& monster) {
    // Holders are emptied first, because a monster with fewer items fills fewer of them and would
    // otherwise show the last one's.
    for (const Member<Node>& holder : items_) holder->removeAllChildren();
    selectedCard_->removeAllChildren();
    addCentered(*selectedCard_,
                Zan_NodeGerCard::createDoubleMatchNode(monster, Zan_NodeGerCard::Effects::on));
    const GerData& ger = monster.monster;
    name_->setText(doubleMatchMonsterName(ger.typeID, ger.quallity));
    if (const GerTemplete* kind = Zan_GerManager::getInstance()->getGerTempleteByID(ger.typeID))
        NSGameHelper::setColorByStar(name_, kind->star);
    attack_->setText(std::string("攻击:") + shown::count(ger.attack));
    blood_->setText(std::string("血量:") + shown::count(ger.hpMax));
    level_->setText(std::string("LV.") + shown::level(ger.level));
    aoyi_->setText(std::string("奥义:") + shown::count(ger.proMean));

    std::vector<const ItemData*> worn;
    // Equipment positions count from 1. Empty ones are skipped, so items at 1, 4 and 6 move up
    // into the holders 0, 1 and 2; there can be no more items than holders, as both are bound by
    // equipment.
    for (uint8_t position = 1; position <= equipment; ++position) {
        if (const ItemData* item = monster.itemAt(position)) worn.push_back(item);
    }
    for (size_t index = 0; index < worn.size(); ++index) {
        Node& holder = *items_[index];
        holder.setVisible(true);
        addCentered(holder, make<Vey_BagEquipIcon>(*worn[index], Vey_BagNodeIcon::Use::plain,
                                                   Vey_BagEquipIcon::WornMark::hidden));
        // Needs the complete list of worn items, which is why they are gathered before any icon is
        // drawn.
        if (activatesSuit(*worn[index], worn))
            addCentered(holder, engine::readLayout("ccbfiles/efc_taozhuang_01.ccbi").root);
    }
}

void Vey_LayerDoubleMatch::compareWith(const Vey_DoubleMatch_Team_Member* member) const {
    // Null stands for a member who is not there, such as the teammate in a party of one.
    if (!member) return;
    if (member->roleID == selfID()) return Zan_Message::showMessage("不能对比自己");
    Zan_TeamData::getInstance()->cs_ger_view_other(member->roleID, 0);
}

void Vey_LayerDoubleMatch::onSaveClick() {
    if (!isLeader()) return Zan_Message::showMessage("只有队长才能进行阵型调整");
    party().cs_doublematch_update_lineup(lineup_);
}

// Dragging

/// The touch areas lie in a hidden menu: the window tests them itself.
std::optional<int> Vey_LayerDoubleMatch::placeUnder(Point world) const {
    for (int place = 0; place < places; ++place) {
        const Node& area = *areas_[static_cast<size_t>(place)];
        // The touch is brought into the area's own space, where the area starts at the origin. If
        // two areas overlap, the lower place number wins.
        if (Rect{{}, area.getContentSize()}.contains(area.toLocal(world))) return place;
    }
    return std::nullopt;
}

bool Vey_LayerDoubleMatch::onTouchBegan(const Touch& touch) {
    // A window above the line-up, such as its rule, takes its own touches.
    if (const Node* parent = getParent()) {
        for (const Ref<Node>& other : parent->getChildren()) {
            if (other.get() != this && other->isVisible() && other->getZOrder() > getZOrder()) return false;
        }
    }
    touched_ = placeUnder(touch.location);
    // A touch outside the places is not claimed and stays free for the buttons and the shield
    // below.
    if (!touched_) return false;
    if (Vey_NodeDoubleMatchCard* card = cards_[static_cast<size_t>(*touched_)]) {
        // The held card is drawn at full opacity, even one from the teammate's faded half, and
        // above the others, which lie at 0. An empty place is claimed as well, with no card to
        // lift.
        card->setOpacity(255);
        card->setZOrder(draggedZOrder);
    }
    return true;
}

void Vey_LayerDoubleMatch::onTouchMoved(const Touch& touch) {
    // For anyone but the leader the card stays put, yet the touch goes on, so that its end can
    // still select a monster.
    if (!touched_ || !isLeader()) return;
    Vey_NodeDoubleMatchCard* card = cards_[static_cast<size_t>(*touched_)];
    if (card && card->getParent()) card->setPosition(card->getParent()->toLocal(touch.location));
}

void Vey_LayerDoubleMatch::onTouchEnded(const Touch& touch) {
    // Emptied first, so that each way out below leaves no place held.
    const std::optional<int> from = std::exchange(touched_, std::nullopt);
    if (!from) return;
    Vey_NodeDoubleMatchCard* card = cards_[static_cast<size_t>(*from)];
    if (card) card->setZOrder(0);
    const std::optional<int> to = placeUnder(touch.location);
    // Released over its starting place, the touch counts as a tap: the card slides back and its
    // monster is selected, for leader and teammate alike.
    if (to == from) {
        placeCard(*from, slideSeconds);
        return select(*from);
    }
    if (!card || !isLeader()) return placeCard(*from, slideSeconds);
    // moveInLineup changes lineup_ and seats_ in place when it accepts the move; on a refusal, or
    // outside the places, the card returns.
    if (!to || !moveInLineup(lineup_, seats_, *from, *to)) return placeCard(*from, slideSeconds);
    changed_ = true;
    // Shown directly and not through dirty(), because a redraw would make all cards anew and set
    // them down without the slide.
    save_->setVisible(true);
    // Brings cards_ in line with the seats just changed. After a move from 1 to 4, slot 4 holds
    // the dragged card and slot 1 the one that lay there; if that is null, the second placeCard
    // does nothing.
    std::swap(cards_[static_cast<size_t>(*from)], cards_[static_cast<size_t>(*to)]);
    placeCard(*to, slideSeconds);
    placeCard(*from, slideSeconds);
}

void Vey_LayerDoubleMatch::onTouchCancelled(const Touch&) {
    if (const std::optional<int> from = std::exchange(touched_, std::nullopt)) placeCard(*from, slideSeconds);
}
