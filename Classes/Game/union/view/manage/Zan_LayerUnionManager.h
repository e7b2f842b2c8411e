// The manage pop-up of the union bar, and the two editors of the union's texts: the notice, which the
// members read in the hall, and the slogan, which every player reads in the lists of unions.
#pragma once

#include "Game/ui/view/Zan_LayerWindow.h"
#include "Game/union/data/UnionMessages.h"
#include "engine/controls/TextField.h"

class Zan_LayerUnionManager : public Zan_LayerWindow {
public:
    Zan_LayerUnionManager();

private:
    void bind(LayoutBinder& layout) override;
    void onResetWnd() override;
    void onChangeNoticeClick();
    void onMemberClick();
    void onExitClick();
    void onRenameClick();
    /// Adds the window beside this pop-up, which closes.
    void giveWayTo(const Ref<Zan_LayerWindow>& window);

    Member<Button> slogan_, member_, exit_, rename_;
};

/// What tells the two editors apart.
struct UnionTextEditor {
    std::string_view layout;
    /// Below the middle of the holder, by so much.
    float fieldDrop;
    /// The text is cut to so many characters, or to so many bytes of UTF-8.
    size_t limit;
    bool limitsBytes;
    /// The notice's placeholder is one blank, the slogan's two; the slogan is also emptied to be typed.
    std::string_view typingPlaceholder;
    bool emptiesToType;
    const std::string& (*current)();
    /// Shown in the place of an empty text.
    std::string_view emptyText;
    void (*send)(const std::string& text);
    MessageId reply;
    /// The notice is pushed over the hall; the slogan is added beside the manage pop-up.
    bool pushed;
};

/// The notice and the slogan are one editor, each with a description.
class UnionTextEditorWindow : public Zan_LayerWindow {
protected:
    explicit UnionTextEditorWindow(const UnionTextEditor& editor);

private:
    void bind(LayoutBinder& layout) override;
    void onInputClicked();
    void onCompleteClick();
    void onClose();
    /// Refuses an insertion that would pass the limit, and shows the text cut to it.
    bool onTextFieldInsertText(std::string_view inserted);
    void onTextFieldDetachWithIME();
    void showCurrent();
    void leave(Reset reset);

    const UnionTextEditor& editor_;
    Member<Node> content_;
    Ref<engine::TextField> field_;
};

class Zan_LayerUnionNoticeChange : public UnionTextEditorWindow {
public:
    Zan_LayerUnionNoticeChange();
};

class Zan_LayerUnionChangeSlogan : public UnionTextEditorWindow {
public:
    Zan_LayerUnionChangeSlogan();
};
