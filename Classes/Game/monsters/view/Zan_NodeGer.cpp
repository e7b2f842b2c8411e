/*
 * Builds a monster's icon from an owned monster's id or from a kind with a given level and rank.
 * The factories look up the template first and answer null without one, so the constructor can
 * rely on it; they then adjust the name, the count or the backdrop on the finished icon. An icon
 * made from an id keeps it, and that id later decides which details a tap opens.
 */
#include "Game/monsters/view/Zan_NodeGer.h"

#include "Common/text/Format.h"
#include "Game/monsters/data/Zan_GerManager.h"
#include "Game/monsters/view/MonsterLooks.h"
#include "Game/monsters/view/openGerDetail.h"
#include "Game/ui/data/ShownFigures.h"
#include "Game/ui/view/NSGameHelperLooks.h"
#include "engine/controls/Menu.h"
#include "engine/nodes/Sprite.h"

namespace {

constexpr std::string_view plainLayout = "ccbfiles/obj_general_icon.ccbi";

}  // namespace

Ref<Zan_NodeGer> Zan_NodeGer::create(uint64_t uid) {
    const GerData* monster = Zan_GerManager::getInstance()->getGerDataByUID(uid);
    const GerTemplete* kind = monster ? monster->getTemplete() : nullptr;
    if (!kind) return nullptr;
    const auto icon = make<Zan_NodeGer>(plainLayout, *kind, monster->level, monster->quallity);
    // Set only here. In an icon made from a type id it stays 0, and a tap then opens the details
    // of the kind.
    icon->uid_ = uid;
    // Replaces the text that the constructor took from nameAtRank().
    icon->name_->setText(kind->getGerName());
    return icon;
}

Ref<Zan_NodeGer> Zan_NodeGer::create(uint16_t typeId, int level, int rank) {
    return ofKind(plainLayout, typeId, level, rank);
}

Ref<Zan_NodeGer> Zan_NodeGer::createwithname(uint16_t typeId, uint32_t count, int level, int rank) {
    const auto icon = ofKind("ccbfiles/obj_general_icon_openbox.ccbi", typeId, level, rank);
    if (icon) icon->addCountToName(count);
    return icon;
}

Ref<Zan_NodeGer> Zan_NodeGer::createwithname2(uint16_t typeId, uint32_t count, int level, int rank,
                                              Style style) {
    const bool isMaterial = style == Style::material;
    const auto icon =
        ofKind(isMaterial ? "ccbfiles/obj_general_icon_6.ccbi" : "ccbfiles/obj_general_icon_7.ccbi", typeId,
               level, rank);
    // The two styles use different parts: spares go to their own label and leave the name plain,
    // while a count is written into the name.
    if (icon) isMaterial ? icon->showSpares(count) : icon->addCountToName(count);
    return icon;
}

// Shared by the factories that start from a type id. Its null must be checked before anything is
// added to the icon.
Ref<Zan_NodeGer> Zan_NodeGer::ofKind(std::string_view layout, uint16_t typeId, int level, int rank) {
    const GerTemplete* kind = Zan_GerManager::getInstance()->getGerTempleteByID(typeId);
    if (!kind) return nullptr;
    const auto icon = make<Zan_NodeGer>(layout, *kind, level, rank);
    // A kind's step stands without the backdrop that an owned monster's has.
    if (icon->rank_.backdrop) icon->rank_.backdrop->setVisible(false);
    return icon;
}

Zan_NodeGer::Zan_NodeGer(std::string_view layout, const GerTemplete& kind, int level, int rank)
    : typeId_(kind.typeID) {
    // Has to come before the lines below, which use the members that bind() ties to the layout. It
    // is called here because a virtual call from the base constructor would not reach this class's
    // bind().
    loadLayout(layout);
    NSGameHelper::setMonsterIconDetailByTid(kind.typeID, rank, {.picture = face_, .frame = frame_});
    NSGameHelper::setNameByStar(name_, kind.nameAtRank(rank), kind.star);
    level_.showNumber(level);
    rank_.showRank(rank);
    // This call and the next use the name and the menu without a check, so each layout passed in
    // must have both.
    setNameVisible(false);
    setMenuTouch(false);
}

void Zan_NodeGer::bind(LayoutBinder& layout) {
    layout.member("sprite_face", face_);
    layout.member("sprite_quality", frame_);
    layout.member("text_level", level_.text);
    layout.member("m_pSprite_level", level_.backdrop);
    layout.member("text_rank", rank_.text);
    layout.member("m_pSprite_rank", rank_.backdrop);
    layout.member("name", name_);
    layout.member("m_pNodeName", spares_);
    layout.member("m_pmenu", menu_);
    layout.member("size", size_);
    layout.button("onIconClick", &Zan_NodeGer::onIconClick);
}

// Extends the text already on the label, so it may run only once per icon: a second call with 3
// would turn "name*3" into "name*3*3".
void Zan_NodeGer::addCountToName(uint32_t count) {
    name_->setText(format("%s*%s", name_->getText(), shown::count(count)));
}

void Zan_NodeGer::showSpares(uint32_t needed) {
    showHaveAndNeed(*spares_, Zan_GerManager::getInstance()->getCanDonateGerNumByType(typeId_), needed);
}

void Zan_NodeGer::setNameVisible(bool visible) {
    name_->setVisible(visible);
}

void Zan_NodeGer::setMenuTouch(bool enabled) {
    menu_->setTouchEnabled(enabled);
}

Size Zan_NodeGer::getNodeSize() const {
    // A layout without a "size" node gives a zero size.
    return size_ ? size_->getContentSize() : Size{};
}

void Zan_NodeGer::onIconClick() {
    if (isClick_) uid_ != 0 ? openGerDetail(uid_) : openGerDetailByType(typeId_);
}
