// Pieces shared by the blocks of the result file: the values of one write,
// the line kinds and the table lines.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace vok {

// One write of the result file.
struct ResFile {
    int unit = 0;
    int iopt = 0;                  // output option
    int nupto = 0;                 // tensor columns 1..nupto
    int it1 = 1, it2 = 0;          // tensor rows
    int ifs1 = 1, ifs2 = 0;        // fault rows
    bool tabul = true;             // tabulated layout (else printing)
    char sep = '\t';               // field separator: TAB tabulated, blank printing
    int ncolfs = 0, nblkfs = 0;    // fault columns per block, number of blocks
    int ncolstt = 0, nblkstt = 0;  // tensor columns per block, number of blocks
};

// Writes one line (a failed write leaves the unit failed; the caller checks
// it once the body is written).
void res_put(const ResFile& f, std::string_view line);
void res_equals(const ResFile& f);  // 92 '='
void res_dashes(const ResFile& f);  // 92 '-'
void res_short(const ResFile& f);   // one blank and 43 '-'
// One blank and the text.
void res_text(const ResFile& f, std::string_view text);
// One blank, the label (23 characters), one blank, v right-aligned in 5.
void res_label(const ResFile& f, std::string_view label, int v);

// Cells: an integer right-aligned in w, a real with d decimals in w (both
// widened when they do not fit), a title right-aligned in w and cut to w.
std::string cell_i(long long v, int w);
std::string cell_f(float v, int w, int d);
std::string cell_t(std::string_view title, int w);

// A table line: one blank, then cells with the separator between them.  The
// two leading cells are followed by at most 500 value cells per line; further
// cells go to continuation lines that begin with their separator.
class TableLine {
  public:
    TableLine(const ResFile& f, std::string_view first, std::string_view second);
    TableLine& add(std::string_view cell);
    void write();

  private:
    const ResFile& f_;
    std::vector<std::string> lines_;
    int nvalues_ = 0;
};

// True when iopt is one of options.
bool option_in(int iopt, std::initializer_list<int> options);

// Ids of fault datum i and tensor j (0 when the type has no id column).
int res_fault_id(int i);
int res_tensor_id(int j);

// The column blocks of a table whose n columns are cut into nblk blocks of
// ncol: block k (1-based) holds columns first..last.
void res_block_cols(int k, int ncol, int n, int& first, int& last);

// Blocks of the body, in the order of the file.
void res_fault_section(const ResFile& f);   // fault section head and table
void res_tensor_section(const ResFile& f);  // tensor section head and tables
void res_misfit_section(const ResFile& f);  // misfit section head and the result tables

}  // namespace vok
