// The entrance of the summon window, and its button, which is marked while a ticket is owned or a free
// draw is ready.
#pragma once

#include "Game/player/CCFunctionInterface.h"
#include "Game/player/view/entries/Vey_FunctionEntranceWnd.h"

class Vey_CallShopInterface : public NSGameFunction::CCFunctionInterface {
public:
    Vey_CallShopInterface() : CCFunctionInterface(FunctionType::summonShop) {}

    Ref<Zan_LayerWindow> createEntryDialog() override;
    Ref<Zan_LayerWindow> createFunctionDialog() override;
};

class Vey_NodeCallShopEntry : public Vey_FunctionEntranceWnd {
public:
    Vey_NodeCallShopEntry();

    /// Whether the player has something to draw for nothing, or with a ticket.
    static bool hasSomethingToDraw();

private:
    bool hasNews() const override { return hasSomethingToDraw(); }
};
