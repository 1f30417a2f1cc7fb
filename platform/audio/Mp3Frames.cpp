#include "platform/audio/Mp3Frames.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <ranges>

namespace peach::mp3 {
namespace {

constexpr std::size_t kHeaderBytes = 4;

/// The values of the version bits, after those of MPEG-2.5 (0).
constexpr unsigned kReservedVersion = 1;
constexpr unsigned kMpeg1 = 3;

/// Kilobits a second by the bitrate's index, for MPEG-1 layers I, II and III, then MPEG-2 and 2.5 layer I and
/// layers II and III. Index 0 is the free format, which says nothing of a frame's length.
constexpr std::array<std::array<int, 15>, 5> kBitrates{{
    {0, 32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448},
    {0, 32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384},
    {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320},
    {0, 32, 48, 56, 64, 80, 96, 112, 128, 144, 160, 176, 192, 224, 256},
    {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160},
}};

/// Samples a second by the version's bits and the rate's index.
constexpr std::array<std::array<int, 3>, 4> kSampleRates{{
    {11025, 12000, 8000},
    {},
    {22050, 24000, 16000},
    {44100, 48000, 32000},
}};

std::uint32_t bigEndian(std::string_view bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (const char byte : bytes.substr(at, kHeaderBytes)) value = value << 8 | static_cast<std::uint8_t>(byte);
    return value;
}

struct Header {
    unsigned version;
    int layer;
    int kilobits;
    int sampleRate;
    bool isPadded;
    bool isMono;

    std::size_t length() const {
        const std::size_t padding = isPadded ? 1 : 0;
        const std::size_t bitsPerSecond = static_cast<std::size_t>(kilobits) * 1000;
        const auto samplesPerSecond = static_cast<std::size_t>(sampleRate);
        if (layer == 1) return (12 * bitsPerSecond / samplesPerSecond + padding) * 4;
        const std::size_t factor = layer == 3 && version != kMpeg1 ? 72 : 144;
        return factor * bitsPerSecond / samplesPerSecond + padding;
    }

