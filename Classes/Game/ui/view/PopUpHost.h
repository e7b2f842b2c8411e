// A node that draws something of its own over the windows inside it, and so must know of the pop-ups pushed
// over them: the main scene and the union frame lay their bars under them.
#pragma once

#include "engine/scene/Node.h"

class PopUpHost {
public:
    virtual ~PopUpHost() = default;

    /// A pop-up has been put over one of the host's windows.
    virtual void onPushedOver(engine::Node& popUp) = 0;
};

/// Tells the host that holds it of a pop-up that a window has put over itself: the bars go under its shade.
/// `pushLayer` does so for the windows that it pushes on top.
void tellHostOfPopUp(engine::Node& popUp);
