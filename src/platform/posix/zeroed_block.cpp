/*
 * Owns one anonymous private mapping, whose pages the system hands out zero-filled: the
 * constructor maps it, a move hands the pointer on and empties the source, and Release unmaps it
 * when the block dies or when a move assignment replaces it.
 */
#include "platform/zeroed_block.h"

#include <new>
#include <sys/mman.h>
#include <utility>

namespace tvx::platform {

ZeroedBlock::ZeroedBlock(size_t bytes)
{
    // A size of zero leaves the block empty, because mmap refuses a zero length.
    if (bytes == 0) return;
    void* data = ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (data == MAP_FAILED) throw std::bad_alloc();
#ifdef MADV_HUGEPAGE
    // Only a wish: without large pages the block works the same.
    ::madvise(data, bytes, MADV_HUGEPAGE);
#endif
    data_ = data;
    bytes_ = bytes;
}

ZeroedBlock::~ZeroedBlock() { Release(); }

ZeroedBlock::ZeroedBlock(ZeroedBlock&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)), bytes_(std::exchange(other.bytes_, 0))
{
}

ZeroedBlock& ZeroedBlock::operator=(ZeroedBlock&& other) noexcept
{
    if (this != &other) {
        Release();
        data_ = std::exchange(other.data_, nullptr);
        bytes_ = std::exchange(other.bytes_, 0);
    }
    return *this;
}

void ZeroedBlock::Release()
{
    if (data_) ::munmap(data_, bytes_);
    data_ = nullptr;
    bytes_ = 0;
}

} // namespace tvx::platform
