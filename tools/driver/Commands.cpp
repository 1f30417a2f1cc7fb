#include "tools/driver/Commands.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

#include "platform/io/KeyValueStore.h"
#include "platform/scene/Stage.h"
#include "tools/driver/Arguments.h"
#include "tools/driver/SceneReport.h"
#include "tools/driver/SceneSearch.h"
#include "tools/driver/autoplay/Autoplay.h"

namespace peach {
namespace {

struct Answer {
    Failure failure = {};
    std::function<void(JsonWriter&)> writeMembers = {};
};

Answer failUnless(bool succeeded, std::string reason) {
    return succeeded ? Answer{} : Answer{std::move(reason)};
}

KeyValueStore::Value toStoreValue(std::string_view text) {
    if (text == "true" || text == "false") return text == "true";
    std::int64_t number = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    if (error == std::errc() && end == text.end()) return number;
    return std::string(text);
}

void writeLines(JsonWriter& json, std::string_view name, const Driver::Lines& lines) {
    json.key(name).beginArray();
    for (const std::string& line : lines) json.value(line);
    json.endArray();
}

Answer set(Driver& /*driver*/, const Arguments& arguments) {
    auto& store = KeyValueStore::getInstance();
    store.set(arguments.text(0), toStoreValue(arguments.text(1)));
    return failUnless(store.flush(), "the store cannot be written");
}

Answer store(Driver& /*driver*/, const Arguments& /*arguments*/) {
    return {.writeMembers = [](JsonWriter& json) {
        json.key("store").beginObject();
        for (const auto& [key, value] : KeyValueStore::getInstance().getValues()) {
            json.key(key);
            std::visit([&json](const auto& content) { json.value(content); }, value);
        }
        json.endObject();
    }};
}

Answer wait(Driver& driver, const Arguments& arguments) {
    driver.wait(arguments.number(0));
    return {};
}

Answer until(Driver& driver, const Arguments& arguments) {
    const std::string wanted(arguments.text(0));
    const bool came =
        driver.runUntil([&] { return hasNodeOfClass(wanted); }, arguments.number(1, Driver::kPatienceSeconds));
    return failUnless(came, "no " + wanted + " appeared in time");
}

Answer press(Driver& driver, const Arguments& arguments) {
    return failUnless(driver.tryPress(arguments.text(0)), "no visible widget " + std::string(arguments.text(0)));
}

Answer type(Driver& driver, const Arguments& arguments) {
    driver.type(arguments.text(0));
    return {};
}

Answer tree(Driver& /*driver*/, const Arguments& /*arguments*/) {
    return {.writeMembers = [](JsonWriter& json) {
        const Stage& stage = Stage::getInstance();
        writeTree(json.key("tree"), *stage.getRunningScene());
        writeTree(json.key("overlay"), stage.getOverlay());
    }};
}

Answer log(Driver& driver, const Arguments& /*arguments*/) {
    return {.writeMembers = [&driver](JsonWriter& json) {
        writeLines(json, "sounds", driver.takeSounds());
        writeLines(json, "analytics", driver.takeAnalytics());
        writeLines(json, "warnings", driver.takeWarnings());
    }};
}

Answer shot(Driver& driver, const Arguments& arguments) {
    const std::string file(arguments.text(0));
    const Bitmap pixels = driver.capture();
    if (pixels.isEmpty()) return {"nothing here can draw"};
    return failUnless(pixels.savePng(file), "cannot write " + file);
}

Answer play(Driver& driver, const Arguments& arguments) {
    const std::optional<bool> won = autoplay(driver, arguments.number(0, kAutoplaySeconds));
    if (!won) return {"no level came to its result in time"};
    return {.writeMembers = [won](JsonWriter& json) { json.member("won", *won); }};
}

template <void (Driver::*Step)(Vec2)>
Answer atPoint(Driver& driver, const Arguments& arguments) {
    (driver.*Step)(arguments.point());
    return {};
}

template <void (Driver::*Step)()>
Answer simply(Driver& driver, const Arguments& /*arguments*/) {
    (driver.*Step)();
    return {};
}

struct Command {
    std::string_view name;
    std::string_view parameters;  ///< as `Arguments::parse` takes them
    Answer (*run)(Driver&, const Arguments&);
    bool launchesGame = true;
};

constexpr Command kCommands[] = {
    {.name = "set", .parameters = "KEY VALUE", .run = set, .launchesGame = false},
    {.name = "store", .parameters = "", .run = store, .launchesGame = false},
    {"wait", "SECONDS", wait},
    {"until", "CLASS [SECONDS]", until},
    {"down", "X Y", atPoint<&Driver::down>},
    {"move", "X Y", atPoint<&Driver::move>},
    {"up", "X Y", atPoint<&Driver::up>},
    {"tap", "X Y", atPoint<&Driver::tap>},
    {"press", "NAME[/NAME...]", press},
    {"back", "", simply<&Driver::back>},
    {"type", "TEXT", type},
    {"erase", "", simply<&Driver::erase>},
    {"enter", "", simply<&Driver::enter>},
    {"background", "", simply<&Driver::enterBackground>},
    {"foreground", "", simply<&Driver::enterForeground>},
    {"tree", "", tree},
    {"log", "", log},
    {"shot", "FILE", shot},
    {"autoplay", "[SECONDS]", play},
};

Answer dispatch(Driver& driver, std::string_view line) {
    const std::string name(takeWord(line));
    const Command* command = std::ranges::find(kCommands, name, &Command::name);
    if (command == std::end(kCommands)) return {"unknown command \"" + name + "\""};

    const std::optional<Arguments> arguments = Arguments::parse(line, command->parameters);
    if (!arguments) return {"usage: " + name + " " + std::string(command->parameters)};

    if (command->launchesGame) driver.launch();
    return command->run(driver, *arguments);
}

void addFailure(Answer& answer, const std::string& reason) {
    answer.failure = answer.failure ? *answer.failure + "; " + reason : reason;
}

}  // namespace

std::string runCommand(Driver& driver, std::string_view line, Strictness strictness) {
    if (line.ends_with('\r')) line.remove_suffix(1);
    Answer answer = dispatch(driver, line);
    if (strictness == Strictness::Strict) {
        for (const std::string& fault : driver.takeAssetFaults()) addFailure(answer, fault);
    }

    JsonWriter json;
    json.beginObject().member("ok", !answer.failure);
    if (answer.failure) json.member("error", *answer.failure);
    if (answer.writeMembers) answer.writeMembers(json);
    if (Stage::getInstance().hasEnded()) json.member("ended", true);
    return json.endObject().text();
}

}  // namespace peach
