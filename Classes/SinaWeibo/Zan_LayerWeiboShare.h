// Shows what is about to be posted to Weibo, and the coins that the share earns.
#pragma once

#include "Game/ui/view/Zan_LayerWindow.h"
#include "SinaWeibo/ShareMessages.h"

class Zan_LayerWeiboShare : public Zan_LayerWindow {
public:
    /// Type 0 is a level-up. The amount starts as what a share earns at the player's level.
    explicit Zan_LayerWeiboShare(std::string_view message, uint16_t type = 0);

    uint16_t getType() const { return type_; }
    void setString(std::string_view message, std::string_view amount);

    /// How the post went.
    void onSuccess();
    void onFail();

private:
    void bind(LayoutBinder& layout) override;
    void onConfirmClicked();
    void sc_weibo_shared(const WeiboSharedResult& reply);

    uint16_t type_;
    Member<Label> message_;
    Member<Label> money_;
    Member<Label> moneyCaption_;
};
