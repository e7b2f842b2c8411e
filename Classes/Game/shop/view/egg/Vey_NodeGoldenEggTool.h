// A tool slot of the golden egg: a hammer to choose, or a use item to switch on for the next smash, with
// how many the bag holds.
#pragma once

#include "Game/ui/view/Zan_LayerWindow.h"
#include "engine/controls/MenuItem.h"
#include "engine/nodes/Sprite.h"

class Vey_NodeGoldenEggTool : public Zan_LayerWindow {
public:
    /// The notification that the chosen hammer changed.
    static constexpr std::string_view hammerChanged = "Vey_NodeGoldenEggTool";

    explicit Vey_NodeGoldenEggTool(uint32_t itemId);

    void setUseNodeVisible();

private:
    void init() override;
    void bind(LayoutBinder& layout) override;
    void onResetWnd() override;
    void onEnter() override;
    void onExit() override;
    void onClick();
    bool isHammer() const;

    uint32_t itemId_;
    Member<Node> useNode_, toolNode_, inUse_;
    Member<Sprite> icon_, frame_, useIcon1_, useIcon2_;
    Member<Label> name_, nature1_, nature2_, itemNum_;
    Member<MenuItem> menuItem_;
    Color nature1Color_, nature2Color_, itemNumColor_, nameColor_;
    Ref<engine::SpriteFrame> normalFrame_, selectedFrame_;
};
