/*
 * Keeps the state behind the feedback entrance and builds its windows. The constructor registers
 * both reply handlers: one stores the open flag that decides whether the entrance shows, the other
 * stamps the local settings. canFeedBack later compares that stamp with the server's time.
 */
#include "Game/social/Vey_FeedBackInterface.h"

#include "Game/player/data/FunctionType.h"
#include "Game/social/view/feedback/Vey_LayerFeedBackMain.h"
#include "Game/ui/RunningScene.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Director.h"

namespace {

constexpr std::string_view lastFeedbackKey = "FeedBackTime";

}  // namespace

Vey_FeedBackInterface::Vey_FeedBackInterface() : CCFunctionInterface(FunctionType::feedback) {
    listen<FeedbackOpenReply>([this](const FeedbackOpenReply& reply) { open_ = reply.value; });
    listen(&Vey_FeedBackInterface::sc_role_suggest);
}

void Vey_FeedBackInterface::cs_role_suggest(std::string title, std::string content) {
    send(Feedback{std::move(title), std::move(content)});
}

bool Vey_FeedBackInterface::canFeedBack() const {
    const int last = engine::settings().getInt(lastFeedbackKey);
    // A stamp of 0 means no feedback was accepted yet. The pause must be exceeded: with a stamp of
    // 1000, 1600 is still too early and 1601 is allowed.
    return last == 0 || serverTime() - static_cast<uint32_t>(last) > pauseSeconds;
}

void Vey_FeedBackInterface::sc_role_suggest(const FeedbackResult& reply) {
    if (reply.result == FeedbackResult::accepted) {
        // A refusal leaves the stamp alone, so it starts no new pause.
        engine::settings().setInt(lastFeedbackKey, static_cast<int>(serverTime()));
    }
}

void Vey_FeedBackInterface::onEntryClicked(Node* /*sender*/) {
    Scene* scene = engine::runningScene();
    if (const Ref<Zan_LayerWindow> form = createFunctionDialog(); form && scene) {
        scene->addChild(form, ZOrder::achievementOverOverlay);
    }
}

Ref<Zan_LayerWindow> Vey_FeedBackInterface::createEntryDialog() {
    return make<Vey_FeedBackEntrance>();
}

Ref<Zan_LayerWindow> Vey_FeedBackInterface::createFunctionDialog() {
    return make<Vey_LayerFeedBackMain>(*this);
}
