// The page side of a plot's life: the page set-ups and their settings file,
// opening the page device, erasing (a new page) and closing, and the
// centimetre-to-device scale of the page.
//
// The device has no screen: an assumed screen of 1920 x 1200 pixels holds
// every page set-up whole, so a page is never cut.  The page set-up fixes
// the page size in device pixels and the pixels per centimetre.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "plot/device.hpp"

namespace vok {

inline constexpr const char* kPlotSettingsFile = "qzlib1_ini_u.txt";

// The two choices kept between runs.
struct PlotSettings {
    int pagesetup = 1;    // page set-up code, 0..4
    int antialias = 1;    // 1 on, 0 off
    bool rewrite = true;  // the file must be (re)written
};

// Reads line 1 of the settings file at path: one blank, the page code, one
// blank, the anti-aliasing digit; a blank field reads as 0 and an
// anti-aliasing digit other than 1 means off.  A missing file, a symbolic
// link, a missing line, a field that is not a digit or a page code outside
// 0..4: page set-up 1 with anti-aliasing on, marked for rewriting.
PlotSettings read_plot_settings(const std::string& path);
// Writes the two lines of the settings file (never through a symbolic
// link).  False, with the reason in *why, when the file cannot be written.
bool write_plot_settings(const std::string& path, const PlotSettings& s, std::string* why);

// Name of a page set-up as shown (codes outside 0..4: "ERROR: Unexpected set up").
std::string page_setup_name(int code);

// Opens the page device for the plot name (the plot file name, e.g.
// "vok.ps"): reads the settings file, asks "Use default settings" (and the
// set-ups on No) and, in even modes, the window name; sets windevsize and
// starts page 1 on the device, which becomes the plot core's current device.
// False, after an error box, when the output cannot be created.
bool intplinit(std::string_view name, int mode);
// Ends the current page (its files are written) and starts a new one.
void intnewpage();
// Asks for Return, then closes the device: every page is kept.
void intplend();
// Closes the device without a question (the orderly exit).
void plot_close_now();

// The file stem for a plot name: its base name without the ".ps" ending,
// characters other than letters, digits, '.', '_' and '-' as '_', "vok"
// when nothing is left; it never names another directory.
std::string plot_stem(std::string_view name);
// plot_stem, with "-2", "-3" ... added when an earlier opening of this run
// used the stem, so that no file this run wrote is overwritten.
std::string unique_plot_stem(std::string_view name);

// Which device the next opening uses: by default a CairoDevice, or, when the
// environment variable VOK_PLOT_DEVICE is "record" or "recording", a device
// that writes its trace to "<stem>.trace".  Tests may give their own maker
// (nullptr restores the default).
void plot_device_maker(DeviceMaker make);
// Forgets the stems used and closes an open device without output (tests);
// the device maker stays.  plot_reset does the same and restores the
// default maker.
void page_reset();

}  // namespace vok
