#include "displays/render_thread.h"

#include "platform/win.h"

std::atomic<uint8_t> g_render_thread_run{0};

uint32_t display_render_thread(void*) {
    while (g_render_thread_run) plat::sleep_ms(20);
    return 0;
}
