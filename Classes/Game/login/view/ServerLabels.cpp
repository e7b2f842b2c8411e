/*
 * Fills the three labels from one server entry, with the text and colour of its status chosen by a
 * switch, or blanks all three when there is no entry.
 */
#include "Game/login/view/ServerLabels.h"

#include "Common/text/Format.h"
#include "Common/text/Zan_TextMgr.h"
#include "engine/nodes/Label.h"

namespace {

struct StatusLook {
    std::string_view textId;
    Color color;
};

// Any status besides maintenance and fresh gets the red look, so a new one needs its own case to
// stand out.
StatusLook lookOf(ServerStatus status) {
    switch (status) {
        case ServerStatus::maintenance: return {"10000008", {166, 166, 166}};
        case ServerStatus::fresh: return {"10000009", {0, 255, 0}};
        default: return {"10000010", {255, 0, 0}};
    }
}

}  // namespace

void ServerLabels::show(const ServerEntry* server) const {
    if (!server) {
        for (Label* label : {zone.get(), name.get(), status.get()}) label->setText(" ");
        return;
    }
    const StatusLook look = lookOf(server->status);
    zone->setText(format(getText("10000007"), server->id));
    name->setText(server->name);
    status->setText(getText(look.textId));
    status->setColor(look.color);
}
