// A row of the damage rankings of the Dragon and Twins raids: the player, his server and level, and his
// damage with its share. The player's own row has a look of its own.
#pragma once

#include "Game/raids/data/DragonMessages.h"
#include "Game/raids/data/TwinsMessages.h"
#include "Game/ui/view/Zan_LayerWindow.h"

class Vey_NodeDragonDamage : public Zan_LayerWindow {
public:
    enum Kind { own = 0, other = 1 };

    explicit Vey_NodeDragonDamage(Kind kind);

    void setData(const Vey_Carlos_Player& player);
    void setData(const Vey_Twins_Rank_Del& row);
    Size getNodeSize() const { return size_->getContentSize(); }

protected:
    void bind(LayoutBinder& layout) override;

private:
    void showServer(const std::string& name, int32_t serverID);
    void showDamage(int level, int64_t damage, double share);

    Member<Node> size_;
    Member<Label> name_, server_, level_, result_;
};
