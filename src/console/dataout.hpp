// The output file of a data writing command (fault data, stress tensors) and
// the menu loop around it.
//
// The file is opened as a new file through the opening dialog (at the
// keyboard an existing file is replaced only when the user agrees; under a
// command file it is a failed open).  It stays open between the writes of one
// run of the command, so that a further write appends a whole block to it; it
// is flushed after each block and closed on the user's answer, on leaving the
// command, after a failure and at the orderly end of the run.  A file that
// cannot be opened, written or closed is reported ("OUTPUT FILE HAS NOT BEEN
// WRITTEN") and nothing says "WRITING COMPLETED" after a failed write.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "console/boxes.hpp"
#include "console/ftext.hpp"
#include "console/menu.hpp"

namespace vok {

struct DataOutput {
    RoutineId who;                  // heads and boxes of the command
    int unit;                       // the file's unit
    std::string_view prompt;        // words of the opening dialog, e.g. "fault data output"
    std::string_view default_name;  // the name shown until a file is opened
    int name_width;                 // field of the name in menus and reports (whole when longer)
    void (*at_exit)();              // closes this output; registered for the orderly exit
    bool cancellable = false;       // an empty name answer or 99 cancels a write ("WRITING CANCELLED")
    bool ask_close = true;          // after a block: ask "close output file"; else close at once
    std::string_view appended = "==>  data will be appended to it";  // second line of the append warning
    bool open = false;                                               // the file is open on `unit`
    std::string name{default_name};                                  // the file's name, never cut
};

// The name in its field: blank-padded to name_width, whole when longer.
std::string dataout_name_field(const DataOutput& o);

// Closes an open file without a word (the orderly exit).
void dataout_close_quietly(DataOutput& o);
// Leaving the command: closes an open file and says so ("output file <name>
// closed" in a frame of its own, or the error box of a failed close).
void dataout_leave(DataOutput& o);

// Writes one block: to the open file after the warning that it is appended
// ("is already opened"), or else to a new file opened through the dialog
// under the proposed name.  write(unit) writes the block and returns false
// when a line could not be written.  After a complete block: the report of
// the ndata data saved (none when ndata is below 0) and the question "close
// output file" (default yes; without ask_close the file is closed).  False
// when the file could not be opened, written or flushed: the box is printed,
// the file is closed and the command should end.  A cancelled opening says
// "WRITING CANCELLED" and gives true: nothing failed.
bool dataout_write(DataOutput& o, const std::string& proposed, const std::function<bool(int unit)>& write, int ndata);

// What a menu answer 0 did.
enum class Wrote {
    block,    // a block was written: the next default answer leaves
    refused,  // nothing was written (the command said why)
    failed,   // the file could not be opened or written: the command ends
};

// The menu of a writing command: head lines of the caller (set up by
// `lines`), then the layouts 1..nfmt (names[0..nfmt-1]), EXIT (99) and
// WRITE (0) as items.
Menu dataout_menu_table(const DataOutput& o, int nfmt, const FText<30>* names, const std::function<void(Menu&)>& lines);

// The menu loop of a writing command.  menu() builds the menu; the answer to
// "command" has the default 0 (write), or 99 (leave) after a written block.
// 1..nfmt makes that layout current (ifmt); 0 runs write(); 99 leaves, closing
// an open file ("output file <name> closed" in a frame of its own); any other
// answer gives the warning "UNKNOWN ANSWER !".  Returns when the user leaves
// or a write failed.  The name shown is the default name until a file is
// opened.
void dataout_menu(DataOutput& o, int nfmt, int& ifmt, const std::function<Menu()>& menu,
                  const std::function<Wrote()>& write);

}  // namespace vok
