/*
 * Shows the details of an owned monster by its uid, or of a specimen built from a type and a form
 * when the uid is 0. The window stores only these three keys; each redraw and each click on the
 * attributes resolves them again through shownMonster(). A redraw fills the card, the figures, the
 * forms and the introduction, or shows the empty note when there is no such monster.
 */
#include "Game/monsters/view/detail/Vey_LayerGerDetail.h"

#include "Common/text/Format.h"
#include "Game/monsters/data/GerDetailRules.h"
#include "Game/monsters/data/Zan_GerManager.h"
#include "Game/monsters/view/Zan_NodeGerCard.h"
#include "Game/monsters/view/detail/Vey_LayerGerIntroduction.h"
#include "Game/ui/RunningScene.h"
#include "Game/ui/Zan_Message.h"
#include "Game/ui/data/ShownFigures.h"
#include "Game/ui/view/NSGameHelperWidgets.h"
#include "Game/ui/view/placement.h"
#include "engine/controls/ScrollView.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/ProgressTimer.h"
#include "engine/nodes/Sprite.h"
#include "engine/scene/Director.h"

namespace {

constexpr Color otherFormColor{140, 140, 140};
// Indexed by form - 1, as are the names and holders of the forms.
constexpr std::array<Color, gerFormCount> captionColors{{{0, 250, 124}, {255, 77, 229}, {255, 162, 0}}};

}  // namespace

Vey_LayerGerDetail::Vey_LayerGerDetail(uint64_t uid, uint16_t typeId, int form)
    : scrollView_(make<ScrollView>(Size{}, engine::ScrollDirection::vertical)),
      uid_(uid),
      typeId_(typeId),
      form_(form) {
    loadLayout("ccbfiles/gui_general_information1.ccbi");
    // The scroll view is put into its holder once; redraws replace only the container inside it.
    fillHolder(*introductionHolder_, scrollView_);
    redrawIfDirty();
    // The shown monster may be among those removed, and the redraw then turns to the empty note.
    redrawOn(gerRemovals);
}

void Vey_LayerGerDetail::bind(LayoutBinder& layout) {
    layout.member("contents", contents_);
    layout.member("emptyNote", emptyNote_);
    layout.member("m_pTargetCard", cardHolder_);
    layout.member("m_pContainer", introductionHolder_);
    layout.member("m_pGerName", name_);
    layout.member("m_pLevel", level_);
    layout.member("m_pAttack", attack_);
    layout.member("m_pHp", hp_);
    layout.member("m_pTalent", talents_);
    layout.member("m_pExpBar", expBar_);
    stars_.bind(layout);
    layout.members("m_pShapeName{}", formNames_);
    layout.members("m_pShapeNameDesc{}", formCaptions_);
    layout.members("m_pNodeShape{}", formHolders_);
    layout.button("onCloseClick", [this] { removeFromParent(); });
    layout.button("onAttributeClicked", &Vey_LayerGerDetail::onAttributeClicked);
}

void Vey_LayerGerDetail::showOnScene() {
    if (Scene* scene = engine::runningScene()) scene->addChild(Ref<Node>(this), ZOrder::detail);
}

void Vey_LayerGerDetail::show(uint64_t uid, uint16_t typeId, int form) {
    uid_ = uid;
    typeId_ = typeId;
    form_ = form;
    dirty();
}

// Returned by value, because a specimen is built on the spot and nothing else holds it. A uid that
// is no longer owned gives nothing, without falling back on the type: uid 7 gone with type 12 set
// still shows the empty note.
std::optional<GerData> Vey_LayerGerDetail::shownMonster() const {
    const auto* manager = Zan_GerManager::getInstance();
    if (uid_ != 0) {
        if (const GerData* owned = manager->getGerDataByUID(uid_)) return *owned;
    } else if (const GerTemplete* kind = manager->getGerTempleteByID(typeId_)) {
        return specimenOf(*kind, form_);
    }
    return std::nullopt;
}

