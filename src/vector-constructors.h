// The vector constructors. Part of the library's single translation unit, src/qvl.cpp, which
// includes each of its files once and in order: no include guard, and nothing here is installed.

// ============================================================================================
// SECTION: Vector constructors
// ============================================================================================
// The float constructors copy bits (-0 and NaN payloads survive); the integer ones use the
// ordinary conversion, which rounds to nearest beyond 2^24.

// QVL_Vec2 - (X, Y).
namespace plain {
inline QvlVec2 Vec2(float X, float Y)
{
    QvlVec2 Result = {X, Y};
    return Result;
}
} // namespace plain
QVL_EXPORT(QvlVec2, QVL_Vec2, (float X, float Y))
{
#if QVL_SSE2
    return QVL_OUT2(_mm_unpacklo_ps(_mm_set_ss(X), _mm_set_ss(Y)));
#else
    return plain::Vec2(X, Y);
#endif
}

// QVL_Vec2i - (X, Y) from integers.
namespace plain {
inline QvlVec2 Vec2i(int32_t X, int32_t Y)
{
    QvlVec2 Result = {static_cast<float>(X), static_cast<float>(Y)};
    return Result;
}
} // namespace plain
QVL_EXPORT(QvlVec2, QVL_Vec2i, (int32_t X, int32_t Y))
{
#if QVL_SSE2
    return QVL_OUT2(sse2::Vec(static_cast<float>(X), static_cast<float>(Y), 0.0f, 0.0f));
#else
    return plain::Vec2i(X, Y);
#endif
}

// QVL_Vec3 - (X, Y, Z).
namespace plain {
inline QvlVec3 Vec3(float X, float Y, float Z)
{
    QvlVec3 Result = {X, Y, Z};
    return Result;
}
} // namespace plain
QVL_EXPORT(QvlVec3, QVL_Vec3, (float X, float Y, float Z))
{
#if QVL_SSE2
    return QVL_OUT3(sse2::Vec(X, Y, Z, 0.0f));
#else
    return plain::Vec3(X, Y, Z);
#endif
}

// QVL_Vec3i - (X, Y, Z) from integers.
namespace plain {
inline QvlVec3 Vec3i(int32_t X, int32_t Y, int32_t Z)
{
    QvlVec3 Result = {static_cast<float>(X), static_cast<float>(Y), static_cast<float>(Z)};
    return Result;
}
} // namespace plain
QVL_EXPORT(QvlVec3, QVL_Vec3i, (int32_t X, int32_t Y, int32_t Z))
{
#if QVL_SSE2
    return QVL_OUT3(
        sse2::Vec(static_cast<float>(X), static_cast<float>(Y), static_cast<float>(Z), 0.0f));
#else
    return plain::Vec3i(X, Y, Z);
#endif
}

// QVL_Vec4 - (X, Y, Z, W).
namespace plain {
inline QvlVec4 Vec4(float X, float Y, float Z, float W)
{
    QvlVec4 Result = {X, Y, Z, W};
    return Result;
}
} // namespace plain
QVL_EXPORT(QvlVec4, QVL_Vec4, (float X, float Y, float Z, float W))
{
#if QVL_SSE2
    return QVL_OUT4(sse2::Vec(X, Y, Z, W));
#else
    return plain::Vec4(X, Y, Z, W);
#endif
}

// QVL_Vec4i - (X, Y, Z, W) from integers.
namespace plain {
inline QvlVec4 Vec4i(int32_t X, int32_t Y, int32_t Z, int32_t W)
{
    QvlVec4 Result = {static_cast<float>(X), static_cast<float>(Y), static_cast<float>(Z),
                      static_cast<float>(W)};
    return Result;
}
} // namespace plain
QVL_EXPORT(QvlVec4, QVL_Vec4i, (int32_t X, int32_t Y, int32_t Z, int32_t W))
{
#if QVL_SSE2
    return QVL_OUT4(sse2::Vec(static_cast<float>(X), static_cast<float>(Y), static_cast<float>(Z),
                              static_cast<float>(W)));
#else
    return plain::Vec4i(X, Y, Z, W);
#endif
}

// QVL_Vec4v - (Vector.X, Vector.Y, Vector.Z, W).
namespace plain {
inline QvlVec4 Vec4v(QvlVec3 Vector, float W)
{
    QvlVec4 Result = {Vector.X, Vector.Y, Vector.Z, W};
    return Result;
}
} // namespace plain
QVL_EXPORT(QvlVec4, QVL_Vec4v, (QVL_PARAM_VEC3(Vector), float W))
{
#if QVL_SSE2
    // Lanes 0-1 of the vector, then its lane 2 and W side by side.
    return QVL_OUT4(_mm_shuffle_ps(QVL_IN3(Vector),
                                   _mm_unpackhi_ps(QVL_IN3(Vector), _mm_set1_ps(W)),
                                   _MM_SHUFFLE(1, 0, 1, 0)));
#else
    return plain::Vec4v(Vector, W);
#endif
}
