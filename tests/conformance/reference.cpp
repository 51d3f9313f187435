// The reference model: every function written out step by step, each single-precision operation
// rounded on its own through Round().
//
// How one operation is computed: both float operands are widened to double (exact), the double
// operation is done, and its result is rounded to float once. A product of two floats is exact
// in double (48 significant bits of 53). For sums, quotients and square roots the double result
// is itself rounded, but double carries more than twice float's precision plus two bits, so
// rounding first to double and then to float gives the correctly rounded float under
// round-to-nearest-even; under the directed modes (upward, downward, toward zero) rounding twice
// in the same direction is the same as rounding once, because every float is also a double. So
// the model follows the caller's rounding mode just as single-precision hardware does.
//
// The operands and the double result pass through volatile objects: the compiler can neither
// fold an operation at build time, nor narrow a double operation back into a float one, nor
// contract a product and a sum into a fused multiply-add, nor move an operation across a change
// of the rounding mode. The C library's math functions are reached through volatile function
// pointers, so each is called at run time, once, with its argument unchanged (no build-time
// folding of sinf(constant), no merging of sinf and cosf into sincosf).
#include "reference.h"

#include "qvl_bits.h"

#include <math.h>

#include <cstring>

#if defined(QVL_REFERENCE_MPFR)
#  include <cfenv>
#  include <mpfr.h>
#elif defined(QVL_REFERENCE_LIBRARY_MATH)
#  include "qvl.h"
#endif

