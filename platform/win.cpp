#include "platform/win.h"
#include "platform/ini_text.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace plat {

struct WindowRec {
    std::string class_name;
    WindowProc proc;
    std::thread::id thread;   // the creator's: its loop delivers what other threads send
};

struct HookRec {
    int32_t kind;
    HookProc proc;
    std::thread::id thread;
};

struct MappingRec {
    int fd;
    size_t size;
};

// What the manual clock knows of a thread started through thread_start. Its time is the wake time of its last
// sleep, so a thread that sleeps in small steps takes every step of an advance, however long its work.
struct ClockThread {
    bool started = false;   // `wake` holds the thread's time
    uint32_t wake = 0;
    bool sleeping = false;
    bool owed = false;      // an advance reached its wake time: it must sleep past the clock again, or end
    bool joining = false;   // its sleeps end at once, so that it sees its stop
    bool held = false;      // started on the manual clock outside its threads: it first runs at the next advance
    bool ended = false;
    bool sending = false;   // waits for another thread's loop to take its message: no advance waits for it
};

struct ThreadRec {
    std::thread thread;
    std::shared_ptr<ClockThread> clock;
};

namespace {

std::mutex g_lock;   // guards the registries below; never held while calling back

std::map<std::string, uint32_t>& message_ids() {
    static std::map<std::string, uint32_t> ids;
    return ids;
}

std::vector<WindowRec*>& windows() {
    static std::vector<WindowRec*> list;
    return list;
}

std::vector<HookRec*>& hooks() {
    static std::vector<HookRec*> list;
    return list;
}

struct TimerRec {
    Window window;
    uintptr_t id;
    uint32_t period;
    uint32_t due;
    TimerProc proc;
};
std::vector<TimerRec>& timers() {
    static std::vector<TimerRec> list;
    return list;
}

std::atomic<bool> g_manual_clock{false};
std::atomic<uint32_t> g_manual_ms{0};
std::atomic<uint32_t> g_manual_start_ms{0};   // the manual clock's reading when it was taken up
std::atomic<int64_t> g_manual_epoch{-1};      // calendar seconds at that start; -1: none set
std::atomic<bool> g_hold_new_threads{false};
const auto g_clock_start = std::chrono::steady_clock::now();

int32_t default_message_box(const char* text, const char* caption, uint32_t) {
    std::fprintf(stderr, "%s: %s\n", caption ? caption : "", text ? text : "");
    return 1;
}
std::atomic<MessageBoxHandler> g_message_box{default_message_box};

std::map<void*, size_t>& view_sizes() {
    static std::map<void*, size_t> sizes;
    return sizes;
}

uint8_t g_key_down[256];

std::string shm_name(const char* name) {
    const char* prefix = std::getenv("JEXA_SHM_PREFIX");
    std::string s = "/";
    if (prefix) s += prefix;
    for (const char* p = name; *p; ++p) s += (*p == '/' || *p == '\\') ? '_' : *p;
    return s;
}

// Names of keys, windows and messages match as Windows matches them: the INI names' ASCII rule.
bool ascii_iequal(std::string_view a, std::string_view b) { return ini_same_name(a, b); }

std::string trim(std::string_view s) {
    size_t b = 0, e = s.size();
    while (b < e && (s[b] == ' ' || s[b] == '\t')) ++b;
    while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t' || s[e - 1] == '\r' || s[e - 1] == '\n')) --e;
    return std::string(s.substr(b, e - b));
}

uint32_t g_rand_state = 1;

intptr_t deliver(Window window, uint32_t msg, uintptr_t wparam, intptr_t lparam);
bool window_thread(Window window, std::thread::id* thread);
intptr_t send_across(Window window, uint32_t msg, uintptr_t wparam, intptr_t lparam, std::thread::id to);
void cancel_sent(Window window);
bool deliver_one_sent(bool follow);

std::mutex& module_lock() {
    static std::mutex m;
    return m;
}
struct LoadedModule {
    std::string name;
    void* handle;
    void* (*lookup)(const char*);
};
std::vector<LoadedModule>& loaded_modules() {
    static std::vector<LoadedModule> list;
    return list;
}

}  // namespace

uint32_t register_window_message(const char* name) {
    if (!name || !*name) return 0;
    std::lock_guard<std::mutex> lock(g_lock);
    auto& ids = message_ids();
    // Windows compares registered names without regard to case.
    for (auto& [key, id] : ids)
        if (ascii_iequal(key, name)) return id;
    uint32_t id = 0xC000 + static_cast<uint32_t>(ids.size());
    ids.emplace(name, id);
    return id;
}

