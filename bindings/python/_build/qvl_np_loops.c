/* Generated from src/qvl-functions.def by tools/generate.py: do not edit.
   Regenerate with: python3 tools/generate.py

   The array loops of the Python package's qvl.np. For each function of the list,
   qvl_np_<C name> walks broadcast arrays of its operands and calls the library's function
   once per element, through the pointer it is given (the function of the library the
   package loaded), so every element's bits are those of one call. The loops only move
   bits: each float and integer is copied with memcpy, which no rounding mode, no
   flush-to-zero and no signalling NaN changes, and nothing is computed on a value.

   An operand is given by its first element's address and its strides in bytes: one per
   axis of the broadcast shape (0 where it is broadcast), then one per axis of its record
   (none for a scalar, one for a vector, two for a Mat4, column then row). Any stride
   works, negative or unaligned. The result is the last operand; a truth value is
   stored as one byte, 0 or 1 (numpy's bool).

   The generator lays the file out in the project's style; clang-format is kept off it so
   that no version of it can fail or rewrite a generated file. */
// clang-format off

#include <stddef.h>
#include <stdint.h>
#include <string.h>

#include <qvl.h>

#if defined(_WIN32)
#  define QVL_NP_EXPORT __declspec(dllexport)
#else
#  define QVL_NP_EXPORT __attribute__((visibility("default")))
#endif

#define QVL_NP_MAX_OPERANDS 8
#define QVL_NP_MAX_AXES 64

/* A library function, called through a pointer of its own type. */
typedef void (*QvlNpFunction)(void);

/* One call of a loop: the arrays, as the package passes them. */
typedef struct QvlNpArrays {
    QvlNpFunction Function;   /* the library's function */
    int Axes;                 /* the number of broadcast axes, at most QVL_NP_MAX_AXES */
    const ptrdiff_t *Shape;   /* the broadcast shape */
    char *const *Data;        /* each operand's first element, the result's last */
    const ptrdiff_t *Strides; /* per operand, Axes + 2: its axes', then its record's */
} QvlNpArrays;

/* One innermost run of Count elements, each operand advancing by its step. */
typedef struct QvlNpRun {
    QvlNpFunction Function;
    ptrdiff_t Count;
    char **Data;
    const ptrdiff_t *Steps;
    const ptrdiff_t *Record; /* per operand, its record's two strides */
} QvlNpRun;

/* Count floats from From, Stride bytes apart, into To. */
static void LoadFloats(float *To, const char *From, int Count, ptrdiff_t Stride)
{
    if (Stride == (ptrdiff_t)sizeof(float)) {
        memcpy(To, From, (size_t)Count * sizeof(float));
        return;
    }
    for (int I = 0; I < Count; ++I)
        memcpy(&To[I], From + I * Stride, sizeof(float));
}

/* Count floats from From to To, Stride bytes apart. */
static void StoreFloats(char *To, const float *From, int Count, ptrdiff_t Stride)
{
    if (Stride == (ptrdiff_t)sizeof(float)) {
        memcpy(To, From, (size_t)Count * sizeof(float));
        return;
    }
    for (int I = 0; I < Count; ++I)
        memcpy(To + I * Stride, &From[I], sizeof(float));
}

/* A matrix's 16 floats: column C, row R at From + C * Column + R * Row. */
static void LoadMat4(QvlMat4 *To, const char *From, ptrdiff_t Column, ptrdiff_t Row)
{
    for (int C = 0; C < 4; ++C)
        LoadFloats(To->Columns[C], From + C * Column, 4, Row);
}

/* A matrix's 16 floats stored at To + C * Column + R * Row. */
static void StoreMat4(char *To, const QvlMat4 *From, ptrdiff_t Column, ptrdiff_t Row)
{
    for (int C = 0; C < 4; ++C)
        StoreFloats(To + C * Column, From->Columns[C], 4, Row);
}

/* Runs Row over every innermost run of the arrays' broadcast shape (no axes: one
   element); -1 for more operands or axes than the loops take. */
static int Walk(void (*Row)(const QvlNpRun *), const QvlNpArrays *Arrays, int Operands)
{
    char *Pointers[QVL_NP_MAX_OPERANDS];
    ptrdiff_t Steps[QVL_NP_MAX_OPERANDS], Records[2 * QVL_NP_MAX_OPERANDS];
    ptrdiff_t Index[QVL_NP_MAX_AXES];
    const int Axes = Arrays->Axes, Width = Arrays->Axes + 2;
    const ptrdiff_t *Shape = Arrays->Shape, *Strides = Arrays->Strides;
    if (Axes < 0 || Axes > QVL_NP_MAX_AXES)
        return -1;
    for (int A = 0; A < Axes; ++A) {
        if (Shape[A] <= 0)
            return 0;
        Index[A] = 0;
    }
    for (int K = 0; K < Operands; ++K) {
        Pointers[K] = Arrays->Data[K];
        Steps[K] = Axes > 0 ? Strides[K * Width + Axes - 1] : 0;
        Records[2 * K] = Strides[K * Width + Axes];
        Records[2 * K + 1] = Strides[K * Width + Axes + 1];
    }
    QvlNpRun Run = {Arrays->Function, Axes > 0 ? Shape[Axes - 1] : 1, Pointers, Steps, Records};
    for (;;) {
        Row(&Run);
        int A = Axes - 2;
        for (; A >= 0; --A) {
            for (int K = 0; K < Operands; ++K)
                Pointers[K] += Strides[K * Width + A];
            if (++Index[A] < Shape[A])
                break;
            for (int K = 0; K < Operands; ++K)
                Pointers[K] -= Shape[A] * Strides[K * Width + A];
            Index[A] = 0;
        }
        if (A < 0)
            return 0;
    }
}

/* float QVL_SinF(float Angle) */
typedef float SinFCall(float);

static void RowSinF(const QvlNpRun *Run)
{
    SinFCall *Call = (SinFCall *)Run->Function;
    char **Data = Run->Data;
    const ptrdiff_t *Steps = Run->Steps;
    float Angle;
    for (ptrdiff_t I = 0; I < Run->Count; ++I) {
        if (I == 0 || Steps[0] != 0)
            memcpy(&Angle, Data[0] + I * Steps[0], sizeof Angle);
        float Result = Call(Angle);
        memcpy(Data[1] + I * Steps[1], &Result, sizeof Result);
    }
}

QVL_NP_EXPORT int qvl_np_QVL_SinF(const QvlNpArrays *Arrays)
{
    return Walk(RowSinF, Arrays, 2);
}

/* float QVL_CosF(float Angle) */
typedef float CosFCall(float);

static void RowCosF(const QvlNpRun *Run)
{
    CosFCall *Call = (CosFCall *)Run->Function;
    char **Data = Run->Data;
    const ptrdiff_t *Steps = Run->Steps;
    float Angle;
    for (ptrdiff_t I = 0; I < Run->Count; ++I) {
        if (I == 0 || Steps[0] != 0)
            memcpy(&Angle, Data[0] + I * Steps[0], sizeof Angle);
        float Result = Call(Angle);
        memcpy(Data[1] + I * Steps[1], &Result, sizeof Result);
    }
}

QVL_NP_EXPORT int qvl_np_QVL_CosF(const QvlNpArrays *Arrays)
{
    return Walk(RowCosF, Arrays, 2);
}

/* float QVL_TanF(float Angle) */
typedef float TanFCall(float);

static void RowTanF(const QvlNpRun *Run)
{
    TanFCall *Call = (TanFCall *)Run->Function;
    char **Data = Run->Data;
    const ptrdiff_t *Steps = Run->Steps;
    float Angle;
    for (ptrdiff_t I = 0; I < Run->Count; ++I) {
        if (I == 0 || Steps[0] != 0)
            memcpy(&Angle, Data[0] + I * Steps[0], sizeof Angle);
        float Result = Call(Angle);
        memcpy(Data[1] + I * Steps[1], &Result, sizeof Result);
    }
}

QVL_NP_EXPORT int qvl_np_QVL_TanF(const QvlNpArrays *Arrays)
{
    return Walk(RowTanF, Arrays, 2);
}

/* float QVL_ACosF(float Value) */
typedef float ACosFCall(float);

static void RowACosF(const QvlNpRun *Run)
{
    ACosFCall *Call = (ACosFCall *)Run->Function;
    char **Data = Run->Data;
    const ptrdiff_t *Steps = Run->Steps;
    float Value;
    for (ptrdiff_t I = 0; I < Run->Count; ++I) {
        if (I == 0 || Steps[0] != 0)
            memcpy(&Value, Data[0] + I * Steps[0], sizeof Value);
        float Result = Call(Value);
        memcpy(Data[1] + I * Steps[1], &Result, sizeof Result);
    }
}

QVL_NP_EXPORT int qvl_np_QVL_ACosF(const QvlNpArrays *Arrays)
{
    return Walk(RowACosF, Arrays, 2);
}

/* float QVL_ATanF(float Value) */
typedef float ATanFCall(float);

static void RowATanF(const QvlNpRun *Run)
{
    ATanFCall *Call = (ATanFCall *)Run->Function;
    char **Data = Run->Data;
    const ptrdiff_t *Steps = Run->Steps;
    float Value;
    for (ptrdiff_t I = 0; I < Run->Count; ++I) {
        if (I == 0 || Steps[0] != 0)
            memcpy(&Value, Data[0] + I * Steps[0], sizeof Value);
        float Result = Call(Value);
        memcpy(Data[1] + I * Steps[1], &Result, sizeof Result);
    }
}

QVL_NP_EXPORT int qvl_np_QVL_ATanF(const QvlNpArrays *Arrays)
{
    return Walk(RowATanF, Arrays, 2);
}

/* float QVL_ExpF(float Value) */
typedef float ExpFCall(float);

static void RowExpF(const QvlNpRun *Run)
{
    ExpFCall *Call = (ExpFCall *)Run->Function;
    char **Data = Run->Data;
    const ptrdiff_t *Steps = Run->Steps;
    float Value;
    for (ptrdiff_t I = 0; I < Run->Count; ++I) {
        if (I == 0 || Steps[0] != 0)
            memcpy(&Value, Data[0] + I * Steps[0], sizeof Value);
        float Result = Call(Value);
        memcpy(Data[1] + I * Steps[1], &Result, sizeof Result);
    }
}

QVL_NP_EXPORT int qvl_np_QVL_ExpF(const QvlNpArrays *Arrays)
{
    return Walk(RowExpF, Arrays, 2);
}

/* float QVL_LogF(float Value) */
typedef float LogFCall(float);

static void RowLogF(const QvlNpRun *Run)
{
    LogFCall *Call = (LogFCall *)Run->Function;
    char **Data = Run->Data;
    const ptrdiff_t *Steps = Run->Steps;
    float Value;
    for (ptrdiff_t I = 0; I < Run->Count; ++I) {
        if (I == 0 || Steps[0] != 0)
            memcpy(&Value, Data[0] + I * Steps[0], sizeof Value);
        float Result = Call(Value);
        memcpy(Data[1] + I * Steps[1], &Result, sizeof Result);
    }
}

QVL_NP_EXPORT int qvl_np_QVL_LogF(const QvlNpArrays *Arrays)
{
    return Walk(RowLogF, Arrays, 2);
}

/* float QVL_ToRadians(float Degrees) */
typedef float ToRadiansCall(float);

static void RowToRadians(const QvlNpRun *Run)
{
    ToRadiansCall *Call = (ToRadiansCall *)Run->Function;
    char **Data = Run->Data;
    const ptrdiff_t *Steps = Run->Steps;
    float Degrees;
    for (ptrdiff_t I = 0; I < Run->Count; ++I) {
        if (I == 0 || Steps[0] != 0)
            memcpy(&Degrees, Data[0] + I * Steps[0], sizeof Degrees);
        float Result = Call(Degrees);
        memcpy(Data[1] + I * Steps[1], &Result, sizeof Result);
    }
}

QVL_NP_EXPORT int qvl_np_QVL_ToRadians(const QvlNpArrays *Arrays)
{
    return Walk(RowToRadians, Arrays, 2);
}

/* float QVL_SquareRootF(float Value) */
typedef float SquareRootFCall(float);

static void RowSquareRootF(const QvlNpRun *Run)
{
    SquareRootFCall *Call = (SquareRootFCall *)Run->Function;
    char **Data = Run->Data;
    const ptrdiff_t *Steps = Run->Steps;
    float Value;
    for (ptrdiff_t I = 0; I < Run->Count; ++I) {
        if (I == 0 || Steps[0] != 0)
            memcpy(&Value, Data[0] + I * Steps[0], sizeof Value);
        float Result = Call(Value);
        memcpy(Data[1] + I * Steps[1], &Result, sizeof Result);
    }
}

