// What the five styles of entrance button share. A feature's own button picks a style, names the replies
// that redraw it, and says what it has to announce:
//
//     Vey_NodeEmailEntry::Vey_NodeEmailEntry() : Vey_FunctionEntranceWnd(FunctionType::mail) {
//         redrawOn({MailUnreadNumReply::id});
//     }
//     bool Vey_NodeEmailEntry::hasNews() const { return Zan_MailData::getInstance()->hasUnreadMail(); }
#pragma once

#include "Game/player/data/Vey_FunctionConfigure.h"
#include "Game/player/view/Vey_FunctionMainWnd.h"

/// A button is a point, and is drawn around it. It finds its entrance by the function type.
class EntryWnd : public NSGameFunction::CCFunctionWnd {
public:
    int getType() const { return type_; }
    /// Accepts no other entrance than that of its type.
    bool setDataSource(NSGameFunction::CCFunctionDataSource* source) final;

protected:
    explicit EntryWnd(int type) : type_(type) {}

    /// Whether the style's mark shows: a red dot, or a banner's sparks.
    virtual bool hasNews() const { return false; }
    /// The number on the badge, which is hidden below 1.
    virtual int getCount() const { return 0; }
    /// Brings the mark and the badge up to date.
    virtual void showNews();
    /// For news that no reply announces.
    void pollNews(float seconds);

    void loadButton(std::string_view layout);
    /// Null for a feature that the library does not have yet.
    NSGameFunction::CCFunctionInterface* entrance() const;
    /// Only then is there news to announce.
    bool opensWindow() const;
    /// The feature's row of the function table, or null.
    const Vey_FunctionItem* item() const;
    bool isLocked() const;
    /// Opens the feature through the function manager.
    void goFunction();

    Member<MenuItem> icon_;
    Member<Node> mark_;
    Member<Node> badge_;
    Member<Label> badgeText_;

private:
    int type_;
};

/// The badge widens from its middle for a count of more digits than its circle holds.
void fitBadge(Node& badge, Label& text);
