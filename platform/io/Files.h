#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace peach {

/// The whole of a file, or nothing when it cannot be read.
std::optional<std::string> readFile(const std::filesystem::path& file);

/// Creates or replaces a file and waits until its bytes are on the disk. A failure leaves no partial file.
[[nodiscard]] std::error_code writeFile(const std::filesystem::path& file, std::string_view bytes);

/// Why the last system call failed.
std::error_code lastSystemError();

}  // namespace peach
