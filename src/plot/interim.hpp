// Stand-ins for the plot-state blocks, the subplot and attribute settings and
// the recording device, as far as the page device, the plot lifecycle and the
// page layout need them.  They keep the names and arguments of the full plot
// state; the full versions replace this file and interim.cpp.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "console/arr.hpp"
#include "plot/device.hpp"

namespace vok {

inline constexpr int kMaxSubplots = 35;

// The plot window: the page rectangle requested, in pixels of the assumed
// screen (y grows downward), the page set-up and the 100 % scale.
struct Windevsize {
    int wintop = 0;
    int winleft = 0;
    int winbottom = 0;
    int winright = 0;
    int pagesetup = 0;             // 0..4 (5..9 from a damaged settings file)
    float pixpercm100 = 35.433071f;  // device pixels per cm at 100 % (90 pixels per inch)
};
extern Windevsize windevsize;

// The open page device and the pen path state.
struct View {
    Device* plotdevice = nullptr;  // the device of the open plot; nullptr while closed
    int pathpending = 0;           // 1 while a pen path is open and not yet stroked
};
extern View view;

// The centimetre-to-device part of the transform block, and the user-unit set-ups.
struct Plt1blk {
    Arr2<float, 2, kMaxSubplots> cm0tode{};  // cm -> device offset per subplot (zero)
    Arr2<float, 2, 2> cmtode{};              // cm -> device matrix, pixels per cm on the diagonal
    float cmtodescale = 0.0f;                // pixels per cm of the page
    Arr2<float, 2, kMaxSubplots> us0tocm{};  // user origin on the page, cm
    Arr3<float, 2, 2, kMaxSubplots> ustocm{};  // cm per user unit
    Arr2<float, 2, kMaxSubplots> usmintocm{};  // window set-up: page corner of (xumin, yumin)
    Arr2<float, 4, kMaxSubplots> usextr{};     // window set-up: xumin, xumax, yumin, yumax
    Arr2<float, 2, kMaxSubplots> cmaxlength{};  // window set-up: box lengths, cm
    Arr1<int, kMaxSubplots> isoxy{};
    int isubcur = 1;
};
extern Plt1blk plt1blk;

// Subplot and colour-table settings (silent stand-ins: they store only).
void scolortable(int mode);
void ssubplot(int& isub, int mode);
void sus2cm1(float& xcm0, float& ycm0, float& xx, float& xy, float& yx, float& yy, int mode);
void sus2cm3(float& xcm0, float& ycm0, float& xlcm, float& ylcm, float& xumin, float& xumax, float& yumin,
             float& yumax, int& isoxy, int mode);
void sus2de();
// The plot parameter menu; modes 4 to 9 go to plot_reinit (lifecycle.hpp).
void splotparam2(int mode);
// The twelve attribute settings that the re-initialisation puts back.
void slinewidth(float& w, int mode);
void slinestyle(int& s, int mode);
void slinecolor(int& c, int mode);
void stextsize(float& h, int mode);
void stextfont(int& f, int mode);
void stextangle(float& a, int mode);
void stextalign(int& j, int mode);
void stextcolor(int& c, int mode);
void sfillstyle(int& s, int mode);
void sfillcolor(int& c, int mode);
void ssymbolsize(float& s, int mode);
void ssymboltype(int& t, int mode);

// A device that writes one text line per call to "<stem>.trace".
class RecordingDevice final : public Device {
  public:
    bool open(const std::string& stem, float w, float h) override;
    void begin_page() override;
    bool end_page() override;
    bool close() override;
    void move(float x, float y) override;
    void line(float x, float y) override;
    void close_path() override;
    void stroke() override;
    void fill() override;
    void set_stroke_rgb(float r, float g, float b) override;
    void set_fill_rgb(float r, float g, float b) override;
    void set_line_width(float w) override;
    void set_font(std::string_view name, float size) override;
    void text(float x, float y, float angle_deg, std::string_view s) override;
    void set_antialias(bool on) override;
    std::string path() const { return path_; }

  private:
    void rec(const std::string& line);
    std::vector<std::string> lines_;
    std::string path_;
    int page_ = 0;
    bool open_ = false;
};

}  // namespace vok
