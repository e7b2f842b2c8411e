// The team chat of a raid's war. It holds a copy of the raid's lines and sends new ones, counts down to the
// war's end, and shows what comes when the war ends. The Karos and Galactica chats also have a page of
// the war's statistics and the camps' counters; the Dragon and Twins chats have the chat only. Each raid
// keeps its own class as a front.
#pragma once

#include "Game/raids/data/GalacticaMessages.h"
#include "Game/raids/data/KarosMessages.h"
#include "Game/ui/view/Countdown.h"
#include "Game/ui/view/RowList.h"
#include "Game/ui/view/Zan_LayerWindow.h"

class RaidManager;

class RaidTeamChat : public Zan_LayerWindow {
public:
    void onCommitClicked();
    void onSendTouch();
    virtual void onCloseClick() = 0;

protected:
    RaidTeamChat(RaidKind kind, std::string_view layout);

    RaidManager& raid() const;
    RaidKind kind() const { return kind_; }
    void bind(LayoutBinder& layout) override;
    /// After the subclass has read the layout.
    void finishBuilding(bool countsDown);
    /// For good, once the war is over.
    void disableSending();
    void stopCountdown();
    virtual void onTimeTick(int /*secondsLeft*/) {}

    Member<Node> nodeTime_, chatPage_;
    /// Read by the class that binds last, so that its own members bind too.
    std::string layout_;

private:
    void showLines();
    void showTimeLeft(int left);

    RaidKind kind_;
    std::vector<Vey_Carlos_Talk> lines_;
    RowList list_;
    Countdown countdown_{*this};
    Member<Node> chatContent_;
    Member<MenuItem> sendItem_;
    Member<Button> send_;
    Member<EditBox> edit_;
    Member<Label> time_, emptyHint_;
};

/// The chats of the raids against bosses. The war's end brings its boxes, or the time-out notice.
class BossRaidChat : public RaidTeamChat {
protected:
    explicit BossRaidChat(RaidKind kind);

    void onWarEnded(bool won);
};

class Vey_LayerDragonChat : public BossRaidChat {
public:
    Vey_LayerDragonChat();

    void onCloseClick() override;
};

class Vey_LayerTwinsChat : public BossRaidChat {
public:
    Vey_LayerTwinsChat();

    void onCloseClick() override;
};

/// Who opened a camp raid's chat, which decides where its close button goes.
enum class CampChatType { map = 1, robWindow = 2, warOver = 3 };
/// The page that it opens on.
enum class CampChatPage { chat = 0, report = 1 };
using kKarasChatType = CampChatPage;
using kGalaticaChatType = CampChatPage;

class CampRaidChat : public RaidTeamChat {
public:
    void onChatClick();
    void onReportClick();
    CampChatType getType() const { return type_; }
    void setType(CampChatType type) { type_ = type; }

protected:
    CampRaidChat(RaidKind kind, std::string_view layout, CampChatPage page);

    void bind(LayoutBinder& layout) override;
    void onEnter() override;
    void onExit() override;
    /// After the subclass has read the layout.
    void finishCampBuilding();
    void onResetShow();
    void goHome();
    /// The report page with its rows, once they have come.
    void showReportPage();
    virtual size_t reportCount() const = 0;
    virtual Ref<Node> reportRow(int index) const = 0;
    /// The war-end push has come: the statistics page, and no more sending.
    void showWarOver();
    void showClockOrEnd();

    CampChatPage page_;
    CampChatType type_ = CampChatType::map;
    Member<Label> ourRes_, ourResCount_, enRes_, enResCount_;

private:
    RowList reports_;
    Member<MenuItem> chatTab_, reportTab_;
    Member<Node> reportContent_, reportPage_, over_;
};

class Vey_LayerKarosChat : public CampRaidChat {
public:
    explicit Vey_LayerKarosChat(CampChatPage page);

    void onCloseClick() override;
    void setReportArray(std::vector<Vey_Carlos_Rank_Dtl> rows);

private:
    void onTimeTick(int secondsLeft) override;
    size_t reportCount() const override { return rows_.size(); }
    Ref<Node> reportRow(int index) const override;
    void onWarEnd(const CarlosWarEnd& push);

    std::vector<Vey_Carlos_Rank_Dtl> rows_;
};

class Vey_LayerGalaticaChat : public CampRaidChat {
public:
    explicit Vey_LayerGalaticaChat(CampChatPage page);

    void onCloseClick() override;
    void setReportArray(std::vector<Vey_Galactica_Rank_Dtl> rows);

private:
    void onTimeTick(int secondsLeft) override;
    size_t reportCount() const override { return rows_.size(); }
    Ref<Node> reportRow(int index) const override;
    void onWarEnd(const GalaticaWarEnd& push);

    std::vector<Vey_Galactica_Rank_Dtl> rows_;
};
