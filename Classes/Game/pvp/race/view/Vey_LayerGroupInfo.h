// A list pop-up with a title, whose layout and rows its opener gives: the world king's finals show a
// group's players or a match's fights in it.
#pragma once

#include "Game/player/view/Vey_FunctionMainWnd.h"
#include "Game/ui/view/RowList.h"

/// What the pop-up lists.
struct GroupInfoRows {
    size_t count = 0;
    RowList::MakeRow makeRow;
};

class Vey_LayerGroupInfo : public Zan_LayerWindow {
public:
    /// Null when the title or the layout is missing, or the layout cannot be read.
    static Ref<Vey_LayerGroupInfo> create(int kind, std::string title, std::string layoutFile,
                                          std::optional<GroupInfoRows> rows);

    Vey_LayerGroupInfo(int kind, std::string title, std::string layoutFile,
                       std::optional<GroupInfoRows> rows);

    int getKind() const { return kind_; }
    bool isLoaded() const { return loaded_; }

private:
    void bind(LayoutBinder& layout) override;
    void onResetWnd() override;

    int kind_;
    std::string title_;
    std::optional<GroupInfoRows> rows_;
    bool loaded_ = false;
    RowList list_;
    Member<Node> container_;
    Member<Label> groupTitle_;
};
