#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/data/SaveKeys.h"
#include "platform/core/Singleton.h"
#include "platform/io/KeyValueStore.h"

namespace peach {

/// The save file by its numbered keys, for `GameDateManager` alone. As it opens, the keys of a new player's profile
/// that hold nothing are given a new player's values: all of them on the very first start. A key that was never
/// written reads as 0, false or the empty text.
class SaveAndLoad final : public Singleton<SaveAndLoad> {
public:
    /// Every write is flushed at once, except that those made while a batch lives are flushed together as it ends:
    /// a kill never keeps the price of a purchase and loses the goods.
    class Batch {
    public:
        explicit Batch(SaveAndLoad& owner = getInstance());
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;
        ~Batch();

    private:
        SaveAndLoad& saves;
    };

    void save(Enum_SaveName key, int value) { write(key, std::int64_t{value}); }
    void save(Enum_SaveName key, std::int64_t value) { write(key, value); }
    void save(Enum_SaveName key, const std::string& value) { write(key, value); }
    void saveBool(Enum_SaveName key, bool value) { write(key, value); }

    int loadInt(Enum_SaveName key) const;
    std::int64_t loadInt64(Enum_SaveName key) const;
    bool loadBool(Enum_SaveName key) const;
    std::string loadString(Enum_SaveName key) const;

private:
    friend Singleton;
    SaveAndLoad();

    void write(Enum_SaveName key, KeyValueStore::Value value);
    bool holds(Enum_SaveName key) const;
    /// Whether it holds any of the values that a first start writes.
    bool holdsProfile() const;
    /// Writes a new player's value, unless the key holds one, and notes the key if it did.
    void fillIn(Enum_SaveName key, KeyValueStore::Value value, std::vector<std::string>& filled);
    /// Writes a new player's value in place of whatever the key holds, and notes the key if that changed it.
    void put(Enum_SaveName key, KeyValueStore::Value value, std::vector<std::string>& filled);
    /// Gives every key that holds nothing a new player's value, and says which did.
    std::vector<std::string> writeFirstRunDefaults();
    void writeFirstFruits(std::vector<std::string>& filled);

    KeyValueStore& store = KeyValueStore::getInstance();
    int openBatches = 0;
};

}  // namespace peach
