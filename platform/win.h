// Windows services the module uses: registered messages, windows and message sending, hooks, window timers,
// the system clock, the message box, named shared memory, known folders, profile functions, threads and the
// C runtime's random generator. Everything that calls back into the module does so on the thread that runs
// the message loop (run_due_timers, send_message, deliver_keyboard_event).
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

namespace plat {

using Window = struct WindowRec*;

constexpr uint32_t kWmTimer = 0x0113;
constexpr uint32_t kWmCopyData = 0x004A;

// The payload of a copy-data message (lparam points at it).
struct CopyData {
    uintptr_t data;
    uint32_t size;
    const void* ptr;
};

// Registered messages: ids from 0xC000 up, stable for the life of the process; 0 for an empty name.
uint32_t register_window_message(const char* name);

using WindowProc = intptr_t (*)(Window, uint32_t msg, uintptr_t wparam, intptr_t lparam);
Window create_window(const char* class_name, WindowProc proc);
void destroy_window(Window window);
// Top-level window of that class (title ignored when null); null when none exists.
Window find_window(const char* class_name, const char* title);
// Synchronous: runs the call-window hooks of the window's thread, then the window procedure. From another thread
// than the window's, the message waits until that thread pumps (pump_sent_messages, run_due_timers, or a
// thread_join it is in) and the sender waits for the answer; 0 when the window goes first.
intptr_t send_message(Window window, uint32_t msg, uintptr_t wparam, intptr_t lparam);
// Delivers what other threads sent to the calling thread's windows. On the manual clock a sender that is a
// clock thread runs on after its answer until it sleeps again or ends, before the next message goes.
void pump_sent_messages();

// Hooks, installed for the calling thread.
enum : int32_t { kHookKeyboard = 2, kHookCallWndProc = 4 };
using Hook = struct HookRec*;
using HookProc = intptr_t (*)(int32_t code, uintptr_t wparam, intptr_t lparam);
// What a call-window hook receives through lparam.
struct CallWndProcInfo {
    intptr_t lparam;
    uintptr_t wparam;
    uint32_t message;
    Window hwnd;
};
Hook set_windows_hook(int32_t kind, HookProc proc);
bool unhook_windows_hook(Hook hook);
intptr_t call_next_hook(Hook hook, int32_t code, uintptr_t wparam, intptr_t lparam);

// Keyboard: the simulator's side delivers key strokes (virtual-key code, keystroke flags as Windows packs
// them: repeat count in bits 0-15, previous state bit 30, transition bit 31). Returns non-zero when a hook
// swallowed the stroke.
intptr_t deliver_keyboard_event(uint32_t virtual_key, uint32_t keystroke_flags);
void set_key_down(uint32_t virtual_key, bool down);
int16_t get_key_state(uint32_t virtual_key);   // high bit set while down
enum : uint32_t { kVkShift = 0x10, kVkControl = 0x11, kVkMenu = 0x12 };

// Window timers; fired by run_due_timers on the thread that calls it.
using TimerProc = void (*)(Window, uint32_t msg, uintptr_t id, uint32_t time_ms);
uintptr_t set_timer(Window window, uintptr_t id, uint32_t period_ms, TimerProc proc);
bool kill_timer(Window window, uintptr_t id);
void run_due_timers();
bool timer_exists(Window window, uintptr_t id);

// Milliseconds since start. A manual clock (for headless and test runs) only moves by advance_clock. On it a
// thread started through thread_start sleeps until the clock reaches its wake time (its last wake time plus
// the pause), and advance_clock returns once every such thread it woke, or that started since, sleeps past the
// new time or has ended; false when one still ran after 30 s of real time (a run that goes on then no longer
// repeats). A thread being joined no longer sleeps. Other threads sleep in real time.
uint32_t get_tick_count();
void use_manual_clock(bool manual);
bool advance_clock(uint32_t ms);
// With the hold on (a host that advances the manual clock a frame at a time), a thread started through
// thread_start by a thread outside the clock's, as an update starts its loaders, first runs at the next advance
// or its join, never beside the rest of that update. One started by a clock thread runs at once.
void hold_new_threads(bool hold);

// Modal message box; the simulator's side decides how it is shown.
constexpr uint32_t kMbIconError = 0x10;
using MessageBoxHandler = int32_t (*)(const char* text, const char* caption, uint32_t flags);
int32_t message_box(Window owner, const char* text, const char* caption, uint32_t flags);
void set_message_box_handler(MessageBoxHandler handler);

// Named shared memory. Names live under the prefix of $JEXA_SHM_PREFIX (empty by default), so that
// parallel test processes do not see each other's blocks.
using Mapping = struct MappingRec*;
Mapping open_file_mapping(const char* name);                  // full access; null when absent
Mapping create_file_mapping(const char* name, size_t size);   // for the companion's side
void* map_view(Mapping mapping, size_t size);
bool unmap_view(void* view);
bool close_mapping(Mapping mapping);
void remove_file_mapping(const char* name);

// The user's Documents folder: $JEXA_DOCUMENTS, else $HOME/Documents (a Windows-style path is fine to pass
// back into file functions).
std::string documents_folder();
std::u16string documents_folder_w();
// The user's application-data folder: $JEXA_APPDATA, else $HOME/AppData/Roaming.
std::string appdata_folder();

// Profile functions with Windows semantics: section and key case-insensitive, value trimmed of spaces and
// one pair of surrounding quotes, the default when missing, the result bounded by the buffer.
uint32_t get_private_profile_string(const char* section, const char* key, const char* fallback, char* out,
                                    uint32_t out_size, const char* path);
int32_t get_private_profile_int(const char* section, const char* key, int32_t fallback, const char* path);
bool write_private_profile_string(const char* section, const char* key, const char* value, const char* path);

// Threads.
using ThreadProc = uint32_t (*)(void* arg);
using Thread = struct ThreadRec*;
Thread thread_start(ThreadProc proc, void* arg);
void thread_join(Thread thread);       // waits and frees the record
void thread_detach(Thread thread);     // frees the record; the thread runs on
void sleep_ms(uint32_t ms);
// Work that the module's own threads owe the next frame: the module registers the test (null: none owed) on the
// thread that does the work, and a headless run on the manual clock waits between frames until it says nothing
// is owed, so each run is the same.
void set_frame_work_pending(bool (*pending)());
// sleep_ms, except that on the manual clock the thread that registered the frame work is woken while the host
// waits for that work: false then, and the pause is not spent.
bool sleep_or_frame_work(uint32_t ms);
// Said by the thread that did the owed work, once the test no longer finds it owed: the wait ends then, not
// later. A thread that sleeps on the manual clock after its work says it by that sleep too.
void frame_work_done();
// False when the work was still owed after timeout_ms of real time. The test runs under the clock's lock: it
// reads atomics only.
bool wait_frame_work(uint32_t timeout_ms);

// The Windows C runtime's generator: values 0..32767.
void crt_srand(uint32_t seed);
int32_t crt_rand();
// Calendar seconds. On the manual clock with an epoch set, the epoch (the calendar time at the clock's start)
// plus the clock's time since, so that runs on it draw the same numbers; else the real time.
uint32_t time_seconds();
void set_manual_epoch(uint32_t seconds);

// Outside libraries already loaded in the simulator's process. Empty unless a test or the host registers one.
void* get_module_handle(const char* name);
void* get_proc_address(void* module, const char* name);
void register_loaded_module(const char* name, void* handle, void* (*lookup)(const char* proc_name));
void* this_module_handle(const void* address_inside);

// The stand-in's state as a new simulator process finds it: no window, hook or timer, the real clock, the default
// message box, the C runtime's first seed, no key down, no profile file kept, no frame work registered, and the
// diagnostics and the sound device as new. For a host that starts the module again in one process (the tests);
// the caller has stopped the module's threads.
void process_reset();

}  // namespace plat
