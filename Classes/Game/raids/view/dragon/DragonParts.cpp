/*
 * Finds the shared widgets in a window's layout and fills them from the raid manager. The owner
 * calls bind while its layout loads, then show once to add the heads and the nature mark, and
 * after that showStage as often as the clock should move. Nothing but the widgets is kept between
 * calls, so each refresh reads the end time and the stage tables anew.
 */
#include "Game/raids/view/dragon/DragonParts.h"

#include "Common/Lookup.h"
#include "Game/raids/data/Vey_DragonManager.h"
#include "Game/raids/view/dragon/Vey_NodeDragonRole.h"
#include "Game/ui/data/NSGameHelperText.h"
#include "Game/ui/view/NSGameHelperLooks.h"
#include "engine/nodes/Label.h"

namespace {

/// By nature 1 to 8.
constexpr std::string_view chartNodes[] = {"m_pNodeAttWater",    "m_pNodeAttFire", "m_pNodeAttGrass",
                                           "m_pNodeAttElectric", "m_pNodeAttFly",  "m_pNodeAttFight",
                                           "m_pNodeAttSuper",    "m_pNodeAttRock"};

}  // namespace

void DragonParts::bind(LayoutBinder& layout, std::string_view headPattern) {
    layout.member("m_pCout", clock_);
    layout.member("m_pBoxName", boxName_);
    layout.members(headPattern, heads_, 0);
    for (size_t i = 0; i < natures; ++i) layout.member(chartNodes[i], chart_[i]);
}

// Heads and mark are added without clearing what is there, so a second call would stack them.
void DragonParts::show(Ref<Node> ownNatureMark) {
    Vey_DragonManager& dragon = *Vey_DragonManager::getInstance();
    size_t head = 0;
    for (const auto& [key, player] : dragon.players()) {
        if (head == heads) break;
        heads_[head++]->addChild(make<Vey_NodeDragonRole>(key));
    }
    // Natures count from 1 and the chart from 0: type 3 marks chart_[2], the grass node.
    if (const Member<Node>* mine = elementAt(chart_, dragon.getMyPlayer().type - 1)) {
        if (ownNatureMark) (*mine)->addChild(ownNatureMark);
    }
    showStage();
}

void DragonParts::showStage() {
    const Vey_DragonManager& dragon = *Vey_DragonManager::getInstance();
    const std::optional<DragonStage> stage = dragon.tables().stageAt(dragon.getEndTime() - ::serverTime());
    clock_->setVisible(stage.has_value());
    boxName_->setVisible(stage.has_value());
    if (!stage) return;
    clock_->setText(NSGameHelper::formatTimeStringHMS_colon(stage->secondsLeft));
    if (stage->box) NSGameHelper::setNameByStar(boxName_, stage->box->name, stage->box->quality);
}
