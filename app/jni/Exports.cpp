// What a Java host calls: `appInit`, then `run`, and at some point perhaps `gameEnd`. See docs/JAVA.md.

#include <atomic>
#include <cstdlib>
#include <thread>
#include <utility>

#include "app/PeachGuard.h"
#include "app/jni/JavaHost.h"
#include "foundation/host/PayUtil.h"
#include "platform/core/Log.h"
#include "platform/scene/Stage.h"
#include "platform/shell/Window.h"

namespace peach {

extern "C" {
JNIEXPORT void appInit(JNIEnv*, jobject) asm(PEACH_NATIVE "appInit");
JNIEXPORT jint run(JNIEnv*, jobject, jstring saveDir, jstring assetDir, jstring server) asm(PEACH_NATIVE "run");
JNIEXPORT void gameEnd(JNIEnv*, jobject) asm(PEACH_NATIVE "gameEnd");
}

namespace {

JavaVM* javaVm = nullptr;
std::atomic<std::thread::id> gameThread;
std::atomic<bool> endRequested = false;

/// Made by `appInit` and taken over by `run`. A plain pointer, so that the VM's exit never tears the game down from the
/// wrong thread.
PeachGuard* application = nullptr;

Settings settingsFrom(JNIEnv& env, jstring saveDir, jstring assetDir, jstring server) {
    Settings settings;
    if (saveDir) settings.saveDir = toUtf8(env, saveDir);
    if (assetDir) settings.assetDir = toUtf8(env, assetDir);
    settings.server = toUtf8(env, server);
    return settings;
}

void endIfRequested() {
    if (endRequested.exchange(false)) PayUtil::getInstance().gameEnd();
}

}  // namespace

extern "C" JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void*) {
    javaVm = vm;
    return JNI_VERSION_1_4;
}

void appInit(JNIEnv*, jobject) {
    if (application) return;
    gameThread = std::this_thread::get_id();
    Log::debug("Starting under the Java host " PEACH_HOST_CLASS);
    application = std::make_unique<PeachGuard>(Settings{}).release();
    Host::install(std::make_unique<JavaHost>(*javaVm, PEACH_HOST_CLASS));
}

jint run(JNIEnv* env, jobject, jstring saveDir, jstring assetDir, jstring server) {
    const std::unique_ptr<PeachGuard> game(std::exchange(application, nullptr));
    const auto problem =
        game ? applySettings(settingsFrom(*env, saveDir, assetDir, server)) : "appInit must come first";
    if (problem) {
        Log::warning(*problem);
        return EXIT_FAILURE;
    }
    Stage::getInstance().everyFrame(endIfRequested);
    return runInWindow(*game, PeachGuard::kWindowTitle);
}

void gameEnd(JNIEnv*, jobject) {
    // The game has no locks, so another thread can only leave word for its next frame.
    if (std::this_thread::get_id() == gameThread) {
        PayUtil::getInstance().gameEnd();
    } else {
        endRequested = true;
    }
}

}  // namespace peach
