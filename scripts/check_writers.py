#!/usr/bin/python3
"""Fails when a `g_` record that the module reads (src/) has no write anywhere in src/ or host/: a value that
nobody writes shows its initial value forever, and a test that sets the record itself hides that.

  check_writers.py [--build DIR] [--root DIR] [--jobs N] [--verbose]

Parses every unit of src/ and host/ listed in DIR/compile_commands.json (default build/test) with libclang.
A write is an assignment (plain or compound), an increment or decrement, a non-const reference or pointer
taken (passed to a call, bound to a reference, returned by reference, stored in a pointer: memcpy and
std::fill count so), or a non-const member function called on it (an atomic's store). Members and elements
count for their record. Not writes: the definition's initialiser, the unit's LOAD_VALUES(...) list, and the
resets, which put a record back to its default rather than give it a value."""
import argparse
import json
import multiprocessing
import os
import re
import shlex
import sys

try:
    from clang import cindex
except ImportError:
    # The bindings come with the system's python3-clang (scripts/bootstrap.sh); another interpreter on the
    # PATH (a pyenv shim) lacks them, so hand the run to the system one rather than fail without a word.
    SYSTEM_PYTHON = "/usr/bin/python3"
    if os.path.realpath(sys.executable) != os.path.realpath(SYSTEM_PYTHON) and os.access(SYSTEM_PYTHON, os.X_OK):
        os.execv(SYSTEM_PYTHON, [SYSTEM_PYTHON, os.path.abspath(__file__)] + sys.argv[1:])
    sys.exit("check_writers: the libclang Python bindings are missing: install python3-clang "
             "(scripts/bootstrap.sh does)")

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))

