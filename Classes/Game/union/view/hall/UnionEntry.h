// The round feature buttons of the union: the home page's union button, the four buttons of the union bar
// and the entrances of the union hall (war, worship, technology, shop, chapter). They are one widget, each
// with a description of what differs: the row of the function table that gives its pictures and need level,
// whether it can be tapped, its red mark, the number on its badge, the replies that redraw it and its tap.
#pragma once

#include <span>

#include "Game/ui/view/Zan_LayerWindow.h"

class UnionEntry;

struct UnionEntryDescription {
    /// Its row of "xml/functions.xml".
    int function;
    std::string_view layout = "ccbfiles/obj_function_entrance.ccbi";
    /// Whether it shows the open look and answers a tap; null for always.
    bool (*enabled)() = nullptr;
    /// Whether the red mark shows; null for never.
    bool (*hasNews)() = nullptr;
    /// The badge's number, hidden below 1; null for none.
    int (*count)() = nullptr;
    /// Replies after which it redraws.
    std::span<const MessageId> redrawOn = {};
    /// What a tap does when it is enabled, unless the entrance's class says more.
    void (*onTap)(UnionEntry& entry) = nullptr;
};

class UnionEntry : public Zan_LayerWindow {
public:
    bool isEnabled() const { return enabled_; }
    int getFunction() const { return description_.function; }
    void onEntranceClicked();

protected:
    explicit UnionEntry(const UnionEntryDescription& description);

    void bind(LayoutBinder& layout) override;
    void onResetWnd() override;
    virtual void open();

private:
    void setEnable() { showLook(true); }
    void setDisable() { showLook(false); }
    void showLook(bool enabled);

    const UnionEntryDescription& description_;
    bool enabled_ = true;
    Member<MenuItem> icon_;
    Member<Sprite> namePlate_;
    Member<Node> mark_, badge_;
    Member<Label> badgeText_;
};

/// The union button of the home page: below the need level it only says when the union opens.
class Zan_NodeUinionEntry : public UnionEntry {
public:
    Zan_NodeUinionEntry();
};

/// One of the union bar's four buttons.
class Zan_NodeUnionButton : public UnionEntry {
public:
    enum Kind { manage = 601, members = 602, log = 603, back = 604 };
    explicit Zan_NodeUnionButton(Kind kind);

private:
    void open() override;
    void openMembers();
    void openLog();
};

/// The union hall's entrances.
class Zan_NodeUnionWarEntry : public UnionEntry {
public:
    Zan_NodeUnionWarEntry();
};

class Zan_NodeUnionOrz : public UnionEntry {
public:
    Zan_NodeUnionOrz();
};

class Zan_NodeUnionTechnology : public UnionEntry {
public:
    Zan_NodeUnionTechnology();
};

class Vey_UnionShopEntrance : public UnionEntry {
public:
    Vey_UnionShopEntrance();
};

class Zan_NodeUnionChapterEntry : public UnionEntry {
public:
    Zan_NodeUnionChapterEntry();
};
