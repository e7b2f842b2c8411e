// The damage ranking of a Twins war, and the box that a victory leaves beside the final ranking.
#pragma once

#include <functional>

#include "Game/raids/data/TwinsMessages.h"
#include "Game/ui/view/RowList.h"
#include "Game/ui/view/Zan_LayerWindow.h"

/// Rows of the Twins ranking in the order given; the row that `isOwn` picks has the player's own look.
void showTwinsRanks(RowList& rows, Node* holder, const std::vector<Vey_Twins_Rank_Del>& ranks,
                    const std::function<bool(const Vey_Twins_Rank_Del&)>& isOwn);

class Vey_LayerTwinsDamage : public Zan_LayerWindow {
public:
    /// Highest score first; equal scores keep the server's order.
    explicit Vey_LayerTwinsDamage(std::vector<Vey_Twins_Rank_Del> ranks);

protected:
    void bind(LayoutBinder& layout) override;
    void onResetWnd() override;

private:
    std::vector<Vey_Twins_Rank_Del> ranks_;
    RowList rows_;
    Member<Node> content_;
};

class Vey_LayerTwinsReward : public Zan_LayerWindow {
public:
    enum Kind { afterWar = 0, fromSignUp = 1 };

    explicit Vey_LayerTwinsReward(Kind kind);
    void setData(std::span<const Vey_Twins_Box_info> boxes);

protected:
    void bind(LayoutBinder& layout) override;
    void onResetWnd() override;

private:
    void onOpened(const BossRaidOpenBoxReply& reply);
    void onCloseClick();

    Kind kind_;
    std::vector<Vey_Twins_Box_info> boxes_;
    RowList rows_;
    Member<Node> content_;
    Member<Label> boxName_, rank_, closeCaption_;
    Member<MenuItem> box_;
};
