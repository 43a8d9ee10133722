/*
 * Tests format_rows, which picks the rows of one type from a FormatRow table in table order and
 * numbers them from 1 for a menu. valid() accepts only 1 to n, and a type with no rows gives n =
 * 0.
 */
#include "console/formats.hpp"

#include <gtest/gtest.h>

namespace vok {
namespace {

constexpr FormatRow<int> kTable[] = {
    {100, "a", 1, "_a.txt"},
    {100, "b", 2, "_b.txt"},
    {300, "c", 3, ""},
    {400, "d", 0, ""},
};

TEST(format_rows, TheRowsOfOneTypeInMenuOrder) {
    const FormatRows<int> r = format_rows(kTable, 100);
    ASSERT_EQ(r.n, 2);
    EXPECT_EQ(r(1).name, "a");
    EXPECT_EQ(r(2).suffix, "_b.txt");
    EXPECT_TRUE(r.valid(2));
    EXPECT_FALSE(r.valid(0));
    EXPECT_FALSE(r.valid(3));
    EXPECT_EQ(format_rows(kTable, 400)(1).fn, 0);
    EXPECT_EQ(format_rows(kTable, 250).n, 0);  // a type with no format
}

}  // namespace
}  // namespace vok
