#include "console/stop.hpp"

#include <algorithm>
#include <vector>

#include "console/units.hpp"

namespace vok {
namespace {
std::vector<void (*)()>& closers() {
    static std::vector<void (*)()> v;
    return v;
}
}  // namespace

void stop_run(int status, bool end_block) { throw RunStop{status, end_block}; }

void at_orderly_exit(void (*closer)()) {
    auto& v = closers();
    if (std::find(v.begin(), v.end(), closer) == v.end()) v.push_back(closer);
}

void run_orderly_exit() {
    auto& v = closers();
    for (auto it = v.rbegin(); it != v.rend(); ++it) (*it)();
    units_close_all();
}

}  // namespace vok