Window create_window(const char* class_name, WindowProc proc) {
    auto* w = new WindowRec{class_name ? class_name : "", proc, std::this_thread::get_id()};
    std::lock_guard<std::mutex> lock(g_lock);
    windows().push_back(w);
    return w;
}

void destroy_window(Window window) {
    if (!window) return;
    {
        std::lock_guard<std::mutex> lock(g_lock);
        auto& list = windows();
        list.erase(std::remove(list.begin(), list.end(), window), list.end());
        auto& t = timers();
        t.erase(std::remove_if(t.begin(), t.end(), [&](const TimerRec& r) { return r.window == window; }), t.end());
    }
    cancel_sent(window);
    delete window;
}

Window find_window(const char* class_name, const char*) {
    std::lock_guard<std::mutex> lock(g_lock);
    for (WindowRec* w : windows())
        if (class_name && ascii_iequal(w->class_name, class_name)) return w;
    return nullptr;
}

namespace {
// Hooks of one kind on this thread, most recent first, as Windows calls them.
std::vector<HookRec*> thread_hooks(int32_t kind) {
    std::lock_guard<std::mutex> lock(g_lock);
    std::vector<HookRec*> out;
    auto& list = hooks();
    for (auto it = list.rbegin(); it != list.rend(); ++it)
        if ((*it)->kind == kind && (*it)->thread == std::this_thread::get_id()) out.push_back(*it);
    return out;
}

// On the window's own thread: its call-window hooks, then its procedure.
intptr_t deliver(Window window, uint32_t msg, uintptr_t wparam, intptr_t lparam) {
    CallWndProcInfo info{lparam, wparam, msg, window};
    auto chain = thread_hooks(kHookCallWndProc);
    if (!chain.empty()) chain.front()->proc(0, 0, reinterpret_cast<intptr_t>(&info));
    return window->proc ? window->proc(window, msg, wparam, lparam) : 0;
}

bool window_thread(Window window, std::thread::id* thread) {
    std::lock_guard<std::mutex> lock(g_lock);
    auto& list = windows();
    if (std::find(list.begin(), list.end(), window) == list.end()) return false;
    *thread = window->thread;
    return true;
}

}  // namespace

intptr_t send_message(Window window, uint32_t msg, uintptr_t wparam, intptr_t lparam) {
    std::thread::id owner;
    if (!window || !window_thread(window, &owner)) return 0;
    if (owner != std::this_thread::get_id()) return send_across(window, msg, wparam, lparam, owner);
    return deliver(window, msg, wparam, lparam);
}

Hook set_windows_hook(int32_t kind, HookProc proc) {
    if (!proc || (kind != kHookKeyboard && kind != kHookCallWndProc)) return nullptr;
    auto* h = new HookRec{kind, proc, std::this_thread::get_id()};
    std::lock_guard<std::mutex> lock(g_lock);
    hooks().push_back(h);
    return h;
}

bool unhook_windows_hook(Hook hook) {
    std::lock_guard<std::mutex> lock(g_lock);
    auto& list = hooks();
    auto it = std::find(list.begin(), list.end(), hook);
    if (it == list.end()) return false;
    list.erase(it);
    delete hook;
    return true;
}

intptr_t call_next_hook(Hook hook, int32_t code, uintptr_t wparam, intptr_t lparam) {
    if (!hook) return 0;
    int32_t kind = hook->kind;
    auto chain = thread_hooks(kind);
    auto it = std::find(chain.begin(), chain.end(), hook);
    if (it == chain.end() || ++it == chain.end()) return 0;
    return (*it)->proc(code, wparam, lparam);
}

intptr_t deliver_keyboard_event(uint32_t virtual_key, uint32_t keystroke_flags) {
    bool up = (keystroke_flags & 0x80000000u) != 0;
    if (virtual_key < 256) g_key_down[virtual_key] = up ? 0 : 1;
    auto chain = thread_hooks(kHookKeyboard);
    if (chain.empty()) return 0;
    return chain.front()->proc(0, virtual_key, static_cast<intptr_t>(keystroke_flags));
}

void set_key_down(uint32_t virtual_key, bool down) {
    if (virtual_key < 256) g_key_down[virtual_key] = down ? 1 : 0;
}

