// The pages of the fault display (main menu 111), the tensor display (211),
// the analysis (300), the optimal planes and stresses (155, 255) and the
// tensor optimisation (260), drawn by the real vok from real data sets on the recording device:
// no two texts of a page overlap, none leaves the page, no tick or mark
// crosses a label or an id, and the count written on a net or a rose is the
// count it shows.  Text boxes are measured as the device measures them (its
// text width at the recorded font size), from the baseline a quarter of the
// size down to three quarters up.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "plot/recording.hpp"

namespace fs = std::filesystem;

namespace {

struct Text {
    std::string s;
    float x0, y0, x1, y1, size;
};
struct Page {
    std::string command;  // the "Command = ..." caption
    std::vector<Text> texts;
};

std::vector<Page> pages_of(const std::string& trace) {
    vok::RecordingDevice measure;
    std::vector<Page> pages;
    std::istringstream in(trace);
    float size = 12.0f, width = 0.0f, height = 0.0f;
    const std::regex text_line(R"(^text (\S+) (\S+) \S+ '(.*)'$)");
    for (std::string l; std::getline(in, l);) {
        std::smatch m;
        if (l.rfind("open ", 0) == 0) {
            std::istringstream w(l.substr(5));
            std::string stem;
            w >> stem >> width >> height;
        } else if (l == "begin_page") {
            pages.emplace_back();
        } else if (l.rfind("font ", 0) == 0) {
            size = std::stof(l.substr(l.rfind(' ') + 1));
        } else if (std::regex_match(l, m, text_line) && !pages.empty()) {
            const float x = std::stof(m[1]), y = std::stof(m[2]);
            const std::string s = m[3];
            if (s.rfind("Command =", 0) == 0) pages.back().command = s;
            pages.back().texts.push_back(
                {s, x, y - 0.25f * size, x + measure.text_width(s, size), y + 0.75f * size, size});
        }
    }
    for (Page& p : pages) {
        for (Text& t : p.texts) {
            // Outside the page: reported through a box that cannot fit.
            if (t.x0 < 0.0f || t.x1 > width || t.y0 < 0.0f || t.y1 > height) t.s = "OUTSIDE THE PAGE: " + t.s;
        }
    }
    return pages;
}

// The ids written on the symbols are data: small digits that crowd where the
// data crowd.  Every other text is part of the page's layout.
bool layout_text(const Text& t) {
    if (t.s.find_first_not_of(' ') == std::string::npos) return false;
    const bool digits = t.s.find_first_not_of("0123456789") == std::string::npos;
    return !(digits && t.size < 10.0f);
}

std::string slurp(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

// Runs vok on the answers in a fresh directory holding the files; returns
// the trace of the plot it wrote (stem).
std::string run(const std::string& name, const std::vector<std::string>& files, const std::string& answers,
                const std::string& stem) {
    const fs::path dir = fs::temp_directory_path() / ("vok-pages-" + name + "-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    for (const auto& f : files) {
        const fs::path src = fs::path(VOK_SOURCE_DIR) / f;
        fs::copy_file(src, dir / src.filename(), fs::copy_options::overwrite_existing);
    }
    std::ofstream(dir / "answers.txt") << answers;
    const std::string cmd = "cd '" + dir.string() +
                            "' && env VOK_DATE=12-12-2026 VOK_TIME=10:20:30 VOK_SYSTEM=Linux-test VOK_USER=tester "
                            "VOK_PLOT_DEVICE=recording '" VOK_BINARY "' < answers.txt > stdout.txt 2>&1";
    EXPECT_EQ(std::system(cmd.c_str()), 0);
    const std::string trace = slurp(dir / (stem + ".trace"));
    fs::remove_all(dir);
    return trace;
}

// The answers that draw each page in turn: the first opens the plot (default
// set-up, default name), each later one clears the window for a new page.
std::string page_answers(const std::vector<int>& pages) {
    std::string a;
    bool first = true;
    for (int p : pages) {
        a += std::to_string(p) + "\n" + (first ? "\n\n" : "\n");
        first = false;
    }
    return a + "99\n9999\n";
}

struct PageRun {
    const char* name;
    std::vector<std::string> files;
    std::string read;  // answers that read the data and enter the display
    std::vector<int> pages;
    std::string stem;
};

const std::string kHash = "\n100\n100\n313\n99\n6\n1000\nnorthridge_1994_hash.txt\n99\n111\n";
const std::string kStriated = "\n100\n1000\nstriated_faults.txt\n99\n99\n1000\n99\n111\n";
const std::string kNdkTensors = "\n200\n100\n253\n99\n2\n1000\ngcmt_2018_40.ndk\n99\n230\n100\n99\n211\n";
const std::string kAxes = "\n200\n100\n250\n99\n1000\nstress_axes.txt\n\n\n\n99\n230\n100\n99\n211\n";

// Focal mechanisms with a long title, against one tensor of five (the range
// 1 to 1) and one fault (1 to 1) in the analysis (main menu 300).
const std::string kAnalysis =
    "\n100\n1000\nwest_bohemia_fps.txt\n99\n99\n\n99\n200\n100\n250\n99\n1000\nstress_axes.txt\n\n\n\n99\n300\n"
    "62\n1\n52\n1\n";

// The forty graben faults (one plane each) against the same tensor.
const std::string kGraben =
    "\n100\n1000\ngraben_faults.txt\n99\n99\n\n99\n200\n100\n250\n99\n1000\nstress_axes.txt\n\n\n\n99\n300\n"
    "62\n1\n52\n1\n";

const std::vector<PageRun> kRuns = {
    // Focal mechanisms, two planes: every stereonet and histogram page.
    {"hash",
     {"tests/fixtures/faults/northridge_1994_hash.txt"},
     kHash,
     {100, 101, 102, 105, 110, 111, 120, 121, 130, 150, 151, 152, 300, 301, 310, 311, 312, 314, 315},
     "fs"},
    // One plane with slip, a long plane name.
    {"striated", {"examples/striated_faults.txt"}, kStriated, {100, 102, 110, 150, 200, 210, 300}, "fs"},
    // 40 CMT tensors: nets, triangle, regime, histograms and roses.
    {"ndk",
     {"tests/fixtures/tensors/gcmt_2018_40.ndk"},
     kNdkTensors,
     {100, 101, 102, 200, 201, 205, 206, 210, 215, 600, 700},
     "stt"},
    {"axes", {"examples/stress_axes.txt"}, kAxes, {100, 201, 210, 215}, "stt"},
    // The analysis pages: nets side by side, the small boxes beside the nets
    // (345, 346), the columns of page 360 and the panels of the r0 pages.
    {"analysis",
     {"tests/fixtures/analysis/west_bohemia_fps.txt", "examples/stress_axes.txt"},
     kAnalysis,
     {200, 300, 301, 310, 345, 346, 350, 360, 370, 400, 401},
     "fsxstt"},
    // The small boxes beside the nets and the Mohr diagram, forty data.
    {"graben", {"examples/graben_faults.txt", "examples/stress_axes.txt"}, kGraben, {345, 346}, "fsxstt"},
};

// No layout text of the page over another, none off the page.
void expect_texts_apart(const Page& p) {
    SCOPED_TRACE(p.command);
    std::vector<const Text*> t;
    for (const Text& x : p.texts)
        if (layout_text(x)) t.push_back(&x);
    for (const Text* x : t) EXPECT_EQ(x->s.rfind("OUTSIDE", 0), std::string::npos) << x->s;
    for (std::size_t a = 0; a < t.size(); ++a)
        for (std::size_t b = a + 1; b < t.size(); ++b) {
            const Text &u = *t[a], &v = *t[b];
            const bool meet = u.x0 < v.x1 && v.x0 < u.x1 && u.y0 < v.y1 && v.y0 < u.y1;
            EXPECT_FALSE(meet) << "'" << u.s << "' at (" << u.x0 << ", " << u.y0 << ") over '" << v.s << "' at ("
                               << v.x0 << ", " << v.y0 << ")";
        }
}

// The numbers of an axis keep at least a blank apart: numbers on one line
// in one size, each from the next to its right.  Numbers that ran into each
// other read as one ("120.0150.0180.0").
void expect_numbers_apart(const Page& p) {
    SCOPED_TRACE(p.command);
    static const std::regex number(R"(-?[0-9]+(\.[0-9]+)?)");
    vok::RecordingDevice measure;
    std::vector<const Text*> t;
    for (const Text& x : p.texts)
        if (layout_text(x) && std::regex_match(x.s, number)) t.push_back(&x);
    for (const Text* u : t) {
        const Text* next = nullptr;
        for (const Text* v : t)
            if (v->y0 == u->y0 && v->size == u->size && v->x0 > u->x0 && (!next || v->x0 < next->x0)) next = v;
        if (!next) continue;
        EXPECT_GE(next->x0 - u->x1, measure.text_width(" ", u->size))
            << "'" << u->s << "' then '" << next->s << "' at (" << u->x0 << ", " << u->y0 << ")";
    }
}

class PageTexts : public ::testing::TestWithParam<PageRun> {};

TEST_P(PageTexts, NoTextOverAnotherNorOffThePage) {
    const PageRun& r = GetParam();
    const std::vector<Page> pages = pages_of(run(r.name, r.files, r.read + page_answers(r.pages), r.stem));
    ASSERT_EQ(pages.size(), r.pages.size());
    for (std::size_t i = 0; i < pages.size(); ++i) {
        const Page& p = pages[i];
        EXPECT_NE(p.command.find(std::to_string(r.pages[i])), std::string::npos);
        expect_texts_apart(p);
        expect_numbers_apart(p);
    }
}

// Page 360 sets two columns of nets side by side: the labels that the nets
// of a row write on one line (a long data title beside the kind of net)
// keep apart by more than a word's gap, so that they never read as one
// ("FAULT & SL West Bohem").  The captions above the nets are not checked.
TEST(PageTexts, LabelsOfNetsSideBySideReadApart) {
    const std::vector<Page> pages =
        pages_of(run("netsapart", {"tests/fixtures/analysis/west_bohemia_fps.txt", "examples/stress_axes.txt"},
                     kAnalysis + page_answers({360, 300}), "fsxstt"));
    ASSERT_EQ(pages.size(), 2u);
    const float apart = 0.5f * 786.0f / 21.0f;  // 0.5 cm in device units
    for (const Page& p : pages) {
        SCOPED_TRACE(p.command);
        for (const Text& u : p.texts)
            for (const Text& v : p.texts) {
                const bool same_line = std::abs(u.y0 - v.y0) < 1.0f && u.y1 < 26.0f * 786.0f / 21.0f;
                if (&u == &v || !same_line || !layout_text(u) || !layout_text(v) || v.x0 < u.x0) continue;
                EXPECT_GE(v.x0 - u.x1, apart) << "'" << u.s << "' then '" << v.s << "'";
            }
    }
}

// The r0 page after a page whose Mohr diagram shares the subplot of the
// rake panel (345): the panel keeps its own scales, so its numbers keep
// apart (an equal-scale flag left behind squeezed it to a sliver).
TEST(PageTexts, R0PageAfterAMohrDiagramInItsRakePanel) {
    const std::vector<Page> pages =
        pages_of(run("r0after345", {"tests/fixtures/analysis/west_bohemia_fps.txt", "examples/stress_axes.txt"},
                     kAnalysis + page_answers({345, 400}), "fsxstt"));
    ASSERT_EQ(pages.size(), 2u);
    SCOPED_TRACE(pages[1].command);
    EXPECT_NE(pages[1].command.find("400"), std::string::npos);
    expect_texts_apart(pages[1]);
}

// The live page of a random search (250, plot during drawing): the misfit
// histogram's numbers, 0 to 180 every 30 in one decimal, are too wide for
// every tick and go to every second one.
TEST(PageTexts, LivePageHistogramNumbersKeepApart) {
    const std::string answers =
        "\n100\n1000\nstriated_faults.txt\n99\n99\n\n99\n250\n2\n300\n100\ny\nlive\n20\n\n99\n9999\n";
    const std::vector<Page> pages = pages_of(run("live", {"examples/striated_faults.txt"}, answers, "random.tensor"));
    ASSERT_EQ(pages.size(), 1u);
    std::vector<std::string> misfit;
    for (const Text& t : pages[0].texts)
        if (t.s.find('.') != std::string::npos && t.y0 < 400.0f && std::regex_match(t.s, std::regex("[0-9.]+")))
            misfit.push_back(t.s);
    EXPECT_EQ(misfit, (std::vector<std::string>{"0.0", "60.0", "120.0", "180.0"}));
    expect_numbers_apart(pages[0]);
}

// The fault display's dip histogram on an axis its user set to 90 bins, a
// tick at each: its numbers, one every third tick as the display asks, would
// run into each other every 3 degrees; they go to every 18 degrees, and the
// page's texts keep apart.
TEST(PageTexts, CrowdedHistogramAxisOfTheFaultDisplay) {
    const std::string answers = "\n12\n5\n110\n400\n90\n450\n1\n99\n99\n99\n" + kHash + page_answers({100});
    const std::vector<Page> pages =
        pages_of(run("crowded", {"tests/fixtures/faults/northridge_1994_hash.txt"}, answers, "fs"));
    ASSERT_EQ(pages.size(), 1u);
    std::vector<std::string> dip;
    for (const Text& t : pages[0].texts)
        if (t.y0 > 380.0f && t.y0 < 420.0f && std::regex_match(t.s, std::regex("[0-9]+\\.[0-9]"))) dip.push_back(t.s);
    EXPECT_EQ(dip, (std::vector<std::string>{"0.0", "18.0", "36.0", "54.0", "72.0", "90.0"}));
    expect_texts_apart(pages[0]);
    expect_numbers_apart(pages[0]);
}

INSTANTIATE_TEST_SUITE_P(Pages, PageTexts, ::testing::ValuesIn(kRuns),
                         [](const ::testing::TestParamInfo<PageRun>& i) { return std::string(i.param.name); });

// The count on a net or a rose is the number of data it shows: the tensors
// of the display range (2 to 4 of 5), the planes of a net of both planes.
TEST(PageCounts, CountIsWhatTheNetShows) {
    struct Case {
        const char* name;
        std::vector<std::string> files;
        std::string answers;
        std::string stem;
        std::vector<std::string> counts;  // every "N = " text of the trace, in order
    };
    const std::vector<Case> cases = {
        {"range",
         {"examples/stress_axes.txt"},
         kAxes + "61\n2\n62\n4\n" + page_answers({100, 205}),
         "stt",
         std::vector<std::string>(9, "N = 3")},  // three nets, then three roses of azimuths and of plunges
        {"planes",
         {"tests/fixtures/faults/northridge_1994_hash.txt"},
         kHash + page_answers({105, 310}),
         "fs",
         {"N = 24", "N = 24", "N = 24", "N = 24", "N = 24", "N = 24", "N = 48", "N = 48", "N = 48"}},
        // The analysis of tensor 1 of 5: page 200 draws the six faults and
        // the one tensor's axes; page 360 puts every fault in the right
        // column (misfits above the bound), none in the left one, row by row.
        {"analysis",
         {"tests/fixtures/analysis/west_bohemia_fps.txt", "examples/stress_axes.txt"},
         kAnalysis + page_answers({200, 360}),
         "fsxstt",
         {"N = 6", "N = 1", "N = 1", "N = 1", "N = 0", "N = 6", "N = 0", "N = 6", "N = 0", "N = 6"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> counts;
        for (const Page& p : pages_of(run(c.name, c.files, c.answers, c.stem)))
            for (const Text& t : p.texts)
                if (t.s.rfind("N = ", 0) == 0) counts.push_back(t.s);
        EXPECT_EQ(counts, c.counts);
    }
}

// The pages that put three caption blocks side by side across the top (the
// faults on the left, the run in the middle, the tensors on the right): a
// title that reaches the middle block is drawn smaller, not over it.  The
// title of the quarry set is 76 characters long; the stress-axis file's
// 60-character title meets the run block from the right.
TEST(PageTexts, CaptionBlocksSideBySideKeepApart) {
    struct Case {
        const char* name;
        std::vector<std::string> files;
        std::string answers;
        std::string stem;
        std::size_t pages;
    };
    const std::string kQuarry = "tests/fixtures/faults/quarry_long_title.txt";
    const std::string kReadQuarry = "\n100\n1000\nquarry_long_title.txt\n99\n99\n\n99\n";
    const std::vector<Case> cases = {
        // Optimal planes of the five axis tensors: a page, then a new one.
        {"optimal_planes",
         {"examples/stress_axes.txt"},
         "\n200\n100\n250\n99\n1000\nstress_axes.txt\n\n\n\n99\n155\n110\n\n\n100\n\n20\n\n99\n9999\n",
         "vok",
         2},
        // Optimal stresses of the quarry faults.
        {"optimal_stresses", {kQuarry}, kReadQuarry + "255\n110\n\n\n20\n\n99\n9999\n", "vok", 1},
        // The theta scan of the tensors a random search kept, ids written.
        {"optimise",
         {kQuarry},
         kReadQuarry + "250\n14\n0\n100\n99\n260\n64\n1\n200\ny\nopt\n20\n\n99\n9999\n",
         "sttoptim",
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<Page> pages = pages_of(run(c.name, c.files, c.answers, c.stem));
        ASSERT_EQ(pages.size(), c.pages);
        for (const Page& p : pages) expect_texts_apart(p);
    }
}

// The segments of a trace in drawing order, each after the texts drawn
// before it: texts[i].second is the number of segments drawn before text i;
// the page of each (0, 1, ...) in text_page and segment_page.
struct Drawing {
    std::vector<std::pair<Text, std::size_t>> texts;
    std::vector<std::array<float, 4>> segments;
    std::vector<int> text_page, segment_page;
};

Drawing drawing_of(const std::string& trace) {
    vok::RecordingDevice measure;
    Drawing d;
    std::istringstream in(trace);
    float size = 12.0f, x = 0.0f, y = 0.0f;
    int page = -1;
    const std::regex text_line(R"(^text (\S+) (\S+) \S+ '(.*)'$)");
    for (std::string l; std::getline(in, l);) {
        std::smatch m;
        std::istringstream w(l);
        std::string op;
        w >> op;
        if (op == "begin_page") {
            ++page;
        } else if (op == "font") {
            size = std::stof(l.substr(l.rfind(' ') + 1));
        } else if (op == "move") {
            w >> x >> y;
        } else if (op == "line") {
            float x1 = 0.0f, y1 = 0.0f;
            w >> x1 >> y1;
            d.segments.push_back({x, y, x1, y1});
            d.segment_page.push_back(page);
            x = x1, y = y1;
        } else if (std::regex_match(l, m, text_line)) {
            const float tx = std::stof(m[1]), ty = std::stof(m[2]);
            const std::string t = m[3];
            d.texts.push_back({{t, tx, ty - 0.25f * size, tx + measure.text_width(t, size), ty + 0.75f * size, size},
                               d.segments.size()});
            d.text_page.push_back(page);
        }
    }
    return d;
}

// Whether the segment passes through the inside of the box (Liang-Barsky).
bool crosses(const std::array<float, 4>& s, const Text& b) {
    float t0 = 0.0f, t1 = 1.0f;
    const float dx = s[2] - s[0], dy = s[3] - s[1];
    const float p[4] = {-dx, dx, -dy, dy};
    const float q[4] = {s[0] - b.x0, b.x1 - s[0], s[1] - b.y0, b.y1 - s[1]};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0.0f) {
            if (q[i] <= 0.0f) return false;
        } else {
            const float r = q[i] / p[i];
            if (p[i] < 0.0f)
                t0 = std::max(t0, r);
            else
                t1 = std::min(t1, r);
        }
    }
    return t0 < t1;
}

// The theta scan of one tensor, ids written: on each axis net the initial
// and the optimised tensor's ids, close together here, are drawn clear of
// each other, and nothing drawn after an id (the other symbol, the marks of
// the scan, which pass through both tensors) crosses it.
TEST(PageTexts, OptimisedTensorIdsAreNotOverdrawn) {
    const std::string answers =
        "\n100\n1000\nquarry_long_title.txt\n99\n99\n\n99\n250\n14\n0\n100\n99\n260\n62\n1\n64\n1\n"
        "200\ny\nopt\n20\n\n99\n9999\n";
    const std::string trace = run("ids", {"tests/fixtures/faults/quarry_long_title.txt"}, answers, "sttoptim");
    const Drawing d = drawing_of(trace);
    std::vector<std::pair<Text, std::size_t>> ids;
    for (const auto& t : d.texts)
        if ((t.first.s == "1" || t.first.s == "6") && t.first.size < 10.0f) ids.push_back(t);
    ASSERT_EQ(ids.size(), 6u);  // tensor 1 and its optimised copy 6 on the S1, S2 and S3 nets
    for (std::size_t i = 0; i < ids.size(); i += 2) {
        const Text &u = ids[i].first, &v = ids[i + 1].first;
        EXPECT_FALSE(u.x0 < v.x1 && v.x0 < u.x1 && u.y0 < v.y1 && v.y0 < u.y1)
            << "ids at (" << u.x0 << ", " << u.y0 << ") and (" << v.x0 << ", " << v.y0 << ")";
    }
    for (const auto& [id, drawn] : ids)
        for (std::size_t k = drawn; k < d.segments.size(); ++k) {
            const auto& s = d.segments[k];
            EXPECT_FALSE(crosses(s, id)) << "id " << id.s << " at (" << id.x0 << ", " << id.y0 << ") crossed by ("
                                         << s[0] << ", " << s[1] << ")-(" << s[2] << ", " << s[3] << ")";
        }
}

// The roses of the tensor display (azimuths, plunges, weighted plunges):
// no tick, ring or bar crosses a label, and the corner labels read whole,
// the data file's name and the weighted plunge's count label included.
// The net heading "North" stands on its tick by design and is left out.
TEST(PageTexts, RoseLabelsWholeAndClearOfTheTicks) {
    const std::string trace =
        run("roses", {"tests/fixtures/tensors/gcmt_2018_40.ndk"}, kNdkTensors + page_answers({205, 206}), "stt");
    const Drawing d = drawing_of(trace);
    int files = 0, weighted = 0;
    for (std::size_t i = 0; i < d.texts.size(); ++i) {
        const Text& t = d.texts[i].first;
        if (!layout_text(t) || t.s == "North") continue;
        files += t.s == "gcmt_2018_40.ndk";
        weighted += t.s == "Plunge weighted N";
        for (std::size_t k = 0; k < d.segments.size(); ++k) {
            if (d.segment_page[k] != d.text_page[i]) continue;
            const auto& s = d.segments[k];
            EXPECT_FALSE(crosses(s, t)) << "'" << t.s << "' at (" << t.x0 << ", " << t.y0 << ") crossed by (" << s[0]
                                        << ", " << s[1] << ")-(" << s[2] << ", " << s[3] << ")";
        }
    }
    EXPECT_EQ(files, 9);     // the azimuth roses of both pages, the plunge roses of the first
    EXPECT_EQ(weighted, 3);  // the three weighted plunge roses
}

// Pages 345 and 346 set four small boxes beside two nets and a Mohr diagram
// 6 cm wide; page 401 has a Mohr diagram of that size too: no line of these
// pages crosses a label (the boxes' titles keep clear of the nets' ticks and
// of the Mohr circles, the Mohr diagram's r0 clear of its outer circle and
// friction lines).  The nets' "North" stands on its tick by design and is
// left out.
TEST(PageTexts, SmallBoxesBesideNetsAndMohrClearOfTheLines) {
    const Drawing d =
        drawing_of(run("beside345", {"tests/fixtures/analysis/west_bohemia_fps.txt", "examples/stress_axes.txt"},
                       kAnalysis + page_answers({345, 346, 401}), "fsxstt"));
    int r0 = 0;
    for (std::size_t i = 0; i < d.texts.size(); ++i) {
        const Text& t = d.texts[i].first;
        if (!layout_text(t) || t.s == "North") continue;
        r0 += t.s == "r0 = 0.30";
        for (std::size_t k = 0; k < d.segments.size(); ++k) {
            if (d.segment_page[k] != d.text_page[i]) continue;
            const auto& s = d.segments[k];
            EXPECT_FALSE(crosses(s, t)) << "page " << d.text_page[i] << ": '" << t.s << "' at (" << t.x0 << ", " << t.y0
                                        << ") crossed by (" << s[0] << ", " << s[1] << ")-(" << s[2] << ", " << s[3]
                                        << ")";
        }
    }
    EXPECT_EQ(r0, 6);  // on the axis net and on the Mohr diagram of each page
}

}  // namespace
