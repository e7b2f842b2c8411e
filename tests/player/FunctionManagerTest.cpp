/*
 * Checks how Vey_FunctionManager opens features, places their buttons, shows level-up tips and
 * turns the day, against a small table of the fixture's own. Entrance builds windows tagged with
 * their type, so a test reads the tag to see which feature opened and where it went. The fixture
 * writes the table before it creates the role's record, and add registers an entrance, without
 * which goFunction doesn't know a type such as 901. SampleFunctionsTest leaves the table alone and
 * checks the sample data's own rows, frames and names.
 */
#include "Common/xml/Table.h"
#include "Game/player/Vey_FunctionManager.h"
#include "Game/player/data/Vey_FunctionConfigure.h"
#include "Game/player/data/Zan_RoleData.h"
#include "Game/player/view/Vey_FunctionMainWnd.h"
#include "Game/ui/view/Vey_GlobelModalDlgMsgQueue.h"
#include "engine/core/Notifications.h"
#include "engine/render/Pictures.h"
#include "engine/render/TextLayout.h"
#include "tests/support/game/BareMainScene.h"
#include "tests/support/game/GameTest.h"

namespace {

using NSGameFunction::CCFunctionInterface;

/// Tags what it builds with its type.
struct Entrance : CCFunctionInterface {
    explicit Entrance(int type) : CCFunctionInterface(type) {}

    Ref<Zan_LayerWindow> window() const {
        Ref<Zan_LayerWindow> window = make<Vey_FunctionMainWnd>();
        window->setTag(getFunctionType());
        return window;
    }
    Ref<Zan_LayerWindow> createEntryDialog() override { return window(); }
    Ref<Zan_LayerWindow> createFunctionDialog() override { return window(); }
    Ref<Zan_LayerWindow> createFunctionTipsByLevel(int level) override {
        // Matches one level exactly. With the default 0 an entrance has no tip at the levels that
        // these tests reach.
        return level == tipLevel ? window() : nullptr;
    }
    bool allowShow() override { return shows; }
    void onDayPassed() override { ++days; }

    bool shows = true;
    int tipLevel = 0;
    int days = 0;
};

class FunctionManagerTest : public GameTest {
protected:
    FunctionManagerTest() {
        // 901 has two rows and the first counts, so it opens at 25 and not at 1. 902 asks for
        // level 5 in its row, but its restriction asks for level 30 and VIP 2.
        writeTable("xml/functions.xml", R"(<functions>
            <page><function type="901" level="25"/><function type="901" level="1"/><function type="902" level="5"/></page>
            <restricts><restrict type="902" level="30" vip="2"/></restricts></functions>)");
        main_ = scene()->addChild(make<BareMainScene>(), 0, Tag::mainScene);
        Zan_RoleData::getInstance();
    }

    static Vey_FunctionManager* functions() { return Vey_FunctionManager::getInstance(); }
    static Entrance* add(int type) {
        const Ref<Entrance> entrance = make<Entrance>(type);
        functions()->insertFunction(entrance);
        // The manager holds the entrance from here on, so the pointer is good for as long as the
        // manager keeps the type.
        return entrance.get();
    }

