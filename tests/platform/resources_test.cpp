/*
 * Looks resources up by number and type name through plat::find_resource, checking both what it
 * hands back and when it must refuse. The first test decodes each picture it finds, the second
 * checks that a refused lookup leaves the caller's output alone, and the third lays a table of its
 * own over the existing ones. Registered tables are shared state, so that test has to withdraw its
 * table again.
 */
#include <gtest/gtest.h>

#include "platform/gfx.h"
#include "platform/resources.h"

namespace {

namespace gfx = plat::gfx;

// The module's own resources: the VIDEO page's three camera pictures, each a different picture.
TEST(ModuleResources, CameraPicturesAreImagesOfTheModule) {
    const int32_t ids[] = {4224, 4225, 4226};
    plat::ResourceBytes found[3]{};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(ids[i]);
        // The middle picture is asked for in lower case, so the type must match whatever its case.
        ASSERT_TRUE(plat::find_resource(ids[i], i == 1 ? "image" : "IMAGE", &found[i]));
        gfx::Image image = gfx::image_from_memory(found[i].data, found[i].size);
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(gfx::image_width(image), 407);
        EXPECT_EQ(gfx::image_height(image), 305);
        gfx::image_delete(image);
    }
    EXPECT_NE(found[0].data, found[1].data);
    // The sizes are compared first, which keeps std::equal from reading past the end of a shorter
    // picture.
    EXPECT_FALSE(found[0].size == found[2].size && std::equal(found[0].data, found[0].data + found[0].size, found[2].data));
}

TEST(ModuleResources, OtherIdsAndTypesAreNotFound) {
    // A marker that no table holds, so an unchanged pointer shows that the refused lookup did not
    // write to out.
    const plat::ResourceBytes untouched{reinterpret_cast<const uint8_t*>("x"), 1};
    struct Case {
        int32_t id;
        const char* type;
    };
    const Case cases[] = {{4223, "IMAGE"}, {4227, "IMAGE"}, {4224, "BITMAP"}, {4224, "IMAG"}, {4224, nullptr}};
    for (const Case& c : cases) {
        plat::ResourceBytes out = untouched;
        EXPECT_FALSE(plat::find_resource(c.id, c.type, &out)) << c.id << " " << (c.type ? c.type : "null");
        EXPECT_EQ(out.data, untouched.data);
    }
    EXPECT_FALSE(plat::find_resource(4224, "IMAGE", nullptr));
}

// A table registered later hides an earlier one's entry while it is registered; withdrawn, the earlier shows.
TEST(ModuleResources, LaterTableHidesUntilWithdrawn) {
    static const uint8_t bytes[] = {1, 2, 3};
    static const plat::ResourceEntry table[] = {{4224, "IMAGE", bytes, sizeof bytes}, {9, "WAVE", bytes, 2}};
    plat::ResourceBytes before{}, out{};
    ASSERT_TRUE(plat::find_resource(4224, "IMAGE", &before));
    plat::register_module_resources(table, 2);
    ASSERT_TRUE(plat::find_resource(4224, "Image", &out));
    EXPECT_EQ(out.data, bytes);
    ASSERT_TRUE(plat::find_resource(9, "wave", &out));
    EXPECT_EQ(out.size, 2u);
    plat::withdraw_module_resources(table);
    ASSERT_TRUE(plat::find_resource(4224, "IMAGE", &out));
    EXPECT_EQ(out.data, before.data);
    EXPECT_FALSE(plat::find_resource(9, "WAVE", &out));
}

}  // namespace
