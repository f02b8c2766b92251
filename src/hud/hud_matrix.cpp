/*
 * Places the runway outline on the HUD picture. hud_runway_outline_set() stores eight points and
 * the view; hud_runway_points_project() then shifts them by the origin, turns them into the eye's
 * axes and divides by depth. Points are row vectors multiplied from the left, so translations sit
 * in elements 12 to 14 and a product applies its left factor first. The source points are not
 * altered, so the projection can be repeated.
 */
#include "hud/hud_matrix.h"
#include "base/load_values.h"

#include <cmath>

#include "base/units.h"
#include "hud/hgs_data.h"

HudView g_hud_view;
HudPointSet g_hud_runway_points;

namespace {

Matrix4 identity() {
    Matrix4 r{};
    r.m[0] = r.m[5] = r.m[10] = r.m[15] = 1.0;
    return r;
}

}  // namespace

Matrix4 matrix_multiply4(const Matrix4& a, const Matrix4& b) {
    // Built in a local, so a result may be assigned back to one of the factors, as
    // hud_view_transform() does.
    Matrix4 out{};
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) {
            double s = 0.0;
            for (int k = 0; k < 4; ++k) s += a.m[4 * r + k] * b.m[4 * k + c];
            out.m[4 * r + c] = s;
        }
    return out;
}

// Angles are in degrees and the turn about x is applied first, then y, then z. With c at 90 the
// row vector (1, 0, 0) becomes (0, 1, 0).
Matrix4 matrix_rotation_xyz(double a, double b, double c) {
    double ca = std::cos(deg_to_rad(a)), sa = std::sin(deg_to_rad(a));
    double cb = std::cos(deg_to_rad(b)), sb = std::sin(deg_to_rad(b));
    double cc = std::cos(deg_to_rad(c)), sc = std::sin(deg_to_rad(c));
    Matrix4 rx = identity(), ry = identity(), rz = identity();
    rx.m[5] = ca, rx.m[6] = sa, rx.m[9] = -sa, rx.m[10] = ca;
    ry.m[0] = cb, ry.m[2] = -sb, ry.m[8] = sb, ry.m[10] = cb;
    rz.m[0] = cc, rz.m[1] = sc, rz.m[4] = -sc, rz.m[5] = cc;
    return matrix_multiply4(matrix_multiply4(rx, ry), rz);
}

int32_t matrix_affine_inverse(const Matrix4& m, Matrix4* out) {
    const double* a = m.m;
    // Cofactors of the 3 x 3 block, the determinant expanded along its first row.
    const double c00 = a[5] * a[10] - a[6] * a[9], c01 = a[6] * a[8] - a[4] * a[10], c02 = a[4] * a[9] - a[5] * a[8];
    const double det = a[0] * c00 + a[1] * c01 + a[2] * c02;
    // Written as a negation so that a determinant that is not a number is refused too. On 0 the
    // output is left untouched.
    if (!(std::fabs(det) >= 1e-5)) return 0;
    // The inverse assumes that the last column of m is 0, 0, 0, 1; this is not checked.
    Matrix4 r{};
    r.m[0] = c00 / det;
    r.m[1] = (a[2] * a[9] - a[1] * a[10]) / det;
    r.m[2] = (a[1] * a[6] - a[2] * a[5]) / det;
    r.m[4] = c01 / det;
    r.m[5] = (a[0] * a[10] - a[2] * a[8]) / det;
    r.m[6] = (a[2] * a[4] - a[0] * a[6]) / det;
    r.m[8] = c02 / det;
    r.m[9] = (a[1] * a[8] - a[0] * a[9]) / det;
    r.m[10] = (a[0] * a[5] - a[1] * a[4]) / det;
    // The translation row t becomes -(t x the block's inverse).
    for (int c = 0; c < 3; ++c) r.m[12 + c] = -(a[12] * r.m[c] + a[13] * r.m[4 + c] + a[14] * r.m[8 + c]);
    r.m[15] = 1.0;
    *out = r;
    return 1;
}

void hud_transform_points(HudPointSet* set, const Matrix4& m) {
    // The count is capped to the array, and a negative one transforms nothing.
    int32_t n = set->count < kHudPointCapacity ? set->count : kHudPointCapacity;
    for (int32_t i = 0; i < n; ++i) {
        const HudPoint p = set->transformed[i];
        const double v[4] = {p.x, p.y, p.z, p.w};
        double out[4];
        for (int c = 0; c < 4; ++c) out[c] = v[0] * m.m[c] + v[1] * m.m[4 + c] + v[2] * m.m[8 + c] + v[3] * m.m[12 + c];
        set->transformed[i] = HudPoint{out[0], out[1], out[2], out[3]};
    }
}

void hud_view_transform(HudPointSet* set) {
    Matrix4 eye = identity();
    eye.m[12] = g_hud_view.eye_x;
    eye.m[13] = g_hud_view.eye_y;
    eye.m[14] = g_hud_view.eye_z;
    // A pure translation always inverts: its inverse moves by the eye's opposite.
    Matrix4 view = identity();
    matrix_affine_inverse(eye, &view);
    // The turns are undone one at a time, b about y, then a about x, then c about z. A single call
    // with all three angles would turn about x first and give another view.
    view = matrix_multiply4(view, matrix_rotation_xyz(0.0, -g_hud_view.b, 0.0));
    view = matrix_multiply4(view, matrix_rotation_xyz(-g_hud_view.a, 0.0, 0.0));
    view = matrix_multiply4(view, matrix_rotation_xyz(0.0, 0.0, -g_hud_view.c));
    hud_transform_points(set, view);
}

void hud_runway_outline_set(const HudPoint (&outline)[8], const HudView& view) {
    HudPointSet& set = g_hud_runway_points;
    // The origin goes back to zero, so a shift set for an earlier outline does not carry over.
    set.origin = HudPoint{0, 0, 0, 1};
    set.count = 8;
    for (int i = 0; i < 8; ++i) set.source[i] = outline[i];
    g_hud_view = view;
}

void hud_runway_points_project() {
    HudPointSet& set = g_hud_runway_points;
    int32_t n = set.count < kHudPointCapacity ? set.count : kHudPointCapacity;
    for (int32_t i = 0; i < n; ++i) {
        const HudPoint& p = set.source[i];
        set.transformed[i] = HudPoint{p.x + set.origin.x, p.y + set.origin.y, p.z + set.origin.z, 1.0};
    }
    // Must come before the division, which needs z as the depth from the eye.
    hud_view_transform(&set);
    const double f = g_hgs.view_distance, sx = g_hgs.view_width, sy = g_hgs.view_height;
    for (int32_t i = 0; i < n; ++i) {
        HudPoint& p = set.transformed[i];
        // Behind the eye the division would mirror the point onto the picture.
        if (!(p.z > 0.0)) {
            // A w of 0 marks the point as not projected; its x and y are still in eye axes and are
            // no picture position.
            p.w = 0.0;
            continue;
        }
        // With a distance of 2 and a width of 400, a point 10 across at depth 100 lands at 400 x
        // 0.2 + 200 = 280, plus the offset.
        p.x = sx * (f * p.x / p.z) + sx * 0.5 + g_hgs.view_x_offset;
        p.y = sy * (f * p.y / p.z) + sy * 0.5 + g_hgs.view_y_offset;
    }
}

LOAD_VALUES(g_hud_runway_points, g_hud_view)
