#pragma once
// Zeroed memory for a large table that lives a short while (the preview's name table):
// asked of the system in large pages where it gives them, so that filling it takes few
// page faults and reading it at random few address look-ups.

#include <cstddef>

namespace tvx::platform {

class ZeroedBlock {
public:
    ZeroedBlock() = default;
    // Throws std::bad_alloc when the system has no room.
    explicit ZeroedBlock(size_t bytes);
    ~ZeroedBlock();
    ZeroedBlock(ZeroedBlock&& other) noexcept;
    ZeroedBlock& operator=(ZeroedBlock&& other) noexcept;
    ZeroedBlock(const ZeroedBlock&) = delete;
    ZeroedBlock& operator=(const ZeroedBlock&) = delete;

    void* Data() const { return data_; }
    size_t Size() const { return bytes_; }

private:
    void Release();

    void* data_ = nullptr;
    size_t bytes_ = 0;
};

} // namespace tvx::platform
