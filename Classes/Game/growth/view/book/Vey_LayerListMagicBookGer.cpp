/*
 * Lists the owned monsters that can fill one form of an entry, and writes the chosen one's id into
 * that entry. The window keeps only the entry's order and the form, and looks the record up again
 * for each listing and each choice. A tap on a row climbs from the row to the list, which notes
 * the id and closes.
 */
#include "Game/growth/view/book/Vey_LayerListMagicBookGer.h"

#include "Game/growth/data/Vey_MagicBookManager.h"
#include "Game/monsters/view/list/Zan_NodeGerUnit.h"

namespace {

/// The usual row of a monster, whose button answers to this list.
class Vey_NodeGerUnitMagicBook : public Zan_NodeGerUnit {
public:
    explicit Vey_NodeGerUnitMagicBook(uint64_t gerID) : Zan_NodeGerUnit(gerID, false) {
        setUnitType(GerRowType::megaMaterial);
    }

private:
    void onChooseMegaClick() override {
        if (auto* list = findAncestor<Vey_LayerListMagicBookGer>()) list->onChooseClick(getData());
    }
};

}  // namespace

Vey_LayerListMagicBookGer::Vey_LayerListMagicBookGer(const Vey_MagicBookGerData& entry, int form)
    : RowListWindow("container"), order_(entry.orderID), form_(form) {
    loadLayout("ccbfiles/gui_general_resourcelist.ccbi");
    list_.setSaysNothing("没有可以收录的精灵");
}

std::vector<uint64_t> Vey_LayerListMagicBookGer::listedIds() {
    const Vey_MagicBookGerData* entry = Vey_MagicBookManager::getInstance()->findLastBookEntry(order_);
    if (!entry) return {};
    std::vector<uint64_t> candidates = Vey_MagicBookManager::candidatesFor(*entry, form_);
    // The monster already picked is left out, so changing a pick offers only the others.
    std::erase(candidates, entry->toEatGerID);
    return candidates;
}

Ref<Node> Vey_LayerListMagicBookGer::makeRow(uint64_t gerID) {
    return make<Vey_NodeGerUnitMagicBook>(gerID);
}

void Vey_LayerListMagicBookGer::onChooseClick(uint64_t gerID) {
    if (auto* entry = Vey_MagicBookManager::getInstance()->findLastBookEntry(order_))
        entry->toEatGerID = gerID;
    popLayer(Reset::yes);
}
