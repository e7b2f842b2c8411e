// Levels a rune, which eats up to five others, and shows beforehand what that would give.
#pragma once

#include "Game/items/data/ForgeRules.h"
#include "Game/items/data/ItemGrowthMessages.h"
#include "Game/items/view/rows/RowHosts.h"

class Zan_LayerStoneLevelUp : public Zan_LayerWindow, public RuneTaker {
public:
    explicit Zan_LayerStoneLevelUp(uint64_t runeUid);

    void setItemId(uint64_t mainRune) override;
    void setSmallItemId(int slot, uint64_t material) override;

private:
    void bind(LayoutBinder& layout) override;
    void onResetWnd() override;
    const ItemData* rune() const;
    /// Shows where the rune stands, and where the food would bring it.
    void caculateAddExp(const ItemData& rune);
    void showAttributeRows(const ItemData& rune, int levelAfter);
    void showExperience(const ItemData& rune, uint32_t gain, int levelAfter);

    void openFoodPicker(int slot);
    void onAutoAdd();
    void onLevelUp();
    void sendRequest();
    void sc_stone_eat(const StoneEatResult& reply);

    uint64_t uid_;
    RuneFood food_{};
    /// The food was not picked by hand, so none of it may be wasted.
    bool automatic_ = false;
    /// Where the bar starts to climb at the next redraw, after a meal.
    std::optional<float> climbFrom_;
    int shownLevel_ = 0;

    Member<Node> icon_, missingTip_, light_;
    Member<Label> name_, level_, levelGain_, exp_, expGain_;
    Member<ProgressTimer> bar_, previewBar_;
    std::array<Member<Node>, runeFoodSlots> foodIcons_;
    std::array<Member<Label>, runeFoodSlots> foodNames_;
    std::array<Member<Sprite>, 2> attributeIcons_;
    std::array<Member<Label>, 2> attributeValues_, attributeGains_;
};
