// The members window against the sandbox.
#include "Game/player/data/showRewards.h"
#include "Game/union/view/members/Zan_LayerMemberManager.h"
#include "engine/nodes/Label.h"
#include "tests/support/game/SandboxTest.h"
#include "tests/union/UnionTest.h"

namespace {

// Searches depth-first, the node itself before its children, and returns the first label whose
// whole text equals the one given, or null when there is none. "1000" therefore doesn't match a
// label reading "1000/2000". The pointer is borrowed from the tree, so the window must outlive it.
const Label* labelShowing(const Node& node, std::string_view text) {
    if (const auto* label = dynamic_cast<const Label*>(&node); label && label->getText() == text)
        return label;
    for (const Ref<Node>& child : node.getChildren()) {
        if (const Label* found = labelShowing(*child, text)) return found;
    }
    return nullptr;
}

using MembersWindowTest = SandboxTest;

TEST_F(MembersWindowTest, TheRequestBadgeHoldsAnyCount) {
    startAs(Profile::veteran);
    Zan_UnionManager::getInstance()->cs_family_get_info();
    settle();
    std::vector<Vey_FamilyReuest> requests(1000);
    for (uint32_t i = 0; i < requests.size(); ++i) requests[i] = {.roleID = 900 + i, .roleName = "旅人"};
    receive(FamilyRequestListReply{.value = requests});
    auto window = make<Zan_LayerMemberManager>(Zan_LayerMemberManager::members);
    pushOverMainScene(*window);
    settle();
    const Label* count = labelShowing(*window, "1000");
    ASSERT_TRUE(count);
    // The label's parent is taken to be the badge, so a node put between the two would change what
    // is measured. Both boxes are in world coordinates, and just their left and right edges are
    // compared.
    const Rect badge = count->getParent()->getWorldBounds(), text = count->getWorldBounds();
    EXPECT_LE(badge.left(), text.left());
    EXPECT_LE(text.right(), badge.right());
}

}  // namespace
