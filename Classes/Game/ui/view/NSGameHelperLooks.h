// Dresses widgets in the colours and frames of a star and rank; monsters, items and trainers are dressed
// by MonsterLooks.h and ItemLooks.h. A null widget is skipped, and so is a frame or picture that is missing.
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

/// Replaces the sprite's children by the glow, scaled to its width; by none for null.
void replaceGlow(Sprite& sprite, const Ref<Node>& glow);
/// Sets the picture, the name and the frames of a card, the frames by its star and rank.
void dressCard(const CardWidgets& card, std::string_view picture, std::string_view name, int star, int rank);

/// Replaces the node's children by the level's two digits.
void setVIPNumber(int level, Node* node);

}  // namespace NSGameHelper
