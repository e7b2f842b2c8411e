// The player's monsters as rows: the collection itself, and the lists from which one monster is chosen.
#pragma once

#include "Game/monsters/view/list/GerListWindow.h"

class Zan_NodeGerList : public GerListWindow, public GerRowHost, public MaterialPicker, public StandUpPicker {
public:
    /// `growth` is the collection. The lists of targets are pushed in place of the window that takes the
    /// choice.
    static Ref<Zan_NodeGerList> create(GerRowType layerType) { return make<Zan_NodeGerList>(layerType); }
    /// Fills the place with that index in the line-up, or among the partners.
    static Ref<Zan_NodeGerList> createStandUp(GerRowType layerType, int pos, bool forPartner);
    /// What the rank-up of that monster could consume.
    static Ref<Zan_NodeGerList> createMaterials(uint16_t typeId, uint64_t uid);

    explicit Zan_NodeGerList(GerRowType layerType);

    /// Whether the table scrolls and the heads open details.
    void setTableTouch(bool enabled);
    void reloadGer();

    void onEnter() override;
    void onCloseClicked() override;

private:
    void bind(LayoutBinder& layout) override;
    void onResetWnd() override;
    std::vector<uint64_t> listedIds() override;
    Ref<Node> makeRow(uint64_t id) override;
    Place placeToFill() const override { return place_; }

    bool isCollection() const { return rowType() == GerRowType::growth; }
    void showTabs();
    void closeOnSuccess(uint8_t result, Reset reset);
    void OnClickUnion();
    void onGerPicClicked();

    Member<Label> count_, pieceCount_;
    Member<MenuItem> monsterTab_;
    Member<Node> pieceTools_, pieceBadge_;
    Place place_;
    uint16_t targetTypeId_ = 0;
    uint64_t targetUid_ = 0;
    bool canTouch_ = true;
};
