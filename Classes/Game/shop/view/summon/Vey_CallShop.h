// The summon window: tabs over the monster, equipment and trainer-equipment summon pages, and one that
// goes to recharge. Marks show which boxes the player holds tickets for.
#pragma once

#include "Common/audio/Vey_RoleSoundSystem.h"
#include "Game/player/view/Vey_FunctionMainWnd.h"
#include "Game/shop/data/SummonMessages.h"

class Vey_CallShop : public Vey_FunctionMainWnd, public Voiced<Voice::summon> {
public:
    enum Tab { monsters, equipment, recharge, trainerEquipment };
    static constexpr int tabCount = 4;

    Vey_CallShop();

    bool setDataSource(NSGameFunction::CCFunctionDataSource* source) override;
    void onPage0MenuClicked() { onPageClicked(monsters); }
    void onPage1MenuClicked() { onPageClicked(equipment); }
    void onPage2MenuClicked() { onPageClicked(recharge); }
    void onPage3MenuClicked() { onPageClicked(trainerEquipment); }
    int getCurrentTab() const { return currentTab_; }

private:
    void bind(LayoutBinder& layout) override;
    void onResetWnd() override;
    void onExit() override;
    void onPageClicked(int tab);
    void showTicketMarks();

    int currentTab_ = monsters;
    /// None until the first page is made.
    int shownTab_ = tabCount;
    std::array<Member<MenuItem>, tabCount> tabs_;
    Member<Node> container_, lock_, payDouble_;
    std::array<Member<Node>, summonBoxCount> ticketMarks_;
};
