// Reading a recorded device trace back as polylines and texts.
#pragma once

#include <sstream>
#include <string>
#include <vector>

namespace vok::test {

struct Pt {
    double x, y;
};
struct Trace {
    std::vector<std::vector<Pt>> lines;  // one per move
    std::vector<std::string> texts;      // the quoted strings of the text calls
    std::vector<Pt> text_at;             // their anchors as the device got them
    int colours = 0;                     // stroke colour changes
};

inline Trace parse_trace(const std::string& t) {
    Trace r;
    std::istringstream in(t);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream l(line);
        std::string op;
        l >> op;
        Pt p{};
        if (op == "move") {
            l >> p.x >> p.y;
            r.lines.push_back({p});
        } else if (op == "line" && !r.lines.empty()) {
            l >> p.x >> p.y;
            r.lines.back().push_back(p);
        } else if (op == "text") {
            double angle = 0;
            l >> p.x >> p.y >> angle;
            const auto a = line.find('\''), b = line.rfind('\'');
            r.texts.push_back(line.substr(a + 1, b - a - 1));
            r.text_at.push_back(p);
        } else if (op == "stroke_rgb") {
            ++r.colours;
        }
    }
    return r;
}

}  // namespace vok::test
