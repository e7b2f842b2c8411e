// The campaign's main window: the chapters of one difficulty as a column of islands, the first at the bottom.
#pragma once

#include "Game/player/view/Vey_FunctionMainWnd.h"
#include "Game/pve/data/Vey_AbsolvedInterface.h"
#include "engine/controls/TableView.h"

class Vey_LayerAbsolvedIland : public Vey_FunctionMainWnd {
public:
    explicit Vey_LayerAbsolvedIland(Vey_AbsolvedInterface& campaign);
    ~Vey_LayerAbsolvedIland() override;

    /// The map has no close control: the back key leaves it as the command bar's home does, back to the
    /// screen the player opened it from.
    bool onBackKey() override;

private:
    enum class Scroll { toProgress, toLastPlace };

    void bind(LayoutBinder& layout) override;
    void onResetWnd() override;
    void initData(int type, Scroll scroll);
    void tableCellAtIndex(Node& cell, int index) const;
    void rememberPlace() const;

    void onEasyChapterSelect();
    void onHardChapterSelect();

    Member<Node> list_;
    Member<Node> easyMark_;
    Member<Node> hardMark_;
    Ref<TableView> table_;
    Weak<Vey_AbsolvedInterface> campaign_;
    int type_ = ChapterType::easy;
};