    BareMainScene* main_;
};

TEST_F(FunctionManagerTest, AFeatureOpensFromItsNeedLevelOn) {
    Entrance* entrance = add(901);
    receive(RoleUpdateLevel{24});
    // True means that the type has an entrance, not that its window opened: at level 24 the player
    // just gets the toast.
    EXPECT_TRUE(functions()->goFunction(901));
    EXPECT_EQ(toastText(), "训练师，此功能25级开放");
    EXPECT_FALSE(CCFunctionInterface::getCurrentFunctionWnd());

    receive(RoleUpdateLevel{25});
    functions()->goFunction(901);
    ASSERT_TRUE(CCFunctionInterface::getCurrentFunctionWnd());
    EXPECT_EQ(CCFunctionInterface::getCurrentFunctionWnd()->getTag(), 901);
    EXPECT_FALSE(Vey_FunctionMainWnd::getRoleInfoPanelVisable());

    entrance->onCloseMainDialog(nullptr);
    EXPECT_FALSE(main_->getSubLayer());

    add(903);
    EXPECT_TRUE(functions()->goFunction(903));
    EXPECT_FALSE(main_->getSubLayer()) << "a feature that the table lacks stays shut";
}

TEST_F(FunctionManagerTest, AnUnknownFeatureSaysNothing) {
    EXPECT_FALSE(functions()->goFunction(999));
    EXPECT_EQ(toastText(), "");
}

TEST_F(FunctionManagerTest, FullPagesGoIntoTheMainLayerAndOnlyHomeIsAnnounced) {
    std::string announced;
    // Appends instead of assigning, so a second announcement would show up behind the first, and
    // "301" proves that there was one.
    engine::observe(main_, pageChangeNotification, [&](std::string_view type) { announced += type; });
    // The fixture's table has no rows for these types, yet they open, whereas 903 without a row
    // stays shut.
    for (const int type : {301, 401, 402}) {
        add(type);
        EXPECT_TRUE(functions()->goFunction(type));
        EXPECT_EQ(main_->page->getTag(), type);
    }
    EXPECT_EQ(announced, "301");
}

TEST_F(FunctionManagerTest, AButtonIsPlacedOnlyWhileItMayShow) {
    const Ref<Node> holder = make<Node>();
    add(901)->shows = false;
    add(902);
    // The three refusals have different reasons: the entrance declines to show, the type is
    // unknown, and there is no node to hold the button.
    EXPECT_FALSE(functions()->bindEntry2Target(901, holder));
    EXPECT_FALSE(functions()->bindEntry2Target(999, holder));
    EXPECT_FALSE(functions()->bindEntry2Target(902, nullptr));
    EXPECT_TRUE(functions()->bindEntry2Target(902, holder));
    EXPECT_EQ(holder->getChildren().size(), 1u);
}

TEST_F(FunctionManagerTest, ALevelUpShowsTheLowestTypesTipAndListsThemAll) {
    add(902)->tipLevel = add(901)->tipLevel = 10;
    // No entrance has a tip for level 11, so nothing pops up and the answer is false. Level 10 has
    // two, of which the one with the lower type is shown, while the list below holds both.
    EXPECT_FALSE(functions()->onRoleLevelUp(11));
    EXPECT_TRUE(functions()->onRoleLevelUp(10));
    EXPECT_TRUE(scene()->getChildByTag(901));
    EXPECT_FALSE(scene()->getChildByTag(902));

    const auto tips = functions()->getFunctionLevelUpTips(10);
    ASSERT_EQ(tips.size(), 2u);
    EXPECT_EQ(tips[0]->getTag(), 901);
}

TEST_F(FunctionManagerTest, TheDayTurnsOnceJustAfterEveryMidnightOfTheServer) {
    constexpr uint32_t hour = 3600, day = 24 * hour, utcMidnight = 20'000 * day;
    // The server's midnight lies at 16:00 UTC, and the day turns four seconds later. The logins
    // lie well before it, four seconds before it, and after it; the last one has to wait for the
    // next day's turn.
    for (const uint32_t login : {10 * hour, 16 * hour - 4, 20 * hour}) {
        SCOPED_TRACE(login);
        // Each login gets a new manager, which works out its first turn from that login's time.
        // The clock therefore has to be set before add creates the manager.
        Vey_FunctionManager::destroyInstance();
        setServerTime(utcMidnight + login);
        const Entrance* entrance = add(901);
        uint32_t turn = utcMidnight + 16 * hour + 4 + (login > 16 * hour ? day : 0);
        for (int days = 0; days < 2; ++days, turn += day) {
            // One and a half seconds after turn - 3 the turn is still 1.5 seconds off. Four more
            // seconds lead 2.5 past it, when the count must have gone up by exactly one.
            setServerTime(turn - 3);
            runSeconds(1.5f);
            EXPECT_EQ(entrance->days, days);
            runSeconds(4);
            EXPECT_EQ(entrance->days, days + 1);
        }
    }
}

TEST_F(FunctionManagerTest, ARestrictionRowOverrulesTheNeedLevel) {
    const Vey_FunctionConfigure* table = Vey_FunctionConfigure::getInstance();
    receive(RoleUpdateLevel{30});
    EXPECT_TRUE(table->getIsRoleOutOfRestrict(901));
    // Level 30 satisfies both the row's level 5 and the restriction's level, so the missing VIP 2
    // is what still shuts 902 out.
    EXPECT_FALSE(table->getIsRoleOutOfRestrict(902));
    // A type without a row stays shut although its limit level reads 0 below, so a limit of 0 must
    // not be taken to mean open.
    EXPECT_FALSE(table->getIsRoleOutOfRestrict(999));
    receive(RoleUpdateVipLevel{2});
    EXPECT_TRUE(table->getIsRoleOutOfRestrict(902));
    EXPECT_EQ(table->getFunctionLimitLevel(999), 0);
}

TEST_F(FunctionManagerTest, ItsEndTakesTheEntrancesAndTheQueuedPopUpsAlong) {
    // A weak reference, since a strong one would itself keep the entrance alive past the manager's
    // end.
    const Weak<Entrance> entrance = add(901);
    // Creates the queue; if it had never existed, finding it gone would prove nothing.
    Vey_GlobelModalDlgMsgQueue::getInstance();
    Vey_FunctionManager::destroyInstance();
    EXPECT_FALSE(entrance);
    EXPECT_FALSE(Vey_GlobelModalDlgMsgQueue::isAlive());
}

using SampleFunctionsTest = GameTest;

TEST_F(SampleFunctionsTest, TheirFramesAndTipsExist) {
    const auto items = readRows<Vey_FunctionItem>("xml/functions.xml", "functions|page|function");
    // With no rows the loop would pass without having checked a thing.
    ASSERT_FALSE(items.empty());
    for (const Vey_FunctionItem& item : items) {
        EXPECT_TRUE(Vey_FunctionConfigure::getInstance()->queryFunctionItemByType(item.functionType));
        for (const auto& frame :
             {item.enableFile, item.disableFile, item.selectFile, item.nameEnable, item.nameDisable}) {
            // A row may leave a frame's name empty, but a name that is given must be found.
            EXPECT_TRUE(frame.empty() || engine::findFrame(frame)) << frame;
        }
        EXPECT_TRUE(item.activateCcbi.empty() || engine::readLayout(item.activateCcbi));
    }
}

// "…同步到异|星战场" read as two words in the world king's confirm.
TEST_F(SampleFunctionsTest, AWrappedTextKeepsTheirNamesWhole) {
    // Done first, so that the configuration exists by the time lines are broken.
    ASSERT_TRUE(Vey_FunctionConfigure::getInstance()->queryFunctionItemByType(207));
    const auto items = readRows<Vey_FunctionItem>("xml/functions.xml", "functions|page|function");
    for (const Vey_FunctionItem& item : items) {
        // Counts characters, not bytes: a Chinese character takes three bytes in UTF-8, so a name
        // of two has a size() of 6.
        const size_t length = engine::decodeUtf8(item.functionName).size();
        if (length < 2 || length > 4) continue;
        // At size 20 a width of 80 holds four full-width characters. The prefix of three leaves
        // room for one, so a name of two to four characters is split unless it moves whole to the
        // second line, where it still fits. Shorter or longer names can't show this and are
        // skipped.
        const auto lines = engine::breakLines("一二三" + item.functionName, 20, 80);
        ASSERT_EQ(lines.size(), 2u) << item.functionName;
        EXPECT_EQ(engine::encodeUtf8(lines[1].characters), item.functionName);
    }
}

}  // namespace