int16_t get_key_state(uint32_t virtual_key) {
    if (virtual_key >= 256) return 0;
    return g_key_down[virtual_key] ? static_cast<int16_t>(0x8000) : 0;
}

uintptr_t set_timer(Window window, uintptr_t id, uint32_t period_ms, TimerProc proc) {
    std::lock_guard<std::mutex> lock(g_lock);
    uint32_t now = get_tick_count();
    for (TimerRec& t : timers())
        if (t.window == window && t.id == id) {
            t.period = period_ms;
            t.due = now + period_ms;
            t.proc = proc;
            return id;
        }
    timers().push_back(TimerRec{window, id, period_ms, now + period_ms, proc});
    return id;
}

bool kill_timer(Window window, uintptr_t id) {
    std::lock_guard<std::mutex> lock(g_lock);
    auto& t = timers();
    auto it = std::find_if(t.begin(), t.end(), [&](const TimerRec& r) { return r.window == window && r.id == id; });
    if (it == t.end()) return false;
    t.erase(it);
    return true;
}

bool timer_exists(Window window, uintptr_t id) {
    std::lock_guard<std::mutex> lock(g_lock);
    for (const TimerRec& r : timers())
        if (r.window == window && r.id == id) return true;
    return false;
}

void run_due_timers() {
    pump_sent_messages();
    uint32_t now = get_tick_count();
    // Collect first: a timer procedure may set or kill timers.
    std::vector<TimerRec> due;
    {
        std::lock_guard<std::mutex> lock(g_lock);
        for (TimerRec& t : timers())
            if (static_cast<int32_t>(now - t.due) >= 0) {
                due.push_back(t);
                t.due = now + (t.period ? t.period : 1);
            }
    }
    for (const TimerRec& t : due) {
        if (!timer_exists(t.window, t.id)) continue;
        if (t.proc)
            t.proc(t.window, kWmTimer, t.id, now);
        else if (t.window && t.window->proc)
            t.window->proc(t.window, kWmTimer, t.id, 0);
    }
}

uint32_t get_tick_count() {
    if (g_manual_clock.load()) return g_manual_ms.load();
    auto d = std::chrono::steady_clock::now() - g_clock_start;
    return static_cast<uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(d).count());
}

namespace {
void clock_wake_all();
}  // namespace

void use_manual_clock(bool manual) {
    if (manual && !g_manual_clock.load()) {
        g_manual_ms = get_tick_count();
        g_manual_start_ms = g_manual_ms.load();
    }
    g_manual_clock = manual;
    if (!manual) clock_wake_all();   // threads held for the next advance run at once on the real clock
}

