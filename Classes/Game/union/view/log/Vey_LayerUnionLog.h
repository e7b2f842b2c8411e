// The union's recent events, one line each with the actor's head, level and the date. It shows the entries
// of the reply that opened it.
#pragma once

#include "Game/ui/view/RowList.h"
#include "Game/ui/view/Zan_LayerWindow.h"
#include "Game/union/data/UnionRecords.h"

class Vey_LayerUnionLog : public Zan_LayerWindow {
public:
    explicit Vey_LayerUnionLog(std::vector<Vey_FamilyLogDtl> entries);

private:
    void bind(LayoutBinder& layout) override;
    void onResetWnd() override;

    std::vector<Vey_FamilyLogDtl> entries_;
    Member<Node> list_;
    RowList rows_;
};

class Vey_NodeUnionLog : public Zan_LayerWindow {
public:
    explicit Vey_NodeUnionLog(const Vey_FamilyLogDtl& entry);

    Size getUnitSize() const;

private:
    void bind(LayoutBinder& layout) override;
    void onResetWnd() override;

    Vey_FamilyLogDtl entry_;
    Member<Node> content_, size_;
    Member<Sprite> icon_;
    Member<Label> level_;
};
