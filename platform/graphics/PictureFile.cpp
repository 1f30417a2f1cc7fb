#include "platform/graphics/PictureFile.h"

#include <array>
#include <cmath>
#include <csetjmp>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include <SDL_image.h>
#include <jpeglib.h>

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

/// Where the library's error manager sends its faults: one that it would only warn of, such as a stream cut short or
/// corrupt, which it fills in with grey or garbage, fails the picture as an error does.
struct JpegFault {
    jpeg_error_mgr manager{};
    std::jmp_buf escape{};
    std::array<char, JMSG_LENGTH_MAX> reason{};

    static JpegFault& of(j_common_ptr jpeg) {
        static_assert(offsetof(JpegFault, manager) == 0);
        return *reinterpret_cast<JpegFault*>(jpeg->err);
    }

    [[noreturn]] static void fail(j_common_ptr jpeg) {
        JpegFault& fault = of(jpeg);
        (*jpeg->err->format_message)(jpeg, fault.reason.data());
        std::longjmp(fault.escape, 1);
    }

    /// A level below 0 is a warning; the others only trace.
    static void notice(j_common_ptr jpeg, int level) {
        if (level < 0) fail(jpeg);
    }
};

/// Holds nothing that a jump out of the library would have to destroy.
bool readJpeg(jpeg_decompress_struct& jpeg, JpegFault& fault, std::string_view bytes, Bitmap& bitmap) {
    if (setjmp(fault.escape) != 0) return false;

    jpeg_create_decompress(&jpeg);
    jpeg_mem_src(&jpeg, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    jpeg_read_header(&jpeg, TRUE);
    jpeg.out_color_space = JCS_EXT_RGBA;
    jpeg_calc_output_dimensions(&jpeg);
    if (!Dimensions{jpeg.output_width, jpeg.output_height}.arePlausible()) {
        std::snprintf(fault.reason.data(), fault.reason.size(), "its sides must be 1 to %u pixels long", kLongestSide);
        return false;
    }
    jpeg_start_decompress(&jpeg);
    bitmap = Bitmap(static_cast<int>(jpeg.output_width), static_cast<int>(jpeg.output_height));
    while (jpeg.output_scanline < jpeg.output_height) {
        auto* row = reinterpret_cast<JSAMPLE*>(&bitmap.at(0, static_cast<int>(jpeg.output_scanline)));
        jpeg_read_scanlines(&jpeg, &row, 1);
    }
    jpeg_finish_decompress(&jpeg);
    return true;
}

/// Empty, with the reason, if the file is damaged in any way that the library sees.
Bitmap decodeJpeg(std::string_view bytes, std::string& reason) {
    jpeg_decompress_struct jpeg{};
    JpegFault fault;
    jpeg.err = jpeg_std_error(&fault.manager);
    fault.manager.error_exit = JpegFault::fail;
    fault.manager.emit_message = JpegFault::notice;

    Bitmap bitmap;
    const bool isWhole = readJpeg(jpeg, fault, bytes, bitmap);
    jpeg_destroy_decompress(&jpeg);
    if (isWhole) return bitmap;
    reason = fault.reason.data();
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
    const std::filesystem::path path = Assets::getInstance().fullPath(name);
    std::ifstream file(path, std::ios::binary);
    std::string reason;
    Bitmap bitmap;
    if (startsWith(file, "\xff\xd8")) {
        file.seekg(0);
        const std::string bytes{std::istreambuf_iterator<char>(file), {}};
        bitmap = decodeJpeg(bytes, reason);
    } else {
        bitmap = toBitmap(Surface(IMG_Load(path.c_str())));
        reason = IMG_GetError();
    }
    if (bitmap.isEmpty()) Log::malformed(name, reason);
    return bitmap;
}

}  // namespace peach::pictureFile
