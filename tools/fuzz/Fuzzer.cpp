/*
 * Carries each libFuzzer input to the `fuzz` that the program is linked with, and gives the
 * fuzzers a clean start between inputs. A broken rule ends in an abort, which libFuzzer reports as
 * a crash.
 */
#include "tools/fuzz/Fuzzer.h"

#include <cstdint>
#include <cstdlib>
#include <iostream>

#include "platform/core/Log.h"
#include "platform/io/Assets.h"
#include "platform/io/Files.h"
#include "platform/scene/Stage.h"

namespace peach {

void plant(const std::filesystem::path& file, std::string_view input) {
    // `writeFile` returns an error, so a false result means that the file was written.
    expect(!writeFile(file, input), "the scratch folder can be written to");
}

void startAfresh() {
    Stage::getInstance().clear();
    destroySingletons();
    Log::getInstance().setSink([](LogLevel, const std::string&) {});
    Assets::getInstance().setRoot("no-pack");
}

void startAfreshWithPack() {
    startAfresh();
    Assets::getInstance().setRoot(".");
}

void expect(bool condition, std::string_view rule) {
    if (condition) return;
    std::cerr << "It no longer holds that " << rule << '\n';
    std::abort();
}

}  // namespace peach

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    peach::fuzz({reinterpret_cast<const char*>(data), size});
    return 0;
}
