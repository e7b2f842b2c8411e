/*
 * Decides which rows the settings show, and defines those rows. The list returned holds maker
 * functions and not nodes, so a row is built only when its maker is called. Most rows are one
 * button whose tap leads to the SDK, a window or a feature; the music and lock rows hold switches
 * that redraw from the stored state. Rows that need something of their window look it up among
 * their ancestors at the tap, as they are built without it.
 */
#include "Game/player/view/settings/SettingRows.h"

#include "Common/Lookup.h"
#include "Common/bridge/OCandCppHelper.h"
#include "Common/bridge/Zan_SDKManager.h"
#include "Common/text/Zan_TextMgr.h"
#include "Game/player/FeatureHooks.h"
#include "Game/player/Vey_FunctionManager.h"
#include "Game/player/data/StoredSettings.h"
#include "Game/player/data/Zan_RoleData.h"
#include "Game/player/view/profile/SoundSwitches.h"
#include "Game/player/view/settings/Zan_LayerSettingMain.h"
#include "Game/ui/Zan_Message.h"
#include "engine/nodes/Label.h"
#include "engine/platform/Settings.h"

namespace {

Zan_SDKManager& sdk() {
    return *Zan_SDKManager::getInstance();
}

/// A row that is one button.
class ServiceRow : public Zan_LayerWindow {
protected:
    // The selector has to be stored before loadLayout runs, because that call leads to bind, which
    // reads it. Derived rows therefore hand over both names and load nothing themselves.
    ServiceRow(std::string_view file, std::string_view selector) : selector_(selector) { loadLayout(file); }

private:
    void bind(LayoutBinder& layout) final {
        layout.button(selector_, [this] { onClick(); });
    }
    virtual void onClick() = 0;

