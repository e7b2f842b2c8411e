// An achievement, as a row of the achievement lists and as the pop-up that announces it on the main scene.
#pragma once

#include "Game/player/data/TaskMessages.h"
#include "Game/ui/view/Zan_LayerWindow.h"

namespace engine {
class Particles;
}

/// What the row and the pop-up both show.
class AchievementFace : public Zan_LayerWindow {
protected:
    explicit AchievementFace(const Vey_TaskServerData& task) : task_(task) {}

    void bind(LayoutBinder& layout) override;
    /// The title, description, pictures and first reward. False without a template.
    bool showTask();

    Member<Label> title_, description_, progress_, rewardName_;
    Member<Sprite> head_, rewardHead_;
    Vey_TaskServerData task_;
};

class Vey_LayerAchievementItem : public AchievementFace {
public:
    explicit Vey_LayerAchievementItem(const Vey_TaskServerData& task);

private:
    void bind(LayoutBinder& layout) override;
    void onResetWnd() override;

    Member<MenuItem> claim_;
    Member<Node> done_, claimed_, glow_;
    std::array<Member<engine::Particles>, 4> sparkles_;
};

class Vey_AchievementComplate : public AchievementFace {
public:
    /// Null without a template's layout.
    static Ref<Vey_AchievementComplate> create(const Vey_TaskServerData& task);
    explicit Vey_AchievementComplate(const Vey_TaskServerData& task);

    void onEnter() override;

private:
    void onResetWnd() override;

    bool played_ = false;
};