namespace qvlref {

namespace {

// The one rounding step of the model: a double result, rounded to float in the current mode.
float Round(double Result)
{
    volatile double In = Result;
    volatile float Out = static_cast<float>(In);
    return Out;
}

// A float widened to double, exactly; opaque to the optimiser.
double Wide(float Value)
{
    volatile double Out = static_cast<double>(Value);
    return Out;
}

float Add(float A, float B) { return Round(Wide(A) + Wide(B)); }
float Sub(float A, float B) { return Round(Wide(A) - Wide(B)); }
float Mul(float A, float B) { return Round(Wide(A) * Wide(B)); }
float Div(float A, float B) { return Round(Wide(A) / Wide(B)); }
// The double square root must be the IEEE one: GCC and Clang emit the hardware instruction for
// the builtin even under -fno-builtin, whatever the C library's sqrt does.
#if defined(__GNUC__) || defined(__clang__)
float Sqrt(float A) { return Round(__builtin_sqrt(Wide(A))); }
#else
float Sqrt(float A) { return Round(sqrt(Wide(A))); }
#endif

// Negation flips the sign bit and nothing else (+0 becomes -0); it is not 0 - x.
float Neg(float A) { return FromBits(ToBits(A) ^ 0x80000000u); }

// A 32-bit integer is exact in double; the one rounding to float follows the current mode, as
// the platform's int-to-float conversion does.
float FromInt(int32_t Value)
{
    volatile double Exact = static_cast<double>(Value);
    return Round(Exact);
}

// Doubling a rounded sum: the exact value 2x, rounded (exact unless it overflows).
float Twice(float A) { return Add(A, A); }

const float One = FromBits(0x3F800000u);
const float Two = FromBits(0x40000000u);
const float DegreesToRadians = FromBits(0x3C8EFA35u);     // the float nearest pi/180
const float HalfDegreesToRadians = FromBits(0x3C0EFA35u); // the float nearest pi/360

PlatformRecorder ActiveRecorder = nullptr;
void *RecorderContext = nullptr;

#if defined(QVL_REFERENCE_MPFR)
// The library built with its own math (QVL_BUILTIN_MATH) defines each built-in function as the
// exact function's value correctly rounded to float in the current rounding mode; here MPFR
// computes that value, with the IEEE flags of the rounding, independently of the library's code.
mpfr_rnd_t CurrentMpfrMode()
{
    switch (std::fegetround()) {
    case FE_UPWARD: return MPFR_RNDU;
    case FE_DOWNWARD: return MPFR_RNDD;
    case FE_TOWARDZERO: return MPFR_RNDZ;
    default: return MPFR_RNDN;
    }
}

float CorrectlyRounded(int (*Function)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t), float X)
{
    if (X != X) {
        return X + X; // a quiet NaN; invalid for a signalling one, as the hardware raises it
    }
    const mpfr_rnd_t Rnd = CurrentMpfrMode();
    // MPFR's own floating-point work must leave no flag behind: hold the environment, then
    // raise exactly the flags of the result.
    std::fenv_t Environment;
    std::feholdexcept(&Environment);
    const mpfr_exp_t Emin = mpfr_get_emin(), Emax = mpfr_get_emax();
    mpfr_t In, Out, Unbounded;
    mpfr_init2(In, 24);
    mpfr_init2(Out, 24);
    mpfr_init2(Unbounded, 24);
    mpfr_set_flt(In, X, MPFR_RNDN);
    // The 24-bit rounding with an unbounded exponent range decides overflow and tininess.
    mpfr_clear_flags();
    int Inexact = Function(Unbounded, In, Rnd);
    const bool Invalid = mpfr_nanflag_p() != 0, DivisionByZero = mpfr_divby0_p() != 0;
    // binary32: the least subnormal is 2^-149 = 0.5 2^-148, the largest float below 2^128.
    mpfr_set_emin(-148);
    mpfr_set_emax(128);
    mpfr_clear_flags();
    int Ternary = Function(Out, In, Rnd);
    Ternary = mpfr_check_range(Out, Ternary, Rnd);
    Ternary = mpfr_subnormalize(Out, Ternary, Rnd);
    const bool Overflow = mpfr_overflow_p() != 0;
    mpfr_set_emin(Emin);
    mpfr_set_emax(Emax);
    const float Result = mpfr_get_flt(Out, MPFR_RNDN); // exact
    // Tiny: below 2^-126 after rounding (as x86 decides it), or below even MPFR's range.
    const bool Tiny = mpfr_regular_p(Unbounded) ? mpfr_get_exp(Unbounded) <= -126
                                                : mpfr_zero_p(Unbounded) && Inexact != 0;
    mpfr_clears(In, Out, Unbounded, nullptr);
    std::fesetenv(&Environment);
    int Flags = 0;
    if (Invalid) {
        Flags |= FE_INVALID;
    }
    if (DivisionByZero) {
        Flags |= FE_DIVBYZERO;
    }
    if (Ternary != 0 || Inexact != 0) {
        Flags |= FE_INEXACT;
        if (Overflow) {
            Flags |= FE_OVERFLOW;
        }
        if (Tiny) {
            Flags |= FE_UNDERFLOW;
        }
    }
    if (Flags != 0) {
        std::feraiseexcept(Flags);
    }
    return Result;
}

float MpfrSinF(float X) { return CorrectlyRounded(mpfr_sin, X); }
float MpfrCosF(float X) { return CorrectlyRounded(mpfr_cos, X); }
float MpfrTanF(float X) { return CorrectlyRounded(mpfr_tan, X); }
float MpfrACosF(float X) { return CorrectlyRounded(mpfr_acos, X); }
float MpfrATanF(float X) { return CorrectlyRounded(mpfr_atan, X); }
float MpfrExpF(float X) { return CorrectlyRounded(mpfr_exp, X); }
float MpfrLogF(float X) { return CorrectlyRounded(mpfr_log, X); }

#endif

// Where each function's values come from: the C library's, as the library calls it; with the
// library's own math, MPFR's correctly rounded values or, where the build has no MPFR (cross
// builds), the library's own functions, as the C library's are in the default build: the model
// then checks every formula around them, and the corpus replay, whose values MPFR gave, checks
// the functions themselves. Indexed by Platform; volatile, so that each call happens at run time.
float (*volatile const Functions[8])(float) = {
#if defined(QVL_REFERENCE_MPFR)
    nullptr,   MpfrSinF, MpfrCosF, MpfrTanF, MpfrACosF,
    MpfrATanF, MpfrExpF, MpfrLogF
#elif defined(QVL_REFERENCE_LIBRARY_MATH)
    nullptr,   QVL_SinF, QVL_CosF, QVL_TanF, QVL_ACosF,
    QVL_ATanF, QVL_ExpF, QVL_LogF
#else
    nullptr, ::sinf, ::cosf, ::tanf, ::acosf,
    ::atanf, ::expf, ::logf
#endif
};

} // namespace

void SetPlatformRecorder(PlatformRecorder Recorder, void *Context)
{
    ActiveRecorder = Recorder;
    RecorderContext = Context;
}

