#pragma once
// A small tmpfs mounted on a fresh temporary folder, for tests that need storage that really
// refuses writes: remounted read-only, or filled up to the last byte. Tests run as root, so file
// permissions would not stop a write; a read-only mount and a full file system do. Where mounting
// is not allowed, Mounted() is false and the test skips.

#include "tests/support/TempFolder.h"

#include <cstddef>
#include <filesystem>

namespace qv::test {

class TmpfsMount final {
public:
    explicit TmpfsMount(std::size_t bytes = 1024 * 1024);
    ~TmpfsMount();
    TmpfsMount(const TmpfsMount&) = delete;
    TmpfsMount& operator=(const TmpfsMount&) = delete;

    bool Mounted() const { return mounted; }
    const std::filesystem::path& Path() const { return folder.Path(); }
    std::filesystem::path operator/(const std::filesystem::path& name) const { return folder / name; }

    // Remounts read-only or writable again; false when the kernel refuses.
    bool SetReadOnly(bool readOnly);
    // Writes a filler file until the file system is full; RemoveFiller frees the space.
    bool Fill();
    void RemoveFiller();

private:
    std::filesystem::path Filler() const { return folder / ".filler"; }

    TempFolder folder;
    std::size_t size = 0;
    bool mounted = false;
};

}  // namespace qv::test
