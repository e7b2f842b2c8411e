/*
 * Builds a trainer's card from a small value, the look, which may be the player's own or filled in
 * by the caller. The look settles which picture to show, trying the skin before the trainer; the
 * card then loads its layout, sets that picture and adds the effect of the specialization. The
 * setters only show, hide or scale parts that the layout has already bound.
 */
#include "Game/monsters/view/Vey_NodeRoleCard.h"

#include "Common/Lookup.h"
#include "Game/monsters/data/Vey_TrainerData.h"
#include "Game/player/data/Vey_RoleSkinData.h"
#include "Game/player/data/Zan_RoleData.h"
#include "Game/ui/view/NSGameHelperWidgets.h"
#include "Game/ui/view/placement.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/Pictures.h"

namespace {

/// By specialization, from Specialization::water.
constexpr std::array<std::string_view, 4> effectLayouts{
    "ccbfiles/efc_role_water.ccbi", "ccbfiles/efc_role_fire.ccbi", "ccbfiles/efc_role_grass.ccbi",
    "ccbfiles/efc_role_light.ccbi"};

}  // namespace

TrainerLook TrainerLook::ofPlayer() {
    const auto* trainer = Vey_TrainerData::getInstance();
    return {trainer->getTrainerID(), trainer->getSpecailID(), Zan_RoleData::getInstance()->getSex(),
            Vey_RoleSkinData::getInstance()->getCurrentSkinID()};
}

std::string TrainerLook::figure() const {
    constexpr int32_t femaleImage = 1, maleImage = 2;
    const auto* skin =
        skinId != 0 ? Vey_RoleSkinData::getInstance()->getRoleSkinTempletBySkinID(skinId) : nullptr;
    // A skin without a template or without its picture falls through to the trainer's image.
    if (skin && engine::hasPicture(skin->roleResource1)) return skin->roleResource1;
    // Only Sex::male gives image 2; any other value gives 1. It counts only when `trainerId` is 0.
    const int32_t usualImage = sex == Sex::male ? maleImage : femaleImage;
    const Vey_TRImage* image =
        Vey_TrainerData::getInstance()->getImage(trainerId != 0 ? trainerId : usualImage);
    // The image learns only whether there is a specialization, not which one.
    return image ? image->figure(specialization != 0) : "";
}

Vey_NodeRoleCard::Vey_NodeRoleCard(const TrainerLook& look, std::string_view name) {
    loadLayout("ccbfiles/obj_role_card.ccbi");
    NSGameHelper::setSpriteFrame(figure_, look.figure());
    // Water gives index 0. The value is widened to 64 bits before the subtraction, so that no
    // 32-bit specialization can overflow it.
    const std::string_view* effect =
        elementAt(effectLayouts, int64_t{look.specialization} - Specialization::water);
    addCentered(*effectHolder_, engine::readLayout(effect ? *effect : "ccbfiles/efc_role_null.ccbi").root);
    decoration_->setVisible(effect != nullptr);
    name_->setText(name);
}

void Vey_NodeRoleCard::bind(LayoutBinder& layout) {
    layout.member("m_pCard", figure_);
    layout.member("m_pKing", king_);
    layout.member("m_pNodeEffect", effectHolder_);
    layout.member("m_pNodeDes", decoration_);
    layout.member("m_pdizuo", pedestal_);
    layout.member("m_pNameNode", nameHolder_);
    layout.member("m_pNameTTF", name_);
    layout.member("m_pBluePlate", bluePlate_);
    layout.member("m_pRedPlate", redPlate_);
}

void Vey_NodeRoleCard::setNameVisible(bool visible) {
    nameHolder_->setVisible(visible);
}

void Vey_NodeRoleCard::setNameScale(float scale) {
    nameHolder_->setScale(scale);
}

void Vey_NodeRoleCard::setKingVisible(bool visible) {
    king_->setVisible(visible);
}

void Vey_NodeRoleCard::setDiZuoVisible(bool visible) {
    pedestal_->setVisible(visible);
}

// Sets both plates on each call, so that a change of colour leaves no old plate behind. No value
// hides both again.
void Vey_NodeRoleCard::setRedOrBluePlate(Plate plate) {
    redPlate_->setVisible(plate == Plate::red);
    bluePlate_->setVisible(plate == Plate::blue);
}
