/*
 * Keeps the plot colour table: components in per cent in plt2blk, names and the table file's name
 * in pltcharblk, plus the colour count ncolor and the colour-or-monochrome flag icolorplot.
 * scolornb, scolorrgb and scolortable each take a mode that chooses between reporting stored
 * values, installing defaults and, for even modes, editing through a menu. scolortable's defaults
 * call scolornb and then scolorrgb for every index, and its menu dispatches to those two and to
 * read_colour_file, which sets the count from the file's first record and then feeds each further
 * record to scolorrgb with mode 1. colour_table_defaults writes the default table directly, with
 * no messages or checks.
 */
#include "plot/colours.hpp"

#include <vector>

#include "console/check.hpp"
#include "console/fileopen.hpp"
#include "console/fmt.hpp"
#include "console/menu.hpp"
#include "console/modes.hpp"
#include "console/units.hpp"
#include "plot/attributes.hpp"
#include "plot/blocks.hpp"
#include "plot/settings.hpp"

namespace vok {

namespace {

// Each RoutineId heads the menus and boxes of one routine; kScolorgb's name also labels the
// percentage range check.
constexpr RoutineId kScolornb{"scolornb   ", " 1.3", "12-07-2001"};
constexpr RoutineId kScolorgb{"scolorgb   ", " 2.1", "16-03-2009"};
constexpr RoutineId kScolortable{"scolortable", " 1.3", "10-05-2009"};

// The same unit must reach opef2, unit_read and unit_close.
constexpr int kColourUnit = 20;     // unit of the colour table file
// Bounds each menu loop so that answers which never choose an exit still let the loop end.
constexpr int kMenuPasses = 10000;  // bound of every menu loop here

// Components are per cent, 0..100.
struct Colour {
    const char* name;
    float r, g, b;
};
// The default table: primaries and mixtures at half intensity; GreyN holds
// 100 - N per cent of each component.
constexpr Colour kTable[kMaxColor + 1] = {
    {"White-bkg", 100, 100, 100}, {"Black", 0, 0, 0},     {"Red", 50, 0, 0},      {"Green", 0, 50, 0},
    {"Blue", 0, 0, 50},           {"Cyan", 0, 50, 50},    {"Magenta", 50, 0, 50}, {"Yellow", 50, 50, 0},
    {"Grey20", 80, 80, 80},       {"Grey30", 70, 70, 70}, {"Grey40", 60, 60, 60}, {"Grey50", 50, 50, 50},
    {"Grey70", 30, 30, 30},
};
// The own defaults of scolorrgb, at full intensity.
constexpr Colour kRgb[5] = {
    {"White-bkg", 100, 100, 100}, {"Black", 0, 0, 0}, {"Red", 100, 0, 0}, {"Green", 0, 100, 0}, {"Blue", 0, 0, 100},
};

// Writes one entry into both blocks; i is not checked here, so callers keep it within
// 0..kMaxColor.
void store(int i, std::string_view name, float r, float g, float b) {
    plt2blk.red(i) = r;
    plt2blk.green(i) = g;
    plt2blk.blue(i) = b;
    pltcharblk.colornam(i) = name;
}

// Six characters wide with one decimal, e.g. 50 gives "  50.0".
std::string pc(float x) {
    return fmt_f(static_cast<double>(x), 6, 1);
}

// The colour table as a dialog found it: what the dialog shows as current,
// and what a cancelled dialog puts back, whatever its mode stored on the way in.
struct StoredTable {
    // The copies are taken at construction, so scolorrgb's snapshot, made before its defaults mode
    // overwrites indices 0..4, lets restore put back the table exactly as the call found it.
    decltype(Plt2blk::red) red = plt2blk.red;
    decltype(Plt2blk::green) green = plt2blk.green;
    decltype(Plt2blk::blue) blue = plt2blk.blue;
    decltype(Pltcharblk::colornam) names = pltcharblk.colornam;

