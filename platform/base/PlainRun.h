#pragma once

#include <cstddef>
#include <cstring>
#include <type_traits>
#include <utility>

namespace base {

// Blocks of memory for a PlainRun: from the C heap while small, once big
// pages of their own, large ones where the system gives them, which grow by
// remapping them instead of copying them. `bytes` is what the block
// holds now (0 for none) and `used` how many of those to keep; grow_block
// throws std::bad_alloc and then leaves the block as it was.
void* grow_block(void* block, std::size_t used, std::size_t bytes, std::size_t new_bytes);
void release_block(void* block, std::size_t bytes) noexcept;

// A growable run of plain values in one block of memory (grow_block): a
// vector for values that are copied as bytes, whose big runs grow without a
// copy and without holding the old block and the new one at once.
template <typename T>
class PlainRun {
    static_assert(std::is_trivially_copyable_v<T>);

public:
    PlainRun() = default;
    ~PlainRun() { release_block(m_data, m_capacity * sizeof(T)); }
    PlainRun(const PlainRun&) = delete;
    PlainRun& operator=(const PlainRun&) = delete;
    PlainRun(PlainRun&& other) noexcept
        : m_data(std::exchange(other.m_data, nullptr))
        , m_size(std::exchange(other.m_size, 0))
        , m_capacity(std::exchange(other.m_capacity, 0))
    {
    }
    PlainRun& operator=(PlainRun&& other) noexcept
    {
        if (this != &other) {
            release_block(m_data, m_capacity * sizeof(T));
            m_data = std::exchange(other.m_data, nullptr);
            m_size = std::exchange(other.m_size, 0);
            m_capacity = std::exchange(other.m_capacity, 0);
        }
        return *this;
    }

    std::size_t size() const { return m_size; }
    bool empty() const { return m_size == 0; }
    T* data() { return m_data; }
    const T* data() const { return m_data; }
    T& operator[](std::size_t i) { return m_data[i]; }
    const T& operator[](std::size_t i) const { return m_data[i]; }
    T* begin() { return m_data; }
    const T* begin() const { return m_data; }
    // Past the last value: also where reserved room starts.
    T* end() { return m_data + m_size; }
    const T* end() const { return m_data + m_size; }

    // Room for `more` values past the end; throws std::bad_alloc.
    void reserve_more(std::size_t more)
    {
        if (m_capacity - m_size < more)
            grow(more);
    }
    // Counts in `count` values written into the room reserve_more() made.
    void added(std::size_t count) { m_size += count; }
    void push_reserved(const T& value) { m_data[m_size++] = value; }

    void push_back(const T& value)
    {
        reserve_more(1);
        push_reserved(value);
    }
    void append(const T* values, std::size_t count)
    {
        if (count == 0)
            return;
        reserve_more(count);
        std::memcpy(static_cast<void*>(end()), values, count * sizeof(T));
        m_size += count;
    }
    // Keeps the first `size` values; new ones are all zero bytes.
    void resize(std::size_t size)
    {
        if (size > m_size) {
            reserve_more(size - m_size);
            std::memset(static_cast<void*>(end()), 0, (size - m_size) * sizeof(T));
        }
        m_size = size;
    }
    // Drops the values and keeps the room.
    void clear() { m_size = 0; }

private:
    void grow(std::size_t more)
    {
        // Doubling, from a block of a few kilobytes: a short run costs one
        // allocation, a long one a few dozen.
        std::size_t capacity = m_capacity ? m_capacity : (4096 + sizeof(T) - 1) / sizeof(T);
        while (capacity - m_size < more)
            capacity *= 2;
        m_data = static_cast<T*>(grow_block(m_data, m_size * sizeof(T), m_capacity * sizeof(T), capacity * sizeof(T)));
        m_capacity = capacity;
    }

    T* m_data { nullptr };
    std::size_t m_size { 0 };
    std::size_t m_capacity { 0 };
};

}
