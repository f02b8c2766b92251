/*
 * Checks the engine sounds from their configuration text to the values sent to the sound service.
 * Number lists are parsed first, then turned into tables that map an input to a pitch ratio or a
 * volume. A section with two such tables becomes a node in its engine's chain. The fixture writes
 * sound8.cfg and small WAV files, loads the chains, sets N1, altitude or view in the simulator
 * mirror, runs the update and reads the service's call log. The configuration and the service must
 * be in place before loading, because the chains are built at that point.
 */
#include <cmath>
#include <cstdio>
#include <string>

#include "sim/sim_mirror.h"
#include "sim/simconnect_link.h"
#include "sound/engine_sounds.h"
#include "sound/sound_table.h"
#include "sound/sound_update.h"
#include "sound_fixture.h"

TEST(NumberList, Grammar) {
    struct Case {
        const char* text;
        int32_t max;
        int32_t count;
        double first, last;
    };
    const Case cases[] = {
        {"0.1,1.2", 4, 2, 0.1, 1.2},
        {" 0 . 5 , 2 ", 4, 2, 0.5, 2.0},       // spaces anywhere
        {"1,,3", 4, 3, 1.0, 3.0},              // an empty number is 0
        {"1,2,", 4, 2, 1.0, 2.0},
        {"1,2,3,4,5,6", 4, 4, 1.0, 4.0},       // further numbers are ignored
        {"-1,2", 4, -1, 0, 0},                 // no minus sign
        {"1,2a", 4, -1, 0, 0},
        {"1;2", 4, -1, 0, 0},
        {"", 4, 0, 0, 0},
        {"0000000000000000000000000000000000000000000000000000000000000001", 4, -1, 0, 0},   // 64 characters
        {"000000000000000000000000000000000000000000000000000000000000001", 4, 1, 1.0, 1.0},  // 63
    };
    // A count of -1 marks malformed text and 0 marks empty text. In both cases there is no parsed
    // element to compare, so the values are looked at when the count is positive.
    for (const Case& c : cases) {
        // The array is larger than the limit of 4 passed in, so the returned count shows the limit
        // at work rather than the size of the array.
        double out[16] = {};
        int32_t n = parse_number_list(c.text, out, c.max);
        EXPECT_EQ(n, c.count) << c.text;
        if (n > 0) {
            EXPECT_DOUBLE_EQ(out[0], c.first) << c.text;
            EXPECT_DOUBLE_EQ(out[n - 1], c.last) << c.text;
        }
    }
}

TEST(SoundTableLookup, HeldToTheEndsAndInterpolated) {
    SoundTable t{3, {0.2, 0.5, 1.0}, {10, 40, 100}};
    // Between two points the value is interpolated. 0.35 lies halfway from 0.2 to 0.5 and gives 10
    // + 0.5 * 30 = 25, and 0.75 lies halfway from 0.5 to 1.0 and gives 70. Inputs of 0.0 and 3.0
    // fall outside and take the nearest end value.
    const double cases[][2] = {{0.0, 10}, {0.2, 10}, {0.35, 25}, {0.5, 40}, {0.75, 70}, {1.0, 100}, {3.0, 100}};
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(sound_table_lookup(t, c[0]), c[1]) << c[0];
    // NaN compares false with everything, so it needs a defined result. Here that is the first
    // value.
    EXPECT_DOUBLE_EQ(sound_table_lookup(t, NAN), 10);
    SoundTable one{1, {0.7}, {55}};
    EXPECT_DOUBLE_EQ(sound_table_lookup(one, 0.1), 55);
    // Two points with the same x leave a zero width to divide by. The result has to be finite, but
    // which of the values comes back is left open.
    SoundTable flat{2, {0.5, 0.5}, {20, 80}};
    EXPECT_TRUE(std::isfinite(sound_table_lookup(flat, 0.5)));
}

