// The feedback form, a title and a content of up to 400 bytes, over the whole screen; and the entrance's
// button.
#pragma once

#include "Game/player/view/Vey_FunctionMainWnd.h"
#include "Game/player/view/entries/Vey_FunctionEntranceWnd.h"
#include "Game/social/data/FeedbackMessages.h"

class Vey_FeedBackInterface;
namespace engine {
class TextField;
}

class Vey_LayerFeedBackMain : public Vey_FunctionMainWnd {
public:
    static constexpr size_t contentBytes = 400;

    explicit Vey_LayerFeedBackMain(Vey_FeedBackInterface& feature);

private:
    void bind(LayoutBinder& layout) override;
    void onCommitClicked();
    void sc_role_suggest(const FeedbackResult& reply);

    Vey_FeedBackInterface& feature_;
    Member<EditBox> title_;
    Member<Node> contentHolder_;
    Ref<engine::TextField> content_;
};

class Vey_FeedBackEntrance : public Vey_FunctionEntranceWnd {
public:
    Vey_FeedBackEntrance() : Vey_FunctionEntranceWnd(110) {}
};