const char *PlatformName(Platform Function)
{
    switch (Function) {
    case Platform::Sin: return "sinf";
    case Platform::Cos: return "cosf";
    case Platform::Tan: return "tanf";
    case Platform::ACos: return "acosf";
    case Platform::ATan: return "atanf";
    case Platform::Exp: return "expf";
    case Platform::Log: return "logf";
    }
    return "?";
}

float CallPlatform(Platform Function, float Argument)
{
    volatile float In = Argument;
    const float Result = Functions[static_cast<uint32_t>(Function)](In);
    if (ActiveRecorder != nullptr) {
        ActiveRecorder(RecorderContext, Function, Argument, Result);
    }
    return Result;
}

bool CorrectlyRoundedMath()
{
#if defined(QVL_REFERENCE_MPFR)
    return true;
#else
    return false;
#endif
}

// ---------------------------------------------------------------------------------------------
// Scalar functions
// ---------------------------------------------------------------------------------------------
float SinF(float Angle) { return CallPlatform(Platform::Sin, Angle); }
float CosF(float Angle) { return CallPlatform(Platform::Cos, Angle); }
float TanF(float Angle) { return CallPlatform(Platform::Tan, Angle); }
float ACosF(float Value) { return CallPlatform(Platform::ACos, Value); }
float ATanF(float Value) { return CallPlatform(Platform::ATan, Value); }
float ExpF(float Value) { return CallPlatform(Platform::Exp, Value); }
float LogF(float Value) { return CallPlatform(Platform::Log, Value); }

float ToRadians(float Degrees) { return Mul(Degrees, DegreesToRadians); }

// The square root is the IEEE one, correctly rounded like the other four operations.
float SquareRootF(float Value) { return Sqrt(Value); }

float RSquareRootF(float Value) { return Div(One, SquareRootF(Value)); }

float Power(float Base, int32_t Exponent)
{
    float Result = One;
    float Multiplier = Exponent >= 0 ? Base : Div(One, Base);
    // The magnitude as an unsigned 32-bit value, so that -2^31 gives 2^31.
    uint32_t N =
        Exponent >= 0 ? static_cast<uint32_t>(Exponent) : 0u - static_cast<uint32_t>(Exponent);
    while (N != 0u) {
        if ((N & 1u) != 0u) {
            Result = Mul(Result, Multiplier);
        }
        Multiplier = Mul(Multiplier, Multiplier);
        N >>= 1;
    }
    return Result;
}

float PowerF(float Base, float Exponent)
{
    float L = CallPlatform(Platform::Log, Base);
    float P = Mul(L, Exponent);
    return CallPlatform(Platform::Exp, P);
}

float Lerp(float A, float Time, float B)
{
    float U = Sub(One, Time);
    float P = Mul(U, A);
    float Q = Mul(Time, B);
    return Add(P, Q);
}

float Clamp(float Min, float Value, float Max)
{
    if (Min > Value) {
        return Min;
    }
    if (Value > Max) {
        return Max;
    }
    return Value;
}

// ---------------------------------------------------------------------------------------------
// Vector constructors: bit copies, and int-to-float conversions
// ---------------------------------------------------------------------------------------------
Vec2 MakeVec2(float X, float Y) { return Vec2{X, Y}; }
Vec2 MakeVec2i(int32_t X, int32_t Y) { return Vec2{FromInt(X), FromInt(Y)}; }
Vec3 MakeVec3(float X, float Y, float Z) { return Vec3{X, Y, Z}; }
Vec3 MakeVec3i(int32_t X, int32_t Y, int32_t Z) { return Vec3{FromInt(X), FromInt(Y), FromInt(Z)}; }
Vec4 MakeVec4(float X, float Y, float Z, float W) { return Vec4{X, Y, Z, W}; }
Vec4 MakeVec4i(int32_t X, int32_t Y, int32_t Z, int32_t W)
{
    return Vec4{FromInt(X), FromInt(Y), FromInt(Z), FromInt(W)};
}
Vec4 MakeVec4v(Vec3 Vector, float W) { return Vec4{Vector.X, Vector.Y, Vector.Z, W}; }

