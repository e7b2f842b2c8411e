/*
 * Holds the union's manage pop-up and the editor window shared by the notice and the slogan. The
 * pop-up shows what the player's rights allow and gives way to the window chosen, while leaving
 * the union is confirmed first and ends by closing the union screens. The editor's behaviour is
 * driven by a UnionTextEditor description: text source, limit, send function, reply id and way of
 * closing. Text runs from the current value into the field, is cut while typing, has dirty words
 * replaced when typing ends, and is checked again before it is sent.
 */
#include "Game/union/view/manage/Zan_LayerUnionManager.h"

#include "Common/text/Zan_DirtyWordsCheck.h"
#include "Common/text/Zan_TextMgr.h"
#include "Game/player/CCFunctionInterface.h"
#include "Game/player/data/ProfileMessages.h"
#include "Game/player/data/Zan_ChangeNameManager.h"
#include "Game/player/openUnion.h"
#include "Game/player/view/profile/Zan_LayerChangeName.h"
#include "Game/ui/Zan_Message.h"
#include "Game/ui/data/NSGameHelperText.h"
#include "Game/ui/view/NSGameHelperWidgets.h"
#include "Game/union/data/UnionRules.h"
#include "Game/union/data/Zan_UnionManager.h"
#include "Game/union/view/hall/Zan_LayerUnionCommand.h"
#include "engine/controls/Button.h"
#include "engine/controls/TextField.h"

namespace {

constexpr float noticeWaitSeconds = 20;
constexpr float fieldFontSize = 24;

Zan_UnionManager& unions() {
    return *Zan_UnionManager::getInstance();
}

// The limit of 50 is not counted in bytes here. This editor is pushed as a layer by the hall, so
// it has to be popped on leaving.
const UnionTextEditor noticeEditor{
    .layout = "ccbfiles/gui_union_notice.ccbi",
    .fieldDrop = 48,
    .limit = 50,
    .limitsBytes = false,
    .typingPlaceholder = " ",
    .emptiesToType = false,
    .current = []() -> const std::string& { return unions().getInfo().notice; },
    .emptyText = "",
    .send = [](const std::string& text) { unions().cs_family_change_notice(text); },
    .reply = FamilyChangeNoticeResult::id,
    .pushed = true,
};

// The limit is 60 bytes, which is 20 Chinese characters at three bytes each in UTF-8. The manage
// pop-up adds this window as a plain child, so it is removed from its parent rather than popped.
const UnionTextEditor sloganEditor{
    .layout = "ccbfiles/gui_union_slogan.ccbi",
    .fieldDrop = 0,
    .limit = 60,
    .limitsBytes = true,
    .typingPlaceholder = "  ",
    .emptiesToType = true,
    .current = []() -> const std::string& { return unions().getInfo().slogan; },
    .emptyText = "20000104",
    .send = [](const std::string& text) { unions().cs_family_change_slogan(text); },
    .reply = FamilyChangeSloganResult::id,
    .pushed = false,
};

UnionTextLimit limitOf(const UnionTextEditor& editor) {
    return {editor.limit, editor.limitsBytes};
}

}  // namespace

// The manage pop-up

Zan_LayerUnionManager::Zan_LayerUnionManager() {
    addChild(NSGameHelper::createDisableTouchLayer());
    loadLayout("ccbfiles/gui_union_manage_union.ccbi");
    // The answer to onRenameClick: the rename window is made only once the number of free renames
    // has arrived.
    listen<RoleChgNameFreeTimesReply>([this](const RoleChgNameFreeTimesReply&) {
        Zan_Message::removeALLMessage();
        giveWayTo(make<Zan_LayerChangeName>(RenameKind::ownUnion));
    });
}

void Zan_LayerUnionManager::bind(LayoutBinder& layout) {
    // Despite the layout's names, this button and onChangeNoticeClick serve the slogan; the notice
    // is edited from the hall.
    layout.member("m_pNotice", slogan_);
    layout.member("m_pMember", member_);
    layout.member("m_pExit", exit_);
    layout.member("m_pRename", rename_);
    layout.button("onCloseClick", [this] { removeFromParent(); });
    layout.button("onChangeNoticeClick", &Zan_LayerUnionManager::onChangeNoticeClick);
    layout.button("onMemberClick", &Zan_LayerUnionManager::onMemberClick);
    layout.button("onExitClick", &Zan_LayerUnionManager::onExitClick);
    layout.button("onRenameClick", &Zan_LayerUnionManager::onRenameClick);
}

