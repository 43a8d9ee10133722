/*
 * Opens, pages and closes the plot's page device. intplinit reads the page set-up and
 * anti-aliasing from the settings file, lets the user change and rewrite them, and sizes
 * windevsize from the set-up. It then builds the device (a test maker, a recording device by
 * environment, or a CairoDevice), opens it under a stem unique within the run, and makes it the
 * plot core's current device. device_report counts every device failure; during opening it
 * collects them into one error box. intnewpage and plot_close_now return at once without a device,
 * and page_reset clears pltpage but keeps the maker.
 */
#include "plot/page.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <vector>

#include "console/boxes.hpp"
#include "console/fmt.hpp"
#include "console/menu.hpp"
#include "console/modes.hpp"
#include "plot/blocks.hpp"
#include "plot/cairo_device.hpp"
#include "plot/draw.hpp"
#include "plot/recording.hpp"

namespace vok {

namespace {

constexpr RoutineId kIntplinit{"intplinit  ", "1.0 ", "12-12-2026"};
constexpr RoutineId kIntnewpage{"intnewpage ", "1.0 ", "12-12-2026"};
constexpr RoutineId kIntplend{"intplend   ", "1.0 ", "12-12-2026"};
constexpr RoutineId kPlotDevice{"plotdevice ", "1.0 ", "12-12-2026"};

// The assumed screen (top, left, bottom, right), large enough for every page
// set-up at 90 pixels per inch, and the margins taken off at top and bottom.
constexpr int kScreenTop = 0, kScreenLeft = 0, kScreenBottom = 1200, kScreenRight = 1920;
// The margin comes off both top and bottom, so the usable area is 1920 x 1112 pixels, from top 44
// to bottom 1156.
constexpr int kScreenMargin = 44;

// The page set-ups; the code of each is its index.
struct PageSetup {
    const char* label;  // item label of the update dialog
    const char* name;   // name shown
    const char* title;  // default window title
};
// Indexed by page set-up code; valid_setup's range 0..4 must match the five entries here.
const PageSetup kSetups[] = {
    {"Fit  Portrait  A4 + Full screen", "Fit Portrait A4 + Full screen", "QZ Fit A4P + Full width"},
    {"Fit  Portrait  A4 ", "Fit Portrait A4", "QZ Fit A4P"},
    {"Fit  Landscape A4", "Fit Landscape A4", "QZ Fit A4L"},
    {"100% Portrait  A4", "100% Portrait A4", "QZ 100% A4P"},
    {"100% Landscape A4", "100% Landscape A4", "QZ 100% A4L"},
};
constexpr int kSetupWidth = 35;  // label, dots and code of an update dialog item
constexpr const char* kBadSetup = "ERROR: Unexpected set up";

// Guards every index into kSetups, both for codes read from the settings file and for codes from
// the update dialog.
bool valid_setup(int code) {
    return code >= 0 && code <= 4;
}

// The report of the plot's devices: files written on the console, failures
// in a box (or kept for the opening's box).
void device_report(bool error, const std::string& line) {
    // Collected failures are counted too; intnewpage compares this count before and after end_page
    // to tell whether the device already reported.
    if (error) ++pltpage.failures;
    if (!error) {
        say("File written: " + line);
    } else if (pltpage.collect) {
        pltpage.collect->push_back(line);
    } else {
        error_box(kPlotDevice, {line});
    }
}

std::unique_ptr<Device> make_device() {
    // A maker given through plot_device_maker wins over the environment variable.
    if (pltpage.maker) return pltpage.maker();
    const char* env = std::getenv("VOK_PLOT_DEVICE");
    if (env && (std::strcmp(env, "record") == 0 || std::strcmp(env, "recording") == 0))
        return std::make_unique<RecordingDevice>(true);
    return std::make_unique<CairoDevice>();
}

// Cuts s to n characters or pads it with blanks, so the result is always exactly n long.
std::string padded(std::string_view s, std::size_t n) {
    std::string r(s.substr(0, n));
    r.resize(n, ' ');
    return r;
}

// One row of a bounds table: "|label|  top |bottom| left | right|".
std::string bounds_row(std::string_view label, int width, int top, int bottom, int left, int right) {
    std::string r = "|" + fmt_a(label, width) + "|";
    for (int v : {top, bottom, left, right}) r += fmt_i(v, 4) + " |";
    return r;
}
std::string bounds_head(int width) {
    std::string r = "|" + fmt_a("Domain", width) + "|";
    for (const char* h : {"Top", "Bottom", "Left", "Right"}) r += fmt_a(h, 5) + "|";
    return r;
}

// The window rectangle of a page set-up inside the screen area.
void set_window(int code) {
    Windevsize& w = windevsize;
    w.wintop = kScreenTop + kScreenMargin;
    w.winleft = kScreenLeft;
    w.winbottom = kScreenBottom - kScreenMargin;
    w.winright = kScreenRight;
    // 90 pixels per inch divided by 2.54 cm per inch gives 35.433071 pixels per cm, the 100%
    // scale.
    w.pixpercm100 = 35.433071f;
    w.pagesetup = code;
    const int height = w.winbottom - w.wintop;
    const int width = w.winright - w.winleft;
    switch (code) {
        case 1:
            // Portrait fit keeps the full height and takes width = 0.70707 x height. Example:
            // 0.70707 x 1112 = 786, so winleft = 1920 - 786 = 1134.
            w.winleft = std::max(w.winright - static_cast<int>(0.70707f * static_cast<float>(height)), w.winleft);
            break;
        case 2:
            // Landscape fit: a full-width page would need 0.70707 x 1920 = 1357 pixels of height
            // and overrun 1156. The width is then cut to 1.4143 x 1112 = 1572, giving winleft =
            // 348.
            if (w.wintop + static_cast<int>(0.70707f * static_cast<float>(width)) > w.winbottom)
                w.winleft = std::max(w.winright - static_cast<int>(1.4143f * static_cast<float>(height)), w.winleft);
            break;
        case 3:
            // 100% A4 portrait is 744 x 1052 pixels, anchored at the bottom right: winleft 1176,
            // wintop 104. std::max keeps the page inside the area; code 4 swaps the sides, giving
            // wintop 412.
            w.winleft = std::max(w.winright - static_cast<int>(21.0f * w.pixpercm100), w.winleft);
            w.wintop = std::max(w.winbottom - static_cast<int>(29.7f * w.pixpercm100), w.wintop);
            break;
        case 4:
            w.winleft = std::max(w.winright - static_cast<int>(29.7f * w.pixpercm100), w.winleft);
            w.wintop = std::max(w.winbottom - static_cast<int>(21.0f * w.pixpercm100), w.wintop);
            break;
        default:
            break;
    }
}

// The requested, obtained and full-window rows all show the same windevsize rectangle. The port
// row shows its size from origin 0, and the title bar row has zero height.
void print_bounds() {
    const Windevsize& w = windevsize;
    const int pw = w.winright - w.winleft, ph = w.winbottom - w.wintop;
    const std::string dash49(49, '-');
    say(std::string(51, '-'));
    say("|" + fmt_a("Bounds in pixels:", 49) + "|");
    say("|" + dash49 + "|");
    say(bounds_head(25));
    say("|" + dash49 + "|");
    struct Row {
        const char* label;
        int t, b, l, r;
    } rows[] = {
        {"Full screen", kScreenTop, kScreenBottom, kScreenLeft, kScreenRight},
        {"Requested Window content", w.wintop, w.winbottom, w.winleft, w.winright},
        {"Obtained Window content", w.wintop, w.winbottom, w.winleft, w.winright},
        {"Obtained Window Port", 0, ph, 0, pw},
        {"Obtained Full Window", w.wintop, w.winbottom, w.winleft, w.winright},
        {"Obtained Window Title Bar", w.wintop, w.wintop, w.winleft, w.winright},
    };
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        say(bounds_row(rows[i].label, 25, rows[i].t, rows[i].b, rows[i].l, rows[i].r));
        // Prints a dash rule between rows and a full-width border after the last row.
        say(i + 1 < std::size(rows) ? "|" + dash49 + "|" : std::string(51, '-'));
    }
}

// The update dialogs of the settings: the page set-up, then anti-aliasing.
// Each asks for a code of its list, with the current one as default.
Menu setup_menu(int code) {
    // The current code is the default answer, and lo..hi limits answers to the codes of kSetups.
    Menu m{kIntplinit, "page setup command", code};
    m.head = MenuHead::none;
    m.tail = false;
    m.lo = 0;
    m.hi = static_cast<int>(std::size(kSetups)) - 1;
    m.text(kRule43).text("       Updating Default Settings:").text("         N.B. 100% scale is for");
    m.text("          90 dpi or 0.28 pitch").text(kRule43).text("Page set up .................Command");
    for (int k = 0; k <= m.hi; ++k) m.item(k, kSetups[k].label, "", kSetupWidth);
    m.text(kRule43);
    return m;
}
Menu alias_menu(int on) {
    // on is the current anti-aliasing value, 0 or 1, offered as the default.
    Menu m{kIntplinit, "aliasing set up", on};
    m.head = MenuHead::none;
    m.tail = false;
    m.lo = 0;
    m.hi = 1;
    m.text(kRule43).text("Aliasing set up .............Command");
    m.item(0, "Off ", "", kSetupWidth).item(1, "On ", "", kSetupWidth).text(kRule43);
    return m;
}

// A carriage return counts as blank, so a field holding the '\r' of a CRLF line reads as 0.
bool is_digit_or_blank(char c) {
    return c == ' ' || c == '\r' || (c >= '0' && c <= '9');
}
int digit_value(char c) {
    return c >= '0' && c <= '9' ? c - '0' : 0;
}

}  // namespace