class EngineSoundTest : public SoundTest {
protected:
    // The base set-up comes first because write_sound needs the add-on folder and the service
    // offer goes into the fake simulator's API. The view is the virtual cockpit, since an outside
    // view would force the levels to 0.
    void SetUp() override {
        SoundTest::SetUp();
        offer_sound_service();
        for (const char* f : {"whine", "fan", "core"}) write_sound(std::string("Engine/") + f + ".wav", wav::mono16(22050, 64));
        g_view_mode = ViewMode::kVirtualCockpit;
    }
    // The service as the loader finds it, for building chains directly.
    void connect() {
        plat::audio::provider_query_service(plat::audio::sound_provider(), &plat::audio::kSoundServiceId,
                                            &plat::audio::kSoundServiceInterface, &g_sound_service);
    }
    // sound8.cfg from lines; the INI document wants CR LF.
    void config(std::initializer_list<const char*> lines) {
        std::string text;
        for (const char* l : lines) text += std::string(l) + "\r\n";
        write_sound("Engine/sound8.cfg", text);
    }
    // Follows the next pointers from the list head to null, so an engine without a chain counts 0.
    // The walk relies on the chain being finite even where the configuration links in a circle.
    int chain_length(int engine) {
        int n = 0;
        for (EngineSoundNode* node = g_engine_sound_lists[engine].load(); node; node = node->next) ++n;
        return n;
    }
    // The full path: a device, then the cockpit loader, which also builds the engine chains. Tests
    // that use connect() call the chain builder for one engine instead.
    void load() {
        make_device();
        load_cockpit_sounds();
    }
    // The last level and ratio sent for sound number `sound`.
    double last(plat::audio::ServiceOp op, int32_t sound) {
        // The log is read from front to back and later matches overwrite earlier ones. If nothing
        // was sent for that sound the result is -1, which none of the expected levels or ratios
        // equals.
        double v = -1;
        for (const auto& c : plat::audio::service_calls())
            if (c.op == op && c.sound == sound) v = c.value;
        return v;
    }
};

// A section that fails to parse ends the chain but leaves the nodes before it. Section c has three
// rparams, which do not form pairs, so engine 1 keeps a and b. The minus sign in x makes its list
// malformed, so engine 2 gets no chain.
TEST_F(EngineSoundTest, ChainsEndAtTheFirstBadSection) {
    config({"[SOUND_ENGINE]", "ENG1_JET_WHINE=a", "ENG2_JET_WHINE=x",
            "[a]", "flags=0", "viewpoint=1", "rparams=0,0.5,1,2,9", "vparams=0,0,1,100", "filename=whine", "link=b",
            "[b]", "flags=0", "viewpoint=1", "rparams=0,0.5", "vparams=0,0,1, 100", "altitude=0,1,40000,0.5",
            "filename=fan", "link=c",
            "[c]", "flags=0", "viewpoint=1", "rparams=0,0.5,1", "vparams=0,0,1,100", "filename=core",
            "[x]", "flags=0", "viewpoint=1", "rparams=0,1", "vparams=0,-1", "filename=core"});
    load();
    EXPECT_EQ(chain_length(0), 2);
    EXPECT_EQ(chain_length(1), 0);
    EXPECT_EQ(plat::audio::live_engine_sound_count(), 2);
    EngineSoundNode* a = g_engine_sound_lists[0].load();
    EXPECT_EQ(a->pitch_table.count, 2);   // five numbers: the first four
    EXPECT_EQ(a->pitch_table.y[1], 2.0);
    EXPECT_EQ(a->next->altitude_table.count, 2);
    // Both run silently from the start.
    for (int32_t sound : {1, 2}) {
        EXPECT_EQ(last(plat::audio::kOpVolume, sound), 0.0);
        EXPECT_EQ(plat::audio::engine_sound_state(a->sound), 0);
    }
    // Release has to free the service's sounds as well as clear the list head, so both are
    // checked.
    release_cockpit_sounds();
    EXPECT_EQ(plat::audio::live_engine_sound_count(), 0);
    EXPECT_EQ(g_engine_sound_lists[0].load(), nullptr);
}

