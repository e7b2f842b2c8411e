// The gains list: what the player received, as rows that fly up the screen. Managers may include this.
#pragma once

#include <string>
#include <vector>

#include "Common/Engine.h"

inline constexpr Color gainColor{254, 251, 0};

/// One row: `{.title = format("获得%s*%d ", name, count), .color = gainColor}`.
struct Zan_MessageTitleWithDetail {
    std::string title;
    /// Follows the title on the same line.
    std::string detail;
    Color color = colors::white;
};

using Zan_MessageDetails = std::vector<Zan_MessageTitleWithDetail>;

/// A list's parent that derives from this hears when the last row has left.
class Zan_MsgListDelegate {
public:
    virtual void onListRemoved() = 0;

protected:
    ~Zan_MsgListDelegate() = default;
};

/// Without a parent, the list goes onto the running scene.
class Zan_MessageList {
public:
    /// Shows nothing when there are no rows.
    static void showMessageDetail(const Zan_MessageDetails& details, Node* parent = nullptr);
    /// The timed form counts as the parent's one message box, and so replaces an earlier list. Its rows
    /// keep the same pace as those of the plain form.
    static void showTimedMessageDetail(const Zan_MessageDetails& details, Node* parent = nullptr);
};
