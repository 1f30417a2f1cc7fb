/*
 * Builds the player's texts from dictionary files, which are read again for each lookup or task. A
 * task's sentence is pieced together from the entries of one dictionary, with the count between
 * them where the task has one. A file that can't be loaded counts as an empty dictionary, so no
 * caller has a load failure to handle.
 */
#include "foundation/data/Tool.h"

#include <array>
#include <cstdarg>
#include <cstdio>

#include "foundation/data/Avatar.h"
#include "platform/io/Plist.h"

namespace peach {
namespace {

constexpr std::size_t kLongestFormattedText = 255;
constexpr char kSingular[] = "_one";

Plist loadDictionary(std::string_view file) {
    return Plist::load(file).value_or(Plist{});
}

}  // namespace

std::string Tool::formatString(const char* format, ...) {
    // The byte beyond the limit holds the closing zero, which vsnprintf writes even when it cuts
    // the text.
    std::array<char, kLongestFormattedText + 1> buffer{};
    std::va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(buffer.data(), buffer.size(), format, arguments);
    va_end(arguments);
    return buffer.data();
}

std::string Tool::readXmlString(std::string_view file, std::string_view key) {
    return loadDictionary(file).getString(key);
}

std::string Tool::getCustomTaskString(Enum_CustomTask task, int parameter, int num) {
    const Plist dictionary = loadDictionary("fonts/customTask.xml");
    const auto text = [&](std::string_view key) { return dictionary.getString(key); };
    // What follows the count agrees with it: a count of one reads the piece's singular, kept under its key with
    // kSingular after it, where it differs from the plural.
    const auto counted = [&](const std::string& key) {
        // For UseFruit with fruit 3 and a count of 1 this looks up "demandFruit_23_one" and falls
        // back to "demandFruit_23"; a count of 2 reads the latter at once.
        return num == 1 ? dictionary.getString(key + kSingular, text(key)) : text(key);
    };
    const std::string count = std::to_string(num);
    // The parameter goes into all three keys, but a task reads at most the one that fits it. Only
    // the monster's number is padded to two digits: 7 gives "killMonster_207".
    const std::string fruitKey = formatString("demandFruit_2%d", parameter);
    const std::string propKey = formatString("userProp_2%d", parameter);
    const std::string monsterKey = formatString("killMonster_2%02d", parameter);

    using enum Enum_CustomTask;
    switch (task) {
        case FruitKillMonster:
            return text("userProp_1") + text(fruitKey) + text("killMonster_1") + count + counted("fruitKillMonster");
        case UseProp: return text("userProp_1") + count + counted(propKey);
        case UnuseFruit: return text("unuseFruit") + text(fruitKey);
        case UseFruit: return text("userProp_1") + count + text("a") + counted(fruitKey);
        case FenceFullHp: return text("frenceFullHp");
        case TangSengFullHp: return text("tangSenFullHp");
        case Combo: return text("combo") + count;
        case KillMonster: return text("killMonster_1") + count + text("a") + counted(monsterKey);
        case ComboMiss: return text("comboMiss_1") + count + counted("comboMiss_2");
        case KillAllMonster: return text("killAllMonster");
    }
    // Reached only by a value outside the enumeration, which has no text.
    return {};
}

std::string Tool::getCustomTaskString(const S_TaskDate& task) {
    return getCustomTaskString(task.taskId, task.parameter, task.num);
}

std::string Tool::getFruitHeadString(Enum_FruitName fruit) {
    // None and stray numbers must leave here, before they are added to the base of the head
    // pictures.
    if (fruit < Enum_FruitName::Peach || fruit > Enum_FruitName::Pineapple) return {};
    return avatars::picture(avatars::kHeroBase + toInt(fruit));
}

}  // namespace peach