# Records read that nothing writes yet, each with the reason: the subsystem still to be built that writes it,
# the built one that still owes its writer, or that no writer is given. The list only shrinks: a record
# written since fails the check until it leaves the list.
WAITING = {
    "g_adf1_bearing_base": "no writer is given: the token term is the whole bearing, -10000 for none; read as 0",
    "g_adf2_bearing_base": "no writer is given: the token term is the whole bearing, -10000 for none; read as 0",
    "g_adf_status_flag": "no writer is given: read as its default",
    "g_aoa_disagree": "no writer is given: the air data carry one angle of attack, no second source to compare",
    "g_aoa_failed": "no writer is given: the flight-control step names no condition for it",
    "g_at_disc_switch_failed": "no writer is given: the failure table has no A/T disconnect switch failure",
    "g_at_servo_engaged": "no writer is given: the autothrottle names no servo engagement of its own",
    "g_bank_upset": "no writer is given: the warnings name no bank-angle upset logic; read as clear",
    "g_bleed_trip_conditions": "no writer is given: the bleed logic names no two trip conditions",
    "g_buffet_margin_speed": "no writer is given: the flap system keeps no buffet-margin speed",
    "g_cdu_rte_page_route": "no writer is given: read as its default",
    "g_circuit_breaker_companion": "zeroed by the start-up only; no writer is given",
    "g_circuit_breakers": "written only by the start-up, which closes every breaker; no control pulls one",
    "g_clock_failed": "no writer is given: read as its default",
    "g_control_limit_flag": "no writer is given: read as its default",
    "g_crossfeed_failed_closed": "no writer is given: the failures hold the valve stuck open only",
    "g_descent_floor_alt": "no writer is given: read as its default",
    "g_engine_full_forward_lever": "no writer is given: the thrust step keeps it without saying how it is found",
    "g_engine_idle_lever": "no writer is given: the thrust step keeps it without saying how it is found",
    "g_engine_start_flag": "no writer is given: the start step names no condition for its start flag",
    "g_flaps_up_hold": "no writer is given: read as its default",
    "g_flight_control_source_flags": "no writer is given: the flight-control step names no condition for its two source flags",
    "g_gps_installed": "no writer is given: read as its default (fitted)",
    "g_heading_law_position_sign": "no writer is given: read as its default",
    "g_held_trim": "no writer is given: the flight-control step names no value for it",
    "g_hgs_test_state": "no writer is given: the HGS test key reads its held state 2, no control names it; read as idle",
    "g_irs_status_pair": "no writer is given: read as its default",
    "g_lever_min_fraction": "no writer is given: the thrust step keeps it without saying how it is found",
    "g_lever_recording": "no writer is given: the engine state step names no condition for it",
    "g_morse_sound": "the Morse player's own state, changed through its member calls",
    "g_nav1_course_line": "no writer is given: read as its default",
    "g_nav2_course_line": "no writer is given: read as its default",
    "g_nav_gs_inhibit": "no writer is given: read as its default",
    "g_nav_loc_inhibit": "no writer is given: read as its default",
    "g_nav_radio_pairs": "no writer is given: read as its default",
    "g_on_taxiway_alert": "no writer is given: the runway awareness speaks ON TAXIWAY and names no display flag",
    "g_pitch_tuning_mode": "no writer is given: the pitch test switch always shows its OFF form",
    "g_rated_n1_limit": "no writer is given: the thrust step keeps it without saying how it is found",
    "g_reverse_enabled": "no writer is given: the engine state step names no condition for it",
    "g_rudder_command": "no writer is given: the flight-control step names no value for it",
    "g_rudder_limit_active": "no writer is given: the flight-control step names no condition for it",
    "g_rudder_limiter": "no writer is given: the flight-control step names no condition for it",
    "g_short_runway_alert": "no writer is given: the runway awareness speaks SHORT RUNWAY and names no display flag",
    "g_short_runway_alert_2": "no writer is given: the runway awareness speaks SHORT RUNWAY and names no display flag",
    "g_speed_limits": "no writer is given: the speed-limit logic names no low-speed reference nor aural-priority flag",
    "g_stall_warn_valid": "no writer is given: the flight-control step names no condition for it",
    "g_toga_inhibit": "no writer is given: read as its default",
    "g_toga_switch_failed": "no writer is given: the failure table has no TO/GA switch failure",
    "g_toga_takeoff_flag": "no writer is given: the TO/GA logic names no condition for it",
    "g_trim_high_rate": "no writer is given: the flight-control step names no condition for it",
    "g_vor1_bearing_base": "no writer is given: the token term is the whole bearing, -10000 for none; read as 0",
    "g_vor2_bearing_base": "no writer is given: the token term is the whole bearing, -10000 for none; read as 0",
    "g_wxr_control": "no writer is given: no control names the weather radar's TEST position",
}

# Records that two subsystems write, each in its own folder, with the reason.
SHARED = {
    "g_display_units": "the seven display units: their own step draws them and keeps their sweeps, the displays' selection (systems) sets each half's format and page, the panels and the saved state set the brightness, the GPWS self-test raises the attention flag, the standby instrument's step blanks its own unit",
    "g_obstacles": "the obstacle table: the navigation data's loader fills it, and the GPWS obstacle scanner keeps each obstacle's near flag and samples its ground elevation once from the terrain tiles",
    "g_doors": "the doors' open flags: the door step and the crew's toggles move them, and the simulator's mirror sets the four exits' flags back from the simulator every update, so that its own exit state wins",
    "g_cdu_page_group": "the page a CDU shows: its keys select it, and the FMC's route entries (HOLD, FIX INFO, SELECT DESIRED, the RTA) bring up the page they go on",
    "g_cdu_subpage": "the page's sheet a CDU shows: its keys turn it, and the FMC's entries and predictions and the flight phase bring up the sheet that now applies",
    "g_scratchpad": "the CDU's scratchpad: its keys type into it, the FMC's route entries clear the entry they take or put their message there, and the autoflight puts a new MCP altitude there for the CRZ page",
    "g_state_mutex": "the module-wide state lock: every thread takes it around the records it shares with the others",
}

# Records still written from outside their owner's folder (owner <- the other writers), to move behind the owner's
# operations or into the folder that writes them. The list only shrinks.
MOVING = {
}

