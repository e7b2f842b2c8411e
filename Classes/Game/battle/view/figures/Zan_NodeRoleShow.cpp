/*
 * Shows a trainer: chooses the portraits from the skin or the trainer's image, adds a glow for the
 * element and lights the anger points from the fighter's sp. The layout is loaded first, because
 * the later steps work on the nodes that bind fills. onAnimationOver leads each finished timeline
 * back to "idle" until setIsWin fixes the final pose.
 */
#include "Game/battle/view/figures/Zan_NodeRoleShow.h"

#include "Common/Lookup.h"
#include "Game/monsters/data/Vey_TrainerData.h"
#include "Game/player/data/Vey_RoleSkinData.h"
#include "engine/render/Pictures.h"

namespace {

constexpr int64_t firstElement = 1001;
constexpr std::array<std::string_view, 4> elementGlows{
    "ccbfiles/efc_role_water.ccbi", "ccbfiles/efc_role_fire.ccbi", "ccbfiles/efc_role_grass.ccbi",
    "ccbfiles/efc_role_light.ccbi"};

}  // namespace

Zan_NodeRoleShow::Zan_NodeRoleShow(const p_fighter& fighter, Vey_LayerFightScene& scene)
    : Zan_NodeCommonShow(fighter, scene) {
    loadLayout("ccbfiles/anm_role.ccbi");
    choosePictures();
    showPicture(portrait_);
    addElementGlow();
    for (size_t i = 0; i < points_.size(); ++i) {
        const engine::Layout point = engine::readLayout("ccbfiles/efc_role_angerpoint.ccbi");
        pointHolders_[i]->addChild(point.root);
        points_[i].timelines = point.timelines;
    }
    // Comes after the points have their timelines: refresh records the anger as shown, so a
    // timeline added later would not play for it.
    refresh();
}

void Zan_NodeRoleShow::bind(LayoutBinder& layout) {
    layout.member("m_pCard", card_);
    layout.members("m_pStar{}", pointHolders_);
    layout.member("m_pNodeEffect", glowHolder_);
    layout.member("m_pState1", calmMark_);
    layout.member("m_pState2", angryMark_);
    layout.member("m_pNodeDes", noElementMark_);
}

void Zan_NodeRoleShow::choosePictures() {
    const p_fighter& trainer = getFighter();
    const int32_t skinId = trainer.trainerSkin();
    const auto* skin = skinId ? Vey_RoleSkinData::getInstance()->getRoleSkinTempletBySkinID(skinId) : nullptr;
    // A skin whose first picture is missing is passed over as a whole, and both portraits come
    // from the trainer's image.
    if (skin && engine::hasPicture(skin->roleResource1)) {
        portrait_ = skin->roleResource1;
        changedPortrait_ = skin->roleResource2;
    } else if (const Vey_TRImage* image =
                   Vey_TrainerData::getInstance()->getImage(static_cast<int32_t>(trainer.trainerImage()))) {
        portrait_ = image->figure(trainer.trainerElement() != 0);
        changedPortrait_ = image->specialChange;
    }
}

void Zan_NodeRoleShow::addElementGlow() {
    // Element 1001 gives index 0, the water glow, and 1003 gives index 2, grass. When there is no
    // match, the neutral layout and its mark are shown.
    const std::string_view* glow = elementAt(elementGlows, getFighter().trainerElement() - firstElement);
    glowHolder_->addChild(engine::readLayout(glow ? *glow : "ccbfiles/efc_role_null.ccbi").root);
    noElementMark_->setVisible(!glow);
}

void Zan_NodeRoleShow::refresh() {
    const int anger = getFighter().sp;
    if (shownAnger_ == anger) return;
    for (int i = 0; AngerPoint & point : points_) {
        // With an anger of 2, points 0 and 1 are lit. On the first call shownAnger_ is empty, so
        // unlit points play their timeline too; later only those that change do.
        const bool lit = i++ < anger;
        // The layout follows "chuxian" with its looping default timeline.
        if (point.timelines && (lit != point.lit || !shownAnger_))
            point.timelines->play(lit ? "chuxian" : "xiaoshi");
        point.lit = lit;
    }
    shownAnger_ = anger;
    showFullAnger(anger == FighterState::angerPoints);
}

void Zan_NodeRoleShow::showFullAnger(bool full) {
    calmMark_->setVisible(!full);
    angryMark_->setVisible(full);
}

void Zan_NodeRoleShow::setIsWin(bool won) {
    // Keeps onAnimationOver from starting "idle" over the pose when it ends.
    posing_ = true;
    callAnimationByName(won ? "win" : "lose");
}

void Zan_NodeRoleShow::onAnimationOver(const std::string& name) {
    if (posing_) return;
    if (name == "change0" || name == "change1") {
        const bool changed = name == "change0";
        // The marks follow the form here, not the anger; refresh sets them again only once the
        // anger differs from what was shown.
        showFullAnger(changed);
        showPicture(changed ? changedPortrait_ : portrait_);
    }
    callAnimationByName("idle");
}
