// The export plumbing. Part of the library's single translation unit, src/qvl.cpp, which
// includes each of its files once and in order: no include guard, and nothing here is installed.

// ============================================================================================
// SECTION: Export plumbing
// ============================================================================================
// An exported definition is written
//
//     QVL_EXPORT(Result, QVL_Name, (parameters))
//     { ... }
//
// with each vector or quaternion parameter written QVL_PARAM_VEC2/VEC3/VEC4/QUAT(Name), and
// floats, integers and matrices as they are declared. Its body reads a record parameter with
// QVL_IN*(Name), and returns a record with QVL_OUT*(...). Functions whose parameters and result
// are all floats or integers need no plumbing and are defined directly.
//
// QVL_IN*(Name) is the whole record in one register with a component in every lane: a QvlVec2
// as (X, Y, X, Y), a QvlVec3 as (X, Y, Z, Z), a QvlVec4 or QvlQuaternion as (X, Y, Z, W). A
// spare lane repeats a component, so a lane operation does there what it does in that
// component's own lane and raises no exception flag the formula does not raise; whatever the
// calling convention leaves in the registers' unused lanes (anything at all: a huge value, an
// infinity, a signalling NaN) never reaches the arithmetic. Code that only broadcasts
// components may read the record's two halves, QVL_LO(Name) and QVL_HI(Name) (X Y | Z W in
// lanes 0 and 1), directly.
//
// On x86-64 System V each exported name is an alias of a hidden definition whose parameters
// are the XMM registers the records arrive in and whose result travels as the ABI returns it:
// the register convention, and why, in HACKING.md, "Why the exports are register aliases".
// Elsewhere the parameters are the records, loaded and stored as needed.
//
// On aarch64 the NEON functions that take or return a QvlVec4 or QvlQuaternion are defined
// the same way with QVL_EXPORT_AAPCS(Result, QVL_Name, (parameters)), whose parameters are the
// S registers that carry the record (four floats per record; a QvlMat4 stays a reference to
// the caller's copy) and whose result is four vectors, of which the caller reads lane 0 of
// V0-V3.

#if QVL_SYSV_REGISTERS || QVL_AAPCS_REGISTERS
#  if defined(__clang__)
// Clang's -fsanitize=function would compare an indirect caller's view of the type with the
// register-level one; the two are the same call, so there is nothing to check.
#    define QVL_REGISTER_ATTRIBUTES __attribute__((visibility("hidden"), no_sanitize("function")))
#  else
// The alias and its target differ in type by design, and in nothing GCC could check.
#    pragma GCC diagnostic ignored "-Wattribute-alias"
#    pragma GCC diagnostic ignored "-Wmissing-attributes"
#    define QVL_REGISTER_ATTRIBUTES __attribute__((visibility("hidden")))
#  endif
#endif

#if QVL_SYSV_REGISTERS

namespace abi {
// XMM0 and XMM1: X Y | Z W (for a QvlVec3, Z and four unused bytes).
struct Halves {
    double Lo, Hi;
};
// What a result travels as: a QvlVec2 in XMM0, the larger records in XMM0:XMM1; floats,
// truth values and matrices (returned through memory) as they are declared.
template <class Result> struct Registers {
    typedef Result Type;
};
template <> struct Registers<QvlVec2> {
    typedef double Type;
};
template <> struct Registers<QvlVec3> {
    typedef Halves Type;
};
template <> struct Registers<QvlVec4> {
    typedef Halves Type;
};
template <> struct Registers<QvlQuaternion> {
    typedef Halves Type;
};

// A record result from one register: lanes 0-1 in XMM0, lanes 2-3 in XMM1 (pshufd writes the
// second register directly; the upper lanes of both are the caller's to ignore).
inline Halves Split(__m128 Value)
{
    Halves Result;
    Result.Lo = _mm_cvtsd_f64(_mm_castps_pd(Value));
    Result.Hi = _mm_cvtsd_f64(_mm_castps_pd(sse2::Swizzle<_MM_SHUFFLE(3, 2, 3, 2)>(Value)));
    return Result;
}
} // namespace abi

