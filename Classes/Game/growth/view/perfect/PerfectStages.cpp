/*
 * Lists what a piece gains at its first perfect stages, one row for each, coloured by whether the
 * item's rank has reached it.
 */
#include "Game/growth/view/perfect/PerfectStages.h"

#include "Common/text/Format.h"
#include "Game/growth/data/PerfectRules.h"
#include "Game/items/data/ItemManager.h"
#include "Game/ui/data/ShownFigures.h"
#include "engine/nodes/Label.h"

namespace {

constexpr Color unreached{155, 158, 162};
constexpr int stagesInDetail = 5;

}  // namespace

Vey_PerfectEnhanceSkillUnit::Vey_PerfectEnhanceSkillUnit(uint16_t typeId, int stage, bool reached) {
    loadLayout("ccbfiles/obj_equipment_pevolution.ccbi");
    const std::optional<std::string> bonuses = perfectStageText(typeId, stage);
    // A stage without a text keeps the labels as the layout made them.
    if (!bonuses) return;
    stage_->setText(std::string("[完美精炼+") + shown::count(stage) + "]");
    bonuses_->setText(*bonuses);
    for (Label* label : {stage_.get(), bonuses_.get()}) label->setColor(reached ? colors::green : unreached);
}

void Vey_PerfectEnhanceSkillUnit::bind(LayoutBinder& layout) {
    layout.member("m_pRank", stage_);
    layout.member("m_pDes", bonuses_);
}

Vey_NodePerfectEnhanceItemDetail::Vey_NodePerfectEnhanceItemDetail(uint64_t uid, uint16_t typeId) {
    loadLayout("ccbfiles/obj_item_information03.ccbi");
    const ItemData* item = uid != 0 ? ItemManager::getInstance()->getItemDataByUID(uid) : nullptr;
    // The item supplies the type when none is given. If that fails too, the section stays empty.
    if (typeId == 0 && item) typeId = item->itemID;
    if (typeId == 0) return;

    const Size room = container_->getContentSize();
    for (int stage = 1; stage <= stagesInDetail; ++stage) {
        // Without an item, as for a mere template, no stage counts as reached.
        const bool reached = item && isPerfectStageReached(item->itemRank, stage);
        Node* row = container_->addChild(make<Vey_PerfectEnhanceSkillUnit>(typeId, stage, reached));
        // Measured from the top to the middle of the row: with rows 40 high, stage 1 lies at 20
        // and stage 3 at 100.
        const float depth = (static_cast<float>(stage) - 0.5f) * row->getContentSize().height;
        row->setPosition({room.width / 2, room.height - depth});
    }
}
