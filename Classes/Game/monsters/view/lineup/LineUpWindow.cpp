/*
 * Draws the line-up from Zan_TeamData and lets one finger drag a card from place to place.
 * onTouchBegan notes the place in drag_, onTouchMoved carries the card, and letGo clears drag_
 * when that finger is lifted or cancelled. A drop on another place just sends a request: the order
 * on the board changes once sc_ger_move_pos has the reply and onResetWnd rebuilds the cards from
 * the team data.
 */
#include "Game/monsters/view/lineup/LineUpWindow.h"

#include "Common/text/Format.h"
#include "Game/monsters/data/GerMessages.h"
#include "Game/monsters/data/Zan_GerManager.h"
#include "Game/monsters/view/Zan_NodeGerCard.h"
#include "Game/player/view/Vey_FunctionMainWnd.h"
#include "Game/ui/Zan_Message.h"
#include "Game/ui/data/ShownFigures.h"
#include "Game/ui/view/NSGameHelperLooks.h"
#include "engine/actions/Actions.h"
#include "engine/controls/Menu.h"
#include "engine/layout/Timelines.h"
#include "engine/nodes/Label.h"

namespace {

constexpr float cardScale = 0.5f;
constexpr float slideSeconds = 0.1f;
// Above the resting cards, which lie at 0, so that the dragged one passes over them.
constexpr int draggedZOrder = 2;

Zan_TeamData& team() {
    return *Zan_TeamData::getInstance();
}

}  // namespace

LineUpWindow::LineUpWindow(AddMarks marks) : addMarks_(marks) {
    listen(&LineUpWindow::sc_ger_move_pos);
    onArrival({GerRefreshPower::id, GerUpdate::id}, [this] { showFightPower(); });
    redrawOn(gerRemovals);
}

// It is left to the subclass's constructor because, while a base constructor runs, C++ calls the
// base's own bind, and the members of a subclass would stay unbound.
void LineUpWindow::loadBoard() {
    loadLayout("ccbfiles/gui_main_embattle.ccbi");
    timelines()->play("open");
    // The menu's items serve as hit areas for itemForTouch. The window takes the touches itself,
    // so that it can tell a tap from a drag.
    menu_->setTouchEnabled(false);
    setTouchEnabled(true);
}

void LineUpWindow::bind(LayoutBinder& layout) {
    layout.member("text_attackCount", fightPower_);
    layout.member("menu_SelectGer", menu_);
    // The layout counts these names from 1 but the locks from 0: the third place has ger3 and
    // m_pLock2.
    for (int number = 1; Place & place : places_) {
        layout.member(format("ger%d", number), place.spot);
        layout.member(format("txt_ger%d", number), place.name);
        layout.member(format("txt_gerlv%d", number), place.level);
        layout.member(format("m_pItem%d", number), place.addMark);
        layout.member(format("sp_ger%d", number), place.filledMark);
        layout.member(format("node_shardow%d", number), place.emptyMark);
        layout.member(format("m_pLock%d", number - 1), place.lock);
        ++number;
    }
    layout.buttons("ger{}Change", teamSize, &LineUpWindow::check_posAndChangeCand);
    layout.button("onCloseClick", &LineUpWindow::onCloseClicked);
}

void LineUpWindow::onEnter() {
    Zan_LayerWindow::onEnter();
    Vey_FunctionMainWnd::setRoleInfoPanelVisable(false);
}

bool LineUpWindow::isTeamFull() {
    const auto memberCount =
        std::ranges::count_if(team().getTeam(), [](const TeamSlot& slot) { return slot.getGer(); });
    // Slots without a monster are not counted. With a limit of 4, the team is full at four
    // monsters, whichever places they stand in.
    return memberCount >= Zan_TeamData::getLimitGer();
}

void LineUpWindow::setLockText(std::string_view text) {
    for (const Place& place : places_) place.lock->setText(text);
}

void LineUpWindow::onResetWnd() {
    for (size_t index = 0; index < teamSize; ++index)
        showPlace(places_[index], team().getTeam()[index].getGer());
    showFightPower();
    // The monster that had to make room slides over from its old place.
    if (const std::optional<Swap> swap = std::exchange(swapToShow_, std::nullopt)) {
        // The cards are already in their new order here. After a drag from 0 to 3, the monster
        // that stood at 3 has its card at 0; it is put back on spot 3 and slides to spot 0. If
        // place 3 was empty, there is no card at 0 and nothing moves.
        if (Node* displaced = places_[swap->from].card)
            displaced->setPosition(places_[swap->to].spot->getPosition());
        slideCard(swap->from, swap->from);
    }
}

