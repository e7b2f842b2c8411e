// Dresses widgets as monsters, items and trainers, in the colours and frames of their star and rank. A null
// widget is skipped, and so is one whose template, frame or picture is missing.
#pragma once

#include <vector>

#include "Game/ui/data/Vey_CardPropertyMgr.h"

namespace NSGameHelper {

/// By the entry of "quality.xml".
void setQualityColor(Node* node, int quality);
void setColorByStar(Node* node, int star);
/// Sets the text, and its colour by setColorByStar.
void setNameByStar(Label* label, std::string_view name, int star);
/// The frame around a card.
void setQualityFrameByStar(Sprite* sprite, int star);
/// A card's mark of its rank.
void setRankFrame(Sprite* sprite, int star, int rank);
/// The frame around an icon. A monster's also gets the glow of its rank.
void setHeadFrame(Sprite* sprite, int star, HeadFrame kind, int rank = 0);
/// Replaces the sprite's children by the glow of the rank, if it has one.
void getHeadEffectsByRank(Sprite* sprite, int rank);
/// The golden glow on the frame of an icon whose suit or destiny is active.
void setActiveGlow(Node& frame, bool glows);

/// Hides the stars beyond those shown and moves the rest to the middle of the row. It moves them on every
/// call and shows none again, so it suits a fresh layout only.
void centerStars(const std::vector<Node*>& stars, int shown);
template <class Star, size_t N>
void centerStars(const std::array<Star, N>& stars, int shown) {
    centerStars(std::vector<Node*>(stars.begin(), stars.end()), shown);
}

struct CardWidgets {
    Sprite* picture = nullptr;
    Label* name = nullptr;
    Sprite* qualityFrame = nullptr;
    Sprite* rankFrame = nullptr;
};

struct IconWidgets {
    Sprite* picture = nullptr;
    Label* name = nullptr;
    Sprite* frame = nullptr;
};

// `setItemIconDetailByTid(id, 0, {icon_, name_, rim_})`. False when the template or the owned record is
// missing. An owned icon's name also tells its rank.

bool setMonsterCardDetailByTid(int templateId, int rank, const CardWidgets& card);
bool setMonsterCardDetailByUid(uint64_t uid, const CardWidgets& card);
bool setMonsterIconDetailByTid(int templateId, int rank, const IconWidgets& icon);
bool setMonsterIconDetailByUid(uint64_t uid, const IconWidgets& icon);
bool setItemCardDetailByTid(int templateId, int rank, const CardWidgets& card);
bool setItemCardDetailByUid(uint64_t uid, const CardWidgets& card);
bool setItemIconDetailByTid(int templateId, int rank, const IconWidgets& icon);
bool setItemIconDetailByUid(uint64_t uid, const IconWidgets& icon);

/// A trainer's portrait: the monster or skin of the head code, or for code 0 the face of the title. False
/// when there is none such.
bool setRoleIcon(Sprite* sprite, bool isMale, uint32_t headId, int titleId);
/// Replaces the node's children by the level's two digits.
void setVIPNumber(int level, Node* node);

}  // namespace NSGameHelper
