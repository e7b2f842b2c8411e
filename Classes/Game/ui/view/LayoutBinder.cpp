/*
 * Matches the names in a layout file against fields and handlers declared beforehand. Declarations
 * fill two maps, and reading the file looks names up in them, so everything must be declared
 * before read. A member keeps its name and place of declaration for a later failure report.
 */
#include "Game/ui/view/LayoutBinder.h"

#include "Common/Lookup.h"
#include "Game/ui/view/BackTrail.h"

void MemberBase::reportMissing() const {
    if (name_.empty()) {
        verify(false, "a layout member is used that bind does not name, or before the layout is loaded");
    } else {
        verify(false, "the layout member \"" + name_ + "\" is missing or of the wrong kind", declared_);
    }
}

void LayoutBinder::declare(std::string_view name, MemberBase& member, Here where, bool (*fits)(Node*)) {
    member.name_ = name;
    member.declared_ = where;
    fields_[std::string(name)] = {&member, fits};
}

void LayoutBinder::declare(std::string_view selector, Handler handler) {
    handlers_[std::string(selector)] = guarded(&owner_, [handler = std::move(handler)](Node* sender) {
        BackTrail::runHandler(sender, [&] { handler(sender); });
    });
}

std::string LayoutBinder::numbered(std::string_view pattern, int number) {
    constexpr std::string_view slot = "{}";
    std::string name(pattern);
    const size_t at = name.find(slot);
    // Only the first slot is filled: "m_pStar{}" with 2 gives "m_pStar2".
    if (verify(at != name.npos, "a numbered name needs a {}"))
        name.replace(at, slot.size(), std::to_string(number));
    return name;
}

void LayoutBinder::assignMember(std::string_view name, Node* node) {
    if (const Field* field = valueAt(fields_, name)) {
        MemberBase& member = *field->member;
        member.bound_ = field->fits(node);
        member.node_ = member.bound_ ? node : nullptr;
        if (!member.bound_) member.reportMissing();
    } else if (otherMembers_) {
        otherMembers_(name, node);
    }
}

LayoutBinder::Handler LayoutBinder::resolveSelector(std::string_view name) {
    const Handler* handler = valueAt(handlers_, name);
    // An undeclared selector yields an empty handler and is not reported here.
    return handler ? *handler : Handler{};
}