void Zan_LayerUnionManager::onResetWnd() {
    const bool mayEdit = unions().hasPower(UnionPower::changeNotice);
    slogan_->setEnabled(mayEdit);
    rename_->setEnabled(mayEdit);
    // Players who may add members get a different title for the same button, matching the mode
    // that onMemberClick passes on.
    member_->setTitle(getText(unions().hasPower(UnionPower::addMember) ? "20000191" : "20000192"));
}

// Puts another window in this one's place, at the same z-order. The parent has to be used before
// removeFromParent, after which this window no longer has one.
void Zan_LayerUnionManager::giveWayTo(const Ref<Zan_LayerWindow>& window) {
    if (Node* parent = getParent()) parent->addChild(window, getZOrder());
    removeFromParent();
}

void Zan_LayerUnionManager::onChangeNoticeClick() {
    giveWayTo(make<Zan_LayerUnionChangeSlogan>());
}

void Zan_LayerUnionManager::onMemberClick() {
    // The command layer is found through the parents, so the screen is switched before the pop-up
    // is removed. Mode 1 is for players who may add members, 0 for the others.
    if (auto* command = findAncestor<Zan_LayerUnionCommand>()) {
        command->goLayerType(Zan_LayerUnionCommand::memberManager,
                             unions().hasPower(UnionPower::addMember) ? 1 : 0);
    }
    removeFromParent();
}

void Zan_LayerUnionManager::onExitClick() {
    const Vey_FamilyMember* own = unions().getMyFamilyInfo();
    // Without a record of the player's own membership the title cannot be told, so nothing
    // happens.
    if (!own) return;
    // The leader gets a box with a single button and no action behind it, so no request to leave
    // is sent.
    if (own->familyTitle == UnionTitle::leader) {
        return Zan_Message::showConfirm(
            {.title = getText("20000113"), .text = getText("20000195"), .ok = getText("10000088")});
    }
    Zan_Message::showConfirm({.title = getText("20000113"),
                              .text = getText("20000112"),
                              .ok = getText("10000014"),
                              .cancel = getText("10000003"),
                              .onOk = guarded(this, [this] {
                                  // The handler is registered only after the player has confirmed,
                                  // and before the request is sent.
                                  listen<FamilyLeaveResult>([this](const FamilyLeaveResult& reply) {
                                      stopListening(FamilyLeaveResult::id);
                                      // The pop-up goes away whether or not leaving succeeded. The
                                      // steps after this use just the reply and free functions,
                                      // not the window's members.
                                      removeFromParent();
                                      if (!reply.succeeded()) return;
                                      NSGameFunction::CCFunctionInterface::goFunctionHome();
                                      closeUnionScreens();
                                  });
                                  unions().cs_family_leacve();
                              })});
}

void Zan_LayerUnionManager::onRenameClick() {
    // With a rename window already open, a further request would end in a second one.
    if (Zan_ChangeNameManager::getInstance()->getChangeLayerExist()) return;
    Zan_Message::showWait();
    Zan_ChangeNameManager::getInstance()->cs_role_chgname_freetimes(RenameKind::ownUnion);
}

// The notice and the slogan

UnionTextEditorWindow::UnionTextEditorWindow(const UnionTextEditor& editor) : editor_(editor) {
    addChild(NSGameHelper::createDisableTouchLayer());
    loadLayout(editor.layout);
    const Size size = content_->getContentSize();
    field_ = make<engine::TextField>();
    field_->setContentSize(size);
    field_->setFontSize(fieldFontSize);
    // Centred in the content node, then lowered by fieldDrop: in a node 200 high, the notice's
    // drop of 48 puts the field at 52 and the slogan's 0 leaves it at 100.
    field_->setPosition({size.width / 2, size.height / 2 - editor.fieldDrop});
    field_->setPlaceholder(getText("20000099"));
    field_->setInsertFilter([this](std::string_view inserted) { return onTextFieldInsertText(inserted); });
    field_->setOnEnded([this] { onTextFieldDetachWithIME(); });
    content_->addChild(field_);
    showCurrent();
    // Both replies are read as the same type; the id from the description decides which of the two
    // this window hears.
    listen<FamilyChangeNoticeResult>(editor.reply, [this](const FamilyChangeNoticeResult& reply) {
        stopListening(editor_.reply);
        if (!reply.succeeded())
            return Zan_Message::showNumberedResult(FamilyTextBase::noticeOrSlogan,
                                                   static_cast<uint8_t>(reply.result));
        Zan_Message::removeALLMessage();
        leave(Reset::no);
    });
}

