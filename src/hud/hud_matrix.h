// The head-up display's point sets and their 4 x 4 transforms. Matrices are row-major and points row vectors
// (p' = p x M): a translation sits in the fourth row and A x B applies A first.
#pragma once
#include <cstdint>

struct HudPoint {
    double x, y, z, w;
};

constexpr int kHudPointCapacity = 256;

struct HudPointSet {
    HudPoint origin;                          // added to every source point before the transform
    int32_t count;
    HudPoint source[kHudPointCapacity];
    HudPoint transformed[kHudPointCapacity];
};

// The eye relative to the runway threshold (feet, runway axes) and the view angles a, b, c in degrees.
struct HudView {
    double eye_x, eye_y, eye_z, eye_w;
    double a, b, c;
};

struct Matrix4 {
    double m[16];
};

extern HudView g_hud_view;
extern HudPointSet g_hud_runway_points;

Matrix4 matrix_multiply4(const Matrix4& a, const Matrix4& b);
// Rx(a) x Ry(b) x Rz(c), angles in degrees.
Matrix4 matrix_rotation_xyz(double a, double b, double c);
// The inverse of an affine matrix into out: 1, or 0 with out untouched when the 3 x 3 block's determinant
// is below 1e-5 in magnitude.
int32_t matrix_affine_inverse(const Matrix4& m, Matrix4* out);
// Every transformed point of the set (count held to the capacity) times m.
void hud_transform_points(HudPointSet* set, const Matrix4& m);
// The view of g_hud_view applied to the set's transformed points: the eye subtracted, then turned by -b,
// -a and -c in that order.
void hud_view_transform(HudPointSet* set);

// The runway outline's eight points, about the origin, and the eye and angles they are seen from.
void hud_runway_outline_set(const HudPoint (&outline)[8], const HudView& view);
// The runway points through the view onto the picture, in the guidance record's view distance, size and
// offsets; a point behind the eye gets w = 0.
void hud_runway_points_project();
