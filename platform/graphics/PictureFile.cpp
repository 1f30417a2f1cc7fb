#include "platform/graphics/PictureFile.h"

#include <fstream>
#include <string>

#include <SDL_image.h>

#include "platform/core/Log.h"
#include "platform/graphics/Surface.h"
#include "platform/io/Assets.h"

namespace peach::pictureFile {
namespace {

constexpr std::uint32_t kLongestSide = 8192;

struct Dimensions {
    std::uint32_t width;
    std::uint32_t height;

    bool arePlausible() const { return std::min(width, height) > 0 && std::max(width, height) <= kLongestSide; }
};

std::uint32_t readBigEndian(std::istream& file, int bytes) {
    std::uint32_t value = 0;
    while (bytes-- > 0) value = value << 8 | static_cast<std::uint8_t>(file.get());
    return value;
}

bool startsWith(std::istream& file, std::string_view signature) {
    std::string start(signature.size(), '\0');
    file.clear();
    file.seekg(0).read(start.data(), std::ssize(start));
    return start == signature;
}

std::optional<Dimensions> readPngHeader(std::istream& file) {
    using namespace std::string_view_literals;
    if (!startsWith(file, "\x89PNG\r\n\x1a\n\0\0\0\rIHDR"sv)) return {};
    return Dimensions{readBigEndian(file, 4), readBigEndian(file, 4)};
}

/// Skips segments up to the one that starts a baseline, extended or progressive frame.
std::optional<Dimensions> readJpegHeader(std::istream& file) {
    constexpr std::uint32_t kBaselineFrame = 0xffc0;
    constexpr std::uint32_t kProgressiveFrame = 0xffc2;
    constexpr std::uint32_t kLengthBytes = 2;
    if (!startsWith(file, "\xff\xd8")) return {};

    while (file) {
        const std::uint32_t marker = readBigEndian(file, 2);
        const std::uint32_t length = readBigEndian(file, kLengthBytes);
        if (marker >= kBaselineFrame && marker <= kProgressiveFrame) {
            const std::uint32_t height = readBigEndian(file.ignore(), 2);
            return Dimensions{readBigEndian(file, 2), height};
        }
        file.ignore(std::max(length, kLengthBytes) - kLengthBytes);
    }
    return {};
}

}  // namespace

std::optional<Size> measure(std::string_view name) {
    std::ifstream file(Assets::getInstance().fullPath(name), std::ios::binary);
    if (!file) {
        Log::missing("picture", name);
        return {};
    }
    auto pixels = readPngHeader(file);
    if (!pixels) pixels = readJpegHeader(file);
    if (!pixels || !file) {
        Log::malformed(name, "it has no PNG or JPEG header");
        return {};
    }
    if (!pixels->arePlausible()) {
        Log::malformed(name, "its sides must be 1 to " + std::to_string(kLongestSide) + " pixels long");
        return {};
    }
    return Size{static_cast<float>(pixels->width) / kPixelDensity, static_cast<float>(pixels->height) / kPixelDensity};
}

Bitmap decode(std::string_view name) {
    Bitmap bitmap = toBitmap(Surface(IMG_Load(Assets::getInstance().fullPath(name).c_str())));
    if (bitmap.isEmpty()) Log::malformed(name, IMG_GetError());
    return bitmap;
}

}  // namespace peach::pictureFile
