/*
 * Mounts a size-limited tmpfs over the temporary folder and makes it refuse writes by remounting
 * or filling it. When the first mount fails, SetReadOnly and Fill return false without touching
 * the plain folder underneath.
 */
#include "tests/support/TmpfsMount.h"

#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <string>

namespace qv::test {
namespace {

std::string SizeOption(std::size_t bytes) { return "size=" + std::to_string(bytes); }

}  // namespace

TmpfsMount::TmpfsMount(std::size_t bytes) : size(bytes) {
    mounted = ::mount("tmpfs", Path().c_str(), "tmpfs", 0, SizeOption(size).c_str()) == 0;
}

TmpfsMount::~TmpfsMount() {
    // Detaching works even while files are open. It happens before the folder member is destroyed,
    // so the mount is already off the path when the folder is removed.
    if (mounted) ::umount2(Path().c_str(), MNT_DETACH);
}

bool TmpfsMount::SetReadOnly(bool readOnly) {
    if (!mounted) return false;
    const unsigned long flags = MS_REMOUNT | (readOnly ? MS_RDONLY : 0);
    return ::mount("tmpfs", Path().c_str(), "tmpfs", flags, SizeOption(size).c_str()) == 0;
}

bool TmpfsMount::Fill() {
    if (!mounted) return false;
    const int fd = ::open(Filler().c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (fd < 0) return false;
    const std::array<char, 4096> block{};
    // Bounded by the mount's size: every full block takes space until the write fails.
    bool full = false;
    // If writes still succeed beyond the size plus one block, the loop ends with full false and
    // Fill reports failure.
    for (std::size_t written = 0; written <= size + block.size();) {
        const ssize_t n = ::write(fd, block.data(), block.size());
        if (n < 0) {
            // Only a lack of space counts as full; any other write error makes Fill return false.
            full = errno == ENOSPC;
            break;
        }
        written += static_cast<std::size_t>(n);
    }
    // The last partial block fills whatever is left.
    while (full && ::write(fd, block.data(), 1) == 1) {
    }
    ::close(fd);
    return full;
}

void TmpfsMount::RemoveFiller() {
    std::error_code error;
    std::filesystem::remove(Filler(), error);
}

}  // namespace qv::test
