/*
 * Turns points about an axis and measures angles and midpoints, with no stored state. A rotation
 * builds a frame around the axis, turns by cosine and sine inside it and goes back through the
 * frame's inverse, using the 3x3 helpers here. The angle between two points goes through unit and
 * angle, whose zero results cover coinciding points.
 */
#include "core/krx_math.h"

#include <cmath>

namespace {

// The rotation is built with this value of pi, so a full turn is not exactly the identity.
constexpr float kRoughPi = 3.1416f;
constexpr float kTinyLength = 0.00001f;

using M3 = float[3][3];

eng::Vec3 cross(eng::Vec3 a, eng::Vec3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

// A zero vector comes back unchanged, since dividing by its length would give NaN.
eng::Vec3 normalisedOrSame(eng::Vec3 v) {
    float len = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    return len == 0 ? v : v / len;
}

// out must not be the same array as a or b, because it is written while they are still being read.
void multiply(const M3 a, const M3 b, M3 out) {
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            float s = 0;
            for (int k = 0; k < 3; ++k) s += a[i][k] * b[k][j];
            out[i][j] = s;
        }
}

// Inverse from the adjugate over the determinant; all zero when the matrix is singular.
void inverse(const M3 m, M3 out) {
    float det = m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) - m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
                m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) out[i][j] = 0;
    // out is already zeroed, so the all-zero frame of a zero axis ends here and the turned point
    // collapses onto the centre.
    if (det == 0) return;
    out[0][0] = (m[1][1] * m[2][2] - m[1][2] * m[2][1]) / det;
    out[0][1] = (m[0][2] * m[2][1] - m[0][1] * m[2][2]) / det;
    out[0][2] = (m[0][1] * m[1][2] - m[0][2] * m[1][1]) / det;
    out[1][0] = (m[1][2] * m[2][0] - m[1][0] * m[2][2]) / det;
    out[1][1] = (m[0][0] * m[2][2] - m[0][2] * m[2][0]) / det;
    out[1][2] = (m[0][2] * m[1][0] - m[0][0] * m[1][2]) / det;
    out[2][0] = (m[1][0] * m[2][1] - m[1][1] * m[2][0]) / det;
    out[2][1] = (m[0][1] * m[2][0] - m[0][0] * m[2][1]) / det;
    out[2][2] = (m[0][0] * m[1][1] - m[0][1] * m[1][0]) / det;
}

}  // namespace

eng::Vec3 KRX_Math::RotatePoint_ByAxis(eng::Vec3 dSrcPt, float dRotAngle, eng::Vec3 dRotAxis, eng::Vec3 dRotCenter) {
    float theta = dRotAngle * kRoughPi / 180.0f;
    float c = std::cos(theta), s = std::sin(theta);

    // A frame whose first axis is the rotation axis.
    eng::Vec3 e1 = dRotAxis;
    float x = e1.x, y = e1.y, z = e1.z;
    eng::Vec3 e2;
    // Choosing by the largest component keeps e2 perpendicular to e1 and non-zero: for axis (0, 1,
    // -1) the first formula would give (0, 0, 0), the second gives (1, 1, 1).
    if (x >= y && x >= z)
        e2 = {-(y + z), x, x};
    else if (y >= x && y >= z)
        e2 = {y, -(x + z), y};
    else
        e2 = {z, z, -(x + y)};
    eng::Vec3 e3 = cross(e1, e2);
    e1 = normalisedOrSame(e1);
    e2 = normalisedOrSame(e2);
    e3 = normalisedOrSame(e3);

    const M3 B = {{e1.x, e2.x, e3.x}, {e1.y, e2.y, e3.y}, {e1.z, e2.z, e3.z}};
    const M3 X = {{1, 0, 0}, {0, c, s}, {0, -s, c}};
    M3 Binv, BX, M;
    inverse(B, Binv);
    multiply(B, X, BX);
    multiply(BX, Binv, M);

    eng::Vec3 d = dSrcPt - dRotCenter;
    const float dv[3] = {d.x, d.y, d.z};
    float r[3];
    // The offset multiplies M from the left, which sets the sense of the turn: (1, 0, 0) turned 90
    // degrees about (0, 1, 0) lands near (0, 0, -1).
    for (int j = 0; j < 3; ++j) r[j] = M[0][j] * dv[0] + M[1][j] * dv[1] + M[2][j] * dv[2];
    return {r[0] + dRotCenter.x, r[1] + dRotCenter.y, r[2] + dRotCenter.z};
}

eng::Vec3 KRX_Math::unit(eng::Vec3 v) {
    float len = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    return len > kTinyLength ? v / len : eng::Vec3(0);
}

float KRX_Math::angle(eng::Vec3 a, eng::Vec3 b) {
    eng::Vec3 ua = unit(a), ub = unit(b);
    if (ua == eng::Vec3(0) || ub == eng::Vec3(0)) return 0;
    float dot = ua.x * ub.x + ua.y * ub.y + ua.z * ub.z;
    // Rounding can push the dot product just past 1, where acos gives NaN.
    dot = dot < -1 ? -1 : (dot > 1 ? 1 : dot);
    return std::acos(dot) * eng::math::kRadToDeg;
}

float KRX_Math::AngleBtwPoints(eng::Vec3 pointA, eng::Vec3 pointB, eng::Vec3 RefVec) {
    eng::Vec3 n(RefVec.z, 0, -RefVec.x);  // up x RefVec
    eng::Vec3 d = unit(pointA - pointB);
    float alpha = angle(d, RefVec);
    float side = d.x * n.x + d.y * n.y + d.z * n.z;
    // With RefVec (0, 0, 1), a point towards +x has alpha 90 and gives 270, one towards -x gives
    // 90. Coinciding points give 180.
    return side >= 0 ? 180 + alpha : 180 - alpha;
}

eng::Vec3 KRX_Math::MidPointforTwo3dPoints(eng::Vec3 src, eng::Vec3 dst) {
    return {(src.x + dst.x) * 0.5f, (src.y + dst.y) * 0.5f, (src.z + dst.z) * 0.5f};
}
