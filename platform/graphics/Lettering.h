#pragma once

#include <string>
#include <vector>

#include "platform/graphics/Bitmap.h"
#include "platform/graphics/TextStyle.h"

/// Lines of text as pixels. Lengths are in design pixels.
namespace peach::lettering {

float measure(std::u32string_view line, const TextStyle& style);

/// The room that the lines take, without their outline.
Size measure(const std::vector<std::u32string>& lines, const TextStyle& style);

/// How far the painted text reaches beyond that room on every side.
float marginOf(const TextStyle& style);

Bitmap paint(const std::vector<std::u32string>& lines, const TextStyle& style);

}  // namespace peach::lettering
