// The activity hub's window as the buttons of its strip and the activities shown in it see it, and the rows
// of its pages that the shops' sales are made of. The hub defines them.
#pragma once

#include <string_view>

#include "Game/ui/view/Zan_LayerWindow.h"

class ActivityHub {
public:
    /// Shows an activity's window below the strip. Null changes nothing.
    virtual void setCurActivaty(Ref<Zan_LayerWindow> window) = 0;
    /// Builds the strip anew.
    virtual void initFunctions() = 0;
    /// Draws the strip and the shown activity again, as when an activity has ended.
    virtual void onActivityEnded() = 0;

protected:
    ~ActivityHub() = default;
};

/// The first row of an activity's page: the time left, by the server's clock (below 1, none), and the
/// description.
Ref<Zan_LayerWindow> activityPageHeader(int closeTime, std::string_view description);
/// How large a row of an activity's page of this type is.
Size activityRowSize(int pageType);
