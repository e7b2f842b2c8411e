// A boss of the chapter on its map: its name, picture and blood bar, a pop-up with its battle button, and
// the look of its fall.
#pragma once

#include "Game/ui/view/Zan_LayerWindow.h"
#include "Game/union/data/UnionChapterMessages.h"

/// The colour of a boss's blood bar, from the share of blood left, 0 to 1.
enum class BloodLook { dead, red, orange, yellow, green };
BloodLook bloodLookOf(double ratio);

class Zan_NodeUnionDundeonBossUnit : public Zan_LayerWindow {
public:
    Zan_NodeUnionDundeonBossUnit();

    void setObject(const family_instance_boss_info& boss);
    uint32_t getBossIndex() const { return boss_.bossIndex; }
    void setNodeFightVisible(bool visible) { fight_->setVisible(visible); }
    bool isNodeFightVisible() const { return fight_->isVisible(); }
    bool getPlayDeadAnimation() const { return playDead_; }
    void setPlayDeadAnimation(bool play) { playDead_ = play; }
    BloodLook getBloodLook() const { return look_; }
    void onDungeonClick();
    void onBattleClick();

    void onEnter() override;
    void onExit() override;

private:
    void bind(LayoutBinder& layout) override;

    family_instance_boss_info boss_;
    bool playDead_ = false;
    BloodLook look_ = BloodLook::green;
    Member<Node> size_, dead_, hp_, fight_;
    Member<Label> name_;
    Member<MenuItem> button_;
    Member<ProgressTimer> bar_;
    Member<Sprite> face_;
    std::array<Member<Sprite>, 4> barLooks_;
};
