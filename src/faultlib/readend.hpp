// How a read of data records ended: one outcome for every record reader of
// the fault library and for the fault, tensor and map readers built on them.
#pragma once

namespace vok {

enum class ReadEnd {
    eof,    // end of the file: records 1..n were read whole
    error,  // a line could not be read or decoded: the caller says which
    limit,  // the storage is full (the file may hold more: see `left`)
};

// What a reader that converts the records as it reads them gives back.
struct RecordsRead {
    ReadEnd end = ReadEnd::eof;
    int n = 0;             // data stored, from element 1 of the arrays
    bool altered = false;  // a datum was repaired or taken with a doubt (each one reported)
    int left = 0;          // limit: data lines left unread
};

}  // namespace vok
