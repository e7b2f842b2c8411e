#include "sandbox/social/Mail.h"
#include "Common/Lookup.h"
#include "Game/monsters/data/NSGameHelperQueries.h"
#include "Game/social/data/MailMessages.h"
#include "Game/ui/data/ServerZone.h"
#include "sandbox/battle/Fight.h"
#include "sandbox/player/Townsfolk.h"
#include "sandbox/player/Trainer.h"
#include "sandbox/social/Friends.h"
#include "sandbox/union/Union.h"

namespace sandbox {
namespace {

/// Of "email_content.xml".
namespace Template {
constexpr uint16_t welcome = 1001;
constexpr uint16_t arenaReward = 1002;
constexpr uint16_t joinedUnion = 1004;
constexpr uint16_t friendRequest = 1201;
constexpr uint16_t unionInvitation = 1202;
}  // namespace Template

namespace Result {
constexpr uint8_t done = 1;
constexpr uint8_t noSuchMail = 2;
constexpr uint8_t noSuchPlayer = 2;
constexpr uint8_t toSelf = 4;
}  // namespace Result

/// Of accepting a friend request, as "mail_agree_friend_result.xml" tells them.
namespace AgreeResult {
constexpr uint8_t friends = 1;
constexpr uint8_t lapsed = 2;
constexpr uint8_t ownListFull = 3;
constexpr uint8_t alreadyFriends = 5;
}  // namespace AgreeResult

/// How long a friend takes to answer a letter.
constexpr float answerSeconds = 3;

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

    /// Of the first three tables.
    sMailCell* find(uint64_t mailID) {
        for (auto& table : mails) {
            if (auto found = std::ranges::find(table, mailID, &sMailCell::mailID); found != table.end()) {
                return &*found;
            }
        }
        return nullptr;
    }

