// The count dialog of the bag for one owned item: how many to compose into the homeland's recipe, or, for a
// mega stone, how many to resolve. The server's answer closes it.
#pragma once

#include "Game/items/view/bagFeatures.h"
#include "Game/ui/PendingRequest.h"
#include "Game/ui/view/CountStepper.h"
#include "Game/ui/view/Zan_LayerWindow.h"

class Vey_LayerHomelandCompose : public Zan_LayerWindow {
public:
    static constexpr int bagTag = homelandComposeTag;

    explicit Vey_LayerHomelandCompose(uint64_t itemUID);

    bool isResolving() const { return resolving_; }
    int getCount() const { return count_.getCount(); }
    int getMaximum() const { return maximum_; }

private:
    void bind(LayoutBinder& layout) override;
    void onResetWnd() override;
    void step(int amount);
    void showCovers();
    void onMultiBuyClick();
    void close();

    uint64_t itemUID_;
    uint16_t typeID_ = 0;
    bool resolving_ = false;
    int maximum_ = 0;
    uint16_t target_ = 0;
    PendingRequest busy_;
    CountStepper count_;
    Member<Label> title_, owned_, description_, maximumLabel_, maximumCaption_;
    Member<Sprite> icon_, frame_, dec1Cover_, inc1Cover_;
    Member<Node> dec10Cover_, inc10Cover_, action_;
};