    // Only a view, so the text must outlive the row; the rows here pass string literals.
    std::string_view selector_;
};

struct Zan_NodeUnitInvite : ServiceRow {
    Zan_NodeUnitInvite() : ServiceRow("ccbfiles/obj_setting_unit02.ccbi", "onRewardDetailClick") {}
    void onClick() override {
        // The window is pushed by the settings window and not by the row, which is only a part of
        // it. A row that stands outside the settings does nothing.
        if (auto* settings = findAncestor<Zan_LayerSettingMain>())
            settings->pushLayer(inviteHelpWindow(), Push::inPlace);
    }
};

struct Zan_NodeUnitCode : ServiceRow {
    Zan_NodeUnitCode() : ServiceRow("ccbfiles/obj_setting_unit03.ccbi", "onCodeRewardClick") {}
    void onClick() override {
        // The edit box can outlive the settings window. The weak reference turns empty when the
        // window goes, and the code that was typed is then dropped.
        const Weak<Zan_LayerSettingMain> window = findAncestor<Zan_LayerSettingMain>();
        Zan_Message::showEditBox("输入礼品码", "点击输入", "确定", [window](const std::string& code) {
            if (window) window->cs_gift_request(code);
        });
    }
};

struct Zan_NodeUnitRegist : ServiceRow {
    Zan_NodeUnitRegist() : ServiceRow("ccbfiles/obj_setting_unit08.ccbi", "onRegistClick") {}
    void onClick() override { sdk().goRegist(); }
};

struct Zan_NodeUnitLogout : ServiceRow {
    Zan_NodeUnitLogout() : ServiceRow("ccbfiles/obj_setting_unit09.ccbi", "onUNRegistClick") {}
    void onClick() override {
        // A channel that holds no login has none to end and never calls back: a wait for it would be raised
        // again by every tap, and the row would lead nowhere.
        if (!sdk().canLogout()) return sdk().leaveForLogin();
        constexpr float waitSeconds = 5;
        Zan_Message::showWait(waitSeconds);
        sdk().goLogout();
    }
};

struct Zan_NodeUnitFAQ : ServiceRow {
    Zan_NodeUnitFAQ() : ServiceRow("ccbfiles/obj_setting_unit05.ccbi", "onFAQClick") {}
    void onClick() override { sdk().openFAQ(); }
};

/// The feedback form, while the server takes feedback.
struct Zan_NodeUnitFeedback : ServiceRow {
    Zan_NodeUnitFeedback() : ServiceRow("ccbfiles/obj_setting_feedback.ccbi", "onFeedbackClick") {}
    void onClick() override { Vey_FunctionManager::getInstance()->goFunction(FunctionType::feedback, this); }
};

// A feature that is not in the table counts the same as one that may not be shown: no row.
bool takesFeedback() {
    auto* feedback = Vey_FunctionManager::getInstance()->queryFunctionByType(FunctionType::feedback);
    return feedback && feedback->allowShow();
}

/// How a channel's user centre is presented. Without text ids, the layout's own texts stand.
struct ChannelRow {
    int source;
    std::string_view file;
    std::string_view titleId = {}, descriptionId = {};
};

constexpr int forumSource = 11;
constexpr std::string_view plainChannelFile = "ccbfiles/obj_setting_unit04_15.ccbi";
// Looked up by the SDK's source number, which must stay unique here. Several channels may share
// one file, and a channel without an entry gets the plain one.
constexpr ChannelRow channelRows[] = {
    {10, "ccbfiles/obj_setting_unit04_3.ccbi"},
    {forumSource, "ccbfiles/obj_setting_unit04_4.ccbi"},
    {14, "ccbfiles/obj_setting_unit04_5.ccbi"},
    {15, "ccbfiles/obj_setting_unit04_6.ccbi"},
    {22, "ccbfiles/obj_setting_unit04_9.ccbi"},
    {30, "ccbfiles/obj_setting_unit04_16.ccbi"},
    {39, "ccbfiles/obj_setting_unit04_12.ccbi"},
    {48, "ccbfiles/obj_setting_unit04_13.ccbi"},
    {50, plainChannelFile},
    {54, plainChannelFile, "30000001", "30000002"},
    {58, "ccbfiles/obj_setting_unit04_5.ccbi"},
    {62, plainChannelFile, "20000001", "20000002"},
};

class Zan_NodeUnit91 : public Zan_LayerWindow {
public:
    // There are three outcomes. Source 10 has a file without text ids, so the layout's texts
    // stand; source 54 takes the plain file and fills it from its two ids; a source that is not in
    // the table takes the plain file with the general words.
    Zan_NodeUnit91() {
        const ChannelRow* row = findBy(channelRows, &ChannelRow::source, sdk().getSrcType());
        loadLayout(row ? row->file : plainChannelFile);
        // Must come before the labels are touched: a channel's own layout need not have them.
        if (row && row->titleId.empty()) return;
        title_->setText(row ? getText(row->titleId) : "用户中心");
        description_->setText(row ? getText(row->descriptionId) : "进入用户中心");
    }

private:
    void bind(LayoutBinder& layout) override {
        layout.member("m_pTitle", title_);
        layout.member("m_pDes", description_);
        layout.button("on91AppClick", [] { sdk().openCenter(); });
        // Only the forum channel goes to its forum from this button; for the others it opens the
        // user centre, like the button above.
        layout.button("onBBSClick",
                      [] { sdk().getSrcType() == forumSource ? sdk().openBBS() : sdk().openCenter(); });
    }

    Member<Label> title_, description_;
};

class Zan_NodeUnitMusic : public Zan_LayerWindow {
public:
    Zan_NodeUnitMusic() { loadLayout("ccbfiles/obj_setting_unit06.ccbi"); }

private:
    void bind(LayoutBinder& layout) override { switches_.bind(layout); }
    void onResetWnd() override { switches_.show(); }

