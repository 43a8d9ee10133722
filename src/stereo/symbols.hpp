// Plot symbols of the fault-slip data (isymbfs of fsblk1) and of the
// principal stress axes (isymbstt of sttblk1): main menu 190 and 290.  The
// drawing commands hand them, a pair (downward, upward) at a time, to the
// stereonet drawers.
#pragma once

namespace vok {

// Fault symbols: slip with its great circle (down, up), pole (down, up),
// slip alone (down, up), azimuth-rake diagram (azimuth below, above 180).
// Modes 4, 5 set 101, 101, 1, 5, 1, 5, 1, 5 with the start-up line; other
// odd modes return; even modes run the menu (body at output level 2 only).
void sfs(int mode);
// Stress-axis symbols: S1, S2, S3 (down, up each).  Modes 4, 5 set
// 5, 9, 4, 40, 3, 6 with the start-up line; even modes run the menu.
void sstt(int mode);

// The default codes, silently (the start-up of a fresh run).
void sfs_defaults();
void sstt_defaults();

// The settings items of the commands that draw stereonets: those of the plot
// section (plot_settings_item: 10 page layout, 11 the stereonet projection
// menu sspro, 12 the caller's histogram menu, 15 plot attributes), 55 the
// fault and slip symbols (sfs) and 65 the stress-axis symbols (sstt).  False,
// doing nothing, for any other answer and for 12 without a histogram menu.
bool stereo_settings_item(int ans, void (*histograms)() = nullptr);

}  // namespace vok
