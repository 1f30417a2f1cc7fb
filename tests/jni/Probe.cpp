// Lets a Java test do what otherwise only the game's screens do.

#include "app/jni/JavaHost.h"
#include "foundation/host/PayUtil.h"
#include "platform/scene/Stage.h"

namespace peach {

extern "C" {
// The asm label sets the symbol name by joining a literal prefix to the method name, so the C++
// names can stay short.
JNIEXPORT jboolean deviceIdIs(JNIEnv*, jclass, jbyteArray utf8) asm(PEACH_NATIVE "deviceIdIs");
JNIEXPORT void moreGame(JNIEnv*, jclass) asm(PEACH_NATIVE "moreGame");
JNIEXPORT void exitGame(JNIEnv*, jclass) asm(PEACH_NATIVE "exitGame");
JNIEXPORT jboolean hasEnded(JNIEnv*, jclass) asm(PEACH_NATIVE "hasEnded");
}

// Compares raw bytes, since JNI's string functions give modified UTF-8, which differs from the
// standard form for some characters.
jboolean deviceIdIs(JNIEnv* env, jclass, jbyteArray utf8) {
    const jsize length = env->GetArrayLength(utf8);
    // The string gets its full length first, because the copy writes into storage that must
    // already exist.
    std::string expected(static_cast<std::size_t>(length), '\0');
    env->GetByteArrayRegion(utf8, 0, length, reinterpret_cast<jbyte*>(expected.data()));
    return PayUtil::getInstance().getIMEI() == expected;
}

void moreGame(JNIEnv*, jclass) {
    PayUtil::getInstance().moreGame();
}

void exitGame(JNIEnv*, jclass) {
    PayUtil::getInstance().exitGame();
}

jboolean hasEnded(JNIEnv*, jclass) {
    return Stage::getInstance().hasEnded();
}

}  // namespace peach
