// The boxes that Zan_Message shows. Each removes itself when it is over.
#pragma once

#include "Game/ui/Zan_Message.h"
#include "Game/ui/view/Zan_LayerWindow.h"

/// The confirm box, with one button or two. It keeps every touch from what lies under it.
class Zan_MessageBox2 : public Zan_LayerWindow {
public:
    explicit Zan_MessageBox2(Confirm confirm);

    /// For a callback: the box stays after this click.
    void keepOpen() { closesAfterClick_ = false; }
    /// Answers as its cancel button would, or with its only button.
    bool onBackKey() override;
    bool keepsTouchesFromBeneath(Point) const override { return true; }
    void onEnter() override;
    void onExit() override;
    /// Whether a reply's handler showed it and the reply now handled is another: the player has not read
    /// the box, and under it he asked nothing that this reply could answer.
    bool unreadForAnotherReply() const;

private:
    void bind(LayoutBinder& layout) override;
    void showButtons();
    void answer(const std::function<void()>& callback);

    Confirm confirm_;
    /// The reply whose handler showed it.
    std::optional<MessageId> shownFor_;
    Member<Label> title_;
    Member<Node> titleBar_;
    Member<Label> text_;
    Member<Button> ok_;
    Member<Button> cancel_;
    Member<Button> loneOk_;
    bool closesAfterClick_ = false;
};

/// Swallows every touch, wherever it is placed. By itself it is an unseen shield that stays.
class Zan_MessageBox3 : public Zan_LayerWindow {
public:
    explicit Zan_MessageBox3(int touchPriority = 0);

    /// Shows the wait layout around the box's position, and fades out after the seconds.
    void wait(float seconds, std::function<void()> onTimeout);
    /// Nothing under the box is reachable while it waits.
    bool onBackKey() override { return true; }
    bool keepsTouchesFromBeneath(Point) const override { return true; }
    /// Whether the reply now being handled answers a request that went out before the box came: the box
    /// waits for another, which that reply must not take away.
    bool waitsForAnother() const;
    /// A box that takes the place of a standing one goes on with its wait: a request asked in between, as
    /// the next step of the same answer, is still its own.
    void goOnFrom(const Zan_MessageBox3& earlier) { shownIn_ = std::min(shownIn_, earlier.shownIn_); }

private:
    /// The socket client's frame in which the box came.
    uint64_t shownIn_ = 0;
};

/// The toast. It lasts as long as its layout's default timeline, and takes no touches.
class Zan_MessageBox4 : public Zan_LayerWindow {
public:
    explicit Zan_MessageBox4(std::string_view text);

    void onEnter() override;
    /// A toast shown with a gains list moves out of the list's way, above it where there is room and else
    /// below it, so that both can be read; without one it stands where its layout puts it.
    void standClearOfGains();

private:
    void bind(LayoutBinder& layout) override;
    void fitBackground();

    Member<Label> text_;
    Member<Node> background_;
    /// The strip's place at rest, before any move.
    Rect home_;
};

/// The screen areas of the gains lists that are shown, each from its top row to its bottom row.
std::vector<Rect> gainsColumns();

/// The edit-box prompt.
class Zan_MessageBox5 : public Zan_LayerWindow {
public:
    using OnConfirm = std::function<void(const std::string& typed)>;

    Zan_MessageBox5(std::string_view title, std::string_view placeholder, std::string_view caption,
                    OnConfirm onConfirm);
    /// Goes without giving the text.
    bool onBackKey() override;
    bool keepsTouchesFromBeneath(Point) const override { return true; }

private:
    void bind(LayoutBinder& layout) override;
    void onConfirmClicked2();

    OnConfirm onConfirm_;
    Member<Label> title_;
    Member<Button> ok_;
    Member<EditBox> field_;
};
