// Fixed-format fault-slip files: the Etchecopar-family and trend-plunge line
// files, Geoframe records and the CMT, FPFIT and HASH catalogues.
//
// These readers are not written yet: each reports FsPath::no_reader, which
// the reading command answers with its "CANNOT READ ... WITH THIS FORMAT"
// box, leaving the set empty.  A reader, once written, opens its file with
// fsread_open, fills nfs, the columns of its format (through the variable
// tables of the current type), titlefs and its column names, and returns
// FsPath::read with its switches, or FsPath::failed with the message of the
// record or stage that could not be read (the file left open).
#include "faults/fsread.hpp"

namespace vok {

FsPathResult fsread_etchecopar(const std::string&, FsHeaderSetup&) {
    return {};
}

FsPathResult fsread_geoframe(const std::string&, FsHeaderSetup&) {
    return {};
}

FsPathResult fsread_cmt(const std::string&, FsHeaderSetup&) {
    return {};
}

FsPathResult fsread_fpfit(const std::string&, FsHeaderSetup&) {
    return {};
}

FsPathResult fsread_hash(const std::string&, FsHeaderSetup&) {
    return {};
}

}  // namespace vok
