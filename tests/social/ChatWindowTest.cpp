/*
 * Opens the world chat window with unread whispers from ten contacts and checks that the private
 * chat badge shows their sum, with the number inside its circle.
 */
#include "Game/player/data/Zan_RoleData.h"
#include "Game/social/data/Zan_ChatDataManager.h"
#include "Game/social/view/chat/Zan_LayerChatList.h"
#include "Game/union/data/Zan_UnionManager.h"
#include "engine/nodes/Label.h"
#include "tests/support/game/WidgetTest.h"

namespace {

class ChatWindowTest : public WidgetTest {
protected:
    // The managers are touched first so that they exist when the role message arrives.
    ChatWindowTest() {
        Zan_RoleData::getInstance();
        Zan_UnionManager::getInstance();
        receive(RoleInfoReply{{.uid = 7, .name = "云雀", .sex = 1, .level = 80}});
    }

    static Zan_ChatDataManager& chat() { return *Zan_ChatDataManager::getInstance(); }

    /// Whether the badge's circle holds its whole count.
    static bool holdsCount(const Node* window, std::string_view badge, std::string_view count) {
        const Node* circle = part(window, badge);
        // World bounds put both nodes in one coordinate system; only the left and right edges are
        // compared.
        const Rect outer = circle->getWorldBounds(), inner = part(window, count)->getWorldBounds();
        return circle->isVisible() && outer.left() <= inner.left() && inner.right() <= outer.right();
    }
};

TEST_F(ChatWindowTest, ThePrivateChatBadgeHoldsAnyNumberOfUnreadWhispers) {
    // Ten contacts turn these into 30, 120 and 1200, so the badge is tried with two, three and
    // four digits. 120 still fits int8_t, which ends at 127.
    for (const int8_t each : {3, 12, 120}) {
        std::vector<Zan_ChatList> contacts(10);
        for (uint32_t index = 0; index < contacts.size(); ++index) {
            contacts[index].roleID = 20 + index;
            contacts[index].messageCount = each;
        }
        chat().save_chater_list(std::move(contacts));
        const Zan_LayerChatList* window = place(make<Zan_LayerChatList>(ChatChannel::world));
        runFrames(1);
        EXPECT_EQ(part<Label>(window, "m_pUnReadSiLiao")->getText(), std::to_string(10 * each));
        EXPECT_TRUE(holdsCount(window, "m_pNoticeSiLiao", "m_pUnReadSiLiao")) << 10 * each;
    }
}

}  // namespace
