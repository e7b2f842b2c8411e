// Compares the opening of the lists that grow long in play (the mailbox, a raid's damage ranking, the
// homestead's record book, the posted bounty tasks) with that of their short twins, and the scrolling of
// the posted bounty tasks.
#include "Common/net/SocketClient.h"
#include "Game/homeland/data/HomeMessages.h"
#include "Game/homeland/data/HomeSteadMessages.h"
#include "Game/homeland/data/Vey_HomeLandInterface.h"
#include "Game/homeland/view/tasks/Vey_LayerHomeTastMain.h"
#include "Game/player/Vey_FunctionManager.h"
#include "Game/raids/data/TwinsMessages.h"
#include "Game/raids/view/twins/Vey_LayerTwinsDamage.h"
#include "Game/social/data/MailMessages.h"
#include "Game/social/view/mail/Zan_MailMainView.h"
#include "bench/Bench.h"
#include "bench/Playing.h"
#include "bench/WindowOpeners.h"
#include "engine/controls/TableView.h"
#include "engine/scene/Director.h"
#include "sandbox/Player.h"

namespace bench {

namespace {

/// What differs between the lists: how the server tells one of that many rows, and how its window opens.
/// A window that asks for its rows as it opens is told after the sandbox has answered with its own.
struct LongList {
    std::string name;
    size_t many = 0;
    size_t few = 0;
    /// Before the window opens; may be empty.
    std::function<void(size_t)> tellBefore;
    /// With the rows if they are the window's own.
    std::function<Ref<Zan_LayerWindow>(size_t)> open;
    /// Once the window has opened and had its answer; may be empty.
    std::function<void(size_t)> tellAfter;
};

template <class Reply>
void tell(const Reply& reply) {
    SocketClient::deliver({Reply::id, sandbox::encode(reply)});
}

void tellMails(size_t count) {
    MailInfoReply reply{.result = 1, .table = kmMailsTableSystem, .replace = 1, .unread = {0, 0, 0, 0, 0}};
    for (size_t index = 0; index < count; ++index) {
        reply.mails.push_back({.mailID = 9000 + index,
                               .kind = MailKind::notice,
                               .senderName = "系统",
                               .content = "第" + std::to_string(index) + "封信",
                               .time = static_cast<uint32_t>(1'700'000'000 - index * 600)});
    }
    tell(reply);
}

std::vector<Vey_Twins_Rank_Del> twinsRanks(size_t count) {
    std::vector<Vey_Twins_Rank_Del> ranks;
    for (size_t index = 0; index < count; ++index) {
        Vey_Twins_Rank_Del& rank = ranks.emplace_back();
        rank.roleID = static_cast<int32_t>(2'000'000 + index);
        rank.serverID = 2;
        rank.level = static_cast<int16_t>(30 + index % 60);
        rank.name = "训练师" + std::to_string(index);
        rank.score = static_cast<int64_t>(900'000 - index * 7);
        rank.type = static_cast<int8_t>(index % 2);
    }
    return ranks;
}

void tellHomeSteadLogs(size_t count) {
    std::vector<Vey_HomeSteadLog> logs;
    for (size_t index = 0; index < count; ++index) {
        logs.push_back(
            {.roleName = "邻居" + std::to_string(index),
             .type = index % 2 ? Vey_HomeSteadLog::Type::mating : Vey_HomeSteadLog::Type::addEnergy,
             .machineNumber = static_cast<uint8_t>(1 + index % 6),
             .monsterName = "岩角羊",
             .addProduct = 5,
             .trigerTime = static_cast<uint32_t>(1'700'000'000 - index * 60)});
    }
    tell(HomeSteadLogReply{logs});
}

void tellBounties(size_t count) {
    HomeBountyTaskInfoReply reply{.acceptNum = 0, .acceptMax = 5};
    for (size_t index = 0; index < count; ++index) {
        const int id = static_cast<int>(1 + index);
        const auto quality = static_cast<uint8_t>(1 + id % 7);
        reply.tasks.push_back({.taskTemplateID = id,
                               .taskQuality = quality,
                               .taskLevel = 20 + quality * 5,
                               .targetTypeIDs = {3010, 2020, 4030},
                               .targetNum = 1 + index % Vey_HomeTaskData::slotCount,
                               .timeoutTimeStamp = static_cast<uint32_t>(1'800'000'000 + index),
                               .finishTime = quality * 3600,
                               .homeTaskPoint = quality * 50,
                               .state = HomeTaskState::posted,
                               .roleID = static_cast<uint32_t>(3000 + index),
                               .ownerRoleID = static_cast<uint32_t>(3000 + index),
                               .taskNameID = 1 + id % 4,
                               .ownerName = "邻居" + std::to_string(index)});
    }
    tell(reply);
}

Vey_HomeLandInterface& homeland() {
    return *findEntrance<Vey_HomeLandInterface>();
}

/// From the window's opening to its first redraw with the rows, and back.
Work openingWith(const LongList& list, size_t rows) {
    return [list, rows](benchmark::State& state) {
        Playing game;
        game.step("start veteran");
        game.step("wait 0.1");
        for (auto _ : state) {
            if (list.tellBefore) list.tellBefore(rows);
            const Ref<Zan_LayerWindow> window = list.open(rows);
            over(window);
            game.journey().waitForReplies();
            if (list.tellAfter) list.tellAfter(rows);
            game.step("wait 0.02");
            window->removeFromParent();
        }
    };
}

const std::vector<LongList>& longLists() {
    static const std::vector<LongList> lists = {
        {.name = "Opening the mailbox with 500 mails / with 20",
         .many = 500,
         .few = 20,
         .open = [](size_t) { return Ref<Zan_LayerWindow>(make<Zan_MailMainView>()); },
         .tellAfter = tellMails},
        {.name = "Opening a raid's damage ranking of 500 / of 20",
         .many = 500,
         .few = 20,
         .open =
             [](size_t rows) { return Ref<Zan_LayerWindow>(make<Vey_LayerTwinsDamage>(twinsRanks(rows))); }},
        {.name = "Opening the homestead's record book of 500 lines / of 20",
         .many = 500,
         .few = 20,
         .tellBefore = tellHomeSteadLogs,
         .open = [](size_t) { return homeland().craeteRecordLogDialog(homeland().getLogs()); }},
        {.name = "Opening the posted bounty tasks, 200 of them / 10",
         .many = 200,
         .few = 10,
         .open =
             [](size_t) {
                 return Ref<Zan_LayerWindow>(make<Vey_LayerHomeTask>(Vey_LayerHomeTask::Mode::shared));
             },
         .tellAfter = tellBounties},
    };
    return lists;
}

const std::vector<Ratio> openings = [] {
    std::vector<Ratio> ratios;
    for (const LongList& list : longLists())
        ratios.emplace_back(list.name, openingWith(list, list.many), openingWith(list, list.few), 3);
    return ratios;
}();

engine::TableView* findTable(Node& node) {
    if (auto* table = dynamic_cast<engine::TableView*>(&node)) return table;
    for (const Ref<Node>& child : node.getChildren()) {
        if (auto* table = findTable(*child)) return table;
    }
    return nullptr;
}

/// Whole frames of the posted bounty tasks scrolling from end to end and back, each row made as it comes
/// into view.
Work scrollingBounties(size_t tasks) {
    return [tasks](benchmark::State& state) {
        constexpr float stepPerFrame = 40;
        Playing game;
        game.step("start veteran");
        game.step("wait 0.1");
        const auto window = make<Vey_LayerHomeTask>(Vey_LayerHomeTask::Mode::shared);
        over(window);
        game.journey().waitForReplies();
        tellBounties(tasks);
        game.step("wait 0.02");
        engine::TableView* table = findTable(*window);
        Point step{0, stepPerFrame};
        for (auto _ : state) {
            const Point next = table->getOffset() + step;
            if (table->clampOffset(next) != next) step = -step;
            table->setOffset(table->getOffset() + step);
            engine::director().runFrame(1 / 60.f);
        }
        window->removeFromParent();
    };
}

const Ratio scrolling("Scrolling the posted bounty tasks, 5,000 of them / 50", scrollingBounties(5'000),
                      scrollingBounties(50), 1.2);

}  // namespace

}  // namespace bench