// ---------------------------------------------------------------------------------------------
// Component-wise vector arithmetic and equality
// ---------------------------------------------------------------------------------------------
Vec2 AddVec2(Vec2 L, Vec2 R) { return Vec2{Add(L.X, R.X), Add(L.Y, R.Y)}; }
Vec3 AddVec3(Vec3 L, Vec3 R) { return Vec3{Add(L.X, R.X), Add(L.Y, R.Y), Add(L.Z, R.Z)}; }
Vec4 AddVec4(Vec4 L, Vec4 R)
{
    return Vec4{Add(L.X, R.X), Add(L.Y, R.Y), Add(L.Z, R.Z), Add(L.W, R.W)};
}
Vec2 SubtractVec2(Vec2 L, Vec2 R) { return Vec2{Sub(L.X, R.X), Sub(L.Y, R.Y)}; }
Vec3 SubtractVec3(Vec3 L, Vec3 R) { return Vec3{Sub(L.X, R.X), Sub(L.Y, R.Y), Sub(L.Z, R.Z)}; }
Vec4 SubtractVec4(Vec4 L, Vec4 R)
{
    return Vec4{Sub(L.X, R.X), Sub(L.Y, R.Y), Sub(L.Z, R.Z), Sub(L.W, R.W)};
}
Vec2 MultiplyVec2(Vec2 L, Vec2 R) { return Vec2{Mul(L.X, R.X), Mul(L.Y, R.Y)}; }
Vec3 MultiplyVec3(Vec3 L, Vec3 R) { return Vec3{Mul(L.X, R.X), Mul(L.Y, R.Y), Mul(L.Z, R.Z)}; }
Vec4 MultiplyVec4(Vec4 L, Vec4 R)
{
    return Vec4{Mul(L.X, R.X), Mul(L.Y, R.Y), Mul(L.Z, R.Z), Mul(L.W, R.W)};
}
Vec2 MultiplyVec2f(Vec2 L, float S) { return Vec2{Mul(L.X, S), Mul(L.Y, S)}; }
Vec3 MultiplyVec3f(Vec3 L, float S) { return Vec3{Mul(L.X, S), Mul(L.Y, S), Mul(L.Z, S)}; }
Vec4 MultiplyVec4f(Vec4 L, float S)
{
    return Vec4{Mul(L.X, S), Mul(L.Y, S), Mul(L.Z, S), Mul(L.W, S)};
}
Vec2 DivideVec2(Vec2 L, Vec2 R) { return Vec2{Div(L.X, R.X), Div(L.Y, R.Y)}; }
Vec3 DivideVec3(Vec3 L, Vec3 R) { return Vec3{Div(L.X, R.X), Div(L.Y, R.Y), Div(L.Z, R.Z)}; }
Vec4 DivideVec4(Vec4 L, Vec4 R)
{
    return Vec4{Div(L.X, R.X), Div(L.Y, R.Y), Div(L.Z, R.Z), Div(L.W, R.W)};
}
// True divisions, one per component: no reciprocal of the scalar is formed.
Vec2 DivideVec2f(Vec2 L, float S) { return Vec2{Div(L.X, S), Div(L.Y, S)}; }
Vec3 DivideVec3f(Vec3 L, float S) { return Vec3{Div(L.X, S), Div(L.Y, S), Div(L.Z, S)}; }
Vec4 DivideVec4f(Vec4 L, float S)
{
    return Vec4{Div(L.X, S), Div(L.Y, S), Div(L.Z, S), Div(L.W, S)};
}

// Quiet IEEE equality, pair by pair: a NaN equals nothing, +0 equals -0. The first unequal
// pair decides and the pairs after it are not compared, so a signalling NaN there raises no
// flag. Compilers evaluate all the comparisons of a && chain at once when they take quiet
// compares to be free of effects; Later() keeps each one behind the test before it.
static bool Later(float A, float B)
{
    volatile float Barrier = A;
    return Barrier == B;
}
Bool EqualsVec2(Vec2 L, Vec2 R) { return (L.X == R.X && Later(L.Y, R.Y)) ? 1 : 0; }
Bool EqualsVec3(Vec3 L, Vec3 R)
{
    return (L.X == R.X && Later(L.Y, R.Y) && Later(L.Z, R.Z)) ? 1 : 0;
}
Bool EqualsVec4(Vec4 L, Vec4 R)
{
    return (L.X == R.X && Later(L.Y, R.Y) && Later(L.Z, R.Z) && Later(L.W, R.W)) ? 1 : 0;
}