std::string page_setup_name(int code) {
    return valid_setup(code) ? kSetups[code].name : kBadSetup;
}

PlotSettings read_plot_settings(const std::string& path) {
    PlotSettings def;  // page set-up 1, anti-aliasing on, to be written
    struct stat st {};
    // lstat looks at a symbolic link itself rather than its target, so a link or any other
    // non-regular file yields the defaults.
    if (lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return def;
    std::ifstream in(path);
    std::string line;
    if (!in || !std::getline(in, line)) return def;
    // The fields sit at fixed columns 1 and 3, and a short line leaves them blank. Example: " 3 0"
    // gives set-up 3 with anti-aliasing off.
    const char page = line.size() > 1 ? line[1] : ' ';
    const char alias = line.size() > 3 ? line[3] : ' ';
    if (!is_digit_or_blank(page) || !is_digit_or_blank(alias)) return def;
    const int code = digit_value(page);
    if (!valid_setup(code)) return def;
    // rewrite is false because the file was read whole; any anti-aliasing digit other than 1
    // becomes 0.
    return PlotSettings{code, digit_value(alias) == 1 ? 1 : 0, false};
}

bool write_plot_settings(const std::string& path, const PlotSettings& s, std::string* why) {
    // O_NOFOLLOW makes the open fail on a symbolic link, and O_TRUNC replaces the old contents.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) {
        if (why) *why = std::strerror(errno);
        return false;
    }
    const std::string text = " " + std::to_string(s.pagesetup) + " " + std::to_string(s.antialias) + "\n \n";
    const ssize_t n = ::write(fd, text.data(), text.size());
    // errno is saved here because close may change it.
    const int werr = errno;
    const bool closed = ::close(fd) == 0;
    if (n != static_cast<ssize_t>(text.size()) || !closed) {
        // A short write or a failed close both fail. Only a negative write count gives the
        // system's reason; a partial write gets the fixed text.
        if (why) *why = n < 0 ? std::strerror(werr) : "the file could not be completed";
        return false;
    }
    return true;
}

