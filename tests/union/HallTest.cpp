// The union hall against the sandbox.
#include "Game/ui/RunningScene.h"
#include "Game/union/view/hall/Zan_LayerUnionCommand.h"
#include "tests/support/game/SandboxTest.h"
#include "tests/union/UnionTest.h"

namespace {

using HallTest = SandboxTest;

/// The leader expels the player while the hall is open, and the union's news follows: the hall says once that
/// the player has no union, and the player is home. The hall used to close and open again every frame.
TEST_F(HallTest, APlayerWhoIsNoLongerInTheUnionGoesHome) {
    startAs(Profile::veteran);
    Zan_UnionManager& unions = *Zan_UnionManager::getInstance();
    unions.cs_family_get_info();
    settle();
    Zan_LayerUnionCommand::open();
    settle();
    ASSERT_TRUE(scene()->getChildByTag(Tag::socialOverlay));

    Vey_FamilyInfo now = unions.getInfo();
    std::erase_if(now.members, [](const Vey_FamilyMember& member) {
        return member.roleID == Zan_RoleData::getInstance()->getUID();
    });
    receive(FamilyKickResult{.value = {.now = now}});
    receive(FamilyUpdate{now});
    settle();
    EXPECT_FALSE(scene()->getChildByTag(Tag::socialOverlay));
    EXPECT_EQ(toastText(), getText("20000098"));
    EXPECT_TRUE(scene()->getChildByTag(Tag::mainScene)->isVisible());
}

}  // namespace
