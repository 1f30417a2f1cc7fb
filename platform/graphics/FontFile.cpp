/*
 * Checks a font file's structure against its actual length, without interpreting what the tables
 * hold. The starting offsets of the faces are found first, then each face's directory is walked
 * and every record's offset and length are held against the file size. The first range that runs
 * past the end becomes the message.
 */
#include "platform/graphics/FontFile.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

namespace peach::fontFile {
namespace {

constexpr std::uint64_t kFaceHeader = 12;
constexpr std::uint64_t kTableRecord = 16;
constexpr std::uint64_t kCollectionHeader = 12;

/// Big-endian numbers at any place of the file; each one read past its end is nothing.
class Reader {
public:
    // For a file that cannot be opened tellg gives -1, which becomes size 0, so findFault reports
    // it as ending within the directory.
    explicit Reader(const std::filesystem::path& file) : stream(file, std::ios::binary) {
        stream.seekg(0, std::ios::end);
        size = static_cast<std::uint64_t>(std::max<std::streamoff>(stream.tellg(), 0));
    }

    std::uint64_t getSize() const { return size; }

    /// Of up to four bytes, from the first and most significant.
    std::optional<std::uint32_t> number(std::uint64_t at, std::size_t bytes) {
        const std::string read = text(at, bytes);
        if (read.size() < bytes) return {};
        std::uint32_t value = 0;
        // The cast to unsigned keeps a byte of 0x80 or more from spreading its sign over the
        // higher bits: 0x01 0x80 gives 384.
        for (const char byte : read) value = value << 8 | static_cast<std::uint8_t>(byte);
        return value;
    }

    std::string tag(std::uint64_t at) { return text(at, 4); }

private:
    std::string text(std::uint64_t at, std::size_t bytes) {
        if (at + bytes > size) return {};
        std::string read(bytes, ' ');
        stream.seekg(static_cast<std::streamoff>(at));
        stream.read(read.data(), static_cast<std::streamsize>(bytes));
        return stream ? read : std::string();
    }

    std::ifstream stream;
    std::uint64_t size = 0;
};

/// Where the faces' directories begin: one at the start, or as many as a collection lists.
std::optional<std::vector<std::uint64_t>> findFaces(Reader& file) {
    if (file.tag(0) != "ttcf") return std::vector<std::uint64_t>{0};
    const std::optional<std::uint32_t> count = file.number(8, 4);
    // Checked before the loop, so that a damaged count cannot make the list outgrow the file. The
    // count is widened first, since 0x40000000 * 4 would wrap to 0 in 32 bits.
    if (!count || kCollectionHeader + std::uint64_t{*count} * 4 > file.getSize()) return {};
    std::vector<std::uint64_t> faces;
    for (std::uint64_t face = 0; face < *count; ++face) {
        const std::optional<std::uint32_t> start = file.number(kCollectionHeader + face * 4, 4);
        if (!start) return {};
        faces.push_back(*start);
    }
    return faces;
}

}  // namespace

std::optional<std::string> findFault(const std::filesystem::path& path) {
    Reader file(path);
    const std::optional<std::vector<std::uint64_t>> faces = findFaces(file);
    if (!faces) return "it ends within the list of its faces";

    for (std::size_t face = 0; face < faces->size(); ++face) {
        const std::string which = faces->size() > 1 ? " of face " + std::to_string(face + 1) : "";
        const std::uint64_t start = (*faces)[face];
        const std::optional<std::uint32_t> tables = file.number(start + 4, 2);
        if (!tables || start + kFaceHeader + *tables * kTableRecord > file.getSize()) {
            return "it ends within the directory" + which;
        }
        for (std::uint64_t table = 0; table < *tables; ++table) {
            const std::uint64_t record = start + kFaceHeader + table * kTableRecord;
            const std::optional<std::uint32_t> offset = file.number(record + 8, 4);
            const std::optional<std::uint32_t> length = file.number(record + 12, 4);
            // Offsets count from the start of the file, also within a collection. The sum is made
            // in 64 bits, as two large values could wrap to a small one; a table may end exactly
            // at the file's end.
            if (!offset || !length || std::uint64_t{*offset} + *length > file.getSize()) {
                return "it ends within its table '" + file.tag(record) + "'" + which;
            }
        }
    }
    return {};
}

}  // namespace peach::fontFile
