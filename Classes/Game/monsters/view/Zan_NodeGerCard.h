// A monster's big card: the picture of its form in the frames of its star and rank, with its kingdom, its
// element and the glows that it has earned. It is filled once and does not follow the monster.
#pragma once

#include "Game/ui/view/CountBadge.h"
#include "Game/ui/view/StarRow.h"
#include "Game/ui/view/Widget.h"

struct GerData;
struct TeamDataStruct;
struct Vey_DoubleMatch_Team_Ger_Info;

/// 252x332, and its position is its middle; scale it for less room. Its shadow and glows reach about 20
/// points further. No factory answers null: an unknown monster gives a blank card.
class Zan_NodeGerCard : public Widget {
public:
    enum class Effects { off, on };

    static Ref<Zan_NodeGerCard> create(uint16_t typeId, int rank);
    static Ref<Zan_NodeGerCard> createWithType(uint16_t typeId) { return create(typeId, 0); }
    /// For rewards: with its stars, and a badge for a count of two or more.
    static Ref<Zan_NodeGerCard> create(uint16_t typeId, int rank, int count);
    /// With the glows of the slot's runes and of its monster's awakening.
    static Ref<Zan_NodeGerCard> create(uint16_t typeId, int rank, const TeamDataStruct& slot);
    /// An owned monster, breathing and with its glows; or the player's trainer for `trainerGerID`.
    static Ref<Zan_NodeGerCard> create(uint64_t uid);
    static Ref<Zan_NodeGerCard> createDoubleMatchNode(const Vey_DoubleMatch_Team_Ger_Info& member,
                                                      Effects effects);
    /// With its stars, and its name below: 252x372.
    static Ref<Zan_NodeGerCard> createWithFirstType(uint16_t typeId);
    static Ref<Zan_NodeGerCard> createEnemyTrainer(uint8_t title, bool isMale);

    explicit Zan_NodeGerCard(std::string_view layout);

    /// 0 for a blank card.
    uint16_t getGerTypeId() const { return typeId_; }
    Sprite* getCardFace() const;
    /// Shows the picture of that sprite instead.
    void setCardFace(const Sprite& face);
    /// The quality frame, which is as large as the card.
    Sprite* getRectSprite() const;
    /// Fades the picture, the frames and the marks, but not the glows.
    void setOpacity(uint8_t opacity) override;

private:
    void bind(LayoutBinder& layout) override;
    /// Answers the kind's star, or 0 without a template.
    int initWithType(uint16_t typeId, int rank);
    void initTrainer(uint8_t title, bool isMale);
    void showStarsCentered(int star);
    void showGlows(const TeamDataStruct& slot);
    void breathe();

    Member<Sprite> base_;
    Member<Sprite> face_;
    Member<Sprite> kingdom_;
    Member<Sprite> elite_;
    Member<Sprite> qualityFrame_;
    Member<Sprite> rankFrame_;
    CountBadge count_;
    Member<Label> name_;
    Member<Node> enchantEffect_;
    Member<Node> enchantIcon_;
    Member<Node> awakeHolder_;
    Member<Node> starHolder_;
    StarRow stars_;
    Ref<Timelines> timelines_;
    uint16_t typeId_ = 0;
};