QVL_NP_EXPORT int qvl_np_QVL_SquareRootF(const QvlNpArrays *Arrays)
{
    return Walk(RowSquareRootF, Arrays, 2);
}

/* float QVL_RSquareRootF(float Value) */
typedef float RSquareRootFCall(float);

static void RowRSquareRootF(const QvlNpRun *Run)
{
    RSquareRootFCall *Call = (RSquareRootFCall *)Run->Function;
    char **Data = Run->Data;
    const ptrdiff_t *Steps = Run->Steps;
    float Value;
    for (ptrdiff_t I = 0; I < Run->Count; ++I) {
        if (I == 0 || Steps[0] != 0)
            memcpy(&Value, Data[0] + I * Steps[0], sizeof Value);
        float Result = Call(Value);
        memcpy(Data[1] + I * Steps[1], &Result, sizeof Result);
    }
}

QVL_NP_EXPORT int qvl_np_QVL_RSquareRootF(const QvlNpArrays *Arrays)
{
    return Walk(RowRSquareRootF, Arrays, 2);
}

/* float QVL_Power(float Base, int32_t Exponent) */
typedef float PowerCall(float, int32_t);

static void RowPower(const QvlNpRun *Run)
{
    PowerCall *Call = (PowerCall *)Run->Function;
    char **Data = Run->Data;
    const ptrdiff_t *Steps = Run->Steps;
    float Base;
    int32_t Exponent;
    for (ptrdiff_t I = 0; I < Run->Count; ++I) {
        if (I == 0 || Steps[0] != 0)
            memcpy(&Base, Data[0] + I * Steps[0], sizeof Base);
        if (I == 0 || Steps[1] != 0)
            memcpy(&Exponent, Data[1] + I * Steps[1], sizeof Exponent);
        float Result = Call(Base, Exponent);
        memcpy(Data[2] + I * Steps[2], &Result, sizeof Result);
    }
}

QVL_NP_EXPORT int qvl_np_QVL_Power(const QvlNpArrays *Arrays)
{
    return Walk(RowPower, Arrays, 3);
}

/* float QVL_PowerF(float Base, float Exponent) */
typedef float PowerFCall(float, float);

static void RowPowerF(const QvlNpRun *Run)
{
    PowerFCall *Call = (PowerFCall *)Run->Function;
    char **Data = Run->Data;
    const ptrdiff_t *Steps = Run->Steps;
    float Base;
    float Exponent;
    for (ptrdiff_t I = 0; I < Run->Count; ++I) {
        if (I == 0 || Steps[0] != 0)
            memcpy(&Base, Data[0] + I * Steps[0], sizeof Base);
        if (I == 0 || Steps[1] != 0)
            memcpy(&Exponent, Data[1] + I * Steps[1], sizeof Exponent);
        float Result = Call(Base, Exponent);
        memcpy(Data[2] + I * Steps[2], &Result, sizeof Result);
    }
}

QVL_NP_EXPORT int qvl_np_QVL_PowerF(const QvlNpArrays *Arrays)
{
    return Walk(RowPowerF, Arrays, 3);
}

/* float QVL_Lerp(float A, float Time, float B) */
typedef float LerpCall(float, float, float);

static void RowLerp(const QvlNpRun *Run)
{
    LerpCall *Call = (LerpCall *)Run->Function;
    char **Data = Run->Data;
    const ptrdiff_t *Steps = Run->Steps;
    float A;
    float Time;
    float B;
    for (ptrdiff_t I = 0; I < Run->Count; ++I) {
        if (I == 0 || Steps[0] != 0)
            memcpy(&A, Data[0] + I * Steps[0], sizeof A);
        if (I == 0 || Steps[1] != 0)
            memcpy(&Time, Data[1] + I * Steps[1], sizeof Time);
        if (I == 0 || Steps[2] != 0)
            memcpy(&B, Data[2] + I * Steps[2], sizeof B);
        float Result = Call(A, Time, B);
        memcpy(Data[3] + I * Steps[3], &Result, sizeof Result);
    }
}

QVL_NP_EXPORT int qvl_np_QVL_Lerp(const QvlNpArrays *Arrays)
{
    return Walk(RowLerp, Arrays, 4);
}

/* float QVL_Clamp(float Min, float Value, float Max) */
typedef float ClampCall(float, float, float);

static void RowClamp(const QvlNpRun *Run)
{
    ClampCall *Call = (ClampCall *)Run->Function;
    char **Data = Run->Data;
    const ptrdiff_t *Steps = Run->Steps;
    float Min;
    float Value;
    float Max;
    for (ptrdiff_t I = 0; I < Run->Count; ++I) {
        if (I == 0 || Steps[0] != 0)
            memcpy(&Min, Data[0] + I * Steps[0], sizeof Min);
        if (I == 0 || Steps[1] != 0)
            memcpy(&Value, Data[1] + I * Steps[1], sizeof Value);
        if (I == 0 || Steps[2] != 0)
            memcpy(&Max, Data[2] + I * Steps[2], sizeof Max);
        float Result = Call(Min, Value, Max);
        memcpy(Data[3] + I * Steps[3], &Result, sizeof Result);
    }
}

QVL_NP_EXPORT int qvl_np_QVL_Clamp(const QvlNpArrays *Arrays)
{
    return Walk(RowClamp, Arrays, 4);
}

/* QvlVec2 QVL_Vec2(float X, float Y) */
typedef QvlVec2 Vec2Call(float, float);

static void RowVec2(const QvlNpRun *Run)
{
    Vec2Call *Call = (Vec2Call *)Run->Function;
    char **Data = Run->Data;
    const ptrdiff_t *Steps = Run->Steps;
    const ptrdiff_t *Record = Run->Record;
    float X;
    float Y;
    for (ptrdiff_t I = 0; I < Run->Count; ++I) {
        if (I == 0 || Steps[0] != 0)
            memcpy(&X, Data[0] + I * Steps[0], sizeof X);
        if (I == 0 || Steps[1] != 0)
            memcpy(&Y, Data[1] + I * Steps[1], sizeof Y);
        QvlVec2 Result = Call(X, Y);
        StoreFloats(Data[2] + I * Steps[2], &Result.X, 2, Record[4]);
    }
}

QVL_NP_EXPORT int qvl_np_QVL_Vec2(const QvlNpArrays *Arrays)
{
    return Walk(RowVec2, Arrays, 3);
}

/* QvlVec2 QVL_Vec2i(int32_t X, int32_t Y) */
typedef QvlVec2 Vec2iCall(int32_t, int32_t);

static void RowVec2i(const QvlNpRun *Run)
{
    Vec2iCall *Call = (Vec2iCall *)Run->Function;
    char **Data = Run->Data;
    const ptrdiff_t *Steps = Run->Steps;
    const ptrdiff_t *Record = Run->Record;
    int32_t X;
    int32_t Y;
    for (ptrdiff_t I = 0; I < Run->Count; ++I) {
        if (I == 0 || Steps[0] != 0)
            memcpy(&X, Data[0] + I * Steps[0], sizeof X);
        if (I == 0 || Steps[1] != 0)
            memcpy(&Y, Data[1] + I * Steps[1], sizeof Y);
        QvlVec2 Result = Call(X, Y);
        StoreFloats(Data[2] + I * Steps[2], &Result.X, 2, Record[4]);
    }
}

QVL_NP_EXPORT int qvl_np_QVL_Vec2i(const QvlNpArrays *Arrays)
{
    return Walk(RowVec2i, Arrays, 3);
}

/* QvlVec3 QVL_Vec3(float X, float Y, float Z) */
typedef QvlVec3 Vec3Call(float, float, float);

static void RowVec3(const QvlNpRun *Run)
{
    Vec3Call *Call = (Vec3Call *)Run->Function;
    char **Data = Run->Data;
    const ptrdiff_t *Steps = Run->Steps;
    const ptrdiff_t *Record = Run->Record;
    float X;
    float Y;
    float Z;
    for (ptrdiff_t I = 0; I < Run->Count; ++I) {
        if (I == 0 || Steps[0] != 0)
            memcpy(&X, Data[0] + I * Steps[0], sizeof X);
        if (I == 0 || Steps[1] != 0)
            memcpy(&Y, Data[1] + I * Steps[1], sizeof Y);
        if (I == 0 || Steps[2] != 0)
            memcpy(&Z, Data[2] + I * Steps[2], sizeof Z);
        QvlVec3 Result = Call(X, Y, Z);
        StoreFloats(Data[3] + I * Steps[3], &Result.X, 3, Record[6]);
    }
}

QVL_NP_EXPORT int qvl_np_QVL_Vec3(const QvlNpArrays *Arrays)
{
    return Walk(RowVec3, Arrays, 4);
}

/* QvlVec3 QVL_Vec3i(int32_t X, int32_t Y, int32_t Z) */
typedef QvlVec3 Vec3iCall(int32_t, int32_t, int32_t);

static void RowVec3i(const QvlNpRun *Run)
{
    Vec3iCall *Call = (Vec3iCall *)Run->Function;
    char **Data = Run->Data;
    const ptrdiff_t *Steps = Run->Steps;
    const ptrdiff_t *Record = Run->Record;
    int32_t X;
    int32_t Y;
    int32_t Z;
    for (ptrdiff_t I = 0; I < Run->Count; ++I) {
        if (I == 0 || Steps[0] != 0)
            memcpy(&X, Data[0] + I * Steps[0], sizeof X);
        if (I == 0 || Steps[1] != 0)
            memcpy(&Y, Data[1] + I * Steps[1], sizeof Y);
        if (I == 0 || Steps[2] != 0)
            memcpy(&Z, Data[2] + I * Steps[2], sizeof Z);
        QvlVec3 Result = Call(X, Y, Z);
        StoreFloats(Data[3] + I * Steps[3], &Result.X, 3, Record[6]);
    }
}

QVL_NP_EXPORT int qvl_np_QVL_Vec3i(const QvlNpArrays *Arrays)
{
    return Walk(RowVec3i, Arrays, 4);
}

/* QvlVec4 QVL_Vec4(float X, float Y, float Z, float W) */
typedef QvlVec4 Vec4Call(float, float, float, float);

static void RowVec4(const QvlNpRun *Run)
{
    Vec4Call *Call = (Vec4Call *)Run->Function;
    char **Data = Run->Data;
    const ptrdiff_t *Steps = Run->Steps;
    const ptrdiff_t *Record = Run->Record;
    float X;
    float Y;
    float Z;
    float W;
    for (ptrdiff_t I = 0; I < Run->Count; ++I) {
        if (I == 0 || Steps[0] != 0)
            memcpy(&X, Data[0] + I * Steps[0], sizeof X);
        if (I == 0 || Steps[1] != 0)
            memcpy(&Y, Data[1] + I * Steps[1], sizeof Y);
        if (I == 0 || Steps[2] != 0)
            memcpy(&Z, Data[2] + I * Steps[2], sizeof Z);
        if (I == 0 || Steps[3] != 0)
            memcpy(&W, Data[3] + I * Steps[3], sizeof W);
        QvlVec4 Result = Call(X, Y, Z, W);
        StoreFloats(Data[4] + I * Steps[4], &Result.X, 4, Record[8]);
    }
}

QVL_NP_EXPORT int qvl_np_QVL_Vec4(const QvlNpArrays *Arrays)
{
    return Walk(RowVec4, Arrays, 5);
}

/* QvlVec4 QVL_Vec4i(int32_t X, int32_t Y, int32_t Z, int32_t W) */
typedef QvlVec4 Vec4iCall(int32_t, int32_t, int32_t, int32_t);

static void RowVec4i(const QvlNpRun *Run)
{
    Vec4iCall *Call = (Vec4iCall *)Run->Function;
    char **Data = Run->Data;
    const ptrdiff_t *Steps = Run->Steps;
    const ptrdiff_t *Record = Run->Record;
    int32_t X;
    int32_t Y;
    int32_t Z;
    int32_t W;
    for (ptrdiff_t I = 0; I < Run->Count; ++I) {
        if (I == 0 || Steps[0] != 0)
            memcpy(&X, Data[0] + I * Steps[0], sizeof X);
        if (I == 0 || Steps[1] != 0)
            memcpy(&Y, Data[1] + I * Steps[1], sizeof Y);
        if (I == 0 || Steps[2] != 0)
            memcpy(&Z, Data[2] + I * Steps[2], sizeof Z);
        if (I == 0 || Steps[3] != 0)
            memcpy(&W, Data[3] + I * Steps[3], sizeof W);
        QvlVec4 Result = Call(X, Y, Z, W);
        StoreFloats(Data[4] + I * Steps[4], &Result.X, 4, Record[8]);
    }
}

QVL_NP_EXPORT int qvl_np_QVL_Vec4i(const QvlNpArrays *Arrays)
{
    return Walk(RowVec4i, Arrays, 5);
}

