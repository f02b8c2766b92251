// Procedure files of an airport: the first byte picks the kind (0-25); the rest is the Permanent file, and
// past a NUL byte the Supplemental one. The small test database (navaids, runways of KTST) resolves names.
#include <cstring>
#include <string>

#include "frame/startup.h"
#include "fuzz_support.h"
#include "navdb/loaders.h"
#include "navdb/nav_tables.h"
#include "navdb/procedure_reader.h"
#include "navdb/procedures.h"

namespace {

// Runs the procedure reader on the files of one airport, KTST, and walks the list it builds. The
// set-up happens once: it copies the navaid and airport fixtures under a scratch root, loads them
// and saves the module state. Every later step depends on that root. Each input restores the
// state, writes its files, reads one kind, checks the links and frees the list again.
const char* const kFolder[10] = {"SID", "SID", "STAR", "STAR", "STAR", "STAR", "STAR", "STAR", "STAR", "STAR"};
const char* const kExtension[10] = {"sid", "sidtrs", "star", "startrs", "app", "apptrs", "star", "startrs", "app", "apptrs"};

bool terminated(const char* field, size_t size) { return std::memchr(field, 0, size) != nullptr; }
// A macro, so that sizeof sees the whole array member; a pointer passed here would give the
// pointer's size instead.
#define TERMINATED(f) terminated(f, sizeof(f))

void check_leg(const ProcedureLeg* leg) {
    FUZZ_CHECK(TERMINATED(leg->name) && TERMINATED(leg->display_name) && TERMINATED(leg->transition));
    FUZZ_CHECK(TERMINATED(leg->fix_ident) && TERMINATED(leg->navaid_freq) && TERMINATED(leg->navaid_ident));
    FUZZ_CHECK(TERMINATED(leg->path_terminator));
}

// Procedures chained both ways through their first legs, each with a leg chain consistent both ways.
void check_list(const ProcedureLeg* head) {
    const ProcedureLeg* prev_proc = nullptr;
    int procs = 0;
    for (const ProcedureLeg* p = head; p; prev_proc = p, p = p->next_proc) {
        // The cap turns a chain that loops back on itself into a failed check instead of an
        // endless walk.
        FUZZ_CHECK(++procs <= 100000);
        FUZZ_CHECK(p->prev_proc == prev_proc);
        FUZZ_CHECK(p->prev_leg == nullptr);
        const ProcedureLeg* prev = p;
        int legs = 0;
        check_leg(p);
        for (const ProcedureLeg* l = p->next_leg; l; prev = l, l = l->next_leg) {
            FUZZ_CHECK(++legs <= 100000);
            FUZZ_CHECK(l->prev_leg == prev);
            // Only a procedure's first leg carries links to other procedures; the legs behind it
            // must leave both null.
            FUZZ_CHECK(l->next_proc == nullptr && l->prev_proc == nullptr);
            check_leg(l);
        }
    }
}

std::string g_root;

void set_up() {
    g_root = fuzz::scratch_dir() + "/JexaData";
    std::snprintf(g_navdata_root, sizeof g_navdata_root, "%s", g_root.c_str());
    std::string fixtures = std::string(JEXA_SOURCE_DIR) + "/tests/fixtures/navdb/procdb/navdata/Permanent/";
    for (const char* f : {"wpNavAID.txt", "wpNavAPT.txt"}) {
        std::string text = fuzz::read_file(fixtures + f);
        fuzz::write_file(g_root + "/navdata/Permanent/" + f, reinterpret_cast<const uint8_t*>(text.data()), text.size());
    }
    load_wpnav_navaids(1);
    clear_runway_table();
    load_wpnav_runways(1);
    fuzz::save_module_state(&g_procedure_lists[0]);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The static initialiser runs the set-up on the first input only.
    static bool ready = (set_up(), true);
    (void)ready;
    if (size < 1) return 0;
    fuzz::restore_module_state();
    int32_t kind = data[0] % kProcedureKinds;
    const uint8_t* text = data + 1;
    size_t n = size - 1;
    const uint8_t* nul = static_cast<const uint8_t*>(std::memchr(text, 0, n));
    size_t perm_size = nul ? static_cast<size_t>(nul - text) : n;
    // Kinds from 10 up reuse the ten folders and extensions: kind 13 gives index 3, so
    // STAR/KTST.startrs.
    std::string relative = std::string(kFolder[kind % 10]) + "/KTST." + kExtension[kind % 10];
    fuzz::write_file(g_root + "/navdata/Permanent/" + relative, text, perm_size);
    std::string supp = g_root + "/navdata/Supplemental/" + relative;
    // With the bytes A B NUL C after the kind, n is 4 and perm_size 2, which leaves 4 - 2 - 1 = 1
    // byte for this file. Without a NUL, the file an earlier input wrote has to go, or it would
    // still be there for this one.
    if (nul)
        fuzz::write_file(supp, nul + 1, n - perm_size - 1);
    else
        std::remove(supp.c_str());

    procedure_file_read(kind, "KTST");
    check_list(g_procedure_lists[kind]);

    // Back to no lists, as the saved state has them.
    while (g_procedure_lists[kind]) procedure_list_free(kind, g_procedure_lists[kind]);
    procedure_release_retired(kind);
    return 0;
}
