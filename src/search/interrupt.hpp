// Ctrl-C (SIGINT) during a long computation: while a watch lives, the
// interrupts are counted instead of ending the program, so that the
// computation can stop at a point of its choosing (the random search stops
// after the batch in progress at the first one, and ends the run in order
// at the second).  Outside a watch Ctrl-C ends the run in order at the next
// answer read (the program-wide rule of the console's stop).
#pragma once

#include <csignal>

namespace vok {

class InterruptWatch {
  public:
    // Starts counting from 0 (one watch at a time).
    InterruptWatch();
    // Gives SIGINT back its previous action.
    ~InterruptWatch();
    InterruptWatch(const InterruptWatch&) = delete;
    InterruptWatch& operator=(const InterruptWatch&) = delete;

    // Interrupts received since the watch began.
    int count() const;

  private:
    struct sigaction old_ {};
    bool installed_ = false;
};

}  // namespace vok