# Hooks through which tests watch the module; the running module leaves them empty.
TEST_HOOKS = {
    "g_cdu_key_observer": "set by tests only",
    "g_chain_observer": "set by tests only",
    "g_du_render_observer": "set by tests only",
    "g_sound_play_observer": "set by tests only",
}

# Functions that give records back their defaults; their writes do not make a record live.
RESET_FUNCTION = re.compile(r"(^|_)(reset|defaults?|clear_all|init_defaults)(_|$)")
# Button and test handlers named for what the crew resets are writers, not resets.
NOT_RESET = re.compile(r"(_press|_release|_key|_test)$")

K = cindex.CursorKind
TRANSPARENT = {K.UNEXPOSED_EXPR, K.PAREN_EXPR, K.ARRAY_SUBSCRIPT_EXPR, K.MEMBER_REF_EXPR,
               K.CXX_STATIC_CAST_EXPR, K.CXX_CONST_CAST_EXPR, K.CSTYLE_CAST_EXPR, K.CXX_REINTERPRET_CAST_EXPR,
               K.CXX_FUNCTIONAL_CAST_EXPR, K.CONDITIONAL_OPERATOR}
ASSIGN_OPS = {"=", "+=", "-=", "*=", "/=", "%=", "&=", "|=", "^=", "<<=", ">>="}


def compile_args(entry):
    args = entry["arguments"] if "arguments" in entry else shlex.split(entry["command"])
    out, skip = [], False
    for a in args[1:]:
        if skip:
            skip = False
            continue
        if a in ("-o", "-MF", "-MT", "-MQ"):
            skip = True
            continue
        if a in ("-c",) or a == entry["file"] or a.endswith(os.path.basename(entry["file"])) and not a.startswith("-"):
            continue
        if a.startswith(("-W", "-fdiagnostics", "-fsanitize", "-flto", "-fno-semantic")):
            continue
        out.append(a)
    return out + ["-Wno-everything", "-ferror-limit=0"]


def is_nonconst_target(t):
    """A reference or pointer type through which the record can be changed."""
    t = t.get_canonical()
    if t.kind in (cindex.TypeKind.LVALUEREFERENCE, cindex.TypeKind.POINTER):
        return not t.get_pointee().is_const_qualified()
    if t.kind in (cindex.TypeKind.CONSTANTARRAY, cindex.TypeKind.INCOMPLETEARRAY):
        # A parameter written as an array is a pointer.
        return not (t.is_const_qualified() or t.element_type.is_const_qualified())
    return False


def operator_between(cursor, first):
    """The operator token of a binary operator, after its left operand."""
    end = first.extent.end.offset
    for tok in cursor.get_tokens():
        if tok.extent.start.offset >= end and tok.kind == cindex.TokenKind.PUNCTUATION:
            return tok.spelling
    return ""


def unary_operator(cursor):
    toks = [t.spelling for t in cursor.get_tokens()]
    if not toks:
        return ""
    if toks[0] in ("++", "--", "&", "*", "-", "!", "~", "+"):
        return toks[0]
    if toks[-1] in ("++", "--"):
        return toks[-1]
    return ""


