// A whole bitmap filled opaque again with the colour it was filled with changes nothing, so the second fill
// may be left out; whatever drew into the bitmap in between must make the fill happen again.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "platform/gfx.h"

using namespace plat::gfx;

namespace {

constexpr int32_t kW = 40, kH = 30;
constexpr uint32_t kBlack = 0xFF000000u, kWhite = 0xFFFFFFFFu;

// The whole bitmap in one colour through a fresh drawing object, as a panel paints a unit that is not shown.
void fill_whole(Dc dc, uint32_t argb) {
    Graphics g = graphics_from_dc(dc);
    Brush brush = brush_solid(argb);
    EXPECT_TRUE(fill_rectangle(g, brush, 0, 0, float(kW), float(kH)));
    brush_delete(brush);
    graphics_delete(g);
}

int32_t pixels_not(Dc dc, uint32_t pixel) {
    int32_t n = 0;
    for (int32_t y = 0; y < kH; ++y)
        for (int32_t x = 0; x < kW; ++x) n += dc_pixel(dc, x, y) != pixel;
    return n;
}

Dc white_source() {
    Dc dc = create_surface_dc(kW, kH);
    fill_rect(dc, 0, 0, kW, kH, kWhite);
    return dc;
}

// One way of changing the pixels, with the drawing object it may use (made on the bitmap before the first fill).
struct Writer {
    const char* name;
    std::function<void(Dc dc, Graphics g)> write;
};

void with_brush(uint32_t argb, const std::function<void(Brush)>& draw) {
    Brush brush = brush_solid(argb);
    draw(brush);
    brush_delete(brush);
}

void draw_text(Dc, Graphics g) {
    FontFamily family = font_family_generic_sans();
    Font font = font_create(family, 14.0f);
    with_brush(kWhite, [&](Brush b) { draw_string(g, "W8", font, 2, 2, kAlignLeftTop, b); });
    font_delete(font);
    font_family_delete(family);
}

}  // namespace

TEST(GfxRepeatFill, EveryWriteBetweenTwoWholeFillsIsPaintedOver) {
    const Writer writers[] = {
        {"a box of whole pixels", [](Dc, Graphics g) {
             with_brush(kWhite, [g](Brush b) { fill_rectangle(g, b, 3, 4, 5, 6); });
         }},
        {"a box of fractional pixels", [](Dc, Graphics g) {
             with_brush(kWhite, [g](Brush b) { fill_rectangle(g, b, 3.5f, 4.25f, 5, 6); });
         }},
        {"the whole bitmap in another colour", [](Dc, Graphics g) {
             with_brush(kWhite, [g](Brush b) { fill_rectangle(g, b, 0, 0, kW, kH); });
         }},
        {"the whole bitmap in the same colour's half", [](Dc, Graphics g) {
             with_brush(0x80FFFFFFu, [g](Brush b) { fill_rectangle(g, b, 0, 0, kW, kH); });
         }},
        {"a line", [](Dc, Graphics g) {
             Pen pen = pen_create(kWhite, 2.0f);
             draw_line(g, pen, 2, 3, 30, 20);
             pen_delete(pen);
         }},
        {"a small circle", [](Dc, Graphics g) {
             with_brush(kWhite, [g](Brush b) { fill_ellipse(g, b, 5, 5, 8, 8); });
         }},
        {"a large ellipse", [](Dc, Graphics g) {
             with_brush(kWhite, [g](Brush b) { fill_ellipse(g, b, 1, 1, 38, 28); });
         }},
        {"a text", draw_text},
        {"a clear", [](Dc, Graphics g) { graphics_clear(g, kWhite); }},
        {"a fill under a clip that is not a box", [](Dc, Graphics g) {
             Path path = path_create();
             path_add_ellipse(path, 4, 4, 20, 15);
             set_clip_path(g, path);
             with_brush(kWhite, [g](Brush b) { fill_rectangle(g, b, 0, 0, kW, kH); });
             reset_clip(g);
             path_delete(path);
         }},
        {"a block filled on the context", [](Dc dc, Graphics) { fill_rect(dc, 1, 1, 4, 4, kWhite); }},
        {"a copy", [](Dc dc, Graphics) {
             Dc source = white_source();
             bit_blt(dc, 2, 2, 6, 6, source, 0, 0);
             delete_dc(source);
         }},
        {"a copy one to one", [](Dc dc, Graphics) {
             Dc source = white_source();
             stretch_blt(dc, 0, 0, kW, kH, source, 0, 0, kW, kH);
             delete_dc(source);
         }},
        {"a scaled copy", [](Dc dc, Graphics) {
             Dc source = white_source();
             stretch_blt(dc, 0, 0, 10, 10, source, 0, 0, 5, 5);
             delete_dc(source);
         }},
        {"a colour-keyed copy", [](Dc dc, Graphics) {
             Dc source = white_source();
             transparent_blt(dc, 0, 0, kW, kH, source, 0, 0, 0x000000);
             delete_dc(source);
         }},
        {"pixels written directly", [](Dc dc, Graphics) {
             int32_t stride = 0;
             dc_pixels(dc, &stride)[stride / 4 * 3 + 7] = kWhite;
         }},
    };
    for (const Writer& w : writers) {
        SCOPED_TRACE(w.name);
        Dc dc = create_surface_dc(kW, kH);
        Graphics g = graphics_from_dc(dc);
        fill_whole(dc, kBlack);
        ASSERT_EQ(pixels_not(dc, kBlack), 0);
        w.write(dc, g);
        ASSERT_GT(pixels_not(dc, kBlack), 0) << "the writer must change something";
        fill_whole(dc, kBlack);
        EXPECT_EQ(pixels_not(dc, kBlack), 0);
        graphics_delete(g);
        delete_dc(dc);
    }
}

