/*
 * Checks the exported gauge and import tables, then calls System gauge instances to test start-up,
 * mode choice and surface making. The first call with an accepted parameter starts the module and
 * fixes cockpit mode and variant; instances of the other mode are then ignored. Pre-initialise
 * starts graphics, after which each pre-update can make the surfaces of one display unit, and
 * disconnect stops graphics again. The module's state is global, so the tests rely on FrameTest
 * shutting the module down after each of them.
 */
#include <cctype>
#include <cstring>
#include <string>

#include "displays/du_surface_making.h"
#include "frame/graphics.h"
#include "frame/scheduler.h"
#include "sim/module_context.h"
#include "frame/startup.h"
#include "frame_fixture.h"

// The order matters as well as the names: FrameTest takes slot 0 as the System gauge.
TEST(GaugeTable, ExportsEighteenGaugesInOrderWithDesignWidths) {
    struct Expected {
        const char* name;
        uint32_t width;
    };
    const Expected expected[] = {
        {"System", 32},     {"ND_CAPT", 700},      {"PFD_CAPT", 700},   {"ND_FO", 700},          {"PFD_FO", 700},
        {"CDU1", 431},      {"CDU2", 431},         {"CDU1_THR", 285},   {"CDU2_THR", 285},       {"CDU1_IFR", 285},
        {"CDU2_IFR", 285},  {"ISFD", 209},         {"ScreenFrame", 882}, {"HUD", 1000},          {"EFB1", 567},
        {"EFB1_Screen", 447}, {"EFB2", 567},       {"EFB2_Screen", 447},
    };
    EXPECT_EQ(Linkage.module_id, 0x13u);
    EXPECT_EQ(Linkage.version, 0x0900u);
    for (size_t i = 0; i < 18; ++i) {
        // Stops the test at an empty slot, which the next lines would otherwise dereference.
        ASSERT_NE(Linkage.gauges[i], nullptr);
        EXPECT_STREQ(Linkage.gauges[i]->name, expected[i].name);
        EXPECT_EQ(Linkage.gauges[i]->size_x, expected[i].width);
        EXPECT_EQ(Linkage.gauges[i]->version, 0x320u);
        EXPECT_NE(Linkage.gauges[i]->gauge_callback, nullptr);
    }
    // The null slot after the last gauge closes the list.
    EXPECT_EQ(Linkage.gauges[18], nullptr);
    EXPECT_EQ(ImportTable.entries[0].id, 0x0Fu);
    EXPECT_EQ(ImportTable.entries[1].id, 0u);
    EXPECT_EQ(ImportTable.entries[1].table, nullptr);
}

// With 8-byte pointers, natural alignment would put module_init and the import entry's table at
// offset 8. Packing to four bytes puts them at 4, straight after the 32-bit id, and the simulator
// reads the structures by these offsets.
TEST(GaugeTable, LinkageLayoutIsPackedToFourBytes) {
    EXPECT_EQ(offsetof(plat::ModuleLinkage, module_init), 4u);
    EXPECT_EQ(offsetof(plat::ModuleLinkage, module_deinit), 12u);
    EXPECT_EQ(offsetof(plat::ModuleLinkage, flags), 20u);
    EXPECT_EQ(offsetof(plat::ModuleLinkage, gauges), 32u);
    EXPECT_EQ(offsetof(plat::ImportEntry, table), 4u);
}

// For a refused parameter the mode and variant are the untouched starting values, kNotFixed and 1.
struct ClassificationCase {
    const char* parameter;
    bool accepted;
    CockpitMode mode;
    int32_t variant;
};

class Classification : public FrameTest, public ::testing::WithParamInterface<ClassificationCase> {};

TEST_P(Classification, FirstAcceptedCallFixesModeAndVariant) {
    const ClassificationCase& c = GetParam();
    plat::GaugeHeader g = system_instance(c.parameter);
    // Service 0 is enough, because start-up depends on the first accepted call and not on a
    // particular service.
    call(g, 0);
    EXPECT_EQ(g_module_started, c.accepted ? 1 : 0);
    EXPECT_EQ(g_cockpit_mode, c.mode);
    EXPECT_EQ(g_variant, c.variant);
}

