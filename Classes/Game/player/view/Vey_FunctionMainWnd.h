// The bases of the windows and buttons that an entrance builds.
#pragma once

#include "Game/player/CCFunctionInterface.h"
#include "Game/ui/view/Zan_LayerWindow.h"

namespace NSGameFunction {

class CCFunctionWnd : public Zan_LayerWindow {
public:
    /// Answers whether the window accepts that source.
    virtual bool setDataSource(CCFunctionDataSource* source) = 0;
};

}  // namespace NSGameFunction

/// The usual base of a feature's main window.
class Vey_FunctionMainWnd : public NSGameFunction::CCFunctionWnd {
public:
    bool setDataSource(NSGameFunction::CCFunctionDataSource*) override { return true; }

    /// Shows or hides the main scene's role header, if there is one.
    static void setRoleInfoPanelVisable(bool visible);
    /// True when there is none.
    static bool getRoleInfoPanelVisable();
};
