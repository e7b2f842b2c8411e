// The list from which a monster is put into the mirror. It is pushed in place of the mirror.
#pragma once

#include "Game/monsters/view/list/GerListWindow.h"

class Vey_LayerMirrorGerlist : public GerListWindow, public MaterialPicker {
public:
    /// The monster that is in the mirror already is listed, but cannot be chosen.
    explicit Vey_LayerMirrorGerlist(uint64_t shownUid);

private:
    std::vector<uint64_t> listedIds() override;
    Ref<Node> makeRow(uint64_t id) override;

    uint64_t shownUid_;
};
