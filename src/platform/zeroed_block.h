#pragma once
// Zeroed memory for a large table that lives a short while (the preview's name table):
// asked of the system in large pages where it gives them, so that filling it takes few
// page faults and reading it at random few address look-ups.

#include <cstddef>
#include <new>
#include <vector>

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

// Zeroed memory of at least `bytes`, in large pages where the system gives them; throws
// std::bad_alloc when it has no room. Given back with FreeLarge and the same size.
void* AllocateLarge(size_t bytes);
void FreeLarge(void* data, size_t bytes) noexcept;

// Arrays of a few megabytes and more from AllocateLarge (filling them then takes few page
// faults), smaller ones from the heap.
template <class T>
struct LargePageAllocator {
    using value_type = T;
    static constexpr size_t kLargeBytes = size_t{1} << 21;

    LargePageAllocator() = default;
    template <class U>
    LargePageAllocator(const LargePageAllocator<U>&) noexcept
    {
    }
    T* allocate(size_t n)
    {
        const size_t bytes = n * sizeof(T);
        return static_cast<T*>(bytes >= kLargeBytes ? AllocateLarge(bytes) : ::operator new(bytes));
    }
    void deallocate(T* data, size_t n) noexcept
    {
        const size_t bytes = n * sizeof(T);
        if (bytes >= kLargeBytes) FreeLarge(data, bytes);
        else ::operator delete(data);
    }
    friend bool operator==(const LargePageAllocator&, const LargePageAllocator&) { return true; }
};

template <class T>
using LargeVector = std::vector<T, LargePageAllocator<T>>;

} // namespace tvx::platform