TEST_F(EngineSoundTest, SectionErrors) {
    struct Case {
        const char* name;
        std::initializer_list<const char*> keys;
        int length;
    };
    connect();
    // The valid section is the baseline, and each later case breaks one thing in it. A key that is
    // left out counts as an error just as a malformed value does.
    const Case cases[] = {
        {"valid", {"flags=0", "viewpoint=1", "rparams=0,1", "vparams=0,1", "filename=fan"}, 1},
        {"missing flags", {"viewpoint=1", "rparams=0,1", "vparams=0,1", "filename=fan"}, 0},
        {"missing viewpoint", {"flags=0", "rparams=0,1", "vparams=0,1", "filename=fan"}, 0},
        {"three rparams", {"flags=0", "viewpoint=1", "rparams=0,1,1", "vparams=0,1", "filename=fan"}, 0},
        {"letter in vparams", {"flags=0", "viewpoint=1", "rparams=0,1", "vparams=0,1x", "filename=fan"}, 0},
        {"odd vparams", {"flags=0", "viewpoint=1", "rparams=0,1", "vparams=0,1,2", "filename=fan"}, 0},
        {"odd altitude", {"flags=0", "viewpoint=1", "rparams=0,1", "vparams=0,1", "altitude=5", "filename=fan"}, 0},
        {"no filename", {"flags=0", "viewpoint=1", "rparams=0,1", "vparams=0,1"}, 0},
        {"missing file", {"flags=0", "viewpoint=1", "rparams=0,1", "vparams=0,1", "filename=nothing"}, 0},
    };
    for (const Case& c : cases) {
        std::string text = "[SOUND_ENGINE]\r\nENG1_JET_WHINE=s\r\n[s]\r\n";
        for (const char* k : c.keys) text += std::string(k) + "\r\n";
        write_sound("Engine/sound8.cfg", text);
        // Each pass rebuilds engine 0 over the chain of the pass before. The live count therefore
        // also shows that the valid chain was freed and that a failed section leaves no sound
        // behind.
        load_engine_sound_config(0);
        EXPECT_EQ(chain_length(0), c.length) << c.name;
        EXPECT_EQ(plat::audio::live_engine_sound_count(), c.length) << c.name;
    }
}

TEST_F(EngineSoundTest, ALinkBackIntoTheChainEnds) {
    config({"[SOUND_ENGINE]", "ENG1_JET_WHINE=a", "[a]", "flags=0", "viewpoint=1", "rparams=0,1", "vparams=0,1",
            "filename=fan", "link=a"});
    connect();
    load_engine_sound_config(0);
    // Section a links to itself, so without a limit building would never finish. The builder stops
    // after kMaxChainSections nodes, each with its own service sound.
    EXPECT_EQ(chain_length(0), kMaxChainSections);
    load_engine_sound_config(0);   // rebuilt: the old chain is freed
    EXPECT_EQ(plat::audio::live_engine_sound_count(), kMaxChainSections);
    // Building the chain for another index must leave engine 0's chain alone.
    load_engine_sound_config(2);
    EXPECT_EQ(chain_length(0), kMaxChainSections);
}

