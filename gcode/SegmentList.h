#pragma once

#include "gcode/PathSegment.h"

#include <cstdlib>
#include <cstring>
#include <new>
#include <type_traits>

// A path's segments in one block of memory, as a vector holds them, but one that grows and shrinks in place where
// the system can: a block of a million segments is mapped memory, which the system resizes by moving its pages, not
// by copying them. The reader reserves from the text's size and gives back the rest at the end, so that a large
// program's segments are written once into memory touched once.
class SegmentList
{
public:
    SegmentList() = default;
    SegmentList(const SegmentList& other) { assignFrom(other); }
    SegmentList(SegmentList&& other) noexcept : m_data(other.m_data), m_size(other.m_size), m_capacity(other.m_capacity)
    {
        other.m_data = nullptr;
        other.m_size = other.m_capacity = 0;
    }
    SegmentList& operator=(const SegmentList& other)
    {
        if (this != &other) {
            m_size = 0;
            assignFrom(other);
        }
        return *this;
    }
    SegmentList& operator=(SegmentList&& other) noexcept
    {
        if (this != &other) {
            std::free(m_data);
            m_data = other.m_data;
            m_size = other.m_size;
            m_capacity = other.m_capacity;
            other.m_data = nullptr;
            other.m_size = other.m_capacity = 0;
        }
        return *this;
    }
    ~SegmentList() { std::free(m_data); }

    size_t size() const { return m_size; }
    size_t capacity() const { return m_capacity; }
    bool empty() const { return m_size == 0; }
    const PathSegment* data() const { return m_data; }
    PathSegment* data() { return m_data; }
    const PathSegment* begin() const { return m_data; }
    const PathSegment* end() const { return m_data + m_size; }
    PathSegment* begin() { return m_data; }
    PathSegment* end() { return m_data + m_size; }
    const PathSegment& operator[](size_t index) const { return m_data[index]; }
    PathSegment& operator[](size_t index) { return m_data[index]; }
    const PathSegment& front() const { return m_data[0]; }
    const PathSegment& back() const { return m_data[m_size - 1]; }

    void reserve(size_t count)
    {
        if (count > m_capacity)
            resize(count);
    }
    void push_back(const PathSegment& segment) { append() = segment; }
    // A new segment at the end, as PathSegment's defaults make it, to be filled where it lies: a segment built
    // aside and copied in goes through the stack, field by field and then whole, which the processor cannot
    // forward.
    PathSegment& append()
    {
        if (m_size == m_capacity)
            resize(m_capacity < 16 ? 16 : m_capacity + m_capacity / 2);
        return *new (m_data + m_size++) PathSegment;
    }
    // Gives back the room beyond the segments held.
    void shrinkToFit()
    {
        if (m_capacity == m_size)
            return;
        if (m_size == 0) {
            std::free(m_data);
            m_data = nullptr;
            m_capacity = 0;
            return;
        }
        resize(m_size);
    }

private:
    // Segments are plain bytes (a point, a line number, codes), so that the block may move as raw memory.
    static_assert(std::is_trivially_copyable<PathSegment>::value, "segments are moved as bytes");

    void resize(size_t count)
    {
        void* moved = std::realloc(m_data, count * sizeof(PathSegment));
        if (!moved)
            throw std::bad_alloc();
        m_data = static_cast<PathSegment*>(moved);
        m_capacity = count;
    }
    void assignFrom(const SegmentList& other)
    {
        reserve(other.m_size);
        if (other.m_size > 0)
            std::memcpy(static_cast<void*>(m_data), other.m_data, other.m_size * sizeof(PathSegment));
        m_size = other.m_size;
    }

    PathSegment* m_data = nullptr;
    size_t m_size = 0;
    size_t m_capacity = 0;
};