    bool remove(uint64_t mailID) {
        size_t removed = 0;
        for (auto& table : mails)
            removed += std::erase_if(table, [&](const auto& mail) { return mail.mailID == mailID; });
        return removed > 0;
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
    const Townsperson& leader = townsperson(6);
    deliver(kmMailsTableFriend,
            from(leader, {.kind = MailKind::invitation,
                          .templateID = Template::unionInvitation,
                          .params = {ParamString{leader.name}, ParamString{leader.unionName}}}),
            hoursAgo(4));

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

/// The reports count as read once the player opens their list. A client that holds none yet, as after
/// each login, only fetches them for the badges, which then count them all.
HistGetListReply listReports(Player& player, const HistGetList& request) {
    if (request.table != kmMailsTableBattle) return {request.table};
    auto& state = player.state<MailState>();
    auto& unread = state.unread[request.table - 1];
    if (request.mailID != 0) unread = 0;
    return {request.table, true, state.reports, unread};
}

MailDrawRewardResult takeReward(Player& player, const MailDrawReward& request) {
    auto& state = player.state<MailState>();
    const sMailCell* mail = state.find(request.value);
    if (!mail || mail->kind != MailKind::reward) return {Result::noSuchMail};
    grant(player, NSGameHelper::mailRewardConvert2ValueTemplateArray(mail->reward.items.entries(),
                                                                     mail->reward.monsters.entries()));
    state.remove(request.value);
    return {Result::done};
}

/// The addressee writes back a little later.
MailNewResult sendMail(Player& player, const MailNew& request) {
    const std::string& name = request.targetName;
    if (name == trainer(player).name) return {Result::toSelf};
    const auto people = townsfolk();
    const auto found = std::ranges::find(people, name, &Townsperson::name);
    if (found == people.end()) return {Result::noSuchPlayer};
    player.after(answerSeconds, [found](Player& player) {
        auto& state = player.state<MailState>();
        state.deliver(kmMailsTablePerson,
                      from(*found, {.kind = MailKind::signedLetter, .content = "收到你的信了，谢谢！"}),
                      player.now());
        player.push(MailUnreadNumReply{state.unread});
    });
    return {Result::done};
}

/// The fight that a ladder report tells of: the attacker on the own side of the record, whoever watches
/// it, so that a defence shows the opponent's team under his name and the player's under his. Each
/// monster stands in its form, and the report's id chooses the blows, so that the fight fought and its
/// replay are one.
sc_fight ladderFight(Player& player, const MailReportRecord& report) {
    const Townsperson* opponent = findTownsperson(report.senderID);
    const FightSide own = ownSide(player);
    const FightSide other = opponent ? sideOf(opponent->team) : FightSide{};
    const bool defended = report.flags & ReportFlag::defended;
    return makeFight(defended ? other : own, defended ? own : other, report.flags & ReportFlag::attackerWon,
                     static_cast<uint32_t>(report.mailID));
}

/// The fight is played again from the report.
HistReplayResult replay(Player& player, const HistReplay& request) {
    const auto& reports = player.state<MailState>().reports;
    const auto report = std::ranges::find(reports, request.mailID, &MailReportRecord::mailID);
    if (report == reports.end()) return {.result = Result::noSuchMail};
    return {.result = Result::done, .fightCount = 1, .fight = ladderFight(player, *report)};
}

/// A union's invitation taken up joins the player to the inviter's union; either way the mail goes, as the
/// client drops it on any answer.
MailInviteOperateResult answerInvitation(Player& player, const MailInviteOperate& request) {
    enum : uint8_t { refused = 2, gone = 6 };
    auto& state = player.state<MailState>();
    const sMailCell* mail = state.find(request.mailID);
    if (!mail || mail->kind != MailKind::invitation) return {gone};
    uint8_t result = refused;
    if (request.answer == MailInviteAnswer::accept) {
        const Townsperson* leader = findTownsperson(mail->senderID);
        result = acceptInvitation(player, leader ? std::string_view(leader->unionName) : std::string_view());
    }
    state.remove(request.mailID);
    return {result};
}

/// A refused friend request is answered by the friends module: the refusal, not a deleted mail.
std::optional<MailDeleteResult> deleteMail(Player& player, const MailDelete& request) {
    auto& state = player.state<MailState>();
    const sMailCell* mail = state.find(request.mailID);
    const bool refusal = mail && mail->kind == MailKind::friendRequest;
    if (!state.remove(request.mailID)) return MailDeleteResult{Result::noSuchMail};
    if (!refusal) return MailDeleteResult{Result::done};
    player.push(FriendRemoveRequest{});
    return std::nullopt;
}

/// The sender of an accepted request is a friend from now on, in the friend list too, unless the list
/// holds all the friends that the player's VIP level allows. The request is answered either way, as the
/// mailbox takes it away.
MailAgreeFriendResult agreeFriend(Player& player, const MailAgreeFriend& request) {
    auto& state = player.state<MailState>();
    const sMailCell* mail = state.find(request.value);
    if (!mail || mail->kind != MailKind::friendRequest) return {AgreeResult::lapsed};
    const Townsperson* sender = findTownsperson(mail->senderID);
    state.remove(request.value);
    if (!sender) return {AgreeResult::lapsed};
    if (findFriend(player, sender->roleId)) return {AgreeResult::alreadyFriends};
    if (!befriend(player, *sender)) return {AgreeResult::ownListFull};
    return {AgreeResult::friends};
}

}  // namespace

sc_fight reportLadderFight(Player& player, const Townsperson& opponent, uint8_t flags, uint16_t placeAfter) {
    auto& state = player.state<MailState>();
    state.deliver(kmMailsTableBattle, from(opponent, {.flags = flags, .value = placeAfter}), player.now());
    player.push(HistUnreadNum{kmMailsTableBattle, state.unread[kmMailsTableBattle - 1]});
    return ladderFight(player, state.reports.back());
}

void mailReward(Player& player, uint16_t templateID, ParamListParser params, sMailReward reward) {
    auto& state = player.state<MailState>();
    state.deliver(kmMailsTableSystem,
                  {.kind = MailKind::reward,
                   .templateID = templateID,
                   .params = std::move(params),
                   .reward = std::move(reward)},
                  player.now());
    player.push(MailUnreadNumReply{state.unread});
}

bool asksFriendship(Player& player, uint32_t roleID) {
    for (const sMailCell& mail : player.state<MailState>().mails[kmMailsTableFriend - 1]) {
        if (mail.kind == MailKind::friendRequest && mail.senderID == roleID) return true;
    }
    return false;
}

void serveMail(Server& server) {
    server.answer(listMails);
    server.answer(listReports);
    server.answer(takeReward);
    server.answer(sendMail);
    server.answer(replay);
    server.answer(deleteMail);
    server.answer([](Player&, const MailMore& request) { return MailMoreReply{1, request.table}; });
    server.answer([](Player& player, const HistMore& request) {
        return HistMoreReply{request.table, {}, player.state<MailState>().unread[kmMailsTableBattle - 1]};
    });
    server.answer(agreeFriend);
    server.answer(answerInvitation);
    server.answer([](Player& player, const MailUnreadNum&) {
        return MailUnreadNumReply{player.state<MailState>().unread};
    });
}

}  // namespace sandbox
