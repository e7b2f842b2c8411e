// The owned monsters that could fill one form of an entry. Choosing one notes it in the entry.
#pragma once

#include "Game/items/view/rows/RowListWindow.h"

struct Vey_MagicBookGerData;

class Vey_LayerListMagicBookGer : public RowListWindow {
public:
    /// For an entry of the manager's last book, and the form 0 to 2.
    Vey_LayerListMagicBookGer(const Vey_MagicBookGerData& entry, int form);

    void onChooseClick(uint64_t gerID);
    void onCloseClicked() override { popLayer(Reset::no); }

private:
    std::vector<uint64_t> listedIds() override;
    Ref<Node> makeRow(uint64_t gerID) override;

    int order_;
    int form_;
};
