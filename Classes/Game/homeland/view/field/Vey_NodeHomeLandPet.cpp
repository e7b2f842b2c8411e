/*
 * Builds the pet panel from the homestead record and turns its rest time into a running countdown.
 * create decides whether there is a pet at all, the constructor loads the layout and calls redraw,
 * and redraw fills the card and picks between the mating mark and the clock. While the pet rests,
 * a one-second timer runs updatetime, which leads back to redraw once the time has passed. The
 * record is held by reference, so it must outlive the panel, and a changed value shows at the next
 * redraw or tick.
 */
#include "Game/homeland/view/field/Vey_NodeHomeLandPet.h"

#include "Common/net/Messaging.h"
#include "Common/text/Format.h"
#include "Game/homeland/data/Vey_HomeLandInterface.h"
#include "Game/homeland/view/field/Vey_LayerHomeLandMain.h"
#include "Game/monsters/data/Zan_GerManager.h"
#include "Game/ui/data/NSGameHelperShapes.h"
#include "Game/ui/data/NSGameHelperText.h"
#include "Game/ui/data/ShownFigures.h"
#include "Game/ui/view/NSGameHelperLooks.h"
#include "Game/ui/view/NSGameHelperWidgets.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"

namespace {

constexpr std::string_view coolDownTimer = "petCoolDown";

}  // namespace

Ref<Vey_NodeHomeLandPet> Vey_NodeHomeLandPet::create(Vey_HomeLandInterface& homeland,
                                                     const Vey_HomeSteadInformation& information,
                                                     bool isOwn) {
    // The own pet is recognised by its unique id, a friend's by its type id, the same fields that
    // redraw looks up later.
    if (isOwn ? information.monsterUID == 0 : information.monsterTypeId == 0) return nullptr;
    return make<Vey_NodeHomeLandPet>(homeland, information, isOwn);
}

Vey_NodeHomeLandPet::Vey_NodeHomeLandPet(Vey_HomeLandInterface& homeland,
                                         const Vey_HomeSteadInformation& information, bool isOwn)
    : homeland_(homeland), information_(information), isOwn_(isOwn) {
    loadLayout("ccbfiles/obj_homeland_staypet.ccbi");
    redraw();
}

void Vey_NodeHomeLandPet::bind(LayoutBinder& layout) {
    layout.member("ttf_time", time_);
    layout.member("ttf_matingstatus", matingStatus_);
    layout.member("ttf_cooldown", coolDown_);
    layout.member("ttf_level", level_);
    layout.member("ttf_name", name_);
    layout.member("ttf_addenergy", bonus_);
    layout.member("sp_pet", card_);
    layout.members("node_star{}", stars_);
    layout.button("onChangeMonsterClicked", &Vey_NodeHomeLandPet::onChangeMonsterClicked);
}

void Vey_NodeHomeLandPet::setStar(int count) {
    // A count above the array size is cut to it: 9 lights all seven, while 3 lights indexes 0 to 2
    // and hides the rest.
    count = std::min(count, static_cast<int>(stars_.size()));
    for (size_t i = 0; i < stars_.size(); ++i) stars_[i]->setVisible(static_cast<int>(i) < count);
}

// The own pet is one of the player's monsters; a friend's is known only by what the record tells.
void Vey_NodeHomeLandPet::redraw() {
    const Zan_GerManager& monsters = *Zan_GerManager::getInstance();
    const GerData* owned = isOwn_ ? monsters.getGerDataByUID(information_.monsterUID) : nullptr;
    const GerTemplete* kind = owned     ? monsters.getGerTempleteByID(owned->typeID)
                              : !isOwn_ ? monsters.getGerTempleteByID(information_.monsterTypeId)
                                        : nullptr;
    // Stays 0 when no monster kind is found, so the bonus text below can still be computed.
    int bonusStar = 0;
    if (kind) {
        const int rank = owned ? owned->quallity : information_.monsterQuality;
        const int shape = NSGameHelper::getShapeTypeByRank(rank);
        bonusStar = owned ? monsters.getGerTemplateStarByUID(owned->gerID) : kind->star;
        // For shape 1 the rank is shown whole; for other shapes only its last digit is, so rank 13
        // reads as +3.
        name_->setText(format("%s+%d", kind->getGerName(shape), shape == 1 ? rank : rank % 10));
        NSGameHelper::setColorByStar(name_, kind->star);
        level_->setText(shown::level(owned ? owned->level : information_.monsterLevel));
        setStar(kind->star);
        NSGameHelper::setSpriteFrame(card_, kind->getGerCard(shape));
    }

    const bool canMate = information_.getCanMating();
    matingStatus_->setVisible(canMate);
    time_->setVisible(!canMate);
    coolDown_->setVisible(!canMate);
    if (!canMate) {
        // The old timer goes first, so repeated redraws leave one countdown running. The direct
        // updatetime call fills the label without waiting a second for the first tick.
        timers().cancelAll();
        updatetime();
        timers().every(coolDownTimer, 1, [this] { updatetime(); });
    }
    bonus_->setText(format(
        "%d%%", information_.matingAdd + homeland_.getConfigure().getMonsterAddPersentByStar(bonusStar)));
}

void Vey_NodeHomeLandPet::updatetime() {
    // Computed in 64 bits, so a passed time comes out negative instead of wrapping. A remainder of
    // 0 is still shown; the redraw comes at -1.
    const int64_t remaining = int64_t{information_.matingCoolSecond} - serverTime();
    if (remaining < 0) {
        timers().cancel(coolDownTimer);
        return redraw();
    }
    time_->setText(NSGameHelper::formatTimeStringHMS(remaining));
}

// Whose pet it is comes from the field, not from comparing names, which a rename would break.
void Vey_NodeHomeLandPet::onChangeMonsterClicked() {
    Vey_LayerHomeLandMain* field = findAncestor<Vey_LayerHomeLandMain>();
    if (!field) return;
    if (isOwn_) return field->onSelectMonsterClicked();
    field->onTryMating();
}