// ---------------------------------------------------------------------------------------------
// Dot, cross, length and normalisation
// ---------------------------------------------------------------------------------------------
// Sums run left to right from the X product; no zero is added first.
float DotVec2(Vec2 L, Vec2 R) { return Add(Mul(L.X, R.X), Mul(L.Y, R.Y)); }
float DotVec3(Vec3 L, Vec3 R) { return Add(Add(Mul(L.X, R.X), Mul(L.Y, R.Y)), Mul(L.Z, R.Z)); }
float DotVec4(Vec4 L, Vec4 R)
{
    return Add(Add(Add(Mul(L.X, R.X), Mul(L.Y, R.Y)), Mul(L.Z, R.Z)), Mul(L.W, R.W));
}

Vec3 Cross(Vec3 L, Vec3 R)
{
    return Vec3{Sub(Mul(L.Y, R.Z), Mul(L.Z, R.Y)), Sub(Mul(L.Z, R.X), Mul(L.X, R.Z)),
                Sub(Mul(L.X, R.Y), Mul(L.Y, R.X))};
}

float LengthSquaredVec2(Vec2 V) { return DotVec2(V, V); }
float LengthSquaredVec3(Vec3 V) { return DotVec3(V, V); }
float LengthSquaredVec4(Vec4 V) { return DotVec4(V, V); }
float LengthVec2(Vec2 V) { return SquareRootF(LengthSquaredVec2(V)); }
float LengthVec3(Vec3 V) { return SquareRootF(LengthSquaredVec3(V)); }
float LengthVec4(Vec4 V) { return SquareRootF(LengthSquaredVec4(V)); }

// A zero length (of either sign) gives the all-+0 vector; otherwise every component is
// multiplied by the one rounded reciprocal of the length. Infinite and NaN lengths are not zero.
Vec2 NormalizeVec2(Vec2 V)
{
    float L = LengthVec2(V);
    if (L == 0.0f) {
        return Vec2{0.0f, 0.0f};
    }
    float R = Div(One, L);
    return Vec2{Mul(R, V.X), Mul(R, V.Y)};
}

Vec3 NormalizeVec3(Vec3 V)
{
    float L = LengthVec3(V);
    if (L == 0.0f) {
        return Vec3{0.0f, 0.0f, 0.0f};
    }
    float R = Div(One, L);
    return Vec3{Mul(R, V.X), Mul(R, V.Y), Mul(R, V.Z)};
}

Vec4 NormalizeVec4(Vec4 V)
{
    float L = LengthVec4(V);
    if (L == 0.0f) {
        return Vec4{0.0f, 0.0f, 0.0f, 0.0f};
    }
    float R = Div(One, L);
    return Vec4{Mul(R, V.X), Mul(R, V.Y), Mul(R, V.Z), Mul(R, V.W)};
}

// ---------------------------------------------------------------------------------------------
// Matrix construction and arithmetic
// ---------------------------------------------------------------------------------------------
Mat4 MakeMat4()
{
    Mat4 R;
    for (int C = 0; C < 4; ++C) {
        for (int Row = 0; Row < 4; ++Row) {
            R.Columns[C][Row] = 0.0f;
        }
    }
    return R;
}

Mat4 MakeMat4d(float Diagonal)
{
    Mat4 R = MakeMat4();
    R.Columns[0][0] = Diagonal;
    R.Columns[1][1] = Diagonal;
    R.Columns[2][2] = Diagonal;
    R.Columns[3][3] = Diagonal;
    return R;
}

Mat4 AddMat4(Mat4 L, Mat4 Rt)
{
    Mat4 R = MakeMat4();
    for (int C = 0; C < 4; ++C) {
        for (int Row = 0; Row < 4; ++Row) {
            R.Columns[C][Row] = Add(L.Columns[C][Row], Rt.Columns[C][Row]);
        }
    }
    return R;
}

Mat4 SubtractMat4(Mat4 L, Mat4 Rt)
{
    Mat4 R = MakeMat4();
    for (int C = 0; C < 4; ++C) {
        for (int Row = 0; Row < 4; ++Row) {
            R.Columns[C][Row] = Sub(L.Columns[C][Row], Rt.Columns[C][Row]);
        }
    }
    return R;
}

