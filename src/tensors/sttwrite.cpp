// The tensor writing command (main menu 201).
#include "tensors/sttwrite.hpp"

#include <algorithm>
#include <string>
#include <string_view>

#include "console/boxes.hpp"
#include "console/dataout.hpp"
#include "console/fmt.hpp"
#include "console/formats.hpp"
#include "console/menu.hpp"
#include "console/units.hpp"
#include "tensors/blocks.hpp"
#include "tensors/sttstatus.hpp"

namespace vok {
namespace {

constexpr RoutineId kSttwrite{"sttwrite   ", " 5.6", "12-05-2010"};

// The layouts each type offers, in menu order, with their file-name
// suffixes; the Euler type and the axis type of the same variables offer
// the same ones.  The menu names are those of the layouts (stt_layout_name).
constexpr FormatRow<SttLayout> kFormats[] = {
    {200, "", SttLayout::eu, "_3eu1r.txt"},         {200, "", SttLayout::ap, "_3ap1r.txt"},
    {250, "", SttLayout::eu, "_3eu1r.txt"},         {250, "", SttLayout::ap, "_3ap1r.txt"},
    {202, "", SttLayout::eu2c, "_3eu1r2c.txt"},     {202, "", SttLayout::ap2c, "_3ap1r2c.txt"},
    {252, "", SttLayout::eu2c, "_3eu1r2c.txt"},     {252, "", SttLayout::ap2c, "_3ap1r2c.txt"},
    {203, "", SttLayout::eu3c, "_3eu1r3c.txt"},     {253, "", SttLayout::eu3c, "_3eu1r3c.txt"},
    {210, "", SttLayout::eush, "_3eu1sh.txt"},      {260, "", SttLayout::eush, "_3eu1sh.txt"},
    {212, "", SttLayout::eu2csh, "_3eu1r2csh.txt"}, {262, "", SttLayout::eu2csh, "_3eu1r2csh.txt"},
    {213, "", SttLayout::eu3csh, "_3eu1r3csh.txt"}, {263, "", SttLayout::eu3csh, "_3eu1r3csh.txt"},
};

// The orderly end of the run closes a file left open.
void close_at_exit() {
    dataout_close_quietly(sttoutblk.out);
}

const FormatRow<SttLayout>& current_offer(const FormatRows<SttLayout>& t) {
    return t(std::clamp(sttblk1.ifmtsttw, 1, t.n));
}

void cannot_write() {
    const DataSummary s = stt_summary();
    warning_box(kSttwrite,
                {"DATA TYPE NAME = " + std::string(s.type_name), "DATA TYPE ID   = " + fmt_i(s.type_id, 4),
                 "DATA TYPE INDEX= " + fmt_i(s.type_index, 4), "CANNOT WRITE THIS DATA TYPE", "====> VERIFY DATA TYPE",
                 "OUTPUT FILE HAS NOT BEEN WRITTEN", "====> DATA ARE UNSAVED", "====> EXITING WITHOUT SAVING DATA"});
}

Menu write_menu() {
    const Sttblk1& b = sttblk1;
    return dataout_menu_table(sttoutblk.out, b.nfmtstt, sttblk2.fmtsttnam.ptr(1), [&](Menu& m) {
        m.text(kRule43).text("STRESS TENSOR DATA OUTPUT").text(kRule43);
        m.text("Output file name    : " + dataout_name_field(sttoutblk.out));
        m.block([] {
            int ilist = 0;
            stt_status(ilist, iocom.lunout, 1);
        });
        m.text(std::string(29, '-'));
        m.text("Current format name : " + sttblk2.fmtsttnam(b.ifmtsttw).str());
        m.text("Current format index: " + fmt_i(b.ifmtsttw, 4));
        m.text("modify data format:");
    });
}

// Menu answer 0: one block in the current layout.
Wrote write_block(const FormatRows<SttLayout>& t) {
    const FormatRow<SttLayout>& o = current_offer(t);
    const std::string proposed = std::string(textlen_view(sttblk2.filestt)) + std::string(o.suffix);
    const auto write = [&](int unit) { return stt_write_block(unit, o.fn); };
    return dataout_write(sttoutblk.out, proposed, write, sttblk1.nstt) ? Wrote::block : Wrote::failed;
}

}  // namespace

// The output file: open on kUnitSttOut while `open`, under the name `name`.
Sttoutblk::Sttoutblk() : out{kSttwrite, kUnitSttOut, "stress data output", "vok.stt.dat", 50, close_at_exit} {}

bool sttwrite_output_open() {
    return sttoutblk.out.open;
}

void sttwrite0(int mode) {
    Sttblk1& b = sttblk1;
    if (mode == 4 || mode == 5) {
        submenuhead(kSttwrite);
        say("INITIALIZING STRESS TENSOR DATA OUTPUT");
        close_at_exit();
        b.ifmtsttw = 1;
        return;
    }
    const FormatRows<SttLayout> t = format_rows(kFormats, stt_summary().type_id);
    if (t.n == 0) {
        cannot_write();
        dataout_leave(sttoutblk.out);
        return;
    }
    b.nfmtstt = t.n;
    for (int i = 1; i <= t.n; ++i) sttblk2.fmtsttnam(i) = stt_layout_name(t(i).fn);
    if (b.ifmtsttw < 1 || b.ifmtsttw > b.nfmtstt) b.ifmtsttw = 1;
    dataout_menu(sttoutblk.out, b.nfmtstt, b.ifmtsttw, write_menu, [t] { return write_block(t); });
}

}  // namespace vok
