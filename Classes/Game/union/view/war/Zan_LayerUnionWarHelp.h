// The union war's help text and its detail window. The war's own screens explain the war with the rule
// pop-up of its feature instead; these two stand ready for a screen that wants them.
#pragma once

#include "Game/ui/view/Zan_LayerWindow.h"

/// A plain window that knows where the war's help text is kept.
class Zan_LayerUnionWarHelp : public Zan_LayerWindow {
public:
    /// The first "des" under the help file's root; empty when the file or the element is missing.
    static std::string loadDetail();
};

/// A pop-up on the war that only closes.
class Zan_LayerUnionWarDetail : public Zan_LayerWindow {
public:
    Zan_LayerUnionWarDetail();

private:
    void bind(LayoutBinder& layout) override;
};
