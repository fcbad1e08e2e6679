#pragma once

#include <algorithm>
#include <stdexcept>
#include <string>

namespace recipes {

/// The row whose `column` holds `key`. Throws when there is none.
template <class Table, class Column>
const auto& rowOf(const Table& table, Column column, int key) {
    const auto row = std::ranges::find(table, key, column);
    if (row == std::ranges::end(table)) throw std::out_of_range("No row for " + std::to_string(key));
    return *row;
}

}  // namespace recipes
