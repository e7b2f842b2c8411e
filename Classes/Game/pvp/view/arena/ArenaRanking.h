// The arena's ladder: the list of opponents, one row per player with fight, check and compare buttons, and
// the offer of more challenges when none is left.
#pragma once

#include "Game/pvp/data/ArenaMessages.h"
#include "Game/ui/view/RowList.h"
#include "Game/ui/view/Zan_LayerWindow.h"

/// One player of the ladder. The layout tells the top three and the top ten apart.
class Zan_NodePVPInfo : public Zan_LayerWindow {
public:
    static Ref<Zan_NodePVPInfo> create(const Zan_DataPVPRank& record, bool tutorial);
    Zan_NodePVPInfo(const Zan_DataPVPRank& record, bool tutorial);

    void refreshData(const Zan_DataPVPRank* record = nullptr);
    void setReward(Label& label) const;

    static std::string_view layoutOf(uint16_t rank);

private:
    void bind(LayoutBinder& layout) override;
    void onResetWnd() override { refreshData(); }
    bool isOwn() const;

    void onFightClicked();
    void onCheckClicked();
    void onCompareClick();

    Zan_DataPVPRank record_;
    bool tutorial_;
    Member<Sprite> head_;
    Member<Label> rank_, level_, power_, name_, title_, reward_;
    Member<Node> enemy_, friend_, battle_, check_;
    Member<Menu> menu_;
};

/// The opponents that the arena manager has, scrolled to the first one that may be challenged.
class Zan_LayerPVPRanking : public Zan_LayerWindow {
public:
    static Ref<Zan_LayerPVPRanking> create(Size size) { return make<Zan_LayerPVPRanking>(size); }
    explicit Zan_LayerPVPRanking(Size size);

    void setScrollSize(Size size);
    void refreshRestCount() {}
    int getOwnIndex() const { return ownIndex_; }
    float getScroll() const { return list_.getScroll(); }

private:
    void bind(LayoutBinder& layout) override;
    void onResetWnd() override;

    Node* root_ = nullptr;
    Size cellSize_;
    int ownIndex_ = -1;
    RowList list_;
    Member<Label> description_;
    Member<Node> holder_;
};

/// Offers items that restore challenges, else the purchase of more, else tells why there is none.
void offerChallengePurchase(Zan_LayerWindow* window);
/// How far the ladder opens scrolled, in rows: to the first that may be challenged, one less above the
/// player's own first place; a single row shows from the top.
float ladderStartRows(const std::vector<Zan_DataPVPRank>& list, uint32_t ownRoleID);
