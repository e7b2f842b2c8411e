// The settings: a list of the switches and services that the server and the channel offer.
#pragma once

#include "Game/player/data/ProfileMessages.h"
#include "Game/ui/view/RowList.h"
#include "Game/ui/view/Zan_LayerWindow.h"

class Zan_LayerSettingMain : public Zan_LayerWindow {
public:
    Zan_LayerSettingMain();

    void cs_gift_request(const std::string& code);
    void onEnter() override;

private:
    void bind(LayoutBinder& layout) override;
    void onResetWnd() override;
    void onSoldClick();
    void sc_gift_request(const GiftRequestResult& reply);

    Member<Node> panel_;
    RowList rows_;
    std::string lastGiftCode_;
};
