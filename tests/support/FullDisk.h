#pragma once

#include <csignal>

#include <sys/resource.h>

namespace peach {

/// While it lives, no file of this process grows beyond a few bytes, as if the disk were full.
class FullDisk {
public:
    FullDisk() {
        ::getrlimit(RLIMIT_FSIZE, &usual);
        const rlimit full{4, usual.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &full);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
    ~FullDisk() {
        ::setrlimit(RLIMIT_FSIZE, &usual);
        std::signal(SIGXFSZ, usualHandler);
    }

private:
    rlimit usual{};
    void (*usualHandler)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

}  // namespace peach