    void restore() const {
        plt2blk.red = red;
        plt2blk.green = green;
        plt2blk.blue = blue;
        pltcharblk.colornam = names;
    }
};

// ---- colour table file ------------------------------------------------------

// Reads one record of the colour table file: at least `need` fields, from
// as many lines as it takes; what follows them on the last line is ignored.
// `lines` counts the file's lines read so far; `first` receives the line on
// which the record's first field stands.
Rd read_record(std::size_t need, std::vector<Field>& f, int& lines, int& first) {
    // A record that fails before any line is read still reports the next line.
    f.clear();
    first = lines + 1;
    while (f.size() < need) {
        std::string line;
        const Rd r = unit_read(kColourUnit, line);
        if (r != Rd::ok) return r;
        ++lines;
        // A blank line adds no fields, so first moves on until a line contributes one.
        if (f.empty()) first = lines;
        std::vector<Field> more;
        // split_fields is asked only for the fields still missing.
        if (!split_fields(line, more, need - f.size())) return Rd::bad;
        f.insert(f.end(), more.begin(), more.end());
    }
    return Rd::ok;
}

std::string input_file_line(const std::string& name) {
    return Ln().j("Input file").a(trim(name)).a("is closed").s;
}

// A percentage outside 0..100 is brought to the nearer bound, with the
// warning box of the range check.
float percent(std::string_view name, float v) {
    int outside = 0;  // the box has said so
    crevin2(name, v, 0.0f, 100.0f, kScolorgb.name, 0, outside);
    return v;
}

void read_colour_file() {
    std::string& name = pltcharblk.colorfile;
    // When the file cannot be opened, nothing is read and no box is shown here.
    if (!opef2(name, "color table input", kColourUnit, "old", 0)) return;
    // Counts records, not file lines: the count record is 1, so a failure on the third colour
    // record reports 4.
    int line = 1;   // records, as the read error counts them
    int lines = 0;  // lines of the file
    int first = 0;
    int records = 0;
    std::vector<Field> f;
    // The first record holds only the number of colours.
    Rd r = read_record(1, f, lines, first);
    int n = 0;
    if (r == Rd::ok && !parse_int(f[0].text, n)) r = Rd::bad;
    int last = -1;
    int line_of[kMaxColor + 1] = {};  // the file line of each index's record
    std::vector<std::string> notes;   // indices read twice or not at all
    if (r == Rd::ok) {
        // The count goes through scolornb's range check and is stored; last is then the stored
        // count, and the loop expects last + 1 colour records, e.g. last 4 reads indices 0..4.
        scolornb(n, 1);
        last = plt2blk.ncolor;
        for (int k = 0; k <= last && r == Rd::ok; ++k) {
            ++line;
            r = read_record(5, f, lines, first);
            int ic = 0;
            float red = 0, green = 0, blue = 0;
            if (r == Rd::ok && !(parse_int(f[0].text, ic) && parse_real(f[1].text, red) &&
                                 parse_real(f[2].text, green) && parse_real(f[3].text, blue)))
                r = Rd::bad;
            if (r != Rd::ok) break;
            // The name is padded to 35 characters before it is stored.
            std::string cname = pad(f[4].text, 35);
            scolorrgb(ic, cname, red, green, blue, 1);  // an index outside 0..last is refused there
            ++records;
            // An out-of-range index still counts as a record read but is not tracked for repeats
            // or gaps.
            if (ic < 0 || ic > last) continue;
            // Zero means not yet seen; file lines start at 1, so a stored line is always positive.
            if (line_of[ic] > 0)
                notes.push_back(Ln().j("color index")
                                    .i(ic, 3)
                                    .a("on line")
                                    .i(first, 4)
                                    .a("again (first on line")
                                    .i(line_of[ic], 4)
                                    .j(")")
                                    .s);
            line_of[ic] = first;
        }
    }
    // Closed on every path after a successful open, before any box is shown.
    unit_close(kColourUnit);
    if (!notes.empty()) notes.emplace_back("===> the later record is kept");
    // Gaps are only reported when every record was read; after a read error the unread indices
    // would all look missing.
    if (r == Rd::ok) {
        const std::size_t repeats = notes.size();
        for (int i = 0; i <= last; ++i)
            if (line_of[i] == 0) notes.push_back(Ln().j("color index").i(i, 3).a("on no line").s);
        if (notes.size() > repeats) notes.emplace_back("===> such an index keeps its color");
    }
    if (!notes.empty()) {
        notes.push_back(input_file_line(name));
        warning_box(kScolortable, notes);
    }
    // Colours stored before the failing record stay in the table; only the summary is skipped.
    if (r != Rd::ok) {
        std::vector<std::string> box;
        if (r == Rd::eof) box.emplace_back("END OF FILE REACHED UNEXPECTEDLY");
        box.push_back("WHILE READING LINE NUMBER " + fmt_i(line, 4));
        box.push_back(input_file_line(name));
        error_box(kScolortable, box);
        return;
    }
    submenuhead(kScolortable);
    say(input_file_line(name));
    // Indices 0..kMaxColor, hence kMaxColor + 1 entries.
    say(Ln().j("Could read up to:").i(kMaxColor + 1, 4).a("DATA").s);
    say(Ln().j("Actually read   :").i(records, 4).a("DATA").s);
    menutail();
}

}  // namespace

// Unlike scolortable's defaults, this sets the count to kMaxColor, turns colour plotting on and
// copies kTable without range checks or messages.
void colour_table_defaults() {
    plt2blk.ncolor = kMaxColor;
    plt2blk.icolorplot = 1;
    for (int i = 0; i <= kMaxColor; ++i) store(i, kTable[i].name, kTable[i].r, kTable[i].g, kTable[i].b);
}

// ---- number of colours ------------------------------------------------------

void scolornb(int& n, int mode) {
    // The old count is kept to tell afterwards whether the table shrank.
    const int prev = plt2blk.ncolor;
    if (stored_mode(mode)) {
        n = plt2blk.ncolor;
    } else if (defaults_mode(mode)) {
        n = 4;  // stored with the others below: a cancelled dialog stores nothing
        submenuhead(kScolornb);
        say(Ln().j("INITIALIZING NUMBER OF COLORS TO:").i(n, 3).s);
    } else if (n > kMaxColor || n < 1) {
        const int bad = n;
        n = n > kMaxColor ? kMaxColor : 1;
        warning_box(kScolornb, {Ln().j("trying to set nb of color  =").i(bad, 3).s,
                                bad > kMaxColor ? Ln().j("max nb of color  =").i(kMaxColor, 3).s
                                                : std::string("min nb of color  = 1"),
                                Ln().j("===> RESET nb of color =").i(n, 3).s});
    }
    // Item 10 edits n within 1..kMaxColor; choosing 98 returns before anything is stored, so the
    // count and icolorplot stay as they were.
    if (even(mode)) {
        Menu m{kScolornb, "your choice", 99};
        m.unknown = Unknown::silent;
        m.text("SETTING THE NUMBER OF COLORS:").text(kRule43);
        m.text(Ln().j("max nb of colors ................").i(kMaxColor, 3).s);
        m.text(Ln().j("current nb of colors ............").i(plt2blk.ncolor, 3).s);
        m.value(10, "new nb of colors to apply ", n, 3, "new nb of colors", 1, kMaxColor).width(33);
        m.text(kRule43);
        m.item(98, "CANCEL AND EXIT ", "", 33).item(99, "UPDATE AND EXIT ", "", 33);
        bool update = false;
        for (int pass = 0; pass < kMenuPasses && !update; ++pass) {
            switch (m.ask()) {
                case 98:
                    return;
                case 99:
                    update = true;
                    break;
                default:
                    break;  // 10 has asked; an unknown answer is passed over
            }
        }
    }
    // A single colour means a black and white plot.
    plt2blk.icolorplot = n == 1 ? 0 : 1;
    if (even(mode) || mode == 5)
        say(Ln().j("NB of colors =")
                .i(n, 3)
                .a(plt2blk.icolorplot == 1 ? "==> Color plot" : "==> Black & White plot")
                .s);
    plt2blk.ncolor = n;
    // After a reduction, the line, fill and text colour setters are called with mode 3 so the
    // current set-up is checked against the new count.
    if (n < prev) {
        say("The nb of colors has been reduced");
        say("==> checking current set up versus new max");
        int ic = 0;
        slinecolor(ic, 3);
        sfillcolor(ic, 3);
        stextcolor(ic, 3);
        say("==> checking done");
    }
}

// ---- one colour ---------------------------------------------------------------

void scolorrgb(int& icolor, std::string& colname, float& red, float& green, float& blue, int mode) {
    // Snapshot taken before the defaults below change anything, so a cancel undoes them too.
    const StoredTable entry;
    const bool defaults = defaults_mode(mode);
    if (defaults) {
        submenuhead(kScolorgb);
        say("INITIALIZING RGB: 4 COLORS + BKG");
        // Index 0 is always set, index 1 only when ncolor is at least 1, and indices 2..4 only
        // when ncolor is at least 4; with ncolor 2 or 3 only 0 and 1 change.
        for (int i = 0; i <= 4; ++i)
            if (i == 0 || (i == 1 && plt2blk.ncolor >= 1) || plt2blk.ncolor >= 4)
                store(i, kRgb[i].name, kRgb[i].r, kRgb[i].g, kRgb[i].b);
    }
    // Defaults accept any index up to kMaxColor, the other modes only up to the current count; a
    // refused index leaves the table and the arguments untouched.
    const int hi = defaults ? kMaxColor : plt2blk.ncolor;
    if (icolor < 0 || icolor > hi) {
        warning_box(kScolorgb, {Ln().j("trying to set color nb =").i(icolor, 3).s,
                                icolor < 0 ? std::string("min nb of color  = 0")
                                           : Ln().j("when nb of color  =").i(plt2blk.ncolor, 3).s,
                                "===> NO ACTION"});
        return;
    }
    auto fetch = [&](int i) {
        red = plt2blk.red(i);
        green = plt2blk.green(i);
        blue = plt2blk.blue(i);
        colname = pltcharblk.colornam(i).str();
    };
    // Modes 2..5 start from the stored colour of icolor; the others take the given components,
    // clamped to 0..100.
    if (mode >= 2 && mode <= 5) {
        fetch(icolor);
    } else {
        red = percent("red (%)", red);
        green = percent("green (%)", green);
        blue = percent("blue (%)", blue);
    }
    if (even(mode)) {
        bool update = false;
        for (int pass = 0; pass < kMenuPasses && !update; ++pass) {
            // The menu is rebuilt on each pass so its rows show the latest index, name and
            // components.
            Menu m{kScolorgb, "your choice", 99};
            m.unknown = Unknown::silent;
            m.text("SETTING RGB COLORS:").text(kRule43);
            m.text(Ln().j("max nb of colors ................").i(kMaxColor, 3).s);
            m.text(Ln().j("current nb of colors ............").i(plt2blk.ncolor, 3).s);
            m.value(10, "color index ", icolor, 3, "new color index", 1, plt2blk.ncolor).width(33);
            // The current rows read the entry snapshot, so they show the table as it was when the
            // call began, even after defaults changed it.
            m.text(Ln().j("current color name ..............").a(entry.names(icolor).view()).s);
            m.item(20, "new    color  name ", pad(colname, 8), 33).on_pick([&colname] {
                colname = ask_text("new color name", colname);
            });
            m.text(kRule43);
            std::string head(7, ' ');
            head += "|";
            for (const char* t : {"red%", "green%", "blue%"}) head += " " + rjust(t, 6) + " |";
            m.text(head);
            m.text(rjust("current", 7) + "|" + " " + pc(entry.red(icolor)) + " |" + " " + pc(entry.green(icolor)) +
                   " |" + " " + pc(entry.blue(icolor)) + " |");
            m.text(rjust("new", 7) + "|" + " " + pc(red) + " |" + " " + pc(green) + " |" + " " + pc(blue) + " |");
            m.text(kRule43);
            m.item(30, "modify rgb setting ", "", 33);
            m.item(98, "CANCEL AND EXIT ", "", 33).item(99, "UPDATE AND EXIT ", "", 33);
            switch (m.ask()) {
                case 10:
                    fetch(icolor);  // the colour of the new index
                    break;
                case 30:
                    red = ask_real("red component (%)", red, 0.0f, 100.0f);
                    green = ask_real("green component (%)", green, 0.0f, 100.0f);
                    blue = ask_real("blue component (%)", blue, 0.0f, 100.0f);
                    break;
                case 98:
                    // Only the table is put back; the reference arguments keep the values edited
                    // in the menu.
                    entry.restore();
                    return;
                case 99:
                    update = true;
                    break;
                default:
                    break;  // 20 has asked; an unknown answer is passed over
            }
        }
    }
    // Every path that reaches here stores, including defaults and the non-menu modes.
    store(icolor, colname, red, green, blue);
}

// ---- the table ----------------------------------------------------------------

void scolortable(int mode) {
    // Defaults go through scolornb and scolorrgb with mode 1, so count and components pass their
    // range checks, unlike colour_table_defaults.
    if (defaults_mode(mode)) {
        submenuhead(kScolortable);
        for (const char* l : {"INITIALIZING COLOR TABLE:", "0   -> BKG = WHITE", "1   -> FRG = BLACK",
                              "2-4 -> RGB COLORS", "5-7 -> CMY COLORS", "8   -> GREY 50%"})
            say(l);
        int n = kMaxColor;
        scolornb(n, 1);
        for (int i = 0; i <= kMaxColor; ++i) {
            int ic = i;
            std::string name = pad(kTable[i].name, 35);
            float r = kTable[i].r, g = kTable[i].g, b = kTable[i].b;
            scolorrgb(ic, name, r, g, b, 1);
        }
    }
    if (!even(mode)) return;
    // The table is listed afresh on each pass, so changes made by the chosen item show at once.
    for (int pass = 0; pass < kMenuPasses; ++pass) {
        Menu m{kScolortable, "your choice", 99};
        m.unknown = Unknown::silent;
        m.text("SETTING COLOR TABLE").text(kRule43);
        m.text(Ln().j("Current nb of colors:").i(plt2blk.ncolor, 4).s);
        m.text(kRule43);
        std::string head = "|index|" + rjust("name", 10) + "|";
        for (const char* t : {"red%", "green%", "blue%"}) head += " " + rjust(t, 6) + " |";
        m.text(head);
        for (int i = 0; i <= plt2blk.ncolor; ++i)
            m.text("| " + fmt_i(i, 3) + " |" + rjust(pltcharblk.colornam(i).view(), 10) + "| " + pc(plt2blk.red(i)) +
                   " | " + pc(plt2blk.green(i)) + " | " + pc(plt2blk.blue(i)) + " |");
        m.text(kRule43);
        m.item(100, "modify nb of colors ", "", 33);
        m.item(200, "modify rgb color content ", "", 33);
        m.item(300, "read color table from file ", "", 33);
        m.text(kRule43);
        m.item(99, "EXIT ", "", 33);
        switch (m.ask()) {
            case 99:
                return;
            case 100: {
                int n = 0;
                scolornb(n, 2);
                break;
            }
            case 200: {
                // The index is asked without a default within 0..ncolor; name and components need
                // no values here because mode 2 fetches the stored colour first.
                int ic = ask_int_nodef("index of color to modify", 0, plt2blk.ncolor);
                std::string name(35, ' ');
                float r = 0, g = 0, b = 0;
                scolorrgb(ic, name, r, g, b, 2);
                break;
            }
            case 300:
                // A file read may change the count as well as the colours; the next pass lists the
                // result.
                read_colour_file();
                break;
            default:
                break;  // an unknown answer is passed over
        }
    }
}

}  // namespace vok