std::string plot_stem(std::string_view name) {
    std::string s(textlen_view(name));
    // A name of a single blank counts as empty and ends as "vok".
    if (s == " ") s.clear();
    const std::size_t slash = s.find_last_of('/');
    // Dropping everything up to the last slash keeps the files in the current directory.
    if (slash != std::string::npos) s = s.substr(slash + 1);
    // Example: "out/my plot.ps" becomes "my plot" here and "my_plot" after the loop below.
    if (s.size() >= 3 && s.compare(s.size() - 3, 3, ".ps") == 0) s.resize(s.size() - 3);
    for (char& c : s) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
                        c == '_' || c == '-';
        if (!ok) c = '_';
    }
    // A leading '.' or '-' becomes '_'; for example, the stem ".." turns into "_.".
    if (!s.empty() && (s[0] == '.' || s[0] == '-')) s[0] = '_';
    return s.empty() ? "vok" : s;
}

std::string unique_plot_stem(std::string_view name) {
    const std::string base = plot_stem(name);
    std::string stem = base;
    // Example: the third opening of "vok.ps" tries vok and vok-2, then takes vok-3. The set lives
    // in pltpage, so page_reset empties it.
    for (int k = 2; pltpage.stems.count(stem) != 0; ++k) stem = base + "-" + std::to_string(k);
    pltpage.stems.insert(stem);
    return stem;
}

void plot_device_maker(DeviceMaker make) {
    pltpage.maker = std::move(make);
}

void page_reset() {
    // The maker is moved out and back in, because assigning a fresh Pltpage would otherwise drop
    // it.
    DeviceMaker maker = std::move(pltpage.maker);
    pltpage.device.reset();  // a CairoDevice closes its files here
    // The plot core's current device is cleared, since the device it pointed to has just been
    // destroyed.
    plot_set_device(nullptr);
    pltpage = Pltpage{};
    pltpage.maker = std::move(maker);
}

