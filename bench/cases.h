// The benchmarked operations, each in four implementations that compute the same thing:
//   qvl   - libqvl.so, called through its PLT exactly as a user program calls it;
//   cglm  - cglm's compiled library (the glmc_ functions of libcglm.so), pointer-based;
//   glm   - GLM, header-only, inlined into the benchmark loop;
//   floor - libqvl_bench_floor.so: QVL's signatures with bodies that only return;
//   move  - the same library, for the operations that pass or return a QvlMat4: bodies that
//           load the matrix arguments and store the matrix result, and compute nothing.
//
// Every case has an input record In and an output record Out (QVL records, 16-byte aligned
// where cglm's aligned loads need it), a generator of realistic inputs, and one function per
// implementation that reads an In and writes an Out the way that library is naturally used.
#ifndef QVL_BENCH_CASES_H
#define QVL_BENCH_CASES_H

#include "floor.h"
#include "qvl.h"

#include <cglm/call.h>

#define GLM_FORCE_RADIANS
#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cmath>
#include <cstdint>
#include <cstring>

namespace bench {

// A small deterministic generator, so every implementation and every run sees the same data.
struct Rng {
    uint64_t State = 0x9E3779B97F4A7C15ull;
    uint32_t Next()
    {
        State = State * 6364136223846793005ull + 1442695040888963407ull;
        return static_cast<uint32_t>(State >> 33);
    }
    float Uniform(float Lo, float Hi) { return Lo + (Hi - Lo) * (Next() * (1.0f / 2147483648.0f)); }
};

inline void RandomVec3(Rng &G, float *V, float Range = 10.0f)
{
    for (int I = 0; I < 3; ++I)
        V[I] = G.Uniform(-Range, Range);
}
inline void RandomUnitQuat(Rng &G, float *Q)
{
    float N2 = 0.0f;
    do {
        N2 = 0.0f;
        for (int I = 0; I < 4; ++I) {
            Q[I] = G.Uniform(-1.0f, 1.0f);
            N2 += Q[I] * Q[I];
        }
    } while (N2 < 0.05f || N2 > 1.0f);
    const float S = 1.0f / std::sqrt(N2);
    for (int I = 0; I < 4; ++I)
        Q[I] *= S;
}
// A rotation-and-translation matrix, so chained products stay bounded.
inline void RandomTransform(Rng &G, float *M)
{
    float Q[4];
    RandomUnitQuat(G, Q);
    QvlQuaternion QQ = {Q[0], Q[1], Q[2], Q[3]};
    QvlMat4 R = QVL_QuaternionToMat4(QQ);
    R.Columns[3][0] = G.Uniform(-0.5f, 0.5f);
    R.Columns[3][1] = G.Uniform(-0.5f, 0.5f);
    R.Columns[3][2] = G.Uniform(-0.5f, 0.5f);
    std::memcpy(M, &R, sizeof R);
}

template <class T> inline T Load(const float *P)
{
    T V;
    std::memcpy(&V, P, sizeof V);
    return V;
}

// ------------------------------------------------------------------------------------------
// The cases. In and Out hold QVL's own records, as a user's arrays would; cglm reads and
// writes the same bytes through pointers, GLM converts to its own types (inlined away).
// ------------------------------------------------------------------------------------------

#define QVL_A16 alignas(16)

inline float *P(const QvlVec3 &V)
{
    return const_cast<float *>(&V.X);
} // cglm takes non-const arrays
inline float *P(const QvlVec4 &V) { return const_cast<float *>(&V.X); }
inline float *P(const QvlQuaternion &V) { return const_cast<float *>(&V.X); }
inline vec4 *P(const QvlMat4 &M)
{
    return reinterpret_cast<vec4 *>(const_cast<float *>(&M.Columns[0][0]));
}
inline glm::vec3 G(const QvlVec3 &V) { return glm::vec3(V.X, V.Y, V.Z); }
inline glm::vec4 G(const QvlVec4 &V) { return glm::vec4(V.X, V.Y, V.Z, V.W); }
inline glm::quat G(const QvlQuaternion &Q) { return glm::quat(Q.W, Q.X, Q.Y, Q.Z); } // (w, x, y, z)
inline glm::mat4 G(const QvlMat4 &M) { return Load<glm::mat4>(&M.Columns[0][0]); }
inline QvlVec3 Q(const glm::vec3 &V) { return QvlVec3{V.x, V.y, V.z}; }
inline QvlVec4 Q(const glm::vec4 &V) { return QvlVec4{V.x, V.y, V.z, V.w}; }
inline QvlQuaternion Q(const glm::quat &V) { return QvlQuaternion{V.x, V.y, V.z, V.w}; }
inline QvlMat4 Q(const glm::mat4 &M) { return Load<QvlMat4>(&M[0][0]); }
inline QvlVec3 Vec3(const float *F) { return QvlVec3{F[0], F[1], F[2]}; }
inline QvlQuaternion Quat(const float *F) { return QvlQuaternion{F[0], F[1], F[2], F[3]}; }
inline QvlMat4 Transform(Rng &G)
{
    QvlMat4 M;
    RandomTransform(G, &M.Columns[0][0]);
    return M;
}
inline QvlVec3 RandomVec3(Rng &G, float Range = 10.0f)
{
    float F[3];
    RandomVec3(G, F, Range);
    return Vec3(F);
}
inline QvlQuaternion RandomUnitQuat(Rng &G, float Scale = 1.0f)
{
    float F[4];
    RandomUnitQuat(G, F);
    for (float &V : F)
        V *= Scale;
    return Quat(F);
}

struct MultiplyMat4 {
    static constexpr const char *Name = "MultiplyMat4";
    struct In {
        QVL_A16 QvlMat4 L;
        QVL_A16 QvlMat4 R;
    };
    struct Out {
        QVL_A16 QvlMat4 R;
    };
    static void Make(Rng &G, In &X)
    {
        X.L = Transform(G);
        X.R = Transform(G);
    }
    static void Qvl(const In &X, Out &Y) { Y.R = QVL_MultiplyMat4(X.L, X.R); }
    static void Floor(const In &X, Out &Y) { Y.R = FLOOR_MultiplyMat4(X.L, X.R); }
    static void Move(const In &X, Out &Y) { Y.R = MOVE_MultiplyMat4(X.L, X.R); }
    static void Cglm(const In &X, Out &Y) { glmc_mat4_mul(P(X.L), P(X.R), P(Y.R)); }
    static void Glm(const In &X, Out &Y) { Y.R = Q(G(X.L) * G(X.R)); }
};

struct MultiplyMat4ByVec4 {
    static constexpr const char *Name = "MultiplyMat4ByVec4";
    struct In {
        QVL_A16 QvlMat4 M;
        QVL_A16 QvlVec4 V;
    };
    struct Out {
        QVL_A16 QvlVec4 R;
    };
    static void Make(Rng &G, In &X)
    {
        X.M = Transform(G);
        const QvlVec3 V = RandomVec3(G);
        X.V = QvlVec4{V.X, V.Y, V.Z, 1.0f};
    }
    static void Qvl(const In &X, Out &Y) { Y.R = QVL_MultiplyMat4ByVec4(X.M, X.V); }
    static void Floor(const In &X, Out &Y) { Y.R = FLOOR_MultiplyMat4ByVec4(X.M, X.V); }
    static void Move(const In &X, Out &Y) { Y.R = MOVE_MultiplyMat4ByVec4(X.M, X.V); }
    static void Cglm(const In &X, Out &Y) { glmc_mat4_mulv(P(X.M), P(X.V), P(Y.R)); }
    static void Glm(const In &X, Out &Y) { Y.R = Q(G(X.M) * G(X.V)); }
};

struct Transpose {
    static constexpr const char *Name = "Transpose";
    struct In {
        QVL_A16 QvlMat4 M;
    };
    struct Out {
        QVL_A16 QvlMat4 R;
    };
    static void Make(Rng &G, In &X) { X.M = Transform(G); }
    static void Qvl(const In &X, Out &Y) { Y.R = QVL_Transpose(X.M); }
    static void Floor(const In &X, Out &Y) { Y.R = FLOOR_Transpose(X.M); }
    static void Move(const In &X, Out &Y) { Y.R = MOVE_Transpose(X.M); }
    static void Cglm(const In &X, Out &Y) { glmc_mat4_transpose_to(P(X.M), P(Y.R)); }
    static void Glm(const In &X, Out &Y) { Y.R = Q(glm::transpose(G(X.M))); }
};

struct Mat4d { // cglm has no diagonal constructor: its identity stands in
    static constexpr const char *Name = "Mat4d";
    struct In {
        float D;
    };
    struct Out {
        QVL_A16 QvlMat4 R;
    };
    static void Make(Rng &G, In &X) { X.D = G.Uniform(0.5f, 2.0f); }
    static void Qvl(const In &X, Out &Y) { Y.R = QVL_Mat4d(X.D); }
    static void Floor(const In &X, Out &Y) { Y.R = FLOOR_Mat4d(X.D); }
    static void Move(const In &X, Out &Y) { Y.R = MOVE_Mat4d(X.D); }
    static void Cglm(const In &, Out &Y) { glmc_mat4_identity(P(Y.R)); }
    static void Glm(const In &X, Out &Y) { Y.R = Q(glm::mat4(X.D)); }
};

struct AddVec3 {
    static constexpr const char *Name = "AddVec3";
    struct In {
        QvlVec3 L, R;
    };
    struct Out {
        QvlVec3 R;
    };
    static void Make(Rng &G, In &X)
    {
        X.L = RandomVec3(G);
        X.R = RandomVec3(G);
    }
    static void Qvl(const In &X, Out &Y) { Y.R = QVL_AddVec3(X.L, X.R); }
    static void Floor(const In &X, Out &Y) { Y.R = FLOOR_AddVec3(X.L, X.R); }
    static void Cglm(const In &X, Out &Y) { glmc_vec3_add(P(X.L), P(X.R), P(Y.R)); }
    static void Glm(const In &X, Out &Y) { Y.R = Q(G(X.L) + G(X.R)); }
};

struct DotVec3 {
    static constexpr const char *Name = "DotVec3";
    struct In {
        QvlVec3 L, R;
    };
    struct Out {
        float R;
    };
    static void Make(Rng &G, In &X)
    {
        X.L = RandomVec3(G);
        X.R = RandomVec3(G);
    }
    static void Qvl(const In &X, Out &Y) { Y.R = QVL_DotVec3(X.L, X.R); }
    static void Floor(const In &X, Out &Y) { Y.R = FLOOR_DotVec3(X.L, X.R); }
    static void Cglm(const In &X, Out &Y) { Y.R = glmc_vec3_dot(P(X.L), P(X.R)); }
    static void Glm(const In &X, Out &Y) { Y.R = glm::dot(G(X.L), G(X.R)); }
};

struct Cross {
    static constexpr const char *Name = "Cross";
    struct In {
        QvlVec3 L, R;
    };
    struct Out {
        QvlVec3 R;
    };
    static void Make(Rng &G, In &X)
    {
        X.L = RandomVec3(G);
        X.R = RandomVec3(G);
    }
    static void Qvl(const In &X, Out &Y) { Y.R = QVL_Cross(X.L, X.R); }
    static void Floor(const In &X, Out &Y) { Y.R = FLOOR_Cross(X.L, X.R); }
    static void Cglm(const In &X, Out &Y) { glmc_vec3_cross(P(X.L), P(X.R), P(Y.R)); }
    static void Glm(const In &X, Out &Y) { Y.R = Q(glm::cross(G(X.L), G(X.R))); }
};

struct NormalizeVec3 {
    static constexpr const char *Name = "NormalizeVec3";
    struct In {
        QvlVec3 V;
    };
    struct Out {
        QvlVec3 R;
    };
    static void Make(Rng &G, In &X) { X.V = RandomVec3(G); }
    static void Qvl(const In &X, Out &Y) { Y.R = QVL_NormalizeVec3(X.V); }
    static void Floor(const In &X, Out &Y) { Y.R = FLOOR_NormalizeVec3(X.V); }
    static void Cglm(const In &X, Out &Y) { glmc_vec3_normalize_to(P(X.V), P(Y.R)); }
    static void Glm(const In &X, Out &Y) { Y.R = Q(glm::normalize(G(X.V))); }
};

struct MultiplyQuaternion {
    static constexpr const char *Name = "MultiplyQuaternion";
    struct In {
        QVL_A16 QvlQuaternion L;
        QVL_A16 QvlQuaternion R;
    };
    struct Out {
        QVL_A16 QvlQuaternion R;
    };
    static void Make(Rng &G, In &X)
    {
        X.L = RandomUnitQuat(G);
        X.R = RandomUnitQuat(G);
    }
    static void Qvl(const In &X, Out &Y) { Y.R = QVL_MultiplyQuaternion(X.L, X.R); }
    static void Floor(const In &X, Out &Y) { Y.R = FLOOR_MultiplyQuaternion(X.L, X.R); }
    static void Cglm(const In &X, Out &Y) { glmc_quat_mul(P(X.L), P(X.R), P(Y.R)); }
    static void Glm(const In &X, Out &Y) { Y.R = Q(G(X.L) * G(X.R)); }
};

struct NormalizeQuaternion { // operands not of unit length
    static constexpr const char *Name = "NormalizeQuaternion";
    struct In {
        QVL_A16 QvlQuaternion V;
    };
    struct Out {
        QVL_A16 QvlQuaternion R;
    };
    static void Make(Rng &G, In &X) { X.V = RandomUnitQuat(G, G.Uniform(0.5f, 3.0f)); }
    static void Qvl(const In &X, Out &Y) { Y.R = QVL_NormalizeQuaternion(X.V); }
    static void Floor(const In &X, Out &Y) { Y.R = FLOOR_NormalizeQuaternion(X.V); }
    static void Cglm(const In &X, Out &Y) { glmc_quat_normalize_to(P(X.V), P(Y.R)); }
    static void Glm(const In &X, Out &Y) { Y.R = Q(glm::normalize(G(X.V))); }
};

struct Slerp { // unit operands on the same hemisphere, not too close: every library's main path
    static constexpr const char *Name = "Slerp";
    struct In {
        QVL_A16 QvlQuaternion L;
        QVL_A16 QvlQuaternion R;
        float T;
    };
    struct Out {
        QVL_A16 QvlQuaternion R;
    };
    static void Make(Rng &G, In &X)
    {
        float Dot = 0.0f;
        do {
            X.L = RandomUnitQuat(G);
            X.R = RandomUnitQuat(G);
            Dot = X.L.X * X.R.X + X.L.Y * X.R.Y + X.L.Z * X.R.Z + X.L.W * X.R.W;
        } while (Dot < 0.05f || Dot > 0.95f);
        X.T = G.Uniform(0.0f, 1.0f);
    }
    static void Qvl(const In &X, Out &Y) { Y.R = QVL_Slerp(X.L, X.T, X.R); }
    static void Floor(const In &X, Out &Y) { Y.R = FLOOR_Slerp(X.L, X.T, X.R); }
    static void Cglm(const In &X, Out &Y) { glmc_quat_slerp(P(X.L), P(X.R), X.T, P(Y.R)); }
    static void Glm(const In &X, Out &Y) { Y.R = Q(glm::slerp(G(X.L), G(X.R), X.T)); }
};

struct QuaternionToMat4 { // operands not of unit length
    static constexpr const char *Name = "QuaternionToMat4";
    struct In {
        QVL_A16 QvlQuaternion V;
    };
    struct Out {
        QVL_A16 QvlMat4 R;
    };
    static void Make(Rng &G, In &X) { X.V = RandomUnitQuat(G, G.Uniform(0.5f, 2.0f)); }
    static void Qvl(const In &X, Out &Y) { Y.R = QVL_QuaternionToMat4(X.V); }
    static void Floor(const In &X, Out &Y) { Y.R = FLOOR_QuaternionToMat4(X.V); }
    static void Cglm(const In &X, Out &Y) { glmc_quat_mat4(P(X.V), P(Y.R)); }
    static void Glm(const In &X, Out &Y) { Y.R = Q(glm::mat4_cast(G(X.V))); }
};

struct LookAt {
    static constexpr const char *Name = "LookAt";
    struct In {
        QvlVec3 Eye, Center, Up;
    };
    struct Out {
        QVL_A16 QvlMat4 R;
    };
    static void Make(Rng &G, In &X)
    {
        X.Eye = RandomVec3(G);
        X.Center = RandomVec3(G);
        X.Up = QvlVec3{G.Uniform(-0.2f, 0.2f), 1.0f, G.Uniform(-0.2f, 0.2f)};
    }
    static void Qvl(const In &X, Out &Y) { Y.R = QVL_LookAt(X.Eye, X.Center, X.Up); }
    static void Floor(const In &X, Out &Y) { Y.R = FLOOR_LookAt(X.Eye, X.Center, X.Up); }
    static void Cglm(const In &X, Out &Y) { glmc_lookat(P(X.Eye), P(X.Center), P(X.Up), P(Y.R)); }
    static void Glm(const In &X, Out &Y) { Y.R = Q(glm::lookAt(G(X.Eye), G(X.Center), G(X.Up))); }
};

struct Perspective { // QVL takes the field of view in degrees, cglm and GLM in radians
    static constexpr const char *Name = "Perspective";
    struct In {
        float Degrees, Radians, Aspect, Near, Far;
    };
    struct Out {
        QVL_A16 QvlMat4 R;
    };
    static void Make(Rng &G, In &X)
    {
        X.Degrees = G.Uniform(30.0f, 120.0f);
        X.Radians = X.Degrees * 0.017453292f;
        X.Aspect = G.Uniform(0.5f, 2.5f);
        X.Near = G.Uniform(0.05f, 1.0f);
        X.Far = G.Uniform(50.0f, 1000.0f);
    }
    static void Qvl(const In &X, Out &Y)
    {
        Y.R = QVL_Perspective(X.Degrees, X.Aspect, X.Near, X.Far);
    }
    static void Floor(const In &X, Out &Y)
    {
        Y.R = FLOOR_Perspective(X.Degrees, X.Aspect, X.Near, X.Far);
    }
    static void Cglm(const In &X, Out &Y)
    {
        glmc_perspective(X.Radians, X.Aspect, X.Near, X.Far, P(Y.R));
    }
    static void Glm(const In &X, Out &Y)
    {
        Y.R = Q(glm::perspective(X.Radians, X.Aspect, X.Near, X.Far));
    }
};

struct Rotate { // QVL takes the angle in degrees, cglm and GLM in radians
    static constexpr const char *Name = "Rotate";
    struct In {
        QvlVec3 Axis;
        float Degrees, Radians;
    };
    struct Out {
        QVL_A16 QvlMat4 R;
    };
    static void Make(Rng &G, In &X)
    {
        X.Axis = RandomVec3(G, 1.0f);
        X.Degrees = G.Uniform(-180.0f, 180.0f);
        X.Radians = X.Degrees * 0.017453292f;
    }
    static void Qvl(const In &X, Out &Y) { Y.R = QVL_Rotate(X.Degrees, X.Axis); }
    static void Floor(const In &X, Out &Y) { Y.R = FLOOR_Rotate(X.Degrees, X.Axis); }
    static void Cglm(const In &X, Out &Y) { glmc_rotate_make(P(Y.R), X.Radians, P(X.Axis)); }
    static void Glm(const In &X, Out &Y)
    {
        Y.R = Q(glm::rotate(glm::mat4(1.0f), X.Radians, G(X.Axis)));
    }
};

// Calls F(CaseType{}) for every case, in the order of the report.
template <class F> void ForEachCase(F &&Fn)
{
    Fn(MultiplyMat4{});
    Fn(MultiplyMat4ByVec4{});
    Fn(Transpose{});
    Fn(Mat4d{});
    Fn(AddVec3{});
    Fn(DotVec3{});
    Fn(Cross{});
    Fn(NormalizeVec3{});
    Fn(MultiplyQuaternion{});
    Fn(NormalizeQuaternion{});
    Fn(Slerp{});
    Fn(QuaternionToMat4{});
    Fn(LookAt{});
    Fn(Perspective{});
    Fn(Rotate{});
}

enum class Impl { Qvl, Cglm, Glm, Floor, Move };
constexpr const char *ImplName(Impl I)
{
    return I == Impl::Qvl     ? "qvl"
           : I == Impl::Cglm  ? "cglm"
           : I == Impl::Glm   ? "glm"
           : I == Impl::Floor ? "floor"
                              : "move";
}

// Whether a case has a move floor (a static member function Move).
template <class Case, class = void> struct HasMove {
    static constexpr bool Value = false;
};
template <class Case> struct HasMove<Case, decltype(void(&Case::Move))> {
    static constexpr bool Value = true;
};

template <class Case, Impl I> inline void Run(const typename Case::In &X, typename Case::Out &Y)
{
    if constexpr (I == Impl::Qvl)
        Case::Qvl(X, Y);
    else if constexpr (I == Impl::Cglm)
        Case::Cglm(X, Y);
    else if constexpr (I == Impl::Glm)
        Case::Glm(X, Y);
    else if constexpr (I == Impl::Floor)
        Case::Floor(X, Y);
    else
        Case::Move(X, Y);
}

// Number of independent inputs per pass: small enough that even the matrix cases (192 bytes
// of input and output per item) stay in the level-2 cache, so the loop measures the calls.
constexpr int Items = 1024;

// Throughput: every call independent of the others.
template <class Case, Impl I>
inline void Throughput(const typename Case::In *X, typename Case::Out *Y)
{
    for (int K = 0; K < Items; ++K)
        Run<Case, I>(X[K], Y[K]);
}

// Latency: the address of each call's input depends on the previous result, through bits
// that are masked away by Zero (always 0, but opaque to the compiler). No call can start
// before the previous one has finished; each step also pays one load-to-use.
template <class Case, Impl I>
inline void Latency(const typename Case::In *X, typename Case::Out *Y, uint32_t Zero)
{
    uint32_t Carry = 0;
    for (int K = 0; K < Items; ++K) {
        Run<Case, I>(X[K + (Carry & Zero)], Y[K]);
        uint32_t Bits; // the first float of the result
        std::memcpy(&Bits, &Y[K], sizeof Bits);
        Carry = Bits;
    }
}

} // namespace bench

#endif
