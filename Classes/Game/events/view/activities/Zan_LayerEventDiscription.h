// The first row of an activity's page: the time left, the description, the player's running total, and for
// an exchange of items what the player has of the item that it takes. The shops' sales use it too.
#pragma once

#include "Game/ui/view/Countdown.h"
#include "Game/ui/view/Zan_LayerWindow.h"

/// A window that shows the activities' pages, and rebuilds them when one of them ends.
class ActivityPagesHost {
public:
    virtual void onActivityEnded() = 0;

protected:
    ~ActivityPagesHost() = default;
};

class Zan_LayerEventDiscription : public Zan_LayerWindow {
public:
    Zan_LayerEventDiscription();

    /// By the server's clock; below 1 the activity has no end. When the time runs out the activity leaves
    /// the list.
    void setClostTime(int closeTime);
    void setDiscription(std::string_view text);
    void setActivyID(int activityID);
    /// Shows the running total, where the page type has one.
    void setNomCount(int pageType, int typeValue);

private:
    void bind(LayoutBinder& layout) override;
    void showNeed();
    void showTotal();
    void onTimeUp();

    Member<Label> timeCount_, description_, detail_, needName_, needNum_;
    Member<Node> needHolder_;
    Countdown countdown_{*this};
    uint16_t activityID_ = 0;
};
