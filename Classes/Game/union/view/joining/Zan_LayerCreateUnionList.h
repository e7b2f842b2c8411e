// The way into a union for a player who has none: the ranking of this server's unions page by page, or the
// unions found by name, each with a button to apply or to withdraw; the time until the player may join
// again after leaving one; and the founding of a new one.
#pragma once

#include "Game/ui/view/RowList.h"
#include "Game/ui/view/Zan_LayerWindow.h"
#include "Game/union/data/UnionMessages.h"

class Zan_LayerCreateUnionList : public Zan_LayerWindow {
public:
    Zan_LayerCreateUnionList();

    /// Every second; hides the wait once it has passed.
    void tickColdTime();
    /// Back to the home page.
    void close() { popLayer(Reset::no); }

private:
    void bind(LayoutBinder& layout) override;
    void onResetWnd() override;
    void showRows();
    /// A further page once the player has pulled the list past its end and let go.
    void scrollViewDidScroll();

    void sc_family_get_list(const FamilyGetListReply& reply);
    void sc_family_search_by_family_name(const FamilySearchResult& reply);
    void sc_family_get_info(const FamilyGetInfoReply& reply);
    void sc_family_agree_join(const FamilyAgreeJoinResult& reply);
    /// For the rows, with the manager's applied marks.
    void sc_family_request_join(const FamilyRequestJoinResult& reply);
    void sc_family_cancel_join(const FamilyCancelJoinResult& reply);

    void onSearchClicked();
    void onCreateUnionClicked();

    Member<EditBox> search_;
    Member<Label> coldTime_;
    Member<Node> cold_, holder_;
    RowList list_;
    /// A copy: the manager empties its list when it asks for the first page.
    std::vector<Vey_FamilySummary> shown_;
    float rowHeight_;
    bool loading_ = false;
    bool searchMode_ = false;
};

/// One union of the list.
class Zan_NodeUnionSummary : public Zan_LayerWindow {
public:
    explicit Zan_NodeUnionSummary(const Vey_FamilySummary& summary);

    Size getUnitSize() const;

private:
    void bind(LayoutBinder& layout) override;
    void onResetWnd() override;
    void onApplayClicked();
    void onCancelApplayClicked();

    Vey_FamilySummary summary_;
    Member<Node> size_, notApply_, applied_;
    Member<Label> rank_, name_, ownerName_, number_, fightPower_, slogan_, level_;
};

/// Founding a union, over the list.
class Zan_LayerUnionCreate : public Zan_LayerWindow {
public:
    Zan_LayerUnionCreate();

private:
    void bind(LayoutBinder& layout) override;
    void onResetWnd() override;
    void onCreateClick();
    void sc_family_create(const FamilyCreateResult& reply);

    Member<EditBox> name_;
    Member<Label> needGold_;
};
