// Connects a layout file's named nodes and buttons to the fields and handlers of its owner.
#pragma once

#include <array>
#include <map>
#include <string>

#include "Common/Engine.h"
#include "engine/scene/Node.h"

/// What every Member<T> shares.
class MemberBase {
public:
    /// Whether the layout supplied it.
    explicit operator bool() const { return bound_; }

protected:
    friend class LayoutBinder;

    void reportMissing() const;

    mutable Ref<Node> node_;
    bool bound_ = false;
    std::string name_;
    std::source_location declared_;
};

/// A node that a layout file supplies. Using one that it did not supply logs the binding-failure line
/// and reaches a detached stand-in, so a bad layout never takes the game down.
template <class T>
class Member : public MemberBase {
public:
    T* get() const {
        if (!bound_) reportMissing();
        if (!node_) node_ = make<T>();
        return static_cast<T*>(node_.get());
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    operator T*() const { return get(); }
};

class LayoutBinder {
public:
    using Here = std::source_location;

    /// Handlers run only while the owner lives.
    explicit LayoutBinder(Node& owner) : owner_(owner) {}

    template <class T>
    void member(std::string_view name, Member<T>& member, Here where = Here::current()) {
        declare(name, member, where, [](Node* node) { return dynamic_cast<T*>(node) != nullptr; });
    }

    /// `members("m_pStar{}", stars_)` binds "m_pStar1", "m_pStar2" and so on.
    template <class T, size_t N>
    void members(std::string_view pattern, std::array<Member<T>, N>& members, int first = 1,
                 Here where = Here::current()) {
        for (Member<T>& each : members) member(numbered(pattern, first++), each, where);
    }

    /// The handler of a button or menu item: a member function of the owner or any callable, taking
    /// nothing or the tapped node.
    template <class Handler>
    void button(std::string_view selector, Handler handler) {
        // ...
    }

private:
    void declare(std::string_view name, MemberBase& member, Here where, bool (*fits)(Node*));
    static std::string numbered(std::string_view pattern, int number);

    Node& owner_;
};