/* QvlVec4 QVL_Vec4v(QvlVec3 Vector, float W) */
typedef QvlVec4 Vec4vCall(QvlVec3, float);

static void RowVec4v(const QvlNpRun *Run)
{
    Vec4vCall *Call = (Vec4vCall *)Run->Function;
    char **Data = Run->Data;
    const ptrdiff_t *Steps = Run->Steps;
    const ptrdiff_t *Record = Run->Record;
    QvlVec3 Vector;
    float W;
    for (ptrdiff_t I = 0; I < Run->Count; ++I) {
        if (I == 0 || Steps[0] != 0)
            LoadFloats(&Vector.X, Data[0] + I * Steps[0], 3, Record[0]);
        if (I == 0 || Steps[1] != 0)
            memcpy(&W, Data[1] + I * Steps[1], sizeof W);
        QvlVec4 Result = Call(Vector, W);
        StoreFloats(Data[2] + I * Steps[2], &Result.X, 4, Record[4]);
    }
}

QVL_NP_EXPORT int qvl_np_QVL_Vec4v(const QvlNpArrays *Arrays)
{
    return Walk(RowVec4v, Arrays, 3);
}

/* QvlVec2 QVL_AddVec2(QvlVec2 Left, QvlVec2 Right) */
typedef QvlVec2 AddVec2Call(QvlVec2, QvlVec2);

static void RowAddVec2(const QvlNpRun *Run)
{
    AddVec2Call *Call = (AddVec2Call *)Run->Function;
    char **Data = Run->Data;
    const ptrdiff_t *Steps = Run->Steps;
    const ptrdiff_t *Record = Run->Record;
    QvlVec2 Left;
    QvlVec2 Right;
    for (ptrdiff_t I = 0; I < Run->Count; ++I) {
        if (I == 0 || Steps[0] != 0)
            LoadFloats(&Left.X, Data[0] + I * Steps[0], 2, Record[0]);
        if (I == 0 || Steps[1] != 0)
            LoadFloats(&Right.X, Data[1] + I * Steps[1], 2, Record[2]);
        QvlVec2 Result = Call(Left, Right);
        StoreFloats(Data[2] + I * Steps[2], &Result.X, 2, Record[4]);
    }
}

QVL_NP_EXPORT int qvl_np_QVL_AddVec2(const QvlNpArrays *Arrays)
{
    return Walk(RowAddVec2, Arrays, 3);
}

/* QvlVec3 QVL_AddVec3(QvlVec3 Left, QvlVec3 Right) */
typedef QvlVec3 AddVec3Call(QvlVec3, QvlVec3);

static void RowAddVec3(const QvlNpRun *Run)
{
    AddVec3Call *Call = (AddVec3Call *)Run->Function;
    char **Data = Run->Data;
    const ptrdiff_t *Steps = Run->Steps;
    const ptrdiff_t *Record = Run->Record;
    QvlVec3 Left;
    QvlVec3 Right;
    for (ptrdiff_t I = 0; I < Run->Count; ++I) {
        if (I == 0 || Steps[0] != 0)
            LoadFloats(&Left.X, Data[0] + I * Steps[0], 3, Record[0]);
        if (I == 0 || Steps[1] != 0)
            LoadFloats(&Right.X, Data[1] + I * Steps[1], 3, Record[2]);
        QvlVec3 Result = Call(Left, Right);
        StoreFloats(Data[2] + I * Steps[2], &Result.X, 3, Record[4]);
    }
}

QVL_NP_EXPORT int qvl_np_QVL_AddVec3(const QvlNpArrays *Arrays)
{
    return Walk(RowAddVec3, Arrays, 3);
}

/* QvlVec4 QVL_AddVec4(QvlVec4 Left, QvlVec4 Right) */
typedef QvlVec4 AddVec4Call(QvlVec4, QvlVec4);

static void RowAddVec4(const QvlNpRun *Run)
{
    AddVec4Call *Call = (AddVec4Call *)Run->Function;
    char **Data = Run->Data;
    const ptrdiff_t *Steps = Run->Steps;
    const ptrdiff_t *Record = Run->Record;
    QvlVec4 Left;
    QvlVec4 Right;
    for (ptrdiff_t I = 0; I < Run->Count; ++I) {
        if (I == 0 || Steps[0] != 0)
            LoadFloats(&Left.X, Data[0] + I * Steps[0], 4, Record[0]);
        if (I == 0 || Steps[1] != 0)
            LoadFloats(&Right.X, Data[1] + I * Steps[1], 4, Record[2]);
        QvlVec4 Result = Call(Left, Right);
        StoreFloats(Data[2] + I * Steps[2], &Result.X, 4, Record[4]);
    }
}

QVL_NP_EXPORT int qvl_np_QVL_AddVec4(const QvlNpArrays *Arrays)
{
    return Walk(RowAddVec4, Arrays, 3);
}

/* QvlVec2 QVL_SubtractVec2(QvlVec2 Left, QvlVec2 Right) */
typedef QvlVec2 SubtractVec2Call(QvlVec2, QvlVec2);

static void RowSubtractVec2(const QvlNpRun *Run)
{
    SubtractVec2Call *Call = (SubtractVec2Call *)Run->Function;
    char **Data = Run->Data;
    const ptrdiff_t *Steps = Run->Steps;
    const ptrdiff_t *Record = Run->Record;
    QvlVec2 Left;
    QvlVec2 Right;
    for (ptrdiff_t I = 0; I < Run->Count; ++I) {
        if (I == 0 || Steps[0] != 0)
            LoadFloats(&Left.X, Data[0] + I * Steps[0], 2, Record[0]);
        if (I == 0 || Steps[1] != 0)
            LoadFloats(&Right.X, Data[1] + I * Steps[1], 2, Record[2]);
        QvlVec2 Result = Call(Left, Right);
        StoreFloats(Data[2] + I * Steps[2], &Result.X, 2, Record[4]);
    }
}

QVL_NP_EXPORT int qvl_np_QVL_SubtractVec2(const QvlNpArrays *Arrays)
{
    return Walk(RowSubtractVec2, Arrays, 3);
}

/* QvlVec3 QVL_SubtractVec3(QvlVec3 Left, QvlVec3 Right) */
typedef QvlVec3 SubtractVec3Call(QvlVec3, QvlVec3);

static void RowSubtractVec3(const QvlNpRun *Run)
{
    SubtractVec3Call *Call = (SubtractVec3Call *)Run->Function;
    char **Data = Run->Data;
    const ptrdiff_t *Steps = Run->Steps;
    const ptrdiff_t *Record = Run->Record;
    QvlVec3 Left;
    QvlVec3 Right;
    for (ptrdiff_t I = 0; I < Run->Count; ++I) {
        if (I == 0 || Steps[0] != 0)
            LoadFloats(&Left.X, Data[0] + I * Steps[0], 3, Record[0]);
        if (I == 0 || Steps[1] != 0)
            LoadFloats(&Right.X, Data[1] + I * Steps[1], 3, Record[2]);
        QvlVec3 Result = Call(Left, Right);
        StoreFloats(Data[2] + I * Steps[2], &Result.X, 3, Record[4]);
    }
}

QVL_NP_EXPORT int qvl_np_QVL_SubtractVec3(const QvlNpArrays *Arrays)
{
    return Walk(RowSubtractVec3, Arrays, 3);
}

/* QvlVec4 QVL_SubtractVec4(QvlVec4 Left, QvlVec4 Right) */
typedef QvlVec4 SubtractVec4Call(QvlVec4, QvlVec4);

static void RowSubtractVec4(const QvlNpRun *Run)
{
    SubtractVec4Call *Call = (SubtractVec4Call *)Run->Function;
    char **Data = Run->Data;
    const ptrdiff_t *Steps = Run->Steps;
    const ptrdiff_t *Record = Run->Record;
    QvlVec4 Left;
    QvlVec4 Right;
    for (ptrdiff_t I = 0; I < Run->Count; ++I) {
        if (I == 0 || Steps[0] != 0)
            LoadFloats(&Left.X, Data[0] + I * Steps[0], 4, Record[0]);
        if (I == 0 || Steps[1] != 0)
            LoadFloats(&Right.X, Data[1] + I * Steps[1], 4, Record[2]);
        QvlVec4 Result = Call(Left, Right);
        StoreFloats(Data[2] + I * Steps[2], &Result.X, 4, Record[4]);
    }
}

QVL_NP_EXPORT int qvl_np_QVL_SubtractVec4(const QvlNpArrays *Arrays)
{
    return Walk(RowSubtractVec4, Arrays, 3);
}

/* QvlVec2 QVL_MultiplyVec2(QvlVec2 Left, QvlVec2 Right) */
typedef QvlVec2 MultiplyVec2Call(QvlVec2, QvlVec2);

static void RowMultiplyVec2(const QvlNpRun *Run)
{
    MultiplyVec2Call *Call = (MultiplyVec2Call *)Run->Function;
    char **Data = Run->Data;
    const ptrdiff_t *Steps = Run->Steps;
    const ptrdiff_t *Record = Run->Record;
    QvlVec2 Left;
    QvlVec2 Right;
    for (ptrdiff_t I = 0; I < Run->Count; ++I) {
        if (I == 0 || Steps[0] != 0)
            LoadFloats(&Left.X, Data[0] + I * Steps[0], 2, Record[0]);
        if (I == 0 || Steps[1] != 0)
            LoadFloats(&Right.X, Data[1] + I * Steps[1], 2, Record[2]);
        QvlVec2 Result = Call(Left, Right);
        StoreFloats(Data[2] + I * Steps[2], &Result.X, 2, Record[4]);
    }
}

QVL_NP_EXPORT int qvl_np_QVL_MultiplyVec2(const QvlNpArrays *Arrays)
{
    return Walk(RowMultiplyVec2, Arrays, 3);
}

/* QvlVec3 QVL_MultiplyVec3(QvlVec3 Left, QvlVec3 Right) */
typedef QvlVec3 MultiplyVec3Call(QvlVec3, QvlVec3);

static void RowMultiplyVec3(const QvlNpRun *Run)
{
    MultiplyVec3Call *Call = (MultiplyVec3Call *)Run->Function;
    char **Data = Run->Data;
    const ptrdiff_t *Steps = Run->Steps;
    const ptrdiff_t *Record = Run->Record;
    QvlVec3 Left;
    QvlVec3 Right;
    for (ptrdiff_t I = 0; I < Run->Count; ++I) {
        if (I == 0 || Steps[0] != 0)
            LoadFloats(&Left.X, Data[0] + I * Steps[0], 3, Record[0]);
        if (I == 0 || Steps[1] != 0)
            LoadFloats(&Right.X, Data[1] + I * Steps[1], 3, Record[2]);
        QvlVec3 Result = Call(Left, Right);
        StoreFloats(Data[2] + I * Steps[2], &Result.X, 3, Record[4]);
    }
}

QVL_NP_EXPORT int qvl_np_QVL_MultiplyVec3(const QvlNpArrays *Arrays)
{
    return Walk(RowMultiplyVec3, Arrays, 3);
}

/* QvlVec4 QVL_MultiplyVec4(QvlVec4 Left, QvlVec4 Right) */
typedef QvlVec4 MultiplyVec4Call(QvlVec4, QvlVec4);

static void RowMultiplyVec4(const QvlNpRun *Run)
{
    MultiplyVec4Call *Call = (MultiplyVec4Call *)Run->Function;
    char **Data = Run->Data;
    const ptrdiff_t *Steps = Run->Steps;
    const ptrdiff_t *Record = Run->Record;
    QvlVec4 Left;
    QvlVec4 Right;
    for (ptrdiff_t I = 0; I < Run->Count; ++I) {
        if (I == 0 || Steps[0] != 0)
            LoadFloats(&Left.X, Data[0] + I * Steps[0], 4, Record[0]);
        if (I == 0 || Steps[1] != 0)
            LoadFloats(&Right.X, Data[1] + I * Steps[1], 4, Record[2]);
        QvlVec4 Result = Call(Left, Right);
        StoreFloats(Data[2] + I * Steps[2], &Result.X, 4, Record[4]);
    }
}

QVL_NP_EXPORT int qvl_np_QVL_MultiplyVec4(const QvlNpArrays *Arrays)
{
    return Walk(RowMultiplyVec4, Arrays, 3);
}

/* QvlVec2 QVL_MultiplyVec2f(QvlVec2 Left, float Scalar) */
typedef QvlVec2 MultiplyVec2fCall(QvlVec2, float);