// What is known goes with the bitmap, not the context it was filled through.
TEST(GfxRepeatFill, ABitmapDrawnOnThroughAnotherContextIsPaintedOver) {
    Dc first = create_compatible_dc(nullptr), second = create_compatible_dc(nullptr);
    Object bitmap = create_compatible_bitmap(first, kW, kH);
    Object stock = select_object(first, bitmap);
    fill_whole(first, kBlack);
    select_object(first, stock);
    Object second_stock = select_object(second, bitmap);
    fill_rect(second, 5, 5, 3, 3, kWhite);
    select_object(second, second_stock);
    select_object(first, bitmap);
    ASSERT_GT(pixels_not(first, kBlack), 0);
    fill_whole(first, kBlack);
    EXPECT_EQ(pixels_not(first, kBlack), 0);
    select_object(first, stock);
    delete_object(bitmap);
    delete_dc(first);
    delete_dc(second);
}

// A fill of the whole bitmap's box that a clip keeps from part of it does not leave one colour.
TEST(GfxRepeatFill, AClippedFillOfTheWholeBoxIsNotAWholeFill) {
    Dc dc = create_surface_dc(kW, kH);
    Graphics g = graphics_from_dc(dc);
    set_clip_rect(g, 1, 0, kW - 1, kH);
    with_brush(kWhite, [g](Brush b) { EXPECT_TRUE(fill_rectangle(g, b, 0, 0, kW, kH)); });
    graphics_delete(g);
    ASSERT_EQ(pixels_not(dc, kWhite), kH);
    fill_whole(dc, kWhite);
    EXPECT_EQ(pixels_not(dc, kWhite), 0);
    delete_dc(dc);
}

// The fill left out is one that changes nothing: the same colour again leaves every pixel as the first fill
// made it, and a fill of another colour still paints all of it.
TEST(GfxRepeatFill, RepeatedWholeFillsKeepTheirColour) {
    Dc dc = create_surface_dc(kW, kH);
    const uint32_t colours[] = {kBlack, kBlack, kWhite, kWhite, 0xFF2A5C9Eu, kBlack};
    for (uint32_t argb : colours) {
        SCOPED_TRACE(std::to_string(argb));
        fill_whole(dc, argb);
        EXPECT_EQ(pixels_not(dc, argb), 0);
    }
    delete_dc(dc);
}

namespace {

// Whether the two bitmaps hold the same pixels.
bool same_pixels(Dc a, Dc b) {
    for (int32_t y = 0; y < kH; ++y)
        for (int32_t x = 0; x < kW; ++x)
            if (dc_pixel(a, x, y) != dc_pixel(b, x, y)) return false;
    return true;
}

void draw_mark(Dc dc, float x, float y) {
    Graphics g = graphics_from_dc(dc);
    with_brush(0xFF00FF00u, [&](Brush b) { fill_ellipse(g, b, x, y, 6, 6); });
    graphics_delete(g);
}

}  // namespace

