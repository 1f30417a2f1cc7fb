#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace peach {

/// Writes JSON from front to back: `json.beginObject().member("comm", 1).key("data").beginArray()...`.
class JsonWriter {
public:
    enum class Layout { Compact, Indented };

    explicit JsonWriter(Layout layout = Layout::Compact);
    ~JsonWriter();

    JsonWriter& beginObject();
    JsonWriter& endObject();
    JsonWriter& beginArray();
    JsonWriter& endArray();

    /// Names the value, object or array that follows.
    JsonWriter& key(std::string_view name);

    JsonWriter& value(bool flag);
    JsonWriter& value(int number);
    JsonWriter& value(std::int64_t number);
    /// To three decimal places; null when it is not finite.
    JsonWriter& value(double number);
    JsonWriter& value(std::string_view text);
    JsonWriter& value(const char* text) { return value(std::string_view(text)); }

    template <class Value>
    JsonWriter& member(std::string_view name, const Value& content) {
        return key(name).value(content);
    }

    std::string text() const;

private:
    struct Output;

    template <class Step>
    JsonWriter& write(Step step);

    std::unique_ptr<Output> output;
};

}  // namespace peach
