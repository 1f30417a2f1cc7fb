#include "platform/graphics/PictureFile.h"

#include <cmath>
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
    int density = kPixelDensity;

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

/// The pixels to an inch of a picture at one pixel to a design pixel.
constexpr std::uint32_t kDotsPerInchAtOne = 72;
constexpr double kMetresToAnInch = 0.0254;

/// The density that a chunk "pHYs" gives in pixels to the metre, if it comes before the pixels do. Soft pictures,
/// such as glows, are made at one pixel to a design pixel and say so there.
std::optional<int> readPngDensity(std::istream& file) {
    constexpr std::uint32_t kChunkFrame = 4;  // the check sum after the data
    constexpr std::uint32_t kInMetres = 1;
    constexpr int kDensest = 4;
    file.seekg(kChunkFrame, std::ios::cur);  // the header's check sum
    while (file) {
        const std::uint32_t length = readBigEndian(file, 4);
        std::string type(4, '\0');
        file.read(type.data(), std::ssize(type));
        if (!file || type == "IDAT" || type == "IEND") return {};
        if (type != "pHYs") {
            file.seekg(length + kChunkFrame, std::ios::cur);
            continue;
        }
        const std::uint32_t perMetre = readBigEndian(file, 4);
        readBigEndian(file, 4);  // upright, which is the same
        if (file.get() != kInMetres) return {};
        const auto density = std::lround(perMetre * kMetresToAnInch / kDotsPerInchAtOne);
        return file && density >= 1 && density <= kDensest ? std::optional<int>(density) : std::nullopt;
    }
    return {};
}

std::optional<Dimensions> readPngHeader(std::istream& file) {
    using namespace std::string_view_literals;
    if (!startsWith(file, "\x89PNG\r\n\x1a\n\0\0\0\rIHDR"sv)) return {};
    Dimensions pixels{readBigEndian(file, 4), readBigEndian(file, 4)};
    if (!file) return pixels;  // for the caller to find
    constexpr int kRestOfHeader = 5;
    file.ignore(kRestOfHeader);
    if (const auto density = readPngDensity(file)) pixels.density = *density;
    file.clear();
    return pixels;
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
    const auto density = static_cast<float>(pixels->density);
    return Size{static_cast<float>(pixels->width) / density, static_cast<float>(pixels->height) / density};
}

Bitmap decode(std::string_view name) {
    Bitmap bitmap = toBitmap(Surface(IMG_Load(Assets::getInstance().fullPath(name).c_str())));
    if (bitmap.isEmpty()) Log::malformed(name, IMG_GetError());
    return bitmap;
}

}  // namespace peach::pictureFile
