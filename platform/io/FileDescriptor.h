#pragma once

#include <utility>

#include <unistd.h>

namespace peach {

/// Owns an open file, folder or socket, and closes it.
class FileDescriptor {
public:
    FileDescriptor() = default;
    /// Takes the result of a system call; a negative one makes an empty descriptor.
    explicit FileDescriptor(int opened) : descriptor(opened) {}
    FileDescriptor(FileDescriptor&& other) noexcept : descriptor(std::exchange(other.descriptor, -1)) {}
    FileDescriptor& operator=(FileDescriptor other) noexcept {
        std::swap(descriptor, other.descriptor);
        return *this;
    }
    ~FileDescriptor() {
        if (*this) ::close(descriptor);
    }

    explicit operator bool() const { return descriptor >= 0; }
    int get() const { return descriptor; }

private:
    int descriptor = -1;
};

}  // namespace peach