    /// Where a layer III frame's side information ends, and an encoder's count of the frames may stand.
    std::size_t sideInfoEnd() const {
        if (version == kMpeg1) return kHeaderBytes + (isMono ? 17 : 32);
        return kHeaderBytes + (isMono ? 9 : 17);
    }
};

std::optional<Header> readHeader(std::string_view bytes, std::size_t at) {
    constexpr std::uint32_t kSync = 0x7ff;
    constexpr unsigned kMono = 3;
    if (at > bytes.size() || bytes.size() - at < kHeaderBytes) return {};
    const std::uint32_t word = bigEndian(bytes, at);
    const unsigned version = word >> 19 & 3;
    const unsigned layerBits = word >> 17 & 3;
    const unsigned bitrateIndex = word >> 12 & 15;
    const unsigned rateIndex = word >> 10 & 3;
    if (word >> 21 != kSync || version == kReservedVersion || layerBits == 0 || bitrateIndex == 15 || rateIndex == 3) {
        return {};
    }
    const int layer = 4 - static_cast<int>(layerBits);
    const int table = version == kMpeg1 ? layer - 1 : (layer == 1 ? 3 : 4);
    return Header{.version = version,
                  .layer = layer,
                  .kilobits = kBitrates[table][bitrateIndex],
                  .sampleRate = kSampleRates[version][rateIndex],
                  .isPadded = (word >> 9 & 1) != 0,
                  .isMono = (word >> 6 & 3) == kMono};
}

/// Where the first frame may begin: after an ID3 tag, and the zeros that pad it.
std::size_t afterLeadingTag(std::string_view bytes) {
    constexpr std::size_t kTagHeader = 10;
    constexpr unsigned kHasFooter = 0x10;
    std::size_t at = 0;
    if (bytes.starts_with("ID3") && bytes.size() >= kTagHeader) {
        std::size_t size = 0;
        for (const char byte : bytes.substr(6, 4)) size = size << 7 | (static_cast<std::uint8_t>(byte) & 0x7fu);
        const bool hasFooter = (static_cast<std::uint8_t>(bytes[5]) & kHasFooter) != 0;
        at = kTagHeader + size + (hasFooter ? kTagHeader : 0);
    }
    while (at < bytes.size() && bytes[at] == '\0') ++at;
    return at;
}

std::uint32_t littleEndian(std::string_view bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (const char byte : bytes.substr(at, kHeaderBytes) | std::views::reverse) {
        value = value << 8 | static_cast<std::uint8_t>(byte);
    }
    return value;
}

/// Without the tags that end it, which are found from its end: an old ID3 tag, and before it an APE tag or lyrics.
std::string_view withoutTrailingTags(std::string_view bytes) {
    constexpr std::size_t kOldTag = 128;
    constexpr std::size_t kApeFooter = 32;
    constexpr std::uint32_t kApeHasHeader = 1u << 31;
    constexpr std::string_view kLyricsEnd = "LYRICS200";
    constexpr std::size_t kLyricsSizeDigits = 6;
    if (bytes.size() >= kOldTag && bytes.substr(bytes.size() - kOldTag).starts_with("TAG")) {
        bytes.remove_suffix(kOldTag);
    }
    if (bytes.size() >= kApeFooter && bytes.substr(bytes.size() - kApeFooter).starts_with("APETAGEX")) {
        const std::string_view footer = bytes.substr(bytes.size() - kApeFooter);
        const std::size_t size =
            littleEndian(footer, 12) + ((littleEndian(footer, 20) & kApeHasHeader) ? kApeFooter : 0);
        bytes.remove_suffix(std::min(size, bytes.size()));
    } else if (bytes.ends_with(kLyricsEnd) && bytes.size() >= kLyricsEnd.size() + kLyricsSizeDigits) {
        const std::string_view digits =
            bytes.substr(bytes.size() - kLyricsEnd.size() - kLyricsSizeDigits, kLyricsSizeDigits);
        std::size_t size = 0;
        std::from_chars(digits.data(), digits.data() + digits.size(), size);
        bytes.remove_suffix(std::min(size + kLyricsEnd.size() + kLyricsSizeDigits, bytes.size()));
    }
    return bytes;
}

/// The number of frames after the first that an encoder wrote into it, where it did.
std::optional<std::uint32_t> promisedFrames(std::string_view frame, const Header& header) {
    constexpr std::uint32_t kHasFrameCount = 1;
    const std::size_t tag = header.sideInfoEnd();
    if (header.layer != 3 || frame.size() < tag + 12) return {};
    const std::string_view name = frame.substr(tag, 4);
    if (name != "Xing" && name != "Info") return {};
    if ((bigEndian(frame, tag + 4) & kHasFrameCount) == 0) return {};
    return bigEndian(frame, tag + 8);
}

}  // namespace

std::optional<std::string> findFault(std::string_view file) {
    const std::string_view bytes = withoutTrailingTags(file);
    std::size_t at = afterLeadingTag(bytes);
    const std::optional<Header> first = readHeader(bytes, at);
    if (!first) return at < bytes.size() ? "it starts with no MP3 frame" : "it holds no MP3 frame";
    if (first->kilobits == 0) return {};

    const std::size_t firstLength = first->length();
    const std::optional<std::uint32_t> promised = promisedFrames(bytes.substr(at, firstLength), *first);
    std::uint32_t frames = 0;
    while (at < bytes.size()) {
        const std::optional<Header> header = readHeader(bytes, at);
        if (!header) {
            // A tag of the newer kind may follow the frames too.
            if (bytes.substr(at).starts_with("ID3")) break;
            return "it is garbled at byte " + std::to_string(at) + ", where frame " + std::to_string(frames + 1) +
                   " should begin";
        }
        if (header->kilobits == 0) return {};
        if (header->length() > bytes.size() - at) return "it ends within frame " + std::to_string(frames + 1);
        at += header->length();
        ++frames;
    }
    if (promised && frames - 1 < *promised) {
        return "it holds " + std::to_string(frames - 1) + " of the " + std::to_string(*promised) +
               " frames that it promises";
    }
    return {};
}

}  // namespace peach::mp3