static void RowMultiplyVec2f(const QvlNpRun *Run)
{
    MultiplyVec2fCall *Call = (MultiplyVec2fCall *)Run->Function;
    char **Data = Run->Data;
    const ptrdiff_t *Steps = Run->Steps;
    const ptrdiff_t *Record = Run->Record;
    QvlVec2 Left;
    float Scalar;
    for (ptrdiff_t I = 0; I < Run->Count; ++I) {
        if (I == 0 || Steps[0] != 0)
            LoadFloats(&Left.X, Data[0] + I * Steps[0], 2, Record[0]);
        if (I == 0 || Steps[1] != 0)
            memcpy(&Scalar, Data[1] + I * Steps[1], sizeof Scalar);
        QvlVec2 Result = Call(Left, Scalar);
        StoreFloats(Data[2] + I * Steps[2], &Result.X, 2, Record[4]);
    }
}

QVL_NP_EXPORT int qvl_np_QVL_MultiplyVec2f(const QvlNpArrays *Arrays)
{
    return Walk(RowMultiplyVec2f, Arrays, 3);
}

/* QvlVec3 QVL_MultiplyVec3f(QvlVec3 Left, float Scalar) */
typedef QvlVec3 MultiplyVec3fCall(QvlVec3, float);

static void RowMultiplyVec3f(const QvlNpRun *Run)
{
    MultiplyVec3fCall *Call = (MultiplyVec3fCall *)Run->Function;
    char **Data = Run->Data;
    const ptrdiff_t *Steps = Run->Steps;
    const ptrdiff_t *Record = Run->Record;
    QvlVec3 Left;
    float Scalar;
    for (ptrdiff_t I = 0; I < Run->Count; ++I) {
        if (I == 0 || Steps[0] != 0)
            LoadFloats(&Left.X, Data[0] + I * Steps[0], 3, Record[0]);
        if (I == 0 || Steps[1] != 0)
            memcpy(&Scalar, Data[1] + I * Steps[1], sizeof Scalar);
        QvlVec3 Result = Call(Left, Scalar);
        StoreFloats(Data[2] + I * Steps[2], &Result.X, 3, Record[4]);
    }
}

QVL_NP_EXPORT int qvl_np_QVL_MultiplyVec3f(const QvlNpArrays *Arrays)
{
    return Walk(RowMultiplyVec3f, Arrays, 3);
}

/* QvlVec4 QVL_MultiplyVec4f(QvlVec4 Left, float Scalar) */
typedef QvlVec4 MultiplyVec4fCall(QvlVec4, float);

static void RowMultiplyVec4f(const QvlNpRun *Run)
{
    MultiplyVec4fCall *Call = (MultiplyVec4fCall *)Run->Function;
    char **Data = Run->Data;
    const ptrdiff_t *Steps = Run->Steps;
    const ptrdiff_t *Record = Run->Record;
    QvlVec4 Left;
    float Scalar;
    for (ptrdiff_t I = 0; I < Run->Count; ++I) {
        if (I == 0 || Steps[0] != 0)
            LoadFloats(&Left.X, Data[0] + I * Steps[0], 4, Record[0]);
        if (I == 0 || Steps[1] != 0)
            memcpy(&Scalar, Data[1] + I * Steps[1], sizeof Scalar);
        QvlVec4 Result = Call(Left, Scalar);
        StoreFloats(Data[2] + I * Steps[2], &Result.X, 4, Record[4]);
    }
}

QVL_NP_EXPORT int qvl_np_QVL_MultiplyVec4f(const QvlNpArrays *Arrays)
{
    return Walk(RowMultiplyVec4f, Arrays, 3);
}

/* QvlVec2 QVL_DivideVec2(QvlVec2 Left, QvlVec2 Right) */
typedef QvlVec2 DivideVec2Call(QvlVec2, QvlVec2);

static void RowDivideVec2(const QvlNpRun *Run)
{
    DivideVec2Call *Call = (DivideVec2Call *)Run->Function;
    char **Data = Run->Data;
    const ptrdiff_t *Steps = Run->Steps;
    const ptrdiff_t *Record = Run->Record;
    QvlVec2 Left;
    QvlVec2 Right;
    for (ptrdiff_t I = 0; I < Run->Count; ++I) {
        if (I == 0 || Steps[0] != 0)
            LoadFloats(&Left.X, Data[0] + I * Steps[0], 2, Record[0]);
        if (I == 0 || Steps[1] != 0)
            LoadFloats(&Right.X, Data[1] + I * Steps[1], 2, Record[2]);
        QvlVec2 Result = Call(Left, Right);
        StoreFloats(Data[2] + I * Steps[2], &Result.X, 2, Record[4]);
    }
}

QVL_NP_EXPORT int qvl_np_QVL_DivideVec2(const QvlNpArrays *Arrays)
{
    return Walk(RowDivideVec2, Arrays, 3);
}

/* QvlVec3 QVL_DivideVec3(QvlVec3 Left, QvlVec3 Right) */
typedef QvlVec3 DivideVec3Call(QvlVec3, QvlVec3);

static void RowDivideVec3(const QvlNpRun *Run)
{
    DivideVec3Call *Call = (DivideVec3Call *)Run->Function;
    char **Data = Run->Data;
    const ptrdiff_t *Steps = Run->Steps;
    const ptrdiff_t *Record = Run->Record;
    QvlVec3 Left;
    QvlVec3 Right;
    for (ptrdiff_t I = 0; I < Run->Count; ++I) {
        if (I == 0 || Steps[0] != 0)
            LoadFloats(&Left.X, Data[0] + I * Steps[0], 3, Record[0]);
        if (I == 0 || Steps[1] != 0)
            LoadFloats(&Right.X, Data[1] + I * Steps[1], 3, Record[2]);
        QvlVec3 Result = Call(Left, Right);
        StoreFloats(Data[2] + I * Steps[2], &Result.X, 3, Record[4]);
    }
}

QVL_NP_EXPORT int qvl_np_QVL_DivideVec3(const QvlNpArrays *Arrays)
{
    return Walk(RowDivideVec3, Arrays, 3);
}

/* QvlVec4 QVL_DivideVec4(QvlVec4 Left, QvlVec4 Right) */
typedef QvlVec4 DivideVec4Call(QvlVec4, QvlVec4);

static void RowDivideVec4(const QvlNpRun *Run)
{
    DivideVec4Call *Call = (DivideVec4Call *)Run->Function;
    char **Data = Run->Data;
    const ptrdiff_t *Steps = Run->Steps;
    const ptrdiff_t *Record = Run->Record;
    QvlVec4 Left;
    QvlVec4 Right;
    for (ptrdiff_t I = 0; I < Run->Count; ++I) {
        if (I == 0 || Steps[0] != 0)
            LoadFloats(&Left.X, Data[0] + I * Steps[0], 4, Record[0]);
        if (I == 0 || Steps[1] != 0)
            LoadFloats(&Right.X, Data[1] + I * Steps[1], 4, Record[2]);
        QvlVec4 Result = Call(Left, Right);
        StoreFloats(Data[2] + I * Steps[2], &Result.X, 4, Record[4]);
    }
}

QVL_NP_EXPORT int qvl_np_QVL_DivideVec4(const QvlNpArrays *Arrays)
{
    return Walk(RowDivideVec4, Arrays, 3);
}

/* QvlVec2 QVL_DivideVec2f(QvlVec2 Left, float Scalar) */
typedef QvlVec2 DivideVec2fCall(QvlVec2, float);

static void RowDivideVec2f(const QvlNpRun *Run)
{
    DivideVec2fCall *Call = (DivideVec2fCall *)Run->Function;
    char **Data = Run->Data;
    const ptrdiff_t *Steps = Run->Steps;
    const ptrdiff_t *Record = Run->Record;
    QvlVec2 Left;
    float Scalar;
    for (ptrdiff_t I = 0; I < Run->Count; ++I) {
        if (I == 0 || Steps[0] != 0)
            LoadFloats(&Left.X, Data[0] + I * Steps[0], 2, Record[0]);
        if (I == 0 || Steps[1] != 0)
            memcpy(&Scalar, Data[1] + I * Steps[1], sizeof Scalar);
        QvlVec2 Result = Call(Left, Scalar);
        StoreFloats(Data[2] + I * Steps[2], &Result.X, 2, Record[4]);
    }
}

QVL_NP_EXPORT int qvl_np_QVL_DivideVec2f(const QvlNpArrays *Arrays)
{
    return Walk(RowDivideVec2f, Arrays, 3);
}

/* QvlVec3 QVL_DivideVec3f(QvlVec3 Left, float Scalar) */
typedef QvlVec3 DivideVec3fCall(QvlVec3, float);

static void RowDivideVec3f(const QvlNpRun *Run)
{
    DivideVec3fCall *Call = (DivideVec3fCall *)Run->Function;
    char **Data = Run->Data;
    const ptrdiff_t *Steps = Run->Steps;
    const ptrdiff_t *Record = Run->Record;
    QvlVec3 Left;
    float Scalar;
    for (ptrdiff_t I = 0; I < Run->Count; ++I) {
        if (I == 0 || Steps[0] != 0)
            LoadFloats(&Left.X, Data[0] + I * Steps[0], 3, Record[0]);
        if (I == 0 || Steps[1] != 0)
            memcpy(&Scalar, Data[1] + I * Steps[1], sizeof Scalar);
        QvlVec3 Result = Call(Left, Scalar);
        StoreFloats(Data[2] + I * Steps[2], &Result.X, 3, Record[4]);
    }
}

QVL_NP_EXPORT int qvl_np_QVL_DivideVec3f(const QvlNpArrays *Arrays)
{
    return Walk(RowDivideVec3f, Arrays, 3);
}

/* QvlVec4 QVL_DivideVec4f(QvlVec4 Left, float Scalar) */
typedef QvlVec4 DivideVec4fCall(QvlVec4, float);

static void RowDivideVec4f(const QvlNpRun *Run)
{
    DivideVec4fCall *Call = (DivideVec4fCall *)Run->Function;
    char **Data = Run->Data;
    const ptrdiff_t *Steps = Run->Steps;
    const ptrdiff_t *Record = Run->Record;
    QvlVec4 Left;
    float Scalar;
    for (ptrdiff_t I = 0; I < Run->Count; ++I) {
        if (I == 0 || Steps[0] != 0)
            LoadFloats(&Left.X, Data[0] + I * Steps[0], 4, Record[0]);
        if (I == 0 || Steps[1] != 0)
            memcpy(&Scalar, Data[1] + I * Steps[1], sizeof Scalar);
        QvlVec4 Result = Call(Left, Scalar);
        StoreFloats(Data[2] + I * Steps[2], &Result.X, 4, Record[4]);
    }
}

QVL_NP_EXPORT int qvl_np_QVL_DivideVec4f(const QvlNpArrays *Arrays)
{
    return Walk(RowDivideVec4f, Arrays, 3);
}

/* QvlBool QVL_EqualsVec2(QvlVec2 Left, QvlVec2 Right) */
typedef QvlBool EqualsVec2Call(QvlVec2, QvlVec2);

static void RowEqualsVec2(const QvlNpRun *Run)
{
    EqualsVec2Call *Call = (EqualsVec2Call *)Run->Function;
    char **Data = Run->Data;
    const ptrdiff_t *Steps = Run->Steps;
    const ptrdiff_t *Record = Run->Record;
    QvlVec2 Left;
    QvlVec2 Right;
    for (ptrdiff_t I = 0; I < Run->Count; ++I) {
        if (I == 0 || Steps[0] != 0)
            LoadFloats(&Left.X, Data[0] + I * Steps[0], 2, Record[0]);
        if (I == 0 || Steps[1] != 0)
            LoadFloats(&Right.X, Data[1] + I * Steps[1], 2, Record[2]);
        QvlBool Result = Call(Left, Right);
        *(unsigned char *)(Data[2] + I * Steps[2]) = (unsigned char)(Result != 0);
    }
}

QVL_NP_EXPORT int qvl_np_QVL_EqualsVec2(const QvlNpArrays *Arrays)
{
    return Walk(RowEqualsVec2, Arrays, 3);
}

/* QvlBool QVL_EqualsVec3(QvlVec3 Left, QvlVec3 Right) */
typedef QvlBool EqualsVec3Call(QvlVec3, QvlVec3);

static void RowEqualsVec3(const QvlNpRun *Run)
{
    EqualsVec3Call *Call = (EqualsVec3Call *)Run->Function;
    char **Data = Run->Data;
    const ptrdiff_t *Steps = Run->Steps;
    const ptrdiff_t *Record = Run->Record;
    QvlVec3 Left;
    QvlVec3 Right;
    for (ptrdiff_t I = 0; I < Run->Count; ++I) {
        if (I == 0 || Steps[0] != 0)
            LoadFloats(&Left.X, Data[0] + I * Steps[0], 3, Record[0]);
        if (I == 0 || Steps[1] != 0)
            LoadFloats(&Right.X, Data[1] + I * Steps[1], 3, Record[2]);
        QvlBool Result = Call(Left, Right);
        *(unsigned char *)(Data[2] + I * Steps[2]) = (unsigned char)(Result != 0);
    }
}