namespace {

// Never destroyed: a thread nobody joined may end while the process exits.
struct ClockShared {
    std::mutex mutex;
    std::condition_variable cv;
    std::vector<ClockThread*> threads;   // started and not ended
    ClockThread* work_thread = nullptr;  // the thread that registered the frame work
    bool work_wanted = false;            // the host waits for that work
    std::vector<struct SentMessage*> sent;   // sent from other threads, waiting for their window's loop
};
ClockShared& g_clock = *new ClockShared;

// A message sent to a window of another thread; its sender waits on g_clock.cv until `done`.
struct SentMessage {
    Window window;
    uint32_t msg;
    uintptr_t wparam;
    intptr_t lparam;
    std::thread::id to;
    ClockThread* sender;   // null for a thread the clock does not know
    intptr_t result = 0;
    bool done = false;
};
thread_local ClockThread* t_clock_thread = nullptr;
constexpr auto kAdvanceTimeout = std::chrono::seconds(30);   // a thread stuck elsewhere does not hang the host

bool reached(uint32_t wake) { return static_cast<int32_t>(g_manual_ms.load() - wake) >= 0; }

bool someone_owed() {
    for (ClockThread* t : g_clock.threads)
        if (t->owed && !t->joining && !t->sending) return true;
    return false;
}

// False only when the frame work woke the thread before its time (which is then not spent).
bool clock_sleep(uint32_t ms, bool serve_work) {
    std::unique_lock<std::mutex> lock(g_clock.mutex);
    ClockThread& t = *t_clock_thread;
    if (t.joining) return true;
    if (!t.started) {
        t.wake = g_manual_ms.load();
        t.started = true;
    }
    t.wake += ms;
    const bool was_owed = t.owed;
    t.owed = reached(t.wake);
    t.sleeping = true;
    // A sleep already past its wake time returns at once and leaves the thread owed: no waiter's test changes,
    // and waking them all for each of a catching-up thread's steps only costs switches.
    if (!t.owed || !was_owed) g_clock.cv.notify_all();
    bool for_work = false;
    g_clock.cv.wait(lock, [&] {
        for_work = serve_work && g_clock.work_wanted && g_clock.work_thread == &t;
        return t.joining || reached(t.wake) || for_work;
    });
    t.sleeping = false;
    if (for_work && !reached(t.wake) && !t.joining) {
        g_clock.work_wanted = false;
        t.wake -= ms;
        return false;
    }
    return true;
}

void clock_wake_all() {
    std::lock_guard<std::mutex> lock(g_clock.mutex);
    g_clock.cv.notify_all();
}

// A thread started during an update would otherwise run beside the rest of it, and what the update sees of the
// thread's work would depend on the machine's speed.
void clock_thread_begins() {
    std::unique_lock<std::mutex> lock(g_clock.mutex);
    ClockThread& t = *t_clock_thread;
    g_clock.cv.wait(lock, [&] { return !t.held || t.joining || !g_manual_clock.load(); });
    t.held = false;
}

void clock_thread_ended(ClockThread* t) {
    std::lock_guard<std::mutex> lock(g_clock.mutex);
    t->ended = true;
    t->owed = false;
    g_clock.threads.erase(std::remove(g_clock.threads.begin(), g_clock.threads.end(), t), g_clock.threads.end());
    if (g_clock.work_thread == t) g_clock.work_thread = nullptr;
    g_clock.cv.notify_all();
}

bool clock_knows(const ClockThread* t) {
    return std::find(g_clock.threads.begin(), g_clock.threads.end(), t) != g_clock.threads.end();
}

// As Windows does: the message waits for a call of the window's thread that takes sent messages, and the sender
// waits for its answer. A clock thread waiting so is no thread an advance waits for, or the host's loop, which
// pumps after the advance, would never run.
intptr_t send_across(Window window, uint32_t msg, uintptr_t wparam, intptr_t lparam, std::thread::id to) {
    ClockThread* self = t_clock_thread;
    SentMessage m{window, msg, wparam, lparam, to, self};
    std::unique_lock<std::mutex> lock(g_clock.mutex);
    g_clock.sent.push_back(&m);
    if (self) self->sending = true;
    g_clock.cv.notify_all();
    g_clock.cv.wait(lock, [&] { return m.done; });
    return m.result;
}

void finish_sent(SentMessage* m, intptr_t result) {
    if (m->sender && clock_knows(m->sender)) m->sender->sending = false;
    m->result = result;
    m->done = true;   // the sender may return and take `m` with it once the lock is released
}

void cancel_sent(Window window) {
    std::lock_guard<std::mutex> lock(g_clock.mutex);
    auto& q = g_clock.sent;
    for (auto it = q.begin(); it != q.end();) {
        if (!window || (*it)->window == window) {
            finish_sent(*it, 0);
            it = q.erase(it);
        } else {
            ++it;
        }
    }
    g_clock.cv.notify_all();
}

SentMessage* take_sent(std::thread::id me) {
    auto& q = g_clock.sent;
    for (auto it = q.begin(); it != q.end(); ++it)
        if ((*it)->to == me) {
            SentMessage* m = *it;
            q.erase(it);
            return m;
        }
    return nullptr;
}

// Delivers one message sent to this thread's windows; false when none waits. With follow, a clock thread's
// sender runs on until it sleeps again or ends before this returns, so that what it does after the answer
// falls at the same place in every headless run.
bool deliver_one_sent(bool follow) {
    SentMessage* m;
    {
        std::lock_guard<std::mutex> lock(g_clock.mutex);
        m = take_sent(std::this_thread::get_id());
    }
    if (!m) return false;
    std::thread::id owner;
    const intptr_t r = window_thread(m->window, &owner) ? deliver(m->window, m->msg, m->wparam, m->lparam) : 0;
    std::unique_lock<std::mutex> lock(g_clock.mutex);
    ClockThread* sender = m->sender;
    const bool wait = follow && sender && g_manual_clock.load() && clock_knows(sender);
    if (wait) sender->owed = true;
    finish_sent(m, r);
    g_clock.cv.notify_all();
    if (wait)
        g_clock.cv.wait_for(lock, kAdvanceTimeout, [sender] {
            return !clock_knows(sender) || !sender->owed || sender->sending || sender->joining;
        });
    return true;
}

}  // namespace

