/*
 * Builds the monster icons, cards, awakening glows and skill boxes and checks what a player would
 * see on them. The fixture first gives the client two owned monsters of one kind. Widgets made
 * from an owned monster's number read that record, while those made from a kind or from another
 * player's data work with what they are passed. The checks read the visible words, the picture
 * names and the timeline that a glow plays, and the screenshots keep the overall look.
 */
#include "Common/text/Format.h"
#include "Game/battle/data/FightRecord.h"
#include "Game/monsters/data/Vey_DoubleMatch_Team_Member.h"
#include "Game/monsters/view/CardDressing.h"
#include "Game/monsters/view/Vey_AwakeEffect.h"
#include "Game/monsters/view/Vey_NodeGerSkill.h"
#include "Game/monsters/view/Zan_NodeGer.h"
#include "Game/monsters/view/Zan_NodeGer1.h"
#include "Game/monsters/view/Zan_NodeGerCard.h"
#include "tests/support/game/WidgetTest.h"

namespace {

using testing::HasSubstr;

class GerWidgetsTest : public WidgetTest {
protected:
    // The first two are in the list that the constructor receives. The third is not, so a lookup
    // by it must fail, and it can also stand for another player's monster.
    static constexpr uint64_t veteran = 1, spare = 2, stranger = 99;

    // The veteran has rank 13, level 128 and three awakened slots, from which the tests expect the
    // step "+3", the second face and the awakening glow "+2". The spare has no awakened slot and
    // serves as the case without that glow.
    GerWidgetsTest() {
        GerData awakened{veteran, ram, 13, 128};
        awakened.awakeMap = {{1, 1}, {2, 1}, {3, 1}};
        receive(GerNewList{{awakened, {spare, ram, 0, 1}}});
    }

