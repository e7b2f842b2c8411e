// The list in which the player picks one monster or item as a material. The caller chooses and sorts the
// candidates.
#pragma once

#include "Game/monsters/view/pickers/Vey_NodeSelect.h"
#include "Game/ui/view/RowList.h"
#include "Game/ui/view/Zan_LayerWindow.h"

class Vey_LayerSelectMaterial : public Zan_LayerWindow, public Vey_NodeSelectDelegate {
public:
    /// `selected` is the material that is in the slot already, or 0. Another layout has "chapterText",
    /// "node_selected" above "node_list", and the selector "onCloseClick".
    Vey_LayerSelectMaterial(std::vector<uint64_t> candidates, uint64_t selected, ComposeKind kind,
                            std::string_view layout = "ccbfiles/gui_main_itemlist5.ccbi");

    void setTitle(std::string_view title);
    /// Hears the pick, after which the picker closes. It must outlive the picker, as the window that pushes
    /// it does.
    void setDelegate(Vey_NodeSelectDelegate* delegate) { delegate_ = delegate; }

    void onNodeSelected(uint64_t uid, ComposeKind kind) override;

protected:
    void bind(LayoutBinder& layout) override;
    void onResetWnd() override;
    // Each may answer null.
    virtual Ref<Vey_NodeSelect> makeRow(uint64_t uid);
    virtual Ref<Vey_NodeSelect> makeSelectedRow();

    std::vector<uint64_t> candidates_;
    uint64_t selected_;
    ComposeKind kind_;
    Vey_NodeSelectDelegate* delegate_ = nullptr;

private:
    void check2UpList();

    Member<Label> title_;
    Member<Node> listHolder_;
    Member<Node> selectedHolder_;
    RowList list_;
};
