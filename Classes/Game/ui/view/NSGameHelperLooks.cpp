#include "Game/ui/view/NSGameHelperLooks.h"

#include <cmath>

#include "Common/text/Format.h"
#include "Game/items/data/ItemManager.h"
#include "Game/items/view/Vey_EnchantEffect.h"
#include "Game/monsters/data/Zan_GerManager.h"
#include "Game/player/data/Vey_RoleSkinData.h"
#include "Game/player/data/Zan_TitleManager.h"
#include "Game/ui/data/qualityColor.h"
#include "Game/ui/view/NSGameHelper.h"
#include "Game/ui/view/placement.h"
#include "engine/layout/Layout.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/Pictures.h"

namespace NSGameHelper {
namespace {

const Vey_CardProperty* propertyOf(int star) {
    return Vey_CardPropertyMgr::getInstance()->getCardPropertyByStar(star);
}

const GerTemplete* monsterKind(int templateId) {
    return Zan_GerManager::getInstance()->getGerTempleteByID(static_cast<uint16_t>(templateId));
}

const ItemTemplete* itemKind(int templateId) {
    return ItemManager::getInstance()->getItemTempleteByID(static_cast<uint16_t>(templateId));
}

void replaceGlow(Sprite& sprite, const Ref<Node>& glow) {
    sprite.removeAllChildren();
    if (!glow) return;
    scaleToWidthOf(*glow, sprite);
    addCentered(sprite, glow);
}

void dressCard(const CardWidgets& card, std::string_view picture, std::string_view name, int star, int rank) {
    setSpriteFrame(card.picture, picture);
    if (card.name) card.name->setText(name);
    setQualityFrameByStar(card.qualityFrame, star);
    setRankFrame(card.rankFrame, star, rank);
}

}  // namespace

// Stars and ranks

void setQualityColor(Node* node, int quality) {
    const std::optional<Color> color = qualityColor(quality);
    if (node && color) node->setColor(*color);
}

void setColorByStar(Node* node, int star) {
    const Vey_CardProperty* property = propertyOf(star);
    if (node && property) node->setColor(property->headFrameColor);
}

void setNameByStar(Label* label, std::string_view name, int star) {
    if (label) label->setText(name);
    setColorByStar(label, star);
}

void setQualityFrameByStar(Sprite* sprite, int star) {
    if (const auto* property = propertyOf(star)) setSpriteFrameWithFrameCache(sprite, property->cardFrame);
}

void setRankFrame(Sprite* sprite, int star, int rank) {
    if (const auto* property = propertyOf(star))
        setSpriteFrameWithFrameCache(sprite, property->getRankFrameByRank(rank));
}

void setHeadFrame(Sprite* sprite, int star, HeadFrame kind, int rank) {
    if (!sprite) return logInfo("ERROR: NSGameHelper::setHeadFrame has no sprite");
    const Vey_CardProperty* property = propertyOf(star);
    if (!property) return;
    setSpriteFrameWithFrameCache(sprite, property->getHeadFrame(kind));
    if (kind == HeadFrame::monster) getHeadEffectsByRank(sprite, rank);
}

void getHeadEffectsByRank(Sprite* sprite, int rank) {
    if (!sprite) return;
    const int shape = getShapeTypeByRank(rank);
    const char* file = shape == 2 ? "ccbfiles/efc_tubiao_01.ccbi" : "ccbfiles/efc_tubiao_02.ccbi";
    replaceGlow(*sprite, shape < 2 ? nullptr : engine::readLayout(file).root);
}

void setActiveGlow(Node& frame, bool glows) {
    constexpr int tag = 10;
    if (!glows) return frame.removeChildByTag(tag);
    if (frame.getChildByTag(tag)) return;
    if (Node* glow = frame.addChild(engine::readLayout("ccbfiles/efc_taozhuang_01.ccbi").root, 1, tag))
        glow->setPosition(frame.getContentSize().center());
}

void centerStars(const std::vector<Node*>& stars, int shown) {
    const int count = static_cast<int>(stars.size());
    if (shown >= count || count <= 2) return;
    const float width = stars[0]->getContentSize().width * stars[0]->getScaleX();
    const float shift = static_cast<float>(count - std::max(shown, 0)) * width / 2;
    for (int place = 0; Node * star : stars) {
        if (place++ < shown) {
            star->setPositionX(star->getPosition().x + shift);
        } else {
            star->setVisible(false);
        }
    }
}

// Monsters

bool setMonsterCardDetailByTid(int templateId, int rank, const CardWidgets& card) {
    const GerTemplete* kind = monsterKind(templateId);
    const int shape = getShapeTypeByRank(rank);
    if (kind) dressCard(card, kind->getGerCard(shape), kind->getGerName(shape), kind->star, rank);
    return kind != nullptr;
}

bool setMonsterCardDetailByUid(uint64_t uid, const CardWidgets& card) {
    const GerData* monster = Zan_GerManager::getInstance()->getGerDataByUID(uid);
    return monster && setMonsterCardDetailByTid(monster->typeID, monster->quallity, card);
}

bool setMonsterIconDetailByTid(int templateId, int rank, const IconWidgets& icon) {
    const GerTemplete* kind = monsterKind(templateId);
    if (!kind) return false;
    const int shape = getShapeTypeByRank(rank);
    setSpriteFrame(icon.picture, kind->getGerFace(shape));
    setNameByStar(icon.name, kind->getGerName(shape), kind->star);
    if (icon.frame) setHeadFrame(icon.frame, kind->star, HeadFrame::monster, rank);
    return true;
}

bool setMonsterIconDetailByUid(uint64_t uid, const IconWidgets& icon) {
    const GerData* monster = Zan_GerManager::getInstance()->getGerDataByUID(uid);
    if (!monster || !setMonsterIconDetailByTid(monster->typeID, monster->quallity, icon)) return false;
    if (icon.name) icon.name->setText(nameWithRank(icon.name->getText(), monster->quallity));
    return true;
}

// Items

bool setItemCardDetailByTid(int templateId, int rank, const CardWidgets& card) {
    const ItemTemplete* kind = itemKind(templateId);
    if (kind) dressCard(card, kind->icon, kind->name, kind->itemStar, rank);
    return kind != nullptr;
}

bool setItemCardDetailByUid(uint64_t uid, const CardWidgets& card) {
    const ItemData* item = ItemManager::getInstance()->getItemDataByUID(uid);
    return item && setItemCardDetailByTid(item->itemID, item->itemRank, card);
}

bool setItemIconDetailByTid(int templateId, int rank, const IconWidgets& icon) {
    const ItemTemplete* kind = itemKind(templateId);
    if (!kind) return false;
    setSpriteFrame(icon.picture, kind->icon);
    if (icon.picture) replaceGlow(*icon.picture, Vey_CardPropertyMgr::creatEffectByRank(rank));
    setNameByStar(icon.name, kind->name, kind->itemStar);
    if (icon.frame) setHeadFrame(icon.frame, kind->itemStar, HeadFrame::item);
    return true;
}

bool setItemIconDetailByUid(uint64_t uid, const IconWidgets& icon) {
    const ItemData* item = ItemManager::getInstance()->getItemDataByUID(uid);
    if (!item || !setItemIconDetailByTid(item->itemID, item->itemRank, icon)) return false;
    if (icon.picture) Vey_EnchantEffect::addTo(*icon.picture, *item);
    if (icon.name) icon.name->setText(itemNameWithRank(icon.name->getText(), item->itemRank));
    return true;
}

// Trainers

bool setRoleIcon(Sprite* sprite, bool isMale, uint32_t headId, int titleId) {
    if (headId == 0) {
        engine::loadSheet("pic_2.plist");
        const auto* title = Zan_TitleManager::getInstance()->getTitleByID(static_cast<uint8_t>(titleId));
        if (title) setSpriteFrame(sprite, title->faceFrame(isMale));
        return title != nullptr;
    }
    constexpr uint32_t shapeStep = 10'000'000;
    const auto id = static_cast<uint16_t>(headId % shapeStep);
    if (const GerTemplete* kind = monsterKind(id)) {
        setSpriteFrame(sprite, kind->getGerFace(static_cast<int>(headId / shapeStep)));
        return true;
    }
    logInfo("{}", format("此乃皮肤头像 %d", id));
    const Vey_RoleSkinTemplete* skin = Vey_RoleSkinData::getInstance()->getRoleSkinTempletBySkinID(id);
    if (skin) setSpriteFrame(sprite, skin->head);
    return skin != nullptr;
}

void setVIPNumber(int level, Node* node) {
    if (!node || level < 0) return;
    node->removeAllChildren();
    engine::loadSheet("number_vip.plist");
    engine::SpriteFrame* tens = engine::findFrame(format("vip_%d.png", level / 10));
    engine::SpriteFrame* units = engine::findFrame(format("vip_%d.png", level % 10));
    if (!tens || !units) return;
    const auto half = [](float length) { return std::trunc(length / 2); };
    const Point middle{half(node->getContentSize().width), half(node->getContentSize().height)};
    node->addChild(make<Sprite>(units))->setPosition({middle.x + half(units->getSize().width), middle.y});
    node->addChild(make<Sprite>(tens))->setPosition({middle.x - half(tens->getSize().width), middle.y});
}

}  // namespace NSGameHelper
