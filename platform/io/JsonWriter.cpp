/*
 * Streams JSON through RapidJSON into one buffer. The constructor's layout picks one of two
 * writers, and all calls pass through `write`, which hands the chosen one to a step and returns
 * the object for chaining. The caller must pair the begin and end calls and put a key before each
 * value of an object.
 */
#include "platform/io/JsonWriter.h"

#include <cmath>

#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>

namespace peach {
namespace {

// Further places are cut off, not rounded: 2.7189 is written as 2.718.
constexpr int kDecimalPlaces = 3;

}  // namespace

struct JsonWriter::Output {
    explicit Output(Layout chosen) : layout(chosen) {}

    Layout layout;
    // Declared before the two writers, which hold a reference to it.
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> compact{buffer};
    rapidjson::PrettyWriter<rapidjson::StringBuffer> indented{buffer};
};

// A template because RapidJSON's writers have no virtual methods: a step must see the concrete
// type, or the indentation would be lost.
template <class Step>
JsonWriter& JsonWriter::write(Step step) {
    if (output->layout == Layout::Compact) {
        step(output->compact);
    } else {
        step(output->indented);
    }
    return *this;
}

JsonWriter::JsonWriter(Layout layout) : output(std::make_unique<Output>(layout)) {
    write([](auto& writer) { writer.SetMaxDecimalPlaces(kDecimalPlaces); });
}

// Defined here, where `Output` is complete, as the `unique_ptr` needs to delete it.
JsonWriter::~JsonWriter() = default;

JsonWriter& JsonWriter::beginObject() {
    return write([](auto& writer) { writer.StartObject(); });
}

JsonWriter& JsonWriter::endObject() {
    return write([](auto& writer) { writer.EndObject(); });
}

JsonWriter& JsonWriter::beginArray() {
    return write([](auto& writer) { writer.StartArray(); });
}

JsonWriter& JsonWriter::endArray() {
    return write([](auto& writer) { writer.EndArray(); });
}

JsonWriter& JsonWriter::key(std::string_view name) {
    return value(name);
}

JsonWriter& JsonWriter::value(bool flag) {
    return write([&](auto& writer) { writer.Bool(flag); });
}

JsonWriter& JsonWriter::value(int number) {
    return write([&](auto& writer) { writer.Int(number); });
}

JsonWriter& JsonWriter::value(std::int64_t number) {
    return write([&](auto& writer) { writer.Int64(number); });
}

JsonWriter& JsonWriter::value(double number) {
    // By default the writer refuses NaN and infinity, which would leave a key without its value.
    return write([&](auto& writer) { std::isfinite(number) ? writer.Double(number) : writer.Null(); });
}

JsonWriter& JsonWriter::value(std::string_view text) {
    return write([&](auto& writer) { writer.String(text.data(), static_cast<rapidjson::SizeType>(text.size())); });
}

std::string JsonWriter::text() const {
    return {output->buffer.GetString(), output->buffer.GetSize()};
}

}  // namespace peach
