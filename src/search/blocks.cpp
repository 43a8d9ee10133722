/*
 * Defines the random search and optimisation settings blocks with their start-up labels, and
 * restores both by assigning freshly constructed ones.
 */
#include "search/blocks.hpp"

namespace vok {

Ransearch::Ransearch() : plotfile(std::string_view("random.tensor.ps")) {
    plotnam(1) = std::string_view("FAULT DATA");
    plotnam(2) = std::string_view("S1");
    plotnam(3) = std::string_view("S2");
    plotnam(4) = std::string_view("S3");
}

Ransearch ransearch;

Optimset::Optimset() : plotfile(std::string_view("sttoptim.ps")) {
    plotnam(1) = std::string_view("S1");
    plotnam(2) = std::string_view("S2");
    plotnam(3) = std::string_view("S3");
}

Optimset optimset;

// Assigning a new object resets every field, plot names and labels included.
void search_reset() {
    ransearch = Ransearch{};
    optimset = Optimset{};
}

}  // namespace vok
