// The fighter selection of the union war: a titled member chooses who signs up, or changes them; the others
// see who was chosen.
#pragma once

#include "Game/ui/view/RowList.h"
#include "Game/ui/view/Zan_LayerWindow.h"
#include "Game/union/data/UnionRecords.h"

// Its members are declared here and given their nodes by the overridden bind.
class Zan_LayerUnionWarSelectMember : public Zan_LayerWindow {
public:
    static constexpr int perRow = 4;

    Zan_LayerUnionWarSelectMember();

    void setHeaderString(const std::string& status, const std::string& description);
    /// Keeps the scroll offset.
    void setTableViewReload();
    // Hands out a reference to the window's own list, so copy it if it must outlast the window or
    // a later change to the list.
    const std::vector<uint32_t>& getShown() const { return shown_; }
    // Takes a plain function pointer, so a lambda that captures anything cannot be passed.
    void sortBy(bool (*comesFirst)(const Vey_FamilyMember&, const Vey_FamilyMember&));
    void onConfirmClick();

private:
    void bind(LayoutBinder& layout) override;
    void onResetWnd() override;
    void tick(float seconds) override;
    void showTable();

    std::vector<uint32_t> shown_;
    RowList table_;
    Member<Label> time_, name_, showNum_, statusDescription_;
    Member<Node> scroll_, confirm_, cellSize_;
};

class Zan_NodeUnionWarSelectMember : public Zan_LayerWindow {
public:
    explicit Zan_NodeUnionWarSelectMember(uint32_t roleID);

    // The mark's visibility is itself the selection state that isSelectShown reads back; no
    // separate flag exists, so hiding the mark for any other reason also deselects.
    void setSelectNodeVisible(bool visible) { selected_->setVisible(visible); }
    bool isSelectShown() const { return selected_->isVisible(); }
    void onIconClick();

private:
    void bind(LayoutBinder& layout) override;
    void onResetWnd() override;

    uint32_t roleID_;
    Member<Label> level_, name_, fightPower_;
    Member<Node> selected_;
    Member<Sprite> icon_;
};
