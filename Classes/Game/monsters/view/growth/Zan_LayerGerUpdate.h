// The level-up window, in which one monster eats up to twenty others. It takes the whole screen.
#pragma once

#include "Game/monsters/data/GerGrowth.h"
#include "Game/monsters/view/growth/GerGrowthWindow.h"
#include "Game/monsters/view/list/GerRowHosts.h"
#include "Game/ui/view/Pager.h"
#include "engine/nodes/Particles.h"

struct GerEatResult;

class Zan_LayerGerUpdate : public GerGrowthWindow, public LevelUpTargetTaker, public FoodTaker {
public:
    /// From the team, a swipe leads through the monsters of its slots.
    enum class From { elsewhere, team };

    /// Null for uid 0.
    static Ref<Zan_LayerGerUpdate> create(uint64_t uid, From from);
    Zan_LayerGerUpdate(uint64_t uid, From from);

    /// Another target, from the monster list.
    void readLoadGer(uint64_t uid) override;
    /// Shows the food and what it would bring.
    void reloadData() override;
    /// False when twenty are chosen already.
    bool addData(uint64_t uid);
    void removeData(uint64_t uid) { std::erase(*food_, uid); }

    void onEnter() override;
    void onExit() override;

private:
    void bind(LayoutBinder& layout) override;
    void onResetWnd() override;
    void onCollectionChanged() override;

    void moveIndex(int page);
    bool setGerUid(uint64_t uid);
    void showGer(const GerData& target);
    void showNextExp(const GerData& target);

    const GerData* targetOfTap();
    void onUpdateClick();
    void cs_ger_eat();
    void onAutoUpdateClick();
    void autoAdd();
    void onListClick();
    void onChangeGer();
    void close();

    void sc_ger_eat(const GerEatResult& reply);
    void playDevouring();
    void reloadShow(const GerData& target);
    void changeLevel();

    Member<Label> name_, level_, attack_, life_, gain_, nextExp_;
    Member<Button> devour_, autoAdd_;
    Member<ProgressTimer> bar_;
    Member<engine::Particles> levelBurst_;
    Member<Node> light_, effect_, pageArea_, leftArrow_, rightArrow_;
    std::array<Member<Node>, mostGerFood> slots_, slotEffects_;
    Pager pager_;
    GerIds pages_;
    /// Shared with the list in which it is ticked.
    const std::shared_ptr<GerIds> food_ = std::make_shared<GerIds>();
    /// The wait box while the food is chosen, in the next frame.
    Weak<Node> choosing_;
    /// Trails the real level while the bar runs.
    int shownLevel_ = 0;
    bool teamMode_;
    bool eating_ = false;
    bool headerWasVisible_;
};
