/*
 * Collects the lines of the world and the union and shows them in panels. The constructor
 * registers for the replies, onLoadingScene() asks for the recent lines of both channels, and each
 * record that arrives is appended to the list of its channel. A panel holds a pointer to one of
 * these lists and builds its rows from it in onResetWnd().
 */
#include "Game/social/view/chat/Vey_TalkDataSource.h"

#include "Game/social/data/TalkLines.h"
#include "Game/ui/Zan_Message.h"

namespace {

constexpr ResultText talkPanelFailures[] = {
    {2, "钻石不足"},   {3, "说话太快了，休息一下吧"}, {4, "消息内容太长了"}, {5, "等级太低，暂不能发言"},
    {6, "您被禁言了"},
};

}  // namespace

Vey_TalkDataSource::Vey_TalkDataSource() {
    listen<Partial<TalkRecentListReply>>(TalkRecentListReply::id,
                                         [this](const auto& reply) { onMsgDeliver(reply); });
    listen<TalkWorldResult>([this](const TalkWorldResult& reply) { onMsgDeliver(reply); });
}

void Vey_TalkDataSource::onLoadingScene() {
    cs_talk_recent_list(ChatChannel::world);
    cs_talk_recent_list(ChatChannel::guild);
}

void Vey_TalkDataSource::addWorldMessage(Vey_TalkMessage message) {
    appendTalkLine(world_, std::move(message));
}

void Vey_TalkDataSource::addGuildMessage(Vey_TalkMessage message) {
    appendTalkLine(guild_, std::move(message));
}

void Vey_TalkDataSource::onMsgDeliver(const Partial<TalkRecentListReply>& reply) {
    // Replies for other channels are dropped here, so below anything that is not the world's is
    // the union's.
    if (reply.channel != ChatChannel::world && reply.channel != ChatChannel::guild) return;
    for (const TalkRecord& record : reply.records) {
        Vey_TalkMessage message{record};
        reply.channel == ChatChannel::world ? addWorldMessage(std::move(message))
                                            : addGuildMessage(std::move(message));
    }
}

void Vey_TalkDataSource::onMsgDeliver(const TalkWorldResult& reply) {
    Zan_Message::showResult(talkPanelFailures, reply.result);
}

Ref<Vey_LayerMsgPanel> Vey_TalkDataSource::createWorldMsgPanel() const {
    // The panel gets the address of this object's own list, so the data source must outlive it or
    // the panel must be given another list.
    return make<Vey_LayerMsgPanel>(&world_);
}

Ref<Vey_LayerMsgPanel> Vey_TalkDataSource::createGuildMsgPanel() const {
    return make<Vey_LayerMsgPanel>(&guild_);
}

Vey_LayerMsgPanel::Vey_LayerMsgPanel(const TalkMessages* messages) : messages_(messages) {
    dirty();
}

void Vey_LayerMsgPanel::setDataSource(const TalkMessages* messages) {
    messages_ = messages;
    dirty();
}

void Vey_LayerMsgPanel::onResetWnd() {
    // Without a list the rows already there stay.
    if (!messages_) return;
    // The rows are built anew from the whole list, so the old ones must go or each line would show
    // twice.
    removeAllChildren();
    for (const Vey_TalkMessage& message : *messages_) addChild(make<Vey_NodeMsgUnit>(message));
    sort();
}

void Vey_LayerMsgPanel::sort() {
    float height = 0;
    float width = 0;
    for (const Ref<Node>& row : getChildren()) {
        // Each row starts where the one before it ended: rows 40 and 60 high stand at 0 and 40,
        // and the panel becomes 100 high.
        row->setPosition({0, height});
        // The cast is unchecked, so only chat rows may be children of this panel.
        const Size size = static_cast<Zan_NodeChatInformation&>(*row).getNodeSize();
        height += size.height;
        width = size.width;
    }
    setContentSize({width, height});
}