// The match is exact: another case, an unknown suffix, a trailing space or a null parameter is
// refused. Only the 8200 suffix gives variant 2.
INSTANTIATE_TEST_SUITE_P(Parameters, Classification,
                         ::testing::Values(ClassificationCase{"VC", true, CockpitMode::kVirtualCockpit, 1},
                                           ClassificationCase{"VC_8", true, CockpitMode::kVirtualCockpit, 1},
                                           ClassificationCase{"VC_8200", true, CockpitMode::kVirtualCockpit, 2},
                                           ClassificationCase{"NORMAL", true, CockpitMode::kPanel2D, 1},
                                           ClassificationCase{"NORMAL_8", true, CockpitMode::kPanel2D, 1},
                                           ClassificationCase{"NORMAL_8200", true, CockpitMode::kPanel2D, 2},
                                           ClassificationCase{"vc", false, CockpitMode::kNotFixed, 1},
                                           ClassificationCase{"Normal", false, CockpitMode::kNotFixed, 1},
                                           ClassificationCase{"VC_9", false, CockpitMode::kNotFixed, 1},
                                           ClassificationCase{"NORMAL_8200 ", false, CockpitMode::kNotFixed, 1},
                                           ClassificationCase{nullptr, false, CockpitMode::kNotFixed, 1}),
                         [](const ::testing::TestParamInfo<ClassificationCase>& info) {
                             std::string name = info.param.parameter ? info.param.parameter : "missing";
                             // Test names may hold only letters, digits and underscores. The cast
                             // is needed because isalnum is undefined for negative char values,
                             // and the index added below keeps names apart that become equal here.
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return name + "_" + std::to_string(info.index);
                         });

TEST_F(FrameTest, InstanceOfTheOtherModeIsIgnoredEntirely) {
    plat::GaugeHeader vc = system_instance("VC_8200");
    plat::GaugeHeader normal = system_instance("NORMAL_8");
    call(vc, plat::kServicePreInitialize);
    ASSERT_EQ(g_cockpit_mode, CockpitMode::kVirtualCockpit);
    // Counted after the VC instance has fixed the mode, so three updates from the NORMAL_8
    // instance must leave the number as it is and one from the VC instance must add one.
    int64_t before = g_active_updates;
    update(normal, 3);
    call(normal, plat::kServiceDisconnect);
    EXPECT_EQ(g_active_updates, before);
    EXPECT_EQ(g_variant, 2);
    EXPECT_EQ(g_graphics_started, 1);   // the NORMAL_8 disconnect did not stop graphics
    update(vc);
    EXPECT_EQ(g_active_updates, before + 1);
    call(vc, plat::kServiceDisconnect);
}

TEST_F(FrameTest, LaterAcceptedInstanceNeverChangesTheVariant) {
    plat::GaugeHeader first = system_instance("VC");
    plat::GaugeHeader second = system_instance("VC_8200");
    call(first, 0);
    // VC_8200 has the same mode and is accepted, but its variant 2 comes too late.
    call(second, 0);
    EXPECT_EQ(g_variant, 1);
}

TEST_F(FrameTest, DisconnectAsFirstCallStillRunsStartUp) {
    plat::GaugeHeader g = system_instance("NORMAL");
    call(g, plat::kServiceDisconnect);
    EXPECT_EQ(g_module_started, 1);
    EXPECT_EQ(sim.simconnect_client, "Jexa737VIZ_GAU");
    // The start-up opens the SimConnect connection, but graphics waits for a pre-initialise call.
    EXPECT_EQ(g_graphics_started, 0);
}

