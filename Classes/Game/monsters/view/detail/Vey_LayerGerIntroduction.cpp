/*
 * Builds a monster's introduction as one column, from the bottom up. The constructor adds the
 * sections and sortContainer then stacks them in that order, so the description, added first, ends
 * lowest.
 */
#include "Game/monsters/view/detail/Vey_LayerGerIntroduction.h"

#include "Game/monsters/data/GerData.h"
#include "Game/monsters/view/detail/GerSections.h"

Vey_LayerGerIntroduction::Vey_LayerGerIntroduction(const GerData& monster) {
    const GerTemplete* kind = monster.getTemplete();
    if (!kind) return;
    addChild(make<Vey_NodeGerDescription>(kind->gerDescription));
    if (kind->star >= awakeningStar) addChild(make<Vey_NodeGerAwakeSkillContainer>(monster));
    addChild(make<Vey_NodeGerTalentContainer>(*kind, monster.quallity));
    addChild(make<Vey_NodeDestinyContainer>(monster));
    addChild(make<Vey_NodeGerSkillContainer>(*kind, &monster));
    sortContainer();
}

Node* Vey_LayerGerIntroduction::getChildByIndex(size_t index) const {
    return index < getChildren().size() ? getChildren()[index].get() : nullptr;
}

void Vey_LayerGerIntroduction::sortContainer() {
    Size column;
    for (Node* section : getChildren()) {
        const Size size = section->getContentSize();
        // Each section is placed by its middle: on a column 100 high, one of height 60 goes to y
        // 130 and makes the column 160.
        section->setPosition({size.width / 2, column.height + size.height / 2});
        column = {size.width, column.height + size.height};
    }
    setContentSize(column);
}
