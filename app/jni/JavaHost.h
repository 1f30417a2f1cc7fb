#pragma once

#include <jni.h>

#include "platform/host/Host.h"

namespace peach {

/// A host written in Java, reached through static methods of one class. A method that is absent, or that throws, is
/// passed over in silence.
class JavaHost final : public Host {
public:
    JavaHost(JavaVM& machine, const char* hostClass) : vm(machine), classPath(hostClass) {}

    std::optional<std::string> getDeviceId() override;
    void openMoreGames() override { callVoid("openUrl"); }
    void notifyExit() override { callVoid("onExit"); }

private:
    template <class Call>
    void withMethod(const char* name, const char* signature, Call call) const;
    void callVoid(const char* name) const;

    JavaVM& vm;
    const char* classPath;
};

/// A Java string in real UTF-8, which the VM's own conversion is not. Null gives the empty text.
std::string toUtf8(JNIEnv& env, jstring text);

}  // namespace peach
