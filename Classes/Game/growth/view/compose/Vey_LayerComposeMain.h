// The compose hub: the two random tables and mega compose as tabs, and the way to its neighbours.
#pragma once

#include "Common/audio/Vey_RoleSoundSystem.h"
#include "Game/growth/data/ComposeMaterials.h"
#include "Game/monsters/view/list/GerRowHosts.h"
#include "Game/player/view/Vey_FunctionMainWnd.h"
#include "Game/ui/view/RowList.h"

class Vey_LayerComposeMain : public Vey_FunctionMainWnd,
                             public MegaMaterialTaker,
                             public Voiced<Voice::compose> {
public:
    Vey_LayerComposeMain();

    // For the table on show.

    Label* getTargetItemCost() const;
    Label* getGoldNum() const;
    /// Marks the kind that the table holds.
    void showKind(ComposeKind kind);

    /// Leaves the place empty for a kind that has no random table.
    void goComposePlatform(ComposeKind kind);
    void onFormulaClicked() { goComposePlatform(ComposeKind::unknown); }

    // For mega compose's target icons and material list.

    /// Also takes the material out.
    void resetMegaTargetGerTypeID(uint16_t typeID);
    void resetMegaMaterialGerID(uint64_t uid) override;
    /// Shows the parts of the open tab.
    void updatebtn() override;

    void onEnter() override;

private:
    enum Tab { randomTab, tabOfThree, megaTab, tabCount };

    void bind(LayoutBinder& layout) override;
    void bindMega(LayoutBinder& layout);
    void openTab(Tab tab);
    void showTable(const Ref<Zan_LayerWindow>& table);
    void onResetWnd() override;

    void onMegaClicked();
    const p_compose_mega_config* megaConfig() const;
    /// The monster that the selected target is made from, or null.
    const p_ger_unit* megaMaterialKind() const;
    void dropUnusableMaterial();
    void showMegaTarget();
    void showMegaCosts();
    void showMegaMaterial();
    void onMegaPutClick();
    void onMegaClick();
    void sc_combine_do_mega(const CombineDoMegaResult& reply);
    void onCallbackAnimation(uint16_t product);

    void onMirrorClick();
    void onResolveClick();

    std::array<Member<MenuItem>, tabCount> tabButtons_;
    Member<MenuItem> monsterButton_, equipmentButton_;
    /// Shown with either table, and with mega compose.
    std::array<Member<Node>, 3> tableParts_;
    std::array<Member<Node>, 4> megaParts_;
    Member<Node> container_, batchRow_;
    Member<Label> cost_, coins_;

    Member<Node> strip_, targetCard_, materialCard_, selected_, unselected_, changeMenu_, megaEffect_;
    std::array<Member<Node>, megaCostSlots> costSlots_;
    Member<Label> targetName_, materialName_, putText_;
    RowList targets_ = RowList::horizontal();

    Weak<Zan_LayerWindow> table_;
    Tab tab_ = randomTab;
    uint16_t megaTarget_ = 0;
    uint64_t megaMaterial_ = 0;
};
