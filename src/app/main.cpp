// vok: interactive analysis of fault-slip data and stress tensors.
#include "app/shell.hpp"
#include "console/stop.hpp"

int main() {
    // Ctrl-C at a question ends the run in order, as the end of the input does.
    vok::stop_on_interrupt();
    return vok::vok_main();
}
