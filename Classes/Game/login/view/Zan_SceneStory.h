// One part of the opening story: a short scene, a spoken line, and then the step that it leads to.
#pragma once

#include "Game/login/data/RoleCreationMessages.h"
#include "Game/ui/view/Zan_LayerWindow.h"

/// Named after what follows it. The numbers are those of the layouts and of the lines.
enum class StoryPart { roleCreation = 1, starterPick, demoFight, loading };

class Zan_SceneStory : public Zan_LayerWindow {
public:
    explicit Zan_SceneStory(StoryPart part);

    static Ref<Scene> scene(StoryPart part);

private:
    void onEnter() override;
    void onResetWnd() override;
    void getMessageByStory();
    void onStoryOver();
    void cs_role_demo_fight();
    void sc_role_demo_fight(const RoleDemoFightReply& reply);

    StoryPart part_;
    bool fightPlayed_ = false;
};