// A whole bitmap copied onto another again, as a unit that drew no new frame is handed over again: the copy may
// be left out only while neither changed and the source is the same.
TEST(GfxRepeatCopy, ACopyAgainAfterEitherChangedBringsTheSourceOver) {
    struct Between {
        const char* name;
        std::function<void(Dc source, Dc other, Dc target)> change;
        bool from_other;   // the second copy is from the other source
    };
    const Between cases[] = {
        {"nothing", [](Dc, Dc, Dc) {}, false},
        {"the source drawn on", [](Dc source, Dc, Dc) { draw_mark(source, 3, 3); }, false},
        {"the source's block filled", [](Dc source, Dc, Dc) { fill_rect(source, 1, 1, 2, 2, kBlack); }, false},
        {"the source's pixels written", [](Dc source, Dc, Dc) {
             int32_t stride = 0;
             dc_pixels(source, &stride)[5] = kBlack;
         }, false},
        {"the target drawn on", [](Dc, Dc, Dc target) { draw_mark(target, 10, 10); }, false},
        {"the target painted black", [](Dc, Dc, Dc target) { fill_whole(target, kBlack); }, false},
        {"the target copied from a block of the other", [](Dc, Dc other, Dc target) {
             bit_blt(target, 0, 0, 8, 8, other, 0, 0);
         }, false},
        {"another source copied between", [](Dc, Dc other, Dc target) { bit_blt(target, 0, 0, kW, kH, other, 0, 0); },
         false},
        {"another source copied instead", [](Dc, Dc, Dc) {}, true},
    };
    for (const Between& c : cases) {
        SCOPED_TRACE(c.name);
        Dc source = white_source(), other = create_surface_dc(kW, kH), target = create_surface_dc(kW, kH);
        fill_whole(other, 0xFF2A5C9Eu);
        draw_mark(source, 20, 15);
        ASSERT_TRUE(stretch_blt(target, 0, 0, kW, kH, source, 0, 0, kW, kH));
        ASSERT_TRUE(same_pixels(target, source));
        c.change(source, other, target);
        Dc from = c.from_other ? other : source;
        ASSERT_TRUE(stretch_blt(target, 0, 0, kW, kH, from, 0, 0, kW, kH));
        EXPECT_TRUE(same_pixels(target, from));
        for (Dc dc : {source, other, target}) delete_dc(dc);
    }
}

namespace {

std::string file_bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A fresh bitmap holding the same pixels, whose file is encoded anew.
std::string fresh_picture(Dc dc, const std::string& path) {
    Dc copy = create_surface_dc(kW, kH);
    EXPECT_TRUE(bit_blt(copy, 0, 0, kW, kH, dc, 0, 0));
    EXPECT_TRUE(write_png(copy, path.c_str()));
    delete_dc(copy);
    const std::string bytes = file_bytes(path);
    std::remove(path.c_str());
    return bytes;
}

std::string picture(Dc dc, const std::string& path) {
    EXPECT_TRUE(write_png(dc, path.c_str()));
    const std::string bytes = file_bytes(path);
    std::remove(path.c_str());
    return bytes;
}

}  // namespace

namespace {

// The ways a snapshot's bitmap changes between two snapshots.
const Writer kSnapshotChanges[] = {
    {"nothing", [](Dc, Graphics) {}},
    {"a block", [](Dc dc, Graphics) { fill_rect(dc, 3, 3, 5, 5, kWhite); }},
    {"a text", draw_text},
    {"a whole fill in another colour", [](Dc, Graphics g) {
         with_brush(kWhite, [g](Brush b) { fill_rectangle(g, b, 0, 0, kW, kH); });
     }},
    {"a copy", [](Dc dc, Graphics) {
         Dc source = white_source();
         bit_blt(dc, 0, 0, kW, kH, source, 0, 0);
         delete_dc(source);
     }},
    {"pixels written directly", [](Dc dc, Graphics) {
         int32_t stride = 0;
         dc_pixels(dc, &stride)[stride / 4 * 3 + 7] = 0xFF808080u;
     }},
};

// A black bitmap with a mark, and a drawing object on it, for each change in turn.
void for_each_snapshot_change(const std::function<void(const Writer&, Dc, Graphics)>& check) {
    for (const Writer& w : kSnapshotChanges) {
        SCOPED_TRACE(w.name);
        Dc dc = create_surface_dc(kW, kH);
        Graphics g = graphics_from_dc(dc);
        fill_whole(dc, kBlack);
        draw_mark(dc, 12, 9);
        check(w, dc, g);
        graphics_delete(g);
        delete_dc(dc);
    }
}

}  // namespace