// Element [c][r] is row r of Left times column c of Right, summed from +0 in k order, so four
// zero products give +0 whatever their signs (in round-to-nearest).
Mat4 MultiplyMat4(Mat4 L, Mat4 Rt)
{
    Mat4 R = MakeMat4();
    for (int C = 0; C < 4; ++C) {
        for (int Row = 0; Row < 4; ++Row) {
            float Sum = 0.0f;
            for (int K = 0; K < 4; ++K) {
                Sum = Add(Sum, Mul(L.Columns[K][Row], Rt.Columns[C][K]));
            }
            R.Columns[C][Row] = Sum;
        }
    }
    return R;
}

Mat4 MultiplyMat4f(Mat4 M, float S)
{
    Mat4 R = MakeMat4();
    for (int C = 0; C < 4; ++C) {
        for (int Row = 0; Row < 4; ++Row) {
            R.Columns[C][Row] = Mul(M.Columns[C][Row], S);
        }
    }
    return R;
}

Vec4 MultiplyMat4ByVec4(Mat4 M, Vec4 V)
{
    const float In[4] = {V.X, V.Y, V.Z, V.W};
    float Out[4];
    for (int Row = 0; Row < 4; ++Row) {
        float Sum = 0.0f;
        for (int K = 0; K < 4; ++K) {
            Sum = Add(Sum, Mul(M.Columns[K][Row], In[K]));
        }
        Out[Row] = Sum;
    }
    return Vec4{Out[0], Out[1], Out[2], Out[3]};
}

Mat4 DivideMat4f(Mat4 M, float S)
{
    Mat4 R = MakeMat4();
    for (int C = 0; C < 4; ++C) {
        for (int Row = 0; Row < 4; ++Row) {
            R.Columns[C][Row] = Div(M.Columns[C][Row], S);
        }
    }
    return R;
}

Mat4 Transpose(Mat4 M)
{
    Mat4 R = MakeMat4();
    for (int C = 0; C < 4; ++C) {
        for (int Row = 0; Row < 4; ++Row) {
            R.Columns[C][Row] = M.Columns[Row][C];
        }
    }
    return R;
}

// ---------------------------------------------------------------------------------------------
// Projection matrices
// ---------------------------------------------------------------------------------------------
Mat4 Orthographic(float Left, float Right, float Bottom, float Top, float Near, float Far)
{
    Mat4 R = MakeMat4d(One);
    R.Columns[0][0] = Div(Two, Sub(Right, Left));
    R.Columns[1][1] = Div(Two, Sub(Top, Bottom));
    R.Columns[2][2] = Div(Two, Sub(Near, Far));
    R.Columns[3][0] = Div(Add(Left, Right), Sub(Left, Right));
    R.Columns[3][1] = Div(Add(Bottom, Top), Sub(Bottom, Top));
    R.Columns[3][2] = Div(Add(Far, Near), Sub(Near, Far));
    return R;
}

Mat4 Perspective(float FOV, float AspectRatio, float Near, float Far)
{
    Mat4 R = MakeMat4d(One);
    float T = TanF(Mul(FOV, HalfDegreesToRadians));
    R.Columns[0][0] = Div(One, T);
    R.Columns[1][1] = Div(AspectRatio, T);
    R.Columns[2][2] = Div(Add(Near, Far), Sub(Near, Far));
    R.Columns[3][2] = Div(Mul(Add(Near, Near), Far), Sub(Near, Far));
    R.Columns[2][3] = Neg(One);
    R.Columns[3][3] = 0.0f;
    return R;
}

// ---------------------------------------------------------------------------------------------
// Transform matrices
// ---------------------------------------------------------------------------------------------
Mat4 Translate(Vec3 T)
{
    Mat4 R = MakeMat4d(One);
    R.Columns[3][0] = T.X;
    R.Columns[3][1] = T.Y;
    R.Columns[3][2] = T.Z;
    return R;
}

