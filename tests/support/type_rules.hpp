// The rules that the fault and the tensor type tables share, as one set of
// checks run on each data set: the same type keeps the data and another
// empties the set, type 0 empties it every time, an extended type cannot be
// set directly, an unknown id falls back to type 0, and the selection dialog
// sets the chosen type.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/console_fixture.hpp"

namespace vok::test {

// One data set as the checks see it.
struct TypeSet {
    const char* name;                  // "FAULT" or "STRESS TENSOR": the data name of the boxes
    int (*set)(int id, int mode);      // the type routine: id in, id out
    void (*fill)(int n);               // n data with recognisable values, title and file name
    int (*count)();                    // data in use
    std::string (*title)();            // title of the set
    std::string (*file)();             // its file name
    float (*stale)(int i);             // a real value of datum i (to see stale rows)
    int (*current_id)();               // id of the current type
    int base, other;                   // two plain types
    int extended, extended_base;       // a type that only an extension reaches, and its base
    int extended_returns;              // the id the routine gives back when asked for it
    std::string initial_line;          // " INITIAL DATA TYPE = " line of base in the refusal box
    std::string final_line;            // " FINAL   DATA TYPE = " line of extended
    std::vector<std::string> unknown;  // lines of the unknown-id box for id 999 ... (the id line first)
    int unknown_id;
};

inline bool has_line(const std::string& o, const std::string& line) {
    return o.find(line + "\n") != std::string::npos;
}

// The checks; take the console output since the last call (out).
template <class Out>
void check_type_rules(const TypeSet& s, Out out, void (*keyboard)(std::string)) {
    {
        SCOPED_TRACE("same type keeps the data, another empties the set");
        s.set(s.base, 1);
        s.fill(20);
        EXPECT_EQ(s.set(s.base, 1), s.base);
        EXPECT_EQ(s.count(), 20);
        EXPECT_EQ(s.set(s.other, 1), s.other);
        EXPECT_EQ(s.count(), 0);
        EXPECT_EQ(s.title(), "none");
        EXPECT_EQ(s.file(), "none");
        EXPECT_EQ(s.stale(20), 2003.0f);  // stale, beyond the count
        EXPECT_EQ(out(), "");             // a plain change prints nothing
    }
    {
        SCOPED_TRACE("type 0 empties the set every time");
        s.fill(5);
        s.set(0, 1);
        EXPECT_EQ(s.count(), 0);
        EXPECT_EQ(s.title(), "none");
        s.fill(5);
        s.set(0, 1);
        EXPECT_EQ(s.count(), 0);
        out();
    }
    {
        SCOPED_TRACE("an extended type cannot be set");
        s.set(s.extended_base, 1);
        s.fill(8);
        const std::string file = s.file();
        EXPECT_EQ(s.set(s.extended, 1), s.extended_returns);
        EXPECT_EQ(s.current_id(), s.extended_base);
        EXPECT_EQ(s.count(), 8);
        EXPECT_EQ(s.file(), file);
        const std::string o = out();
        for (const std::string& line :
             {std::string(" DATA TYPE SETTING:"), s.initial_line, s.final_line, std::string(" CANNOT SET THIS TYPE"),
              std::string(" ===> NO ACTION"), std::string(" ===> KEEP INITIAL DATA TYPE")})
            EXPECT_TRUE(has_line(o, line)) << line << "\n" << o;
        EXPECT_EQ(count(o, "WARNING"), 1);
    }
    {
        SCOPED_TRACE("an unknown id falls back to type 0");
        s.set(s.base, 1);
        s.fill(4);
        out();
        EXPECT_EQ(s.set(s.unknown_id, 1), 0);
        EXPECT_EQ(s.current_id(), 0);
        EXPECT_EQ(s.count(), 0);
        const std::string o = out();
        for (const std::string& line : s.unknown) EXPECT_TRUE(has_line(o, line)) << line << "\n" << o;
        EXPECT_EQ(count(o, "ERROR"), 1);
    }
    {
        SCOPED_TRACE("the dialog sets the selected type");
        s.set(s.base, 1);
        s.fill(9);
        out();
        keyboard(std::to_string(s.other) + "\n99\n");
        EXPECT_EQ(s.set(0, 2), s.other);
        EXPECT_EQ(s.current_id(), s.other);
        EXPECT_EQ(s.count(), 0);
        EXPECT_GE(count(out(), "subroutine"), 1);
    }
}

}  // namespace vok::test
