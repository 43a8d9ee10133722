// The tensor writing command (main menu 201).
#include "tensors/sttwrite.hpp"

#include <algorithm>
#include <string>
#include <string_view>

#include "console/boxes.hpp"
#include "console/dataout.hpp"
#include "console/fmt.hpp"
#include "console/menu.hpp"
#include "console/units.hpp"
#include "tensors/blocks.hpp"
#include "tensors/sttstatus.hpp"

namespace vok {
namespace {

constexpr RoutineId kSttwrite{"sttwrite   ", " 5.6", "12-05-2010"};
const std::string kDash43(43, '-');

// The layouts a type offers, in menu order, with their file-name suffixes.
struct Offer {
    SttLayout layout;
    std::string_view suffix;
};
struct TypeOffers {
    int id1, id2;  // the Euler type and the axis type of the same variables
    int n;
    Offer offer[2];
};
constexpr TypeOffers kOffers[] = {
    {200, 250, 2, {{SttLayout::eu, "_3eu1r.txt"}, {SttLayout::ap, "_3ap1r.txt"}}},
    {202, 252, 2, {{SttLayout::eu2c, "_3eu1r2c.txt"}, {SttLayout::ap2c, "_3ap1r2c.txt"}}},
    {203, 253, 1, {{SttLayout::eu3c, "_3eu1r3c.txt"}}},
    {210, 260, 1, {{SttLayout::eush, "_3eu1sh.txt"}}},
    {212, 262, 1, {{SttLayout::eu2csh, "_3eu1r2csh.txt"}}},
    {213, 263, 1, {{SttLayout::eu3csh, "_3eu1r3csh.txt"}}},
};

// The orderly end of the run closes a file left open.
void close_at_exit() {
    dataout_close_quietly(sttoutblk.out);
}


const TypeOffers* offers_of(int id) {
    for (const TypeOffers& t : kOffers)
        if (t.id1 == id || t.id2 == id) return &t;
    return nullptr;
}

const Offer& current_offer(const TypeOffers& t) {
    return t.offer[std::clamp(sttblk1.ifmtsttw, 1, t.n) - 1];
}

void cannot_write() {
    const DataSummary s = stt_summary();
    warninghead(kSttwrite);
    say(Ln().a("DATA TYPE NAME =").a(s.type_name));
    say(Ln().a("DATA TYPE ID   =").i(s.type_id, 4));
    say(Ln().a("DATA TYPE INDEX=").i(s.type_index, 4));
    say("CANNOT WRITE THIS DATA TYPE");
    say("====> VERIFY DATA TYPE");
    say("OUTPUT FILE HAS NOT BEEN WRITTEN");
    say("====> DATA ARE UNSAVED");
    say("====> EXITING WITHOUT SAVING DATA");
    warningtail00();
}

Menu write_menu() {
    const Sttblk1& b = sttblk1;
    return dataout_menu_table(sttoutblk.out, b.nfmtstt, sttblk2.fmtsttnam.ptr(1), [&b](Menu& m) {
        m.text(kDash43).text("STRESS TENSOR DATA OUTPUT").text(kDash43);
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
Wrote write_block(const TypeOffers& t) {
    const Offer& o = current_offer(t);
    const std::string proposed = std::string(textlen_view(sttblk2.filestt)) + std::string(o.suffix);
    const auto write = [&](int unit) { return stt_write_block(unit, o.layout); };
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
    const TypeOffers* t = offers_of(stt_summary().type_id);
    if (t == nullptr) {
        cannot_write();
        dataout_leave(sttoutblk.out);
        return;
    }
    b.nfmtstt = t->n;
    for (int i = 1; i <= t->n; ++i) sttblk2.fmtsttnam(i) = stt_layout_name(t->offer[i - 1].layout);
    if (b.ifmtsttw < 1 || b.ifmtsttw > b.nfmtstt) b.ifmtsttw = 1;
    dataout_menu(sttoutblk.out, b.nfmtstt, b.ifmtsttw, write_menu, [t] { return write_block(*t); });
}

}  // namespace vok
