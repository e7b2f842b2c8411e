// The friends to whisper to, the strongest first, with a search by name. Picking one opens the conversation
// with him in the chat.
#pragma once

#include <optional>

#include "Game/player/data/Zan_DataFriend.h"
#include "Game/ui/view/RowList.h"
#include "Game/ui/view/Zan_LayerWindow.h"

class Zan_LayerSiLiaoFriendList : public Zan_LayerWindow {
public:
    Zan_LayerSiLiaoFriendList();

    /// The friends that the list shows: those found, or all of them.
    const std::vector<Zan_DataFriend>& shownFriends() const;

private:
    void bind(LayoutBinder& layout) override;
    void onResetWnd() override;
    void showRows();
    void onCommitClicked();
    void onClearClikced();

    /// The result of the last search, until the search is cleared.
    std::optional<std::vector<Zan_DataFriend>> found_;
    RowList rows_;
    Size rowSize_;
    Member<Node> list_;
    Member<Label> emptyHint_;
    Member<EditBox> search_;
};

/// A friend to whisper to.
class Zan_NodeSiLiaoFriendUnit : public Zan_LayerWindow {
public:
    /// Without a friend, an empty row for measuring.
    explicit Zan_NodeSiLiaoFriendUnit(std::optional<Zan_DataFriend> person = {});

    Size getNodeSize() const { return size_->getContentSize(); }

private:
    void bind(LayoutBinder& layout) override;
    void onSiLiao();

    std::optional<Zan_DataFriend> person_;
    Member<Node> size_;
    Member<Label> name_, level_, fightPower_, online_, status_;
    Member<Sprite> head_;
};
