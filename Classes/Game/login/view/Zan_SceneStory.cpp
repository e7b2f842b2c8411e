/*
 * Runs one part of the story from its layout to the step after it. The end of the timeline calls
 * getMessageByStory, which shows the part's line in a dialog, and the dialog's callback is
 * onStoryOver, which picks the next step. The demo fight takes a longer way: it sends a request,
 * the reply starts a battle, and entering this scene again marks it dirty, so that onResetWnd
 * moves on to the loading part.
 */
#include "Game/login/view/Zan_SceneStory.h"

#include "Common/Lookup.h"
#include "Common/text/Format.h"
#include "Common/xml/Table.h"
#include "Game/battle/data/Zan_NetStructFight.h"
#include "Game/login/view/Vey_LayerSelectMonster.h"
#include "Game/login/view/Zan_SceneLoading.h"
#include "Game/login/view/Zan_SceneRoleCreate.h"
#include "Game/ui/RunningScene.h"
#include "Game/ui/view/Zan_LayerTutorialDialog.h"
#include "Game/ui/view/sceneWith.h"
#include "engine/layout/Timelines.h"
#include "engine/scene/Director.h"

namespace {

struct StoryLine {
    int id = 0;
    // 1 puts the speaker on the left, any other value on the right.
    int isLeft = 0;
    std::string text;

    void init(const Zan_XmlNode& node) {
        node.inOrder().read("id", id).read("isleft", isLeft).read("text", text);
    }
};

}  // namespace

Zan_SceneStory::Zan_SceneStory(StoryPart part) : part_(part) {
    listen(&Zan_SceneStory::sc_role_demo_fight);
    // A part outside 1 to 4 gets no layout and no timeline handler.
    if (part < StoryPart::roleCreation || part > StoryPart::loading) return;
    loadLayout(format("ccbfiles/dlg_start_%d.ccbi", static_cast<int>(part)));
    timelines()->setOnComplete([this] {
        timelines()->setOnComplete({});
        getMessageByStory();
    });
}

Ref<Scene> Zan_SceneStory::scene(StoryPart part) {
    return sceneWith(make<Zan_SceneStory>(part));
}

// Also when the battle scene pops.
void Zan_SceneStory::onEnter() {
    Zan_LayerWindow::onEnter();
    dirty();
}

void Zan_SceneStory::onResetWnd() {
    // onEnter also runs when the scene first opens. fightPlayed_ is still false then, which keeps
    // the demo part from being skipped.
    if (part_ == StoryPart::demoFight && fightPlayed_)
        engine::director().replaceScene(scene(StoryPart::loading));
}

void Zan_SceneStory::getMessageByStory() {
    using Speaker = Zan_LayerTutorialDialog::Speaker;
    const auto lines = readRows<StoryLine>("xml/tutorial/tutorial_init.xml", "*|tutorial");
    const StoryLine* line = findBy(lines, &StoryLine::id, static_cast<int>(part_));
    // A part without a line, or with an empty one, goes straight to its next step.
    if (!line || line->text.empty()) return onStoryOver();
    const auto dialog =
        make<Zan_LayerTutorialDialog>(line->text, line->isLeft == 1 ? Speaker::left : Speaker::right);
    dialog->setCallBack(guarded(this, &Zan_SceneStory::onStoryOver));
    engine::runningScene()->addChild(dialog, ZOrder::tutorial);
}

void Zan_SceneStory::onStoryOver() {
    switch (part_) {
        case StoryPart::roleCreation: return engine::director().replaceScene(Zan_SceneRoleCreate::scene());
        case StoryPart::starterPick: return engine::director().replaceScene(Vey_LayerSelectMonster::scene());
        case StoryPart::demoFight: return cs_role_demo_fight();
        // The loading layer is added on top of this scene, where the first two parts replace it.
        case StoryPart::loading: addChild(make<Zan_SceneLoading>()); return;
    }
    logInfo("error story part:{}", static_cast<int>(part_));
}

void Zan_SceneStory::cs_role_demo_fight() {
    setVisible(false);
    send(RoleDemoFight{});
}

void Zan_SceneStory::sc_role_demo_fight(const RoleDemoFightReply& reply) {
    // Set before the result is looked at, because both ways on need it: dirty() below, and onEnter
    // after the battle.
    fightPlayed_ = true;
    // Without a fight the story goes on, rather than leave the screen empty.
    if (reply.result != RoleDemoFightReply::fought) return dirty();
    const Zan_NetStructFight before;
    // Only the stars are copied from the reply, and the other reward fields keep their defaults.
    const p_reward nothingGained{.stars = reply.reward.stars};
    startBattle(FightKind::campaign, {.fight = before.sc_fight_request(reply.fight),
                                      .reward = before.sc_fight_reward(nothingGained, reply.fight.won())});
}
