// One dungeon on a chapter's map: its boss's card, its stars and its tries. It is hidden until it opens.
#pragma once

#include "Game/pve/data/Zan_DungeonData.h"
#include "Game/ui/view/Zan_LayerWindow.h"

class Vey_NodeAbsolveDoungen : public Zan_LayerWindow {
public:
    Vey_NodeAbsolveDoungen();

    /// Null hides the node.
    void setObject(const Zan_DungeonData* dungeon);
    Node* getShowSprite() const;

private:
    void bind(LayoutBinder& layout) override;
    void showBoss(const Zan_DungeonData& dungeon);
    /// Has the guide point here, or no longer.
    void goTuril(bool isNext);
    void onDungeonClick();

    std::array<Member<Node>, 3> stars_;
    Member<Label> name_;
    Member<Label> number_;
    Member<Label> tries_;
    Member<MenuItem> button_;
    Member<Sprite> backing_;
    Member<Sprite> qualityFrame_;
    Member<Node> markHolder_;
    Member<Node> anchor_;
    uint16_t dungeonId_ = 0;
};