#  define QVL_EXPORT(Result, Name, Parameters)                                                   \
    extern "C" QVL_REGISTER_ATTRIBUTES abi::Registers<Result>::Type Name##_Registers Parameters; \
    extern "C" QVL_API decltype(Name) Name __attribute__((alias(#Name "_Registers")));           \
    extern "C" QVL_REGISTER_ATTRIBUTES abi::Registers<Result>::Type Name##_Registers Parameters

#  define QVL_PARAM_VEC2(Name) __m128 Name
#  define QVL_PARAM_VEC3(Name) __m128 Name##Lo, __m128 Name##Hi
#  define QVL_PARAM_VEC4(Name) __m128 Name##Lo, __m128 Name##Hi
#  define QVL_PARAM_QUAT(Name) __m128 Name##Lo, __m128 Name##Hi

#  define QVL_IN2(Name) _mm_movelh_ps(Name, Name)
#  define QVL_IN3(Name) _mm_shuffle_ps(Name##Lo, Name##Hi, _MM_SHUFFLE(0, 0, 1, 0))
#  define QVL_IN4(Name) _mm_movelh_ps(Name##Lo, Name##Hi)
#  define QVL_INQ(Name) _mm_movelh_ps(Name##Lo, Name##Hi)
#  define QVL_LO(Name) (Name##Lo)
#  define QVL_HI(Name) (Name##Hi)

#  define QVL_OUT2(Value) _mm_cvtsd_f64(_mm_castps_pd(Value))
#  define QVL_OUT3(Value) abi::Split(Value)
#  define QVL_OUT4(Value) abi::Split(Value)
#  define QVL_OUTQ(Value) abi::Split(Value)

#else

#  define QVL_EXPORT(Result, Name, Parameters) extern "C" QVL_API Result Name Parameters

#  define QVL_PARAM_VEC2(Name) QvlVec2 Name
#  define QVL_PARAM_VEC3(Name) QvlVec3 Name
#  define QVL_PARAM_VEC4(Name) QvlVec4 Name
#  define QVL_PARAM_QUAT(Name) QvlQuaternion Name

#  if QVL_SSE2
namespace abi {
inline __m128 Load(float X, float Y, float Z, float W) { return _mm_setr_ps(X, Y, Z, W); }
inline __m128 High(const QvlVec3 &V) { return _mm_set_ss(V.Z); }
inline __m128 High(const QvlVec4 &V) { return Load(V.Z, V.W, 0.0f, 0.0f); }
inline __m128 High(const QvlQuaternion &V) { return Load(V.Z, V.W, 0.0f, 0.0f); }
template <class Record> inline Record Store(__m128 Value)
{
    float Lanes[4];
    _mm_storeu_ps(Lanes, Value);
    Record Result;
    __builtin_memcpy(&Result, Lanes, sizeof Result);
    return Result;
}
} // namespace abi

#    define QVL_IN2(Name) abi::Load((Name).X, (Name).Y, (Name).X, (Name).Y)
#    define QVL_IN3(Name) abi::Load((Name).X, (Name).Y, (Name).Z, (Name).Z)
#    define QVL_IN4(Name) abi::Load((Name).X, (Name).Y, (Name).Z, (Name).W)
#    define QVL_INQ(Name) abi::Load((Name).X, (Name).Y, (Name).Z, (Name).W)
#    define QVL_LO(Name) abi::Load((Name).X, (Name).Y, 0.0f, 0.0f)
#    define QVL_HI(Name) abi::High(Name)

#    define QVL_OUT2(Value) abi::Store<QvlVec2>(Value)
#    define QVL_OUT3(Value) abi::Store<QvlVec3>(Value)
#    define QVL_OUT4(Value) abi::Store<QvlVec4>(Value)
#    define QVL_OUTQ(Value) abi::Store<QvlQuaternion>(Value)
#  endif

#endif

#if QVL_AAPCS_REGISTERS
#  define QVL_EXPORT_AAPCS(Result, Name, Parameters)                                   \
    static_assert(sizeof(Result) == 4 * sizeof(float), "a record of four floats");     \
    extern "C" QVL_REGISTER_ATTRIBUTES float32x4x4_t Name##_Registers Parameters;      \
    extern "C" QVL_API decltype(Name) Name __attribute__((alias(#Name "_Registers"))); \
    extern "C" QVL_REGISTER_ATTRIBUTES float32x4x4_t Name##_Registers Parameters
#endif
