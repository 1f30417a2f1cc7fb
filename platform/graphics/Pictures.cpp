/*
 * Looks a name up in a map, loads the picture if none is alive under it, and holds it until the
 * next clear. A weak reference outlasts the hold, so a later request finds a picture still in use.
 */
#include "platform/graphics/Pictures.h"

#include "platform/graphics/Atlas.h"
#include "platform/graphics/PictureFile.h"

namespace peach {
namespace {

Picture* load(const std::string& name) {
    const auto size = name.empty() ? std::nullopt : pictureFile::measure(name);
    if (!size) return make<Picture>(name);
    return make<Picture>(name, *size, [name] { return pictureFile::decode(name); });
}

}  // namespace

Picture* Pictures::get(std::string_view name) {
    auto found = entries.find(name);
    if (found == entries.end()) found = entries.emplace(name, Entry{}).first;

    Entry& entry = found->second;
    if (!entry.picture) entry.picture = load(found->first);
    entry.hold = entry.picture.get();
    Atlas::preload(*entry.hold);
    return entry.hold;
}

void Pictures::clear() {
    // Erasing comes before the holds go, as a held picture still counts as alive. An entry whose
    // picture dies afterwards stays until the next clear, unless get loads it again.
    std::erase_if(entries, [](const auto& each) { return !each.second.picture; });
    for (auto& [name, entry] : entries) entry.hold = nullptr;
}

}  // namespace peach
