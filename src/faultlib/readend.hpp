// How a read of data records ended: one outcome for every record reader of
// the fault library and for the fault, tensor and map readers built on them.
#pragma once

namespace vok {

enum class ReadEnd {
    eof,    // end of the file: records 1..n were read whole
    error,  // a line could not be read or decoded: the caller says which
    limit,  // the storage is full and more non-blank lines follow
};

}  // namespace vok
