/*
 * Shows the bosses of the chapter under way and leads from there to battle, rewards and ranking.
 * The ten boss units are made once and refilled from the stored list at each redraw. A successful
 * attack sets fighting_ and starts the battle; until the map is entered again, boss replies cause
 * no redraw, so the fall of the boss is kept for the player's return. Rewards and ranking share
 * one request, and ranking_ remembers which window the reply should open.
 */
#include "Game/union/view/chapter/Zan_LayerUnionDundeonBoss.h"

#include "Common/text/Format.h"
#include "Common/text/Zan_TextMgr.h"
#include "Game/battle/data/startBattle.h"
#include "Game/ui/Zan_Message.h"
#include "Game/ui/data/ShownFigures.h"
#include "Game/ui/view/placement.h"
#include "Game/union/data/Zan_UnionChapterData.h"
#include "Game/union/view/chapter/UnionChapterRewards.h"
#include "Game/union/view/chapter/Zan_LayerUnionChapterMain.h"
#include "Game/union/view/chapter/Zan_NodeUnionDundeonBossUnit.h"
#include "engine/controls/ScrollView.h"
#include "engine/nodes/Label.h"

namespace {

// Pause before the bosses are redrawn, after a boss reply as well as after the return from battle.
constexpr float redrawDelaySeconds = 0.5f;

Zan_UnionChapterData& chapters() {
    return *Zan_UnionChapterData::getInstance();
}

}  // namespace

Zan_LayerUnionDundeonBoss::Zan_LayerUnionDundeonBoss(int style) : style_(style) {
    loadLayout("ccbfiles/gui_union_chapter_dungeon.ccbi");
    view_ = make<ScrollView>(content_->getContentSize(), engine::ScrollDirection::vertical);
    content_->addChild(view_);
    Ref<Node> map = loadResource(format("ccbfiles/obj_union_chapter_dungeon_map%d.ccbi", style));
    // Without a map the units are still made, so the rest of the class can rely on the entries of
    // bosses_ being set.
    if (map) {
        view_->getContainer()->setContentSize(map->getContentSize());
        view_->getContainer()->addChild(map);
    }
    for (int place = 0; place < placeCount; ++place) {
        bosses_[place] = make<Zan_NodeUnionDundeonBossUnit>();
        bosses_[place]->setVisible(false);
        addCentered(*places_[place], bosses_[place]);
    }
    // The gate, where the first boss stands, is at the bottom.
    view_->setOffset({});
    listen(&Zan_LayerUnionDundeonBoss::onAttacked);
    onArrival({FamilyfightInstanceBossInfoReply::id}, [this] {
        // During a fight the new state is left to onEnter. A redraw now would clear fighting_ and
        // use up the death animation before the player is back.
        if (!fighting_) timers().once("redraw", redrawDelaySeconds, [this] { dirty(); });
    });
    // These replies can change the attacks left or the waiting reward but not the bosses, so the
    // units are left alone.
    onArrival({FamilyfightInstanceOpenStateReply::id, FamilyfightInstanceGetRewardResult::id},
              [this] { showState(); });
    listen<FamilyfightBuyAttackTimeResult>([this](const auto&) {
        Zan_Message::removeALLMessage();
        showState();
    });
}

void Zan_LayerUnionDundeonBoss::bind(LayoutBinder& layout) {
    layout.member("m_pNodeContent", content_);
    layout.member("m_pAttackTimes", attackTimes_);
    layout.member("m_pNodeReward", rewardEffect_);
    layout.members("m_pNodeRes{}", places_);
    layout.button("onCloseClicked", [this] { popLayer(Reset::yes); });
    layout.button("onBuyAttackTimesClick", &Zan_LayerUnionChapterMain::askToBuyAttacks);
    layout.button("onRewardClick", &Zan_LayerUnionDundeonBoss::onRewardClick);
    layout.button("onDamageClick", &Zan_LayerUnionDundeonBoss::onDamageClick);
}

Zan_NodeUnionDundeonBossUnit* Zan_LayerUnionDundeonBoss::getBoss(int place) const {
    return place >= 0 && place < placeCount ? bosses_[place].get() : nullptr;
}

void Zan_LayerUnionDundeonBoss::onEnter() {
    Zan_LayerWindow::onEnter();
    // Back from the battle: the boss just fought shows how it fell.
    if (fighting_) timers().once("redraw", redrawDelaySeconds, [this] { dirty(); });
}

void Zan_LayerUnionDundeonBoss::onResetWnd() {
    for (const auto& boss : bosses_) boss->setVisible(false);
    const std::vector<family_instance_boss_info> list = chapters().getBossArray();
    // Bosses beyond the tenth have no place and are not shown; places without a boss stay hidden
    // from the loop above.
    for (size_t i = 0; i < list.size() && i < placeCount; ++i) {
        bosses_[i]->setVisible(true);
        // Must come before setObject, which reads the flag when it chooses the animation.
        bosses_[i]->setPlayDeadAnimation(fighting_);
        bosses_[i]->setObject(list[i]);
    }
    // Cleared after one redraw, so the next one shows the fallen boss lying still and boss replies
    // are followed again.
    fighting_ = false;
    showState();
}

void Zan_LayerUnionDundeonBoss::showState() {
    attackTimes_->setText(shown::count(chapters().getAttackTimes()));
    rewardEffect_->setVisible(chapters().getHaveReward());
}

void Zan_LayerUnionDundeonBoss::canselChapterDundeon(uint32_t bossIndex) {
    for (const auto& boss : bosses_) {
        if (boss->getBossIndex() != bossIndex) boss->setNodeFightVisible(false);
    }
}

void Zan_LayerUnionDundeonBoss::askForRewards(bool ranking) {
    ranking_ = ranking;
    // Listens just while a question of this map is open, because the rewards window sends the same
    // request for itself.
    listen(&Zan_LayerUnionDundeonBoss::onRewards);
    Zan_Message::showWait();
    chapters().cs_familyfight_instance_reward_info();
}

void Zan_LayerUnionDundeonBoss::onRewards(const FamilyfightInstanceRewardInfoReply&) {
    Zan_Message::removeALLMessage();
    // Ended before any window is pushed. Otherwise the list that the rewards window asks for after
    // each opened box would come here too and push another window.
    stopListening(FamilyfightInstanceRewardInfoReply::id);
    // The ranking is decided first, so it opens even when the player has no reward state.
    if (ranking_) return pushLayer(make<Vey_LayerUnionChapterDamageRank>(), Push::onTop);
    if (chapters().getWinReward() == UnionChapterRewardState::none)
        return Zan_Message::showMessage(getText("50000106"));
    pushLayer(make<Zan_LayerUnionChapterReward>(), Push::onTop);
}

void Zan_LayerUnionDundeonBoss::onAttacked(const FamilyfightAttackBossResult& reply) {
    Zan_Message::removeALLMessage();
    // A refused attack ends the wait and leaves the map as it is, with fighting_ unchanged.
    if (reply.result != 1) return;
    fighting_ = true;
    // The reply is const, so the fight is copied before its flags are set, and the copy is then
    // moved into the battle.
    sc_fight fight = reply.fight;
    // The boss stands in the fifth place.
    fight.flags = "000010";
    startBattle(FightKind::unionChapter, {.fight = std::move(fight),
                                          .rewardArray = reply.reward.convert2TemplateValueArray(),
                                          .leftNum = chapters().getAttackTimes()});
}