    // Takes the first match in table order and passes over the experience kinds. It throws when
    // nothing fits, so a gap in the sample tables stops the test with its reason.
    static const GerTemplete& firstKind(uint8_t GerTemplete::* field, int value) {
        for (const auto& [id, kind] : Zan_GerManager::getInstance()->getGerTempleteMap()) {
            if (kind.*field == value && !isExperienceGerType(id)) return kind;
        }
        throw std::logic_error("the sample tables have no such kind");
    }
    // The callers care only about the star, so the first normal rune that has it will do.
    static uint16_t runeOfStar(int star) {
        for (const auto& [id, kind] : ItemManager::getInstance()->getItemTemplete()) {
            if (isNormalRune(kind.itemType) && kind.itemStar == star) return id;
        }
        throw std::logic_error("the sample tables have no such rune");
    }
    /// The timeline that the holder's glow plays; empty without a glow.
    static std::string glowOn(const Node* holder) {
        const Node* glow = holder->getChildByTag(CardDressing::glowTag);
        return glow ? Timelines::of(glow)->getRunningName() : "";
    }
    // The effect hangs under the card's awake node and carries a glow child of its own, hence two
    // lookups. The result is empty both without the effect and for an effect without a glow.
    static std::string awakeningOf(const Node* card) {
        const Node* effect = part(card, "m_pAwakeNode")->getChildByTag(CardDressing::awakeTag);
        return effect ? glowOn(effect) : "";
    }
};

TEST_F(GerWidgetsTest, IconsShowLevelRankAndName) {
    // Checks that the name starts hidden, then turns it on, so the words expected below end with a
    // name that the icon would not show by itself.
    const auto named = [&](const Ref<Zan_NodeGer>& icon) {
        EXPECT_FALSE(part(icon, "name")->isVisible());
        icon->setNameVisible(true);
        return words(place(icon));
    };
    using enum Zan_NodeGer::Style;
    const auto* kind = Zan_GerManager::getInstance()->getGerTempleteByID(ram);
    EXPECT_EQ(named(Zan_NodeGer::create(veteran)), "128|+3|岩角羊");
    // Level 0 and rank 20 leave neither a level nor a step to show, only the name of the third
    // form.
    EXPECT_EQ(named(Zan_NodeGer::create(ram, 0, 20)), kind->getGerName(3));
    EXPECT_EQ(named(Zan_NodeGer::createwithname(ram, 12, 1, 2)), "1|+2|岩角羊 +2*12");
    EXPECT_EQ(named(Zan_NodeGer::createwithname2(ram, 3, 0, 0, counted)), "岩角羊*3");
    // Two monsters of this kind are owned, yet only one counts as material: 1 of the 3 needed
    // here, 1 of 1 below.
    EXPECT_EQ(named(Zan_NodeGer::createwithname2(ram, 3, 0, 0, material)), "1/3|岩角羊");
    EXPECT_EQ(named(Zan_NodeGer::createwithname2(ram, 1, 0, 0, material)), "1/1|岩角羊");
    EXPECT_EQ(words(place(Zan_NodeGer1::create(veteran))), "128");
    EXPECT_EQ(pictureOf(Zan_NodeGer::create(veteran), "sprite_face"), kind->getGerFace(2));
    // The returned words are ignored here. The loop checks the hidden name and adds one icon per
    // star to the screenshot, up to level 63 and rank 21 for star 7.
    for (int star = 1; star <= 7; ++star)
        named(Zan_NodeGer::create(firstKind(&GerTemplete::star, star).typeID, star * 9, star * 3));

    // The step's backdrop is an owned monster's: a kind shows its step without it.
    EXPECT_TRUE(part(Zan_NodeGer::create(veteran), "m_pSprite_rank")->isVisible());
    EXPECT_FALSE(part(Zan_NodeGer::create(ram, 1, 3), "m_pSprite_rank")->isVisible());
    EXPECT_FALSE(part(Zan_NodeGer::createwithname(ram, 2, 1, 3), "m_pSprite_rank")->isVisible());
    // What cannot be found gives no icon at all, whereas a card is still made, with type 0.
    EXPECT_FALSE(Zan_NodeGer::create(stranger));
    EXPECT_FALSE(Zan_NodeGer1::create(stranger));
    EXPECT_FALSE(Zan_NodeGer::createwithname(unknownType, 1, 1, 0));
    screenshot("monster-icons");
}

TEST_F(GerWidgetsTest, AnIconOpensDetailsOnlyWithBothSwitchesOn) {
    for (const auto& made : {Zan_NodeGer::create(spare), Zan_NodeGer::create(ram, 1, 0)}) {
        Zan_NodeGer* icon = place(made);
        icon->setIsClick(true);
        // This relies on menu touch being off in a new icon.
        EXPECT_FALSE(tapOpensSomething(icon));
        icon->setMenuTouch(true);
        EXPECT_TRUE(tapOpensSomething(icon));
        icon->setIsClick(false);
        EXPECT_FALSE(tapOpensSomething(icon));
    }
}

TEST_F(GerWidgetsTest, CountedCardsCentreTheirStars) {
    // The digits are the marks that are lit. They spread from mark 4, the middle of seven, so two
    // stars light 3 and 4, and three light 3 to 5.
    const std::string_view expected[] = {"4", "34", "345", "2345", "23456", "123456", "1234567"};
    for (int star = 1; star <= 7; ++star) {
        const auto* card =
            place(Zan_NodeGerCard::create(firstKind(&GerTemplete::star, star).typeID, star * 3 - 1, star));
        std::string shown;
        for (int mark = 1; mark <= 7; ++mark) {
            if (part(card, format("star%d", mark))->isVisible()) shown += std::to_string(mark);
        }
        EXPECT_EQ(shown, expected[star - 1]);
        // The last argument of create is a count here, and a count of one shows neither the flag
        // nor a number.
        EXPECT_EQ(part(card, "m_pFlage")->isVisible(), star > 1);
        EXPECT_EQ(pictureOf(card, "m_pSpriteNum"), star > 1 ? format("%d.png", star) : "");
    }
    EXPECT_EQ(place(Zan_NodeGerCard::create(unknownType, 0, 500))->getGerTypeId(), 0);
    EXPECT_TRUE(logged("ilegal star"));
    EXPECT_EQ(words(place(Zan_NodeGerCard::createWithFirstType(ram))), "岩角羊");
    EXPECT_EQ(pictureOf(place(Zan_NodeGerCard::createEnemyTrainer(3, true)), "m_pCardFace"),
              "title/card_m3.png");
    EXPECT_FALSE(place(Zan_NodeGerCard::create(trainerGerID))->getRectSprite()->isVisible());
    place(Zan_NodeGerCard::createWithType(ram))->setOpacity(100);
    runSeconds(1);
    screenshot("monster-cards");
}

TEST_F(GerWidgetsTest, OwnedCardsGlowForRunesInTheLineUpAndForAwakening) {
    ItemEquipReply worn;
    for (const uint8_t position : {1, 11, 12, 13}) {
        worn.items.push_back({{.itemUID = position + 100u,
                               .itemID = runeOfStar(4),
                               .itemGerID = veteran,
                               .itemPos = position}});
    }
    receive(worn);
    // Wearing runes is not enough: the monster joins the line-up only with the next message.
    EXPECT_EQ(glowOn(Zan_NodeGerCard::create(veteran)->getCardFace()), "");
    receive(GerPosListReply{{{.gerID = veteran, .position = 1, .itemUIDs = {101, 111, 112, 113}}}});

    const auto card = Zan_NodeGerCard::create(veteran);
    // The runes at places 11 to 13 have 4 stars each, 12 together, which is in the middle band.
    // The one at place 1 must stay out of the sum, as 16 would give the large glow.
    EXPECT_EQ(glowOn(card->getCardFace()), "middle");
    EXPECT_EQ(awakeningOf(card), "+2");
    const auto ofSlot = Zan_NodeGerCard::create(ram, 0, Zan_TeamData::getInstance()->getTeamData(0));
    EXPECT_EQ(glowOn(ofSlot->getCardFace()), "middle");
    EXPECT_EQ(awakeningOf(Zan_NodeGerCard::create(spare)), "");
    EXPECT_EQ(Zan_NodeGerCard::create(stranger)->getGerTypeId(), 0);

    using enum StoneGlow;
    // The pairs sit on the edges of the bands: 5 is still none, 6 to 10 small, 11 to 14 middle,
    // and large starts at 15.
    for (const auto [stars, glow] :
         {std::pair{5, none}, {6, small}, {10, small}, {11, middle}, {14, middle}, {15, large}})
        EXPECT_EQ(stoneGlowOfStars(stars), glow) << stars;
}

TEST_F(GerWidgetsTest, OtherPlayersMonstersGlowFromTheirRecordsAlone) {
    const std::string_view strengths[] = {"+1", "+1", "+2", "+2", "+3", "+3", "+3", "+3"};
    // The element is also the number of awakened slots, so one loop covers eight attributes and
    // the strengths for one to eight slots.
    for (uint8_t element = 1; element <= 8; ++element) {
        Vey_DoubleMatch_Team_Ger_Info member{
            .monster = {stranger, firstKind(&GerTemplete::enchantType, element).typeID}};
        // Reading a missing slot below adds it to awakeSlots, so its size ends up equal to
        // element, which the Vey_AwakeEffect check needs.
        p_fighter fighter{.typeID = member.monster.typeID};
        for (uint8_t slot = 0; slot < element; ++slot)
            member.monster.awakeMap[slot] = fighter.awakeSlots[slot].attribute;
        for (const uint8_t position : {11, 12, 13, 15}) {
            // Adds half as many runes as the element, rounded up: one for 1 and 2, four for 7 and
            // 8. Their stars come to 4, 8, 12 or 16.
            if (member.items.size() * 2 < element)
                member.items.push_back({{.itemID = runeOfStar(4), .itemPos = position}});
        }
        using enum Zan_NodeGerCard::Effects;
        EXPECT_EQ(awakeningOf(place(Zan_NodeGerCard::createDoubleMatchNode(member, on))),
                  strengths[element - 1]);
        EXPECT_EQ(awakeningOf(Zan_NodeGerCard::createDoubleMatchNode(member, off)), "");
        EXPECT_EQ(glowOn(Vey_AwakeEffect::create(fighter.typeID, fighter.awakeSlots.size())),
                  strengths[element - 1]);
    }
    runSeconds(2);
    screenshot("monster-glows");
}

TEST_F(GerWidgetsTest, ASkillGrowsASecondLineForItsBonuses) {
    const Zan_SkillData bite{1, "啃咬", "", "对前排一个敌人造成120%的伤害"};
    const Zan_SkillData storm{2, "风暴", "", "对全体敌人造成85%的法术伤害"};
    const auto* plain = place(make<Vey_NodeGerSkill>(&bite));
    EXPECT_EQ(words(plain), "啃咬: |[物理]|对前排一个敌人造成120%的伤害");
    EXPECT_EQ(plain->getContentSize(), Size(520, 60));

    // The first bonus is already a per cent, the other two are hundredths of one: 1500 reads 15.0%
    // and 30 reads 0.3%.
    const auto* boosted = place(make<Vey_NodeGerSkill>(&storm, SkillBonuses{2.5f, 1500, 30}));
    EXPECT_THAT(words(boosted), HasSubstr("[法术]"));
    // Joining both labels shows that the break loses and repeats nothing, without fixing where it
    // falls.
    EXPECT_EQ(part<Label>(boosted, "m_pSkillDesc")->getText() + part<Label>(boosted, "secondLine")->getText(),
              "对全体敌人造成85%的法术伤害(附魔:+2.5%) (觉醒:+15.0%) (专精:+0.3%) ");
    EXPECT_EQ(boosted->getContentSize(), Size(520, 86));
    const std::string firstLine = part<Label>(boosted, "m_pSkillDesc")->getText();
    // Equal numbers of opening and closing brackets mean that no bonus is split between the lines.
    EXPECT_EQ(std::ranges::count(firstLine, '('), std::ranges::count(firstLine, ')'))
        << firstLine << ": the line ends inside a bonus";
    EXPECT_EQ(words(make<Vey_NodeGerSkill>(nullptr)), "");
    screenshot("monster-skills");
}

}  // namespace