    SoundSwitches switches_;
};

/// Keeping the screen on, and muting notifications at night.
class Zan_NodeUnitLock : public Zan_LayerWindow {
public:
    Zan_NodeUnitLock() {
        loadLayout("ccbfiles/obj_setting_unit07.ccbi");
        // The settings take the switch's wait box away: they draw their rows anew on this answer, and the
        // row that asked is gone before it would hear it.
        onArrival({RolePushSettingResult::id}, [this] { dirty(); });
    }

private:
    void bind(LayoutBinder& layout) override {
        layout.member("m_pLockScreenOpen", screen_.open);
        layout.member("m_pLockScreenClose", screen_.close);
        layout.member("TimeTipOpen", nightMute_.open);
        layout.member("TimeTipClose", nightMute_.close);
        layout.button("onLockScreenOpenClick", [this] { keepScreenOn(true); });
        layout.button("onLockScreenCloseClick", [this] { keepScreenOn(false); });
        layout.button("onTimeTipOpenClick", [] { muteAtNight(true); });
        layout.button("onTimeTipCloseClick", [] { muteAtNight(false); });
    }

    // The two switches have different sources: the screen lock is a setting of this device, while
    // the night mute is kept in the role data.
    void onResetWnd() override {
        screen_.show(engine::settings().getBool(SettingKey::lockScreen));
        nightMute_.show(Zan_RoleData::getInstance()->getisPushNightMute());
    }

    // Takes effect without the server: the choice is stored, handed to the platform and drawn
    // again from the store, so the redraw has to come last.
    void keepScreenOn(bool on) {
        engine::settings().setBool(SettingKey::lockScreen, on);
        OCandCppHelper::setLockSceen(on);
        dirty();
    }

    // Draws nothing yet. The switch changes its look once the server's answer has come and the row
    // is drawn again from the role data, so it does not show a choice that was refused.
    static void muteAtNight(bool on) {
        constexpr float waitSeconds = 600;
        Zan_Message::showWait(waitSeconds);
        Zan_RoleData::getInstance()->cs_role_push_setting(PushSwitch::nightMute, on);
    }

    SwitchButtons screen_, nightMute_;
};

// Gives each row class a plain function of one common signature, so that the list can hold them
// all as SettingRowMaker.
template <class Row>
Ref<Node> makeRow() {
    return make<Row>();
}

/// Null for a code that places no row.
SettingRowMaker makerOf(uint8_t code) {
    switch (code) {
        case SettingCode::invite: return makeRow<Zan_NodeUnitInvite>;
        case SettingCode::giftCode: return makeRow<Zan_NodeUnitCode>;
        case SettingCode::music: return makeRow<Zan_NodeUnitMusic>;
        case SettingCode::lock: return makeRow<Zan_NodeUnitLock>;
        // The code alone is not enough here: registration needs a guest, and logout needs a
        // channel that asks for the row. Otherwise the code places nothing.
        case SettingCode::registration: return sdk().isNeedGuest() ? &makeRow<Zan_NodeUnitRegist> : nullptr;
        case SettingCode::logout: return sdk().isNeedAddLogoutNode() ? &makeRow<Zan_NodeUnitLogout> : nullptr;
        default: return nullptr;
    }
}

}  // namespace

// Fixes the order from top to bottom: the user centre, the rows in the order of the codes,
// feedback, and the FAQ last. With the codes for music and an unknown one, and no extras, the list
// holds the music row alone. A code that comes twice places its row twice.
std::vector<SettingRowMaker> settingRowsFor(const std::vector<uint8_t>& codes) {
    std::vector<SettingRowMaker> rows;
    if (sdk().isNeedCreateUsercenter()) rows.push_back(makeRow<Zan_NodeUnit91>);
    for (const uint8_t code : codes) {
        // Codes without a row are skipped here, so the callers never meet a null maker.
        if (const SettingRowMaker maker = makerOf(code)) rows.push_back(maker);
    }
    if (takesFeedback()) rows.push_back(makeRow<Zan_NodeUnitFeedback>);
    if (sdk().isNeedCreateFAQ()) rows.push_back(makeRow<Zan_NodeUnitFAQ>);
    return rows;
}
