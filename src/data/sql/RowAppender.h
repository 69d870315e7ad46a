#pragma once

#include <vector>

// Adds the rows of a result to a plain list, each made in place at its end.
template <class R>
class RowAppender {
public:
    using Row = R;

    explicit RowAppender(std::vector<Row>& rows) : rows_(rows) {}

    // The row to fill next; whoever fills it sets every field.
    Row& next() { return rows_.emplace_back(); }

private:
    std::vector<Row>& rows_;
};
