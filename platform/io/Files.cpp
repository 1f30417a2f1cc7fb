/*
 * Reads and writes whole files, reporting failure through the return value. Writing replaces the
 * content in place and succeeds only once the data is flushed to storage.
 */
#include "platform/io/Files.h"

#include <cerrno>
#include <fstream>

#include <fcntl.h>

#include "platform/io/FileDescriptor.h"

namespace peach {
namespace {

// Applies when the file is created; an existing one keeps its permissions.
constexpr mode_t kOwnerOnly = 0600;

bool writeAll(const FileDescriptor& output, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(output.get(), bytes.data(), bytes.size());
        // An interrupted call is repeated. A partial write, say 4 of 10 bytes, leaves 6 for the
        // next round.
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

}  // namespace

std::optional<std::string> readFile(const std::filesystem::path& file) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (error) return std::nullopt;

    std::string bytes(size, '\0');
    // Fails if fewer bytes arrive than the size promised. An empty file gives an empty string, not
    // nothing.
    if (!std::ifstream(file, std::ios::binary).read(bytes.data(), std::ssize(bytes))) return std::nullopt;
    return bytes;
}

std::error_code writeFile(const std::filesystem::path& file, std::string_view bytes) {
    const FileDescriptor output(::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, kOwnerOnly));
    if (!output) return lastSystemError();
    if (writeAll(output, bytes) && ::fdatasync(output.get()) == 0) return {};

    // Taken before `unlink` and the closing of the descriptor, since either may overwrite `errno`.
    const std::error_code error = lastSystemError();
    ::unlink(file.c_str());
    return error;
}

std::error_code lastSystemError() {
    return {errno, std::generic_category()};
}

}  // namespace peach
