/*
 * Runs the sound start from its thread to shutdown. The start thread finds the window, creates the
 * device and loads the sounds. The main thread's poll then sets a timer, which drives the sound
 * update. Tests join the thread before looking at the globals both sides share, so the results do
 * not depend on timing.
 */
#include "frame/first_update.h"
#include "sim/aircraft_config.h"
#include "frame/startup.h"
#include "sim/module_context.h"
#include "sound/sound_buffer.h"
#include "sound/sound_start.h"
#include "sound/sound_table.h"
#include "sound/sound_update.h"
#include "sound_fixture.h"

class SoundStartTest : public SoundTest {
protected:
    void SetUp() override {
        SoundTest::SetUp();
        write_sound("Misc/Jexa737VIZ_Open_Door.wav", wav::mono16(22050, 8));
        write_sound("Misc/Jexa737VIZ_Bell.wav", wav::mono16(22050, 8));
    }
    static void run_thread() { plat::thread_join(plat::thread_start(sound_start_thread, nullptr)); }
};

TEST_F(SoundStartTest, TheMainThreadSetsOneTimerOnceLoadingIsDone) {
    g_sim_hwnd = nullptr;   // found by its class
    // Nothing has been loaded yet, so this poll must not set a timer.
    sound_start_poll();
    EXPECT_FALSE(plat::timer_exists(sim.window, kSoundTimerId));
    g_sound_started = 1;
    run_thread();
    EXPECT_EQ(g_sim_hwnd, sim.window);
    EXPECT_NE(g_dsound, nullptr);
    EXPECT_NE(sound_buffer(sound_slot("Open_Door", 9)), nullptr);
    EXPECT_FALSE(plat::timer_exists(sim.window, kSoundTimerId));
    sound_start_poll();
    EXPECT_TRUE(plat::timer_exists(sim.window, kSoundTimerId));
    uintptr_t id = g_sound_timer_id;
    load_cockpit_sounds();
    // Neither another load nor another poll may replace the timer. An unchanged id shows that the
    // first one is still in use.
    sound_start_poll();
    EXPECT_EQ(g_sound_timer_id, id);
    // The timer drives the update on the main thread.
    plat::advance_clock(100);
    plat::run_due_timers();
    EXPECT_EQ(g_sound_start_delay, 53);
    sound_shutdown();
    EXPECT_FALSE(plat::timer_exists(sim.window, kSoundTimerId));
    EXPECT_EQ(g_sound_timer_id, 0u);
    EXPECT_EQ(g_dsound, nullptr);
    EXPECT_EQ(g_sound_started, 0);
    EXPECT_EQ(g_sound_shut_down, 1);
    EXPECT_EQ(plat::audio::live_buffer_count(), 0);
    // Polling goes on after shutdown and must not bring the timer back.
    sound_start_poll();
    EXPECT_FALSE(plat::timer_exists(sim.window, kSoundTimerId));
}

TEST_F(SoundStartTest, ASecondStartLoadsTheDoorsAfresh) {
    g_sound_started = 1;
    run_thread();
    // Kept to compare later: the second start reuses this buffer, while the door buffers are made
    // again.
    plat::audio::Buffer bell = sound_buffer(sound_slot("Bell"));
    run_thread();
    EXPECT_NE(sound_buffer(sound_slot("Open_Door", 3)), nullptr);
    EXPECT_EQ(sound_buffer(sound_slot("Bell")), bell);
    // Ten Open_Door elements and one Bell make 11. Leftover door buffers would bring the count to
    // 21.
    EXPECT_EQ(plat::audio::live_buffer_count(), 11);   // the first start's door buffers are gone
}

TEST_F(SoundStartTest, NoDeviceNoSound) {
    plat::audio::set_device_available(false);
    run_thread();
    EXPECT_EQ(g_dsound, nullptr);
    // Without a device the thread ends before loading, so the load count stays at 0.
    EXPECT_EQ(g_sound_loads.load(), 0);
    EXPECT_EQ(plat::audio::live_buffer_count(), 0);
}

TEST_F(SoundStartTest, NoWindowNoLoading) {
    g_sim_hwnd = nullptr;
    // With the window gone, the search by class finds nothing either.
    plat::destroy_window(sim.window);
    sim.window = nullptr;
    run_thread();
    EXPECT_NE(g_dsound, nullptr);   // kept until shutdown releases it
    EXPECT_EQ(g_sound_loads.load(), 0);
    EXPECT_EQ(plat::audio::live_buffer_count(), 0);
}
