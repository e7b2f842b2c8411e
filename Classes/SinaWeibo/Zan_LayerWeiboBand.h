// Asks the player to bind one of the two Weibo services.
#pragma once

#include "Game/ui/view/Zan_LayerWindow.h"

class Zan_LayerWeiboBand : public Zan_LayerWindow {
public:
    Zan_LayerWeiboBand(std::string_view title, std::string_view text);

    /// Puts the prompt that precedes a share over the running scene.
    static void show();

private:
    void bind(LayoutBinder& layout) override;

    Member<Label> title_;
    Member<Label> text_;
};