void UnionTextEditorWindow::bind(LayoutBinder& layout) {
    layout.member("m_pNodeContent", content_);
    layout.button("onCloseClick", &UnionTextEditorWindow::onClose);
    layout.button("onInputClicked", &UnionTextEditorWindow::onInputClicked);
    layout.button("onCompleteClick", &UnionTextEditorWindow::onCompleteClick);
}

void UnionTextEditorWindow::showCurrent() {
    const std::string& current = editor_.current();
    // An empty slogan is replaced by a stock text in the field itself. The notice has no such
    // text, so its field stays empty and the placeholder shows.
    field_->setText(current.empty() && !editor_.emptyText.empty() ? getText(editor_.emptyText) : current);
}

void UnionTextEditorWindow::onInputClicked() {
    field_->beginEditing();
    field_->setPlaceholder(std::string(editor_.typingPlaceholder));
    // For the slogan the shown text, stock or current, is cleared so that typing starts from
    // nothing; the notice is edited from where it stands.
    if (editor_.emptiesToType) field_->setText("");
}

bool UnionTextEditorWindow::onTextFieldInsertText(std::string_view inserted) {
    // A line break is let through without measuring.
    if (inserted.find('\n') != std::string_view::npos) return true;
    const std::string combined = field_->getText() + std::string(inserted);
    const std::string cut = cutToLimit(combined, limitOf(editor_));
    // Equal sizes mean nothing was cut, so the insertion may go ahead. A slogan of 58 bytes plus a
    // three-byte character makes 61, over the 60 allowed: the field then gets the cut text
    // directly, and false keeps the piece from being inserted on top of it.
    if (cut.size() == combined.size()) return true;
    field_->setText(cut);
    Zan_Message::showMessage(getText("20000100"));
    return false;
}

void UnionTextEditorWindow::onTextFieldDetachWithIME() {
    field_->setPlaceholder(getText("20000099"));
    std::string text = field_->getText();
    // Works on a copy in place, which then goes back into the field, so the player sees the
    // replaced text before sending it.
    Zan_DirtyWordsCheck::getInstance()->replaceDirtys(text);
    field_->setText(text);
}

void UnionTextEditorWindow::onCompleteClick() {
    const std::string text = unionTextToSend(field_->getText(), limitOf(editor_));
    if (text.empty()) {
        Zan_Message::showMessage(getText("20000103"));
        // The slogan's field was cleared when typing began, so the current text is put back; the
        // notice's field is left as it is.
        if (editor_.emptiesToType) showCurrent();
        return;
    }
    if (!NSGameHelper::safeContentChect(text)) return Zan_Message::showMessage(getText("20000095"));
    field_->setPlaceholder(getText("20000099"));
    Zan_Message::showWait(noticeWaitSeconds);
    editor_.send(text);
}

void UnionTextEditorWindow::onClose() {
    // Typing ends while the field is still part of the window, before leave takes the window away.
    field_->endEditing();
    leave(Reset::yes);
}

// The reset applies to a pushed window only; one added as a child just leaves its parent.
void UnionTextEditorWindow::leave(Reset reset) {
    if (!editor_.pushed) return removeFromParent();
    popLayer(reset);
}

// The two windows differ in nothing but the description they hand to the shared editor.
Zan_LayerUnionNoticeChange::Zan_LayerUnionNoticeChange() : UnionTextEditorWindow(noticeEditor) {}
Zan_LayerUnionChangeSlogan::Zan_LayerUnionChangeSlogan() : UnionTextEditorWindow(sloganEditor) {}
