// Type look-up, selection dialog and refusal boxes of the data-set type
// handlers.
#include "console/typetable.hpp"

#include <string>

#include "console/datastatus.hpp"
#include "console/fmt.hpp"
#include "console/typeselect.hpp"
#include "console/units.hpp"

namespace vok {
namespace {

void out(const Ln& line) {
    put(iocom.lunout, line);
}

std::string_view name_of(const TypeTable& t, int index) {
    return t.names[index].view();
}

void initial_final(const TypeTable& t, int initial, int final) {
    out(Ln().a("INITIAL DATA TYPE =").a(name_of(t, initial)));
    out(Ln().a("FINAL   DATA TYPE =").a(name_of(t, final)));
}

}  // namespace

int type_index(const TypeTable& t, int id, std::string_view indent) {
    for (int i = 0; i <= t.imax; ++i)
        if (t.ids[i] == id) return i;
    const std::string ind(indent);
    errorhead(t.rid);
    out(Ln().a(std::string(t.dataname) + " data id =").i(id, 4));
    out(Ln().a("NO SUCH DATA TYPE AVALAIBLE"));
    out(Ln().a("==> RESETTING TO:"));
    out(Ln().a(ind + "index =").i(0, 4));
    out(Ln().a(ind + "id    =").i(t.ids[0], 4));
    out(Ln().a(ind + "name  =").a(name_of(t, 0)));
    errortail00();
    return 0;
}

int type_select(const TypeTable& t, int index, int shown) {
    for (;;) {
        submenuhead(t.rid);
        if (iocom.lwito(2)) {
            const int s = shown == kTypeShowSelected ? index : shown;
            typestatus1("CURRENT", t.dataname, name_of(t, s), t.ids[s], s, t.imax, iocom.lunout, 3);
        }
        int id = t.ids[index];
        typeselect1(index, id, t.dataname, t.names, t.ids, t.imax, 25, 0, 0);
        if (index >= 0 && index <= t.imax) return index;
        warninghead(t.rid);
        out(Ln().a("OUT OF BOUNDS TYPE INDEX =").i(index, 4));
        out(Ln().a("RESET TYPE INDEX         =").i(0, 4));
        out(Ln().a("==> BACK TO SELECTION"));
        warningtail00();
        index = 0;
    }
}

void type_setting_refused(const TypeTable& t, int initial, int final) {
    warninghead(t.rid);
    out(Ln().a("DATA TYPE SETTING:"));
    initial_final(t, initial, final);
    out(Ln().a("CANNOT SET THIS TYPE"));
    out(Ln().a("===> NO ACTION"));
    out(Ln().a("===> KEEP INITIAL DATA TYPE"));
    warningtail00();
}

void type_extension_failed(const TypeTable& t, int initial, int final) {
    errorhead(t.rid);
    out(Ln().a("DATA EXTENSION FAILURE:"));
    initial_final(t, initial, final);
    out(Ln().a("===> NO ACTION"));
    errortail00();
}

}  // namespace vok
