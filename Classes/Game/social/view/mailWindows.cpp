/*
 * Hands out both mail windows as plain Zan_LayerWindow, so callers need not include the concrete
 * classes.
 */
#include "Game/social/view/mailWindows.h"

#include "Game/social/view/mail/Vey_LayerMailView.h"
#include "Game/social/view/mail/Zan_MailEdit.h"

Ref<Zan_LayerWindow> createMailEditor(std::string_view receiver) {
    return make<Zan_MailEdit>(receiver);
}

Ref<Zan_LayerWindow> createMailView() {
    return Vey_LayerMailView::create();
}
