/*
 * Puts the veteran's monsters on the equipment page, the line-up board and the windows reached
 * from them, and checks what a player sees after each press or server message. A test starts a
 * profile, opens a window through the fixture, then changes the game's state with receive() or
 * through the sandbox player, and reads texts, toasts and sub layers. State has to settle before
 * it is read, so the fixture's helpers settle by themselves, while a bare receive() needs a
 * settle() after it. The plain test at the top pins down the place rules that the board's cases
 * further down rest on.
 */
#include "Common/text/Format.h"
#include "Game/monsters/data/LineUpPlaces.h"
#include "Game/monsters/data/PartnerRules.h"
#include "Game/monsters/data/Zan_GerManager.h"
#include "Game/monsters/view/detail/Vey_LayerGerDetail.h"
#include "Game/monsters/view/equipment/Zan_LayerGerEquipment.h"
#include "Game/monsters/view/growth/GerGrowthWindow.h"
#include "Game/monsters/view/lineup/Zan_LayerGerCommand.h"
#include "Game/monsters/view/lineup/Zan_LayerGerTeam.h"
#include "Game/monsters/view/partners/Zan_LayerGerAid.h"
#include "Game/monsters/view/partners/Zan_LayerGerAidList.h"
#include "Game/monsters/view/pickers/Vey_LayerGeneralItemList.h"
#include "Game/player/data/RoleMessages.h"
#include "Game/ui/view/MainSceneLayer.h"
#include "engine/nodes/Label.h"
#include "sandbox/Player.h"
#include "sandbox/monsters/Monsters.h"
#include "sandbox/player/Trainer.h"
#include "tests/support/game/SandboxTest.h"