void pump_sent_messages() {
    while (deliver_one_sent(true)) {
    }
}

bool advance_clock(uint32_t ms) {
    std::unique_lock<std::mutex> lock(g_clock.mutex);
    g_manual_ms += ms;
    if (!g_manual_clock.load()) return true;
    for (ClockThread* t : g_clock.threads) {
        if (t->sleeping && reached(t->wake)) t->owed = true;
        t->held = false;
    }
    g_clock.cv.notify_all();
    return g_clock.cv.wait_for(lock, kAdvanceTimeout, [] { return !someone_owed(); });
}

int32_t message_box(Window, const char* text, const char* caption, uint32_t flags) {
    return g_message_box.load()(text, caption, flags);
}

void set_message_box_handler(MessageBoxHandler handler) {
    g_message_box = handler ? handler : default_message_box;
}

Mapping open_file_mapping(const char* name) {
    if (!name) return nullptr;
    int fd = shm_open(shm_name(name).c_str(), O_RDWR, 0);
    if (fd < 0) return nullptr;
    struct stat st {};
    fstat(fd, &st);
    return new MappingRec{fd, static_cast<size_t>(st.st_size)};
}

Mapping create_file_mapping(const char* name, size_t size) {
    if (!name || !size) return nullptr;
    int fd = shm_open(shm_name(name).c_str(), O_RDWR | O_CREAT, 0600);
    if (fd < 0) return nullptr;
    if (ftruncate(fd, static_cast<off_t>(size)) != 0) {
        ::close(fd);
        return nullptr;
    }
    return new MappingRec{fd, size};
}

void* map_view(Mapping mapping, size_t size) {
    if (!mapping) return nullptr;
    if (size == 0) size = mapping->size;
    // A view longer than the block would fault on access beyond it, as Windows refuses such a view.
    if (size > mapping->size) return nullptr;
    void* p = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED, mapping->fd, 0);
    if (p == MAP_FAILED) return nullptr;
    std::lock_guard<std::mutex> lock(g_lock);
    view_sizes()[p] = size;
    return p;
}

bool unmap_view(void* view) {
    size_t size = 0;
    {
        std::lock_guard<std::mutex> lock(g_lock);
        auto it = view_sizes().find(view);
        if (it == view_sizes().end()) return false;
        size = it->second;
        view_sizes().erase(it);
    }
    return munmap(view, size) == 0;
}

bool close_mapping(Mapping mapping) {
    if (!mapping) return false;
    ::close(mapping->fd);
    delete mapping;
    return true;
}

void remove_file_mapping(const char* name) {
    if (name) shm_unlink(shm_name(name).c_str());
}

std::string documents_folder() {
    if (const char* d = std::getenv("JEXA_DOCUMENTS"); d && *d) return d;
    const char* home = std::getenv("HOME");
    return std::string(home ? home : ".") + "/Documents";
}

std::string appdata_folder() {
    if (const char* d = std::getenv("JEXA_APPDATA"); d && *d) return d;
    const char* home = std::getenv("HOME");
    return std::string(home ? home : ".") + "/AppData/Roaming";
}

std::u16string documents_folder_w() {
    std::string s = documents_folder();
    return std::u16string(s.begin(), s.end());
}

}  // namespace plat

#include "platform/audio.h"
#include "platform/diag.h"
#include "platform/ipc.h"
#include "platform/simconnect.h"
#include "platform/paths.h"

