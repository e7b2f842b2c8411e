/*
 * Binds the bracket's nodes and turns numbers counted from 1 into array slots; a number out of
 * range gives null or does nothing. setHead() tags each head so that head() can find it again.
 */
#include "Game/pvp/tournament/TournamentBracket.h"

#include "Game/ui/view/placement.h"

void TournamentBracket::bind(LayoutBinder& layout) {
    layout.members("line_{}", lines_);
    layout.members("m_pNode{}", holders_);
}

Node* TournamentBracket::holder(int number) const {
    if (number < 1 || number > holderCount) return nullptr;
    return holders_[static_cast<size_t>(number - 1)];
}

Node* TournamentBracket::head(int number) const {
    Node* place = holder(number);
    return place ? place->getChildByTag(headTag) : nullptr;
}

void TournamentBracket::setHead(int number, Ref<Node> head) {
    Node* place = holder(number);
    if (!place) return;
    // Clears every child, whatever its tag, so no earlier head stays under the new one.
    place->removeAllChildren();
    if (!head) return;
    head->setTag(headTag);
    addCentered(*place, head);
}

void TournamentBracket::showLine(int line, bool visible) {
    if (line >= 1 && line <= lineCount) lines_[static_cast<size_t>(line - 1)]->setVisible(visible);
}
