#pragma once

#include <algorithm>
#include <compare>
#include <cstddef>
#include <iterator>
#include <memory>
#include <vector>

// An immutable list of rows that any number of holders share: copying it copies one pointer, so a
// screen keeps what a live query delivered instead of copying the rows. Each row has its own pointer,
// and a newer result made from an older one shares every row that did not change. An unchanged row
// therefore keeps its address, and whoever holds both results tells the changed rows by pointer.
template <class Row>
class SharedRows {
public:
    using RowPointer = std::shared_ptr<const Row>;
    using Pointers = std::vector<RowPointer>;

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
        pointer operator->() const { return at_->get(); }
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
    explicit SharedRows(Pointers rows) : rows_(std::make_shared<const Pointers>(std::move(rows))) {}
    // Copies of plain rows, for rows that come from elsewhere than a live query.
    SharedRows(const std::vector<Row>& rows) {
        Pointers copies;
        copies.reserve(rows.size());
        for (const Row& row : rows) {
            copies.push_back(std::make_shared<const Row>(row));
        }
        rows_ = std::make_shared<const Pointers>(std::move(copies));
    }

    std::size_t size() const { return pointers().size(); }
    bool empty() const { return pointers().empty(); }
    const Row& operator[](std::size_t i) const { return *pointers()[i]; }
    const_iterator begin() const { return const_iterator(pointers().begin()); }
    const_iterator end() const { return const_iterator(pointers().end()); }

    // The rows' shared pointers, for building a newer list that shares them.
    const Pointers& pointers() const { return rows_ ? *rows_ : noRows(); }
    // A copy of the rows, for code that needs a plain vector.
    std::vector<Row> toVector() const { return std::vector<Row>(begin(), end()); }

private:
    static const Pointers& noRows() {
        static const Pointers none;
        return none;
    }

    std::shared_ptr<const Pointers> rows_;
};

// Collects the rows of a result, each made in place where it will stay, into a new SharedRows. Rows
// are made in blocks of about 64 KB that their rows share: one allocation per row made reading a
// large table mostly a wait on the allocator.
template <class R>
class SharedRowsBuilder {
public:
    using Row = R;

    // Room for the expected number of rows, so a large result does not grow its list step by step.
    explicit SharedRowsBuilder(std::size_t expectedRows = 0) : expected_(expectedRows) {
        rows_.reserve(expectedRows);
    }

    // The row to fill next; whoever fills it sets every field.
    Row& next() {
        if (!block_ || block_->size() == block_->capacity()) {
            startBlock();
        }
        Row& filled = block_->emplace_back();
        rows_.emplace_back(block_, &filled);
        return filled;
    }
    SharedRows<Row> finish() { return SharedRows<Row>(std::move(rows_)); }

private:
    static constexpr std::size_t rowsPerBlock = std::max<std::size_t>(1, 65536 / sizeof(Row));

    // A block never grows, so the rows in it keep their addresses.
    void startBlock() {
        const std::size_t made = rows_.size();
        // As many as expected, else as many again as made so far, within the block size.
        const std::size_t wanted = made < expected_ ? expected_ - made : std::max<std::size_t>(made, 8);
        block_ = std::make_shared<std::vector<Row>>();
        block_->reserve(std::min(wanted, rowsPerBlock));
    }

    std::size_t expected_;
    std::shared_ptr<std::vector<Row>> block_;
    typename SharedRows<Row>::Pointers rows_;
};
