/*
 * Checks that plot_names_from takes the first four characters of a file's base name, fills short
 * names with underscores and turns a space into an underscore, then appends .vok.ps for the plot
 * file.
 */
#include "app/shell.hpp"
#include "plot/blocks.hpp"

#include <gtest/gtest.h>

namespace vok {
namespace {

TEST(plot_names_from, TakesFourCharactersOfTheBaseName) {
    struct {
        const char* file;
        const char* pref;
        const char* plot;
    } cases[] = {
        {"data_set.txt", "data", "data.vok.ps"}, {"none", "none", "none.vok.ps"},
        {"/some/dir/ab", "ab__", "ab__.vok.ps"},  // never a path into another directory
        {"my file.txt", "my_f", "my_f.vok.ps"},  {"", "____", "____.vok.ps"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        plot_names_from(c.file);
        EXPECT_EQ(plotnames.plotpref.str(), c.pref);
        EXPECT_EQ(plotnames.plotfile, c.plot);
    }
}

}  // namespace
}  // namespace vok
