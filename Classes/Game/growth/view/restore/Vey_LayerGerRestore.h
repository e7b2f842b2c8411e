// Takes a monster back by one rank.
#pragma once

#include "Game/growth/view/restore/RestoreWindow.h"

struct GerDownRankResult;

class Vey_LayerGerRestore : public RestoreWindow {
public:
    explicit Vey_LayerGerRestore(uint64_t uid);

private:
    void bind(LayoutBinder& layout) override;
    void onResetWnd() override;
    void onCommitClicked() override;
    Ref<Zan_LayerWindow> makeRankUpWindow() const override;

    // Raises the wait message before sending; sc_ger_down_rank takes it away when the answer
    // comes, whether the down-rank worked or not.
    void cs_ger_down_rank();
    void sc_ger_down_rank(const GerDownRankResult& reply);
};