TEST_F(EngineSoundTest, PitchAndVolumeFollowN1AndAltitude) {
    config({"[SOUND_ENGINE]", "ENG1_JET_WHINE=a", "ENG2_JET_WHINE=b",
            "[a]", "flags=0", "viewpoint=1", "rparams=0.2,0.5,1.0,1.5", "vparams=0.2,10,1.0,100",
            "altitude=0,1,40000,0.5", "filename=whine",
            "[b]", "flags=0", "viewpoint=1", "rparams=0.6,2", "vparams=0.3,50", "filename=fan"});
    load();
    // 20000 is halfway along the altitude table from 1 to 0.5, which gives the factor 0.75.
    g_tok_altitude.value.n = 20000.0;
    struct Case {
        double n1;
        double ratio, volume;   // engine 0: volume in percent before the altitude factor 0.75
    };
    // N1 is in percent while the tables are in fractions. 60 becomes 0.6, halfway from 0.2 to 1.0,
    // so the ratio is 0.5 + 0.5 * 1.0 = 1.0 and the volume 10 + 0.5 * 90 = 55. 130 is past the
    // last point and keeps the end values.
    const Case cases[] = {{0.0, 0.5, 10}, {60.0, 1.0, 55}, {100.0, 1.5, 100}, {130.0, 1.5, 100}};
    for (const Case& c : cases) {
        g_tok_eng1_n1.value.n = c.n1;
        g_tok_eng2_n1.value.n = c.n1;
        sound_update(nullptr, 0, 0, 0);
        // The service level is 10000 plus hundredths of a decibel. For 55 percent the fraction is
        // 0.55 * 0.75 = 0.4125, about -769 hundredths, so the level is about 9231.
        double level = 10000.0 + 100.0 * 20.0 * std::log10(c.volume * 0.75 / 100.0);
        EXPECT_NEAR(last(plat::audio::kOpFrequency, 1), c.ratio, 1e-6) << c.n1;
        EXPECT_NEAR(last(plat::audio::kOpVolume, 1), level, 1e-6) << c.n1;
        // One pair: the same volume and ratio for any N1, and full level at sea level in the table's absence.
        EXPECT_NEAR(last(plat::audio::kOpFrequency, 2), 2.0, 1e-6) << c.n1;
        EXPECT_NEAR(last(plat::audio::kOpVolume, 2), 10000.0 + 2000.0 * std::log10(0.5), 1e-6) << c.n1;
    }
    g_view_mode = static_cast<ViewMode>(3);   // outside: the sounds keep playing at level 0
    sound_update(nullptr, 0, 0, 0);
    EXPECT_EQ(last(plat::audio::kOpVolume, 1), 0.0);
    EXPECT_EQ(last(plat::audio::kOpVolume, 2), 0.0);
    EXPECT_EQ(plat::audio::engine_sound_state(g_engine_sound_lists[0].load()->sound), 0);
}

TEST_F(EngineSoundTest, NoServiceNoEngineSounds) {
    config({"[SOUND_ENGINE]", "ENG1_JET_WHINE=a", "[a]", "flags=0", "viewpoint=1", "rparams=0,1", "vparams=0,1",
            "filename=fan"});
    sim.api.query_service = [](const plat::Guid*, const plat::Guid*) -> void* { return nullptr; };
    load();
    EXPECT_EQ(g_sound_provider, nullptr);
    EXPECT_EQ(chain_length(0), 0);
    // The load still counts as done. A missing service costs the engine sounds, not the rest of
    // loading.
    EXPECT_EQ(g_sound_loads.load(), 1);
}

TEST_F(EngineSoundTest, TheSampleConfigurationGivesEachEngineWhineAndFan) {
    std::string sample = std::string(JEXA_SOURCE_DIR) +
                         "/data/Documents/Prepar3D v5 Add-ons/Jexa737VIZ/Jexa/737VIZ/Sound/Engine/sound8.cfg";
    // Binary mode keeps the CR LF line ends that the INI document needs.
    FILE* f = std::fopen(sample.c_str(), "rb");
    ASSERT_NE(f, nullptr);
    std::string text;
    // The variable is an int so that EOF stays distinct from a byte of value 0xFF.
    for (int c; (c = std::fgetc(f)) != EOF;) text += char(c);
    std::fclose(f);
    write_sound("Engine/sound8.cfg", text);
    // A section whose WAV is missing ends its chain, so both files must exist before loading for
    // the count of 2 to be reached.
    for (const char* w : {"Jexa737VIZ_Whine", "Jexa737VIZ_Fan"})
        write_sound(std::string("Engine/") + w + ".wav", wav::mono16(22050, 64));
    load();
    EXPECT_EQ(chain_length(0), 2);
    EXPECT_EQ(chain_length(1), 2);
    EXPECT_EQ(g_engine_sound_lists[1].load()->volume_table.count, 4);
}