// A snapshot of a bitmap that nothing wrote into since the last one is that one's file again; after any write
// it is the file of the new pixels.
TEST(GfxRepeatFill, ASnapshotAgainIsTheFileOfThePixelsNow) {
    const std::string dir = testing::TempDir();
    for_each_snapshot_change([&](const Writer& w, Dc dc, Graphics g) {
        const std::string before = picture(dc, dir + "/jexa_snapshot_a.png");
        ASSERT_GT(before.size(), 8u);
        w.write(dc, g);
        const std::string after = picture(dc, dir + "/jexa_snapshot_b.png");
        EXPECT_EQ(after, fresh_picture(dc, dir + "/jexa_snapshot_c.png"));
        EXPECT_EQ(after == before, std::string(w.name) == "nothing");
        EXPECT_FALSE(write_png(dc, (dir + "/no such folder/x.png").c_str()));
    });
}

// A file asked for later shows the pixels as they were when it was asked for, whatever is drawn before the
// writer gets to it, and is the very file a snapshot written at once would have been; the same unchanged
// bitmap asked for twice gives the same file twice, and a file that cannot be written is named at the finish.
TEST(GfxRepeatFill, ASnapshotWrittenLaterShowsThePixelsWhenAskedFor) {
    const std::string dir = testing::TempDir();
    for_each_snapshot_change([&](const Writer& w, Dc dc, Graphics g) {
        const std::string paths[] = {dir + "/jexa_later_a.png", dir + "/jexa_later_b.png", dir + "/jexa_later_c.png"};
        const std::string missing = dir + "/no such folder/later.png";
        ASSERT_TRUE(write_png_later(dc, paths[0].c_str()));
        ASSERT_TRUE(write_png_later(dc, paths[1].c_str()));
        ASSERT_TRUE(write_png_later(dc, missing.c_str()));
        const std::string before = fresh_picture(dc, dir + "/jexa_later_fresh.png");
        w.write(dc, g);
        ASSERT_TRUE(write_png_later(dc, paths[2].c_str()));
        const std::string after = fresh_picture(dc, dir + "/jexa_later_fresh.png");
        w.write(dc, g);   // drawn again before the writer finishes: the queued copies are the writer's own
        std::vector<std::string> failed;
        finish_png_writes(&failed);
        EXPECT_EQ(failed, std::vector<std::string>{missing});
        EXPECT_EQ(file_bytes(paths[0]), before);
        EXPECT_EQ(file_bytes(paths[1]), before);
        EXPECT_EQ(file_bytes(paths[2]), after);
        for (const std::string& p : paths) std::remove(p.c_str());
        failed.clear();
        finish_png_writes(&failed);
        EXPECT_TRUE(failed.empty());   // each failure is named once
    });
}

// More snapshots than the writer holds waiting, each of a new frame: the caller waits for room, and every file
// still shows its own frame.
TEST(GfxRepeatFill, SnapshotsAskedForFasterThanWrittenEachShowTheirFrame) {
    const std::string dir = testing::TempDir();
    constexpr int32_t kFrames = 40;
    Dc dc = create_surface_dc(kW, kH);
    fill_whole(dc, kBlack);
    std::vector<std::string> expected;
    for (int32_t i = 0; i < kFrames; ++i) {
        fill_rect(dc, i % kW, i / kW, 1, 1, kWhite);
        ASSERT_TRUE(write_png_later(dc, (dir + "/jexa_frames_" + std::to_string(i) + ".png").c_str()));
        expected.push_back(fresh_picture(dc, dir + "/jexa_frames_fresh.png"));
    }
    delete_dc(dc);
    std::vector<std::string> failed;
    finish_png_writes(&failed);
    EXPECT_TRUE(failed.empty());
    for (int32_t i = 0; i < kFrames; ++i) {
        const std::string path = dir + "/jexa_frames_" + std::to_string(i) + ".png";
        EXPECT_EQ(file_bytes(path), expected[size_t(i)]) << i;
        std::remove(path.c_str());
    }
}
