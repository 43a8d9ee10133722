// What callers outside a data set's own library need to know of it: a small
// summary that the fault and tensor libraries fill, so that menu conditions,
// boxes and captions need not read their blocks.
#pragma once

#include <string>
#include <string_view>

namespace vok {

struct DataSummary {
    std::string_view name;  // the data name: "FAULT", "STRESS TENSOR"
    int type_index = 0;     // index of the current type in the type table (0: none)
    int type_id = 0;        // id of the current type (0: no data type)
    std::string type_name;  // name of the current type, blank-padded as stored
    std::string file;       // name of the file the data came from, whole
    std::string title;      // title of the data set, blank-padded as stored
    int count = 0;          // data in the set
};

}  // namespace vok
