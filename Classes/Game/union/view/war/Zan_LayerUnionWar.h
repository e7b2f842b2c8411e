// The union war outside the battle: the phase and its countdown, the sign-up, the chosen fighters, the last
// war's result with both sides' lists, the war report and the unions' world ranking.
#pragma once

#include <optional>

#include "Game/ui/view/RowList.h"
#include "Game/ui/view/Zan_LayerWindow.h"
#include "Game/union/data/UnionMessages.h"
#include "Game/union/data/UnionWarMessages.h"

class Zan_LayerUnionWar : public Zan_LayerWindow {
public:
    explicit Zan_LayerUnionWar(bool noOpponent);

    void onSignClick();
    void onLookMemberClick();
    void onWorldRankClick();

private:
    void bind(LayoutBinder& layout) override;
    void onResetWnd() override;
    void hideAll();
    void showResult();
    void showNoBattle(bool signed_);
    void hideOutcome();
    void tickPhase();
    void openSelection();
    void onSigned(const FamilyFightSignResult& reply);
    void onRecords(const FamilyGetFightRecordListReply& reply);
    void onRanking(const FamilyGetListReply& reply);
    void tick(float seconds) override;
    void showOverBar(Ref<Zan_LayerWindow> window);

    bool noOpponent_;
    /// A full-screen window on top, for which the union's bar is put away until it closes.
    Weak<Zan_LayerWindow> overBar_;
    bool hidBar_ = false;
    /// The phase last shown.
    std::optional<UnionWarPhase> shown_;
    bool signEnabled_ = true;
    RowList ranking_;
    bool rankingShown_ = false;

    Member<Button> rankButton_, signButton_, lookButton_;
    Member<Label> time_, status_, statusDescription_, nowScore_, rank_, unionName1_, unionName2_,
        serverName1_, serverName2_, score_;
    Member<Node> pre_, preFight_, fightNull_, nullSigned_, nullNotSigned_, report_, worldRank_, equal_, fail_,
        win_, preSigned_, preSign_, ourList_, enemyList_, rankHolder_, closeTime_;
    std::array<Member<Sprite>, 3> ourScore_, enemyScore_;
};

/// The fighters of one side in a war's result, a row each.
class Zan_LayerUnionFinalList : public Layer {
public:
    Zan_LayerUnionFinalList(Size size, bool isOur);

private:
    RowList rows_;
};

/// A fighter of one side in a war's result.
class Zan_NodeUnionWarResultMember : public Zan_LayerWindow {
public:
    Zan_NodeUnionWarResultMember(bool isOur, const Zan_UnionFighter* fighter);

    Size getNodeSize() const { return size_->getContentSize(); }
    void onRoleInfoClicked();

private:
    void bind(LayoutBinder& layout) override;
    void onResetWnd() override;

    bool isOur_;
    uint32_t roleID_ = 0;
    Member<Node> size_;
    Member<Sprite> face_;
    std::array<Member<Node>, 3> fights_;
    std::array<Member<Node>, 5> stars_;
    Member<Label> level_, score_, name_;
};