QVL_NP_EXPORT int qvl_np_QVL_EqualsVec3(const QvlNpArrays *Arrays)
{
    return Walk(RowEqualsVec3, Arrays, 3);
}

/* QvlBool QVL_EqualsVec4(QvlVec4 Left, QvlVec4 Right) */
typedef QvlBool EqualsVec4Call(QvlVec4, QvlVec4);

static void RowEqualsVec4(const QvlNpRun *Run)
{
    EqualsVec4Call *Call = (EqualsVec4Call *)Run->Function;
    char **Data = Run->Data;
    const ptrdiff_t *Steps = Run->Steps;
    const ptrdiff_t *Record = Run->Record;
    QvlVec4 Left;
    QvlVec4 Right;
    for (ptrdiff_t I = 0; I < Run->Count; ++I) {
        if (I == 0 || Steps[0] != 0)
            LoadFloats(&Left.X, Data[0] + I * Steps[0], 4, Record[0]);
        if (I == 0 || Steps[1] != 0)
            LoadFloats(&Right.X, Data[1] + I * Steps[1], 4, Record[2]);
        QvlBool Result = Call(Left, Right);
        *(unsigned char *)(Data[2] + I * Steps[2]) = (unsigned char)(Result != 0);
    }
}

QVL_NP_EXPORT int qvl_np_QVL_EqualsVec4(const QvlNpArrays *Arrays)
{
    return Walk(RowEqualsVec4, Arrays, 3);
}

/* float QVL_DotVec2(QvlVec2 Left, QvlVec2 Right) */
typedef float DotVec2Call(QvlVec2, QvlVec2);

static void RowDotVec2(const QvlNpRun *Run)
{
    DotVec2Call *Call = (DotVec2Call *)Run->Function;
    char **Data = Run->Data;
    const ptrdiff_t *Steps = Run->Steps;
    const ptrdiff_t *Record = Run->Record;
    QvlVec2 Left;
    QvlVec2 Right;
    for (ptrdiff_t I = 0; I < Run->Count; ++I) {
        if (I == 0 || Steps[0] != 0)
            LoadFloats(&Left.X, Data[0] + I * Steps[0], 2, Record[0]);
        if (I == 0 || Steps[1] != 0)
            LoadFloats(&Right.X, Data[1] + I * Steps[1], 2, Record[2]);
        float Result = Call(Left, Right);
        memcpy(Data[2] + I * Steps[2], &Result, sizeof Result);
    }
}

QVL_NP_EXPORT int qvl_np_QVL_DotVec2(const QvlNpArrays *Arrays)
{
    return Walk(RowDotVec2, Arrays, 3);
}

/* float QVL_DotVec3(QvlVec3 Left, QvlVec3 Right) */
typedef float DotVec3Call(QvlVec3, QvlVec3);

static void RowDotVec3(const QvlNpRun *Run)
{
    DotVec3Call *Call = (DotVec3Call *)Run->Function;
    char **Data = Run->Data;
    const ptrdiff_t *Steps = Run->Steps;
    const ptrdiff_t *Record = Run->Record;
    QvlVec3 Left;
    QvlVec3 Right;
    for (ptrdiff_t I = 0; I < Run->Count; ++I) {
        if (I == 0 || Steps[0] != 0)
            LoadFloats(&Left.X, Data[0] + I * Steps[0], 3, Record[0]);
        if (I == 0 || Steps[1] != 0)
            LoadFloats(&Right.X, Data[1] + I * Steps[1], 3, Record[2]);
        float Result = Call(Left, Right);
        memcpy(Data[2] + I * Steps[2], &Result, sizeof Result);
    }
}

QVL_NP_EXPORT int qvl_np_QVL_DotVec3(const QvlNpArrays *Arrays)
{
    return Walk(RowDotVec3, Arrays, 3);
}

/* float QVL_DotVec4(QvlVec4 Left, QvlVec4 Right) */
typedef float DotVec4Call(QvlVec4, QvlVec4);

static void RowDotVec4(const QvlNpRun *Run)
{
    DotVec4Call *Call = (DotVec4Call *)Run->Function;
    char **Data = Run->Data;
    const ptrdiff_t *Steps = Run->Steps;
    const ptrdiff_t *Record = Run->Record;
    QvlVec4 Left;
    QvlVec4 Right;
    for (ptrdiff_t I = 0; I < Run->Count; ++I) {
        if (I == 0 || Steps[0] != 0)
            LoadFloats(&Left.X, Data[0] + I * Steps[0], 4, Record[0]);
        if (I == 0 || Steps[1] != 0)
            LoadFloats(&Right.X, Data[1] + I * Steps[1], 4, Record[2]);
        float Result = Call(Left, Right);
        memcpy(Data[2] + I * Steps[2], &Result, sizeof Result);
    }
}

QVL_NP_EXPORT int qvl_np_QVL_DotVec4(const QvlNpArrays *Arrays)
{
    return Walk(RowDotVec4, Arrays, 3);
}

/* QvlVec3 QVL_Cross(QvlVec3 Left, QvlVec3 Right) */
typedef QvlVec3 CrossCall(QvlVec3, QvlVec3);

static void RowCross(const QvlNpRun *Run)
{
    CrossCall *Call = (CrossCall *)Run->Function;
    char **Data = Run->Data;
    const ptrdiff_t *Steps = Run->Steps;
    const ptrdiff_t *Record = Run->Record;
    QvlVec3 Left;
    QvlVec3 Right;
    for (ptrdiff_t I = 0; I < Run->Count; ++I) {
        if (I == 0 || Steps[0] != 0)
            LoadFloats(&Left.X, Data[0] + I * Steps[0], 3, Record[0]);
        if (I == 0 || Steps[1] != 0)
            LoadFloats(&Right.X, Data[1] + I * Steps[1], 3, Record[2]);
        QvlVec3 Result = Call(Left, Right);
        StoreFloats(Data[2] + I * Steps[2], &Result.X, 3, Record[4]);
    }
}

QVL_NP_EXPORT int qvl_np_QVL_Cross(const QvlNpArrays *Arrays)
{
    return Walk(RowCross, Arrays, 3);
}

/* float QVL_LengthSquaredVec2(QvlVec2 Vector) */
typedef float LengthSquaredVec2Call(QvlVec2);

static void RowLengthSquaredVec2(const QvlNpRun *Run)
{
    LengthSquaredVec2Call *Call = (LengthSquaredVec2Call *)Run->Function;
    char **Data = Run->Data;
    const ptrdiff_t *Steps = Run->Steps;
    const ptrdiff_t *Record = Run->Record;
    QvlVec2 Vector;
    for (ptrdiff_t I = 0; I < Run->Count; ++I) {
        if (I == 0 || Steps[0] != 0)
            LoadFloats(&Vector.X, Data[0] + I * Steps[0], 2, Record[0]);
        float Result = Call(Vector);
        memcpy(Data[1] + I * Steps[1], &Result, sizeof Result);
    }
}

QVL_NP_EXPORT int qvl_np_QVL_LengthSquaredVec2(const QvlNpArrays *Arrays)
{
    return Walk(RowLengthSquaredVec2, Arrays, 2);
}

/* float QVL_LengthSquaredVec3(QvlVec3 Vector) */
typedef float LengthSquaredVec3Call(QvlVec3);

static void RowLengthSquaredVec3(const QvlNpRun *Run)
{
    LengthSquaredVec3Call *Call = (LengthSquaredVec3Call *)Run->Function;
    char **Data = Run->Data;
    const ptrdiff_t *Steps = Run->Steps;
    const ptrdiff_t *Record = Run->Record;
    QvlVec3 Vector;
    for (ptrdiff_t I = 0; I < Run->Count; ++I) {
        if (I == 0 || Steps[0] != 0)
            LoadFloats(&Vector.X, Data[0] + I * Steps[0], 3, Record[0]);
        float Result = Call(Vector);
        memcpy(Data[1] + I * Steps[1], &Result, sizeof Result);
    }
}

QVL_NP_EXPORT int qvl_np_QVL_LengthSquaredVec3(const QvlNpArrays *Arrays)
{
    return Walk(RowLengthSquaredVec3, Arrays, 2);
}

/* float QVL_LengthSquaredVec4(QvlVec4 Vector) */
typedef float LengthSquaredVec4Call(QvlVec4);

static void RowLengthSquaredVec4(const QvlNpRun *Run)
{
    LengthSquaredVec4Call *Call = (LengthSquaredVec4Call *)Run->Function;
    char **Data = Run->Data;
    const ptrdiff_t *Steps = Run->Steps;
    const ptrdiff_t *Record = Run->Record;
    QvlVec4 Vector;
    for (ptrdiff_t I = 0; I < Run->Count; ++I) {
        if (I == 0 || Steps[0] != 0)
            LoadFloats(&Vector.X, Data[0] + I * Steps[0], 4, Record[0]);
        float Result = Call(Vector);
        memcpy(Data[1] + I * Steps[1], &Result, sizeof Result);
    }
}

QVL_NP_EXPORT int qvl_np_QVL_LengthSquaredVec4(const QvlNpArrays *Arrays)
{
    return Walk(RowLengthSquaredVec4, Arrays, 2);
}

/* float QVL_LengthVec2(QvlVec2 Vector) */
typedef float LengthVec2Call(QvlVec2);

static void RowLengthVec2(const QvlNpRun *Run)
{
    LengthVec2Call *Call = (LengthVec2Call *)Run->Function;
    char **Data = Run->Data;
    const ptrdiff_t *Steps = Run->Steps;
    const ptrdiff_t *Record = Run->Record;
    QvlVec2 Vector;
    for (ptrdiff_t I = 0; I < Run->Count; ++I) {
        if (I == 0 || Steps[0] != 0)
            LoadFloats(&Vector.X, Data[0] + I * Steps[0], 2, Record[0]);
        float Result = Call(Vector);
        memcpy(Data[1] + I * Steps[1], &Result, sizeof Result);
    }
}

QVL_NP_EXPORT int qvl_np_QVL_LengthVec2(const QvlNpArrays *Arrays)
{
    return Walk(RowLengthVec2, Arrays, 2);
}

/* float QVL_LengthVec3(QvlVec3 Vector) */
typedef float LengthVec3Call(QvlVec3);

static void RowLengthVec3(const QvlNpRun *Run)
{
    LengthVec3Call *Call = (LengthVec3Call *)Run->Function;
    char **Data = Run->Data;
    const ptrdiff_t *Steps = Run->Steps;
    const ptrdiff_t *Record = Run->Record;
    QvlVec3 Vector;
    for (ptrdiff_t I = 0; I < Run->Count; ++I) {
        if (I == 0 || Steps[0] != 0)
            LoadFloats(&Vector.X, Data[0] + I * Steps[0], 3, Record[0]);
        float Result = Call(Vector);
        memcpy(Data[1] + I * Steps[1], &Result, sizeof Result);
    }
}

QVL_NP_EXPORT int qvl_np_QVL_LengthVec3(const QvlNpArrays *Arrays)
{
    return Walk(RowLengthVec3, Arrays, 2);
}

/* float QVL_LengthVec4(QvlVec4 Vector) */
typedef float LengthVec4Call(QvlVec4);

static void RowLengthVec4(const QvlNpRun *Run)
{
    LengthVec4Call *Call = (LengthVec4Call *)Run->Function;
    char **Data = Run->Data;
    const ptrdiff_t *Steps = Run->Steps;
    const ptrdiff_t *Record = Run->Record;
    QvlVec4 Vector;
    for (ptrdiff_t I = 0; I < Run->Count; ++I) {
        if (I == 0 || Steps[0] != 0)
            LoadFloats(&Vector.X, Data[0] + I * Steps[0], 4, Record[0]);
        float Result = Call(Vector);
        memcpy(Data[1] + I * Steps[1], &Result, sizeof Result);
    }
}

QVL_NP_EXPORT int qvl_np_QVL_LengthVec4(const QvlNpArrays *Arrays)
{
    return Walk(RowLengthVec4, Arrays, 2);
}

/* QvlVec2 QVL_NormalizeVec2(QvlVec2 Vector) */
typedef QvlVec2 NormalizeVec2Call(QvlVec2);