def classify(stack):
    """'write' or 'read' for the reference at the top of the stack (cursor, child index) pairs."""
    i = len(stack) - 1
    node = stack[i][0]
    while i > 0:
        parent, _ = stack[i - 1]
        index = stack[i][1]
        kind = parent.kind
        if kind in TRANSPARENT:
            if kind == K.ARRAY_SUBSCRIPT_EXPR and index != 0:
                return "read"   # an index, not the array
            if kind == K.CONDITIONAL_OPERATOR and index == 0:
                return "read"
            if kind == K.UNEXPOSED_EXPR and is_pointer_to_const(parent):
                return "read"
            if kind == K.MEMBER_REF_EXPR:
                ref = parent.referenced
                if ref is not None and ref.kind == K.CXX_METHOD:
                    # A member function called on the record: non-const ones change it.
                    return "read" if ref.is_const_method() or ref.is_static_method() else "write"
            node = parent
            i -= 1
            continue
        if kind == K.COMPOUND_ASSIGNMENT_OPERATOR:
            return "write" if index == 0 else "read"
        if kind == K.BINARY_OPERATOR:
            if index == 0 and operator_between(parent, node) in ASSIGN_OPS:
                return "write"
            return "read"
        if kind == K.UNARY_OPERATOR:
            op = unary_operator(parent)
            if op in ("++", "--"):
                return "write"
            if op in ("&", "*"):
                node = parent
                i -= 1
                continue
            return "read"
        if kind == K.CALL_EXPR:
            return call_use(parent, node)
        if kind == K.VAR_DECL:
            return "write" if is_nonconst_target(parent.type) else "read"
        if kind == K.RETURN_STMT:
            fn = enclosing_function(stack, i - 1)
            return "write" if fn is not None and is_nonconst_target(fn.result_type) else "read"
        if kind == K.CXX_FOR_RANGE_STMT:
            var = next((c for c in parent.get_children() if c.kind == K.VAR_DECL), None)
            return "write" if var is not None and is_nonconst_target(var.type) else "read"
        if kind == K.INIT_LIST_EXPR:
            # An aggregate's reference member bound to the record, or a pointer element taken from it.
            fields = list(parent.type.get_canonical().get_fields())
            if index < len(fields):
                return "write" if is_nonconst_target(fields[index].type) else "read"
            return "write" if is_nonconst_target(node.type) else "read"
        return "read"
    return "read"


def is_pointer_to_const(cast):
    t = cast.type.get_canonical()
    return t.kind == cindex.TypeKind.POINTER and t.get_pointee().is_const_qualified()


def enclosing_function(stack, i):
    while i >= 0:
        c = stack[i][0]
        if c.kind in (K.FUNCTION_DECL, K.CXX_METHOD, K.FUNCTION_TEMPLATE, K.LAMBDA_EXPR):
            return c if c.kind != K.LAMBDA_EXPR else None
        i -= 1
    return None


def call_use(call, arg):
    """How a call uses an argument made from the record."""
    fn = call.referenced
    args = list(call.get_arguments())
    index = next((n for n, a in enumerate(args) if a.extent == arg.extent), None)
    if fn is None:
        return "write" if is_nonconst_target(arg.type) else "read"
    if index is None:
        # The object of an operator call written as a member (a[i], a = b): the method decides.
        if fn.kind == K.CXX_METHOD:
            return "read" if fn.is_const_method() or fn.is_static_method() else "write"
        return "read"
    if fn.kind == K.CXX_METHOD and call.spelling.startswith("operator") and not fn.is_static_method():
        # An overloaded operator's first argument is its object.
        if index == 0:
            return "read" if fn.is_const_method() else "write"
        index -= 1
    params = list(fn.type.argument_types()) if fn.type.kind == cindex.TypeKind.FUNCTIONPROTO else []
    if index < len(params):
        p = params[index]
        if p.kind == cindex.TypeKind.RVALUEREFERENCE:
            # A forwarding reference binds a non-const lvalue as T&.
            return "write" if not arg.type.is_const_qualified() and "&&" in p.spelling and \
                fn.kind == K.FUNCTION_TEMPLATE else "read"
        return "write" if is_nonconst_target(p) else "read"
    # Variadic tail (printf, ...): pointers may be written (sscanf).
    return "write" if is_nonconst_target(arg.type) else "read"


def load_values_spans(path):
    """Byte ranges of the LOAD_VALUES(...) lists of a file."""
    try:
        text = open(path, "rb").read().decode("utf-8", "replace")
    except OSError:
        return []
    spans = []
    for m in re.finditer(r"\bLOAD_VALUES(_RELEASE)?\s*\(", text):
        depth, j = 0, m.end() - 1
        while j < len(text):
            if text[j] == "(":
                depth += 1
            elif text[j] == ")":
                depth -= 1
                if depth == 0:
                    break
            j += 1
        spans.append((m.start(), j))
    return spans


