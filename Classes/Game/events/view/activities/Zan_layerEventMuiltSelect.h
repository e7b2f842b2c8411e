// The picker of a row whose options the player chooses before drawing it, and one option of it.
#pragma once

#include "Game/events/data/ActivityRules.h"
#include "Game/ui/view/RowList.h"
#include "Game/ui/view/Zan_LayerWindow.h"

class Zan_layerEventMuiltSelect : public Zan_LayerWindow {
public:
    /// Null while the activity is not in the list.
    static Ref<Zan_layerEventMuiltSelect> create(int activityID, int drawID);
    Zan_layerEventMuiltSelect(uint16_t activityID, uint16_t drawID);

    /// Runs on a commit with enough choices, while the target lives.
    void setCallBack(Node* target, std::function<void()> callback);
    /// Picks an option, or puts it back.
    void onCheck(const ActivityEntry& option);

private:
    void bind(LayoutBinder& layout) override;
    void onResetWnd() override;
    Zan_MoneyEevntUnit* unit() const;
    void onCommitClicked();
    void onCloseClick();

    Member<Label> title_;
    Member<Node> options_;
    RowList list_ = RowList::grid(4);
    uint16_t activityID_;
    uint16_t drawID_;
    Weak<Node> target_;
    std::function<void()> callback_;
};

class Zan_layerEventMuiltSelectUnit : public Zan_LayerWindow {
public:
    Zan_layerEventMuiltSelectUnit(uint16_t activityID, uint16_t drawID, const ActivityEntry& option);

    Size getNodeSize() const;
    /// Shows whether the option is chosen, and covers it when it can no longer be.
    void setDark();

private:
    void bind(LayoutBinder& layout) override;

    Member<Label> name_;
    Member<Sprite> icon_, frame_;
    Member<Node> dark_, size_;
    Member<MenuItem> check_;
    uint16_t activityID_;
    uint16_t drawID_;
    ActivityEntry option_;
};
