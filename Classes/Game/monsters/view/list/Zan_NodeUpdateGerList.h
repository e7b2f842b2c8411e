// The list in which the monsters to be eaten by a level-up are ticked. It is pushed in place of a FoodTaker.
#pragma once

#include <memory>

#include "Game/monsters/view/list/GerListWindow.h"

class Zan_NodeUpdateGerList : public GerListWindow, public FoodPicker {
public:
    /// The ids in the order of their choice. The opener sees every change at once.
    using Selection = std::shared_ptr<std::vector<uint64_t>>;

    Zan_NodeUpdateGerList(Selection selection, uint64_t eaterUid);

    const std::vector<uint64_t>& getSoldList() const { return *selection_; }
    bool changeSelect(uint64_t uid) override;
    void onCloseClicked() override;

private:
    void bind(LayoutBinder& layout) override;
    void onResetWnd() override;
    std::vector<uint64_t> listedIds() override;
    Ref<Node> makeRow(uint64_t id) override;
    void showCount();

    Member<Label> count_;
    Selection selection_;
    uint64_t eaterUid_;
};
