/*
 * Fills the two technology notices and steps them through their timelines. Both take their look
 * from a config row through showTechnology(), and both have finishPlay() run when a sequence ends.
 * There the level-up notice closes, while the unlock notice works through a queue of technology
 * ids and closes once it is empty.
 */
#include "Game/union/view/technology/UnionTechnologyNotice.h"

#include "Common/text/Format.h"
#include "Game/ui/data/ShownFigures.h"
#include "Game/ui/view/NSGameHelperWidgets.h"
#include "Game/union/data/TechnologyRules.h"
#include "Game/union/view/technology/Zan_NodeUnionTechnologyIcon.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"

namespace {

const Technology* rowOf(uint32_t tekID) {
    return Vey_UnionTechnologyConfig::getInstance()->getTechnologyByID(tekID);
}

}  // namespace

void UnionTechnologyNotice::bind(LayoutBinder& layout) {
    layout.member("m_pIcon", icon_);
    layout.member("m_pFrame", frame_);
    layout.member("m_pTecName", name_);
    layout.member(descriptionMember(), description_);
    layout.button("onClosedClicked", &UnionTechnologyNotice::onClosedClicked);
}

void UnionTechnologyNotice::showTechnology(const Technology& row) {
    NSGameHelper::setSpriteFrame(icon_, row.techicon);
    showTechnologyFrame(frame_, row.union_level);
    name_->setText(row.techname);
    description_->setText(row.techdescription);
}

// The level-up

Ref<Zan_LayerUnionTechnologyUpLevel> Zan_LayerUnionTechnologyUpLevel::create(uint32_t tekID, uint16_t level) {
    if (tekID < 1) return nullptr;
    return make<Zan_LayerUnionTechnologyUpLevel>(tekID, level);
}

Zan_LayerUnionTechnologyUpLevel::Zan_LayerUnionTechnologyUpLevel(uint32_t tekID, uint16_t level)
    : tekID_(tekID), level_(level) {
    loadLayout("ccbfiles/gui_union_technology_levelup.ccbi");
}

void Zan_LayerUnionTechnologyUpLevel::bind(LayoutBinder& layout) {
    UnionTechnologyNotice::bind(layout);
    layout.member("m_pBeforeLevel", before_);
    layout.member("m_pNowLevel", now_);
    layout.member("m_pBeforeValueTTF", beforeValue_);
    layout.member("m_pNowValueTTF", nowValue_);
}

void Zan_LayerUnionTechnologyUpLevel::onResetWnd() {
    const Technology* row = rowOf(tekID_);
    // Without its row the notice keeps the layout's look, and waits for its button.
    if (!row) return;
    showTechnology(*row);
    before_->setText(shown::count(level_ - 1));
    now_->setText(shown::count(level_));
    // Both bonus texts come from the row whose id is one lower: its present value is the old
    // bonus, its next value the new one. For tekID 12 that is row 11, so the ids of consecutive
    // levels must follow each other. Without that row the labels keep the layout's text.
    if (const Technology* previous = rowOf(tekID_ - 1)) {
        if (const std::optional<BonusTexts> bonus = bonusTexts(*previous)) {
            beforeValue_->setText(bonus->now);
            nowValue_->setText(bonus->next);
        }
    }
    timelines()->setOnComplete([this] { finishPlay(); });
    timelines()->play("levelup");
}

// The unlock

Ref<Zan_LayerUnionTechnologyUnlock> Zan_LayerUnionTechnologyUnlock::create(uint16_t unionLevel) {
    if (unionLevel < 1) return nullptr;
    return make<Zan_LayerUnionTechnologyUnlock>(unionLevel);
}

Zan_LayerUnionTechnologyUnlock::Zan_LayerUnionTechnologyUnlock(uint16_t unionLevel)
    : unionLevel_(unionLevel) {
    loadLayout("ccbfiles/gui_union_technology_unlock.ccbi");
}

void Zan_LayerUnionTechnologyUnlock::onResetWnd() {
    // A redraw can call this again; without the flag the queue would be filled a second time while
    // it is being played.
    if (std::exchange(started_, true)) return;
    for (const Technology* row : Vey_UnionTechnologyConfig::getInstance()->getArrayByUnionLevel(unionLevel_))
        queue_.push_back(row->techid);
    if (queue_.empty()) return popLayer(Reset::no);
    updateInfo(*rowOf(queue_.front()));
    timelines()->setOnComplete([this] { finishPlay(); });
    // Starts the first sequence. With ids 7 and 8 queued, this call shows 7, the end of its
    // sequence shows 8, and the end of that one finds the queue empty and closes the notice.
    finishPlay();
}

void Zan_LayerUnionTechnologyUnlock::finishPlay() {
    if (queue_.empty()) return popLayer(Reset::no);
    if (const Technology* row = rowOf(queue_.front())) updateInfo(*row);
    // The id goes before its sequence plays, so an empty queue means that the last has been shown.
    queue_.erase(queue_.begin());
    timelines()->play("unlock");
}