// Drawing

void Vey_LayerGerDetail::onResetWnd() {
    const std::optional<GerData> monster = shownMonster();
    const GerTemplete* kind = monster ? monster->getTemplete() : nullptr;
    contents_->setVisible(kind != nullptr);
    emptyNote_->setVisible(kind == nullptr);
    if (monster && kind) resetByData(*monster, *kind);
}

void Vey_LayerGerDetail::resetByData(const GerData& monster, const GerTemplete& kind) {
    // The name depends on the rank, but its colour on the kind's star.
    name_->setText(kind.nameAtRank(monster.quallity));
    NSGameHelper::setQualityColor(name_, kind.star);
    level_->setText(shown::level(monster.level));
    attack_->setText(shown::count(monster.attack));
    hp_->setText(shown::count(monster.hpMax));
    talents_->setText(talentSummary(kind));
    expBar_->setPercentage(
        gerExpPercent(Zan_GerManager::getInstance()->tables(), monster.level, monster.exp));
    stars_.showCentered(kind.star);
    showForms(kind, monster.form());
    // The window can be redrawn for another monster, so the old card has to go first or the new
    // one would lie on top of it.
    cardHolder_->removeAllChildren();
    addCentered(*cardHolder_, Zan_NodeGerCard::create(kind.typeID, monster.quallity));
    // Built anew each time, since its sections are filled once. The scroll position belongs to the
    // old content, so the view returns to the top.
    scrollView_->setContainer(make<Vey_LayerGerIntroduction>(monster));
    scrollView_->scrollToTop();
}

void Vey_LayerGerDetail::showForms(const GerTemplete& kind, int presentForm) {
    for (size_t index = 0; index < gerFormCount; ++index) {
        // Forms count from 1: index 0 is form 1.
        const int form = static_cast<int>(index) + 1;
        const bool isPresent = form == presentForm;
        formNames_[index]->setText(kind.getGerName(form));
        // The labels are kept between redraws, so each is greyed first; otherwise a form that was
        // present before would keep its star colour.
        formNames_[index]->setColor(otherFormColor);
        if (isPresent) NSGameHelper::setColorByStar(formNames_[index], kind.star);
        formCaptions_[index]->setColor(isPresent ? captionColors[index] : otherFormColor);

        const auto picture = make<Sprite>();
        NSGameHelper::setSpriteFrame(picture, kind.getGerCard(form));
        picture->setColor(isPresent ? colors::white : otherFormColor);
        // Scaling needs the picture's own width, and so comes after the frame is set.
        scaleToWidthOf(*picture, *formHolders_[index]);
        formHolders_[index]->removeAllChildren();
        addCentered(*formHolders_[index], picture);
    }
}

void Vey_LayerGerDetail::setScrollViewOffset(size_t index) {
    const auto* introduction = dynamic_cast<Vey_LayerGerIntroduction*>(scrollView_->getContainer());
    if (introduction && introduction->getChildByIndex(index)) scrollView_->scrollToTop();
}

void Vey_LayerGerDetail::onAttributeClicked() {
    const std::optional<GerData> monster = shownMonster();
    if (!monster) return;
    // A specimen has no uid to fetch attributes for. They come from the kind's talentList, and the
    // pop-up, left at its default uid of 0, shows no bonuses.
    if (uid_ == 0) {
        const auto& talents = monster->getTemplete()->talentList;
        pushLayer(make<Vey_LayerGerAttribute>(talents, monster->hpMax, monster->attack), Push::onTop);
    } else if (isExperienceGerType(monster->typeID)) {
        // An owned monster of an experience type gets a message that it has no attributes, and no
        // request is sent.
        Zan_Message::showMessage("能量块无属性");
    } else {
        // May open the pop-up only after a reply, when the monster's attributes are not there yet.
        attributes_.open(uid_);
    }
}
