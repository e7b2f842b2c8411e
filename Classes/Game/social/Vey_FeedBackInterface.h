// The entrance of the player's feedback: it asks at each login whether the server takes feedback, sends
// it, and keeps the time of the last one that the server accepted, since one is allowed every ten minutes.
#pragma once

#include "Game/player/CCFunctionInterface.h"
#include "Game/social/data/FeedbackMessages.h"

class Vey_FeedBackInterface : public NSGameFunction::CCFunctionInterface {
public:
    /// The pause after an accepted feedback.
    static constexpr uint32_t pauseSeconds = 600;

    Vey_FeedBackInterface();

    bool allowShow() override { return getIsOpen(); }
    bool getIsOpen() const { return open_ != 0; }
    void onLoadingScene() override { cs_role_suggest_open(); }
    void cs_role_suggest_open() { send(FeedbackOpen{}); }

    void cs_role_suggest(std::string title, std::string content);
    /// Whether the pause since the last accepted feedback is over.
    bool canFeedBack() const;

    /// Adds the form to the running scene.
    void onEntryClicked(Node* sender) override;
    Ref<Zan_LayerWindow> createEntryDialog() override;
    Ref<Zan_LayerWindow> createFunctionDialog() override;

private:
    void sc_role_suggest(const FeedbackResult& reply);

    uint8_t open_ = 0;
};