Mat4 Rotate(float Angle, Vec3 Axis)
{
    Mat4 R = MakeMat4d(One);
    Vec3 N = NormalizeVec3(Axis);
    float X = N.X, Y = N.Y, Z = N.Z;
    float S = SinF(ToRadians(Angle));
    float C = CosF(ToRadians(Angle));
    float K = Sub(One, C);

    R.Columns[0][0] = Add(Mul(Mul(X, X), K), C);
    R.Columns[0][1] = Add(Mul(Mul(X, Y), K), Mul(Z, S));
    R.Columns[0][2] = Sub(Mul(Mul(X, Z), K), Mul(Y, S));

    R.Columns[1][0] = Sub(Mul(Mul(X, Y), K), Mul(Z, S));
    R.Columns[1][1] = Add(Mul(Mul(Y, Y), K), C);
    R.Columns[1][2] = Add(Mul(Mul(Y, Z), K), Mul(X, S));

    R.Columns[2][0] = Add(Mul(Mul(X, Z), K), Mul(Y, S));
    R.Columns[2][1] = Sub(Mul(Mul(Y, Z), K), Mul(X, S));
    R.Columns[2][2] = Add(Mul(Mul(Z, Z), K), C);
    return R;
}

Mat4 Scale(Vec3 S)
{
    Mat4 R = MakeMat4d(One);
    R.Columns[0][0] = S.X;
    R.Columns[1][1] = S.Y;
    R.Columns[2][2] = S.Z;
    return R;
}

Mat4 LookAt(Vec3 Eye, Vec3 Center, Vec3 Up)
{
    Vec3 F = NormalizeVec3(SubtractVec3(Center, Eye));
    Vec3 S = NormalizeVec3(Cross(F, Up));
    Vec3 U = Cross(S, F);

    Mat4 R = MakeMat4();
    R.Columns[0][0] = S.X;
    R.Columns[1][0] = S.Y;
    R.Columns[2][0] = S.Z;
    R.Columns[0][1] = U.X;
    R.Columns[1][1] = U.Y;
    R.Columns[2][1] = U.Z;
    R.Columns[0][2] = Neg(F.X);
    R.Columns[1][2] = Neg(F.Y);
    R.Columns[2][2] = Neg(F.Z);
    R.Columns[3][0] = Neg(DotVec3(S, Eye));
    R.Columns[3][1] = Neg(DotVec3(U, Eye));
    R.Columns[3][2] = DotVec3(F, Eye);
    R.Columns[3][3] = One;
    return R;
}

// ---------------------------------------------------------------------------------------------
// Quaternion construction and arithmetic
// ---------------------------------------------------------------------------------------------
Quaternion MakeQuaternion(float X, float Y, float Z, float W) { return Quaternion{X, Y, Z, W}; }
Quaternion MakeQuaternionV4(Vec4 V) { return Quaternion{V.X, V.Y, V.Z, V.W}; }

Quaternion AddQuaternion(Quaternion L, Quaternion R)
{
    return Quaternion{Add(L.X, R.X), Add(L.Y, R.Y), Add(L.Z, R.Z), Add(L.W, R.W)};
}

Quaternion SubtractQuaternion(Quaternion L, Quaternion R)
{
    return Quaternion{Sub(L.X, R.X), Sub(L.Y, R.Y), Sub(L.Z, R.Z), Sub(L.W, R.W)};
}

// Hamilton product, i*j = k; each four-term sum strictly left to right. The leading terms of Y
// and W multiply the negated Left.X (a sign flip), which is not the same as subtracting the
// product once the rounding mode is directed.
Quaternion MultiplyQuaternion(Quaternion L, Quaternion R)
{
    Quaternion Q;
    Q.X = Add(Sub(Add(Mul(L.X, R.W), Mul(L.Y, R.Z)), Mul(L.Z, R.Y)), Mul(L.W, R.X));
    Q.Y = Add(Add(Add(Mul(Neg(L.X), R.Z), Mul(L.Y, R.W)), Mul(L.Z, R.X)), Mul(L.W, R.Y));
    Q.Z = Add(Add(Sub(Mul(L.X, R.Y), Mul(L.Y, R.X)), Mul(L.Z, R.W)), Mul(L.W, R.Z));
    Q.W = Add(Sub(Sub(Mul(Neg(L.X), R.X), Mul(L.Y, R.Y)), Mul(L.Z, R.Z)), Mul(L.W, R.W));
    return Q;
}

