/*
 * Carries calls from the game to static Java methods and brings Java text back. Both public
 * queries and plain notices go through `withMethod`, which finds the environment, class and method
 * anew for each call and gives up quietly at the first that fails. `LocalFrame` bounds what each
 * call leaves behind in the VM.
 */
#include "app/jni/JavaHost.h"

namespace peach {
namespace {

/// Frees the local references that are made while it lives, and drops any exception that Java has raised meanwhile.
/// The game runs inside a single native call, which would otherwise keep both until it ends.
class LocalFrame {
public:
    explicit LocalFrame(JNIEnv& environment) : env(environment), pushed(env.PushLocalFrame(kReferences) == JNI_OK) {}
    LocalFrame(const LocalFrame&) = delete;
    LocalFrame& operator=(const LocalFrame&) = delete;
    ~LocalFrame() {
        // Cleared even if the push failed, since that failure raises an exception too, and most
        // JNI calls are forbidden while one is pending.
        env.ExceptionClear();
        if (pushed) env.PopLocalFrame(nullptr);
    }

    explicit operator bool() const { return pushed; }

private:
    static constexpr jint kReferences = 8;

    // Must stay declared before `pushed`, whose initialiser already uses it.
    JNIEnv& env;
    bool pushed;
};

}  // namespace

template <class Call>
void JavaHost::withMethod(const char* name, const char* signature, Call call) const {
    JNIEnv* env = nullptr;
    // Fails on a thread that is not attached to the VM, and the call is then skipped.
    if (vm.GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_4) != JNI_OK) return;

    const LocalFrame frame(*env);
    const jclass host = frame ? env->FindClass(classPath) : nullptr;
    // A failed class lookup leaves an exception pending, so the method lookup must not follow it.
    const jmethodID method = host ? env->GetStaticMethodID(host, name, signature) : nullptr;
    if (method) call(*env, host, method);
}

std::optional<std::string> JavaHost::getDeviceId() {
    std::optional<std::string> id;
    withMethod("getIMEI", "()Ljava/lang/String;", [&](JNIEnv& env, jclass host, jmethodID method) {
        const jobject answer = env.CallStaticObjectMethod(host, method);
        // After a throw the id stays unset, whereas a null answer from Java gives an id that is
        // set but empty.
        if (!env.ExceptionCheck()) id = toUtf8(env, static_cast<jstring>(answer));
    });
    return id;
}

void JavaHost::callVoid(const char* name) const {
    withMethod(name, "()V", [](JNIEnv& env, jclass host, jmethodID method) { env.CallStaticVoidMethod(host, method); });
}

std::string toUtf8(JNIEnv& env, jstring text) {
    const LocalFrame frame(env);
    if (!frame || !text) return {};

    const jmethodID getBytes = env.GetMethodID(env.GetObjectClass(text), "getBytes", "(Ljava/lang/String;)[B");
    // The VM's own form would spend six bytes on a character beyond U+FFFF, where real UTF-8 takes
    // four.
    const auto bytes = static_cast<jbyteArray>(env.CallObjectMethod(text, getBytes, env.NewStringUTF("UTF-8")));
    if (env.ExceptionCheck()) return {};

    const jsize length = env.GetArrayLength(bytes);
    std::string utf8(static_cast<std::size_t>(length), '\0');
    env.GetByteArrayRegion(bytes, 0, length, reinterpret_cast<jbyte*>(utf8.data()));
    return utf8;
}

}  // namespace peach
