// The small icon of the bounty tasks: an empty place, a monster, or a target. The Moteng's picker uses the
// monster form, whose tap then chooses the monster for production.
#pragma once

#include "Game/monsters/data/GerData.h"
#include "Game/ui/view/Widget.h"

class Vey_HomeTaskGerIcon : public Widget {
public:
    /// An empty place.
    static Ref<Vey_HomeTaskGerIcon> create();
    /// A monster; none gives an empty icon, to measure.
    static Ref<Vey_HomeTaskGerIcon> create(const GerData* monster);
    /// A target.
    static Ref<Vey_HomeTaskGerIcon> createTarget(uint16_t typeID);

    const GerData& getMonster() const { return monster_; }
    bool isPlaceholder() const { return placeholder_; }
    bool getCanSelected() const { return canSelected_; }
    void setCanSelected(bool can) { canSelected_ = can; }
    bool getMoteng() const { return moteng_; }
    void setMoteng(bool moteng) { moteng_ = moteng; }
    bool getIsSelected() const { return selected_; }
    void setIsSelected(bool selected) { selected_ = selected; }
    /// Shows the selection mark.
    void setSelect(bool shown);
    Size getNodeSize() const;

    enum class Form { place, monster, target };
    Vey_HomeTaskGerIcon(Form form, GerData monster);

private:
    void bind(LayoutBinder& layout) override;
    void onIconClick();

    GerData monster_;
    bool placeholder_;
    bool canSelected_ = true;
    bool moteng_ = false;
    bool selected_ = false;
    Member<Sprite> icon_, frame_, type_, rankBadge_;
    Member<Label> level_, rank_;
    Member<Node> cellSize_, selectMark_;
};
