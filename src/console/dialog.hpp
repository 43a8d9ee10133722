// Prompt dialogs: ask the user for one value on the standard input unit.
//
// Every dialog follows one protocol: at output level 2 a dot line, the
// "Enter" line with the prompt, the interval and default lines, one answer
// line, an error box and a new pass for an answer that cannot be read or
// lies outside the interval, and the echo of the accepted value.
//
// A caller may pass one variable as value and default: the default line
// shows it before the answer is read, an empty answer keeps it, any other
// answer replaces it.  The default is taken on entry and stays the same for
// every pass, so an answer refused by an interval is never offered as the
// next default.  Text
// values have the length of the string passed (cval.size()); the answer is
// cut or blank-filled to it.  ier is always 0.  At the end of a command file
// the keyboard takes over and the question is asked again; at the end of the
// keyboard input the run ends in order (RunStop).  Numbers are read strictly:
// NaN, Inf and integers beyond 32 bits are unreadable answers.
#pragma once

#include <string>
#include <string_view>

#include "console/ftext.hpp"

namespace vok {

void ininteg1(int& ival, std::string_view prompt, int& ier);
void inintegdef(int& ival, std::string_view prompt, int idef, int& ier);
void inintegvin1(int& ival, std::string_view prompt, int ivmin, int ivmax, int& ier);
void inintegvindef(int& ival, std::string_view prompt, const int& idef, int ivmin, int ivmax, int& ier);
void inrealdef(float& val, std::string_view prompt, float def, int& ier);
void inrealvindef(float& val, std::string_view prompt, const float& def, float vmin, float vmax, int& ier);
void inchar1(std::string& cval, std::string_view prompt, int& ier);
void inchardef(std::string& cval, std::string_view prompt, std::string_view cdef, int& ier);
// inchardef for file names: the whole answer counts and name takes its
// length, trailing blanks dropped, so that no name is cut.
void inchardefname(std::string& name, std::string_view prompt, std::string_view cdef, int& ier);
void inlogicdef(bool& lval, std::string_view prompt, bool ldef, int& ier);
// The yes/no dialog on the caller's units, at every output level; the end of
// iunin's input (other than the standard input unit) takes the default.
void inlogicdef2(bool& lval, std::string_view prompt, bool ldef, int iunin, int iunout, int& ier);

template <int N>
void inchar1(FText<N>& cval, std::string_view prompt, int& ier) {
    std::string s = cval.str();
    inchar1(s, prompt, ier);
    cval = s;
}
template <int N>
void inchardef(FText<N>& cval, std::string_view prompt, std::string_view cdef, int& ier) {
    std::string s = cval.str();
    inchardef(s, prompt, std::string(cdef), ier);
    cval = s;
}

// Older dialogs with their own layouts.  ininteg, inreal and inchar show the
// current value, read from iunin and write on iunout at every level (the end
// of a unit other than the standard input keeps the current value);
// inintegdefnp asks on the standard units.
void ininteg(int& ival, std::string_view prompt, int iunin, int iunout, int& ier);
void inreal(float& val, std::string_view prompt, int iunin, int iunout, int& ier);
void inchar(std::string& cval, std::string_view prompt, int iunin, int iunout, int& ier);
void inintegdefnp(int& ival, std::string_view prompt, int idef, int& ier);

}  // namespace vok
