// The console report of histograms: settings, statistics, labels and a
// tab-separated bin table per histogram.
#pragma once

namespace vok {

// Writes histograms init..final on unit iunit.  init outside 1..number in use
// is reported and becomes 1; final above the number in use is reported and
// becomes it; init > final is reported and nothing but the head and closing
// line is written.  An even mode first shows the menu (10 view the set-up, 11
// and 12 the range, 100 write, 99 leave); an odd mode writes at once.  With no
// histogram in use a box says so and nothing is written.
void hstwrite(int iunit, int& init, int& final, int mode);

}  // namespace vok
