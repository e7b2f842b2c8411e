// The rewards of ten set-offs, which land one after another from the top, each row a set-off.
#pragma once

#include "Game/player/data/Zan_RewardData.h"
#include "Game/ui/view/Zan_LayerWindow.h"

/// One set-off's rewards: up to four.
class Zan_NodeBlessOnce : public Zan_LayerWindow {
public:
    Zan_NodeBlessOnce();

    void setRewardData(const Zan_RewardData& reward, int number);
    int getBlessTimes() const { return number_; }
    Size getNodeSize() const;

private:
    static constexpr size_t slots = 4;

    void bind(LayoutBinder& layout) override;

    Member<Label> blessTimes_;
    Member<Node> size_;
    std::array<Member<Node>, slots> roots_, icons_;
    std::array<Member<Sprite>, slots> pieces_;
    std::array<Member<Label>, slots> texts_;
    int number_ = 0;
};

class Zan_LayerBlessTenTimes : public Zan_LayerWindow {
public:
    Zan_LayerBlessTenTimes();

    /// Builds the rows and plays them; OK shows once the tenth has landed.
    void setRewardContainer(std::vector<Zan_RewardData> rewards);

private:
    void bind(LayoutBinder& layout) override;
    void onLanded(int tag);

    Member<Node> scrollHolder_;
    Member<Button> ok_;
    Ref<ScrollView> view_;
    std::vector<Zan_RewardData> rewards_;
    float rowHeight_ = 0;
    float offset_ = 0;
};
