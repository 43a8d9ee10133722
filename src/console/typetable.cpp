// Type look-up, selection dialog and refusal boxes of the data-set type
// handlers.
#include "console/typetable.hpp"

#include <string>

#include "console/datastatus.hpp"
#include "console/fmt.hpp"
#include "console/menu.hpp"
#include "console/typeselect.hpp"
#include "console/units.hpp"

namespace vok {
namespace {

std::string_view name_of(const TypeTable& t, int index) {
    return t.names[index].view();
}

std::string initial_line(const TypeTable& t, int initial) {
    return Ln().j("INITIAL DATA TYPE =").a(name_of(t, initial)).s;
}
std::string final_line(const TypeTable& t, int final) {
    return Ln().j("FINAL   DATA TYPE =").a(name_of(t, final)).s;
}

}  // namespace

int type_index(const TypeTable& t, int id, std::string_view indent) {
    // Scans all imax + 1 entries; the first match wins, so a duplicate id resolves to the lowest
    // index.
    for (int i = 0; i <= t.imax; ++i)
        if (t.ids[i] == id) return i;
    // An unknown id falls back to entry 0, and the box shows entry 0's id and name as the reset.
    no_such_type_box(t.rid, t.dataname, id, 0, t.ids[0], name_of(t, 0), indent);
    return 0;
}

int type_select(const TypeTable& t, int index, int shown) {
    for (;;) {
        submenuhead(t.rid);
        if (iocom.lwito(2)) {
            // With kTypeShowSelected the block follows index, so after a bounds reset it shows
            // entry 0.
            const int s = shown == kTypeShowSelected ? index : shown;
            typestatus1("CURRENT", t.dataname, name_of(t, s), t.ids[s], s, t.imax, iocom.lunout, 3);
        }
        int id = t.ids[index];
        // Mode 0 is even, so typeselect1 always shows its menu. ihead 0 leaves out its head, which
        // submenuhead has already printed, and nchar 25 shows whole names.
        typeselect1(index, id, t.dataname, t.names, t.ids, t.imax, 25, 0, 0);
        if (index >= 0 && index <= t.imax) return index;
        warning_box(t.rid, {"OUT OF BOUNDS TYPE INDEX = " + fmt_i(index, 4),
                            "RESET TYPE INDEX         = " + fmt_i(0, 4), "==> BACK TO SELECTION"});
        // The loop repeats the whole dialog from entry 0 until typeselect1 returns an index within
        // 0..imax.
        index = 0;
    }
}

void type_setting_refused(const TypeTable& t, int initial, int final) {
    warning_box(t.rid, {"DATA TYPE SETTING:", initial_line(t, initial), final_line(t, final), "CANNOT SET THIS TYPE",
                        "===> NO ACTION", "===> KEEP INITIAL DATA TYPE"});
}

void type_extension_failed(const TypeTable& t, int initial, int final) {
    error_box(t.rid, {"DATA EXTENSION FAILURE:", initial_line(t, initial), final_line(t, final), "===> NO ACTION"});
}

}  // namespace vok