void LineUpWindow::showPlace(Place& place, const GerData* monster) {
    // exchange empties place.card first and keeps the old card alive until it has left its parent.
    if (place.card) std::exchange(place.card, nullptr)->removeFromParent();
    place.filledMark->setVisible(monster != nullptr);
    place.emptyMark->setVisible(!monster);
    // An empty place shows its lock once the team is full, and the add mark while there is room.
    // With a limit of 3 and three monsters placed, the other three places show locks.
    place.lock->setVisible(!monster && isTeamFull());
    place.addMark->setVisible(!monster && !isTeamFull() && addMarks_ == AddMarks::shown);
    place.name->setText("");
    place.level->setText("");
    if (!monster) return;

    const Zan_GerManager& monsters = *Zan_GerManager::getInstance();
    NSGameHelper::setNameByStar(place.name, monsters.getGerRealNameNoSpace(monster->gerID),
                                monsters.getGerTemplateStarByUID(monster->gerID));
    place.level->setText(shown::level(monster->level));
    place.card = Zan_NodeGerCard::create(monster->gerID);
    place.card->setScale(cardScale);
    place.card->setPosition(place.spot->getPosition());
    // The card becomes a sibling of the spot, so the spot's position holds for it unchanged.
    if (Node* board = place.spot->getParent()) board->addChild(place.card, 0);
}

void LineUpWindow::showFightPower() {
    fightPower_->setText(shown::count(team().getFightPower()));
}

std::optional<int> LineUpWindow::itemForTouch(const Touch& touch) const {
    const std::vector<Ref<Node>>& items = menu_->getChildren();
    // A child's index in the menu is taken as the number of the place, so the layout has to keep
    // the items in the order of the places.
    for (size_t index = 0; index < std::min(items.size(), places_.size()); ++index) {
        if (items[index]->isHitBy(touch.location)) return static_cast<int>(index);
    }
    return std::nullopt;
}

bool LineUpWindow::onTouchBegan(const Touch& touch) {
    const std::optional<int> place = itemForTouch(touch);
    // A second finger is refused while a drag runs. An empty place does start one, since a tap on
    // it also has to reach check_posAndChangeCand.
    if (!place || drag_) return false;
    drag_ = Drag{touch.id, *place};
    if (Node* card = places_[*place].card) card->setZOrder(draggedZOrder);
    return true;
}

void LineUpWindow::onTouchMoved(const Touch& touch) {
    if (!drag_ || drag_->finger != touch.id) return;
    Node* card = places_[drag_->from].card;
    if (card && card->getParent()) card->setPosition(card->getParent()->toLocal(touch.location));
}

std::optional<int> LineUpWindow::letGo(const Touch& touch) {
    if (!drag_ || drag_->finger != touch.id) return std::nullopt;
    const int from = drag_->from;
    drag_.reset();
    if (Node* card = places_[from].card) card->setZOrder(0);
    return from;
}

void LineUpWindow::onTouchEnded(const Touch& touch) {
    // Another finger gets nullopt here and leaves the running drag alone.
    const std::optional<int> from = letGo(touch);
    if (!from) return;
    const std::optional<int> to = itemForTouch(touch);
    // A drop outside the places slides the card back to where it came from.
    slideCard(*from, to.value_or(*from));
    // Ending on the starting place counts as a tap, however far the card was carried in between.
    if (to == from) return check_posAndChangeCand(*from);
    if (!to || !places_[*from].card) return;
    // The message counts places from 1: a drag from 0 to 3 is sent as 1 and 4.
    team().cs_ger_move_pos(static_cast<uint8_t>(*from + 1), static_cast<uint8_t>(*to + 1));
    Zan_Message::showWait(Zan_Message::usualWaitSeconds, guarded(this, [this] { dirty(); }));
}

void LineUpWindow::onTouchCancelled(const Touch& touch) {
    if (const std::optional<int> from = letGo(touch)) slideCard(*from, *from);
}

void LineUpWindow::slideCard(int place, int to) {
    if (Node* card = places_[place].card)
        card->runAction(engine::actions::moveTo(slideSeconds, places_[to].spot->getPosition()));
}

void LineUpWindow::sc_ger_move_pos(const GerMovePosResult& reply) {
    Zan_Message::removeALLMessage();
    // This stands before the check of the result, so that a refused move redraws too and the card
    // goes back to its place in the team data.
    dirty();
    if (reply.result != 1) return;
    const int from = reply.from - 1;
    const int to = reply.to - 1;
    // onResetWnd uses both numbers as indices into places_, so a reply outside the board must not
    // become a swap.
    if (!elementAt(places_, from) || !elementAt(places_, to))
        return logInfo("{}", format("m_nTagItem = %d, m_SelItem = %d\n", to, from));

    // If the dragged monster was the selected one, the selection goes with it.
    if (team().getCurIndex() == from) team().setCurIndex(to);
    swapToShow_ = Swap{from, to};
}
