// Every layout of the package, read at the three screens that the game is played on, fits: no row, column,
// stack or grid holds more than its room, and no text or button lies over another. The gallery draws the
// same reports beside its pictures.
#include "Common/GameApplication.h"
#include "Common/Singleton.h"
#include "desktop/LayoutOverlaps.h"
#include "desktop/headless/Folders.h"
#include "engine/layout/Layout.h"
#include "tests/support/engine/EngineTest.h"

#include "engine/controls/Button.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/scene/Node.h"

namespace desktop {
namespace {

// The game is configured before a layout is read, and the singletons are destroyed before the base
// fixture is taken down, so one test leaves none of them to the next.
class LayoutFitTest : public engine::EngineTest {
protected:
    LayoutFitTest() { GameApplication::configure(); }
    ~LayoutFitTest() override { destroyAllSingletons(); }
};

TEST_F(LayoutFitTest, EveryLayoutFitsAtEveryScreenSize) {
    const std::vector<std::string> layouts = builtLayouts();
    // Without this, an empty list of layouts would let the loops below pass without checking
    // anything.
    ASSERT_GT(layouts.size(), 100u);
    for (const engine::Size screen :
         {engine::Size{640, 960}, engine::Size{720, 1280}, engine::Size{768, 1024}}) {
        // The screen is set before the layouts are read, and they are all read again for each
        // size, because the sizes in them follow the screen.
        setScreen(screen);
        // Gathered over all the layouts of one screen size, so that a single failure lists every
        // misfit instead of stopping at the first.
        std::string misfits;
        for (const std::string& layout : layouts) {
            // Made anew for each layout and before it is read, so that the lines found belong to
            // this layout alone.
            const LogWatch log;
            const Ref<Node> root = engine::readLayout(layout).root;
            EXPECT_TRUE(root) << layout;
            EXPECT_THAT(log.errors(), testing::IsEmpty()) << layout;
            for (const std::string& line : log.lines()) {
                // The rows, columns, stacks and grids report too little room only in the log, and
                // this phrase picks those lines out. If the wording of the message changes, this
                // must change with it, or the check passes without looking at anything.
                if (line.find(" points too ") != line.npos) misfits += line + "\n";
            }
            // The log lines of a layout that gave no root have been gathered by now; only the
            // search for overlaps needs the nodes.
            if (!root) continue;
            for (const std::string& line : findOverlaps(*root)) misfits += layout + ": " + line + "\n";
        }
        // Compared as text rather than by a flag, so that the failure prints the whole list.
        EXPECT_EQ(misfits, "") << "at " << screen.width << "x" << screen.height;
    }
}

// Names the members of a layout as it is read, so that a holder's room can be looked at.
class MemberFinder final : public engine::LayoutOwner {
public:
    // If two nodes carry the same name, the later one replaces the earlier.
    void assignMember(std::string_view name, Node* node) override { members_[std::string(name)] = node; }
    // Gives null for an unknown name and adds nothing to the map, so a caller has to check the
    // result before using it.
    Node* find(const std::string& name) const {
        const auto found = members_.find(name);
        return found == members_.end() ? nullptr : found->second;
    }

private:
    // Plain pointers that keep no node alive. Whoever uses the finder must hold the root of the
    // layout for as long as the nodes are looked at.
    std::map<std::string, Node*> members_;
};

// On a wider screen the list holders of the shop, the mail, the chat, the horns, the friends, the arena and
// the event pages grow, and so must what they hold: a row or a card that keeps the narrow screen's width
// leaves an empty margin on either side.
TEST_F(LayoutFitTest, ListRowsSpanTheirListAtEveryScreenSize) {
    // One pairing of a list with a row that it shows. perLine is how many of these rows stand side
    // by side, so each gets that share of the holder's width. margin is how much narrower than its
    // share a row may be, in points.
    struct Case {
        const char* window;
        const char* holder;
        const char* row;
        int perLine;
        // The room that the narrow screen's layout already leaves beside a row.
        float margin = 24;
    };
    // A pairing without a fifth value gets the margin of 24; the few with 40 leave more room
    // beside their rows. A holder that shows several kinds of row has a line for each, since each
    // is a layout of its own and can miss the width by itself.
    const Case cases[] = {
        {"ccbfiles/gui_shop_goods.ccbi", "SubItemPositionSign", "ccbfiles/obj_shop_gm.ccbi", 2},
        {"ccbfiles/gui_shop1_0.ccbi", "SubItemPositionSign", "ccbfiles/obj_shop_gm.ccbi", 2},
        {"ccbfiles/gui_union_shop.ccbi", "nodelist", "ccbfiles/obj_union_shop.ccbi", 2},
        {"ccbfiles/gui_shop1_3.ccbi", "shopPayPanel", "ccbfiles/obj_pay_unit.ccbi", 1},
        {"ccbfiles/gui_shop1_3.ccbi", "shopPayPanel", "ccbfiles/obj_pay_bonus.ccbi", 1},
        {"ccbfiles/gui_main_vipgift.ccbi", "tableview", "ccbfiles/obj_vipgift_unit.ccbi", 1},
        {"ccbfiles/gui_main_maillist.ccbi", "PositionSign", "ccbfiles/obj_mail_unit.ccbi", 1},
        {"ccbfiles/gui_main_maillist.ccbi", "PositionSign", "ccbfiles/obj_mail_person.ccbi", 1},
        {"ccbfiles/gui_main_maillist.ccbi", "PositionSign", "ccbfiles/obj_battlemail_type_1.ccbi", 1},
        {"ccbfiles/gui_main_maillist.ccbi", "PositionSign", "ccbfiles/obj_list_more.ccbi", 1},
        {"ccbfiles/gui_main_event_0.ccbi", "nodeActivatyContainer", "ccbfiles/obj_event_1.ccbi", 1, 40},
        {"ccbfiles/gui_main_event_0.ccbi", "nodeActivatyContainer", "ccbfiles/obj_event_bm1.ccbi", 1, 40},
        {"ccbfiles/obj_event_1.ccbi", "m_pNodeScroller", "ccbfiles/obj_event_unit_1.ccbi", 1},
        {"ccbfiles/obj_event_1.ccbi", "m_pNodeScroller", "ccbfiles/obj_event_unit_9.ccbi", 1},
        {"ccbfiles/obj_event_foundation.ccbi", "m_pContainer", "ccbfiles/obj_foundation_unit.ccbi", 1},
        {"ccbfiles/obj_event_lvup1.ccbi", "m_pNodeScroller", "ccbfiles/obj_lvup_1.ccbi", 1},
        {"ccbfiles/gui_main_task.ccbi", "node_task_container", "ccbfiles/obj_main_task.ccbi", 1},
        {"ccbfiles/gui_main_task.ccbi", "node_achivement_container", "ccbfiles/obj_achievement_unit.ccbi", 1},
        {"ccbfiles/gui_main_achievement.ccbi", "node_List", "ccbfiles/obj_achievement_unit.ccbi", 1},
        {"ccbfiles/gui_home_task_own.ccbi", "node_task_container", "ccbfiles/obj_home_task_unit.ccbi", 1},
        {"ccbfiles/gui_home_task_share.ccbi", "node_task_container", "ccbfiles/obj_home_task_unit.ccbi", 1},
        {"ccbfiles/gui_home_levelup.ccbi", "m_pNodeContent", "ccbfiles/obj_home_levelup.ccbi", 1},
        {"ccbfiles/gui_homeland_note.ccbi", "node_container", "ccbfiles/obj_homeland_information.ccbi", 1},
        {"ccbfiles/gui_main_chat.ccbi", "m_pNodeChat", "ccbfiles/obj_chat_unit1.ccbi", 1},
        {"ccbfiles/gui_main_chat.ccbi", "m_pNodeChat", "ccbfiles/obj_chat_unit2.ccbi", 1},
        {"ccbfiles/gui_main_chat.ccbi", "m_pNodeChat", "ccbfiles/obj_chat_person.ccbi", 1},
        {"ccbfiles/gui_main_horn.ccbi", "m_pNodeList", "ccbfiles/obj_chat_hornunit1.ccbi", 1},
        {"ccbfiles/gui_main_horn.ccbi", "m_pNodeList", "ccbfiles/obj_chat_hornunit2.ccbi", 1},
        {"ccbfiles/gui_main_horn.ccbi", "m_pNodeList", "ccbfiles/obj_time_00.ccbi", 1},
        {"ccbfiles/gui_main_friendlist.ccbi", "m_pContainer", "ccbfiles/obj_friend_information.ccbi", 1},
        {"ccbfiles/gui_main_friendlist.ccbi", "m_pContainer", "ccbfiles/obj_friend_receive.ccbi", 1},
        {"ccbfiles/gui_toptenz.ccbi", "Container", "ccbfiles/obj_role_unit8.ccbi", 1, 40},
        {"ccbfiles/gui_fire_rank.ccbi", "rankArea", "ccbfiles/obj_role_unit8.ccbi", 1},
        {"ccbfiles/gui_main_pvprp_1.ccbi", "m_pContainer", "ccbfiles/obj_role_unit.ccbi", 1},
        {"ccbfiles/gui_main_pvprp_1.ccbi", "m_pContainer", "ccbfiles/obj_role_unit_top1.ccbi", 1},
        {"ccbfiles/gui_main_pvprp_1.ccbi", "m_pContainer", "ccbfiles/obj_role_unitpvp.ccbi", 1},
        {"ccbfiles/gui_newpvp_rank.ccbi", "tableview", "ccbfiles/obj_newpvp_rank01.ccbi", 1},
        {"ccbfiles/gui_newpvp_rank.ccbi", "tableview", "ccbfiles/obj_newpvp_rank04.ccbi", 1},
        {"ccbfiles/gui_newpvp_rank.ccbi", "m_pNodeSelf", "ccbfiles/obj_newpvp_rank04.ccbi", 1},
        {"ccbfiles/gui_newpvp_rank.ccbi", "tableview2", "ccbfiles/obj_newpvp_report.ccbi", 1},
        {"ccbfiles/gui_main_3v3.ccbi", "m_pNodeList", "ccbfiles/obj_3v3_rankunit.ccbi", 1},
        {"ccbfiles/gui_main_3v3.ccbi", "m_pNodeList", "ccbfiles/obj_3v3_report.ccbi", 1},
        {"ccbfiles/gui_team_addlist.ccbi", "m_pNodeList1", "ccbfiles/obj_role_unit3.ccbi", 1},
        {"ccbfiles/gui_team_addlist.ccbi", "m_pNodeList2", "ccbfiles/obj_role_unit3.ccbi", 1},
        {"ccbfiles/gui_main_worldking.ccbi", "m_pListContainer", "ccbfiles/obj_worldking_unit.ccbi", 1},
        {"ccbfiles/gui_main_worldking.ccbi", "m_pFighterContainer", "ccbfiles/obj_worldking_0.ccbi", 2},
        {"ccbfiles/gui_stone_fight.ccbi", "m_pNodeScroller", "ccbfiles/obj_stone_roleunit.ccbi", 1},
        {"ccbfiles/gui_main_stone.ccbi", "m_pScrollNode", "ccbfiles/obj_stone_unit.ccbi", 1},
        {"ccbfiles/gui_stone_list.ccbi", "node_list", "ccbfiles/obj_stone_unit.ccbi", 1},
        {"ccbfiles/gui_stone_list.ccbi", "node_selected", "ccbfiles/obj_stone_unit.ccbi", 1},
        {"ccbfiles/gui_homeland_petlist.ccbi", "node_list", "ccbfiles/obj_general_unit4.ccbi", 1},
        {"ccbfiles/gui_homeland_petlist.ccbi", "node_selected", "ccbfiles/obj_general_unit4.ccbi", 1},
        {"ccbfiles/gui_main_itemlist5.ccbi", "node_list", "ccbfiles/obj_general_unit4.ccbi", 1},
        {"ccbfiles/gui_main_itemlist5.ccbi", "node_list", "ccbfiles/obj_item_unit2.ccbi", 1},
        {"ccbfiles/gui_main_itemlist5.ccbi", "node_selected", "ccbfiles/obj_general_unit4.ccbi", 1},
        {"ccbfiles/gui_main_itemlist5.ccbi", "node_selected", "ccbfiles/obj_item_unit2.ccbi", 1},
        {"ccbfiles/gui_kingrace_team.ccbi", "node_container", "ccbfiles/obj_role_unitrace.ccbi", 1},
        {"ccbfiles/gui_kingrace_rp_1.ccbi", "node_container", "ccbfiles/obj_racebattle_rp2.ccbi", 1},
        {"ccbfiles/gui_kingrace_rp_0.ccbi", "node_container", "ccbfiles/obj_racebattle_rp1.ccbi", 1},
        {"ccbfiles/gui_kingrace_rp_0.ccbi", "node_container", "ccbfiles/obj_racebattle_rp0.ccbi", 1},
        {"ccbfiles/gui_kingrace_going.ccbi", "node_container", "ccbfiles/obj_racebattle_rp1.ccbi", 1},
        {"ccbfiles/gui_kingrace_going.ccbi", "node_container", "ccbfiles/obj_racebattle_rp0.ccbi", 1},
        {"ccbfiles/gui_function_reward.ccbi", "TableView", "ccbfiles/obj_function_reward.ccbi", 1},
        {"ccbfiles/gui_function_reward.ccbi", "TableView2", "ccbfiles/obj_function_reward.ccbi", 1},
        {"ccbfiles/gui_union_members.ccbi", "m_pNodeList", "ccbfiles/obj_union_members.ccbi", 1},
        {"ccbfiles/gui_union_members.ccbi", "m_pNodeList", "ccbfiles/obj_union_apply_members.ccbi", 1},
        {"ccbfiles/gui_union_checkmembers.ccbi", "m_pNodeList", "ccbfiles/obj_union_members.ccbi", 1},
        {"ccbfiles/gui_union_message.ccbi", "m_pNode", "ccbfiles/obj_union_message.ccbi", 1},
        {"ccbfiles/gui_union_apply.ccbi", "node_list", "ccbfiles/obj_union_applyunit.ccbi", 1},
        {"ccbfiles/gui_union_rank.ccbi", "m_pNodeList", "ccbfiles/obj_unionwar_rankunit.ccbi", 1},
    };
    // The narrowest and the widest of the three screens are enough here: a row with a fixed width
    // that fits the one cannot also fill the other.
    for (const engine::Size screen : {engine::Size{640, 960}, engine::Size{768, 1024}}) {
        setScreen(screen);
        for (const Case& each : cases) {
            MemberFinder window;
            // root looks needed only for the call, but it keeps the holder alive while its size is
            // read below.
            const Ref<Node> root = engine::readLayout(each.window, &window).root;
            const Node* holder = window.find(each.holder);
            // The row is read by itself and not put into the holder, so the widths are compared
            // and not the places.
            const Ref<Node> row = engine::readLayout(each.row).root;
            // Stops the test at a misspelt name or a missing layout, because both pointers are
            // followed right after this.
            ASSERT_TRUE(holder && row) << each.window << " " << each.row;
            // The list itself takes the room that the wider screen adds.
            EXPECT_GE(holder->getContentSize().width, static_cast<float>(screen.width) - 100)
                << each.holder << " in " << each.window << " at " << screen.width;
            // A holder 600 wide with two rows to a line gives each 300, so with the usual margin a
            // row may be 276 to 300 wide.
            const float place = holder->getContentSize().width / static_cast<float>(each.perLine);
            const float width = row->getBounds().size.width;
            EXPECT_LE(width, place) << each.row << " in " << each.window << " at " << screen.width;
            // This is the side that catches a row which did not grow. One that stays 600 wide in a
            // holder of 668 falls short of 668 - 24 = 644, and even of the 628 that a margin of 40
            // allows.
            EXPECT_GE(width, place - each.margin)
                << each.row << " in " << each.window << " at " << screen.width;
        }
    }
}

// The king race's group fight and round title rows serve the group, live and own record lists; the own
// records are a dialog narrower than the screen, and a row as wide as the screen's lists ran past its
// frame on the narrow screen.
TEST_F(LayoutFitTest, TheKingRaceRecordRowsFitEachListThatHoldsThem) {
    // A list and the two rows that it shows: the first is the group fight, the second the round
    // title.
    struct List {
        const char* window;
        const char* holderName;
        const char* rows[2];
    };
    // The first two lists share the same pair of rows, while the narrower dialog has a pair of its
    // own. Putting the shared rows there would bring back rows wider than their list.
    const List lists[] = {
        {"ccbfiles/gui_kingrace_rp_0.ccbi",
         "node_container",
         {"ccbfiles/obj_racebattle_rp1.ccbi", "ccbfiles/obj_racebattle_rp0.ccbi"}},
        {"ccbfiles/gui_kingrace_going.ccbi",
         "node_container",
         {"ccbfiles/obj_racebattle_rp1.ccbi", "ccbfiles/obj_racebattle_rp0.ccbi"}},
        {"ccbfiles/gui_kingrace_myself.ccbi",
         "m_pNodeContainer",
         {"ccbfiles/obj_racebattle_rp1_own.ccbi", "ccbfiles/obj_racebattle_rp0_own.ccbi"}},
    };
    for (const engine::Size screen :
         {engine::Size{640, 960}, engine::Size{720, 1280}, engine::Size{768, 1024}}) {
        setScreen(screen);
        for (const auto& [window, holderName, rows] : lists) {
            MemberFinder members;
            const Ref<Node> root = engine::readLayout(window, &members).root;
            const Node* holder = members.find(holderName);
            // The parent is checked as well, because its rectangle is the room that the list is
            // measured against.
            ASSERT_TRUE(root && holder && holder->getParent()) << window;
            // Both rectangles are taken in world coordinates, since the holder and its parent
            // would otherwise be measured from different origins. With a parent from 40 to 600, a
            // list from 60 to 580 passes and one from 60 to 610 does not.
            const engine::Rect room = holder->getParent()->getWorldBounds();
            const engine::Rect list = holder->getWorldBounds();
            EXPECT_GE(list.left(), room.left()) << window << " at " << screen.width;
            EXPECT_LE(list.right(), room.right()) << window << " at " << screen.width;
            for (const char* row : rows) {
                const Ref<Node> cell = engine::readLayout(row).root;
                ASSERT_TRUE(cell) << row;
                // Only the upper limit is checked. That the shared rows also fill their lists is
                // the business of the test before this one.
                EXPECT_LE(cell->getBounds().size.width, list.size.width)
                    << row << " in " << window << " at " << screen.width;
            }
        }
    }
}

// The rectangle that the pictures, texts and buttons of a layout take on the screen.
engine::Rect drawnExtent(const Node& node) {
    // Stays empty until something drawn is found. A hidden node returns it as it is, and so hides
    // all its children from the result too.
    engine::Rect extent;
    if (!node.isVisible()) return extent;
    // A label without text and a sprite without a frame show nothing and do not count. Other kinds
    // of node, such as holders and layers, add nothing themselves, but their children are still
    // looked at, so a plain layer as large as the screen does not stretch the result.
    const bool drawn =
        dynamic_cast<const engine::Button*>(&node) ||
        (dynamic_cast<const engine::Label*>(&node) &&
         !static_cast<const engine::Label&>(node).getText().empty()) ||
        (dynamic_cast<const engine::Sprite*>(&node) && static_cast<const engine::Sprite&>(node).getFrame());
    if (drawn) extent = node.getWorldBounds();
    for (const Ref<Node>& child : node.getChildren()) {
        const engine::Rect inner = drawnExtent(*child);
        // An empty rectangle has a place as well, and uniting with it could pull the extent
        // towards a point where nothing is drawn.
        if (inner.empty()) continue;
        // The first rectangle found is taken as it is, for the same reason. After that they grow
        // together: 10 to 50 and 40 to 90 across give 10 to 90.
        extent = extent.empty() ? inner : extent.united(inner);
    }
    return extent;
}

// The trainer's card opens over the town from the header's portrait, and the windows that it opens over
// itself: they dim both bars, but keep clear of them, so that no title lies over the header's purses nor a
// button over the command bar.
TEST_F(LayoutFitTest, TheTrainerCardAndItsWindowsLieBetweenTheHeaderAndTheCommandBar) {
    const char* const windows[] = {"ccbfiles/gui_role_infomation.ccbi",
                                   "ccbfiles/gui_headportrait_choose.ccbi", "ccbfiles/gui_name_change.ccbi",
                                   "ccbfiles/gui_invent_help.ccbi", "ccbfiles/gui_invent_list.ccbi"};
    for (const engine::Size screen :
         {engine::Size{640, 960}, engine::Size{720, 1280}, engine::Size{768, 1024}}) {
        setScreen(screen);
        MemberFinder header;
        MemberFinder bar;
        // This root and the bar's are not used again by name, but they must stay: the finders hold
        // only plain pointers into these two layouts, and the checks in the loop below follow
        // them.
        const Ref<Node> headerRoot = engine::readLayout("ccbfiles/gui_role_header.ccbi", &header).root;
        const Ref<Node> barRoot = engine::readLayout("ccbfiles/gui_main_command1.ccbi", &bar).root;
        // Checked once for each screen size, before the loop follows both pointers for every
        // window.
        ASSERT_TRUE(header.find("headinfo") && bar.find("m_pNodeCommand"));
        for (const char* window : windows) {
            const Ref<Node> root = engine::readLayout(window).root;
            ASSERT_TRUE(root) << window;
            // The extent of what is drawn is used instead of the root's own rectangle, because a
            // window may cover the whole screen with its dimming while its board keeps between the
            // bars.
            const engine::Rect board = drawnExtent(*root);
            // Heights grow upwards, so the top of the board must not pass the bottom of the
            // header. With a header from 860 to 960 and a bar from 0 to 100, the board has to lie
            // between 100 and 860; touching either edge is allowed.
            EXPECT_LE(board.top(), header.find("headinfo")->getWorldBounds().bottom())
                << window << " at " << screen.width << "x" << screen.height;
            EXPECT_GE(board.bottom(), bar.find("m_pNodeCommand")->getWorldBounds().top())
                << window << " at " << screen.width << "x" << screen.height;
        }
    }
}

}  // namespace
}  // namespace desktop
