#pragma once

#include <string>
#include <string_view>

#include "foundation/data/Fruits.h"
#include "foundation/data/Levels.h"

namespace peach {

/// Looks up and builds the texts that the player reads.
class Tool {
public:
    Tool() = delete;

    /// As `printf`, and cut after 255 bytes.
    [[gnu::format(printf, 1, 2)]] static std::string formatString(const char* format, ...);

    /// The text of a key in a dictionary file such as "fonts/info.xml", or the empty text. It reads the file each
    /// time, so it is not for every frame.
    static std::string readXmlString(std::string_view file, std::string_view key);

    /// What a level task asks of the player; see `S_TaskDate`.
    static std::string getCustomTaskString(Enum_CustomTask task, int parameter, int num);
    static std::string getCustomTaskString(const S_TaskDate& task);

    /// Whether a nickname is forbidden. None is.
    static bool judgeMaskword(std::string_view /*nickname*/) { return false; }

    /// A fruit's head picture, or the empty text for what is none of the six.
    static std::string getFruitHeadString(Enum_FruitName fruit);
};

}  // namespace peach
