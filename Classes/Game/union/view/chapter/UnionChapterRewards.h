// The chapter's rewards: a grid of boxes, of which the player opens one that nobody has opened, and the
// extra reward that every member takes; and the members' damage ranking.
#pragma once

#include "Game/ui/view/RowList.h"
#include "Game/ui/view/Zan_LayerWindow.h"
#include "Game/union/data/UnionChapterMessages.h"

// One box of the grid. It keeps the index alone and reads content and state from the chapter data
// when they are needed.
class Zan_NodeUnionChapterReward : public Zan_LayerWindow {
public:
    Zan_NodeUnionChapterReward();

    void setObject(const family_instance_reward& box);
    Size getNodeSize() const { return size_->getContentSize(); }
    uint32_t getRewardIndex() const { return index_; }
    void onOpenClick();
    void onIconClick();

private:
    void bind(LayoutBinder& layout) override;

    // The index used in requests and lookups, taken from the box data. It is not the place in the
    // grid, and it is 0 until setObject has run.
    uint32_t index_ = 0;
    Member<Node> size_, reward_;
    Member<Label> number_, roleName_;
    Member<MenuItem> box_;
    Member<Sprite> icon_, frame_, closedLook_, openLook_;
};

class Zan_LayerUnionChapterReward : public Zan_LayerWindow {
public:
    // Used both for the number of rows and for placing the boxes, so the two agree.
    static constexpr int columns = 4;

    Zan_LayerUnionChapterReward();

    Zan_NodeUnionChapterReward* getBox(int index) const;
    void onExrewardClick();

private:
    void bind(LayoutBinder& layout) override;
    void onResetWnd() override;
    void showExtraTaken();

    Ref<ScrollView> view_;
    // In the order of the stored list, which onResetWnd relies on when it pairs them by position.
    std::vector<Ref<Zan_NodeUnionChapterReward>> boxes_;
    Member<Node> container_;
    Member<Label> extraNumber_;
    Member<Sprite> extraIcon_;
    Member<Button> getButton_;
};

// One row of the ranking. It owns a copy of its line, so a redraw does not depend on the list it
// came from.
class Zan_NodeUnionChapterDamageRank : public Zan_LayerWindow {
public:
    Zan_NodeUnionChapterDamageRank(instance_damage_info line, int rank);

    Size getNodeSize() const { return size_->getContentSize(); }

private:
    void bind(LayoutBinder& layout) override;
    void onResetWnd() override;

    instance_damage_info line_;
    // The place as shown, counted from 1.
    int rank_;
    Member<Node> size_;
    Member<Label> number_, name_, damage_, kills_;
};

class Vey_LayerUnionChapterDamageRank : public Zan_LayerWindow {
public:
    Vey_LayerUnionChapterDamageRank();

    int numberOfCellsInTableView() const { return list_.getCount(); }

private:
    void bind(LayoutBinder& layout) override;
    void onResetWnd() override;

    RowList list_;
    Member<Node> container_;
};
