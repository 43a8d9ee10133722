// vok: interactive analysis of fault-slip data and stress tensors.
#include "app/shell.hpp"

int main() { return vok::vok_main(); }
