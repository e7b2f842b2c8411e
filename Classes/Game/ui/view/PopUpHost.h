// A node that draws something of its own over the windows inside it, and so must know of the pop-ups pushed
// over them: the main scene and the union frame lay their bars under them.
#pragma once

class Zan_LayerWindow;

class PopUpHost {
public:
    virtual ~PopUpHost() = default;

    /// A window has been pushed over one of the host's windows.
    virtual void onPushedOver(Zan_LayerWindow& popUp) = 0;
};
