// The entrances of the friends and the mail, and their buttons.
#pragma once

#include "Game/player/CCFunctionInterface.h"
#include "Game/player/view/entries/Vey_FunctionEntranceWnd.h"
#include "Game/player/view/entries/Vey_NodeCommandEntrance.h"

class Vey_CommandFriend : public NSGameFunction::CCFunctionInterface {
public:
    Vey_CommandFriend() : CCFunctionInterface(FunctionType::friends) {}

    Ref<Zan_LayerWindow> createEntryDialog() override;
    Ref<Zan_LayerWindow> createFunctionDialog() override;
};

class Vey_EmailInterface : public NSGameFunction::CCFunctionInterface {
public:
    Vey_EmailInterface() : CCFunctionInterface(FunctionType::mail) {}

    Ref<Zan_LayerWindow> createEntryDialog() override;
    Ref<Zan_LayerWindow> createFunctionDialog() override;
};

/// Marked while a friend's gift of energy can be collected.
class Vey_NodeFriendEntry : public Vey_NodeCommandEntrance {
public:
    Vey_NodeFriendEntry();

private:
    bool hasNews() const override;
};

/// Marked while there is unread mail.
class Vey_NodeEmailEntry : public Vey_FunctionEntranceWnd {
public:
    Vey_NodeEmailEntry();

private:
    bool hasNews() const override;
};
