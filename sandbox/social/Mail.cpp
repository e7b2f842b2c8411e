#include "Common/Lookup.h"
#include "Game/social/data/MailMessages.h"
#include "Game/ui/data/ServerZone.h"
#include "sandbox/player/Townsfolk.h"
#include "sandbox/player/Trainer.h"

namespace sandbox {
namespace {

/// Of "email_content.xml".
namespace Template {
constexpr uint16_t welcome = 1001;
constexpr uint16_t arenaReward = 1002;
constexpr uint16_t joinedUnion = 1004;
constexpr uint16_t friendRequest = 1101;
}  // namespace Template

struct MailState {
    static constexpr auto name = "mail";
    /// The system's, the personal and the friends' table.
    std::array<std::vector<sMailCell>, kmMailsTableFriend> mails;
    std::vector<MailReportRecord> reports;
    MailUnreadCounts unread = MailUnreadCounts(kmMailsTableBattle2);
    uint64_t lastID = 0;

    void start(Player& player);
    void fields(auto& io) { io(mails, reports, unread, lastID); }

    void deliver(kmMailsTable table, sMailCell mail, uint32_t time) {
        mail.mailID = ++lastID;
        mail.time = time;
        ++unread[table - 1];
        if (table == kmMailsTableBattle) return reports.push_back({std::move(mail)});
        mails[table - 1].push_back(std::move(mail));
    }
};

sMailCell from(const Townsperson& sender, sMailCell mail) {
    mail.senderID = sender.roleId;
    mail.senderName = sender.name;
    mail.head = sender.head;
    mail.sex = sender.sex();
    return mail;
}

void MailState::start(Player& player) {
    const auto hoursAgo = [&](uint32_t hours) { return player.now() - hours * secondsPerHour; };
    deliver(kmMailsTableSystem,
            {.kind = MailKind::reward,
             .templateID = Template::welcome,
             .params = {ParamString{trainer(player).name}},
             .reward = {.items = {{CurrencyItem::coins, 5000}}, .monsters = {{2010, 1}}}},
            hoursAgo(player.isVeteran() ? 72 : 0));
    if (!player.isVeteran()) return;

    deliver(
        kmMailsTableSystem,
        {.kind = MailKind::notice, .templateID = Template::joinedUnion, .params = {ParamString{"晴岚公会"}}},
        hoursAgo(50));
    deliver(kmMailsTableSystem,
            {.kind = MailKind::reward,
             .templateID = Template::arenaReward,
             .params = {ParamInt32{18}},
             .reward = {.items = {{CurrencyItem::diamonds, 80}, {CurrencyItem::reputation, 600}}}},
            hoursAgo(3));
    deliver(kmMailsTablePerson,
            from(townsperson(2), {.kind = MailKind::letter, .content = "昨天的对战很精彩，改天再切磋！"}),
            hoursAgo(26));
    const Townsperson& stranger = townsperson(20);
    deliver(kmMailsTableFriend,
            from(stranger, {.kind = MailKind::friendRequest,
                            .templateID = Template::friendRequest,
                            .params = {ParamString{stranger.name}}}),
            hoursAgo(2));

    using namespace ReportFlag;
    deliver(kmMailsTableBattle, from(townsperson(18), {.flags = ranked | attackerWon, .value = 17}),
            hoursAgo(30));
    deliver(kmMailsTableBattle, from(townsperson(21), {.flags = ranked | defended, .value = 17}),
            hoursAgo(5));
    deliver(kmMailsTableBattle,
            from(townsperson(16), {.flags = ranked | defended | attackerWon, .value = 18}), hoursAgo(1));
}

MailInfoReply listMails(Player& player, const MailInfo& request) {
    auto& state = player.state<MailState>();
    const auto* mails = elementAt(state.mails, request.table - 1);
    if (!mails) return {.result = 2};
    state.unread[request.table - 1] = 0;
    return {.result = 1, .table = request.table, .replace = 1, .mails = *mails, .unread = state.unread};
}

/// The reports count as read once they have been listed.
HistGetListReply listReports(Player& player, const HistGetList& request) {
    if (request.table != kmMailsTableBattle) return {request.table};
    auto& state = player.state<MailState>();
    return {request.table, true, state.reports, std::exchange(state.unread[request.table - 1], 0)};
}

}  // namespace

void serveMail(Server& server) {
    server.answer(listMails);
    server.answer(listReports);
    server.answer([](Player& player, const MailUnreadNum&) {
        return MailUnreadNumReply{player.state<MailState>().unread};
    });
}

}  // namespace sandbox