def is_record(decl):
    if decl is None or decl.kind != K.VAR_DECL or not decl.spelling.startswith("g_"):
        return False
    if decl.type.is_const_qualified():
        return False   # a constant, not a record
    parent = decl.semantic_parent
    return parent is not None and parent.kind in (K.TRANSLATION_UNIT, K.NAMESPACE, K.STRUCT_DECL, K.CLASS_DECL)


def record_key(decl):
    parts, p = [decl.spelling], decl.semantic_parent
    while p is not None and p.kind in (K.NAMESPACE, K.STRUCT_DECL, K.CLASS_DECL):
        if p.spelling:
            parts.append(p.spelling)
        p = p.semantic_parent
    return "::".join(reversed(parts))


def scan_unit(job):
    path, args, tree_roots, src_root = job
    index = cindex.Index.create()
    try:
        tu = index.parse(path, args=args, options=cindex.TranslationUnit.PARSE_INCOMPLETE)
    except cindex.TranslationUnitLoadError as e:
        return {"error": f"{path}: {e}"}
    fatal = [d for d in tu.diagnostics if d.severity >= cindex.Diagnostic.Fatal]
    if fatal:
        return {"error": f"{path}: {fatal[0]}"}
    spans = {}
    uses = {}   # (file, offset) -> (record, 'read'|'write', reset, in_src)
    aliases = set()

    def mine(f):
        return f is not None and any(f.startswith(r) for r in tree_roots)

    def walk(cursor, stack, fn_name):
        for n, child in enumerate(cursor.get_children()):
            loc = child.location
            f = loc.file.name if loc.file else None
            if f is not None and not mine(os.path.realpath(f)):
                continue
            if child.kind in (K.FUNCTION_DECL, K.CXX_METHOD, K.CONSTRUCTOR, K.FUNCTION_TEMPLATE):
                name = child.spelling
            else:
                name = fn_name
            stack.append((child, n))
            if child.kind == K.DECL_REF_EXPR:
                decl = child.referenced
                if is_record(decl) and f is not None:
                    real = os.path.realpath(f)
                    if real not in spans:
                        spans[real] = load_values_spans(real)
                    off = loc.offset
                    if not any(a <= off <= b for a, b in spans[real]):
                        use = classify(stack)
                        reset = bool(name and RESET_FUNCTION.search(name) and not NOT_RESET.search(name))
                        home = decl.canonical.location.file
                        home = os.path.realpath(home.name) if home is not None else ""
                        uses[(real, off)] = (record_key(decl), use, reset, real.startswith(src_root), home)
            elif child.kind == K.VAR_DECL and is_record(child) and child.type.kind == cindex.TypeKind.LVALUEREFERENCE:
                # A reference record names storage the module refreshes under another record's name.
                aliases.add(record_key(child))
            walk(child, stack, name)
            stack.pop()

    walk(tu.cursor, [(tu.cursor, 0)], None)
    return {"uses": [(k[0], k[1], *v) for k, v in uses.items()], "aliases": sorted(aliases)}


def top_folder(path, src_root):
    """The folder under src/ that a file lies in; None outside src/."""
    if not path.startswith(src_root):
        return None
    rel = path[len(src_root):]
    return rel.split(os.sep)[0] if os.sep in rel else None


