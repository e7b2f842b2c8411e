// The month cards' activity page: buy a card at its price, see its days, and claim its reward once a day.
#pragma once

#include "Game/shop/data/MonthCardMessages.h"
#include "Game/ui/view/Zan_LayerWindow.h"

class Vey_MonthCardData;

class Vey_LayerMonthCard : public Zan_LayerWindow {
public:
    Vey_LayerMonthCard();

private:
    void bind(LayoutBinder& layout) override;
    void onResetWnd() override;
    static void confirmBuy(MonthCard which);
    static void setButtonName(Button* button, const std::string& text, bool enabled);
    void claim(MonthCard card, std::string_view animation);
    static Vey_MonthCardData* data();

    Member<Label> leftBigDay_, leftLittleDay_, bigPrice_, litPrice_;
    Member<Button> bigGet_, litGet_;
    Member<Node> nodeGet_, noMonthCard_, hasMonthCard_, buyBigReward_, nodBuyBig_;
};
