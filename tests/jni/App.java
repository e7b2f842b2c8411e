// The least of the app's Java part: every class and method that the library knows, recording its calls.
package com.larkvane.common;

import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;

class App {
    static final List<String> calls = new ArrayList<>();
    static Thread renderThread;

    static void note(Object... arguments) {
        String method = new Throwable().getStackTrace()[1].getMethodName();
        String stray = Thread.currentThread() == renderThread ? "" : " off the render thread";
        calls.add(method + (arguments.length == 0 ? "" : Arrays.toString(arguments)) + stray);
    }
}

class GameRenderer {
    static native void nativeSetFolders(String appPackage, String writable);
    static native void nativeInit(int width, int height);
    static native boolean nativeRender();
    static native float nativeNextFrameDue();
    static native int nativeWakeDescriptor();
    static native void nativeTouch(int phase, int finger, float x, float y);
    static native void nativeInsertText(String text);
    static native void nativeDeleteBackward();
    static native void nativeKeyboardClosed();
    static native void nativeOnPause();
    static native void nativeOnResume();

    static void showKeyboard(boolean open, int mode, boolean password) { App.note(open, mode, password); }
}

class AudioPlayer {
    static void playMusic(String path, boolean loop) { App.note(new java.io.File(path).isFile(), loop); }
    static void stopMusic(boolean unload) { App.note(unload); }
    static void setMusicPercent(int percent) { App.note(percent); }
    static int playEffect(String path, boolean loop) { App.note(loop); return 7; }
    static void stopEffect(int effect) { App.note(effect); }
    static void stopAllEffects() { App.note(); }
    static void pause() { App.note(); }
    static void resume() { App.note(); }
}

class ProjectZan {
    static native void palyover();

    static void playVideo(String path) { App.note(path); }
    static void RequestCityName() { App.note(); }
}

class LocationHelper {
    static native void SetCityName(String city);
}

class JavaToCppHelper {
    static boolean isconnectWIFI() { return true; }
    static boolean isconnect3G() { return false; }
    static int getRam() { return 2048; }
    static String getMacAddress() { return "02:00"; }
    static String getVersion() { return "1.2"; }
    static String getProjectID() { return "project"; }
    static String getProductName() { return "云雀🐦"; }
    static String getDevID() { return "device"; }
    static boolean createfile(String folder) { return folder.equals("/a/b"); }
    static void update(String address) { App.note(address); }
}

class PushMessageManager {
    static PushMessageManager instance() { return new PushMessageManager(); }

    void pushMessage(String name, int seconds, String text) { App.note(name, seconds, text); }
    void cancelMessage(String name) { App.note(name); }
    void removeAllMessage() { App.note(); }
}

class WeiboManager {
    static WeiboManager instance() { return new WeiboManager(); }

    static native void loginSucess();
    static native void loginFail();
    static native void onLogOutSuccess();
    static native void shareSucess();
    static native void shareFail();
    static native void shareFailRepeate();
    static native void enterBackGround();
    static native void enterFront();
    static native String sinaAppKey();
    static native String sinaAppSeceret();
    static native String sinaURL();
    static native String sinaName();
    static native String tcAppKey();
    static native String tcAppSeceret();
    static native String tcURL();
    static native String tcName();

    void lockSceen(int on) { App.note(on); }
}

class CommonSdkManager {
    static CommonSdkManager getInsance() { return new CommonSdkManager(); }

    static native void login(String path, String userId);
    static native void toGameLogout();

    int getSrcType() { return 27; }
    int getChannelID() { return 5; }
    int isPLayVideo() { return 1; }
    boolean isSkipCheck() { return true; }
    boolean IsNotCheckUpdate() { return true; }
    boolean isNeedAddLogoutNode() { return true; }
    boolean isNeedCreateUsercenter() { return true; }
    boolean isNeedCreateFAQ() { return true; }
    boolean isNeedGuest() { return true; }
    boolean isShowTitle() { return true; }

    void gologin() { App.note(); }
    void gologin2() { App.note(); }
    void goLogout() { App.note(); }
    int goRegist() { App.note(); return 1; }
    void setNotLogin() { App.note(); }
    void openCenter() { App.note(); }
    void openBBS() { App.note(); }
    void openFAQ() { App.note(); }
    void ShowButton() { App.note(); }
    void HideButton() { App.note(); }
    void enterGame() { App.note(); }
    void createRole() { App.note(); }
    void updateLevel() { App.note(); }
    void setPay(int price, int payId) { App.note(price, payId); }
    void onRepostReive(String text) { App.note(text); }
    void postUserInfo(int user, int server, int union, int level, int vip, int gold, int underExamination,
                      String role, String unionName, String serverName) { App.note(unionName); }
}

class CommonSDKManager {
    static native void onGuestToNormal();
    static native void payFail();
    static native void payCancel();
}