namespace {

using sandbox::veteranLineUp;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

TEST(LineUpPlacesTest, ListsTheMonstersThenTheOpenPlacesThenTheLocks) {
    // The six places come out as four occupied, one open and one locked. Level 25 has passed the
    // locks of 10 and 20, which gives 3 + 2 = 5 usable places. placeOf() counts along the occupied
    // ones, so monster 9 is at 2 there although its slot is 3, while the open list holds the slot
    // itself, here the first gap. A zero is a gap and not a monster, so it has no place.
    const LineUpPlaces four = LineUpPlaces::of({7, 0, 8, 9, 0, 6}, 25);
    EXPECT_EQ(four.placeOf(9), 2);
    EXPECT_EQ(four.occupied[2].slot, 3);
    EXPECT_EQ(four.placeOf(0), std::nullopt);
    EXPECT_THAT(four.open, ElementsAre(1));
    EXPECT_THAT(four.lockLevels, ElementsAre(30));

    // A list shorter than six is filled up with gaps: 2 occupied + 1 open + 3 locked = 6. Level 9
    // is one short of the first lock, so all three locks remain.
    const LineUpPlaces two = LineUpPlaces::of({7, 8}, 9);
    EXPECT_THAT(two.open, ElementsAre(2));
    EXPECT_THAT(two.lockLevels, ElementsAre(10, 20, 30));

    // Monsters already placed beat the level. Level 1 alone would leave three places, but five are
    // taken, so nothing is open and the locks of 10 and 20 are dropped, as their places are in
    // use.
    const LineUpPlaces overfull = LineUpPlaces::of({1, 2, 3, 4, 5}, 1);
    EXPECT_THAT(overfull.open, IsEmpty());
    EXPECT_THAT(overfull.lockLevels, ElementsAre(30));
}

// Opens windows where the game has them, as the main scene's sub layer, so that a window which
// replaces the page can be found there too.
class EquipmentPage : public SandboxTest {
protected:
    template <class Window>
    Window* open(auto argument) {
        // The local reference ends with the call, so the returned pointer relies on the main scene
        // keeping the window. A test that lets another window take its place has to hold a Ref of
        // its own.
        const auto window = make<Window>(argument);
        MainSceneLayer::running()->replaceSubLayer(window, false);
        settle();
        return window.get();
    }
    void press(const std::string& button) {
        tapButton(button);
        settle();
    }
    // The uid must be owned, as the lookup is dereferenced at once. The reference leads into the
    // manager's store, so it shows the current state and can be compared by address.
    static const GerData& monster(uint64_t uid) {
        return *Zan_GerManager::getInstance()->getGerDataByUID(uid);
    }
};

TEST_F(EquipmentPage, OpensOnTheMonsterAndLeavesItOnlyWhenOneIsTakenOut) {
    startAs(Profile::veteran);
    // Pairs of the uid asked for and the uid shown. Zero and the trainer both lead to the first of
    // the line-up, while a partner, who has no place in the line-up, leads to the trainer.
    const std::pair<uint64_t, uint64_t> openings[] = {
        {0, veteranLineUp[0]}, {trainerGerID, veteranLineUp[0]}, {sandbox::veteranPartners[0], trainerGerID}};
    for (const auto& [asked, shown] : openings)
        EXPECT_EQ(open<Zan_LayerGerEquipment>(asked)->getCurrentUid(), shown);

    const auto* page = open<Zan_LayerGerEquipment>(veteranLineUp[2]);
    // A result other than teamSuccess must leave the page where it is. The success after it takes
    // out position 1, which is not the monster shown, yet the page still moves to the first one
    // left, veteranLineUp[1].
    receive(GerUnloadResult{.result = 2});
    settle();
    EXPECT_EQ(page->getCurrentUid(), veteranLineUp[2]);
    receive(GerUnloadResult{teamSuccess, 1});
    settle();
    EXPECT_EQ(page->getCurrentUid(), veteranLineUp[1]);
}

TEST_F(EquipmentPage, TellsABeginnerWhatIsStillLocked) {
    startAs(Profile::veteran);
    // Level 9 with positions 3 to 6 emptied leaves two monsters and one open place, so the first
    // lock to be told is that of level 10.
    receive(RoleUpdateLevel{9});
    for (uint8_t position = 3; position <= teamSize; ++position)
        receive(GerUnloadResult{teamSuccess, position});
    open<Zan_LayerGerEquipment>(uint64_t{0});
    EXPECT_THAT(shownText(), HasSubstr("Lv.10\n开启"));
    screenshot("equipment-beginner");
    press("onStoneChangeClick");
    EXPECT_EQ(toastText(), "角色达到30级开放符文系统");
    press("onParterClick");
    EXPECT_EQ(toastText(), "角色等级达到30级才可开启小伙伴系统。");
    press("m_pTrainerIconNode");
    press("onTalentClick");
    EXPECT_THAT(toastText(), HasSubstr("级后开放天赋"));
}

TEST_F(EquipmentPage, LocksRuneSlotsByLevelAndAsksWhetherPartnersHaveBegun) {
    sandbox::Player& player = startAs(Profile::veteran);
    // Level 45 lies between two rune locks: the 40 must be gone while the 50 and 60 still show.
    // The empty partner list makes the page ask whether partners have begun.
    receive(RoleUpdateLevel{45});
    receive(GerLieuPosListReply{{}, 0});
    open<Zan_LayerGerEquipment>(uint64_t{0});
    press("onStoneChangeClick");
    EXPECT_THAT(shownText(), AllOf(Not(HasSubstr("40级解锁")), HasSubstr("50级解锁"), HasSubstr("60级解锁")));
    screenshot("equipment-locked-runes");
    press("onStoneMenu4Click");
    EXPECT_EQ(toastText(), "角色达到60级开放此栏位");

    // Only the sandbox's trainer changes here, while the game still believes in level 45 from
    // above. The page's own level check of 30 therefore passes, and the refusal comes from the
    // sandbox's answer.
    sandbox::trainer(player).level = 1;
    press("onParterClick");
    EXPECT_EQ(toastText(), "小伙伴系统尚未开启");
    sandbox::trainer(player).level = 45;
    press("onParterClick");
    EXPECT_TRUE(dynamic_cast<Zan_LayerGerAid*>(MainSceneLayer::running()->getSubLayer()));
}

TEST_F(EquipmentPage, OpensEveryGrowthWindowAndComesBack) {
    startAs(Profile::veteran);
    // Held by a Ref because some of the windows take the page's place in the main scene, which
    // leaves it without a parent until they are popped.
    const Ref<Zan_LayerGerEquipment> page = open<Zan_LayerGerEquipment>(uint64_t{0});
    const auto visit = [&](const std::string& button) {
        SCOPED_TRACE(button);
        press(button);
        // A window either lies on the page or has replaced it. The page's parent tells which, and
        // so where to look for the window. A failed assertion leaves just this lambda, so the
        // buttons after it are still tried.
        auto* window = page->getParent() ? page->getSubLayer() : MainSceneLayer::running()->getSubLayer();
        ASSERT_TRUE(window);
        window->popLayer(Reset::yes);
        settle();
        EXPECT_TRUE(page->isRunning());
    };
    for (const char* button : {"onLevelUpClick", "onQualityUpClick", "onGerRestoreClicked", "onWakeClick"})
        visit(button);
    // The next three buttons are pressed with the trainer selected, so this has to come before
    // them.
    press("m_pTrainerIconNode");
    for (const char* button : {"onTRSpecialClick", "onWearSkinClick", "onAllEnhanceClick"}) visit(button);
    page->moveToIndex(1);
    press("onComposeClick");
    EXPECT_THAT(shownText(), HasSubstr("组队"));
}

TEST_F(EquipmentPage, PartnersComeFromTheBenchAndGlowForTheMonsterOfTheirDestiny) {
    sandbox::Player& player = startAs(Profile::veteran);
    // The two monsters of kind 7130 differ only in the 21, so that alone keeps the second off the
    // list. The energy block is refused for its kind, and the last two checks keep out those
    // already in the line-up or among the partners.
    const uint64_t whale = sandbox::giveMonster(player, 7130), energyBlock = sandbox::giveMonster(player, 5);
    const uint64_t pastTheTable = sandbox::giveMonster(player, 7130, 21);
    settle();
    EXPECT_THAT(partnerCandidates(),
                AllOf(Contains(whale), Not(Contains(energyBlock)), Not(Contains(pastTheTable)),
                      Not(Contains(veteranLineUp[0])), Not(Contains(sandbox::veteranPartners[0]))));
    // The same whale is tested against two monsters, so the answer has to come from the pair and
    // not from the whale alone.
    EXPECT_TRUE(sharesDestiny(monster(whale), monster(veteranLineUp[0])));
    EXPECT_FALSE(sharesDestiny(monster(whale), monster(veteranLineUp[1])));
}

TEST_F(EquipmentPage, TheBoardsCommandsAreForTheSelectedPlace) {
    startAs(Profile::veteran);
    // The index counts from 0 and is set before the board opens. Index 3 is thus the fourth place,
    // and both commands must act on veteranLineUp[3].
    Zan_TeamData::getInstance()->setCurIndex(3);
    auto* pages = open<Zan_LayerGerCommand>(Zan_LayerGerCommand::teamPage);
    runSeconds(1);
    screenshot("line-up-commands");
    for (const char* button : {"onLevelClicked", "onQualityClicked"}) {
        press(button);
        const auto* window = dynamic_cast<GerGrowthWindow*>(pages->getSubLayer());
        ASSERT_TRUE(window) << button;
        // Addresses are compared, so the window must work on the manager's own entry. A copy with
        // equal values would fail.
        EXPECT_EQ(window->getGerData(), &monster(veteranLineUp[3]));
        press("onCloseClick");
    }
    press("onGerClicked");
    press("上 阵");
    EXPECT_NE(Zan_TeamData::getInstance()->getTeam()[3].gerID, veteranLineUp[3]);
}

// The empty places act together. As long as one of them is open they all invite, even where a lock
// remains: at level 29 with 4 monsters, places 4 and 5 are both empty and just one is unlocked,
// yet both invite. Once the open ones are filled, as with 4 monsters at level 15, the rest show
// the next lock, here 20.
TEST_F(EquipmentPage, TheBoardOffersTheOpenPlacesUntilTheyAreFilledAndThenTellsTheLocks) {
    struct Case {
        uint16_t level;
        size_t monsters;
        std::string_view lockText;
        /// Whether the empty places invite a monster, or show their locks.
        bool invites;
    };
    startAs(Profile::veteran);
    // Each case has fewer monsters than the one before, and a player of a lower level.
    for (const auto& [level, monsters, lockText, invites] : {
             Case{30, 5, " ", true},
             Case{29, 4, "30级解锁", true},
             Case{15, 4, "20级解锁", false},
             Case{9, 3, "10级解锁", false},
             Case{9, 2, "10级解锁", true},
         }) {
        SCOPED_TRACE(testing::Message() << "level " << level << ", " << monsters << " monsters");
        receive(RoleUpdateLevel{level});
        // Positions in the message count from 1, so taking out those above the wanted number
        // leaves places 0 to monsters - 1 filled. Later cases build on what earlier ones removed,
        // which is why the numbers may only fall.
        for (auto position = static_cast<uint8_t>(teamSize); position > monsters; --position)
            receive(GerUnloadResult{teamSuccess, position});
        auto* pages = open<Zan_LayerGerCommand>(Zan_LayerGerCommand::teamPage);
        for (size_t place = 0; place < teamSize; ++place) {
            const bool empty = place >= monsters;
            // Locks are named from 0 but items from 1, hence the place + 1 below. The text is
            // checked on filled places too, as each lock carries it even while hidden.
            const auto* lock = part<Label>(pages, format("m_pLock%d", place));
            ASSERT_TRUE(lock);
            EXPECT_EQ(lock->getText(), lockText);
            EXPECT_EQ(lock->isShown(), empty && !invites) << place;
            EXPECT_EQ(part(pages, format("m_pItem%d", place + 1))->isShown(), empty && invites) << place;
        }

        // Presses the first empty place. With 5 monsters that is ger6Change, and the picker must
        // carry team position 5, as that one counts from 0. When the locks show, the press must
        // open no picker.
        press(format("ger%dChange", monsters + 1));
        const auto* picker = dynamic_cast<Vey_LayerGeneralItemList*>(pages->getSubLayer());
        EXPECT_EQ(picker != nullptr, invites);
        if (picker) EXPECT_EQ(picker->getPick().teamPos, monsters);
    }
}

TEST_F(EquipmentPage, AFilledPlaceLeadsToItsMonstersEquipmentAndTheTabsToTheOtherPage) {
    startAs(Profile::veteran);
    auto* pages = open<Zan_LayerGerCommand>(Zan_LayerGerCommand::teamPage);
    press("ger3Change");
    EXPECT_EQ(pages->getLayerGerType(), Zan_LayerGerCommand::equipmentPage);
    const auto* page = dynamic_cast<Zan_LayerGerEquipment*>(pages->getSubLayer());
    ASSERT_TRUE(page);
    EXPECT_EQ(page->getCurrentUid(), veteranLineUp[2]);

    // Pressing the tab of the page already shown must keep the same layer, not build a new one
    // that has lost its state. The same is asked of the team tab below.
    pages->onGerEquipClicked();
    settle();
    EXPECT_EQ(pages->getSubLayer(), page);
    pages->onTeamClicked();
    settle();
    EXPECT_EQ(pages->getLayerGerType(), Zan_LayerGerCommand::teamPage);
    const Node* board = pages->getSubLayer();
    pages->onTeamClicked();
    settle();
    EXPECT_EQ(pages->getSubLayer(), board);
    EXPECT_TRUE(dynamic_cast<const Zan_LayerGerTeam*>(board));
}

TEST_F(EquipmentPage, APushedListTakesItsAbsenteesOffEveryWindow) {
    startAs(Profile::veteran);
    const std::string name = monster(veteranLineUp[0]).getTemplete()->getGerName(gerFormCount);
    const Ref<Node> windows[] = {make<Zan_LayerGerEquipment>(veteranLineUp[0]),
                                 make<Zan_LayerGerCommand>(Zan_LayerGerCommand::teamPage),
                                 Zan_LayerGerDetail::createWithGerID(veteranLineUp[0])};
    for (const Ref<Node>& window : windows) engine::runningScene()->addChild(window);
    settle();
    // The name must be seen before the push, or its absence afterwards would prove nothing.
    for (const Ref<Node>& window : windows) EXPECT_THAT(textIn(window), HasSubstr(name));
    // The push holds one monster and replaces the whole list, so every other one is gone without a
    // delete message of its own.
    receive(GerInfoReply::pushId, GerInfoReply{1, 1, {monster(veteranLineUp[1])}});
    settle();
    for (const Ref<Node>& window : windows) EXPECT_THAT(textIn(window), Not(HasSubstr(name)));
}

TEST_F(EquipmentPage, EachWindowOutlivesEveryMonster) {
    sandbox::Player& player = startAs(Profile::veteran);
    std::vector<Node*> windows;
    for (const Ref<Node>& window : std::initializer_list<Ref<Node>>{
             make<Zan_LayerGerEquipment>(veteranLineUp[5]), make<Zan_LayerGerAid>(veteranLineUp[5]),
             make<Zan_LayerGerAidList>(0)})
        windows.push_back(engine::runningScene()->addChild(window));
    settle();
    // The uids are gathered first, as taking monsters away changes the list that this loop walks.
    std::vector<uint64_t> all;
    for (const GerData& owned : sandbox::monstersOf(player)) all.push_back(owned.gerID);
    sandbox::takeMonsters(player, all);
    settle();
    runSeconds(1);  // The old bonuses blink first.
    EXPECT_THAT(textIn(windows[0]), HasSubstr("云雀"));
    EXPECT_THAT(textIn(windows[1]), HasSubstr("+0.0%"));
    EXPECT_THAT(textIn(windows[2]), Not(HasSubstr("%")));
}

// A digit counts the children of each rune holder: 0 for an empty one, 1 for an icon, 2 for an
// icon with its effect. The first drawing gives 2202, with the third holder empty, and a plain
// redraw must fall back to 1101.
TEST_F(EquipmentPage, TheRunePagePlaysThePlacingEffectOncePerPlacing) {
    startAs(Profile::veteran);
    auto* page = open<Zan_LayerGerEquipment>(veteranLineUp[0]);
    // A holder has the rune's icon, and over it the effect while it plays.
    const auto holders = [page] {
        std::string drawn;
        for (const char* name : {"m_pStoneNode1", "m_pStoneNode2", "m_pStoneNode3", "m_pStoneNode4"})
            drawn += std::to_string(part(page, name)->getChildren().size());
        return drawn;
    };
    const auto redraw = [&] {
        page->dirty();
        settle();
        return holders();
    };
    press("onStoneChangeClick");
    EXPECT_EQ(holders(), "2202");
    EXPECT_EQ(redraw(), "1101");

    // Rune positions count from 1. Naming the second gives 1201 on the next redraw only, so the
    // page has to forget the position once it has played the effect.
    page->setStonePos(2);
    EXPECT_EQ(redraw(), "1201");
    EXPECT_EQ(redraw(), "1101");

    // Changing all fills the empty third holder and plays the effect on all four, hence 2222 and
    // then 1111.
    press("onChangeAllEquip");
    EXPECT_EQ(sentIds().back(), ItemAutoUpEquip::id);
    EXPECT_EQ(holders(), "2222");
    EXPECT_EQ(redraw(), "1111");
}

}  // namespace
