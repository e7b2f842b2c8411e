// The awakening window: a seven-star monster's slots, and the price of the next one.
#pragma once

#include "Game/monsters/view/growth/GerGrowthWindow.h"
#include "Game/ui/view/RowList.h"

struct AwakeTables;

class Vey_LayerAwakeMain : public GerGrowthWindow {
public:
    explicit Vey_LayerAwakeMain(uint64_t uid);

    void onEnter() override;
    void onExit() override;

private:
    void bind(LayoutBinder& layout) override;
    void onResetWnd() override;
    void onCollectionChanged() override;
    void showCosts(const GerData& monster);
    Ref<Node> makeRow(int index) const;
    void onStartAwakeClick();

    Member<Node> card_, costArea_, listArea_, effect_;
    Member<Button> awaken_;
    std::array<Member<Node>, 5> costs_;
    RowList slots_;
};