namespace plat {

namespace {

// One line of a profile file: its text, and the bytes that end it (trailing CRs and the LF; empty for a last
// line without one). Text and end together give back every byte of the file.
struct ProfileLine {
    std::string text;
    std::string end;
};

// False when an existing file cannot be read whole; a missing file reads as empty.
bool read_profile(const char* path, std::vector<ProfileLine>& lines) {
    lines.clear();
    // Checked first: a missing file is no failure to report (diag.h).
    if (!file_exists(path)) return true;
    FILE* f = open_file(path, "rb");
    if (!f) return false;
    std::string bytes;
    char chunk[8192];
    size_t got;
    while ((got = std::fread(chunk, 1, sizeof chunk, f)) > 0) bytes.append(chunk, got);
    bool ok = !std::ferror(f);
    std::fclose(f);
    if (!ok) return false;
    ini_for_each_line(bytes, kProfileRules, [&](std::string_view text, std::string_view end) {
        lines.push_back({std::string(text), std::string(end)});
    });
    return true;
}

// The last profile file read, kept while the file on disk is the one read: the same file, size and times. A file
// changed within two seconds of its read is never kept, since a rewrite inside the file system's timestamp
// granularity would leave the times alone; every write through this layer forgets it too.
struct ProfileCache {
    std::string path, native;
    struct stat st {};
    std::vector<ProfileLine> lines;
    bool valid = false;
};
std::mutex g_profile_mutex;
ProfileCache g_profile_cache;

bool same_file(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino && a.st_size == b.st_size &&
           a.st_mtim.tv_sec == b.st_mtim.tv_sec && a.st_mtim.tv_nsec == b.st_mtim.tv_nsec &&
           a.st_ctim.tv_sec == b.st_ctim.tv_sec && a.st_ctim.tv_nsec == b.st_ctim.tv_nsec;
}

// The file's lines, from the cache when it still holds them; null when an existing file cannot be read whole.
// The caller holds g_profile_mutex.
const std::vector<ProfileLine>* profile_lines(const char* path) {
    ProfileCache& c = g_profile_cache;
    struct stat st {};
    // The kept file's own name first: resolving the name's case costs a look at every folder on the way.
    if (c.valid && c.path == path && ::stat(c.native.c_str(), &st) == 0 && same_file(st, c.st)) return &c.lines;
    c.valid = false;
    const std::string native = native_path(path);
    const bool found = ::stat(native.c_str(), &st) == 0 && S_ISREG(st.st_mode);
    if (!read_profile(path, c.lines)) return nullptr;
    struct stat after {};
    const time_t now = std::time(nullptr);
    if (found && ::stat(native.c_str(), &after) == 0 && same_file(st, after) && now - st.st_mtim.tv_sec >= 2) {
        c.path = path;
        c.native = native;
        c.st = st;
        c.valid = true;
    }
    return &c.lines;
}

bool key_line(const std::string& text, const char* key, std::string* value) {
    IniLine l = ini_read_line(text, kProfileRules);
    if (l.kind != IniLine::kKey || !ini_same_name(l.name, key)) return false;
    if (value) *value = std::string(l.value);
    return true;
}

// False when the line is not a section header. `named` is false for a header without "]", which ends the
// section before it but names none.
bool section_header(const std::string& text, std::string& name, bool& named) {
    IniLine l = ini_read_line(text, kProfileRules);
    if (l.kind != IniLine::kSection) return false;
    named = l.named;
    name = std::string(l.name);
    return true;
}

}  // namespace

uint32_t get_private_profile_string(const char* section, const char* key, const char* fallback, char* out,
                                    uint32_t out_size, const char* path) {
    if (!out || out_size == 0) return 0;
    std::string value = fallback ? fallback : "";
    bool found = false;
    std::lock_guard<std::mutex> lock(g_profile_mutex);
    const std::vector<ProfileLine>* lines = section && key && path ? profile_lines(path) : nullptr;
    if (lines) {
        bool in_section = false, named = false;
        std::string name;
        for (const ProfileLine& line : *lines) {
            if (section_header(line.text, name, named)) {
                in_section = named && ini_same_name(name, section);
                continue;
            }
            if (in_section && key_line(line.text, key, &value)) {
                found = true;
                break;
            }
        }
    }
    if (!found) value = trim(value);
    if (value.size() >= 2 && ((value.front() == '"' && value.back() == '"') || (value.front() == '\'' && value.back() == '\'')))
        value = value.substr(1, value.size() - 2);
    uint32_t n = static_cast<uint32_t>(std::min<size_t>(value.size(), out_size - 1));
    if (n) std::memcpy(out, value.data(), n);   // an empty value may have no characters to point at
    out[n] = 0;
    return n;
}

int32_t get_private_profile_int(const char* section, const char* key, int32_t fallback, const char* path) {
    char buf[64];
    if (get_private_profile_string(section, key, "", buf, sizeof buf, path) == 0) return fallback;
    // Windows takes the leading decimal digits (with a sign) and 0 when there are none.
    return static_cast<int32_t>(std::strtol(buf, nullptr, 10));
}

// Only the one line changes (or the one section goes); every other byte of the file stays as it was.
bool write_private_profile_string(const char* section, const char* key, const char* value, const char* path) {
    if (!section || !path) return false;
    std::lock_guard<std::mutex> lock(g_profile_mutex);
    g_profile_cache.valid = false;
    std::vector<ProfileLine> lines;
    if (!read_profile(path, lines)) return false;   // never replace a file that could not be read whole
    // Find the section; then the key's first line within it, or the place to insert it.
    size_t sec = lines.size(), end = lines.size(), keyline = lines.size();
    std::string name;
    bool named = false;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (section_header(lines[i].text, name, named)) {
            if (sec != lines.size()) {
                end = i;
                break;
            }
            if (named && ini_same_name(name, section)) sec = i;
            continue;
        }
        if (sec != lines.size() && key && keyline == lines.size() && key_line(lines[i].text, key, nullptr))
            keyline = i;
    }
    // New lines end as the file's first line does.
    std::string eol = "\r\n";
    for (const ProfileLine& l : lines)
        if (!l.end.empty()) {
            eol = l.end;
            break;
        }
    auto insert = [&](size_t at, std::string text) {
        // A last line without its LF (bare or after CRs) gets one, or the new line would join it.
        if (at > 0 && lines[at - 1].end.find('\n') == std::string::npos)
            lines[at - 1].end = lines[at - 1].end.empty() ? eol : lines[at - 1].end + "\n";
        lines.insert(lines.begin() + static_cast<long>(at), ProfileLine{std::move(text), eol});
    };
    if (sec == lines.size()) {
        if (!key || !value) return true;   // nothing to delete
        insert(lines.size(), std::string("[") + section + "]");
        insert(lines.size(), std::string(key) + "=" + value);
    } else if (!key) {
        lines.erase(lines.begin() + static_cast<long>(sec), lines.begin() + static_cast<long>(end));
    } else if (keyline != lines.size()) {
        if (value)
            lines[keyline].text = std::string(key) + "=" + value;
        else
            lines.erase(lines.begin() + static_cast<long>(keyline));
    } else if (value) {
        size_t at = end;
        while (at > sec + 1 && trim(lines[at - 1].text).empty()) --at;
        insert(at, std::string(key) + "=" + value);
    } else {
        return true;
    }
    std::string bytes;
    for (const ProfileLine& l : lines) bytes += l.text + l.end;
    return replace_file(path, bytes);
}