static void RowNormalizeVec2(const QvlNpRun *Run)
{
    NormalizeVec2Call *Call = (NormalizeVec2Call *)Run->Function;
    char **Data = Run->Data;
    const ptrdiff_t *Steps = Run->Steps;
    const ptrdiff_t *Record = Run->Record;
    QvlVec2 Vector;
    for (ptrdiff_t I = 0; I < Run->Count; ++I) {
        if (I == 0 || Steps[0] != 0)
            LoadFloats(&Vector.X, Data[0] + I * Steps[0], 2, Record[0]);
        QvlVec2 Result = Call(Vector);
        StoreFloats(Data[1] + I * Steps[1], &Result.X, 2, Record[2]);
    }
}

QVL_NP_EXPORT int qvl_np_QVL_NormalizeVec2(const QvlNpArrays *Arrays)
{
    return Walk(RowNormalizeVec2, Arrays, 2);
}

/* QvlVec3 QVL_NormalizeVec3(QvlVec3 Vector) */
typedef QvlVec3 NormalizeVec3Call(QvlVec3);

static void RowNormalizeVec3(const QvlNpRun *Run)
{
    NormalizeVec3Call *Call = (NormalizeVec3Call *)Run->Function;
    char **Data = Run->Data;
    const ptrdiff_t *Steps = Run->Steps;
    const ptrdiff_t *Record = Run->Record;
    QvlVec3 Vector;
    for (ptrdiff_t I = 0; I < Run->Count; ++I) {
        if (I == 0 || Steps[0] != 0)
            LoadFloats(&Vector.X, Data[0] + I * Steps[0], 3, Record[0]);
        QvlVec3 Result = Call(Vector);
        StoreFloats(Data[1] + I * Steps[1], &Result.X, 3, Record[2]);
    }
}

QVL_NP_EXPORT int qvl_np_QVL_NormalizeVec3(const QvlNpArrays *Arrays)
{
    return Walk(RowNormalizeVec3, Arrays, 2);
}

/* QvlVec4 QVL_NormalizeVec4(QvlVec4 Vector) */
typedef QvlVec4 NormalizeVec4Call(QvlVec4);

static void RowNormalizeVec4(const QvlNpRun *Run)
{
    NormalizeVec4Call *Call = (NormalizeVec4Call *)Run->Function;
    char **Data = Run->Data;
    const ptrdiff_t *Steps = Run->Steps;
    const ptrdiff_t *Record = Run->Record;
    QvlVec4 Vector;
    for (ptrdiff_t I = 0; I < Run->Count; ++I) {
        if (I == 0 || Steps[0] != 0)
            LoadFloats(&Vector.X, Data[0] + I * Steps[0], 4, Record[0]);
        QvlVec4 Result = Call(Vector);
        StoreFloats(Data[1] + I * Steps[1], &Result.X, 4, Record[2]);
    }
}

QVL_NP_EXPORT int qvl_np_QVL_NormalizeVec4(const QvlNpArrays *Arrays)
{
    return Walk(RowNormalizeVec4, Arrays, 2);
}

/* QvlMat4 QVL_Mat4(void) */
typedef QvlMat4 Mat4Call(void);

static void RowMat4(const QvlNpRun *Run)
{
    Mat4Call *Call = (Mat4Call *)Run->Function;
    char **Data = Run->Data;
    const ptrdiff_t *Steps = Run->Steps;
    const ptrdiff_t *Record = Run->Record;
    for (ptrdiff_t I = 0; I < Run->Count; ++I) {
        QvlMat4 Result = Call();
        StoreMat4(Data[0] + I * Steps[0], &Result, Record[0], Record[1]);
    }
}

QVL_NP_EXPORT int qvl_np_QVL_Mat4(const QvlNpArrays *Arrays)
{
    return Walk(RowMat4, Arrays, 1);
}

/* QvlMat4 QVL_Mat4d(float Diagonal) */
typedef QvlMat4 Mat4dCall(float);

static void RowMat4d(const QvlNpRun *Run)
{
    Mat4dCall *Call = (Mat4dCall *)Run->Function;
    char **Data = Run->Data;
    const ptrdiff_t *Steps = Run->Steps;
    const ptrdiff_t *Record = Run->Record;
    float Diagonal;
    for (ptrdiff_t I = 0; I < Run->Count; ++I) {
        if (I == 0 || Steps[0] != 0)
            memcpy(&Diagonal, Data[0] + I * Steps[0], sizeof Diagonal);
        QvlMat4 Result = Call(Diagonal);
        StoreMat4(Data[1] + I * Steps[1], &Result, Record[2], Record[3]);
    }
}

QVL_NP_EXPORT int qvl_np_QVL_Mat4d(const QvlNpArrays *Arrays)
{
    return Walk(RowMat4d, Arrays, 2);
}

/* QvlMat4 QVL_AddMat4(QvlMat4 Left, QvlMat4 Right) */
typedef QvlMat4 AddMat4Call(QvlMat4, QvlMat4);

static void RowAddMat4(const QvlNpRun *Run)
{
    AddMat4Call *Call = (AddMat4Call *)Run->Function;
    char **Data = Run->Data;
    const ptrdiff_t *Steps = Run->Steps;
    const ptrdiff_t *Record = Run->Record;
    QvlMat4 Left;
    QvlMat4 Right;
    for (ptrdiff_t I = 0; I < Run->Count; ++I) {
        if (I == 0 || Steps[0] != 0)
            LoadMat4(&Left, Data[0] + I * Steps[0], Record[0], Record[1]);
        if (I == 0 || Steps[1] != 0)
            LoadMat4(&Right, Data[1] + I * Steps[1], Record[2], Record[3]);
        QvlMat4 Result = Call(Left, Right);
        StoreMat4(Data[2] + I * Steps[2], &Result, Record[4], Record[5]);
    }
}

QVL_NP_EXPORT int qvl_np_QVL_AddMat4(const QvlNpArrays *Arrays)
{
    return Walk(RowAddMat4, Arrays, 3);
}

/* QvlMat4 QVL_SubtractMat4(QvlMat4 Left, QvlMat4 Right) */
typedef QvlMat4 SubtractMat4Call(QvlMat4, QvlMat4);

static void RowSubtractMat4(const QvlNpRun *Run)
{
    SubtractMat4Call *Call = (SubtractMat4Call *)Run->Function;
    char **Data = Run->Data;
    const ptrdiff_t *Steps = Run->Steps;
    const ptrdiff_t *Record = Run->Record;
    QvlMat4 Left;
    QvlMat4 Right;
    for (ptrdiff_t I = 0; I < Run->Count; ++I) {
        if (I == 0 || Steps[0] != 0)
            LoadMat4(&Left, Data[0] + I * Steps[0], Record[0], Record[1]);
        if (I == 0 || Steps[1] != 0)
            LoadMat4(&Right, Data[1] + I * Steps[1], Record[2], Record[3]);
        QvlMat4 Result = Call(Left, Right);
        StoreMat4(Data[2] + I * Steps[2], &Result, Record[4], Record[5]);
    }
}

QVL_NP_EXPORT int qvl_np_QVL_SubtractMat4(const QvlNpArrays *Arrays)
{
    return Walk(RowSubtractMat4, Arrays, 3);
}

/* QvlMat4 QVL_MultiplyMat4(QvlMat4 Left, QvlMat4 Right) */
typedef QvlMat4 MultiplyMat4Call(QvlMat4, QvlMat4);

static void RowMultiplyMat4(const QvlNpRun *Run)
{
    MultiplyMat4Call *Call = (MultiplyMat4Call *)Run->Function;
    char **Data = Run->Data;
    const ptrdiff_t *Steps = Run->Steps;
    const ptrdiff_t *Record = Run->Record;
    QvlMat4 Left;
    QvlMat4 Right;
    for (ptrdiff_t I = 0; I < Run->Count; ++I) {
        if (I == 0 || Steps[0] != 0)
            LoadMat4(&Left, Data[0] + I * Steps[0], Record[0], Record[1]);
        if (I == 0 || Steps[1] != 0)
            LoadMat4(&Right, Data[1] + I * Steps[1], Record[2], Record[3]);
        QvlMat4 Result = Call(Left, Right);
        StoreMat4(Data[2] + I * Steps[2], &Result, Record[4], Record[5]);
    }
}

QVL_NP_EXPORT int qvl_np_QVL_MultiplyMat4(const QvlNpArrays *Arrays)
{
    return Walk(RowMultiplyMat4, Arrays, 3);
}

/* QvlMat4 QVL_MultiplyMat4f(QvlMat4 Matrix, float Scalar) */
typedef QvlMat4 MultiplyMat4fCall(QvlMat4, float);

static void RowMultiplyMat4f(const QvlNpRun *Run)
{
    MultiplyMat4fCall *Call = (MultiplyMat4fCall *)Run->Function;
    char **Data = Run->Data;
    const ptrdiff_t *Steps = Run->Steps;
    const ptrdiff_t *Record = Run->Record;
    QvlMat4 Matrix;
    float Scalar;
    for (ptrdiff_t I = 0; I < Run->Count; ++I) {
        if (I == 0 || Steps[0] != 0)
            LoadMat4(&Matrix, Data[0] + I * Steps[0], Record[0], Record[1]);
        if (I == 0 || Steps[1] != 0)
            memcpy(&Scalar, Data[1] + I * Steps[1], sizeof Scalar);
        QvlMat4 Result = Call(Matrix, Scalar);
        StoreMat4(Data[2] + I * Steps[2], &Result, Record[4], Record[5]);
    }
}

QVL_NP_EXPORT int qvl_np_QVL_MultiplyMat4f(const QvlNpArrays *Arrays)
{
    return Walk(RowMultiplyMat4f, Arrays, 3);
}

/* QvlVec4 QVL_MultiplyMat4ByVec4(QvlMat4 Matrix, QvlVec4 Vector) */
typedef QvlVec4 MultiplyMat4ByVec4Call(QvlMat4, QvlVec4);

static void RowMultiplyMat4ByVec4(const QvlNpRun *Run)
{
    MultiplyMat4ByVec4Call *Call = (MultiplyMat4ByVec4Call *)Run->Function;
    char **Data = Run->Data;
    const ptrdiff_t *Steps = Run->Steps;
    const ptrdiff_t *Record = Run->Record;
    QvlMat4 Matrix;
    QvlVec4 Vector;
    for (ptrdiff_t I = 0; I < Run->Count; ++I) {
        if (I == 0 || Steps[0] != 0)
            LoadMat4(&Matrix, Data[0] + I * Steps[0], Record[0], Record[1]);
        if (I == 0 || Steps[1] != 0)
            LoadFloats(&Vector.X, Data[1] + I * Steps[1], 4, Record[2]);
        QvlVec4 Result = Call(Matrix, Vector);
        StoreFloats(Data[2] + I * Steps[2], &Result.X, 4, Record[4]);
    }
}

QVL_NP_EXPORT int qvl_np_QVL_MultiplyMat4ByVec4(const QvlNpArrays *Arrays)
{
    return Walk(RowMultiplyMat4ByVec4, Arrays, 3);
}

/* QvlMat4 QVL_DivideMat4f(QvlMat4 Matrix, float Scalar) */
typedef QvlMat4 DivideMat4fCall(QvlMat4, float);

static void RowDivideMat4f(const QvlNpRun *Run)
{
    DivideMat4fCall *Call = (DivideMat4fCall *)Run->Function;
    char **Data = Run->Data;
    const ptrdiff_t *Steps = Run->Steps;
    const ptrdiff_t *Record = Run->Record;
    QvlMat4 Matrix;
    float Scalar;
    for (ptrdiff_t I = 0; I < Run->Count; ++I) {
        if (I == 0 || Steps[0] != 0)
            LoadMat4(&Matrix, Data[0] + I * Steps[0], Record[0], Record[1]);
        if (I == 0 || Steps[1] != 0)
            memcpy(&Scalar, Data[1] + I * Steps[1], sizeof Scalar);
        QvlMat4 Result = Call(Matrix, Scalar);
        StoreMat4(Data[2] + I * Steps[2], &Result, Record[4], Record[5]);
    }
}

QVL_NP_EXPORT int qvl_np_QVL_DivideMat4f(const QvlNpArrays *Arrays)
{
    return Walk(RowDivideMat4f, Arrays, 3);
}

/* QvlMat4 QVL_Transpose(QvlMat4 Matrix) */
typedef QvlMat4 TransposeCall(QvlMat4);

static void RowTranspose(const QvlNpRun *Run)
{
    TransposeCall *Call = (TransposeCall *)Run->Function;
    char **Data = Run->Data;
    const ptrdiff_t *Steps = Run->Steps;
    const ptrdiff_t *Record = Run->Record;
    QvlMat4 Matrix;
    for (ptrdiff_t I = 0; I < Run->Count; ++I) {
        if (I == 0 || Steps[0] != 0)
            LoadMat4(&Matrix, Data[0] + I * Steps[0], Record[0], Record[1]);
        QvlMat4 Result = Call(Matrix);
        StoreMat4(Data[1] + I * Steps[1], &Result, Record[2], Record[3]);
    }
}

