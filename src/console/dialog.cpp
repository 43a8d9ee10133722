#include "console/dialog.hpp"
