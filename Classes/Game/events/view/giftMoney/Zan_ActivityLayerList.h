// The column of the gift money's page: a block with the description and the time left, then a row per
// round. The page scrolls it.
#pragma once

#include "Game/ui/view/Zan_LayerWindow.h"

/// The description block, which is the activity pages' header with fewer members.
class Zan_NodeActivityDescribe : public Zan_LayerWindow {
public:
    Zan_NodeActivityDescribe();

    void setDiscribe(std::string_view text);
    void setTimeLeft(std::string_view text);
    Size getNodeSize() const;

private:
    void bind(LayoutBinder& layout) override;

    Member<Label> timeCount_, description_;
    Member<Node> size_;
};

class Zan_ActivityLayerList : public Layer {
public:
    /// Null while the event has no rounds.
    static Ref<Zan_ActivityLayerList> create();
    Zan_ActivityLayerList();

    /// Redraws the rows from the event's rounds. The rows stay those made at first.
    void reset();

private:
    void showTimeLeft();

    Ref<Zan_NodeActivityDescribe> describe_;
};