QVL_NP_EXPORT int qvl_np_QVL_Transpose(const QvlNpArrays *Arrays)
{
    return Walk(RowTranspose, Arrays, 2);
}

/* QvlMat4 QVL_Orthographic(float Left, float Right, float Bottom, float Top, float Near,
   float Far) */
typedef QvlMat4 OrthographicCall(float, float, float, float, float, float);

static void RowOrthographic(const QvlNpRun *Run)
{
    OrthographicCall *Call = (OrthographicCall *)Run->Function;
    char **Data = Run->Data;
    const ptrdiff_t *Steps = Run->Steps;
    const ptrdiff_t *Record = Run->Record;
    float Left;
    float Right;
    float Bottom;
    float Top;
    float Near;
    float Far;
    for (ptrdiff_t I = 0; I < Run->Count; ++I) {
        if (I == 0 || Steps[0] != 0)
            memcpy(&Left, Data[0] + I * Steps[0], sizeof Left);
        if (I == 0 || Steps[1] != 0)
            memcpy(&Right, Data[1] + I * Steps[1], sizeof Right);
        if (I == 0 || Steps[2] != 0)
            memcpy(&Bottom, Data[2] + I * Steps[2], sizeof Bottom);
        if (I == 0 || Steps[3] != 0)
            memcpy(&Top, Data[3] + I * Steps[3], sizeof Top);
        if (I == 0 || Steps[4] != 0)
            memcpy(&Near, Data[4] + I * Steps[4], sizeof Near);
        if (I == 0 || Steps[5] != 0)
            memcpy(&Far, Data[5] + I * Steps[5], sizeof Far);
        QvlMat4 Result = Call(Left, Right, Bottom, Top, Near, Far);
        StoreMat4(Data[6] + I * Steps[6], &Result, Record[12], Record[13]);
    }
}

QVL_NP_EXPORT int qvl_np_QVL_Orthographic(const QvlNpArrays *Arrays)
{
    return Walk(RowOrthographic, Arrays, 7);
}

/* QvlMat4 QVL_Perspective(float FOV, float AspectRatio, float Near, float Far) */
typedef QvlMat4 PerspectiveCall(float, float, float, float);

static void RowPerspective(const QvlNpRun *Run)
{
    PerspectiveCall *Call = (PerspectiveCall *)Run->Function;
    char **Data = Run->Data;
    const ptrdiff_t *Steps = Run->Steps;
    const ptrdiff_t *Record = Run->Record;
    float FOV;
    float AspectRatio;
    float Near;
    float Far;
    for (ptrdiff_t I = 0; I < Run->Count; ++I) {
        if (I == 0 || Steps[0] != 0)
            memcpy(&FOV, Data[0] + I * Steps[0], sizeof FOV);
        if (I == 0 || Steps[1] != 0)
            memcpy(&AspectRatio, Data[1] + I * Steps[1], sizeof AspectRatio);
        if (I == 0 || Steps[2] != 0)
            memcpy(&Near, Data[2] + I * Steps[2], sizeof Near);
        if (I == 0 || Steps[3] != 0)
            memcpy(&Far, Data[3] + I * Steps[3], sizeof Far);
        QvlMat4 Result = Call(FOV, AspectRatio, Near, Far);
        StoreMat4(Data[4] + I * Steps[4], &Result, Record[8], Record[9]);
    }
}

QVL_NP_EXPORT int qvl_np_QVL_Perspective(const QvlNpArrays *Arrays)
{
    return Walk(RowPerspective, Arrays, 5);
}

/* QvlMat4 QVL_Translate(QvlVec3 Translation) */
typedef QvlMat4 TranslateCall(QvlVec3);

static void RowTranslate(const QvlNpRun *Run)
{
    TranslateCall *Call = (TranslateCall *)Run->Function;
    char **Data = Run->Data;
    const ptrdiff_t *Steps = Run->Steps;
    const ptrdiff_t *Record = Run->Record;
    QvlVec3 Translation;
    for (ptrdiff_t I = 0; I < Run->Count; ++I) {
        if (I == 0 || Steps[0] != 0)
            LoadFloats(&Translation.X, Data[0] + I * Steps[0], 3, Record[0]);
        QvlMat4 Result = Call(Translation);
        StoreMat4(Data[1] + I * Steps[1], &Result, Record[2], Record[3]);
    }
}

QVL_NP_EXPORT int qvl_np_QVL_Translate(const QvlNpArrays *Arrays)
{
    return Walk(RowTranslate, Arrays, 2);
}

/* QvlMat4 QVL_Rotate(float Angle, QvlVec3 Axis) */
typedef QvlMat4 RotateCall(float, QvlVec3);

static void RowRotate(const QvlNpRun *Run)
{
    RotateCall *Call = (RotateCall *)Run->Function;
    char **Data = Run->Data;
    const ptrdiff_t *Steps = Run->Steps;
    const ptrdiff_t *Record = Run->Record;
    float Angle;
    QvlVec3 Axis;
    for (ptrdiff_t I = 0; I < Run->Count; ++I) {
        if (I == 0 || Steps[0] != 0)
            memcpy(&Angle, Data[0] + I * Steps[0], sizeof Angle);
        if (I == 0 || Steps[1] != 0)
            LoadFloats(&Axis.X, Data[1] + I * Steps[1], 3, Record[2]);
        QvlMat4 Result = Call(Angle, Axis);
        StoreMat4(Data[2] + I * Steps[2], &Result, Record[4], Record[5]);
    }
}

QVL_NP_EXPORT int qvl_np_QVL_Rotate(const QvlNpArrays *Arrays)
{
    return Walk(RowRotate, Arrays, 3);
}

/* QvlMat4 QVL_Scale(QvlVec3 Scale) */
typedef QvlMat4 ScaleCall(QvlVec3);

static void RowScale(const QvlNpRun *Run)
{
    ScaleCall *Call = (ScaleCall *)Run->Function;
    char **Data = Run->Data;
    const ptrdiff_t *Steps = Run->Steps;
    const ptrdiff_t *Record = Run->Record;
    QvlVec3 Scale;
    for (ptrdiff_t I = 0; I < Run->Count; ++I) {
        if (I == 0 || Steps[0] != 0)
            LoadFloats(&Scale.X, Data[0] + I * Steps[0], 3, Record[0]);
        QvlMat4 Result = Call(Scale);
        StoreMat4(Data[1] + I * Steps[1], &Result, Record[2], Record[3]);
    }
}

QVL_NP_EXPORT int qvl_np_QVL_Scale(const QvlNpArrays *Arrays)
{
    return Walk(RowScale, Arrays, 2);
}

/* QvlMat4 QVL_LookAt(QvlVec3 Eye, QvlVec3 Center, QvlVec3 Up) */
typedef QvlMat4 LookAtCall(QvlVec3, QvlVec3, QvlVec3);

static void RowLookAt(const QvlNpRun *Run)
{
    LookAtCall *Call = (LookAtCall *)Run->Function;
    char **Data = Run->Data;
    const ptrdiff_t *Steps = Run->Steps;
    const ptrdiff_t *Record = Run->Record;
    QvlVec3 Eye;
    QvlVec3 Center;
    QvlVec3 Up;
    for (ptrdiff_t I = 0; I < Run->Count; ++I) {
        if (I == 0 || Steps[0] != 0)
            LoadFloats(&Eye.X, Data[0] + I * Steps[0], 3, Record[0]);
        if (I == 0 || Steps[1] != 0)
            LoadFloats(&Center.X, Data[1] + I * Steps[1], 3, Record[2]);
        if (I == 0 || Steps[2] != 0)
            LoadFloats(&Up.X, Data[2] + I * Steps[2], 3, Record[4]);
        QvlMat4 Result = Call(Eye, Center, Up);
        StoreMat4(Data[3] + I * Steps[3], &Result, Record[6], Record[7]);
    }
}

QVL_NP_EXPORT int qvl_np_QVL_LookAt(const QvlNpArrays *Arrays)
{
    return Walk(RowLookAt, Arrays, 4);
}

/* QvlQuaternion QVL_Quaternion(float X, float Y, float Z, float W) */
typedef QvlQuaternion QuaternionCall(float, float, float, float);

static void RowQuaternion(const QvlNpRun *Run)
{
    QuaternionCall *Call = (QuaternionCall *)Run->Function;
    char **Data = Run->Data;
    const ptrdiff_t *Steps = Run->Steps;
    const ptrdiff_t *Record = Run->Record;
    float X;
    float Y;
    float Z;
    float W;
    for (ptrdiff_t I = 0; I < Run->Count; ++I) {
        if (I == 0 || Steps[0] != 0)
            memcpy(&X, Data[0] + I * Steps[0], sizeof X);
        if (I == 0 || Steps[1] != 0)
            memcpy(&Y, Data[1] + I * Steps[1], sizeof Y);
        if (I == 0 || Steps[2] != 0)
            memcpy(&Z, Data[2] + I * Steps[2], sizeof Z);
        if (I == 0 || Steps[3] != 0)
            memcpy(&W, Data[3] + I * Steps[3], sizeof W);
        QvlQuaternion Result = Call(X, Y, Z, W);
        StoreFloats(Data[4] + I * Steps[4], &Result.X, 4, Record[8]);
    }
}

QVL_NP_EXPORT int qvl_np_QVL_Quaternion(const QvlNpArrays *Arrays)
{
    return Walk(RowQuaternion, Arrays, 5);
}

/* QvlQuaternion QVL_QuaternionV4(QvlVec4 Vector) */
typedef QvlQuaternion QuaternionV4Call(QvlVec4);

static void RowQuaternionV4(const QvlNpRun *Run)
{
    QuaternionV4Call *Call = (QuaternionV4Call *)Run->Function;
    char **Data = Run->Data;
    const ptrdiff_t *Steps = Run->Steps;
    const ptrdiff_t *Record = Run->Record;
    QvlVec4 Vector;
    for (ptrdiff_t I = 0; I < Run->Count; ++I) {
        if (I == 0 || Steps[0] != 0)
            LoadFloats(&Vector.X, Data[0] + I * Steps[0], 4, Record[0]);
        QvlQuaternion Result = Call(Vector);
        StoreFloats(Data[1] + I * Steps[1], &Result.X, 4, Record[2]);
    }
}

QVL_NP_EXPORT int qvl_np_QVL_QuaternionV4(const QvlNpArrays *Arrays)
{
    return Walk(RowQuaternionV4, Arrays, 2);
}

/* QvlQuaternion QVL_AddQuaternion(QvlQuaternion Left, QvlQuaternion Right) */
typedef QvlQuaternion AddQuaternionCall(QvlQuaternion, QvlQuaternion);

static void RowAddQuaternion(const QvlNpRun *Run)
{
    AddQuaternionCall *Call = (AddQuaternionCall *)Run->Function;
    char **Data = Run->Data;
    const ptrdiff_t *Steps = Run->Steps;
    const ptrdiff_t *Record = Run->Record;
    QvlQuaternion Left;
    QvlQuaternion Right;
    for (ptrdiff_t I = 0; I < Run->Count; ++I) {
        if (I == 0 || Steps[0] != 0)
            LoadFloats(&Left.X, Data[0] + I * Steps[0], 4, Record[0]);
        if (I == 0 || Steps[1] != 0)
            LoadFloats(&Right.X, Data[1] + I * Steps[1], 4, Record[2]);
        QvlQuaternion Result = Call(Left, Right);
        StoreFloats(Data[2] + I * Steps[2], &Result.X, 4, Record[4]);
    }
}

QVL_NP_EXPORT int qvl_np_QVL_AddQuaternion(const QvlNpArrays *Arrays)
{
    return Walk(RowAddQuaternion, Arrays, 3);
}

/* QvlQuaternion QVL_SubtractQuaternion(QvlQuaternion Left, QvlQuaternion Right) */
typedef QvlQuaternion SubtractQuaternionCall(QvlQuaternion, QvlQuaternion);

static void RowSubtractQuaternion(const QvlNpRun *Run)
{
    SubtractQuaternionCall *Call = (SubtractQuaternionCall *)Run->Function;
    char **Data = Run->Data;
    const ptrdiff_t *Steps = Run->Steps;
    const ptrdiff_t *Record = Run->Record;
    QvlQuaternion Left;
    QvlQuaternion Right;
    for (ptrdiff_t I = 0; I < Run->Count; ++I) {
        if (I == 0 || Steps[0] != 0)
            LoadFloats(&Left.X, Data[0] + I * Steps[0], 4, Record[0]);
        if (I == 0 || Steps[1] != 0)
            LoadFloats(&Right.X, Data[1] + I * Steps[1], 4, Record[2]);
        QvlQuaternion Result = Call(Left, Right);
        StoreFloats(Data[2] + I * Steps[2], &Result.X, 4, Record[4]);
    }
}

