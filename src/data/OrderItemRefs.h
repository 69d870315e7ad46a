#pragma once

#include "data/tables/OrderItemsTable.h"

#include <cstddef>
#include <iterator>
#include <vector>

// The line items of one order, read where they are held: a plain list of rows, or rows of a live
// delivery picked out by pointer. Nothing is copied; whoever holds the rows keeps them alive while the
// references are used. Walks them as `const OrderItem&`.
class OrderItemRefs {
public:
    class const_iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = OrderItem;
        using difference_type = std::ptrdiff_t;
        using pointer = const OrderItem*;
        using reference = const OrderItem&;

        const_iterator() = default;
        const_iterator(const OrderItemRefs* refs, std::size_t at) : refs_(refs), at_(at) {}

        reference operator*() const { return (*refs_)[at_]; }
        pointer operator->() const { return &(*refs_)[at_]; }
        const_iterator& operator++() { return ++at_, *this; }
        const_iterator operator++(int) { return const_iterator(refs_, at_++); }
        friend bool operator==(const const_iterator& a, const const_iterator& b) { return a.at_ == b.at_; }

    private:
        const OrderItemRefs* refs_ = nullptr;
        std::size_t at_ = 0;
    };

    OrderItemRefs() = default;
    OrderItemRefs(const std::vector<OrderItem>& rows) : rows_(rows.data()), size_(rows.size()) {}
    OrderItemRefs(const std::vector<const OrderItem*>& pointers)
        : pointers_(pointers.data()), size_(pointers.size()) {}

    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    const OrderItem& operator[](std::size_t i) const { return pointers_ ? *pointers_[i] : rows_[i]; }
    const_iterator begin() const { return const_iterator(this, 0); }
    const_iterator end() const { return const_iterator(this, size_); }

    std::vector<OrderItem> toVector() const { return std::vector<OrderItem>(begin(), end()); }

private:
    const OrderItem* rows_ = nullptr;
    const OrderItem* const* pointers_ = nullptr;
    std::size_t size_ = 0;
};