bool intplinit(std::string_view name, int mode) {
    PlotSettings s = read_plot_settings(kPlotSettingsFile);
    submenuhead(kIntplinit);
    say("             Default Settings:");
    say(kRule43);
    say("Page setup = " + padded(page_setup_name(s.pagesetup), 25));
    say(s.antialias == 1 ? "Aliasing on" : "Aliasing off");
    say(kRule43);
    // Answering No runs both update dialogs, and the values chosen are then written even if
    // unchanged.
    if (!ask_yes("Use default settings", true)) {
        s.pagesetup = setup_menu(s.pagesetup).ask();
        s.antialias = alias_menu(s.antialias).ask();
        s.rewrite = true;
    }
    // rewrite is also true when the file was missing or unreadable, so such a file is created
    // again.
    if (s.rewrite) {
        std::string why;
        if (write_plot_settings(kPlotSettingsFile, s, &why)) {
            say(kRule43);
            say(std::string(kPlotSettingsFile) + " updated or created");
            say(kRule43);
        } else {
            // A write failure only warns: the plot still opens with the settings just chosen.
            warning_box(kIntplinit, {"Could not write the settings file", kPlotSettingsFile, why,
                                     "===> GOING ON WITH THESE SETTINGS"});
        }
    }
    // windevsize has to be set before the device opens, because its width and height become the
    // page size passed to open.
    set_window(s.pagesetup);
    const std::string title = valid_setup(s.pagesetup) ? kSetups[s.pagesetup].title : kBadSetup;
    say(kRule43);
    say("OPENING QUARTZ WINDOW");
    pltpage.title = title;
    if (even(mode)) {
        pltpage.title = ask_text("plot window name", title);
        if (pltpage.title.size() > 25) pltpage.title.resize(25);
    }

    const std::string stem = unique_plot_stem(name);
    std::unique_ptr<Device> dev = make_device();
    // The report hook is set before open so that opening failures reach device_report and the
    // collection below.
    dev->set_report(device_report);
    const float w = static_cast<float>(windevsize.winright - windevsize.winleft);
    const float h = static_cast<float>(windevsize.winbottom - windevsize.wintop);
    std::vector<std::string> errors;
    pltpage.collect = &errors;
    const bool ok = dev->open(stem, w, h);
    // errors lives only in this call, so the pointer is cleared right after open; later reports
    // then go to a box.
    pltpage.collect = nullptr;
    if (!ok) {
        std::vector<std::string> lines = errors;
        // A device that failed without reporting still gets a line naming the stem.
        if (lines.empty()) lines.push_back("Could not create the plot files of " + stem);
        lines.push_back("===> THE PLOT STAYS CLOSED");
        error_box(kIntplinit, lines);
        return false;
    }
    dev->set_title(textlen_view(pltpage.title));
    print_bounds();
    say("Starting QZ context");
    menutail();
    dev->set_antialias(s.antialias == 1);
    dev->begin_page();
    pltpage.captions.clear();
    // pltpage.device and the core pointer change only after a successful open and page start. On
    // failure the new device is destroyed and the old state stays.
    pltpage.device = std::move(dev);
    plot_set_device(pltpage.device.get());
    return true;
}

void intnewpage() {
    // With no device, for example after a failed opening, there is no page to end.
    if (!pltpage.device) return;
    endpath();
    const int told = pltpage.failures;
    const bool ok = pltpage.device->end_page();
    // A device that has not said why the page failed gets the plot's box.
    if (!ok && pltpage.failures == told) error_box(kIntnewpage, {"The page could not be written"});
    // A new page begins even when the old one failed, so drawing can go on.
    pltpage.device->begin_page();
    pltpage.captions.clear();
    const int pw = windevsize.winright - windevsize.winleft, ph = windevsize.winbottom - windevsize.wintop;
    submenuhead(kIntnewpage);
    say(kRule43);
    say(bounds_head(17));
    say(bounds_row("Window Port", 17, 0, ph, 0, pw));
    // The port row has top 0 and bottom ph, while the Quartz rectangle has top ph and bottom 0:
    // the two count y in opposite directions.
    say(bounds_row("Quartz rectangle", 17, ph, 0, 0, pw));
    say(kRule43);
    menutail();
}

void plot_close_now() {
    if (!pltpage.device) return;
    endpath();
    // The device tells of its files and failures itself.
    pltpage.device->end_page();
    pltpage.device->close();
    // The core pointer is cleared before the device is destroyed, so it never points at a freed
    // device.
    plot_set_device(nullptr);
    pltpage.device.reset();
}

void intplend() {
    submenuhead(kIntplend);
    say("Ready to close the Quartz plot window");
    // At the end of the input the run stops here; its orderly exit closes
    // the plot as the default answer would, keeping every page.
    (void)ask_line("CR = Return to dispose of the plot", 1);
    say("Ending QZ context");
    plot_close_now();
    say("The plot window is closed");
    menutail();
}

}  // namespace vok