Quaternion MultiplyQuaternionF(Quaternion L, float S)
{
    return Quaternion{Mul(L.X, S), Mul(L.Y, S), Mul(L.Z, S), Mul(L.W, S)};
}

Quaternion DivideQuaternionF(Quaternion L, float S)
{
    return Quaternion{Div(L.X, S), Div(L.Y, S), Div(L.Z, S), Div(L.W, S)};
}

float DotQuaternion(Quaternion L, Quaternion R)
{
    return Add(Add(Add(Mul(L.X, R.X), Mul(L.Y, R.Y)), Mul(L.Z, R.Z)), Mul(L.W, R.W));
}

// The conjugate divided by the square of the rounded norm (not by the dot product).
Quaternion InverseQuaternion(Quaternion L)
{
    float N = SquareRootF(DotQuaternion(L, L));
    float M = Mul(N, N);
    return Quaternion{Div(Neg(L.X), M), Div(Neg(L.Y), M), Div(Neg(L.Z), M), Div(L.W, M)};
}

// Four true divisions by the norm, with no zero test.
Quaternion NormalizeQuaternion(Quaternion L)
{
    float N = SquareRootF(DotQuaternion(L, L));
    return DivideQuaternionF(L, N);
}

// ---------------------------------------------------------------------------------------------
// Quaternion interpolation and conversion
// ---------------------------------------------------------------------------------------------
Quaternion NLerp(Quaternion L, float Time, Quaternion R)
{
    Quaternion Q;
    Q.X = Lerp(L.X, Time, R.X);
    Q.Y = Lerp(L.Y, Time, R.Y);
    Q.Z = Lerp(L.Z, Time, R.Z);
    Q.W = Lerp(L.W, Time, R.W);
    return NormalizeQuaternion(Q);
}

// No shorter-arc flip, no clamping of the dot product, no fallback for small angles; the
// division by sin(theta) is a product with its rounded reciprocal.
Quaternion Slerp(Quaternion L, float Time, Quaternion R)
{
    float Theta = ACosF(DotQuaternion(L, R));
    float S1 = SinF(Mul(Sub(One, Time), Theta));
    float S2 = SinF(Mul(Time, Theta));
    float Reciprocal = Div(One, SinF(Theta));
    Quaternion WeightedLeft = MultiplyQuaternionF(L, S1);
    Quaternion WeightedRight = MultiplyQuaternionF(R, S2);
    Quaternion Sum = AddQuaternion(WeightedLeft, WeightedRight);
    return MultiplyQuaternionF(Sum, Reciprocal);
}

Mat4 QuaternionToMat4(Quaternion Left)
{
    Mat4 R = MakeMat4d(One);
    Quaternion U = NormalizeQuaternion(Left);
    float XX = Mul(U.X, U.X), YY = Mul(U.Y, U.Y), ZZ = Mul(U.Z, U.Z);
    float XY = Mul(U.X, U.Y), XZ = Mul(U.X, U.Z), YZ = Mul(U.Y, U.Z);
    float WX = Mul(U.W, U.X), WY = Mul(U.W, U.Y), WZ = Mul(U.W, U.Z);

    R.Columns[0][0] = Sub(One, Twice(Add(YY, ZZ)));
    R.Columns[0][1] = Twice(Add(XY, WZ));
    R.Columns[0][2] = Twice(Sub(XZ, WY));

    R.Columns[1][0] = Twice(Sub(XY, WZ));
    R.Columns[1][1] = Sub(One, Twice(Add(XX, ZZ)));
    R.Columns[1][2] = Twice(Add(YZ, WX));

    R.Columns[2][0] = Twice(Add(XZ, WY));
    R.Columns[2][1] = Twice(Sub(YZ, WX));
    R.Columns[2][2] = Sub(One, Twice(Add(XX, YY)));
    return R;
}

// The axis is scaled by the sine first and divided by its length afterwards; W is never divided.
Quaternion QuaternionFromAxisAngle(Vec3 Axis, float Angle)
{
    float N = SquareRootF(DotVec3(Axis, Axis));
    Vec3 Scaled = MultiplyVec3f(Axis, SinF(Div(Angle, Two)));
    float W = CosF(Div(Angle, Two));
    Vec3 V = DivideVec3f(Scaled, N);
    return Quaternion{V.X, V.Y, V.Z, W};
}

} // namespace qvlref
