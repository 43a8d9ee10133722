// Numbers to text, for labels and messages.  Output texts have the length of
// the string passed (text.size()); the written characters start at its
// first position and the rest is blank.
#pragma once

#include <string>

namespace vok {

void intg2char(std::string& text, int& nchar, int nmax, int ival);
void carinm2(std::string& text, int& nchar, int nmax, int ival);
void real2charf1(std::string& text, int& nchar, int ndec, int nmax, float x);
void careafmp(std::string& text, int& nchar, int ndec, int nmax, float x);
void careafmpn(std::string& text, int m, int n, float x);
void careaempn(std::string& text, int m, int n, float x);
void caream(std::string& text, int m, float x);

}  // namespace vok
