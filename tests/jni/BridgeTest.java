// Drives the library as the app does. The main thread is the render thread; it has no GL context, so
// nothing is drawn.
package com.larkvane.common;

import java.io.File;
import java.lang.ref.WeakReference;
import java.lang.reflect.Method;
import java.lang.reflect.Modifier;
import java.util.ArrayList;
import java.util.List;

public class BridgeTest {
    static String[] folders;

    /** The arguments are the case, the library, the package and a writable folder. */
    public static void main(String[] arguments) throws Exception {
        App.renderThread = Thread.currentThread();
        System.load(arguments[1]);
        folders = new String[] {arguments[2], arguments[3]};
        GameRenderer.nativeSetFolders(arguments[2], arguments[3]);
        BridgeTest.class.getDeclaredMethod(arguments[0]).invoke(null);
    }

    static void lifeCycle() throws Exception {
        GameRenderer.nativeOnResume();
        onUiThread(ProjectZan::palyover);
        launch();
        render();
        expectCalls();  // That callback came before any scene.

        onUiThread(ProjectZan::palyover);
        expectCalls();
        render();
        expectCalls("playMusic[true, true]", "setNotLogin");

        GameRenderer.nativeOnPause();
        GameRenderer.nativeInit(640, 960);
        GameRenderer.nativeOnResume();
        expectCalls("pause", "resume");  // No second launch.

        GameRenderer.nativeTouch(0, 1, 10, 10);
        GameRenderer.nativeTouch(2, 1, 10, 10);
        GameRenderer.nativeInsertText("字");
        GameRenderer.nativeDeleteBackward();
        GameRenderer.nativeKeyboardClosed();
        onUiThread(() -> CommonSdkManager.login("login?uid=1", "1"));
        onUiThread(CommonSdkManager::toGameLogout);
        render();
        expectCalls("playMusic[true, true]", "setNotLogin");

        // The app renders when dirty: at once, at a time, or when the descriptor wakes it.
        expect(GameRenderer.nativeNextFrameDue() >= 0, true);
        expect(GameRenderer.nativeWakeDescriptor() >= 0, true);

        for (Class<?> type : List.of(WeiboManager.class, CommonSDKManager.class)) {
            for (Method method : type.getDeclaredMethods()) {
                if (!Modifier.isNative(method.getModifiers())) continue;
                expect(method.invoke(null) != null, method.getReturnType() == String.class);
            }
        }
        render();
    }

    static void noWritableFolder() {
        for (String folder : new String[] {null, "", "/proc/larkvane"}) {
            expectRefusal(() -> GameRenderer.nativeSetFolders(folders[0], folder));
            expectRefusal(() -> GameRenderer.nativeInit(640, 960));
            render();
        }
        // Nor without the app package, whose tables and pictures the game is made of.
        for (String packageFolder : new String[] {null, ""}) {
            expectRefusal(() -> GameRenderer.nativeSetFolders(packageFolder, folders[1]));
            expectRefusal(() -> GameRenderer.nativeInit(640, 960));
            render();
        }
        expectCalls();  // Nothing started.
        expect(new File("settings.xml").exists(), false);

        GameRenderer.nativeSetFolders(folders[0], folders[1]);
        launch();
    }

    /** Folders of ten megabytes, or named in UTF-16 that no UTF-8 can say. */
    static void hostileFolders() {
        String huge = folders[1] + "/" + "a".repeat(10 << 20);
        expectRefusal(() -> GameRenderer.nativeSetFolders(folders[0], huge));
        expectRefusal(() -> GameRenderer.nativeSetFolders(huge, huge));
        GameRenderer.nativeSetFolders(huge, folders[1]);
        // Java's encoder keeps the pair and puts "?" for the half that stands alone.
        GameRenderer.nativeSetFolders("\uDC00" + folders[0], folders[1] + "/\uD800\uDC00\uDBFF");
        expect(new File(folders[1] + "/\uD800\uDC00?").isDirectory(), true);
        expectCalls();

        GameRenderer.nativeSetFolders(folders[0], folders[1]);
        launch();
    }

    static void signatures() {
        launch();
        expect(Probe.askEverything(), "true false 2048 02:00 1.2 project device true | 27 5 1111111");
        Probe.tellEverything();
        expectCalls("pushMessage[name, 90, text]", "cancelMessage[name]", "removeAllMessage", "lockSceen[1]",
                    "gologin", "gologin2", "goLogout", "goRegist", "setNotLogin", "openCenter", "openBBS",
                    "openFAQ", "postUserInfo[无]", "enterGame", "postUserInfo[无]", "createRole",
                    "postUserInfo[无]", "updateLevel", "ShowButton", "HideButton", "setMusicPercent[50]",
                    "playEffect[true]", "stopEffect[7]", "stopAllEffects", "stopMusic[true]");
    }

    static void texts() throws Exception {
        launch();
        onUiThread(() -> LocationHelper.SetCityName("杭州"));
        Probe.echoTexts();
        expectCalls("update[云雀🐦 10 杭州]", "update[cut \uFFFD]");

        onUiThread(() -> CommonSdkManager.login("登录?名=𠮷", "玩家"));
        onUiThread(() -> CommonSdkManager.login("", null));
        expectCalls();
        render();
        expectCalls("onRepostReive[登录?名=𠮷|玩家]", "onRepostReive[|]");
    }

