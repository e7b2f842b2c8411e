/*
 * Chooses a mail row's buttons by the mail's kind; only the two report kinds also look at the mail
 * itself, to offer beatBack.
 */
#include "Game/social/data/MailActions.h"

std::vector<MailAction> mailActions(const sMailCell& mail) {
    using enum MailAction;
    switch (mail.kind) {
        case MailKind::notice: return {remove};
        case MailKind::reward: return {take};
        case MailKind::friendRequest:
        case MailKind::request:
        case MailKind::invitation: return {agree, refuse};
        case MailKind::signedLetter:
        case MailKind::letter: return {reply, remove};
        case MailKind::rankReport:
        case MailKind::itemReport:
            if (mail.canStrikeBack()) return {replay, beatBack};
            return {replay};
        // Leaves the switch for the empty list, as does a value that the enumeration does not
        // name.
        case MailKind::none: break;
    }
    return {};
}