TEST_F(FrameTest, DeinitShutsDownAndNextCallStartsAgain) {
    plat::GaugeHeader g = system_instance("NORMAL_8");
    call(g, 0);
    ASSERT_EQ(sim.key_handler_registrations, 1);
    module_deinit();
    EXPECT_EQ(g_module_started, 0);
    EXPECT_EQ(sim.key_handler, nullptr);
    call(g, 0);
    EXPECT_EQ(g_module_started, 1);
    // The fake simulator counts over both starts, so 2 means one registration for each.
    EXPECT_EQ(sim.key_handler_registrations, 2);
}

namespace {

// Gives a unit what the surface pass waits for: an element DC and its size of 40 by 30, which the
// unit's own surfaces then take.
void give_unit_element(int u, plat::gfx::Dc element) {
    g_du_element_dc[u] = element;
    g_du_width[u] = 40;
    g_du_height[u] = 30;
}

// A gauge element's surface, as the simulator's side makes and deletes it.
struct SimElement {
    plat::gfx::Dc dc = plat::gfx::create_surface_dc(40, 30);
    SimElement() = default;
    // A copy would delete the same DC a second time in its destructor.
    SimElement(const SimElement&) = delete;
    SimElement& operator=(const SimElement&) = delete;
    ~SimElement() { plat::gfx::delete_dc(dc); }
};

}  // namespace

TEST_F(FrameTest, SurfacePassServesOneUnitPerUpdate) {
    plat::GaugeHeader g = system_instance("NORMAL_8");
    call(g, plat::kServicePreInitialize);
    SimElement sim_element;
    plat::gfx::Dc element = sim_element.dc;
    // The units share one element DC, since only the making of their own surfaces is tested.
    for (int u = 0; u < kDisplayUnitCount; ++u) give_unit_element(u, element);
    for (int n = 1; n <= kDisplayUnitCount; ++n) {
        update(g);
        // After update n, units 0 to n-1 are ready and the rest untouched: after the second
        // update, units 0 and 1.
        for (int u = 0; u < kDisplayUnitCount; ++u)
            EXPECT_EQ(g_du_gdi_state[u], u < n ? DuSurfaceState::kReady : DuSurfaceState::kNone) << "update " << n;
        // A pilot unit's layers come with its surfaces, in the same update.
        if (n <= kPilotUnitCount) {
            EXPECT_EQ(g_du_terrain_layers_made[n - 1], 1);
            EXPECT_EQ(g_du_wxr_layers_made[n - 1], 1);
        }
    }
    EXPECT_NE(g_du_mem_dc[6].dc, nullptr);
    EXPECT_EQ(plat::gfx::dc_width(g_du_mem_dc[6].dc), 40);
    // Stops graphics while the element's DC still exists: sim_element is destroyed at the end of
    // this body, before TearDown calls module_deinit.
    call(g, plat::kServiceDisconnect);
}

TEST_F(FrameTest, RecreationDelayHoldsAUnitForSixUpdates) {
    plat::GaugeHeader g = system_instance("NORMAL_8");
    call(g, plat::kServicePreInitialize);
    SimElement sim_element;
    plat::gfx::Dc element = sim_element.dc;
    give_unit_element(0, element);
    // A hold of 5 costs six updates, not five: the unit has no surfaces through the sixth and gets
    // them in the seventh.
    g_display_units[0].rebuild_hold = 5;
    for (int n = 1; n <= 6; ++n) {
        update(g);
        EXPECT_EQ(g_du_gdi_state[0], DuSurfaceState::kNone) << "update " << n;
    }
    update(g);
    EXPECT_EQ(g_du_gdi_state[0], DuSurfaceState::kReady);
    call(g, plat::kServiceDisconnect);
}

TEST_F(FrameTest, NoSurfacesWhileGraphicsIsStopped) {
    plat::GaugeHeader g = system_instance("NORMAL_8");
    SimElement sim_element;
    plat::gfx::Dc element = sim_element.dc;
    give_unit_element(0, element);
    // These calls start the module, but without a pre-initialise graphics stays off, so a unit
    // with an element still gets no surfaces.
    update(g, 3);
    EXPECT_EQ(g_du_gdi_state[0], DuSurfaceState::kNone);
    EXPECT_EQ(g_display_units[0].vc_keepalive, -1);
}