def foreign_writes(uses, src_root):
    """Writes of each record from a folder of src/ other than the one that declares it: record -> {folder: [(file,
    offset)]}, and each such record's owner folder. A reset counts: putting another folder's record back is changing it."""
    out, owners = {}, {}
    for (f, off), (rec, use, reset, in_src, home) in uses.items():
        if use != "write" or not in_src:
            continue
        owner, here = top_folder(home, src_root), top_folder(f, src_root)
        if owner is None or here is None or owner == here:
            continue
        out.setdefault(rec, {}).setdefault(here, []).append((f, off))
        owners[rec] = owner
    return out, owners


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--build", default=os.path.join(ROOT, "build/test"))
    ap.add_argument("--root", default=ROOT, help="the source tree (its src/ and host/)")
    ap.add_argument("--jobs", type=int, default=min(8, os.cpu_count() or 1))
    ap.add_argument("--verbose", action="store_true")
    ap.add_argument("--owners", action="store_true", help="list every record written outside its owner's folder")
    ap.add_argument("--no-waiting", action="store_true", help="ignore the list of records waiting for a writer")
    opt = ap.parse_args()

    root = os.path.realpath(opt.root)
    src_root, host_root = os.path.join(root, "src") + os.sep, os.path.join(root, "host") + os.sep
    db_path = os.path.join(opt.build, "compile_commands.json")
    try:
        db = json.load(open(db_path))
    except OSError:
        print(f"check_writers: no {db_path}: configure the build first", file=sys.stderr)
        return 2
    jobs, seen = [], set()
    for e in db:
        path = os.path.realpath(os.path.join(e.get("directory", ""), e["file"]))
        if path in seen or not path.startswith((src_root, host_root)):
            continue
        seen.add(path)
        jobs.append((path, compile_args(e), (src_root, host_root), src_root))
    if not jobs:
        print("check_writers: no unit of src/ or host/ in the build", file=sys.stderr)
        return 2

    with multiprocessing.Pool(opt.jobs) as pool:
        results = pool.map(scan_unit, jobs, chunksize=1)
    errors = [r["error"] for r in results if "error" in r]
    for e in errors:
        print("check_writers: cannot parse", e, file=sys.stderr)
    if errors:
        return 2

    uses, aliases = {}, set()
    for r in results:
        aliases.update(r["aliases"])
        for f, off, rec, use, reset, in_src, home in r["uses"]:
            uses[(f, off)] = (rec, use, reset, in_src, home)
    read_at, written = {}, set()
    for (f, off), (rec, use, reset, in_src, _) in uses.items():
        if use == "write" and not reset:
            written.add(rec)
        elif use == "read" and in_src:
            read_at.setdefault(rec, (f, off))

    waiting = {} if opt.no_waiting else WAITING
    missing = sorted(r for r in read_at
                     if r not in written and r not in aliases and r not in waiting and r not in TEST_HOOKS)
    stale = sorted(r for r in waiting if r in written or r not in read_at)
    for rec in missing:
        f, off = read_at[rec]
        line = open(f, "rb").read()[:off].count(b"\n") + 1
        print(f"{os.path.relpath(f, root)}:{line}: {rec} is read and nothing writes it")
    for rec in stale:
        print(f"check_writers: {rec} is listed as waiting for its writer, but "
              + ("it is written now" if rec in written else "nothing reads it") + ": take it off the list")
    if opt.verbose:
        for rec in sorted(waiting):
            print(f"waiting: {rec}: {waiting[rec]}")
        print(f"check_writers: {len(jobs)} units, {len(read_at)} records read, {len(written)} written")
    foreign, owner_of = foreign_writes(uses, src_root)
    owner_problems = 0
    for rec in sorted(foreign):
        if rec in SHARED or rec in MOVING:
            continue
        for folder, sites in sorted(foreign[rec].items()):
            f, off = min(sites)
            line = open(f, "rb").read()[:off].count(b"\n") + 1
            print(f"{os.path.relpath(f, root)}:{line}: {rec} of {owner_of[rec]}/ is written from {folder}/")
            owner_problems += 1
    for rec in sorted(set(SHARED) | set(MOVING)):
        if rec not in foreign:
            print(f"check_writers: {rec} is listed as written from two folders, but only its owner writes it now: "
                  "take it off the list")
            owner_problems += 1
    if opt.owners:
        for rec in sorted(foreign):
            print(f"foreign: {rec} ({owner_of[rec]}): " + ", ".join(f"{k} {len(v)}" for k, v in sorted(foreign[rec].items())))
        print(f"check_writers: {len(foreign)} records written outside their owner's folder, "
              f"{len(MOVING)} of them still to move")
    return 1 if missing or stale or owner_problems else 0


if __name__ == "__main__":
    sys.exit(main())
