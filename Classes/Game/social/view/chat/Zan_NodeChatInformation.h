// One line of the chat: the sender's head, name, VIP level and time, and what they said in a bubble that
// fits it. A tap on another player's head opens the actions on him.
#pragma once

#include <optional>

#include "Game/social/data/Zan_ChatData.h"
#include "Game/ui/view/Zan_LayerWindow.h"

class Zan_NodeChatInformation : public Zan_LayerWindow {
public:
    /// Without a line, an empty row for measuring. A whisper carries no VIP level: its row shows none
    /// rather than a VIP 0 that the sender may not be.
    explicit Zan_NodeChatInformation(std::optional<Zan_ChatData> line = {}, bool vipKnown = true);

    Size getNodeSize() const;
    void updateTIme(uint64_t time);

    /// The bubble's width for a text of that width.
    static float bubbleWidth(float textWidth) { return std::max(textWidth + 30, 50.0F); }

private:
    void bind(LayoutBinder& layout) override;
    void showLine(const Zan_ChatData& line);
    void onRoleInfoClicked();
    bool isOwn() const;

    std::optional<Zan_ChatData> line_;
    Member<Node> size_;
    Member<Sprite> face_;
    Member<Label> title_, name_, content_, time_, vip_, vipMark_;
    bool vipKnown_ = true;
    Member<NinePatch> bubble_;
};
