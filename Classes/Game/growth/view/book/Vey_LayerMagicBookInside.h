// One book's page: what the book grants, its entries, and the three forms and the chest of the selected one.
#pragma once

#include "Game/growth/view/book/MagicBookChests.h"
#include "Game/growth/view/book/Vey_NodeMagicBookGer.h"
#include "Game/growth/view/book/Vey_NodeMagicBookGerCard.h"
#include "Game/ui/view/RowList.h"

class Vey_LayerMagicBookInside : public Zan_LayerWindow {
public:
    /// The book must be the manager's last one, to which the requests and replies refer.
    explicit Vey_LayerMagicBookInside(int bookID);

    void onIconClick(const Vey_NodeMagicBookGer& cell);

private:
    void bind(LayoutBinder& layout) override;
    /// Null when there is none.
    Vey_MagicBookData* book() const;
    const Vey_MagicBookGerData* selectedEntry() const;

    void showCover(const Vey_MagicBookData& book);
    void showGers(int index);
    void onResetWnd() override;
    Ref<Node> makeCell(int index) const;
    void setTypeValue(Label& label, int16_t attribute) const;

    void onCloseClick();
    void sc_magicbook_swallow_ger(const MagicBookSwallowGerResult& reply);
    void sc_magicbook_picture_reward(const MagicBookPictureRewardResult& reply);

    static constexpr int entriesPerRow = 5;

    int bookID_;
    int selected_ = 0;
    RowList grid_ = RowList::grid(entriesPerRow);
    std::array<Ref<Vey_NodeMagicBookGerCard>, Vey_MagicBookGerData::formCount> cards_;
    Ref<Vey_NodeMagicBookInsideBox> chest_;

    Member<Label> name_;
    Member<Label> totalsCaption_;
    /// Of the attributes 1 to 8.
    std::array<Member<Label>, 8> totals_;
    Member<Node> coverHolder_;
    Member<Node> lock_;
    Member<Node> gridHolder_;
    std::array<Member<Node>, Vey_MagicBookGerData::formCount> cardHolders_;
    Member<Node> chestHolder_;
};
