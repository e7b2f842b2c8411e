// The entrance of the union. It has no window of its own: the union opens from the home page's button, and
// this entrance hears the replies that decide whether the hall or the list of unions opens.
#pragma once

#include "Game/player/CCFunctionInterface.h"
#include "Game/ui/PendingRequest.h"

struct FamilyGetInfoReply;

class Vey_UnionFunctionInterface : public NSGameFunction::CCFunctionInterface {
public:
    Vey_UnionFunctionInterface() : CCFunctionInterface(FunctionType::unionHall) {}

    Ref<Zan_LayerWindow> createEntryDialog() override { return nullptr; }
    Ref<Zan_LayerWindow> createFunctionDialog() override { return nullptr; }
    /// A way in from elsewhere, as a task's 前往: the union, as the home page's button opens it.
    void onEntryClicked(Node* sender) override;
    /// After the unlock tip: the home page with the list of unions over it.
    void onEnterThisFunction(Node* sender) override;

    void openUnion();

private:
    void sc_family_get_info(const FamilyGetInfoReply& reply);
    void onUnionList();

    PendingRequest opening_;
};
