// Connects a layout file's named nodes and buttons to the fields and handlers of its owner.
#pragma once

#include <array>
#include <map>
#include <string>

#include "Common/Engine.h"
#include "engine/layout/Layout.h"

/// What every Member<T> shares.
class MemberBase {
public:
    /// Whether the layout supplied it.
    explicit operator bool() const { return bound_; }

protected:
    friend class LayoutBinder;

    /// Writes the binding-failure line, which points at the member's line in `bind`.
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
        if (!node_) {
            reportMissing();
            node_ = make<T>();
        }
        return static_cast<T*>(node_.get());
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    operator T*() const { return get(); }
};

/// Lives for the reading of one file. When a name comes again, in that file or a later one, the last
/// node wins.
class LayoutBinder final : private engine::LayoutOwner {
public:
    using Here = std::source_location;
    using MemberHandler = std::function<void(std::string_view name, Node* node)>;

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

    /// Gets every named node that is not a member.
    void otherMembers(MemberHandler handler) { otherMembers_ = std::move(handler); }

    /// The handler of a button or menu item: a member function of the owner or any callable, taking
    /// nothing or the tapped node.
    template <class Function>
    void button(std::string_view selector, Function function) {
        declare(selector, [callable = onOwner(std::move(function))](Node* sender) {
            if constexpr (std::is_invocable_v<decltype(callable)>) {
                callable();
            } else {
                callable(sender);
            }
        });
    }

    /// `buttons("onTab{}", 3, &Window::showTab)` binds "onTab1" to "onTab3". The handler takes the
    /// button's index, from 0, as in an array of members.
    template <class Function>
    void buttons(std::string_view pattern, int count, Function function, int first = 1) {
        for (int index = 0; index < count; ++index) {
            button(numbered(pattern, first + index),
                   [callable = onOwner(function), index] { callable(index); });
        }
    }

    /// Reads the file and binds what has been declared.
    engine::Layout read(std::string_view file) { return engine::readLayout(file, this); }

private:
    struct Field {
        MemberBase* member;
        bool (*fits)(Node*);
    };

    template <class Method, class Owner>
    auto onOwner(Method Owner::* method) {
        return std::bind_front(method, static_cast<Owner*>(&owner_));
    }
    static auto onOwner(auto callable) { return callable; }

    void declare(std::string_view name, MemberBase& member, Here where, bool (*fits)(Node*));
    void declare(std::string_view selector, Handler handler);
    static std::string numbered(std::string_view pattern, int number);

    void assignMember(std::string_view name, Node* node) override;
    Handler resolveSelector(std::string_view name) override;

    Node& owner_;
    std::map<std::string, Field, std::less<>> fields_;
    std::map<std::string, Handler, std::less<>> handlers_;
    MemberHandler otherMembers_;
};
