// The public notices of the login.
#include "Common/text/Format.h"
#include "Game/player/data/NoticeMessages.h"
#include "Game/ui/data/ServerZone.h"
#include "sandbox/Server.h"

namespace sandbox {
namespace {

const sNoticeInfo notices[] = {
    {1, "开服公告", "新区“晴岚之森”已经开放，前七天登录都有好礼相送。每天中午和傍晚还有免费体力可以领取。"},
    {2, "更新公告", "本周新增三只七星精灵，公会战将在每晚八点开启，家园作物的产量也提高了。"},
};

/// The notices went up at the start of the day before the player first read them, and stay up a week:
/// the same dates at every login.
struct NoticeState {
    static constexpr auto name = "notices";
    uint32_t postedDay = 0;
    void start(Player& player) { postedDay = player.today() - 1; }
    void fields(auto& io) { io(postedDay); }
};

/// The login notice is such JSON objects, one after another.
std::string loginBlock(const sNoticeInfo& notice, uint32_t postedDay) {
    const int64_t posted = int64_t{postedDay} * secondsPerDay - int64_t{nServerZone} * secondsPerHour;
    return format(R"({"title":"%s","desc":"致各位训练师","content":"%s","startTime":%d,"endTime":%d})",
                  notice.title, notice.text, posted, posted + 7 * secondsPerDay);
}

}  // namespace

void serveNotices(Server& server) {
    server.answer([](Player& player, const MessageNotice& request) {
        MessageNoticeReply reply{.idCount = 2, .firstId = 1, .contentNoticeId = 2, .topNotice = ""};
        for (const sNoticeInfo& notice : notices) {
            if (notice.noticeId > request.highestNoticeId) reply.notices.push_back(notice);
            *reply.topNotice += loginBlock(notice, player.state<NoticeState>().postedDay);
        }
        return reply;
    });
}

}  // namespace sandbox
