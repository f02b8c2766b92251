#include "displays/render_thread.h"

#include "displays/du_frame_renderer.h"

std::atomic<uint8_t> g_render_thread_run{0};

uint32_t display_render_thread(void*) {
    while (g_render_thread_run) display_render_pass();
    return 0;
}
