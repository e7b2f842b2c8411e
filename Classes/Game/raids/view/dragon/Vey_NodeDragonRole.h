// The panel of a party member on the Dragon raid's windows: his portrait, name, level and nature.
#pragma once

#include "Game/raids/data/RaidRecords.h"
#include "Game/ui/view/Zan_LayerWindow.h"

class Vey_NodeDragonRole : public Zan_LayerWindow {
public:
    explicit Vey_NodeDragonRole(RaidPlayerKey key);

protected:
    void bind(LayoutBinder& layout) override;
    void onResetWnd() override;

private:
    RaidPlayerKey key_;
    Member<Sprite> icon_, nature_;
    Member<Label> name_, level_;
};
