#pragma once

// Memory for the large buffers of big jobs. A job of a million points has texts and tables of
// hundreds of megabytes, and the system hands out their pages one fault per four kilobytes
// as they are first written; asked for the whole block at once, it maps the pages in one go
// at a fraction of that cost.

#include <algorithm>
#include <cstddef>
#include <type_traits>

namespace kubato {

namespace largememory_detail {

// Asks for large (2 MB) pages for a block of capacity bytes, where the system offers them, and
// has it map the first mapped bytes at once: a table of hundreds of megabytes then needs a few
// hundred mappings instead of tens of thousands, and the scattered look-ups of the hash tables
// miss the processor's address cache far less. Only for blocks of a quarter megabyte and more
// (smaller ones come page by page as they are written, as they do where the system cannot).
void prepare(const void *data, std::size_t capacity, std::size_t mapped);

} // namespace largememory_detail

// The one way to large-page memory for a table, text or buffer filled from its start (a
// std::vector, std::string or any container with reserve, data and capacity): reserves room
// for up to most entries on large pages, the first mapped entries mapped at once, the rest only
// as they are written. A block reserved for the most a text can give thus costs only what it
// comes to hold.
template <class Container> void reserveLarge(Container &table, std::size_t mapped, std::size_t most)
{
    using Entry = std::remove_cvref_t<decltype(*table.data())>;
    table.reserve(most);
    const auto capacity = static_cast<std::size_t>(table.capacity());
    largememory_detail::prepare(table.data(), capacity * sizeof(Entry),
                                std::min(mapped, capacity) * sizeof(Entry));
}

// Zeroed memory straight from the system, mapped at once, for a large table such as an index.
class ZeroedPages {
public:
    ZeroedPages() = default;
    explicit ZeroedPages(std::size_t bytes);
    ~ZeroedPages();
    ZeroedPages(ZeroedPages &&other) noexcept;
    ZeroedPages &operator=(ZeroedPages &&other) noexcept;
    ZeroedPages(const ZeroedPages &) = delete;
    ZeroedPages &operator=(const ZeroedPages &) = delete;

    // The memory as an array of a type for which all zero bytes are a valid value.
    template <class T> T *as() const { return static_cast<T *>(mData); }

private:
    void *mData = nullptr;
    std::size_t mBytes = 0;
};

} // namespace kubato
