#include "Game/social/view/mailWindows.h"

#include "Game/ui/notYetAvailable.h"

Ref<Zan_LayerWindow> createMailEditor(std::string_view) {
    quietly::notYetAvailable("Zan_MailEdit");
    return nullptr;
}

Ref<Zan_LayerWindow> createMailView() {
    notYetAvailable("Vey_LayerMailView");
    return nullptr;
}