QVL_NP_EXPORT int qvl_np_QVL_SubtractQuaternion(const QvlNpArrays *Arrays)
{
    return Walk(RowSubtractQuaternion, Arrays, 3);
}

/* QvlQuaternion QVL_MultiplyQuaternion(QvlQuaternion Left, QvlQuaternion Right) */
typedef QvlQuaternion MultiplyQuaternionCall(QvlQuaternion, QvlQuaternion);

static void RowMultiplyQuaternion(const QvlNpRun *Run)
{
    MultiplyQuaternionCall *Call = (MultiplyQuaternionCall *)Run->Function;
    char **Data = Run->Data;
    const ptrdiff_t *Steps = Run->Steps;
    const ptrdiff_t *Record = Run->Record;
    QvlQuaternion Left;
    QvlQuaternion Right;
    for (ptrdiff_t I = 0; I < Run->Count; ++I) {
        if (I == 0 || Steps[0] != 0)
            LoadFloats(&Left.X, Data[0] + I * Steps[0], 4, Record[0]);
        if (I == 0 || Steps[1] != 0)
            LoadFloats(&Right.X, Data[1] + I * Steps[1], 4, Record[2]);
        QvlQuaternion Result = Call(Left, Right);
        StoreFloats(Data[2] + I * Steps[2], &Result.X, 4, Record[4]);
    }
}

QVL_NP_EXPORT int qvl_np_QVL_MultiplyQuaternion(const QvlNpArrays *Arrays)
{
    return Walk(RowMultiplyQuaternion, Arrays, 3);
}

/* QvlQuaternion QVL_MultiplyQuaternionF(QvlQuaternion Left, float Scalar) */
typedef QvlQuaternion MultiplyQuaternionFCall(QvlQuaternion, float);

static void RowMultiplyQuaternionF(const QvlNpRun *Run)
{
    MultiplyQuaternionFCall *Call = (MultiplyQuaternionFCall *)Run->Function;
    char **Data = Run->Data;
    const ptrdiff_t *Steps = Run->Steps;
    const ptrdiff_t *Record = Run->Record;
    QvlQuaternion Left;
    float Scalar;
    for (ptrdiff_t I = 0; I < Run->Count; ++I) {
        if (I == 0 || Steps[0] != 0)
            LoadFloats(&Left.X, Data[0] + I * Steps[0], 4, Record[0]);
        if (I == 0 || Steps[1] != 0)
            memcpy(&Scalar, Data[1] + I * Steps[1], sizeof Scalar);
        QvlQuaternion Result = Call(Left, Scalar);
        StoreFloats(Data[2] + I * Steps[2], &Result.X, 4, Record[4]);
    }
}

QVL_NP_EXPORT int qvl_np_QVL_MultiplyQuaternionF(const QvlNpArrays *Arrays)
{
    return Walk(RowMultiplyQuaternionF, Arrays, 3);
}

/* QvlQuaternion QVL_DivideQuaternionF(QvlQuaternion Left, float Scalar) */
typedef QvlQuaternion DivideQuaternionFCall(QvlQuaternion, float);

static void RowDivideQuaternionF(const QvlNpRun *Run)
{
    DivideQuaternionFCall *Call = (DivideQuaternionFCall *)Run->Function;
    char **Data = Run->Data;
    const ptrdiff_t *Steps = Run->Steps;
    const ptrdiff_t *Record = Run->Record;
    QvlQuaternion Left;
    float Scalar;
    for (ptrdiff_t I = 0; I < Run->Count; ++I) {
        if (I == 0 || Steps[0] != 0)
            LoadFloats(&Left.X, Data[0] + I * Steps[0], 4, Record[0]);
        if (I == 0 || Steps[1] != 0)
            memcpy(&Scalar, Data[1] + I * Steps[1], sizeof Scalar);
        QvlQuaternion Result = Call(Left, Scalar);
        StoreFloats(Data[2] + I * Steps[2], &Result.X, 4, Record[4]);
    }
}

QVL_NP_EXPORT int qvl_np_QVL_DivideQuaternionF(const QvlNpArrays *Arrays)
{
    return Walk(RowDivideQuaternionF, Arrays, 3);
}

/* float QVL_DotQuaternion(QvlQuaternion Left, QvlQuaternion Right) */
typedef float DotQuaternionCall(QvlQuaternion, QvlQuaternion);

static void RowDotQuaternion(const QvlNpRun *Run)
{
    DotQuaternionCall *Call = (DotQuaternionCall *)Run->Function;
    char **Data = Run->Data;
    const ptrdiff_t *Steps = Run->Steps;
    const ptrdiff_t *Record = Run->Record;
    QvlQuaternion Left;
    QvlQuaternion Right;
    for (ptrdiff_t I = 0; I < Run->Count; ++I) {
        if (I == 0 || Steps[0] != 0)
            LoadFloats(&Left.X, Data[0] + I * Steps[0], 4, Record[0]);
        if (I == 0 || Steps[1] != 0)
            LoadFloats(&Right.X, Data[1] + I * Steps[1], 4, Record[2]);
        float Result = Call(Left, Right);
        memcpy(Data[2] + I * Steps[2], &Result, sizeof Result);
    }
}

QVL_NP_EXPORT int qvl_np_QVL_DotQuaternion(const QvlNpArrays *Arrays)
{
    return Walk(RowDotQuaternion, Arrays, 3);
}

/* QvlQuaternion QVL_InverseQuaternion(QvlQuaternion Left) */
typedef QvlQuaternion InverseQuaternionCall(QvlQuaternion);

static void RowInverseQuaternion(const QvlNpRun *Run)
{
    InverseQuaternionCall *Call = (InverseQuaternionCall *)Run->Function;
    char **Data = Run->Data;
    const ptrdiff_t *Steps = Run->Steps;
    const ptrdiff_t *Record = Run->Record;
    QvlQuaternion Left;
    for (ptrdiff_t I = 0; I < Run->Count; ++I) {
        if (I == 0 || Steps[0] != 0)
            LoadFloats(&Left.X, Data[0] + I * Steps[0], 4, Record[0]);
        QvlQuaternion Result = Call(Left);
        StoreFloats(Data[1] + I * Steps[1], &Result.X, 4, Record[2]);
    }
}

QVL_NP_EXPORT int qvl_np_QVL_InverseQuaternion(const QvlNpArrays *Arrays)
{
    return Walk(RowInverseQuaternion, Arrays, 2);
}

/* QvlQuaternion QVL_NormalizeQuaternion(QvlQuaternion Left) */
typedef QvlQuaternion NormalizeQuaternionCall(QvlQuaternion);

static void RowNormalizeQuaternion(const QvlNpRun *Run)
{
    NormalizeQuaternionCall *Call = (NormalizeQuaternionCall *)Run->Function;
    char **Data = Run->Data;
    const ptrdiff_t *Steps = Run->Steps;
    const ptrdiff_t *Record = Run->Record;
    QvlQuaternion Left;
    for (ptrdiff_t I = 0; I < Run->Count; ++I) {
        if (I == 0 || Steps[0] != 0)
            LoadFloats(&Left.X, Data[0] + I * Steps[0], 4, Record[0]);
        QvlQuaternion Result = Call(Left);
        StoreFloats(Data[1] + I * Steps[1], &Result.X, 4, Record[2]);
    }
}

QVL_NP_EXPORT int qvl_np_QVL_NormalizeQuaternion(const QvlNpArrays *Arrays)
{
    return Walk(RowNormalizeQuaternion, Arrays, 2);
}

/* QvlQuaternion QVL_NLerp(QvlQuaternion Left, float Time, QvlQuaternion Right) */
typedef QvlQuaternion NLerpCall(QvlQuaternion, float, QvlQuaternion);

static void RowNLerp(const QvlNpRun *Run)
{
    NLerpCall *Call = (NLerpCall *)Run->Function;
    char **Data = Run->Data;
    const ptrdiff_t *Steps = Run->Steps;
    const ptrdiff_t *Record = Run->Record;
    QvlQuaternion Left;
    float Time;
    QvlQuaternion Right;
    for (ptrdiff_t I = 0; I < Run->Count; ++I) {
        if (I == 0 || Steps[0] != 0)
            LoadFloats(&Left.X, Data[0] + I * Steps[0], 4, Record[0]);
        if (I == 0 || Steps[1] != 0)
            memcpy(&Time, Data[1] + I * Steps[1], sizeof Time);
        if (I == 0 || Steps[2] != 0)
            LoadFloats(&Right.X, Data[2] + I * Steps[2], 4, Record[4]);
        QvlQuaternion Result = Call(Left, Time, Right);
        StoreFloats(Data[3] + I * Steps[3], &Result.X, 4, Record[6]);
    }
}

QVL_NP_EXPORT int qvl_np_QVL_NLerp(const QvlNpArrays *Arrays)
{
    return Walk(RowNLerp, Arrays, 4);
}

/* QvlQuaternion QVL_Slerp(QvlQuaternion Left, float Time, QvlQuaternion Right) */
typedef QvlQuaternion SlerpCall(QvlQuaternion, float, QvlQuaternion);

static void RowSlerp(const QvlNpRun *Run)
{
    SlerpCall *Call = (SlerpCall *)Run->Function;
    char **Data = Run->Data;
    const ptrdiff_t *Steps = Run->Steps;
    const ptrdiff_t *Record = Run->Record;
    QvlQuaternion Left;
    float Time;
    QvlQuaternion Right;
    for (ptrdiff_t I = 0; I < Run->Count; ++I) {
        if (I == 0 || Steps[0] != 0)
            LoadFloats(&Left.X, Data[0] + I * Steps[0], 4, Record[0]);
        if (I == 0 || Steps[1] != 0)
            memcpy(&Time, Data[1] + I * Steps[1], sizeof Time);
        if (I == 0 || Steps[2] != 0)
            LoadFloats(&Right.X, Data[2] + I * Steps[2], 4, Record[4]);
        QvlQuaternion Result = Call(Left, Time, Right);
        StoreFloats(Data[3] + I * Steps[3], &Result.X, 4, Record[6]);
    }
}

QVL_NP_EXPORT int qvl_np_QVL_Slerp(const QvlNpArrays *Arrays)
{
    return Walk(RowSlerp, Arrays, 4);
}

/* QvlMat4 QVL_QuaternionToMat4(QvlQuaternion Left) */
typedef QvlMat4 QuaternionToMat4Call(QvlQuaternion);

static void RowQuaternionToMat4(const QvlNpRun *Run)
{
    QuaternionToMat4Call *Call = (QuaternionToMat4Call *)Run->Function;
    char **Data = Run->Data;
    const ptrdiff_t *Steps = Run->Steps;
    const ptrdiff_t *Record = Run->Record;
    QvlQuaternion Left;
    for (ptrdiff_t I = 0; I < Run->Count; ++I) {
        if (I == 0 || Steps[0] != 0)
            LoadFloats(&Left.X, Data[0] + I * Steps[0], 4, Record[0]);
        QvlMat4 Result = Call(Left);
        StoreMat4(Data[1] + I * Steps[1], &Result, Record[2], Record[3]);
    }
}

QVL_NP_EXPORT int qvl_np_QVL_QuaternionToMat4(const QvlNpArrays *Arrays)
{
    return Walk(RowQuaternionToMat4, Arrays, 2);
}

/* QvlQuaternion QVL_QuaternionFromAxisAngle(QvlVec3 Axis, float Angle) */
typedef QvlQuaternion QuaternionFromAxisAngleCall(QvlVec3, float);

static void RowQuaternionFromAxisAngle(const QvlNpRun *Run)
{
    QuaternionFromAxisAngleCall *Call = (QuaternionFromAxisAngleCall *)Run->Function;
    char **Data = Run->Data;
    const ptrdiff_t *Steps = Run->Steps;
    const ptrdiff_t *Record = Run->Record;
    QvlVec3 Axis;
    float Angle;
    for (ptrdiff_t I = 0; I < Run->Count; ++I) {
        if (I == 0 || Steps[0] != 0)
            LoadFloats(&Axis.X, Data[0] + I * Steps[0], 3, Record[0]);
        if (I == 0 || Steps[1] != 0)
            memcpy(&Angle, Data[1] + I * Steps[1], sizeof Angle);
        QvlQuaternion Result = Call(Axis, Angle);
        StoreFloats(Data[2] + I * Steps[2], &Result.X, 4, Record[4]);
    }
}

QVL_NP_EXPORT int qvl_np_QVL_QuaternionFromAxisAngle(const QvlNpArrays *Arrays)
{
    return Walk(RowQuaternionFromAxisAngle, Arrays, 3);
}

// clang-format on
