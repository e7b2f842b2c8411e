// The line-up feature's main window, which shows one of its two pages.
#pragma once

#include "Common/audio/Vey_RoleSoundSystem.h"
#include "Game/ui/view/Zan_LayerWindow.h"

class Zan_LayerGerCommand : public Zan_LayerWindow, public Voiced<Voice::gerCommand> {
public:
    static constexpr int teamPage = 21;
    static constexpr int equipmentPage = 22;

    explicit Zan_LayerGerCommand(int page);

    int getLayerGerType() const { return page_; }
    void enterTeamPage();
    /// For the monster that the line-up data has selected.
    void enterGerEquip();

    // For a page's tabs: these do nothing for the page that is shown.
    void onTeamClicked();
    void onGerEquipClicked();

private:
    void showPage(int page, Ref<Zan_LayerWindow> window);

    int page_ = teamPage;
};