    /** Null, ten megabytes, and UTF-16 that no UTF-8 can say, in every entry that takes a text. */
    static void hostileTexts() throws Exception {
        launch();
        Probe.measureLogins();
        String huge = "云".repeat(1 << 20) + "a".repeat(7 << 20);
        String broken = "\uD800a\uDC00b\uDBFF\u0000c\uFFFF";
        String cities = "";
        for (String text : new String[] {null, huge, broken}) {
            onUiThread(() -> LocationHelper.SetCityName(text));
            cities += Probe.cityName() + ",";
            onUiThread(() -> CommonSdkManager.login(text, text));
            onUiThread(() -> CommonSdkManager.login("path", text));
            GameRenderer.nativeInsertText(text);
            render();
        }
        // Java's encoder puts "?" for each half of a pair that stands alone.
        String mended = "?a?b?\u0000c\uFFFF";
        expect(cities, "," + (10 << 20) + " bytes," + mended + ",");
        expectCalls("onRepostReive[|]", "onRepostReive[path|]",
                    "onRepostReive[" + (10 << 20) + " bytes|" + (10 << 20) + " bytes]",
                    "onRepostReive[path|" + (10 << 20) + " bytes]", "onRepostReive[" + mended + "|" + mended + "]",
                    "onRepostReive[path|" + mended + "]");
    }

    /** Numbers that no device gives, and every entry before the first surface. */
    static void hostileNumbers() throws Exception {
        GameRenderer.nativeRender();
        GameRenderer.nativeNextFrameDue();
        GameRenderer.nativeTouch(0, 1, 10, 10);
        GameRenderer.nativeInsertText("字");
        GameRenderer.nativeDeleteBackward();
        GameRenderer.nativeKeyboardClosed();
        GameRenderer.nativeOnPause();
        GameRenderer.nativeOnResume();
        onUiThread(() -> CommonSdkManager.login("login?uid=1", "1"));
        onUiThread(CommonSdkManager::toGameLogout);
        onUiThread(() -> LocationHelper.SetCityName("杭州"));
        onUiThread(ProjectZan::palyover);
        onUiThread(CommonSDKManager::payFail);
        expect(WeiboManager.sinaAppKey() != null, true);
        expectCalls();

        GameRenderer.nativeInit(0, -1);
        render();
        expectCalls("playVideo[video/video1.mp4]");
        for (int[] size : new int[][] {{-1, 0}, {Integer.MAX_VALUE, Integer.MAX_VALUE}, {Integer.MIN_VALUE, 1}})
            GameRenderer.nativeInit(size[0], size[1]);
        float[] places = {Float.NaN, Float.POSITIVE_INFINITY, -Float.MAX_VALUE, -1, 1e9f};
        int[] phases = {-1, 0, 1, 2, 3, 4, Integer.MAX_VALUE, Integer.MIN_VALUE};
        for (int phase : phases) {
            for (float place : places) {
                GameRenderer.nativeTouch(phase, phase, place, -place);
                GameRenderer.nativeTouch(phase, Integer.MIN_VALUE, 10, place);
            }
        }
        for (int phase : new int[] {2, 3}) GameRenderer.nativeTouch(phase, Integer.MIN_VALUE, 10, 10);
        render();
        expectCalls();
    }

    static void localReferences() {
        launch();
        expect(Probe.countSurvivingTexts(1000), 0);
        expect(Probe.watched.size(), 1000);
    }

    static void failingCalls() {
        launch();
        expect(Probe.failuresGiveFallbacks(), true);
    }

    private static void expectRefusal(Runnable call) {
        try {
            call.run();
        } catch (IllegalStateException refused) {
            expect(refused.getMessage().startsWith("the game cannot start: "), true);
            return;
        }
        throw new AssertionError("the game started without its package or a writable folder");
    }

    private static void launch() {
        GameRenderer.nativeInit(640, 960);
        render();
        expectCalls("playVideo[video/video1.mp4]");
    }

    private static void render() {
        GameRenderer.nativeRender();
    }

    private static void onUiThread(Runnable work) throws InterruptedException {
        Throwable[] failure = {null};
        Thread thread = new Thread(work);
        thread.setUncaughtExceptionHandler((ignored, thrown) -> failure[0] = thrown);
        thread.start();
        thread.join();
        if (failure[0] != null) throw new AssertionError(failure[0]);
    }

    /** The calls since the last look. */
    private static void expectCalls(String... calls) {
        expect(App.calls, List.of(calls));
        App.calls.clear();
    }

    private static void expect(Object actual, Object expected) {
        if (!actual.equals(expected)) throw new AssertionError("expected " + expected + " but got " + actual);
    }
}

class Probe {
    static final List<WeakReference<String>> watched = new ArrayList<>();

    static native String askEverything();
    static native void tellEverything();
    static native void echoTexts();
    static native void measureLogins();
    static native String cityName();
    /** Within one native call, so that a leaked local reference would still hold its text. */
    static native int countSurvivingTexts(int calls);
    static native boolean failuresGiveFallbacks();

    static String watch(String text) {
        watched.add(new WeakReference<>(text));
        return text;
    }

    static int survivors() {
        System.gc();
        return (int) watched.stream().filter(text -> text.get() != null).count();
    }

    static Probe noInstance() { return null; }
    static String nullText() { return null; }
    static String throwing() { throw new IllegalStateException("thrown on purpose"); }
}