Thread thread_start(ThreadProc proc, void* arg) {
    if (!proc) return nullptr;
    auto* t = new ThreadRec;
    t->clock = std::make_shared<ClockThread>();
    t->clock->owed = true;   // an advance waits for a new thread's first sleep too
    // One started by a thread of the clock runs at once, inside its starter's step, which the advance waits for.
    t->clock->held = g_hold_new_threads.load() && g_manual_clock.load() && !t_clock_thread;
    {
        std::lock_guard<std::mutex> lock(g_clock.mutex);
        g_clock.threads.push_back(t->clock.get());
    }
    t->thread = std::thread([proc, arg, clock = t->clock] {
        t_clock_thread = clock.get();
        clock_thread_begins();
        proc(arg);
        clock_thread_ended(clock.get());
    });
    return t;
}

void thread_join(Thread thread) {
    if (!thread) return;
    {
        std::lock_guard<std::mutex> lock(g_clock.mutex);
        thread->clock->joining = true;
        g_clock.cv.notify_all();
    }
    // A thread that sends to this thread's windows ends only once they answer, as a wait that takes sent
    // messages lets it.
    for (;;) {
        {
            std::unique_lock<std::mutex> lock(g_clock.mutex);
            const auto me = std::this_thread::get_id();
            g_clock.cv.wait(lock, [&] {
                if (thread->clock->ended) return true;
                for (const SentMessage* m : g_clock.sent)
                    if (m->to == me) return true;
                return false;
            });
            if (thread->clock->ended) break;
        }
        deliver_one_sent(false);
    }
    if (thread->thread.joinable()) thread->thread.join();
    delete thread;
}

void thread_detach(Thread thread) {
    if (!thread) return;
    if (thread->thread.joinable()) thread->thread.detach();
    delete thread;
}

