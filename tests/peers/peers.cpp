// QVL against the two libraries programs most often come from: GLM and cglm, compiled here from
// their headers with their default configuration, as a program migrating from them uses them.
//
// Where QVL's conventions are theirs (column-major storage, column vectors, product order,
// right-handed rotation and look-at, clip depth -1 to +1), every QVL function agrees with its
// equivalent in either peer on random well-conditioned inputs, to within a few units in the last
// place of the result's magnitude. Where QVL differs on purpose, the difference is what is
// tested: the horizontal field of view, the longer arc, and the degenerate inputs that
// docs/migrating.md lists. A change of convention on either side fails here. This guards
// conventions, not bits: the bit-exact tests are the unit and conformance tests.
#include "qvl.h"

#define GLM_ENABLE_EXPERIMENTAL // glm::length2 lives in an extension header
#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <glm/gtx/norm.hpp>

#include <cglm/cglm.h>

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <limits>
#include <set>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

namespace {

constexpr int Inputs = 10000; // random inputs per function
constexpr double Pi = 3.14159265358979323846;
const float NaN = std::numeric_limits<float>::quiet_NaN();

// --- Random inputs ------------------------------------------------------------------------------

// SplitMix64, seeded from the name of what is tested: the same inputs on every run and every
// platform (the standard library's distributions are not specified to the bit).
class Random {
public:
    explicit Random(const std::string &Name)
    {
        for (unsigned char C : Name) {
            State = (State ^ C) * 0x100000001B3u;
        }
    }
    uint64_t Next()
    {
        uint64_t Z = (State += 0x9E3779B97F4A7C15u);
        Z = (Z ^ (Z >> 30)) * 0xBF58476D1CE4E5B9u;
        Z = (Z ^ (Z >> 27)) * 0x94D049BB133111EBu;
        return Z ^ (Z >> 31);
    }
    // Uniform in [Lo, Hi]: a 24-bit fraction, scaled in double and rounded once.
    float Uniform(double Lo, double Hi)
    {
        const double U = static_cast<double>(Next() >> 40) / 16777215.0;
        return static_cast<float>(Lo + (Hi - Lo) * U);
    }
    // A magnitude in [Lo, Hi] with a random sign.
    float Signed(double Lo, double Hi)
    {
        const float M = Uniform(Lo, Hi);
        return (Next() & 1) ? -M : M;
    }
    int32_t Integer(int32_t Lo, int32_t Hi)
    {
        const uint64_t Span = static_cast<uint64_t>(static_cast<int64_t>(Hi) - Lo) + 1;
        return static_cast<int32_t>(Lo + static_cast<int64_t>(Next() % Span));
    }
    int32_t AnyInteger() { return static_cast<int32_t>(static_cast<uint32_t>(Next() >> 32)); }

private:
    uint64_t State = 0xCBF29CE484222325u;
};

template <typename T> float *Floats(T &Record) { return reinterpret_cast<float *>(&Record); }

// A record (QvlVec2 to QvlMat4) whose floats are magnitudes in [Lo, Hi] with random signs.
template <typename T> T Any(Random &R, double Lo = 0.5, double Hi = 8.0)
{
    T Record;
    for (size_t I = 0; I < sizeof(T) / sizeof(float); ++I) {
        Floats(Record)[I] = R.Signed(Lo, Hi);
    }
    return Record;
}

// A unit quaternion: a random direction in four dimensions, normalised in double and rounded.
QvlQuaternion Unit(Random &R)
{
    for (;;) {
        double C[4], Norm2 = 0;
        for (double &X : C) {
            X = R.Uniform(-1, 1);
            Norm2 += X * X;
        }
        if (Norm2 > 0.01 && Norm2 <= 1) {
            const double Scale = 1 / std::sqrt(Norm2);
            return QvlQuaternion{static_cast<float>(C[0] * Scale), static_cast<float>(C[1] * Scale),
                                 static_cast<float>(C[2] * Scale),
                                 static_cast<float>(C[3] * Scale)};
        }
    }
}

double Dot(const QvlQuaternion &A, const QvlQuaternion &B)
{
    return double(A.X) * B.X + double(A.Y) * B.Y + double(A.Z) * B.Z + double(A.W) * B.W;
}

QvlQuaternion Negated(QvlQuaternion Q) { return QvlQuaternion{-Q.X, -Q.Y, -Q.Z, -Q.W}; }

// Two unit quaternions whose dot product lies in [Lo, Hi].
std::tuple<QvlQuaternion, QvlQuaternion> UnitPair(Random &R, double Lo, double Hi)
{
    for (;;) {
        const QvlQuaternion A = Unit(R), B = Unit(R);
        const double D = Dot(A, B);
        if (D >= Lo && D <= Hi) {
            return {A, B};
        }
    }
}

// Two vectors whose dot product is well-conditioned: the products' magnitudes sum to at most
// twice the magnitude of their sum, so that no order of summation loses more than a unit or
// two.
template <typename V> std::tuple<V, V> DotOperands(Random &R)
{
    for (;;) {
        V L = Any<V>(R), Right = Any<V>(R);
        double Sum = 0, Magnitudes = 0;
        for (size_t I = 0; I < sizeof(V) / sizeof(float); ++I) {
            const double P = double(Floats(L)[I]) * Floats(Right)[I];
            Sum += P;
            Magnitudes += std::fabs(P);
        }
        if (Magnitudes <= 2 * std::fabs(Sum)) {
            return {L, Right};
        }
    }
}

// Operands for the equality tests: equal, one component apart by one unit in the last place,
// +0 against -0, or a NaN in both.
template <typename V> std::tuple<V, V> EqualityOperands(Random &R)
{
    V L = Any<V>(R);
    V Right = L;
    const size_t C = R.Next() % (sizeof(V) / sizeof(float));
    switch (R.Next() % 4) {
    case 0: break;
    case 1: Floats(Right)[C] = std::nextafter(Floats(L)[C], 100.0f); break;
    case 2:
        Floats(L)[C] = 0.0f;
        Floats(Right)[C] = -0.0f;
        break;
    default: Floats(L)[C] = Floats(Right)[C] = NaN; break;
    }
    return {L, Right};
}

// --- Results as float sequences -----------------------------------------------------------------

struct Values {
    int Count = 0;
    float V[16] = {};
};

template <typename T> Values OfRecord(const T &Record)
{
    Values Out;
    Out.Count = sizeof(T) / sizeof(float);
    std::memcpy(Out.V, &Record, sizeof(T));
    return Out;
}

Values Of(float X) { return OfRecord(X); }
Values Of(bool B) { return Of(B ? 1.0f : 0.0f); }
Values Of(QvlBool B) { return Of(static_cast<float>(B)); }
Values Of(const QvlVec2 &V) { return OfRecord(V); }
Values Of(const QvlVec3 &V) { return OfRecord(V); }
Values Of(const QvlVec4 &V) { return OfRecord(V); }
Values Of(const QvlQuaternion &Q) { return OfRecord(Q); }
Values Of(const QvlMat4 &M) { return OfRecord(M); }

// GLM: vectors by component; a quaternion as X, Y, Z, W whatever its storage; a matrix column by
// column, M[c][r].
Values Of(const glm::vec2 &V) { return Of(QvlVec2{V.x, V.y}); }
Values Of(const glm::vec3 &V) { return Of(QvlVec3{V.x, V.y, V.z}); }
Values Of(const glm::vec4 &V) { return Of(QvlVec4{V.x, V.y, V.z, V.w}); }
Values Of(const glm::quat &Q) { return Of(QvlQuaternion{Q.x, Q.y, Q.z, Q.w}); }
Values Of(const glm::mat4 &M)
{
    QvlMat4 Out;
    for (int C = 0; C < 4; ++C) {
        for (int R = 0; R < 4; ++R) {
            Out.Columns[C][R] = M[C][R];
        }
    }
    return Of(Out);
}

glm::vec2 G(QvlVec2 V) { return glm::vec2(V.X, V.Y); }
glm::vec3 G(QvlVec3 V) { return glm::vec3(V.X, V.Y, V.Z); }
glm::vec4 G(QvlVec4 V) { return glm::vec4(V.X, V.Y, V.Z, V.W); }
glm::quat G(QvlQuaternion Q) { return glm::quat(Q.W, Q.X, Q.Y, Q.Z); } // GLM's takes W first
glm::mat4 G(const QvlMat4 &M)
{
    glm::mat4 Out;
    for (int C = 0; C < 4; ++C) {
        for (int R = 0; R < 4; ++R) {
            Out[C][R] = M.Columns[C][R];
        }
    }
    return Out;
}

// cglm works on arrays in place: these hold its operands and results with the alignment its
// types ask for, and pass as the arrays its functions take.
struct C2 {
    vec2 V = {};
    C2() = default;
    explicit C2(QvlVec2 A) : V{A.X, A.Y} {}
    operator float *() { return V; }
};
struct C3 {
    vec3 V = {};
    C3() = default;
    explicit C3(QvlVec3 A) : V{A.X, A.Y, A.Z} {}
    operator float *() { return V; }
};
struct C4 {
    vec4 V = {};
    C4() = default;
    explicit C4(QvlVec4 A) : V{A.X, A.Y, A.Z, A.W} {}
    explicit C4(QvlQuaternion A) : V{A.X, A.Y, A.Z, A.W} {} // versor: X, Y, Z, W
    operator float *() { return V; }
};
struct CM {
    mat4 M = {};
    CM() = default;
    explicit CM(const QvlMat4 &A) { std::memcpy(M, A.Columns, sizeof M); } // both M[c][r]
    operator vec4 *() { return M; }
};
Values Of(const C2 &A) { return Of(QvlVec2{A.V[0], A.V[1]}); }
Values Of(const C3 &A) { return Of(QvlVec3{A.V[0], A.V[1], A.V[2]}); }
Values Of(const C4 &A) { return Of(QvlVec4{A.V[0], A.V[1], A.V[2], A.V[3]}); }
Values Of(const CM &A)
{
    QvlMat4 Out;
    std::memcpy(Out.Columns, A.M, sizeof Out.Columns);
    return Of(Out);
}

// How far apart two results are, in units in the last place of the result's magnitude: the
// largest component difference over the spacing of floats at the largest component magnitude
// of either result. Equal components (infinities included) are 0 apart, NaN against NaN too; a
// NaN or infinity against anything else is infinitely far.
double UlpsApart(const Values &A, const Values &B)
{
    double Magnitude = 0;
    for (int I = 0; I < A.Count; ++I) {
        for (float X : {A.V[I], B.V[I]}) {
            if (std::isfinite(X)) {
                Magnitude = std::fmax(Magnitude, std::fabs(double(X)));
            }
        }
    }
    int Exponent = 0;
    std::frexp(Magnitude, &Exponent); // Magnitude = f x 2^Exponent, f in [0.5, 1)
    const double Unit = std::ldexp(1.0, std::max(Exponent - 24, -149));
    double Worst = 0;
    for (int I = 0; I < A.Count; ++I) {
        const float X = A.V[I], Y = B.V[I];
        if (X == Y || (std::isnan(X) && std::isnan(Y))) {
            continue;
        }
        if (!std::isfinite(X) || !std::isfinite(Y)) {
            return std::numeric_limits<double>::infinity();
        }
        Worst = std::fmax(Worst, std::fabs(double(X) - double(Y)) / Unit);
    }
    return Worst;
}

std::string Show(const Values &A)
{
    std::string Out = "(";
    for (int I = 0; I < A.Count; ++I) {
        char Buffer[32];
        std::snprintf(Buffer, sizeof Buffer, "%s%.9g", I ? ", " : "", double(A.V[I]));
        Out += Buffer;
    }
    return Out + ")";
}

// --- The table of equivalents -------------------------------------------------------------------

// The agreement bounds, in units in the last place of the result's magnitude. Four where the
// peers only sum in another order, multiply by a reciprocal where QVL divides, or round a
// constant differently. Eight where the formulas differ more than that: QVL_Slerp's three sines
// of an arc cosine against sin(theta) from sqrt(1 - cos^2); QVL_InverseQuaternion's division
// by the rounded norm squared (a square root, squared) against the dot product;
// QVL_QuaternionToMat4's normalisation before the products, which the peers skip; the
// perspective through the caller's conversion of the angle (a tangent, a quotient and an arc
// tangent, each rounded); and QVL_PowerF, whose rounded product log(Base) x Exponent is
// magnified by up to 4.2 here. Over a million inputs each of those stays within six. QVL_Power
// squares and multiplies where pow rounds once, and each squaring doubles the multiplier's
// error: sixteen for the exponents up to 8 drawn here (twelve seen over a million).
constexpr double Few = 4;
constexpr double Several = 8;

// Where a peer has no equivalent.
struct None {};

// One QVL function with its GLM and cglm equivalents, as docs/migrating.md gives them: a
// generator of well-conditioned inputs (a tuple of QVL arguments) and three callables on those
// arguments. Evaluate fills the three results for one input.
struct Entry {
    const char *Function;
    const char *Glm;  // the equivalent, for messages; nullptr where GLM has none
    const char *Cglm; // likewise
    double Ulps;      // the agreement bound, in units in the last place of the result's magnitude
    std::function<void(Random &, std::array<Values, 3> &)> Evaluate;
};

template <typename Generate, typename Qvl, typename Glm, typename Cglm>
Entry Agree(const char *Function, Qvl FQ, const char *GlmName, Glm FG, const char *CglmName,
            Cglm FC, Generate Gen, double Ulps = Few)
{
    return Entry{Function, std::is_same<Glm, None>::value ? nullptr : GlmName,
                 std::is_same<Cglm, None>::value ? nullptr : CglmName, Ulps,
                 [=](Random &R, std::array<Values, 3> &Out) {
                     const auto Arguments = Gen(R);
                     Out[0] = Of(std::apply(FQ, Arguments));
                     if constexpr (!std::is_same<Glm, None>::value) {
                         Out[1] = Of(std::apply(FG, Arguments));
                     }
                     if constexpr (!std::is_same<Cglm, None>::value) {
                         Out[2] = Of(std::apply(FC, Arguments));
                     }
                 }};
}

#define QVL(Function) #Function, Function

// Generators, by the arguments they draw.
template <typename... T> auto Records(double Lo = 0.5, double Hi = 8.0)
{
    return [=](Random &R) { return std::tuple<T...>{Any<T>(R, Lo, Hi)...}; };
}
auto Scalar(double Lo, double Hi)
{
    return [=](Random &R) { return std::tuple<float>{R.Uniform(Lo, Hi)}; };
}
template <typename V> auto ByFloat()
{
    return [](Random &R) { return std::tuple<V, float>{Any<V>(R), R.Signed(0.5, 8.0)}; };
}

// The caller's conversions of the field of view, in single precision as docs/migrating.md gives
// them. QVL_Perspective's FOV, horizontal and in degrees, into the vertical fovy in radians that
// GLM and cglm take for the same AspectRatio: tan(fovy / 2) = tan(FOV / 2) / AspectRatio, the
// half angle formed as QVL forms it (FOV x pi/360 rounded).
float VerticalFov(float Fov, float AspectRatio)
{
    return 2.0f * std::atan(std::tan(Fov * 0.008726646f) / AspectRatio);
}
// And back: the FOV to give QVL_Perspective for a peer's fovy (180/pi rounded is 57.2957795f).
float HorizontalFovDegrees(float Fovy, float AspectRatio)
{
    return 2.0f * std::atan(AspectRatio * std::tan(0.5f * Fovy)) * 57.2957795f;
}

// A symmetric frustum: FOV 20 to 150 degrees, AspectRatio 0.5 to 3, Near 0.05 to 5, Far 2 to
// 1000 times Near.
std::tuple<float, float, float, float> Frustum(Random &R)
{
    const float Near = R.Uniform(0.05, 5);
    return {R.Uniform(20, 150), R.Uniform(0.5, 3), Near,
            static_cast<float>(Near * double(R.Uniform(2, 1000)))};
}

// An orthographic box at least 1 wide and high, Near 0.1 to 10, Far 1 to 100 beyond it.
std::tuple<float, float, float, float, float, float> Box(Random &R)
{
    float Bounds[4];
    for (int I = 0; I < 4; I += 2) {
        do {
            Bounds[I] = R.Uniform(-10, 10);
            Bounds[I + 1] = R.Uniform(-10, 10);
        } while (std::fabs(Bounds[I + 1] - Bounds[I]) < 1);
    }
    const float Near = R.Uniform(0.1, 10);
    return {Bounds[0], Bounds[1], Bounds[2], Bounds[3], Near, Near + R.Uniform(1, 100)};
}

// An eye and a point looked at at least 1 apart, and an up direction at least 20 degrees or so
// from the view.
std::tuple<QvlVec3, QvlVec3, QvlVec3> View(Random &R)
{
    for (;;) {
        const QvlVec3 Eye = Any<QvlVec3>(R, 0, 10), Center = Any<QvlVec3>(R, 0, 10);
        const QvlVec3 Up = Any<QvlVec3>(R, 0, 2);
        const glm::dvec3 F(Center.X - double(Eye.X), Center.Y - double(Eye.Y),
                           Center.Z - double(Eye.Z));
        const glm::dvec3 U(Up.X, Up.Y, Up.Z);
        if (glm::length(F) >= 1 && glm::length(U) >= 0.5 &&
            glm::length(glm::cross(glm::normalize(F), glm::normalize(U))) >= 0.35) {
            return {Eye, Center, Up};
        }
    }
}

// Cross products without heavy cancellation: each component's terms sum in magnitude to at most
// twice the result's largest component.
std::tuple<QvlVec3, QvlVec3> CrossOperands(Random &R)
{
    for (;;) {
        const QvlVec3 A = Any<QvlVec3>(R), B = Any<QvlVec3>(R);
        const double X = double(A.Y) * B.Z - double(A.Z) * B.Y;
        const double Y = double(A.Z) * B.X - double(A.X) * B.Z;
        const double Z = double(A.X) * B.Y - double(A.Y) * B.X;
        const double Largest = std::fmax(std::fabs(X), std::fmax(std::fabs(Y), std::fabs(Z)));
        const double Terms =
            std::fmax(std::fabs(A.Y * double(B.Z)) + std::fabs(A.Z * double(B.Y)),
                      std::fmax(std::fabs(A.Z * double(B.X)) + std::fabs(A.X * double(B.Z)),
                                std::fabs(A.X * double(B.Y)) + std::fabs(A.Y * double(B.X))));
        if (Terms <= 2 * Largest) {
            return {A, B};
        }
    }
}

// A matrix and a vector whose product is well-conditioned in the same sense: the largest sum of
// the terms' magnitudes over a row is at most twice the result's largest component (GLM adds the
// four columns' contributions pairwise, cglm from the last, QVL from the first).
std::tuple<QvlMat4, QvlVec4> MatrixVectorOperands(Random &R)
{
    for (;;) {
        const QvlMat4 M = Any<QvlMat4>(R);
        const QvlVec4 V = Any<QvlVec4>(R);
        const double Vector[4] = {V.X, V.Y, V.Z, V.W};
        double Largest = 0, Terms = 0;
        for (int Row = 0; Row < 4; ++Row) {
            double Sum = 0, Magnitudes = 0;
            for (int K = 0; K < 4; ++K) {
                Sum += M.Columns[K][Row] * Vector[K];
                Magnitudes += std::fabs(M.Columns[K][Row] * Vector[K]);
            }
            Largest = std::fmax(Largest, std::fabs(Sum));
            Terms = std::fmax(Terms, Magnitudes);
        }
        if (Terms <= 2 * Largest) {
            return {M, V};
        }
    }
}

const std::vector<Entry> &Table()
{
    static const std::vector<Entry> Entries = {
        // Scalar functions. The wrappers and GLM's call the same C library functions; cglm has
        // none of its own.
        Agree(
            QVL(QVL_SinF), "glm::sin", [](float X) { return glm::sin(X); }, "", None(),
            Scalar(-3.14, 3.14)),
        Agree(
            QVL(QVL_CosF), "glm::cos", [](float X) { return glm::cos(X); }, "", None(),
            Scalar(-3.14, 3.14)),
        Agree(
            QVL(QVL_TanF), "glm::tan", [](float X) { return glm::tan(X); }, "", None(),
            Scalar(-1.5, 1.5)),
        Agree(
            QVL(QVL_ACosF), "glm::acos", [](float X) { return glm::acos(X); }, "", None(),
            Scalar(-0.99, 0.99)),
        Agree(
            QVL(QVL_ATanF), "glm::atan", [](float X) { return glm::atan(X); }, "", None(),
            Scalar(-10, 10)),
        Agree(
            QVL(QVL_ExpF), "glm::exp", [](float X) { return glm::exp(X); }, "", None(),
            Scalar(-10, 10)),
        Agree(
            QVL(QVL_LogF), "glm::log", [](float X) { return glm::log(X); }, "", None(),
            Scalar(0.01, 100)),
        Agree(
            QVL(QVL_ToRadians), "glm::radians", [](float X) { return glm::radians(X); }, "glm_rad",
            [](float X) { return glm_rad(X); }, Scalar(-720, 720)),
        Agree(
            QVL(QVL_SquareRootF), "glm::sqrt", [](float X) { return glm::sqrt(X); }, "", None(),
            Scalar(0.001, 1000)),
        Agree(
            QVL(QVL_RSquareRootF), "glm::inversesqrt", [](float X) { return glm::inversesqrt(X); },
            "", None(), Scalar(0.001, 1000)),
        // Square-and-multiply against the C library's pow (see the bounds above).
        Agree(
            QVL(QVL_Power), "glm::pow(Base, float(Exponent))",
            [](float B, int32_t E) { return glm::pow(B, static_cast<float>(E)); }, "", None(),
            [](Random &R) {
                return std::tuple<float, int32_t>{R.Signed(0.5, 2), R.Integer(-8, 8)};
            },
            16),
        // logf, a rounded product, then expf: the product's rounding grows by |log(Base) x
        // Exponent|, here at most 4.2.
        Agree(
            QVL(QVL_PowerF), "glm::pow", [](float B, float E) { return glm::pow(B, E); }, "",
            None(),
            [](Random &R) {
                return std::tuple<float, float>{R.Uniform(0.25, 4), R.Uniform(-3, 3)};
            },
            Several),
        // Same-signed ends within a factor of two, Time in [0, 1]: no cancellation, and
        // nothing in either formula larger than the result's magnitude by more than two.
        Agree(
            QVL(QVL_Lerp), "glm::mix(A, B, Time)",
            [](float A, float T, float B) { return glm::mix(A, B, T); }, "glm_lerp(A, B, Time)",
            [](float A, float T, float B) { return glm_lerp(A, B, T); },
            [](Random &R) {
                const float Sign = (R.Next() & 1) ? -1.0f : 1.0f;
                return std::tuple<float, float, float>{Sign * R.Uniform(2, 4), R.Uniform(0, 1),
                                                       Sign * R.Uniform(2, 4)};
            }),
        Agree(
            QVL(QVL_Clamp), "glm::clamp(Value, Min, Max)",
            [](float Lo, float V, float Hi) { return glm::clamp(V, Lo, Hi); },
            "glm_clamp(Value, Min, Max)",
            [](float Lo, float V, float Hi) { return glm_clamp(V, Lo, Hi); },
            [](Random &R) {
                const float Lo = R.Uniform(-10, 0);
                return std::tuple<float, float, float>{Lo, R.Uniform(-20, 20),
                                                       Lo + R.Uniform(0, 10)};
            }),

        // Vector constructors: GLM's constructors; cglm has array initialisers, and glm_vec4 for
        // a vec3 and a W.
        Agree(
            QVL(QVL_Vec2), "glm::vec2(X, Y)", [](float X, float Y) { return glm::vec2(X, Y); }, "",
            None(), Records<float, float>(0, 1000)),
        Agree(
            QVL(QVL_Vec2i), "glm::vec2(X, Y)", [](int32_t X, int32_t Y) { return glm::vec2(X, Y); },
            "", None(),
            [](Random &R) {
                return std::tuple<int32_t, int32_t>{R.AnyInteger(), R.AnyInteger()};
            }),
        Agree(
            QVL(QVL_Vec3), "glm::vec3(X, Y, Z)",
            [](float X, float Y, float Z) { return glm::vec3(X, Y, Z); }, "", None(),
            Records<float, float, float>(0, 1000)),
        Agree(
            QVL(QVL_Vec3i), "glm::vec3(X, Y, Z)",
            [](int32_t X, int32_t Y, int32_t Z) { return glm::vec3(X, Y, Z); }, "", None(),
            [](Random &R) {
                return std::tuple<int32_t, int32_t, int32_t>{R.AnyInteger(), R.AnyInteger(),
                                                             R.AnyInteger()};
            }),
        Agree(
            QVL(QVL_Vec4), "glm::vec4(X, Y, Z, W)",
            [](float X, float Y, float Z, float W) { return glm::vec4(X, Y, Z, W); }, "", None(),
            Records<float, float, float, float>(0, 1000)),
        Agree(
            QVL(QVL_Vec4i), "glm::vec4(X, Y, Z, W)",
            [](int32_t X, int32_t Y, int32_t Z, int32_t W) { return glm::vec4(X, Y, Z, W); }, "",
            None(),
            [](Random &R) {
                return std::tuple<int32_t, int32_t, int32_t, int32_t>{
                    R.AnyInteger(), R.AnyInteger(), R.AnyInteger(), R.AnyInteger()};
            }),
        Agree(
            QVL(QVL_Vec4v), "glm::vec4(Vector, W)",
            [](QvlVec3 V, float W) { return glm::vec4(G(V), W); }, "glm_vec4",
            [](QvlVec3 V, float W) {
                C4 D;
                glm_vec4(C3(V), W, D);
                return D;
            },
            Records<QvlVec3, float>(0, 1000)),

        // Component-wise arithmetic: GLM's operators, cglm's functions into a destination.
        Agree(
            QVL(QVL_AddVec2), "operator+", [](QvlVec2 L, QvlVec2 R) { return G(L) + G(R); },
            "glm_vec2_add",
            [](QvlVec2 L, QvlVec2 R) {
                C2 D;
                glm_vec2_add(C2(L), C2(R), D);
                return D;
            },
            Records<QvlVec2, QvlVec2>()),
        Agree(
            QVL(QVL_AddVec3), "operator+", [](QvlVec3 L, QvlVec3 R) { return G(L) + G(R); },
            "glm_vec3_add",
            [](QvlVec3 L, QvlVec3 R) {
                C3 D;
                glm_vec3_add(C3(L), C3(R), D);
                return D;
            },
            Records<QvlVec3, QvlVec3>()),
        Agree(
            QVL(QVL_AddVec4), "operator+", [](QvlVec4 L, QvlVec4 R) { return G(L) + G(R); },
            "glm_vec4_add",
            [](QvlVec4 L, QvlVec4 R) {
                C4 D;
                glm_vec4_add(C4(L), C4(R), D);
                return D;
            },
            Records<QvlVec4, QvlVec4>()),
        Agree(
            QVL(QVL_SubtractVec2), "operator-", [](QvlVec2 L, QvlVec2 R) { return G(L) - G(R); },
            "glm_vec2_sub",
            [](QvlVec2 L, QvlVec2 R) {
                C2 D;
                glm_vec2_sub(C2(L), C2(R), D);
                return D;
            },
            Records<QvlVec2, QvlVec2>()),
        Agree(
            QVL(QVL_SubtractVec3), "operator-", [](QvlVec3 L, QvlVec3 R) { return G(L) - G(R); },
            "glm_vec3_sub",
            [](QvlVec3 L, QvlVec3 R) {
                C3 D;
                glm_vec3_sub(C3(L), C3(R), D);
                return D;
            },
            Records<QvlVec3, QvlVec3>()),
        Agree(
            QVL(QVL_SubtractVec4), "operator-", [](QvlVec4 L, QvlVec4 R) { return G(L) - G(R); },
            "glm_vec4_sub",
            [](QvlVec4 L, QvlVec4 R) {
                C4 D;
                glm_vec4_sub(C4(L), C4(R), D);
                return D;
            },
            Records<QvlVec4, QvlVec4>()),
        Agree(
            QVL(QVL_MultiplyVec2), "operator*", [](QvlVec2 L, QvlVec2 R) { return G(L) * G(R); },
            "glm_vec2_mul",
            [](QvlVec2 L, QvlVec2 R) {
                C2 D;
                glm_vec2_mul(C2(L), C2(R), D);
                return D;
            },
            Records<QvlVec2, QvlVec2>()),
        Agree(
            QVL(QVL_MultiplyVec3), "operator*", [](QvlVec3 L, QvlVec3 R) { return G(L) * G(R); },
            "glm_vec3_mul",
            [](QvlVec3 L, QvlVec3 R) {
                C3 D;
                glm_vec3_mul(C3(L), C3(R), D);
                return D;
            },
            Records<QvlVec3, QvlVec3>()),
        Agree(
            QVL(QVL_MultiplyVec4), "operator*", [](QvlVec4 L, QvlVec4 R) { return G(L) * G(R); },
            "glm_vec4_mul",
            [](QvlVec4 L, QvlVec4 R) {
                C4 D;
                glm_vec4_mul(C4(L), C4(R), D);
                return D;
            },
            Records<QvlVec4, QvlVec4>()),
        Agree(
            QVL(QVL_MultiplyVec2f), "operator*", [](QvlVec2 L, float S) { return G(L) * S; },
            "glm_vec2_scale",
            [](QvlVec2 L, float S) {
                C2 D;
                glm_vec2_scale(C2(L), S, D);
                return D;
            },
            ByFloat<QvlVec2>()),
        Agree(
            QVL(QVL_MultiplyVec3f), "operator*", [](QvlVec3 L, float S) { return G(L) * S; },
            "glm_vec3_scale",
            [](QvlVec3 L, float S) {
                C3 D;
                glm_vec3_scale(C3(L), S, D);
                return D;
            },
            ByFloat<QvlVec3>()),
        Agree(
            QVL(QVL_MultiplyVec4f), "operator*", [](QvlVec4 L, float S) { return G(L) * S; },
            "glm_vec4_scale",
            [](QvlVec4 L, float S) {
                C4 D;
                glm_vec4_scale(C4(L), S, D);
                return D;
            },
            ByFloat<QvlVec4>()),
        Agree(
            QVL(QVL_DivideVec2), "operator/", [](QvlVec2 L, QvlVec2 R) { return G(L) / G(R); },
            "glm_vec2_div",
            [](QvlVec2 L, QvlVec2 R) {
                C2 D;
                glm_vec2_div(C2(L), C2(R), D);
                return D;
            },
            Records<QvlVec2, QvlVec2>()),
        Agree(
            QVL(QVL_DivideVec3), "operator/", [](QvlVec3 L, QvlVec3 R) { return G(L) / G(R); },
            "glm_vec3_div",
            [](QvlVec3 L, QvlVec3 R) {
                C3 D;
                glm_vec3_div(C3(L), C3(R), D);
                return D;
            },
            Records<QvlVec3, QvlVec3>()),
        Agree(
            QVL(QVL_DivideVec4), "operator/", [](QvlVec4 L, QvlVec4 R) { return G(L) / G(R); },
            "glm_vec4_div",
            [](QvlVec4 L, QvlVec4 R) {
                C4 D;
                glm_vec4_div(C4(L), C4(R), D);
                return D;
            },
            Records<QvlVec4, QvlVec4>()),
        Agree(
            QVL(QVL_DivideVec2f), "operator/", [](QvlVec2 L, float S) { return G(L) / S; },
            "glm_vec2_divs",
            [](QvlVec2 L, float S) {
                C2 D;
                glm_vec2_divs(C2(L), S, D);
                return D;
            },
            ByFloat<QvlVec2>()),
        Agree(
            QVL(QVL_DivideVec3f), "operator/", [](QvlVec3 L, float S) { return G(L) / S; },
            "glm_vec3_divs",
            [](QvlVec3 L, float S) {
                C3 D;
                glm_vec3_divs(C3(L), S, D);
                return D;
            },
            ByFloat<QvlVec3>()),
        Agree(
            QVL(QVL_DivideVec4f), "operator/", [](QvlVec4 L, float S) { return G(L) / S; },
            "glm_vec4_divs",
            [](QvlVec4 L, float S) {
                C4 D;
                glm_vec4_divs(C4(L), S, D);
                return D;
            },
            ByFloat<QvlVec4>()),
        Agree(
            QVL(QVL_EqualsVec2), "operator==", [](QvlVec2 L, QvlVec2 R) { return G(L) == G(R); },
            "glm_vec2_eqv", [](QvlVec2 L, QvlVec2 R) { return glm_vec2_eqv(C2(L), C2(R)); },
            EqualityOperands<QvlVec2>),
        Agree(
            QVL(QVL_EqualsVec3), "operator==", [](QvlVec3 L, QvlVec3 R) { return G(L) == G(R); },
            "glm_vec3_eqv", [](QvlVec3 L, QvlVec3 R) { return glm_vec3_eqv(C3(L), C3(R)); },
            EqualityOperands<QvlVec3>),
        Agree(
            QVL(QVL_EqualsVec4), "operator==", [](QvlVec4 L, QvlVec4 R) { return G(L) == G(R); },
            "glm_vec4_eqv", [](QvlVec4 L, QvlVec4 R) { return glm_vec4_eqv(C4(L), C4(R)); },
            EqualityOperands<QvlVec4>),

        // Dot, cross, length and normalisation.
        Agree(
            QVL(QVL_DotVec2), "glm::dot", [](QvlVec2 L, QvlVec2 R) { return glm::dot(G(L), G(R)); },
            "glm_vec2_dot", [](QvlVec2 L, QvlVec2 R) { return glm_vec2_dot(C2(L), C2(R)); },
            DotOperands<QvlVec2>),
        Agree(
            QVL(QVL_DotVec3), "glm::dot", [](QvlVec3 L, QvlVec3 R) { return glm::dot(G(L), G(R)); },
            "glm_vec3_dot", [](QvlVec3 L, QvlVec3 R) { return glm_vec3_dot(C3(L), C3(R)); },
            DotOperands<QvlVec3>),
        Agree(
            QVL(QVL_DotVec4), "glm::dot", [](QvlVec4 L, QvlVec4 R) { return glm::dot(G(L), G(R)); },
            "glm_vec4_dot", [](QvlVec4 L, QvlVec4 R) { return glm_vec4_dot(C4(L), C4(R)); },
            DotOperands<QvlVec4>),
        Agree(
            QVL(QVL_Cross), "glm::cross",
            [](QvlVec3 L, QvlVec3 R) { return glm::cross(G(L), G(R)); }, "glm_vec3_cross",
            [](QvlVec3 L, QvlVec3 R) {
                C3 D;
                glm_vec3_cross(C3(L), C3(R), D);
                return D;
            },
            CrossOperands),
        Agree(
            QVL(QVL_LengthSquaredVec2), "glm::length2",
            [](QvlVec2 V) { return glm::length2(G(V)); }, "glm_vec2_norm2",
            [](QvlVec2 V) { return glm_vec2_norm2(C2(V)); }, Records<QvlVec2>()),
        Agree(
            QVL(QVL_LengthSquaredVec3), "glm::length2",
            [](QvlVec3 V) { return glm::length2(G(V)); }, "glm_vec3_norm2",
            [](QvlVec3 V) { return glm_vec3_norm2(C3(V)); }, Records<QvlVec3>()),
        Agree(
            QVL(QVL_LengthSquaredVec4), "glm::length2",
            [](QvlVec4 V) { return glm::length2(G(V)); }, "glm_vec4_norm2",
            [](QvlVec4 V) { return glm_vec4_norm2(C4(V)); }, Records<QvlVec4>()),
        Agree(
            QVL(QVL_LengthVec2), "glm::length", [](QvlVec2 V) { return glm::length(G(V)); },
            "glm_vec2_norm", [](QvlVec2 V) { return glm_vec2_norm(C2(V)); }, Records<QvlVec2>()),
        Agree(
            QVL(QVL_LengthVec3), "glm::length", [](QvlVec3 V) { return glm::length(G(V)); },
            "glm_vec3_norm", [](QvlVec3 V) { return glm_vec3_norm(C3(V)); }, Records<QvlVec3>()),
        Agree(
            QVL(QVL_LengthVec4), "glm::length", [](QvlVec4 V) { return glm::length(G(V)); },
            "glm_vec4_norm", [](QvlVec4 V) { return glm_vec4_norm(C4(V)); }, Records<QvlVec4>()),
        Agree(
            QVL(QVL_NormalizeVec2), "glm::normalize",
            [](QvlVec2 V) { return glm::normalize(G(V)); }, "glm_vec2_normalize_to",
            [](QvlVec2 V) {
                C2 D;
                glm_vec2_normalize_to(C2(V), D);
                return D;
            },
            Records<QvlVec2>()),
        Agree(
            QVL(QVL_NormalizeVec3), "glm::normalize",
            [](QvlVec3 V) { return glm::normalize(G(V)); }, "glm_vec3_normalize_to",
            [](QvlVec3 V) {
                C3 D;
                glm_vec3_normalize_to(C3(V), D);
                return D;
            },
            Records<QvlVec3>()),
        Agree(
            QVL(QVL_NormalizeVec4), "glm::normalize",
            [](QvlVec4 V) { return glm::normalize(G(V)); }, "glm_vec4_normalize_to",
            [](QvlVec4 V) {
                C4 D;
                glm_vec4_normalize_to(C4(V), D);
                return D;
            },
            Records<QvlVec4>()),

        // Matrices: cglm 0.8.8 has no matrix sum, difference or diagonal builder, so those are
        // the compositions the migration guide gives.
        Agree(
            QVL(QVL_Mat4), "glm::mat4(0.0f)", []() { return glm::mat4(0.0f); }, "glm_mat4_zero",
            []() {
                CM D;
                glm_mat4_zero(D);
                return D;
            },
            [](Random &) { return std::tuple<>(); }),
        Agree(
            QVL(QVL_Mat4d), "glm::mat4(Diagonal)", [](float D) { return glm::mat4(D); },
            "glm_mat4_identity, glm_mat4_scale",
            [](float S) {
                CM D;
                glm_mat4_identity(D);
                glm_mat4_scale(D, S);
                return D;
            },
            Records<float>()),
        Agree(
            QVL(QVL_AddMat4), "operator+", [](QvlMat4 L, QvlMat4 R) { return G(L) + G(R); },
            "glm_vec4_add on each column",
            [](QvlMat4 L, QvlMat4 R) {
                CM A(L), B(R), D;
                for (int C = 0; C < 4; ++C) {
                    glm_vec4_add(A.M[C], B.M[C], D.M[C]);
                }
                return D;
            },
            Records<QvlMat4, QvlMat4>()),
        Agree(
            QVL(QVL_SubtractMat4), "operator-", [](QvlMat4 L, QvlMat4 R) { return G(L) - G(R); },
            "glm_vec4_sub on each column",
            [](QvlMat4 L, QvlMat4 R) {
                CM A(L), B(R), D;
                for (int C = 0; C < 4; ++C) {
                    glm_vec4_sub(A.M[C], B.M[C], D.M[C]);
                }
                return D;
            },
            Records<QvlMat4, QvlMat4>()),
        Agree(
            QVL(QVL_MultiplyMat4), "operator*", [](QvlMat4 L, QvlMat4 R) { return G(L) * G(R); },
            "glm_mat4_mul",
            [](QvlMat4 L, QvlMat4 R) {
                CM D;
                glm_mat4_mul(CM(L), CM(R), D);
                return D;
            },
            Records<QvlMat4, QvlMat4>()),
        Agree(
            QVL(QVL_MultiplyMat4f), "operator*", [](QvlMat4 M, float S) { return G(M) * S; },
            "glm_mat4_scale",
            [](QvlMat4 M, float S) {
                CM D(M);
                glm_mat4_scale(D, S);
                return D;
            },
            ByFloat<QvlMat4>()),
        Agree(
            QVL(QVL_MultiplyMat4ByVec4), "operator*",
            [](QvlMat4 M, QvlVec4 V) { return G(M) * G(V); }, "glm_mat4_mulv",
            [](QvlMat4 M, QvlVec4 V) {
                C4 D;
                glm_mat4_mulv(CM(M), C4(V), D);
                return D;
            },
            MatrixVectorOperands),
        Agree(
            QVL(QVL_DivideMat4f), "operator/", [](QvlMat4 M, float S) { return G(M) / S; },
            "glm_mat4_scale(M, 1.0f / Scalar)",
            [](QvlMat4 M, float S) {
                CM D(M);
                glm_mat4_scale(D, 1.0f / S);
                return D;
            },
            ByFloat<QvlMat4>()),
        Agree(
            QVL(QVL_Transpose), "glm::transpose", [](QvlMat4 M) { return glm::transpose(G(M)); },
            "glm_mat4_transpose_to",
            [](QvlMat4 M) {
                CM D;
                glm_mat4_transpose_to(CM(M), D);
                return D;
            },
            Records<QvlMat4>()),

        // Projections.
        Agree(
            QVL(QVL_Orthographic), "glm::ortho",
            [](float L, float R, float B, float T, float N, float F) {
                return glm::ortho(L, R, B, T, N, F);
            },
            "glm_ortho",
            [](float L, float R, float B, float T, float N, float F) {
                CM D;
                glm_ortho(L, R, B, T, N, F, D);
                return D;
            },
            Box),
        // Through the caller's conversion of the field of view; the same numbers given to
        // both are tested in PeerDifferences below.
        Agree(
            QVL(QVL_Perspective), "glm::perspective(fovy, AspectRatio, Near, Far)",
            [](float Fov, float A, float N, float F) {
                return glm::perspective(VerticalFov(Fov, A), A, N, F);
            },
            "glm_perspective(fovy, AspectRatio, Near, Far)",
            [](float Fov, float A, float N, float F) {
                CM D;
                glm_perspective(VerticalFov(Fov, A), A, N, F, D);
                return D;
            },
            Frustum, Several),

        // Transforms. The peers' builders from an identity; QVL_Rotate takes degrees. glm::radians
        // rounds the same single product as QVL_ToRadians; glm_rad rounds twice (QVL_ToRadians
        // against it above), which at 360 degrees moves the matrix by several units, so cglm
        // gets QVL's angle here.
        Agree(
            QVL(QVL_Translate), "glm::translate(glm::mat4(1.0f), Translation)",
            [](QvlVec3 V) { return glm::translate(glm::mat4(1.0f), G(V)); }, "glm_translate_make",
            [](QvlVec3 V) {
                CM D;
                glm_translate_make(D, C3(V));
                return D;
            },
            Records<QvlVec3>()),
        Agree(
            QVL(QVL_Rotate), "glm::rotate(glm::mat4(1.0f), glm::radians(Angle), Axis)",
            [](float A, QvlVec3 V) { return glm::rotate(glm::mat4(1.0f), glm::radians(A), G(V)); },
            "glm_rotate_make(M, QVL_ToRadians(Angle), Axis)",
            [](float A, QvlVec3 V) {
                CM D;
                glm_rotate_make(D, QVL_ToRadians(A), C3(V));
                return D;
            },
            [](Random &R) {
                return std::tuple<float, QvlVec3>{R.Uniform(-360, 360), Any<QvlVec3>(R, 0.1, 4)};
            }),
        Agree(
            QVL(QVL_Scale), "glm::scale(glm::mat4(1.0f), Scale)",
            [](QvlVec3 V) { return glm::scale(glm::mat4(1.0f), G(V)); }, "glm_scale_make",
            [](QvlVec3 V) {
                CM D;
                glm_scale_make(D, C3(V));
                return D;
            },
            Records<QvlVec3>()),
        Agree(
            QVL(QVL_LookAt), "glm::lookAt",
            [](QvlVec3 E, QvlVec3 C, QvlVec3 U) { return glm::lookAt(G(E), G(C), G(U)); },
            "glm_lookat",
            [](QvlVec3 E, QvlVec3 C, QvlVec3 U) {
                CM D;
                glm_lookat(C3(E), C3(C), C3(U), D);
                return D;
            },
            View),

        // Quaternions. GLM's constructor takes W first; cglm's versor is X, Y, Z, W like QVL's.
        Agree(
            QVL(QVL_Quaternion), "glm::quat(W, X, Y, Z)",
            [](float X, float Y, float Z, float W) { return glm::quat(W, X, Y, Z); },
            "glm_quat_init(q, X, Y, Z, W)",
            [](float X, float Y, float Z, float W) {
                C4 D;
                glm_quat_init(D, X, Y, Z, W);
                return D;
            },
            Records<float, float, float, float>(0, 1000)),
        Agree(
            QVL(QVL_QuaternionV4), "glm::make_quat(glm::value_ptr(Vector))",
            [](QvlVec4 V) {
                const glm::vec4 A = G(V);
                return glm::make_quat(glm::value_ptr(A));
            },
            "glm_vec4_copy",
            [](QvlVec4 V) {
                C4 D;
                glm_vec4_copy(C4(V), D);
                return D;
            },
            Records<QvlVec4>(0, 1000)),
        Agree(
            QVL(QVL_AddQuaternion), "operator+",
            [](QvlQuaternion L, QvlQuaternion R) { return G(L) + G(R); }, "glm_quat_add",
            [](QvlQuaternion L, QvlQuaternion R) {
                C4 D;
                glm_quat_add(C4(L), C4(R), D);
                return D;
            },
            Records<QvlQuaternion, QvlQuaternion>()),
        Agree(
            QVL(QVL_SubtractQuaternion), "operator-",
            [](QvlQuaternion L, QvlQuaternion R) { return G(L) - G(R); }, "glm_quat_sub",
            [](QvlQuaternion L, QvlQuaternion R) {
                C4 D;
                glm_quat_sub(C4(L), C4(R), D);
                return D;
            },
            Records<QvlQuaternion, QvlQuaternion>()),
        Agree(
            QVL(QVL_MultiplyQuaternion), "operator*",
            [](QvlQuaternion L, QvlQuaternion R) { return G(L) * G(R); }, "glm_quat_mul",
            [](QvlQuaternion L, QvlQuaternion R) {
                C4 D;
                glm_quat_mul(C4(L), C4(R), D);
                return D;
            },
            Records<QvlQuaternion, QvlQuaternion>()),
        Agree(
            QVL(QVL_MultiplyQuaternionF), "operator*",
            [](QvlQuaternion L, float S) { return G(L) * S; }, "glm_vec4_scale",
            [](QvlQuaternion L, float S) {
                C4 D;
                glm_vec4_scale(C4(L), S, D);
                return D;
            },
            ByFloat<QvlQuaternion>()),
        Agree(
            QVL(QVL_DivideQuaternionF), "operator/",
            [](QvlQuaternion L, float S) { return G(L) / S; }, "glm_vec4_divs",
            [](QvlQuaternion L, float S) {
                C4 D;
                glm_vec4_divs(C4(L), S, D);
                return D;
            },
            ByFloat<QvlQuaternion>()),
        Agree(
            QVL(QVL_DotQuaternion), "glm::dot",
            [](QvlQuaternion L, QvlQuaternion R) { return glm::dot(G(L), G(R)); }, "glm_quat_dot",
            [](QvlQuaternion L, QvlQuaternion R) { return glm_quat_dot(C4(L), C4(R)); },
            DotOperands<QvlQuaternion>),
        Agree(
            QVL(QVL_InverseQuaternion), "glm::inverse",
            [](QvlQuaternion Q) { return glm::inverse(G(Q)); }, "glm_quat_inv",
            [](QvlQuaternion Q) {
                C4 D;
                glm_quat_inv(C4(Q), D);
                return D;
            },
            Records<QvlQuaternion>(), Several),
        Agree(
            QVL(QVL_NormalizeQuaternion), "glm::normalize",
            [](QvlQuaternion Q) { return glm::normalize(G(Q)); }, "glm_quat_normalize_to",
            [](QvlQuaternion Q) {
                C4 D;
                glm_quat_normalize_to(C4(Q), D);
                return D;
            },
            Records<QvlQuaternion>()),

        // Interpolation and conversion. Here the dot products are positive, where the shorter
        // arc and QVL's agree; PeerDifferences below takes the negative ones.
        Agree(
            QVL(QVL_NLerp), "glm::normalize(glm::lerp(Left, Right, Time))",
            [](QvlQuaternion L, float T, QvlQuaternion R) {
                return glm::normalize(glm::lerp(G(L), G(R), T));
            },
            "glm_quat_nlerp(Left, Right, Time)",
            [](QvlQuaternion L, float T, QvlQuaternion R) {
                C4 D;
                glm_quat_nlerp(C4(L), C4(R), T, D);
                return D;
            },
            [](Random &R) {
                const auto [L, Right] = UnitPair(R, 0.05, 1);
                return std::tuple<QvlQuaternion, float, QvlQuaternion>{L, R.Uniform(0, 1), Right};
            }),
        Agree(
            QVL(QVL_Slerp), "glm::mix(Left, Right, Time)",
            [](QvlQuaternion L, float T, QvlQuaternion R) { return glm::mix(G(L), G(R), T); },
            "glm_quat_slerp(Left, Right, Time)",
            [](QvlQuaternion L, float T, QvlQuaternion R) {
                C4 D;
                glm_quat_slerp(C4(L), C4(R), T, D);
                return D;
            },
            [](Random &R) {
                const auto [L, Right] = UnitPair(R, 0.05, 0.95);
                return std::tuple<QvlQuaternion, float, QvlQuaternion>{L, R.Uniform(0, 1), Right};
            },
            Several),
        // GLM's conversion and cglm's assume a unit quaternion; QVL normalises first.
        Agree(
            QVL(QVL_QuaternionToMat4), "glm::mat4_cast",
            [](QvlQuaternion Q) { return glm::mat4_cast(G(Q)); }, "glm_quat_mat4",
            [](QvlQuaternion Q) {
                CM D;
                glm_quat_mat4(C4(Q), D);
                return D;
            },
            [](Random &R) { return std::tuple<QvlQuaternion>{Unit(R)}; }, Several),
        // glm::angleAxis does not normalise the axis; cglm and QVL do.
        Agree(
            QVL(QVL_QuaternionFromAxisAngle), "glm::angleAxis(Angle, glm::normalize(Axis))",
            [](QvlVec3 V, float A) { return glm::angleAxis(A, glm::normalize(G(V))); },
            "glm_quatv(q, Angle, Axis)",
            [](QvlVec3 V, float A) {
                C4 D;
                glm_quatv(D, A, C3(V));
                return D;
            },
            [](Random &R) {
                return std::tuple<QvlVec3, float>{Any<QvlVec3>(R, 0.1, 4),
                                                  R.Uniform(-2 * Pi, 2 * Pi)};
            }),
    };
    return Entries;
}

// --- Agreement ----------------------------------------------------------------------------------

class PeerAgreement : public ::testing::TestWithParam<size_t> {};

TEST_P(PeerAgreement, WithinTheBound)
{
    const Entry &E = Table()[GetParam()];
    const char *Names[3] = {E.Function, E.Glm, E.Cglm};
    const char *Peers[3] = {"QVL", "GLM", "cglm"};
    Random R(E.Function);
    double Worst[3] = {0, 0, 0};
    for (int I = 0; I < Inputs; ++I) {
        std::array<Values, 3> Results;
        E.Evaluate(R, Results);
        for (int P = 1; P < 3; ++P) {
            if (!Names[P]) {
                continue;
            }
            const double Apart = UlpsApart(Results[0], Results[P]);
            Worst[P] = std::fmax(Worst[P], Apart);
            ASSERT_LE(Apart, E.Ulps)
                << E.Function << " against " << Peers[P] << "'s " << Names[P] << ", input " << I
                << ": QVL " << Show(Results[0]) << ", " << Peers[P] << " " << Show(Results[P]);
        }
    }
    for (int P = 1; P < 3; ++P) {
        if (Names[P]) {
            std::printf("%s against %s %s: at most %.3g ulps over %d inputs (bound %g)\n",
                        E.Function, Peers[P], Names[P], Worst[P], Inputs, E.Ulps);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Functions, PeerAgreement, ::testing::Range<size_t>(0, Table().size()),
                         [](const ::testing::TestParamInfo<size_t> &Info) {
                             return std::string(Table()[Info.param].Function);
                         });

// Every row is of a listed function, once, with a peer. A function without a row is one its
// line in src/qvl-functions.def tags nopeer: the generator holds the tags and the rows to each
// other on every build (tools/generate/peers.py, the test generated_files_current), and this
// test names those functions.
TEST(PeerTable, CoversEveryFunction)
{
    const std::set<std::string> Functions = {
#define QVL_FUNCTION(Family, Result, Name) #Name,
#include "qvl-functions.def"
    };
    std::set<std::string> Rows;
    for (const Entry &E : Table()) {
        EXPECT_TRUE(Rows.insert(E.Function).second) << E.Function << " has two rows";
        EXPECT_EQ(Functions.count(E.Function), 1u) << E.Function << " is not a QVL function";
        EXPECT_TRUE(E.Glm || E.Cglm) << E.Function << " has no peer";
    }
    std::string Without;
    for (const std::string &F : Functions) {
        if (Rows.count(F) == 0) {
            Without += " " + F;
        }
    }
    std::printf("functions without a row in the peer table (tagged nopeer):%s\n",
                Without.empty() ? " none" : Without.c_str());
}

// --- The deliberate differences ----------------------------------------------------------------

double Distance(const Values &A, const Values &B)
{
    double Largest = 0;
    for (int I = 0; I < A.Count; ++I) {
        Largest = std::fmax(Largest, std::fabs(double(A.V[I]) - double(B.V[I])));
    }
    return Largest;
}

// QVL_Perspective's FOV spans X and AspectRatio scales Y: R[0][0] = 1 / t, R[1][1] =
// AspectRatio / t. The peers' fovy spans Y: R[0][0] = 1 / (AspectRatio t), R[1][1] = 1 / t. Given
// the same numbers, QVL's two scales are the peers' times AspectRatio, and the rest is equal; with
// the caller's conversion of the angle either way, the matrices agree.
TEST(PeerDifferences, PerspectiveTakesTheHorizontalFieldOfView)
{
    Random R("Perspective, the same numbers to all three");
    for (int I = 0; I < Inputs; ++I) {
        const auto [Fov, Aspect, Near, Far] = Frustum(R);
        const Values Qvl = Of(QVL_Perspective(Fov, Aspect, Near, Far));
        const glm::mat4 GlmSame = glm::perspective(glm::radians(Fov), Aspect, Near, Far);
        CM CglmSame;
        glm_perspective(glm::radians(Fov), Aspect, Near, Far, CglmSame);
        for (Values Peer : {Of(GlmSame), Of(CglmSame)}) {
            const Values Unscaled = Peer;
            Peer.V[0] = static_cast<float>(double(Peer.V[0]) * Aspect); // R[0][0]
            Peer.V[5] = static_cast<float>(double(Peer.V[5]) * Aspect); // R[1][1]
            ASSERT_LE(UlpsApart(Qvl, Peer), Several)
                << "FOV " << Fov << ", AspectRatio " << Aspect << ": QVL " << Show(Qvl)
                << ", the peer's scaled by AspectRatio " << Show(Peer);
            if (std::fabs(Aspect - 1) >= 0.1f) {
                ASSERT_GT(Distance(Qvl, Unscaled), 0.01) << "FOV " << Fov << ", " << Aspect;
            }
        }

        // A peer's vertical fovy, in radians, given to QVL as the horizontal FOV it spans.
        const float Fovy = glm::radians(Fov);
        const Values Glm = Of(glm::perspective(Fovy, Aspect, Near, Far));
        const Values Through =
            Of(QVL_Perspective(HorizontalFovDegrees(Fovy, Aspect), Aspect, Near, Far));
        ASSERT_LE(UlpsApart(Through, Glm), Several)
            << "fovy " << Fovy << ", AspectRatio " << Aspect << ": QVL " << Show(Through)
            << ", GLM " << Show(Glm);
    }
}

// Neither QVL_Slerp nor QVL_NLerp negates an operand: a negative dot product takes the longer
// arc, as glm::mix and the peers' plain linear interpolations, normalised, do. glm::slerp and
// glm_quat_nlerp negate Right, glm_quat_slerp negates Left; QVL with that operand negated gives
// their results. Dot products down to -0.5 (arcs up to 120 degrees): nearer -1 the longer arc's
// small sine magnifies every rounding.
TEST(PeerDifferences, InterpolationKeepsTheLongerArc)
{
    Random R("the longer arc");
    for (int I = 0; I < Inputs; ++I) {
        const auto [L, Right] = UnitPair(R, -0.5, -0.05);
        const float T = R.Uniform(0, 1);
        const glm::quat GL = G(L), GR = G(Right);
        SCOPED_TRACE("input " + std::to_string(I) + ", Time " + std::to_string(T) + ": Left " +
                     Show(Of(L)) + ", Right " + Show(Of(Right)));

        const Values Slerp = Of(QVL_Slerp(L, T, Right));
        ASSERT_LE(UlpsApart(Slerp, Of(glm::mix(GL, GR, T))), Several);
        const Values GlmShort = Of(glm::slerp(GL, GR, T));
        ASSERT_LE(UlpsApart(Of(QVL_Slerp(L, T, Negated(Right))), GlmShort), Several);
        C4 CglmShort;
        glm_quat_slerp(C4(L), C4(Right), T, CglmShort);
        ASSERT_LE(UlpsApart(Of(QVL_Slerp(Negated(L), T, Right)), Of(CglmShort)), Several);

        const Values NLerp = Of(QVL_NLerp(L, T, Right));
        ASSERT_LE(UlpsApart(NLerp, Of(glm::normalize(glm::lerp(GL, GR, T)))), Several);
        C4 CglmLonger;
        glm_quat_lerp(C4(L), C4(Right), T, CglmLonger);
        glm_quat_normalize(CglmLonger);
        ASSERT_LE(UlpsApart(NLerp, Of(CglmLonger)), Several);
        C4 CglmNLerp;
        glm_quat_nlerp(C4(L), C4(Right), T, CglmNLerp);
        ASSERT_LE(UlpsApart(Of(QVL_NLerp(L, T, Negated(Right))), Of(CglmNLerp)), Several);

        // Away from the ends the two arcs are far apart.
        if (T >= 0.1f && T <= 0.9f) {
            ASSERT_GT(Distance(Slerp, GlmShort), 0.05);
            ASSERT_GT(Distance(Slerp, Of(CglmShort)), 0.05);
            ASSERT_GT(Distance(NLerp, Of(CglmNLerp)), 0.05);
        }
    }
}

// The peers' translate, rotate and scale multiply the new transform onto a matrix from the
// right; QVL's builders return the transform alone, for QVL_MultiplyMat4(M, transform). The
// matrices' elements and the translations and scales are positive, so that only the rotation's
// sums can cancel.
TEST(PeerDifferences, BuildersReturnTheTransformAlone)
{
    Random R("builders onto a matrix");
    for (int I = 0; I < Inputs; ++I) {
        QvlMat4 Positive = Any<QvlMat4>(R);
        for (int K = 0; K < 16; ++K) {
            Floats(Positive)[K] = std::fabs(Floats(Positive)[K]);
        }
        const QvlVec3 V = {R.Uniform(0.5, 8), R.Uniform(0.5, 8), R.Uniform(0.5, 8)};
        const QvlVec3 Axis = Any<QvlVec3>(R, 0.1, 4);
        const float Angle = R.Uniform(-360, 360);
        SCOPED_TRACE("input " + std::to_string(I));

        const Values Translated = Of(QVL_MultiplyMat4(Positive, QVL_Translate(V)));
        const Values Rotated = Of(QVL_MultiplyMat4(Positive, QVL_Rotate(Angle, Axis)));
        const Values Scaled = Of(QVL_MultiplyMat4(Positive, QVL_Scale(V)));
        ASSERT_LE(UlpsApart(Translated, Of(glm::translate(G(Positive), G(V)))), Few);
        ASSERT_LE(UlpsApart(Rotated, Of(glm::rotate(G(Positive), glm::radians(Angle), G(Axis)))),
                  Several);
        ASSERT_LE(UlpsApart(Scaled, Of(glm::scale(G(Positive), G(V)))), Few);
        CM T(Positive), Rot(Positive), S(Positive);
        glm_translate(T, C3(V));
        glm_rotate(Rot, glm::radians(Angle), C3(Axis));
        glm_scale(S, C3(V));
        ASSERT_LE(UlpsApart(Translated, Of(T)), Few);
        ASSERT_LE(UlpsApart(Rotated, Of(Rot)), Several);
        ASSERT_LE(UlpsApart(Scaled, Of(S)), Few);
    }
}

bool AllNaN(const Values &A)
{
    for (int I = 0; I < A.Count; ++I) {
        if (!std::isnan(A.V[I])) {
            return false;
        }
    }
    return true;
}

bool Same(const Values &A, const Values &B) { return UlpsApart(A, B) == 0; }

// The degenerate inputs where QVL and a peer part ways, as docs/migrating.md lists them.
TEST(PeerDifferences, DegenerateInputs)
{
    const QvlQuaternion Identity = {0, 0, 0, 1}, Zero = {0, 0, 0, 0};
    const Values IdentityValues = Of(Identity);
    C4 C;
    CM CMatrix;

    // A zero vector: QVL's and cglm's normalisers return it, GLM's divides by zero.
    const QvlVec3 Null = {0, 0, 0};
    EXPECT_TRUE(Same(Of(QVL_NormalizeVec3(Null)), Of(Null)));
    EXPECT_TRUE(AllNaN(Of(glm::normalize(G(Null)))));
    C3 CVector;
    glm_vec3_normalize_to(C3(Null), CVector);
    EXPECT_TRUE(Same(Of(CVector), Of(Null)));

    // A zero quaternion: QVL has no guard (NaN); both peers return the identity.
    EXPECT_TRUE(AllNaN(Of(QVL_NormalizeQuaternion(Zero))));
    EXPECT_TRUE(Same(Of(glm::normalize(G(Zero))), IdentityValues));
    glm_quat_normalize_to(C4(Zero), C);
    EXPECT_TRUE(Same(Of(C), IdentityValues));

    // Equal operands whose rounded dot product is 1: QVL divides by sin 0 (NaN), the peers
    // fall back to their operand. Just below 1 QVL is finite and close to it.
    EXPECT_TRUE(AllNaN(Of(QVL_Slerp(Identity, 0.5f, Identity))));
    EXPECT_TRUE(Same(Of(glm::mix(G(Identity), G(Identity), 0.5f)), IdentityValues));
    EXPECT_TRUE(Same(Of(glm::slerp(G(Identity), G(Identity), 0.5f)), IdentityValues));
    glm_quat_slerp(C4(Identity), C4(Identity), 0.5f, C);
    EXPECT_TRUE(Same(Of(C), IdentityValues));
    const QvlQuaternion U = {-0.317300826f, 0.377595156f, -0.82484138f, -0.276367009f};
    ASSERT_EQ(QVL_DotQuaternion(U, U), 0.999999881f);
    EXPECT_LE(UlpsApart(Of(QVL_Slerp(U, 0.5f, U)), Of(U)), 16);
    EXPECT_TRUE(Same(Of(glm::mix(G(U), G(U), 0.5f)), Of(U)));
    glm_quat_slerp(C4(U), C4(U), 0.5f, C);
    EXPECT_TRUE(Same(Of(C), Of(U)));

    // q and -q: QVL's NLerp meets the zero quaternion halfway (NaN); GLM normalises that zero
    // to the identity and cglm takes the shorter arc, which stays at q.
    const QvlQuaternion MinusIdentity = Negated(Identity);
    EXPECT_TRUE(AllNaN(Of(QVL_NLerp(Identity, 0.5f, MinusIdentity))));
    EXPECT_TRUE(
        Same(Of(glm::normalize(glm::lerp(G(Identity), G(MinusIdentity), 0.5f))), IdentityValues));
    glm_quat_nlerp(C4(Identity), C4(MinusIdentity), 0.5f, C);
    EXPECT_TRUE(Same(Of(C), IdentityValues));

    // A negative Base: QVL_PowerF is exp(log(Base) x Exponent), NaN; pow knows whole
    // exponents. 0^0 likewise. The integer power and pow agree on zeros, the sign by parity.
    EXPECT_TRUE(std::isnan(QVL_PowerF(-8, 3)));
    EXPECT_EQ(glm::pow(-8.0f, 3.0f), -512.0f);
    EXPECT_EQ(QVL_Power(-8, 3), -512.0f);
    EXPECT_TRUE(std::isnan(QVL_PowerF(0, 0)));
    EXPECT_EQ(glm::pow(0.0f, 0.0f), 1.0f);
    for (int32_t N : {-1, -2, -3}) {
        EXPECT_EQ(QVL_Power(-0.0f, N), glm::pow(-0.0f, static_cast<float>(N))) << N;
    }

    // Clamp: QVL tests Min first, the peers take max(Value, Min) then min(that, Max).
    EXPECT_EQ(QVL_Clamp(5, 3, 1), 5.0f);
    EXPECT_EQ(glm::clamp(3.0f, 5.0f, 1.0f), 1.0f);
    EXPECT_EQ(glm_clamp(3.0f, 5.0f, 1.0f), 1.0f);
    // A NaN Value: QVL and GLM return it, cglm returns Min. A NaN Max: cglm returns it.
    EXPECT_TRUE(std::isnan(QVL_Clamp(0, NaN, 1)));
    EXPECT_TRUE(std::isnan(glm::clamp(NaN, 0.0f, 1.0f)));
    EXPECT_EQ(glm_clamp(NaN, 0.0f, 1.0f), 0.0f);
    EXPECT_EQ(QVL_Clamp(0, 5, NaN), 5.0f);
    EXPECT_EQ(glm::clamp(5.0f, 0.0f, NaN), 5.0f);
    EXPECT_TRUE(std::isnan(glm_clamp(5.0f, 0.0f, NaN)));

    // Lerp: GLM's mix is QVL's formula, cglm's is A + Time x (B - A).
    EXPECT_EQ(QVL_Lerp(3, 0.1f, 3), 2.99999976f);
    EXPECT_EQ(glm::mix(3.0f, 3.0f, 0.1f), 2.99999976f);
    EXPECT_EQ(glm_lerp(3.0f, 3.0f, 0.1f), 3.0f);

    // A quaternion of norm 2 (a quarter turn about Z, doubled): QVL normalises it first; GLM's
    // and cglm's conversions assume a unit quaternion and give no rotation.
    const QvlQuaternion Doubled = {0, 0, 1.41421354f, 1.41421354f};
    const QvlMat4 Turn = QVL_QuaternionToMat4(Doubled);
    EXPECT_NEAR(Turn.Columns[0][1], 1.0f, 2e-7f);
    EXPECT_NEAR(Turn.Columns[0][0], 0.0f, 2e-7f);
    EXPECT_NEAR(glm::mat4_cast(G(Doubled))[0][0], -3.0f, 1e-6f);
    glm_quat_mat4(C4(Doubled), CMatrix);
    EXPECT_NEAR(CMatrix.M[0][0], -1.0f, 1e-6f);

    // An axis of length 2: QVL and cglm divide by its length, glm::angleAxis does not.
    const QvlVec3 LongAxis = {0, 0, 2};
    const Values FromAxis = Of(QVL_QuaternionFromAxisAngle(LongAxis, 1));
    EXPECT_LE(UlpsApart(FromAxis, Of(glm::angleAxis(1.0f, glm::vec3(0, 0, 1)))), Few);
    EXPECT_NEAR(glm::angleAxis(1.0f, G(LongAxis)).z, 2 * FromAxis.V[2], 1e-6f);
    glm_quatv(C, 1, C3(LongAxis));
    EXPECT_LE(UlpsApart(FromAxis, Of(C)), Few);

    // A zero axis: QVL and cglm scale by cos(Angle), GLM normalises it to NaN.
    const Values Spin = Of(QVL_Rotate(60, Null));
    EXPECT_FLOAT_EQ(Spin.V[0], 0.5f);
    EXPECT_TRUE(std::isnan(glm::rotate(glm::mat4(1.0f), glm::radians(60.0f), G(Null))[0][0]));
    glm_rotate_make(CMatrix, glm::radians(60.0f), C3(Null));
    EXPECT_LE(UlpsApart(Spin, Of(CMatrix)), Few);

    // Up along the view: QVL's and cglm's side and up rows are zero, GLM's NaN.
    const QvlVec3 Eye = {0, 0, 5}, Up = {0, 0, 1};
    const Values Look = Of(QVL_LookAt(Eye, Null, Up));
    EXPECT_EQ(Look.V[0], 0.0f);
    EXPECT_TRUE(std::isnan(glm::lookAt(G(Eye), G(Null), G(Up))[0][0]));
    glm_lookat(C3(Eye), C3(Null), C3(Up), CMatrix);
    EXPECT_TRUE(Same(Look, Of(CMatrix)));
}

} // namespace
