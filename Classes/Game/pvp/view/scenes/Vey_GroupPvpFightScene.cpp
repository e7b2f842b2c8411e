/*
 * Plays a 3v3 match from its recorded fights, one duel after another. replayStartWithRound resets
 * the state and calls ready4NextRound, which shows a banner and, after bannerSeconds, lets
 * startRound load the fight. When the fight is over, delayOver moves the losing team on to its
 * next member and either readies another round or shows the result. The result window can start it
 * all again through replayStartWithRound.
 */
#include "Game/pvp/view/scenes/Vey_GroupPvpFightScene.h"

#include "Common/Lookup.h"
#include "Common/audio/Zan_Audio.h"
#include "Game/battle/data/BattleOptions.h"
#include "Game/pvp/view/scenes/TeamBattleResults.h"
#include "Game/ui/view/placement.h"
#include "engine/render/Pictures.h"
#include "engine/scene/Director.h"

namespace {

// Each round beats at least one fighter, so two teams of three are decided after 3 + 3 - 1 = 5
// rounds at the latest.
constexpr int mostRounds = 5;
constexpr float bannerSeconds = 2;

std::string nameAt(const std::vector<Vey_3v3MatchMember2>& team, size_t index) {
    const Vey_3v3MatchMember2* member = elementAt(team, index);
    return member ? member->roleName : "";
}

Ref<Node> iconAt(const std::vector<Vey_3v3MatchMember2>& team, size_t index) {
    const Vey_3v3MatchMember2* member = elementAt(team, index);
    return member ? make<Vey_3v3RoleIconUnit>(Vey_3v3RoleIconUnit::ShowModel::info, *member) : nullptr;
}

}  // namespace

Vey_GroupPvpFightScene::Vey_GroupPvpFightScene(GroupBattleSetup match)
    : Zan_SceneGame({}), match_(std::move(match)) {}

void Vey_GroupPvpFightScene::init() {
    loadLayout("ccbfiles/gui_battle_3v3.ccbi", TrainerStanding::ofPlayer().topSpeedInGroupMatch());
    setDoungeon(0);
    upperTeam_->setVisible(false);
    lowerTeam_->setVisible(false);
    replayStartWithRound(1);
}

void Vey_GroupPvpFightScene::bind(LayoutBinder& layout) {
    Zan_SceneGame::bind(layout);
    layout.member("m_pNodeUpTeam", upperTeam_);
    layout.member("m_pNodeDownTeam", lowerTeam_);
    layout.button("OneKeySkipClick", &Vey_GroupPvpFightScene::OneKeySkipClick);
}

bool Vey_GroupPvpFightScene::replayStartWithRound(int round) {
    if (round < 1 || round > mostRounds) return false;
    if (resultWindow_) resultWindow_->removeFromParent();
    playMusic(Music::bossBattle);
    // One less than the round asked for, because ready4NextRound counts up before it shows
    // anything: round 1 is stored as 0 and becomes 1 there.
    round_ = static_cast<size_t>(round - 1);
    upperIndex_ = lowerIndex_ = 0;
    oneKeySkip_ = false;
    showNamePanels(false);
    resetTeamList();
    ready4NextRound();
    return true;
}

// Fresh head nodes carry no marks of the beaten from an earlier run. The members that point to
// them are weak, as the holders keep them.
void Vey_GroupPvpFightScene::resetTeamList() {
    const auto fill = [](Node& holder, const Ref<Vey_Node3v3BattleHeadNode>& heads) {
        holder.removeAllChildren();
        addCentered(holder, heads);
        return heads.get();
    };
    lowerHeads_ = fill(*lowerTeam_, make<Vey_Node3v3BattleHeadNode>(match_.selfSide));
    upperHeads_ = fill(*upperTeam_, make<Vey_Node3v3BattleOtherHeadNode>(match_.otherSide));
}

// The indices have already moved on, so the one just beaten is at index - 1. A team that has lost
// nobody yet passes -1.
void Vey_GroupPvpFightScene::markBeaten() {
    lowerHeads_->setHeadDeadByIndex(static_cast<int>(lowerIndex_) - 1);
    upperHeads_->setHeadDeadByIndex(static_cast<int>(upperIndex_) - 1);
}

void Vey_GroupPvpFightScene::ready4NextRound() {
    cleanScene();
    // The plates name the two who fight; until the next two step in, they would name the last round's.
    showNamePanels(false);
    ++round_;
    applyStoredSpeed();
    showRound();
    after(bannerSeconds, [this] { startRound(); });
}

void Vey_GroupPvpFightScene::showRound() {
    if (round_ > mostRounds) return;
    auto* banner = addChild(make<Vey_NodeRoundAnimation>(), resultZOrder);
    banner->setPosition(engine::windowSize().center());
    banner->setPlayer(iconAt(match_.otherSide, upperIndex_), iconAt(match_.selfSide, lowerIndex_));
    banner->runAnimationWithRound(static_cast<int>(round_));
}

void Vey_GroupPvpFightScene::startRound() {
    // Rounds count from 1 and fights from 0. If no fight is recorded for the round, the match goes
    // straight to its result.
    const sc_fight* fight = elementAt(match_.fights, round_ - 1);
    if (!fight) return showResult();
    setResult({nameAt(match_.otherSide, upperIndex_), nameAt(match_.selfSide, lowerIndex_)});
    engine::purgeUnusedPictures();
    setFightData(*fight);
    startFight();
}

// A win beats the upper fighter and a loss the lower one; if nobody survived, both teams move on,
// whatever won() says. Three wins in a row bring upperIndex_ to 3, the size of a team of three,
// and end the match after round 3.
void Vey_GroupPvpFightScene::delayOver() {
    const bool bothFell = armies_.noSurvivor();
    if (bothFell || getFightData().won()) ++upperIndex_;
    if (bothFell || !getFightData().won()) ++lowerIndex_;
    markBeaten();

    const size_t upperSize = match_.otherSide.size();
    const size_t lowerSize = match_.selfSide.size();
    const bool goesOn = round_ < upperSize + lowerSize && upperIndex_ < upperSize && lowerIndex_ < lowerSize;
    goesOn && !oneKeySkip_ ? ready4NextRound() : showResult();
}

void Vey_GroupPvpFightScene::showResult() {
    const Ref<Node> window = resultWindowOf(match_, guarded(this, [this] { replayStartWithRound(1); }));
    // Kept so that replayStartWithRound can take the window away when the match is watched again.
    resultWindow_ = window;
    showResultWindow(match_.won(), window);
}

void Vey_GroupPvpFightScene::OneKeySkipClick() {
    // Set before the fight is ended, so that delayOver goes to the result even if rounds remain.
    oneKeySkip_ = true;
    onMainOver();
}

void Vey_GroupPvpFightScene::onFieldTouched() {
    Zan_SceneGame::onFieldTouched();
    // The lower panel's state decides for both, so the two teams always appear and vanish
    // together.
    const bool shown = !lowerTeam_->isVisible();
    upperTeam_->setVisible(shown);
    lowerTeam_->setVisible(shown);
}