namespace {

bool on_clock(uint32_t ms) { return ms != 0 && g_manual_clock.load() && t_clock_thread; }

void real_sleep(uint32_t ms) {
    if (ms == 0)
        std::this_thread::yield();
    else
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

}  // namespace

void sleep_ms(uint32_t ms) {
    if (on_clock(ms))
        clock_sleep(ms, false);
    else
        real_sleep(ms);
}

bool sleep_or_frame_work(uint32_t ms) {
    if (on_clock(ms)) return clock_sleep(ms, true);
    real_sleep(ms);
    return true;
}

namespace {
std::atomic<bool (*)()> g_frame_work_pending{nullptr};
}  // namespace

void set_frame_work_pending(bool (*pending)()) {
    g_frame_work_pending.store(pending);
    std::lock_guard<std::mutex> lock(g_clock.mutex);
    g_clock.work_thread = pending ? t_clock_thread : nullptr;
    g_clock.cv.notify_all();
}

void frame_work_done() {
    std::lock_guard<std::mutex> lock(g_clock.mutex);
    g_clock.cv.notify_all();
}

bool wait_frame_work(uint32_t timeout_ms) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
    std::unique_lock<std::mutex> lock(g_clock.mutex);
    for (bool last = false;; ) {
        bool (*pending)() = g_frame_work_pending.load();
        const bool owed = pending != nullptr && pending();
        // The thread that owes the work may be asleep on the manual clock: it is woken to do it.
        g_clock.work_wanted = owed;
        if (owed) {
            g_clock.cv.notify_all();
        } else {
            // The work is done once the thread that served it sleeps again: until then it runs beside the next
            // frame, and an advance of the clock would not wait for it.
            const ClockThread* t = g_clock.work_thread;
            if (t == nullptr || t->sleeping || t->joining) return true;
        }
        if (last) return false;
        // Woken by the work's end, the serving thread's sleep or its end; the test is asked again each time.
        last = g_clock.cv.wait_until(lock, end) == std::cv_status::timeout;
    }
}

void crt_srand(uint32_t seed) { g_rand_state = seed; }

int32_t crt_rand() {
    // The Windows C runtime's linear congruential generator.
    g_rand_state = g_rand_state * 214013u + 2531011u;
    return static_cast<int32_t>((g_rand_state >> 16) & 0x7fff);
}

void set_manual_epoch(uint32_t seconds) { g_manual_epoch = seconds; }

void hold_new_threads(bool hold) { g_hold_new_threads = hold; }

uint32_t time_seconds() {
    const int64_t epoch = g_manual_epoch.load();
    if (!g_manual_clock.load() || epoch < 0) return static_cast<uint32_t>(std::time(nullptr));
    return static_cast<uint32_t>(epoch + (g_manual_ms.load() - g_manual_start_ms.load()) / 1000u);
}

void* get_module_handle(const char* name) {
    std::lock_guard<std::mutex> lock(module_lock());
    for (const LoadedModule& m : loaded_modules())
        if (name && ascii_iequal(m.name, name)) return m.handle;
    return nullptr;
}

void* get_proc_address(void* module, const char* name) {
    std::lock_guard<std::mutex> lock(module_lock());
    for (const LoadedModule& m : loaded_modules())
        if (m.handle == module && m.lookup) return m.lookup(name);
    return nullptr;
}

void register_loaded_module(const char* name, void* handle, void* (*lookup)(const char*)) {
    std::lock_guard<std::mutex> lock(module_lock());
    auto& list = loaded_modules();
    list.erase(std::remove_if(list.begin(), list.end(), [&](const LoadedModule& m) { return name && ascii_iequal(m.name, name); }),
               list.end());
    if (handle) list.push_back(LoadedModule{name ? name : "", handle, lookup});
}

void* this_module_handle(const void* address_inside) {
    Dl_info info{};
    if (!dladdr(address_inside, &info)) return nullptr;
    return info.dli_fbase;
}

void process_reset() {
    {
        std::lock_guard<std::mutex> lock(g_lock);
        for (WindowRec* w : windows()) delete w;
        windows().clear();
        for (HookRec* h : hooks()) delete h;
        hooks().clear();
        timers().clear();
    }
    cancel_sent(nullptr);
    g_manual_clock = false;
    g_manual_ms = 0;
    g_manual_start_ms = 0;
    g_manual_epoch = -1;
    g_hold_new_threads = false;
    g_message_box = default_message_box;
    g_rand_state = 1;
    std::memset(g_key_down, 0, sizeof g_key_down);
    g_frame_work_pending = nullptr;
    {
        std::lock_guard<std::mutex> lock(g_profile_mutex);
        g_profile_cache = ProfileCache{};
    }
    diag_reset();
    audio::reset();
    sc::reset();
    ipc::reset();
}

}  // namespace plat
