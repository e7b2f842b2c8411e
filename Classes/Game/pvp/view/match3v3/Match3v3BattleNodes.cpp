/*
 * Puts heads and player nodes into the holders of their layouts. The team row builds its heads
 * once and marks them fallen later, while the round announcement plays a timeline whose end
 * removes it.
 */
#include "Game/pvp/view/match3v3/Match3v3BattleNodes.h"

#include "Common/text/Format.h"
#include "Game/ui/view/placement.h"

Vey_Node3v3BattleHeadNode::Vey_Node3v3BattleHeadNode(const std::vector<Vey_3v3MatchMember2>& team,
                                                     std::string_view layout) {
    loadLayout(layout);
    // A team of two leaves the third holder empty, and members past the third are left out.
    for (size_t i = 0; i < std::min(team.size(), team3v3Size); ++i) {
        heads_.push_back(make<Vey_3v3RoleIconUnit>(Vey_3v3RoleIconUnit::ShowModel::battle, team[i],
                                                   static_cast<int>(i) + 1));
        addCentered(*holders_[i], heads_.back());
    }
}

void Vey_Node3v3BattleHeadNode::bind(LayoutBinder& layout) {
    layout.members("m_pNode{}", holders_, 0);
    layout.member("m_pNodeShowTitle", title_);
}

void Vey_Node3v3BattleHeadNode::setHeadDeadByIndex(int last) {
    // With three heads, a last of 1 marks heads 0 and 1, and a last of 5 marks all three.
    for (int i = 0; i <= last && i < std::ssize(heads_); ++i) heads_[i]->setDead();
}

Vey_NodeRoundAnimation::Vey_NodeRoundAnimation() {
    timelines_ = loadLayout("ccbfiles/obj_battle_3v3fight.ccbi").timelines;
}

void Vey_NodeRoundAnimation::bind(LayoutBinder& layout) {
    layout.member("m_pNodeUp", upper_);
    layout.member("m_pNodeDown", lower_);
}

void Vey_NodeRoundAnimation::setPlayer(const Ref<Node>& upper, const Ref<Node>& lower) {
    upper_->removeAllChildren();
    lower_->removeAllChildren();
    addCentered(*upper_, upper);
    addCentered(*lower_, lower);
}

void Vey_NodeRoundAnimation::runAnimationWithRound(int round) {
    const std::string name = format("fight%d", round);
    // This return comes before the handler is set, so a round without a timeline also leaves the
    // node in its parent.
    if (!timelines_ || !timelines_->has(name)) return;
    timelines_->setOnComplete(guarded(this, [this] { removeFromParent(); }));
    timelines_->play(name);
}
