#pragma once

#include <algorithm>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <vector>

// What a SharedRows is made of: the rows, and the blocks of memory they live in. Rows are made in
// blocks that stay where they are while any list holds them, so a list holds a plain pointer per row
// and one shared pointer per block: a newer list made from an older one copies plain pointers, not a
// counted pointer per row.
template <class Row>
struct RowBlocks {
    std::vector<const Row*> rows;
    std::vector<std::uint32_t> blockOf;  // the place in blocks of each row's block
    std::vector<std::shared_ptr<const void>> blocks;
};

// Lets go of the blocks no row lives in any more, so rows replaced save after save are freed.
template <class Row>
void dropUnusedBlocks(RowBlocks<Row>& parts) {
    std::vector<std::uint32_t> newPlace(parts.blocks.size(), 0);
    for (std::uint32_t block : parts.blockOf) {
        newPlace[block] = 1;
    }
    std::uint32_t kept = 0;
    for (std::size_t block = 0; block < parts.blocks.size(); ++block) {
        if (newPlace[block]) {
            newPlace[block] = kept;
            if (kept != block) {
                parts.blocks[kept] = std::move(parts.blocks[block]);
            }
            ++kept;
        }
    }
    if (kept == parts.blocks.size()) {
        return;
    }
    parts.blocks.resize(kept);
    for (std::uint32_t& block : parts.blockOf) {
        block = newPlace[block];
    }
}

// An immutable list of rows that any number of holders share: copying it copies one pointer, so a
// screen keeps what a live query delivered instead of copying the rows. A newer result made from an
// older one shares every row that did not change. An unchanged row therefore keeps its address, and
// whoever holds both results tells the changed rows by pointer.
template <class Row>
class SharedRows {
public:
    using Pointers = std::vector<const Row*>;

    // Walks the rows as `const Row&`.
    class const_iterator {
    public:
        using iterator_category = std::random_access_iterator_tag;
        using value_type = Row;
        using difference_type = std::ptrdiff_t;
        using pointer = const Row*;
        using reference = const Row&;

        const_iterator() = default;
        explicit const_iterator(typename Pointers::const_iterator at) : at_(at) {}

        reference operator*() const { return **at_; }
        pointer operator->() const { return *at_; }
        reference operator[](difference_type n) const { return *at_[n]; }
        const_iterator& operator++() { return ++at_, *this; }
        const_iterator operator++(int) { return const_iterator(at_++); }
        const_iterator& operator--() { return --at_, *this; }
        const_iterator operator--(int) { return const_iterator(at_--); }
        const_iterator& operator+=(difference_type n) { return at_ += n, *this; }
        const_iterator& operator-=(difference_type n) { return at_ -= n, *this; }
        friend const_iterator operator+(const_iterator it, difference_type n) { return it += n; }
        friend const_iterator operator+(difference_type n, const_iterator it) { return it += n; }
        friend const_iterator operator-(const_iterator it, difference_type n) { return it -= n; }
        friend difference_type operator-(const const_iterator& a, const const_iterator& b) {
            return a.at_ - b.at_;
        }
        friend bool operator==(const const_iterator& a, const const_iterator& b) { return a.at_ == b.at_; }
        friend auto operator<=>(const const_iterator& a, const const_iterator& b) { return a.at_ <=> b.at_; }

    private:
        typename Pointers::const_iterator at_;
    };

    SharedRows() = default;
    explicit SharedRows(RowBlocks<Row> parts) : parts_(std::make_shared<const RowBlocks<Row>>(std::move(parts))) {}
    // Copies of plain rows, for rows that come from elsewhere than a live query.
    SharedRows(const std::vector<Row>& rows) {
        auto block = std::make_shared<const std::vector<Row>>(rows);
        RowBlocks<Row> parts;
        parts.rows.reserve(block->size());
        for (const Row& row : *block) {
            parts.rows.push_back(&row);
        }
        parts.blockOf.assign(block->size(), 0);
        parts.blocks.push_back(std::move(block));
        parts_ = std::make_shared<const RowBlocks<Row>>(std::move(parts));
    }

    std::size_t size() const { return pointers().size(); }
    bool empty() const { return pointers().empty(); }
    const Row& operator[](std::size_t i) const { return *pointers()[i]; }
    const_iterator begin() const { return const_iterator(pointers().begin()); }
    const_iterator end() const { return const_iterator(pointers().end()); }

    // Where each row is; valid while this list (or a copy of it) is held.
    const Pointers& pointers() const { return parts().rows; }
    // The rows with their blocks, for building a newer list that shares them.
    const RowBlocks<Row>& parts() const { return parts_ ? *parts_ : noRows(); }
    // A copy of the rows, for code that needs a plain vector.
    std::vector<Row> toVector() const { return std::vector<Row>(begin(), end()); }

private:
    static const RowBlocks<Row>& noRows() {
        static const RowBlocks<Row> none;
        return none;
    }

    std::shared_ptr<const RowBlocks<Row>> parts_;
};

// Collects the rows of a result, each made in place where it will stay, into a new SharedRows. Rows
// are made in blocks of about 64 KB: one allocation per row made reading a large table mostly a wait
// on the allocator.
template <class R>
class SharedRowsBuilder {
public:
    using Row = R;

    // Room for the expected number of rows, so a large result does not grow its list step by step.
    explicit SharedRowsBuilder(std::size_t expectedRows = 0) : expected_(expectedRows) {
        parts_.rows.reserve(expectedRows);
        parts_.blockOf.reserve(expectedRows);
    }

    // The row to fill next; whoever fills it sets every field.
    Row& next() {
        if (!block_ || block_->size() == block_->capacity()) {
            startBlock();
        }
        Row& filled = block_->emplace_back();
        parts_.rows.push_back(&filled);
        parts_.blockOf.push_back(std::uint32_t(parts_.blocks.size() - 1));
        return filled;
    }
    SharedRows<Row> finish() { return SharedRows<Row>(std::move(parts_)); }

private:
    static constexpr std::size_t rowsPerBlock = std::max<std::size_t>(1, 65536 / sizeof(Row));

    // A block never grows, so the rows in it keep their addresses.
    void startBlock() {
        const std::size_t made = parts_.rows.size();
        // As many as expected, else as many again as made so far, within the block size.
        const std::size_t wanted = made < expected_ ? expected_ - made : std::max<std::size_t>(made, 8);
        block_ = std::make_shared<std::vector<Row>>();
        block_->reserve(std::min(wanted, rowsPerBlock));
        parts_.blocks.push_back(block_);
    }

    std::size_t expected_;
    std::shared_ptr<std::vector<Row>> block_;
    RowBlocks<Row> parts_;
};
