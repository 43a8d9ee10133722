// The format registry of a data set: one row per readable or writable
// format, in menu order within each data type.  The fault and tensor reading
// and writing commands keep one table each of these rows.
#pragma once

#include <cstddef>
#include <string_view>

namespace vok {

template <class Fn>
struct FormatRow {
    int id;                   // data type id the format belongs to
    std::string_view name;    // name in the menus (held in the 30 characters of the format names)
    Fn fn;                    // its reader or writer; a null one: listed but not available
    std::string_view suffix;  // file-name suffix of a written file ("" for a reader)
};

// The rows of one type: they stand together in the table.
template <class Fn>
struct FormatRows {
    const FormatRow<Fn>* first = nullptr;
    int n = 0;  // 0: the type has no format
    bool valid(int ifmt) const { return ifmt >= 1 && ifmt <= n; }
    // Format ifmt, 1..n.
    const FormatRow<Fn>& operator()(int ifmt) const { return first[ifmt - 1]; }
};

// The rows of type id in table.
template <class Fn, std::size_t N>
FormatRows<Fn> format_rows(const FormatRow<Fn> (&table)[N], int id) {
    FormatRows<Fn> r;
    for (const FormatRow<Fn>& row : table) {
        if (row.id != id) continue;
        if (r.n == 0) r.first = &row;
        ++r.n;
    }
    return r;
}

}  // namespace vok
