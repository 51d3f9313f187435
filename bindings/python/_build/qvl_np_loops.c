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
   stored as one byte, 0 or 1 (numpy's bool). */

#include <stddef.h>
#include <stdint.h>
#include <string.h>

#include <qvl.h>

#if defined(_WIN32)
#define QVL_NP_EXPORT __declspec(dllexport)
#else
#define QVL_NP_EXPORT __attribute__((visibility("default")))
#endif

#define QVL_NP_MAX_OPERANDS 8
#define QVL_NP_MAX_AXES 64
#define QVL_NP_STRIDES(axes) ((axes) + 2) /* per operand: the axes', then the record's */

/* One innermost run of Count elements, each operand advancing by its step. */
typedef void QvlNpRow(void (*Function)(void), ptrdiff_t Count, char **Data,
                      const ptrdiff_t *Steps, const ptrdiff_t *Record);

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

/* Runs Row over every innermost run of the broadcast Shape, Axes axes (0: one element). */
static int Walk(QvlNpRow *Row, void (*Function)(void), int Operands, int Axes,
                const ptrdiff_t *Shape, char *const *Data, const ptrdiff_t *Strides)
{
    char *Pointers[QVL_NP_MAX_OPERANDS];
    ptrdiff_t Steps[QVL_NP_MAX_OPERANDS], Records[2 * QVL_NP_MAX_OPERANDS];
    ptrdiff_t Index[QVL_NP_MAX_AXES];
    if (Operands < 1 || Operands > QVL_NP_MAX_OPERANDS || Axes < 0 || Axes > QVL_NP_MAX_AXES)
        return -1;
    for (int A = 0; A < Axes; ++A) {
        if (Shape[A] <= 0)
            return 0;
        Index[A] = 0;
    }
    for (int K = 0; K < Operands; ++K) {
        const ptrdiff_t *Own = Strides + K * QVL_NP_STRIDES(Axes);
        Pointers[K] = Data[K];
        Steps[K] = Axes > 0 ? Own[Axes - 1] : 0;
        Records[2 * K] = Own[Axes];
        Records[2 * K + 1] = Own[Axes + 1];
    }
    if (Axes == 0) {
        Row(Function, 1, Pointers, Steps, Records);
        return 0;
    }
    for (;;) {
        Row(Function, Shape[Axes - 1], Pointers, Steps, Records);
        int A = Axes - 2;
        for (; A >= 0; --A) {
            for (int K = 0; K < Operands; ++K)
                Pointers[K] += Strides[K * QVL_NP_STRIDES(Axes) + A];
            if (++Index[A] < Shape[A])
                break;
            for (int K = 0; K < Operands; ++K)
                Pointers[K] -= Shape[A] * Strides[K * QVL_NP_STRIDES(Axes) + A];
            Index[A] = 0;
        }
        if (A < 0)
            return 0;
    }
}

/* float QVL_SinF(float Angle) */
static void RowSinF(void (*Function)(void), ptrdiff_t Count, char **Data,
                    const ptrdiff_t *Steps, const ptrdiff_t *Record)
{
    float (*Call)(float) = (float (*)(float))Function;
    float Angle;
    (void)Record;
    for (ptrdiff_t I = 0; I < Count; ++I) {
        if (I == 0 || Steps[0] != 0)
            memcpy(&Angle, Data[0] + I * Steps[0], sizeof Angle);
        float Result = Call(Angle);
        memcpy(Data[1] + I * Steps[1], &Result, sizeof Result);
    }
}

QVL_NP_EXPORT int qvl_np_QVL_SinF(void (*Function)(void), int Axes, const ptrdiff_t *Shape,
                              char *const *Data, const ptrdiff_t *Strides)
{
    return Walk(RowSinF, Function, 2, Axes, Shape, Data, Strides);
}

/* float QVL_CosF(float Angle) */
static void RowCosF(void (*Function)(void), ptrdiff_t Count, char **Data,
                    const ptrdiff_t *Steps, const ptrdiff_t *Record)
{
    float (*Call)(float) = (float (*)(float))Function;
    float Angle;
    (void)Record;
    for (ptrdiff_t I = 0; I < Count; ++I) {
        if (I == 0 || Steps[0] != 0)
            memcpy(&Angle, Data[0] + I * Steps[0], sizeof Angle);
        float Result = Call(Angle);
        memcpy(Data[1] + I * Steps[1], &Result, sizeof Result);
    }
}

QVL_NP_EXPORT int qvl_np_QVL_CosF(void (*Function)(void), int Axes, const ptrdiff_t *Shape,
                              char *const *Data, const ptrdiff_t *Strides)
{
    return Walk(RowCosF, Function, 2, Axes, Shape, Data, Strides);
}

/* float QVL_TanF(float Angle) */
static void RowTanF(void (*Function)(void), ptrdiff_t Count, char **Data,
                    const ptrdiff_t *Steps, const ptrdiff_t *Record)
{
    float (*Call)(float) = (float (*)(float))Function;
    float Angle;
    (void)Record;
    for (ptrdiff_t I = 0; I < Count; ++I) {
        if (I == 0 || Steps[0] != 0)
            memcpy(&Angle, Data[0] + I * Steps[0], sizeof Angle);
        float Result = Call(Angle);
        memcpy(Data[1] + I * Steps[1], &Result, sizeof Result);
    }
}

QVL_NP_EXPORT int qvl_np_QVL_TanF(void (*Function)(void), int Axes, const ptrdiff_t *Shape,
                              char *const *Data, const ptrdiff_t *Strides)
{
    return Walk(RowTanF, Function, 2, Axes, Shape, Data, Strides);
}

/* float QVL_ACosF(float Value) */
static void RowACosF(void (*Function)(void), ptrdiff_t Count, char **Data,
                     const ptrdiff_t *Steps, const ptrdiff_t *Record)
{
    float (*Call)(float) = (float (*)(float))Function;
    float Value;
    (void)Record;
    for (ptrdiff_t I = 0; I < Count; ++I) {
        if (I == 0 || Steps[0] != 0)
            memcpy(&Value, Data[0] + I * Steps[0], sizeof Value);
        float Result = Call(Value);
        memcpy(Data[1] + I * Steps[1], &Result, sizeof Result);
    }
}

QVL_NP_EXPORT int qvl_np_QVL_ACosF(void (*Function)(void), int Axes, const ptrdiff_t *Shape,
                               char *const *Data, const ptrdiff_t *Strides)
{
    return Walk(RowACosF, Function, 2, Axes, Shape, Data, Strides);
}

/* float QVL_ATanF(float Value) */
static void RowATanF(void (*Function)(void), ptrdiff_t Count, char **Data,
                     const ptrdiff_t *Steps, const ptrdiff_t *Record)
{
    float (*Call)(float) = (float (*)(float))Function;
    float Value;
    (void)Record;
    for (ptrdiff_t I = 0; I < Count; ++I) {
        if (I == 0 || Steps[0] != 0)
            memcpy(&Value, Data[0] + I * Steps[0], sizeof Value);
        float Result = Call(Value);
        memcpy(Data[1] + I * Steps[1], &Result, sizeof Result);
    }
}

QVL_NP_EXPORT int qvl_np_QVL_ATanF(void (*Function)(void), int Axes, const ptrdiff_t *Shape,
                               char *const *Data, const ptrdiff_t *Strides)
{
    return Walk(RowATanF, Function, 2, Axes, Shape, Data, Strides);
}

/* float QVL_ExpF(float Value) */
static void RowExpF(void (*Function)(void), ptrdiff_t Count, char **Data,
                    const ptrdiff_t *Steps, const ptrdiff_t *Record)
{
    float (*Call)(float) = (float (*)(float))Function;
    float Value;
    (void)Record;
    for (ptrdiff_t I = 0; I < Count; ++I) {
        if (I == 0 || Steps[0] != 0)
            memcpy(&Value, Data[0] + I * Steps[0], sizeof Value);
        float Result = Call(Value);
        memcpy(Data[1] + I * Steps[1], &Result, sizeof Result);
    }
}

QVL_NP_EXPORT int qvl_np_QVL_ExpF(void (*Function)(void), int Axes, const ptrdiff_t *Shape,
                              char *const *Data, const ptrdiff_t *Strides)
{
    return Walk(RowExpF, Function, 2, Axes, Shape, Data, Strides);
}

/* float QVL_LogF(float Value) */
static void RowLogF(void (*Function)(void), ptrdiff_t Count, char **Data,
                    const ptrdiff_t *Steps, const ptrdiff_t *Record)
{
    float (*Call)(float) = (float (*)(float))Function;
    float Value;
    (void)Record;
    for (ptrdiff_t I = 0; I < Count; ++I) {
        if (I == 0 || Steps[0] != 0)
            memcpy(&Value, Data[0] + I * Steps[0], sizeof Value);
        float Result = Call(Value);
        memcpy(Data[1] + I * Steps[1], &Result, sizeof Result);
    }
}

QVL_NP_EXPORT int qvl_np_QVL_LogF(void (*Function)(void), int Axes, const ptrdiff_t *Shape,
                              char *const *Data, const ptrdiff_t *Strides)
{
    return Walk(RowLogF, Function, 2, Axes, Shape, Data, Strides);
}

/* float QVL_ToRadians(float Degrees) */
static void RowToRadians(void (*Function)(void), ptrdiff_t Count, char **Data,
                         const ptrdiff_t *Steps, const ptrdiff_t *Record)
{
    float (*Call)(float) = (float (*)(float))Function;
    float Degrees;
    (void)Record;
    for (ptrdiff_t I = 0; I < Count; ++I) {
        if (I == 0 || Steps[0] != 0)
            memcpy(&Degrees, Data[0] + I * Steps[0], sizeof Degrees);
        float Result = Call(Degrees);
        memcpy(Data[1] + I * Steps[1], &Result, sizeof Result);
    }
}

QVL_NP_EXPORT int qvl_np_QVL_ToRadians(void (*Function)(void), int Axes, const ptrdiff_t *Shape,
                                   char *const *Data, const ptrdiff_t *Strides)
{
    return Walk(RowToRadians, Function, 2, Axes, Shape, Data, Strides);
}

/* float QVL_SquareRootF(float Value) */
static void RowSquareRootF(void (*Function)(void), ptrdiff_t Count, char **Data,
                           const ptrdiff_t *Steps, const ptrdiff_t *Record)
{
    float (*Call)(float) = (float (*)(float))Function;
    float Value;
    (void)Record;
    for (ptrdiff_t I = 0; I < Count; ++I) {
        if (I == 0 || Steps[0] != 0)
            memcpy(&Value, Data[0] + I * Steps[0], sizeof Value);
        float Result = Call(Value);
        memcpy(Data[1] + I * Steps[1], &Result, sizeof Result);
    }
}

QVL_NP_EXPORT int qvl_np_QVL_SquareRootF(void (*Function)(void), int Axes, const ptrdiff_t *Shape,
                                     char *const *Data, const ptrdiff_t *Strides)
{
    return Walk(RowSquareRootF, Function, 2, Axes, Shape, Data, Strides);
}

/* float QVL_RSquareRootF(float Value) */
static void RowRSquareRootF(void (*Function)(void), ptrdiff_t Count, char **Data,
                            const ptrdiff_t *Steps, const ptrdiff_t *Record)
{
    float (*Call)(float) = (float (*)(float))Function;
    float Value;
    (void)Record;
    for (ptrdiff_t I = 0; I < Count; ++I) {
        if (I == 0 || Steps[0] != 0)
            memcpy(&Value, Data[0] + I * Steps[0], sizeof Value);
        float Result = Call(Value);
        memcpy(Data[1] + I * Steps[1], &Result, sizeof Result);
    }
}

QVL_NP_EXPORT int qvl_np_QVL_RSquareRootF(void (*Function)(void), int Axes, const ptrdiff_t *Shape,
                                      char *const *Data, const ptrdiff_t *Strides)
{
    return Walk(RowRSquareRootF, Function, 2, Axes, Shape, Data, Strides);
}

/* float QVL_Power(float Base, int32_t Exponent) */
static void RowPower(void (*Function)(void), ptrdiff_t Count, char **Data,
                     const ptrdiff_t *Steps, const ptrdiff_t *Record)
{
    float (*Call)(float, int32_t) = (float (*)(float, int32_t))Function;
    float Base;
    int32_t Exponent;
    (void)Record;
    for (ptrdiff_t I = 0; I < Count; ++I) {
        if (I == 0 || Steps[0] != 0)
            memcpy(&Base, Data[0] + I * Steps[0], sizeof Base);
        if (I == 0 || Steps[1] != 0)
            memcpy(&Exponent, Data[1] + I * Steps[1], sizeof Exponent);
        float Result = Call(Base, Exponent);
        memcpy(Data[2] + I * Steps[2], &Result, sizeof Result);
    }
}

QVL_NP_EXPORT int qvl_np_QVL_Power(void (*Function)(void), int Axes, const ptrdiff_t *Shape,
                               char *const *Data, const ptrdiff_t *Strides)
{
    return Walk(RowPower, Function, 3, Axes, Shape, Data, Strides);
}

/* float QVL_PowerF(float Base, float Exponent) */
static void RowPowerF(void (*Function)(void), ptrdiff_t Count, char **Data,
                      const ptrdiff_t *Steps, const ptrdiff_t *Record)
{
    float (*Call)(float, float) = (float (*)(float, float))Function;
    float Base;
    float Exponent;
    (void)Record;
    for (ptrdiff_t I = 0; I < Count; ++I) {
        if (I == 0 || Steps[0] != 0)
            memcpy(&Base, Data[0] + I * Steps[0], sizeof Base);
        if (I == 0 || Steps[1] != 0)
            memcpy(&Exponent, Data[1] + I * Steps[1], sizeof Exponent);
        float Result = Call(Base, Exponent);
        memcpy(Data[2] + I * Steps[2], &Result, sizeof Result);
    }
}

QVL_NP_EXPORT int qvl_np_QVL_PowerF(void (*Function)(void), int Axes, const ptrdiff_t *Shape,
                                char *const *Data, const ptrdiff_t *Strides)
{
    return Walk(RowPowerF, Function, 3, Axes, Shape, Data, Strides);
}

/* float QVL_Lerp(float A, float Time, float B) */
static void RowLerp(void (*Function)(void), ptrdiff_t Count, char **Data,
                    const ptrdiff_t *Steps, const ptrdiff_t *Record)
{
    float (*Call)(float, float, float) = (float (*)(float, float, float))Function;
    float A;
    float Time;
    float B;
    (void)Record;
    for (ptrdiff_t I = 0; I < Count; ++I) {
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

QVL_NP_EXPORT int qvl_np_QVL_Lerp(void (*Function)(void), int Axes, const ptrdiff_t *Shape,
                              char *const *Data, const ptrdiff_t *Strides)
{
    return Walk(RowLerp, Function, 4, Axes, Shape, Data, Strides);
}

/* float QVL_Clamp(float Min, float Value, float Max) */
static void RowClamp(void (*Function)(void), ptrdiff_t Count, char **Data,
                     const ptrdiff_t *Steps, const ptrdiff_t *Record)
{
    float (*Call)(float, float, float) = (float (*)(float, float, float))Function;
    float Min;
    float Value;
    float Max;
    (void)Record;
    for (ptrdiff_t I = 0; I < Count; ++I) {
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

QVL_NP_EXPORT int qvl_np_QVL_Clamp(void (*Function)(void), int Axes, const ptrdiff_t *Shape,
                               char *const *Data, const ptrdiff_t *Strides)
{
    return Walk(RowClamp, Function, 4, Axes, Shape, Data, Strides);
}

/* QvlVec2 QVL_Vec2(float X, float Y) */
static void RowVec2(void (*Function)(void), ptrdiff_t Count, char **Data,
                    const ptrdiff_t *Steps, const ptrdiff_t *Record)
{
    QvlVec2 (*Call)(float, float) = (QvlVec2 (*)(float, float))Function;
    float X;
    float Y;
    for (ptrdiff_t I = 0; I < Count; ++I) {
        if (I == 0 || Steps[0] != 0)
            memcpy(&X, Data[0] + I * Steps[0], sizeof X);
        if (I == 0 || Steps[1] != 0)
            memcpy(&Y, Data[1] + I * Steps[1], sizeof Y);
        QvlVec2 Result = Call(X, Y);
        StoreFloats(Data[2] + I * Steps[2], &Result.X, 2, Record[4]);
    }
}

QVL_NP_EXPORT int qvl_np_QVL_Vec2(void (*Function)(void), int Axes, const ptrdiff_t *Shape,
                              char *const *Data, const ptrdiff_t *Strides)
{
    return Walk(RowVec2, Function, 3, Axes, Shape, Data, Strides);
}

/* QvlVec2 QVL_Vec2i(int32_t X, int32_t Y) */
static void RowVec2i(void (*Function)(void), ptrdiff_t Count, char **Data,
                     const ptrdiff_t *Steps, const ptrdiff_t *Record)
{
    QvlVec2 (*Call)(int32_t, int32_t) = (QvlVec2 (*)(int32_t, int32_t))Function;
    int32_t X;
    int32_t Y;
    for (ptrdiff_t I = 0; I < Count; ++I) {
        if (I == 0 || Steps[0] != 0)
            memcpy(&X, Data[0] + I * Steps[0], sizeof X);
        if (I == 0 || Steps[1] != 0)
            memcpy(&Y, Data[1] + I * Steps[1], sizeof Y);
        QvlVec2 Result = Call(X, Y);
        StoreFloats(Data[2] + I * Steps[2], &Result.X, 2, Record[4]);
    }
}

QVL_NP_EXPORT int qvl_np_QVL_Vec2i(void (*Function)(void), int Axes, const ptrdiff_t *Shape,
                               char *const *Data, const ptrdiff_t *Strides)
{
    return Walk(RowVec2i, Function, 3, Axes, Shape, Data, Strides);
}

/* QvlVec3 QVL_Vec3(float X, float Y, float Z) */
static void RowVec3(void (*Function)(void), ptrdiff_t Count, char **Data,
                    const ptrdiff_t *Steps, const ptrdiff_t *Record)
{
    QvlVec3 (*Call)(float, float, float) = (QvlVec3 (*)(float, float, float))Function;
    float X;
    float Y;
    float Z;
    for (ptrdiff_t I = 0; I < Count; ++I) {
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

QVL_NP_EXPORT int qvl_np_QVL_Vec3(void (*Function)(void), int Axes, const ptrdiff_t *Shape,
                              char *const *Data, const ptrdiff_t *Strides)
{
    return Walk(RowVec3, Function, 4, Axes, Shape, Data, Strides);
}

/* QvlVec3 QVL_Vec3i(int32_t X, int32_t Y, int32_t Z) */
static void RowVec3i(void (*Function)(void), ptrdiff_t Count, char **Data,
                     const ptrdiff_t *Steps, const ptrdiff_t *Record)
{
    QvlVec3 (*Call)(int32_t, int32_t, int32_t) = (QvlVec3 (*)(int32_t, int32_t, int32_t))Function;
    int32_t X;
    int32_t Y;
    int32_t Z;
    for (ptrdiff_t I = 0; I < Count; ++I) {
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

QVL_NP_EXPORT int qvl_np_QVL_Vec3i(void (*Function)(void), int Axes, const ptrdiff_t *Shape,
                               char *const *Data, const ptrdiff_t *Strides)
{
    return Walk(RowVec3i, Function, 4, Axes, Shape, Data, Strides);
}

/* QvlVec4 QVL_Vec4(float X, float Y, float Z, float W) */
static void RowVec4(void (*Function)(void), ptrdiff_t Count, char **Data,
                    const ptrdiff_t *Steps, const ptrdiff_t *Record)
{
    QvlVec4 (*Call)(float, float, float, float) = (QvlVec4 (*)(float, float, float, float))Function;
    float X;
    float Y;
    float Z;
    float W;
    for (ptrdiff_t I = 0; I < Count; ++I) {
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

QVL_NP_EXPORT int qvl_np_QVL_Vec4(void (*Function)(void), int Axes, const ptrdiff_t *Shape,
                              char *const *Data, const ptrdiff_t *Strides)
{
    return Walk(RowVec4, Function, 5, Axes, Shape, Data, Strides);
}

/* QvlVec4 QVL_Vec4i(int32_t X, int32_t Y, int32_t Z, int32_t W) */
static void RowVec4i(void (*Function)(void), ptrdiff_t Count, char **Data,
                     const ptrdiff_t *Steps, const ptrdiff_t *Record)
{
    QvlVec4 (*Call)(int32_t, int32_t, int32_t, int32_t) = (QvlVec4 (*)(int32_t, int32_t, int32_t, int32_t))Function;
    int32_t X;
    int32_t Y;
    int32_t Z;
    int32_t W;
    for (ptrdiff_t I = 0; I < Count; ++I) {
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

QVL_NP_EXPORT int qvl_np_QVL_Vec4i(void (*Function)(void), int Axes, const ptrdiff_t *Shape,
                               char *const *Data, const ptrdiff_t *Strides)
{
    return Walk(RowVec4i, Function, 5, Axes, Shape, Data, Strides);
}

/* QvlVec4 QVL_Vec4v(QvlVec3 Vector, float W) */
static void RowVec4v(void (*Function)(void), ptrdiff_t Count, char **Data,
                     const ptrdiff_t *Steps, const ptrdiff_t *Record)
{
    QvlVec4 (*Call)(QvlVec3, float) = (QvlVec4 (*)(QvlVec3, float))Function;
    QvlVec3 Vector;
    float W;
    for (ptrdiff_t I = 0; I < Count; ++I) {
        if (I == 0 || Steps[0] != 0)
            LoadFloats(&Vector.X, Data[0] + I * Steps[0], 3, Record[0]);
        if (I == 0 || Steps[1] != 0)
            memcpy(&W, Data[1] + I * Steps[1], sizeof W);
        QvlVec4 Result = Call(Vector, W);
        StoreFloats(Data[2] + I * Steps[2], &Result.X, 4, Record[4]);
    }
}

QVL_NP_EXPORT int qvl_np_QVL_Vec4v(void (*Function)(void), int Axes, const ptrdiff_t *Shape,
                               char *const *Data, const ptrdiff_t *Strides)
{
    return Walk(RowVec4v, Function, 3, Axes, Shape, Data, Strides);
}

/* QvlVec2 QVL_AddVec2(QvlVec2 Left, QvlVec2 Right) */
static void RowAddVec2(void (*Function)(void), ptrdiff_t Count, char **Data,
                       const ptrdiff_t *Steps, const ptrdiff_t *Record)
{
    QvlVec2 (*Call)(QvlVec2, QvlVec2) = (QvlVec2 (*)(QvlVec2, QvlVec2))Function;
    QvlVec2 Left;
    QvlVec2 Right;
    for (ptrdiff_t I = 0; I < Count; ++I) {
        if (I == 0 || Steps[0] != 0)
            LoadFloats(&Left.X, Data[0] + I * Steps[0], 2, Record[0]);
        if (I == 0 || Steps[1] != 0)
            LoadFloats(&Right.X, Data[1] + I * Steps[1], 2, Record[2]);
        QvlVec2 Result = Call(Left, Right);
        StoreFloats(Data[2] + I * Steps[2], &Result.X, 2, Record[4]);
    }
}

QVL_NP_EXPORT int qvl_np_QVL_AddVec2(void (*Function)(void), int Axes, const ptrdiff_t *Shape,
                                 char *const *Data, const ptrdiff_t *Strides)
{
    return Walk(RowAddVec2, Function, 3, Axes, Shape, Data, Strides);
}

/* QvlVec3 QVL_AddVec3(QvlVec3 Left, QvlVec3 Right) */
static void RowAddVec3(void (*Function)(void), ptrdiff_t Count, char **Data,
                       const ptrdiff_t *Steps, const ptrdiff_t *Record)
{
    QvlVec3 (*Call)(QvlVec3, QvlVec3) = (QvlVec3 (*)(QvlVec3, QvlVec3))Function;
    QvlVec3 Left;
    QvlVec3 Right;
    for (ptrdiff_t I = 0; I < Count; ++I) {
        if (I == 0 || Steps[0] != 0)
            LoadFloats(&Left.X, Data[0] + I * Steps[0], 3, Record[0]);
        if (I == 0 || Steps[1] != 0)
            LoadFloats(&Right.X, Data[1] + I * Steps[1], 3, Record[2]);
        QvlVec3 Result = Call(Left, Right);
        StoreFloats(Data[2] + I * Steps[2], &Result.X, 3, Record[4]);
    }
}

QVL_NP_EXPORT int qvl_np_QVL_AddVec3(void (*Function)(void), int Axes, const ptrdiff_t *Shape,
                                 char *const *Data, const ptrdiff_t *Strides)
{
    return Walk(RowAddVec3, Function, 3, Axes, Shape, Data, Strides);
}

/* QvlVec4 QVL_AddVec4(QvlVec4 Left, QvlVec4 Right) */
static void RowAddVec4(void (*Function)(void), ptrdiff_t Count, char **Data,
                       const ptrdiff_t *Steps, const ptrdiff_t *Record)
{
    QvlVec4 (*Call)(QvlVec4, QvlVec4) = (QvlVec4 (*)(QvlVec4, QvlVec4))Function;
    QvlVec4 Left;
    QvlVec4 Right;
    for (ptrdiff_t I = 0; I < Count; ++I) {
        if (I == 0 || Steps[0] != 0)
            LoadFloats(&Left.X, Data[0] + I * Steps[0], 4, Record[0]);
        if (I == 0 || Steps[1] != 0)
            LoadFloats(&Right.X, Data[1] + I * Steps[1], 4, Record[2]);
        QvlVec4 Result = Call(Left, Right);
        StoreFloats(Data[2] + I * Steps[2], &Result.X, 4, Record[4]);
    }
}

QVL_NP_EXPORT int qvl_np_QVL_AddVec4(void (*Function)(void), int Axes, const ptrdiff_t *Shape,
                                 char *const *Data, const ptrdiff_t *Strides)
{
    return Walk(RowAddVec4, Function, 3, Axes, Shape, Data, Strides);
}

/* QvlVec2 QVL_SubtractVec2(QvlVec2 Left, QvlVec2 Right) */
static void RowSubtractVec2(void (*Function)(void), ptrdiff_t Count, char **Data,
                            const ptrdiff_t *Steps, const ptrdiff_t *Record)
{
    QvlVec2 (*Call)(QvlVec2, QvlVec2) = (QvlVec2 (*)(QvlVec2, QvlVec2))Function;
    QvlVec2 Left;
    QvlVec2 Right;
    for (ptrdiff_t I = 0; I < Count; ++I) {
        if (I == 0 || Steps[0] != 0)
            LoadFloats(&Left.X, Data[0] + I * Steps[0], 2, Record[0]);
        if (I == 0 || Steps[1] != 0)
            LoadFloats(&Right.X, Data[1] + I * Steps[1], 2, Record[2]);
        QvlVec2 Result = Call(Left, Right);
        StoreFloats(Data[2] + I * Steps[2], &Result.X, 2, Record[4]);
    }
}

QVL_NP_EXPORT int qvl_np_QVL_SubtractVec2(void (*Function)(void), int Axes, const ptrdiff_t *Shape,
                                      char *const *Data, const ptrdiff_t *Strides)
{
    return Walk(RowSubtractVec2, Function, 3, Axes, Shape, Data, Strides);
}

/* QvlVec3 QVL_SubtractVec3(QvlVec3 Left, QvlVec3 Right) */
static void RowSubtractVec3(void (*Function)(void), ptrdiff_t Count, char **Data,
                            const ptrdiff_t *Steps, const ptrdiff_t *Record)
{
    QvlVec3 (*Call)(QvlVec3, QvlVec3) = (QvlVec3 (*)(QvlVec3, QvlVec3))Function;
    QvlVec3 Left;
    QvlVec3 Right;
    for (ptrdiff_t I = 0; I < Count; ++I) {
        if (I == 0 || Steps[0] != 0)
            LoadFloats(&Left.X, Data[0] + I * Steps[0], 3, Record[0]);
        if (I == 0 || Steps[1] != 0)
            LoadFloats(&Right.X, Data[1] + I * Steps[1], 3, Record[2]);
        QvlVec3 Result = Call(Left, Right);
        StoreFloats(Data[2] + I * Steps[2], &Result.X, 3, Record[4]);
    }
}

QVL_NP_EXPORT int qvl_np_QVL_SubtractVec3(void (*Function)(void), int Axes, const ptrdiff_t *Shape,
                                      char *const *Data, const ptrdiff_t *Strides)
{
    return Walk(RowSubtractVec3, Function, 3, Axes, Shape, Data, Strides);
}

/* QvlVec4 QVL_SubtractVec4(QvlVec4 Left, QvlVec4 Right) */
static void RowSubtractVec4(void (*Function)(void), ptrdiff_t Count, char **Data,
                            const ptrdiff_t *Steps, const ptrdiff_t *Record)
{
    QvlVec4 (*Call)(QvlVec4, QvlVec4) = (QvlVec4 (*)(QvlVec4, QvlVec4))Function;
    QvlVec4 Left;
    QvlVec4 Right;
    for (ptrdiff_t I = 0; I < Count; ++I) {
        if (I == 0 || Steps[0] != 0)
            LoadFloats(&Left.X, Data[0] + I * Steps[0], 4, Record[0]);
        if (I == 0 || Steps[1] != 0)
            LoadFloats(&Right.X, Data[1] + I * Steps[1], 4, Record[2]);
        QvlVec4 Result = Call(Left, Right);
        StoreFloats(Data[2] + I * Steps[2], &Result.X, 4, Record[4]);
    }
}

QVL_NP_EXPORT int qvl_np_QVL_SubtractVec4(void (*Function)(void), int Axes, const ptrdiff_t *Shape,
                                      char *const *Data, const ptrdiff_t *Strides)
{
    return Walk(RowSubtractVec4, Function, 3, Axes, Shape, Data, Strides);
}

/* QvlVec2 QVL_MultiplyVec2(QvlVec2 Left, QvlVec2 Right) */
static void RowMultiplyVec2(void (*Function)(void), ptrdiff_t Count, char **Data,
                            const ptrdiff_t *Steps, const ptrdiff_t *Record)
{
    QvlVec2 (*Call)(QvlVec2, QvlVec2) = (QvlVec2 (*)(QvlVec2, QvlVec2))Function;
    QvlVec2 Left;
    QvlVec2 Right;
    for (ptrdiff_t I = 0; I < Count; ++I) {
        if (I == 0 || Steps[0] != 0)
            LoadFloats(&Left.X, Data[0] + I * Steps[0], 2, Record[0]);
        if (I == 0 || Steps[1] != 0)
            LoadFloats(&Right.X, Data[1] + I * Steps[1], 2, Record[2]);
        QvlVec2 Result = Call(Left, Right);
        StoreFloats(Data[2] + I * Steps[2], &Result.X, 2, Record[4]);
    }
}

QVL_NP_EXPORT int qvl_np_QVL_MultiplyVec2(void (*Function)(void), int Axes, const ptrdiff_t *Shape,
                                      char *const *Data, const ptrdiff_t *Strides)
{
    return Walk(RowMultiplyVec2, Function, 3, Axes, Shape, Data, Strides);
}

/* QvlVec3 QVL_MultiplyVec3(QvlVec3 Left, QvlVec3 Right) */
static void RowMultiplyVec3(void (*Function)(void), ptrdiff_t Count, char **Data,
                            const ptrdiff_t *Steps, const ptrdiff_t *Record)
{
    QvlVec3 (*Call)(QvlVec3, QvlVec3) = (QvlVec3 (*)(QvlVec3, QvlVec3))Function;
    QvlVec3 Left;
    QvlVec3 Right;
    for (ptrdiff_t I = 0; I < Count; ++I) {
        if (I == 0 || Steps[0] != 0)
            LoadFloats(&Left.X, Data[0] + I * Steps[0], 3, Record[0]);
        if (I == 0 || Steps[1] != 0)
            LoadFloats(&Right.X, Data[1] + I * Steps[1], 3, Record[2]);
        QvlVec3 Result = Call(Left, Right);
        StoreFloats(Data[2] + I * Steps[2], &Result.X, 3, Record[4]);
    }
}

QVL_NP_EXPORT int qvl_np_QVL_MultiplyVec3(void (*Function)(void), int Axes, const ptrdiff_t *Shape,
                                      char *const *Data, const ptrdiff_t *Strides)
{
    return Walk(RowMultiplyVec3, Function, 3, Axes, Shape, Data, Strides);
}

/* QvlVec4 QVL_MultiplyVec4(QvlVec4 Left, QvlVec4 Right) */
static void RowMultiplyVec4(void (*Function)(void), ptrdiff_t Count, char **Data,
                            const ptrdiff_t *Steps, const ptrdiff_t *Record)
{
    QvlVec4 (*Call)(QvlVec4, QvlVec4) = (QvlVec4 (*)(QvlVec4, QvlVec4))Function;
    QvlVec4 Left;
    QvlVec4 Right;
    for (ptrdiff_t I = 0; I < Count; ++I) {
        if (I == 0 || Steps[0] != 0)
            LoadFloats(&Left.X, Data[0] + I * Steps[0], 4, Record[0]);
        if (I == 0 || Steps[1] != 0)
            LoadFloats(&Right.X, Data[1] + I * Steps[1], 4, Record[2]);
        QvlVec4 Result = Call(Left, Right);
        StoreFloats(Data[2] + I * Steps[2], &Result.X, 4, Record[4]);
    }
}

QVL_NP_EXPORT int qvl_np_QVL_MultiplyVec4(void (*Function)(void), int Axes, const ptrdiff_t *Shape,
                                      char *const *Data, const ptrdiff_t *Strides)
{
    return Walk(RowMultiplyVec4, Function, 3, Axes, Shape, Data, Strides);
}

/* QvlVec2 QVL_MultiplyVec2f(QvlVec2 Left, float Scalar) */
static void RowMultiplyVec2f(void (*Function)(void), ptrdiff_t Count, char **Data,
                             const ptrdiff_t *Steps, const ptrdiff_t *Record)
{
    QvlVec2 (*Call)(QvlVec2, float) = (QvlVec2 (*)(QvlVec2, float))Function;
    QvlVec2 Left;
    float Scalar;
    for (ptrdiff_t I = 0; I < Count; ++I) {
        if (I == 0 || Steps[0] != 0)
            LoadFloats(&Left.X, Data[0] + I * Steps[0], 2, Record[0]);
        if (I == 0 || Steps[1] != 0)
            memcpy(&Scalar, Data[1] + I * Steps[1], sizeof Scalar);
        QvlVec2 Result = Call(Left, Scalar);
        StoreFloats(Data[2] + I * Steps[2], &Result.X, 2, Record[4]);
    }
}

QVL_NP_EXPORT int qvl_np_QVL_MultiplyVec2f(void (*Function)(void), int Axes, const ptrdiff_t *Shape,
                                       char *const *Data, const ptrdiff_t *Strides)
{
    return Walk(RowMultiplyVec2f, Function, 3, Axes, Shape, Data, Strides);
}

/* QvlVec3 QVL_MultiplyVec3f(QvlVec3 Left, float Scalar) */
static void RowMultiplyVec3f(void (*Function)(void), ptrdiff_t Count, char **Data,
                             const ptrdiff_t *Steps, const ptrdiff_t *Record)
{
    QvlVec3 (*Call)(QvlVec3, float) = (QvlVec3 (*)(QvlVec3, float))Function;
    QvlVec3 Left;
    float Scalar;
    for (ptrdiff_t I = 0; I < Count; ++I) {
        if (I == 0 || Steps[0] != 0)
            LoadFloats(&Left.X, Data[0] + I * Steps[0], 3, Record[0]);
        if (I == 0 || Steps[1] != 0)
            memcpy(&Scalar, Data[1] + I * Steps[1], sizeof Scalar);
        QvlVec3 Result = Call(Left, Scalar);
        StoreFloats(Data[2] + I * Steps[2], &Result.X, 3, Record[4]);
    }
}

QVL_NP_EXPORT int qvl_np_QVL_MultiplyVec3f(void (*Function)(void), int Axes, const ptrdiff_t *Shape,
                                       char *const *Data, const ptrdiff_t *Strides)
{
    return Walk(RowMultiplyVec3f, Function, 3, Axes, Shape, Data, Strides);
}

/* QvlVec4 QVL_MultiplyVec4f(QvlVec4 Left, float Scalar) */
static void RowMultiplyVec4f(void (*Function)(void), ptrdiff_t Count, char **Data,
                             const ptrdiff_t *Steps, const ptrdiff_t *Record)
{
    QvlVec4 (*Call)(QvlVec4, float) = (QvlVec4 (*)(QvlVec4, float))Function;
    QvlVec4 Left;
    float Scalar;
    for (ptrdiff_t I = 0; I < Count; ++I) {
        if (I == 0 || Steps[0] != 0)
            LoadFloats(&Left.X, Data[0] + I * Steps[0], 4, Record[0]);
        if (I == 0 || Steps[1] != 0)
            memcpy(&Scalar, Data[1] + I * Steps[1], sizeof Scalar);
        QvlVec4 Result = Call(Left, Scalar);
        StoreFloats(Data[2] + I * Steps[2], &Result.X, 4, Record[4]);
    }
}

QVL_NP_EXPORT int qvl_np_QVL_MultiplyVec4f(void (*Function)(void), int Axes, const ptrdiff_t *Shape,
                                       char *const *Data, const ptrdiff_t *Strides)
{
    return Walk(RowMultiplyVec4f, Function, 3, Axes, Shape, Data, Strides);
}

/* QvlVec2 QVL_DivideVec2(QvlVec2 Left, QvlVec2 Right) */
static void RowDivideVec2(void (*Function)(void), ptrdiff_t Count, char **Data,
                          const ptrdiff_t *Steps, const ptrdiff_t *Record)
{
    QvlVec2 (*Call)(QvlVec2, QvlVec2) = (QvlVec2 (*)(QvlVec2, QvlVec2))Function;
    QvlVec2 Left;
    QvlVec2 Right;
    for (ptrdiff_t I = 0; I < Count; ++I) {
        if (I == 0 || Steps[0] != 0)
            LoadFloats(&Left.X, Data[0] + I * Steps[0], 2, Record[0]);
        if (I == 0 || Steps[1] != 0)
            LoadFloats(&Right.X, Data[1] + I * Steps[1], 2, Record[2]);
        QvlVec2 Result = Call(Left, Right);
        StoreFloats(Data[2] + I * Steps[2], &Result.X, 2, Record[4]);
    }
}

QVL_NP_EXPORT int qvl_np_QVL_DivideVec2(void (*Function)(void), int Axes, const ptrdiff_t *Shape,
                                    char *const *Data, const ptrdiff_t *Strides)
{
    return Walk(RowDivideVec2, Function, 3, Axes, Shape, Data, Strides);
}

/* QvlVec3 QVL_DivideVec3(QvlVec3 Left, QvlVec3 Right) */
static void RowDivideVec3(void (*Function)(void), ptrdiff_t Count, char **Data,
                          const ptrdiff_t *Steps, const ptrdiff_t *Record)
{
    QvlVec3 (*Call)(QvlVec3, QvlVec3) = (QvlVec3 (*)(QvlVec3, QvlVec3))Function;
    QvlVec3 Left;
    QvlVec3 Right;
    for (ptrdiff_t I = 0; I < Count; ++I) {
        if (I == 0 || Steps[0] != 0)
            LoadFloats(&Left.X, Data[0] + I * Steps[0], 3, Record[0]);
        if (I == 0 || Steps[1] != 0)
            LoadFloats(&Right.X, Data[1] + I * Steps[1], 3, Record[2]);
        QvlVec3 Result = Call(Left, Right);
        StoreFloats(Data[2] + I * Steps[2], &Result.X, 3, Record[4]);
    }
}

QVL_NP_EXPORT int qvl_np_QVL_DivideVec3(void (*Function)(void), int Axes, const ptrdiff_t *Shape,
                                    char *const *Data, const ptrdiff_t *Strides)
{
    return Walk(RowDivideVec3, Function, 3, Axes, Shape, Data, Strides);
}

/* QvlVec4 QVL_DivideVec4(QvlVec4 Left, QvlVec4 Right) */
static void RowDivideVec4(void (*Function)(void), ptrdiff_t Count, char **Data,
                          const ptrdiff_t *Steps, const ptrdiff_t *Record)
{
    QvlVec4 (*Call)(QvlVec4, QvlVec4) = (QvlVec4 (*)(QvlVec4, QvlVec4))Function;
    QvlVec4 Left;
    QvlVec4 Right;
    for (ptrdiff_t I = 0; I < Count; ++I) {
        if (I == 0 || Steps[0] != 0)
            LoadFloats(&Left.X, Data[0] + I * Steps[0], 4, Record[0]);
        if (I == 0 || Steps[1] != 0)
            LoadFloats(&Right.X, Data[1] + I * Steps[1], 4, Record[2]);
        QvlVec4 Result = Call(Left, Right);
        StoreFloats(Data[2] + I * Steps[2], &Result.X, 4, Record[4]);
    }
}

QVL_NP_EXPORT int qvl_np_QVL_DivideVec4(void (*Function)(void), int Axes, const ptrdiff_t *Shape,
                                    char *const *Data, const ptrdiff_t *Strides)
{
    return Walk(RowDivideVec4, Function, 3, Axes, Shape, Data, Strides);
}

/* QvlVec2 QVL_DivideVec2f(QvlVec2 Left, float Scalar) */
static void RowDivideVec2f(void (*Function)(void), ptrdiff_t Count, char **Data,
                           const ptrdiff_t *Steps, const ptrdiff_t *Record)
{
    QvlVec2 (*Call)(QvlVec2, float) = (QvlVec2 (*)(QvlVec2, float))Function;
    QvlVec2 Left;
    float Scalar;
    for (ptrdiff_t I = 0; I < Count; ++I) {
        if (I == 0 || Steps[0] != 0)
            LoadFloats(&Left.X, Data[0] + I * Steps[0], 2, Record[0]);
        if (I == 0 || Steps[1] != 0)
            memcpy(&Scalar, Data[1] + I * Steps[1], sizeof Scalar);
        QvlVec2 Result = Call(Left, Scalar);
        StoreFloats(Data[2] + I * Steps[2], &Result.X, 2, Record[4]);
    }
}

QVL_NP_EXPORT int qvl_np_QVL_DivideVec2f(void (*Function)(void), int Axes, const ptrdiff_t *Shape,
                                     char *const *Data, const ptrdiff_t *Strides)
{
    return Walk(RowDivideVec2f, Function, 3, Axes, Shape, Data, Strides);
}

/* QvlVec3 QVL_DivideVec3f(QvlVec3 Left, float Scalar) */
static void RowDivideVec3f(void (*Function)(void), ptrdiff_t Count, char **Data,
                           const ptrdiff_t *Steps, const ptrdiff_t *Record)
{
    QvlVec3 (*Call)(QvlVec3, float) = (QvlVec3 (*)(QvlVec3, float))Function;
    QvlVec3 Left;
    float Scalar;
    for (ptrdiff_t I = 0; I < Count; ++I) {
        if (I == 0 || Steps[0] != 0)
            LoadFloats(&Left.X, Data[0] + I * Steps[0], 3, Record[0]);
        if (I == 0 || Steps[1] != 0)
            memcpy(&Scalar, Data[1] + I * Steps[1], sizeof Scalar);
        QvlVec3 Result = Call(Left, Scalar);
        StoreFloats(Data[2] + I * Steps[2], &Result.X, 3, Record[4]);
    }
}

QVL_NP_EXPORT int qvl_np_QVL_DivideVec3f(void (*Function)(void), int Axes, const ptrdiff_t *Shape,
                                     char *const *Data, const ptrdiff_t *Strides)
{
    return Walk(RowDivideVec3f, Function, 3, Axes, Shape, Data, Strides);
}

/* QvlVec4 QVL_DivideVec4f(QvlVec4 Left, float Scalar) */
static void RowDivideVec4f(void (*Function)(void), ptrdiff_t Count, char **Data,
                           const ptrdiff_t *Steps, const ptrdiff_t *Record)
{
    QvlVec4 (*Call)(QvlVec4, float) = (QvlVec4 (*)(QvlVec4, float))Function;
    QvlVec4 Left;
    float Scalar;
    for (ptrdiff_t I = 0; I < Count; ++I) {
        if (I == 0 || Steps[0] != 0)
            LoadFloats(&Left.X, Data[0] + I * Steps[0], 4, Record[0]);
        if (I == 0 || Steps[1] != 0)
            memcpy(&Scalar, Data[1] + I * Steps[1], sizeof Scalar);
        QvlVec4 Result = Call(Left, Scalar);
        StoreFloats(Data[2] + I * Steps[2], &Result.X, 4, Record[4]);
    }
}

QVL_NP_EXPORT int qvl_np_QVL_DivideVec4f(void (*Function)(void), int Axes, const ptrdiff_t *Shape,
                                     char *const *Data, const ptrdiff_t *Strides)
{
    return Walk(RowDivideVec4f, Function, 3, Axes, Shape, Data, Strides);
}

/* QvlBool QVL_EqualsVec2(QvlVec2 Left, QvlVec2 Right) */
static void RowEqualsVec2(void (*Function)(void), ptrdiff_t Count, char **Data,
                          const ptrdiff_t *Steps, const ptrdiff_t *Record)
{
    QvlBool (*Call)(QvlVec2, QvlVec2) = (QvlBool (*)(QvlVec2, QvlVec2))Function;
    QvlVec2 Left;
    QvlVec2 Right;
    for (ptrdiff_t I = 0; I < Count; ++I) {
        if (I == 0 || Steps[0] != 0)
            LoadFloats(&Left.X, Data[0] + I * Steps[0], 2, Record[0]);
        if (I == 0 || Steps[1] != 0)
            LoadFloats(&Right.X, Data[1] + I * Steps[1], 2, Record[2]);
        QvlBool Result = Call(Left, Right);
        *(unsigned char *)(Data[2] + I * Steps[2]) = (unsigned char)(Result != 0);
    }
}

QVL_NP_EXPORT int qvl_np_QVL_EqualsVec2(void (*Function)(void), int Axes, const ptrdiff_t *Shape,
                                    char *const *Data, const ptrdiff_t *Strides)
{
    return Walk(RowEqualsVec2, Function, 3, Axes, Shape, Data, Strides);
}

/* QvlBool QVL_EqualsVec3(QvlVec3 Left, QvlVec3 Right) */
static void RowEqualsVec3(void (*Function)(void), ptrdiff_t Count, char **Data,
                          const ptrdiff_t *Steps, const ptrdiff_t *Record)
{
    QvlBool (*Call)(QvlVec3, QvlVec3) = (QvlBool (*)(QvlVec3, QvlVec3))Function;
    QvlVec3 Left;
    QvlVec3 Right;
    for (ptrdiff_t I = 0; I < Count; ++I) {
        if (I == 0 || Steps[0] != 0)
            LoadFloats(&Left.X, Data[0] + I * Steps[0], 3, Record[0]);
        if (I == 0 || Steps[1] != 0)
            LoadFloats(&Right.X, Data[1] + I * Steps[1], 3, Record[2]);
        QvlBool Result = Call(Left, Right);
        *(unsigned char *)(Data[2] + I * Steps[2]) = (unsigned char)(Result != 0);
    }
}

QVL_NP_EXPORT int qvl_np_QVL_EqualsVec3(void (*Function)(void), int Axes, const ptrdiff_t *Shape,
                                    char *const *Data, const ptrdiff_t *Strides)
{
    return Walk(RowEqualsVec3, Function, 3, Axes, Shape, Data, Strides);
}

/* QvlBool QVL_EqualsVec4(QvlVec4 Left, QvlVec4 Right) */
static void RowEqualsVec4(void (*Function)(void), ptrdiff_t Count, char **Data,
                          const ptrdiff_t *Steps, const ptrdiff_t *Record)
{
    QvlBool (*Call)(QvlVec4, QvlVec4) = (QvlBool (*)(QvlVec4, QvlVec4))Function;
    QvlVec4 Left;
    QvlVec4 Right;
    for (ptrdiff_t I = 0; I < Count; ++I) {
        if (I == 0 || Steps[0] != 0)
            LoadFloats(&Left.X, Data[0] + I * Steps[0], 4, Record[0]);
        if (I == 0 || Steps[1] != 0)
            LoadFloats(&Right.X, Data[1] + I * Steps[1], 4, Record[2]);
        QvlBool Result = Call(Left, Right);
        *(unsigned char *)(Data[2] + I * Steps[2]) = (unsigned char)(Result != 0);
    }
}

QVL_NP_EXPORT int qvl_np_QVL_EqualsVec4(void (*Function)(void), int Axes, const ptrdiff_t *Shape,
                                    char *const *Data, const ptrdiff_t *Strides)
{
    return Walk(RowEqualsVec4, Function, 3, Axes, Shape, Data, Strides);
}

/* float QVL_DotVec2(QvlVec2 Left, QvlVec2 Right) */
static void RowDotVec2(void (*Function)(void), ptrdiff_t Count, char **Data,
                       const ptrdiff_t *Steps, const ptrdiff_t *Record)
{
    float (*Call)(QvlVec2, QvlVec2) = (float (*)(QvlVec2, QvlVec2))Function;
    QvlVec2 Left;
    QvlVec2 Right;
    for (ptrdiff_t I = 0; I < Count; ++I) {
        if (I == 0 || Steps[0] != 0)
            LoadFloats(&Left.X, Data[0] + I * Steps[0], 2, Record[0]);
        if (I == 0 || Steps[1] != 0)
            LoadFloats(&Right.X, Data[1] + I * Steps[1], 2, Record[2]);
        float Result = Call(Left, Right);
        memcpy(Data[2] + I * Steps[2], &Result, sizeof Result);
    }
}

QVL_NP_EXPORT int qvl_np_QVL_DotVec2(void (*Function)(void), int Axes, const ptrdiff_t *Shape,
                                 char *const *Data, const ptrdiff_t *Strides)
{
    return Walk(RowDotVec2, Function, 3, Axes, Shape, Data, Strides);
}

/* float QVL_DotVec3(QvlVec3 Left, QvlVec3 Right) */
static void RowDotVec3(void (*Function)(void), ptrdiff_t Count, char **Data,
                       const ptrdiff_t *Steps, const ptrdiff_t *Record)
{
    float (*Call)(QvlVec3, QvlVec3) = (float (*)(QvlVec3, QvlVec3))Function;
    QvlVec3 Left;
    QvlVec3 Right;
    for (ptrdiff_t I = 0; I < Count; ++I) {
        if (I == 0 || Steps[0] != 0)
            LoadFloats(&Left.X, Data[0] + I * Steps[0], 3, Record[0]);
        if (I == 0 || Steps[1] != 0)
            LoadFloats(&Right.X, Data[1] + I * Steps[1], 3, Record[2]);
        float Result = Call(Left, Right);
        memcpy(Data[2] + I * Steps[2], &Result, sizeof Result);
    }
}

QVL_NP_EXPORT int qvl_np_QVL_DotVec3(void (*Function)(void), int Axes, const ptrdiff_t *Shape,
                                 char *const *Data, const ptrdiff_t *Strides)
{
    return Walk(RowDotVec3, Function, 3, Axes, Shape, Data, Strides);
}

/* float QVL_DotVec4(QvlVec4 Left, QvlVec4 Right) */
static void RowDotVec4(void (*Function)(void), ptrdiff_t Count, char **Data,
                       const ptrdiff_t *Steps, const ptrdiff_t *Record)
{
    float (*Call)(QvlVec4, QvlVec4) = (float (*)(QvlVec4, QvlVec4))Function;
    QvlVec4 Left;
    QvlVec4 Right;
    for (ptrdiff_t I = 0; I < Count; ++I) {
        if (I == 0 || Steps[0] != 0)
            LoadFloats(&Left.X, Data[0] + I * Steps[0], 4, Record[0]);
        if (I == 0 || Steps[1] != 0)
            LoadFloats(&Right.X, Data[1] + I * Steps[1], 4, Record[2]);
        float Result = Call(Left, Right);
        memcpy(Data[2] + I * Steps[2], &Result, sizeof Result);
    }
}

QVL_NP_EXPORT int qvl_np_QVL_DotVec4(void (*Function)(void), int Axes, const ptrdiff_t *Shape,
                                 char *const *Data, const ptrdiff_t *Strides)
{
    return Walk(RowDotVec4, Function, 3, Axes, Shape, Data, Strides);
}

/* QvlVec3 QVL_Cross(QvlVec3 Left, QvlVec3 Right) */
static void RowCross(void (*Function)(void), ptrdiff_t Count, char **Data,
                     const ptrdiff_t *Steps, const ptrdiff_t *Record)
{
    QvlVec3 (*Call)(QvlVec3, QvlVec3) = (QvlVec3 (*)(QvlVec3, QvlVec3))Function;
    QvlVec3 Left;
    QvlVec3 Right;
    for (ptrdiff_t I = 0; I < Count; ++I) {
        if (I == 0 || Steps[0] != 0)
            LoadFloats(&Left.X, Data[0] + I * Steps[0], 3, Record[0]);
        if (I == 0 || Steps[1] != 0)
            LoadFloats(&Right.X, Data[1] + I * Steps[1], 3, Record[2]);
        QvlVec3 Result = Call(Left, Right);
        StoreFloats(Data[2] + I * Steps[2], &Result.X, 3, Record[4]);
    }
}

QVL_NP_EXPORT int qvl_np_QVL_Cross(void (*Function)(void), int Axes, const ptrdiff_t *Shape,
                               char *const *Data, const ptrdiff_t *Strides)
{
    return Walk(RowCross, Function, 3, Axes, Shape, Data, Strides);
}

/* float QVL_LengthSquaredVec2(QvlVec2 Vector) */
static void RowLengthSquaredVec2(void (*Function)(void), ptrdiff_t Count, char **Data,
                                 const ptrdiff_t *Steps, const ptrdiff_t *Record)
{
    float (*Call)(QvlVec2) = (float (*)(QvlVec2))Function;
    QvlVec2 Vector;
    for (ptrdiff_t I = 0; I < Count; ++I) {
        if (I == 0 || Steps[0] != 0)
            LoadFloats(&Vector.X, Data[0] + I * Steps[0], 2, Record[0]);
        float Result = Call(Vector);
        memcpy(Data[1] + I * Steps[1], &Result, sizeof Result);
    }
}

QVL_NP_EXPORT int qvl_np_QVL_LengthSquaredVec2(void (*Function)(void), int Axes, const ptrdiff_t *Shape,
                                           char *const *Data, const ptrdiff_t *Strides)
{
    return Walk(RowLengthSquaredVec2, Function, 2, Axes, Shape, Data, Strides);
}

/* float QVL_LengthSquaredVec3(QvlVec3 Vector) */
static void RowLengthSquaredVec3(void (*Function)(void), ptrdiff_t Count, char **Data,
                                 const ptrdiff_t *Steps, const ptrdiff_t *Record)
{
    float (*Call)(QvlVec3) = (float (*)(QvlVec3))Function;
    QvlVec3 Vector;
    for (ptrdiff_t I = 0; I < Count; ++I) {
        if (I == 0 || Steps[0] != 0)
            LoadFloats(&Vector.X, Data[0] + I * Steps[0], 3, Record[0]);
        float Result = Call(Vector);
        memcpy(Data[1] + I * Steps[1], &Result, sizeof Result);
    }
}

QVL_NP_EXPORT int qvl_np_QVL_LengthSquaredVec3(void (*Function)(void), int Axes, const ptrdiff_t *Shape,
                                           char *const *Data, const ptrdiff_t *Strides)
{
    return Walk(RowLengthSquaredVec3, Function, 2, Axes, Shape, Data, Strides);
}

/* float QVL_LengthSquaredVec4(QvlVec4 Vector) */
static void RowLengthSquaredVec4(void (*Function)(void), ptrdiff_t Count, char **Data,
                                 const ptrdiff_t *Steps, const ptrdiff_t *Record)
{
    float (*Call)(QvlVec4) = (float (*)(QvlVec4))Function;
    QvlVec4 Vector;
    for (ptrdiff_t I = 0; I < Count; ++I) {
        if (I == 0 || Steps[0] != 0)
            LoadFloats(&Vector.X, Data[0] + I * Steps[0], 4, Record[0]);
        float Result = Call(Vector);
        memcpy(Data[1] + I * Steps[1], &Result, sizeof Result);
    }
}

QVL_NP_EXPORT int qvl_np_QVL_LengthSquaredVec4(void (*Function)(void), int Axes, const ptrdiff_t *Shape,
                                           char *const *Data, const ptrdiff_t *Strides)
{
    return Walk(RowLengthSquaredVec4, Function, 2, Axes, Shape, Data, Strides);
}

/* float QVL_LengthVec2(QvlVec2 Vector) */
static void RowLengthVec2(void (*Function)(void), ptrdiff_t Count, char **Data,
                          const ptrdiff_t *Steps, const ptrdiff_t *Record)
{
    float (*Call)(QvlVec2) = (float (*)(QvlVec2))Function;
    QvlVec2 Vector;
    for (ptrdiff_t I = 0; I < Count; ++I) {
        if (I == 0 || Steps[0] != 0)
            LoadFloats(&Vector.X, Data[0] + I * Steps[0], 2, Record[0]);
        float Result = Call(Vector);
        memcpy(Data[1] + I * Steps[1], &Result, sizeof Result);
    }
}

QVL_NP_EXPORT int qvl_np_QVL_LengthVec2(void (*Function)(void), int Axes, const ptrdiff_t *Shape,
                                    char *const *Data, const ptrdiff_t *Strides)
{
    return Walk(RowLengthVec2, Function, 2, Axes, Shape, Data, Strides);
}

/* float QVL_LengthVec3(QvlVec3 Vector) */
static void RowLengthVec3(void (*Function)(void), ptrdiff_t Count, char **Data,
                          const ptrdiff_t *Steps, const ptrdiff_t *Record)
{
    float (*Call)(QvlVec3) = (float (*)(QvlVec3))Function;
    QvlVec3 Vector;
    for (ptrdiff_t I = 0; I < Count; ++I) {
        if (I == 0 || Steps[0] != 0)
            LoadFloats(&Vector.X, Data[0] + I * Steps[0], 3, Record[0]);
        float Result = Call(Vector);
        memcpy(Data[1] + I * Steps[1], &Result, sizeof Result);
    }
}

QVL_NP_EXPORT int qvl_np_QVL_LengthVec3(void (*Function)(void), int Axes, const ptrdiff_t *Shape,
                                    char *const *Data, const ptrdiff_t *Strides)
{
    return Walk(RowLengthVec3, Function, 2, Axes, Shape, Data, Strides);
}

/* float QVL_LengthVec4(QvlVec4 Vector) */
static void RowLengthVec4(void (*Function)(void), ptrdiff_t Count, char **Data,
                          const ptrdiff_t *Steps, const ptrdiff_t *Record)
{
    float (*Call)(QvlVec4) = (float (*)(QvlVec4))Function;
    QvlVec4 Vector;
    for (ptrdiff_t I = 0; I < Count; ++I) {
        if (I == 0 || Steps[0] != 0)
            LoadFloats(&Vector.X, Data[0] + I * Steps[0], 4, Record[0]);
        float Result = Call(Vector);
        memcpy(Data[1] + I * Steps[1], &Result, sizeof Result);
    }
}

QVL_NP_EXPORT int qvl_np_QVL_LengthVec4(void (*Function)(void), int Axes, const ptrdiff_t *Shape,
                                    char *const *Data, const ptrdiff_t *Strides)
{
    return Walk(RowLengthVec4, Function, 2, Axes, Shape, Data, Strides);
}

/* QvlVec2 QVL_NormalizeVec2(QvlVec2 Vector) */
static void RowNormalizeVec2(void (*Function)(void), ptrdiff_t Count, char **Data,
                             const ptrdiff_t *Steps, const ptrdiff_t *Record)
{
    QvlVec2 (*Call)(QvlVec2) = (QvlVec2 (*)(QvlVec2))Function;
    QvlVec2 Vector;
    for (ptrdiff_t I = 0; I < Count; ++I) {
        if (I == 0 || Steps[0] != 0)
            LoadFloats(&Vector.X, Data[0] + I * Steps[0], 2, Record[0]);
        QvlVec2 Result = Call(Vector);
        StoreFloats(Data[1] + I * Steps[1], &Result.X, 2, Record[2]);
    }
}

QVL_NP_EXPORT int qvl_np_QVL_NormalizeVec2(void (*Function)(void), int Axes, const ptrdiff_t *Shape,
                                       char *const *Data, const ptrdiff_t *Strides)
{
    return Walk(RowNormalizeVec2, Function, 2, Axes, Shape, Data, Strides);
}

/* QvlVec3 QVL_NormalizeVec3(QvlVec3 Vector) */
static void RowNormalizeVec3(void (*Function)(void), ptrdiff_t Count, char **Data,
                             const ptrdiff_t *Steps, const ptrdiff_t *Record)
{
    QvlVec3 (*Call)(QvlVec3) = (QvlVec3 (*)(QvlVec3))Function;
    QvlVec3 Vector;
    for (ptrdiff_t I = 0; I < Count; ++I) {
        if (I == 0 || Steps[0] != 0)
            LoadFloats(&Vector.X, Data[0] + I * Steps[0], 3, Record[0]);
        QvlVec3 Result = Call(Vector);
        StoreFloats(Data[1] + I * Steps[1], &Result.X, 3, Record[2]);
    }
}

QVL_NP_EXPORT int qvl_np_QVL_NormalizeVec3(void (*Function)(void), int Axes, const ptrdiff_t *Shape,
                                       char *const *Data, const ptrdiff_t *Strides)
{
    return Walk(RowNormalizeVec3, Function, 2, Axes, Shape, Data, Strides);
}

/* QvlVec4 QVL_NormalizeVec4(QvlVec4 Vector) */
static void RowNormalizeVec4(void (*Function)(void), ptrdiff_t Count, char **Data,
                             const ptrdiff_t *Steps, const ptrdiff_t *Record)
{
    QvlVec4 (*Call)(QvlVec4) = (QvlVec4 (*)(QvlVec4))Function;
    QvlVec4 Vector;
    for (ptrdiff_t I = 0; I < Count; ++I) {
        if (I == 0 || Steps[0] != 0)
            LoadFloats(&Vector.X, Data[0] + I * Steps[0], 4, Record[0]);
        QvlVec4 Result = Call(Vector);
        StoreFloats(Data[1] + I * Steps[1], &Result.X, 4, Record[2]);
    }
}

QVL_NP_EXPORT int qvl_np_QVL_NormalizeVec4(void (*Function)(void), int Axes, const ptrdiff_t *Shape,
                                       char *const *Data, const ptrdiff_t *Strides)
{
    return Walk(RowNormalizeVec4, Function, 2, Axes, Shape, Data, Strides);
}

/* QvlMat4 QVL_Mat4(void) */
static void RowMat4(void (*Function)(void), ptrdiff_t Count, char **Data,
                    const ptrdiff_t *Steps, const ptrdiff_t *Record)
{
    QvlMat4 (*Call)(void) = (QvlMat4 (*)(void))Function;
    for (ptrdiff_t I = 0; I < Count; ++I) {
        QvlMat4 Result = Call();
        StoreMat4(Data[0] + I * Steps[0], &Result, Record[0], Record[1]);
    }
}

QVL_NP_EXPORT int qvl_np_QVL_Mat4(void (*Function)(void), int Axes, const ptrdiff_t *Shape,
                              char *const *Data, const ptrdiff_t *Strides)
{
    return Walk(RowMat4, Function, 1, Axes, Shape, Data, Strides);
}

/* QvlMat4 QVL_Mat4d(float Diagonal) */
static void RowMat4d(void (*Function)(void), ptrdiff_t Count, char **Data,
                     const ptrdiff_t *Steps, const ptrdiff_t *Record)
{
    QvlMat4 (*Call)(float) = (QvlMat4 (*)(float))Function;
    float Diagonal;
    for (ptrdiff_t I = 0; I < Count; ++I) {
        if (I == 0 || Steps[0] != 0)
            memcpy(&Diagonal, Data[0] + I * Steps[0], sizeof Diagonal);
        QvlMat4 Result = Call(Diagonal);
        StoreMat4(Data[1] + I * Steps[1], &Result, Record[2], Record[3]);
    }
}

QVL_NP_EXPORT int qvl_np_QVL_Mat4d(void (*Function)(void), int Axes, const ptrdiff_t *Shape,
                               char *const *Data, const ptrdiff_t *Strides)
{
    return Walk(RowMat4d, Function, 2, Axes, Shape, Data, Strides);
}

/* QvlMat4 QVL_AddMat4(QvlMat4 Left, QvlMat4 Right) */
static void RowAddMat4(void (*Function)(void), ptrdiff_t Count, char **Data,
                       const ptrdiff_t *Steps, const ptrdiff_t *Record)
{
    QvlMat4 (*Call)(QvlMat4, QvlMat4) = (QvlMat4 (*)(QvlMat4, QvlMat4))Function;
    QvlMat4 Left;
    QvlMat4 Right;
    for (ptrdiff_t I = 0; I < Count; ++I) {
        if (I == 0 || Steps[0] != 0)
            LoadMat4(&Left, Data[0] + I * Steps[0], Record[0], Record[1]);
        if (I == 0 || Steps[1] != 0)
            LoadMat4(&Right, Data[1] + I * Steps[1], Record[2], Record[3]);
        QvlMat4 Result = Call(Left, Right);
        StoreMat4(Data[2] + I * Steps[2], &Result, Record[4], Record[5]);
    }
}

QVL_NP_EXPORT int qvl_np_QVL_AddMat4(void (*Function)(void), int Axes, const ptrdiff_t *Shape,
                                 char *const *Data, const ptrdiff_t *Strides)
{
    return Walk(RowAddMat4, Function, 3, Axes, Shape, Data, Strides);
}

/* QvlMat4 QVL_SubtractMat4(QvlMat4 Left, QvlMat4 Right) */
static void RowSubtractMat4(void (*Function)(void), ptrdiff_t Count, char **Data,
                            const ptrdiff_t *Steps, const ptrdiff_t *Record)
{
    QvlMat4 (*Call)(QvlMat4, QvlMat4) = (QvlMat4 (*)(QvlMat4, QvlMat4))Function;
    QvlMat4 Left;
    QvlMat4 Right;
    for (ptrdiff_t I = 0; I < Count; ++I) {
        if (I == 0 || Steps[0] != 0)
            LoadMat4(&Left, Data[0] + I * Steps[0], Record[0], Record[1]);
        if (I == 0 || Steps[1] != 0)
            LoadMat4(&Right, Data[1] + I * Steps[1], Record[2], Record[3]);
        QvlMat4 Result = Call(Left, Right);
        StoreMat4(Data[2] + I * Steps[2], &Result, Record[4], Record[5]);
    }
}

QVL_NP_EXPORT int qvl_np_QVL_SubtractMat4(void (*Function)(void), int Axes, const ptrdiff_t *Shape,
                                      char *const *Data, const ptrdiff_t *Strides)
{
    return Walk(RowSubtractMat4, Function, 3, Axes, Shape, Data, Strides);
}

/* QvlMat4 QVL_MultiplyMat4(QvlMat4 Left, QvlMat4 Right) */
static void RowMultiplyMat4(void (*Function)(void), ptrdiff_t Count, char **Data,
                            const ptrdiff_t *Steps, const ptrdiff_t *Record)
{
    QvlMat4 (*Call)(QvlMat4, QvlMat4) = (QvlMat4 (*)(QvlMat4, QvlMat4))Function;
    QvlMat4 Left;
    QvlMat4 Right;
    for (ptrdiff_t I = 0; I < Count; ++I) {
        if (I == 0 || Steps[0] != 0)
            LoadMat4(&Left, Data[0] + I * Steps[0], Record[0], Record[1]);
        if (I == 0 || Steps[1] != 0)
            LoadMat4(&Right, Data[1] + I * Steps[1], Record[2], Record[3]);
        QvlMat4 Result = Call(Left, Right);
        StoreMat4(Data[2] + I * Steps[2], &Result, Record[4], Record[5]);
    }
}

QVL_NP_EXPORT int qvl_np_QVL_MultiplyMat4(void (*Function)(void), int Axes, const ptrdiff_t *Shape,
                                      char *const *Data, const ptrdiff_t *Strides)
{
    return Walk(RowMultiplyMat4, Function, 3, Axes, Shape, Data, Strides);
}

/* QvlMat4 QVL_MultiplyMat4f(QvlMat4 Matrix, float Scalar) */
static void RowMultiplyMat4f(void (*Function)(void), ptrdiff_t Count, char **Data,
                             const ptrdiff_t *Steps, const ptrdiff_t *Record)
{
    QvlMat4 (*Call)(QvlMat4, float) = (QvlMat4 (*)(QvlMat4, float))Function;
    QvlMat4 Matrix;
    float Scalar;
    for (ptrdiff_t I = 0; I < Count; ++I) {
        if (I == 0 || Steps[0] != 0)
            LoadMat4(&Matrix, Data[0] + I * Steps[0], Record[0], Record[1]);
        if (I == 0 || Steps[1] != 0)
            memcpy(&Scalar, Data[1] + I * Steps[1], sizeof Scalar);
        QvlMat4 Result = Call(Matrix, Scalar);
        StoreMat4(Data[2] + I * Steps[2], &Result, Record[4], Record[5]);
    }
}

QVL_NP_EXPORT int qvl_np_QVL_MultiplyMat4f(void (*Function)(void), int Axes, const ptrdiff_t *Shape,
                                       char *const *Data, const ptrdiff_t *Strides)
{
    return Walk(RowMultiplyMat4f, Function, 3, Axes, Shape, Data, Strides);
}

/* QvlVec4 QVL_MultiplyMat4ByVec4(QvlMat4 Matrix, QvlVec4 Vector) */
static void RowMultiplyMat4ByVec4(void (*Function)(void), ptrdiff_t Count, char **Data,
                                  const ptrdiff_t *Steps, const ptrdiff_t *Record)
{
    QvlVec4 (*Call)(QvlMat4, QvlVec4) = (QvlVec4 (*)(QvlMat4, QvlVec4))Function;
    QvlMat4 Matrix;
    QvlVec4 Vector;
    for (ptrdiff_t I = 0; I < Count; ++I) {
        if (I == 0 || Steps[0] != 0)
            LoadMat4(&Matrix, Data[0] + I * Steps[0], Record[0], Record[1]);
        if (I == 0 || Steps[1] != 0)
            LoadFloats(&Vector.X, Data[1] + I * Steps[1], 4, Record[2]);
        QvlVec4 Result = Call(Matrix, Vector);
        StoreFloats(Data[2] + I * Steps[2], &Result.X, 4, Record[4]);
    }
}

QVL_NP_EXPORT int qvl_np_QVL_MultiplyMat4ByVec4(void (*Function)(void), int Axes, const ptrdiff_t *Shape,
                                            char *const *Data, const ptrdiff_t *Strides)
{
    return Walk(RowMultiplyMat4ByVec4, Function, 3, Axes, Shape, Data, Strides);
}

/* QvlMat4 QVL_DivideMat4f(QvlMat4 Matrix, float Scalar) */
static void RowDivideMat4f(void (*Function)(void), ptrdiff_t Count, char **Data,
                           const ptrdiff_t *Steps, const ptrdiff_t *Record)
{
    QvlMat4 (*Call)(QvlMat4, float) = (QvlMat4 (*)(QvlMat4, float))Function;
    QvlMat4 Matrix;
    float Scalar;
    for (ptrdiff_t I = 0; I < Count; ++I) {
        if (I == 0 || Steps[0] != 0)
            LoadMat4(&Matrix, Data[0] + I * Steps[0], Record[0], Record[1]);
        if (I == 0 || Steps[1] != 0)
            memcpy(&Scalar, Data[1] + I * Steps[1], sizeof Scalar);
        QvlMat4 Result = Call(Matrix, Scalar);
        StoreMat4(Data[2] + I * Steps[2], &Result, Record[4], Record[5]);
    }
}

QVL_NP_EXPORT int qvl_np_QVL_DivideMat4f(void (*Function)(void), int Axes, const ptrdiff_t *Shape,
                                     char *const *Data, const ptrdiff_t *Strides)
{
    return Walk(RowDivideMat4f, Function, 3, Axes, Shape, Data, Strides);
}

/* QvlMat4 QVL_Transpose(QvlMat4 Matrix) */
static void RowTranspose(void (*Function)(void), ptrdiff_t Count, char **Data,
                         const ptrdiff_t *Steps, const ptrdiff_t *Record)
{
    QvlMat4 (*Call)(QvlMat4) = (QvlMat4 (*)(QvlMat4))Function;
    QvlMat4 Matrix;
    for (ptrdiff_t I = 0; I < Count; ++I) {
        if (I == 0 || Steps[0] != 0)
            LoadMat4(&Matrix, Data[0] + I * Steps[0], Record[0], Record[1]);
        QvlMat4 Result = Call(Matrix);
        StoreMat4(Data[1] + I * Steps[1], &Result, Record[2], Record[3]);
    }
}

QVL_NP_EXPORT int qvl_np_QVL_Transpose(void (*Function)(void), int Axes, const ptrdiff_t *Shape,
                                   char *const *Data, const ptrdiff_t *Strides)
{
    return Walk(RowTranspose, Function, 2, Axes, Shape, Data, Strides);
}

/* QvlMat4 QVL_Orthographic(float Left, float Right, float Bottom, float Top, float Near, float Far) */
static void RowOrthographic(void (*Function)(void), ptrdiff_t Count, char **Data,
                            const ptrdiff_t *Steps, const ptrdiff_t *Record)
{
    QvlMat4 (*Call)(float, float, float, float, float, float) = (QvlMat4 (*)(float, float, float, float, float, float))Function;
    float Left;
    float Right;
    float Bottom;
    float Top;
    float Near;
    float Far;
    for (ptrdiff_t I = 0; I < Count; ++I) {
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

QVL_NP_EXPORT int qvl_np_QVL_Orthographic(void (*Function)(void), int Axes, const ptrdiff_t *Shape,
                                      char *const *Data, const ptrdiff_t *Strides)
{
    return Walk(RowOrthographic, Function, 7, Axes, Shape, Data, Strides);
}

/* QvlMat4 QVL_Perspective(float FOV, float AspectRatio, float Near, float Far) */
static void RowPerspective(void (*Function)(void), ptrdiff_t Count, char **Data,
                           const ptrdiff_t *Steps, const ptrdiff_t *Record)
{
    QvlMat4 (*Call)(float, float, float, float) = (QvlMat4 (*)(float, float, float, float))Function;
    float FOV;
    float AspectRatio;
    float Near;
    float Far;
    for (ptrdiff_t I = 0; I < Count; ++I) {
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

QVL_NP_EXPORT int qvl_np_QVL_Perspective(void (*Function)(void), int Axes, const ptrdiff_t *Shape,
                                     char *const *Data, const ptrdiff_t *Strides)
{
    return Walk(RowPerspective, Function, 5, Axes, Shape, Data, Strides);
}

/* QvlMat4 QVL_Translate(QvlVec3 Translation) */
static void RowTranslate(void (*Function)(void), ptrdiff_t Count, char **Data,
                         const ptrdiff_t *Steps, const ptrdiff_t *Record)
{
    QvlMat4 (*Call)(QvlVec3) = (QvlMat4 (*)(QvlVec3))Function;
    QvlVec3 Translation;
    for (ptrdiff_t I = 0; I < Count; ++I) {
        if (I == 0 || Steps[0] != 0)
            LoadFloats(&Translation.X, Data[0] + I * Steps[0], 3, Record[0]);
        QvlMat4 Result = Call(Translation);
        StoreMat4(Data[1] + I * Steps[1], &Result, Record[2], Record[3]);
    }
}

QVL_NP_EXPORT int qvl_np_QVL_Translate(void (*Function)(void), int Axes, const ptrdiff_t *Shape,
                                   char *const *Data, const ptrdiff_t *Strides)
{
    return Walk(RowTranslate, Function, 2, Axes, Shape, Data, Strides);
}

/* QvlMat4 QVL_Rotate(float Angle, QvlVec3 Axis) */
static void RowRotate(void (*Function)(void), ptrdiff_t Count, char **Data,
                      const ptrdiff_t *Steps, const ptrdiff_t *Record)
{
    QvlMat4 (*Call)(float, QvlVec3) = (QvlMat4 (*)(float, QvlVec3))Function;
    float Angle;
    QvlVec3 Axis;
    for (ptrdiff_t I = 0; I < Count; ++I) {
        if (I == 0 || Steps[0] != 0)
            memcpy(&Angle, Data[0] + I * Steps[0], sizeof Angle);
        if (I == 0 || Steps[1] != 0)
            LoadFloats(&Axis.X, Data[1] + I * Steps[1], 3, Record[2]);
        QvlMat4 Result = Call(Angle, Axis);
        StoreMat4(Data[2] + I * Steps[2], &Result, Record[4], Record[5]);
    }
}

QVL_NP_EXPORT int qvl_np_QVL_Rotate(void (*Function)(void), int Axes, const ptrdiff_t *Shape,
                                char *const *Data, const ptrdiff_t *Strides)
{
    return Walk(RowRotate, Function, 3, Axes, Shape, Data, Strides);
}

/* QvlMat4 QVL_Scale(QvlVec3 Scale) */
static void RowScale(void (*Function)(void), ptrdiff_t Count, char **Data,
                     const ptrdiff_t *Steps, const ptrdiff_t *Record)
{
    QvlMat4 (*Call)(QvlVec3) = (QvlMat4 (*)(QvlVec3))Function;
    QvlVec3 Scale;
    for (ptrdiff_t I = 0; I < Count; ++I) {
        if (I == 0 || Steps[0] != 0)
            LoadFloats(&Scale.X, Data[0] + I * Steps[0], 3, Record[0]);
        QvlMat4 Result = Call(Scale);
        StoreMat4(Data[1] + I * Steps[1], &Result, Record[2], Record[3]);
    }
}

QVL_NP_EXPORT int qvl_np_QVL_Scale(void (*Function)(void), int Axes, const ptrdiff_t *Shape,
                               char *const *Data, const ptrdiff_t *Strides)
{
    return Walk(RowScale, Function, 2, Axes, Shape, Data, Strides);
}

/* QvlMat4 QVL_LookAt(QvlVec3 Eye, QvlVec3 Center, QvlVec3 Up) */
static void RowLookAt(void (*Function)(void), ptrdiff_t Count, char **Data,
                      const ptrdiff_t *Steps, const ptrdiff_t *Record)
{
    QvlMat4 (*Call)(QvlVec3, QvlVec3, QvlVec3) = (QvlMat4 (*)(QvlVec3, QvlVec3, QvlVec3))Function;
    QvlVec3 Eye;
    QvlVec3 Center;
    QvlVec3 Up;
    for (ptrdiff_t I = 0; I < Count; ++I) {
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

QVL_NP_EXPORT int qvl_np_QVL_LookAt(void (*Function)(void), int Axes, const ptrdiff_t *Shape,
                                char *const *Data, const ptrdiff_t *Strides)
{
    return Walk(RowLookAt, Function, 4, Axes, Shape, Data, Strides);
}

/* QvlQuaternion QVL_Quaternion(float X, float Y, float Z, float W) */
static void RowQuaternion(void (*Function)(void), ptrdiff_t Count, char **Data,
                          const ptrdiff_t *Steps, const ptrdiff_t *Record)
{
    QvlQuaternion (*Call)(float, float, float, float) = (QvlQuaternion (*)(float, float, float, float))Function;
    float X;
    float Y;
    float Z;
    float W;
    for (ptrdiff_t I = 0; I < Count; ++I) {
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

QVL_NP_EXPORT int qvl_np_QVL_Quaternion(void (*Function)(void), int Axes, const ptrdiff_t *Shape,
                                    char *const *Data, const ptrdiff_t *Strides)
{
    return Walk(RowQuaternion, Function, 5, Axes, Shape, Data, Strides);
}

/* QvlQuaternion QVL_QuaternionV4(QvlVec4 Vector) */
static void RowQuaternionV4(void (*Function)(void), ptrdiff_t Count, char **Data,
                            const ptrdiff_t *Steps, const ptrdiff_t *Record)
{
    QvlQuaternion (*Call)(QvlVec4) = (QvlQuaternion (*)(QvlVec4))Function;
    QvlVec4 Vector;
    for (ptrdiff_t I = 0; I < Count; ++I) {
        if (I == 0 || Steps[0] != 0)
            LoadFloats(&Vector.X, Data[0] + I * Steps[0], 4, Record[0]);
        QvlQuaternion Result = Call(Vector);
        StoreFloats(Data[1] + I * Steps[1], &Result.X, 4, Record[2]);
    }
}

QVL_NP_EXPORT int qvl_np_QVL_QuaternionV4(void (*Function)(void), int Axes, const ptrdiff_t *Shape,
                                      char *const *Data, const ptrdiff_t *Strides)
{
    return Walk(RowQuaternionV4, Function, 2, Axes, Shape, Data, Strides);
}

/* QvlQuaternion QVL_AddQuaternion(QvlQuaternion Left, QvlQuaternion Right) */
static void RowAddQuaternion(void (*Function)(void), ptrdiff_t Count, char **Data,
                             const ptrdiff_t *Steps, const ptrdiff_t *Record)
{
    QvlQuaternion (*Call)(QvlQuaternion, QvlQuaternion) = (QvlQuaternion (*)(QvlQuaternion, QvlQuaternion))Function;
    QvlQuaternion Left;
    QvlQuaternion Right;
    for (ptrdiff_t I = 0; I < Count; ++I) {
        if (I == 0 || Steps[0] != 0)
            LoadFloats(&Left.X, Data[0] + I * Steps[0], 4, Record[0]);
        if (I == 0 || Steps[1] != 0)
            LoadFloats(&Right.X, Data[1] + I * Steps[1], 4, Record[2]);
        QvlQuaternion Result = Call(Left, Right);
        StoreFloats(Data[2] + I * Steps[2], &Result.X, 4, Record[4]);
    }
}

QVL_NP_EXPORT int qvl_np_QVL_AddQuaternion(void (*Function)(void), int Axes, const ptrdiff_t *Shape,
                                       char *const *Data, const ptrdiff_t *Strides)
{
    return Walk(RowAddQuaternion, Function, 3, Axes, Shape, Data, Strides);
}

/* QvlQuaternion QVL_SubtractQuaternion(QvlQuaternion Left, QvlQuaternion Right) */
static void RowSubtractQuaternion(void (*Function)(void), ptrdiff_t Count, char **Data,
                                  const ptrdiff_t *Steps, const ptrdiff_t *Record)
{
    QvlQuaternion (*Call)(QvlQuaternion, QvlQuaternion) = (QvlQuaternion (*)(QvlQuaternion, QvlQuaternion))Function;
    QvlQuaternion Left;
    QvlQuaternion Right;
    for (ptrdiff_t I = 0; I < Count; ++I) {
        if (I == 0 || Steps[0] != 0)
            LoadFloats(&Left.X, Data[0] + I * Steps[0], 4, Record[0]);
        if (I == 0 || Steps[1] != 0)
            LoadFloats(&Right.X, Data[1] + I * Steps[1], 4, Record[2]);
        QvlQuaternion Result = Call(Left, Right);
        StoreFloats(Data[2] + I * Steps[2], &Result.X, 4, Record[4]);
    }
}

QVL_NP_EXPORT int qvl_np_QVL_SubtractQuaternion(void (*Function)(void), int Axes, const ptrdiff_t *Shape,
                                            char *const *Data, const ptrdiff_t *Strides)
{
    return Walk(RowSubtractQuaternion, Function, 3, Axes, Shape, Data, Strides);
}

/* QvlQuaternion QVL_MultiplyQuaternion(QvlQuaternion Left, QvlQuaternion Right) */
static void RowMultiplyQuaternion(void (*Function)(void), ptrdiff_t Count, char **Data,
                                  const ptrdiff_t *Steps, const ptrdiff_t *Record)
{
    QvlQuaternion (*Call)(QvlQuaternion, QvlQuaternion) = (QvlQuaternion (*)(QvlQuaternion, QvlQuaternion))Function;
    QvlQuaternion Left;
    QvlQuaternion Right;
    for (ptrdiff_t I = 0; I < Count; ++I) {
        if (I == 0 || Steps[0] != 0)
            LoadFloats(&Left.X, Data[0] + I * Steps[0], 4, Record[0]);
        if (I == 0 || Steps[1] != 0)
            LoadFloats(&Right.X, Data[1] + I * Steps[1], 4, Record[2]);
        QvlQuaternion Result = Call(Left, Right);
        StoreFloats(Data[2] + I * Steps[2], &Result.X, 4, Record[4]);
    }
}

QVL_NP_EXPORT int qvl_np_QVL_MultiplyQuaternion(void (*Function)(void), int Axes, const ptrdiff_t *Shape,
                                            char *const *Data, const ptrdiff_t *Strides)
{
    return Walk(RowMultiplyQuaternion, Function, 3, Axes, Shape, Data, Strides);
}

/* QvlQuaternion QVL_MultiplyQuaternionF(QvlQuaternion Left, float Scalar) */
static void RowMultiplyQuaternionF(void (*Function)(void), ptrdiff_t Count, char **Data,
                                   const ptrdiff_t *Steps, const ptrdiff_t *Record)
{
    QvlQuaternion (*Call)(QvlQuaternion, float) = (QvlQuaternion (*)(QvlQuaternion, float))Function;
    QvlQuaternion Left;
    float Scalar;
    for (ptrdiff_t I = 0; I < Count; ++I) {
        if (I == 0 || Steps[0] != 0)
            LoadFloats(&Left.X, Data[0] + I * Steps[0], 4, Record[0]);
        if (I == 0 || Steps[1] != 0)
            memcpy(&Scalar, Data[1] + I * Steps[1], sizeof Scalar);
        QvlQuaternion Result = Call(Left, Scalar);
        StoreFloats(Data[2] + I * Steps[2], &Result.X, 4, Record[4]);
    }
}

QVL_NP_EXPORT int qvl_np_QVL_MultiplyQuaternionF(void (*Function)(void), int Axes, const ptrdiff_t *Shape,
                                             char *const *Data, const ptrdiff_t *Strides)
{
    return Walk(RowMultiplyQuaternionF, Function, 3, Axes, Shape, Data, Strides);
}

/* QvlQuaternion QVL_DivideQuaternionF(QvlQuaternion Left, float Scalar) */
static void RowDivideQuaternionF(void (*Function)(void), ptrdiff_t Count, char **Data,
                                 const ptrdiff_t *Steps, const ptrdiff_t *Record)
{
    QvlQuaternion (*Call)(QvlQuaternion, float) = (QvlQuaternion (*)(QvlQuaternion, float))Function;
    QvlQuaternion Left;
    float Scalar;
    for (ptrdiff_t I = 0; I < Count; ++I) {
        if (I == 0 || Steps[0] != 0)
            LoadFloats(&Left.X, Data[0] + I * Steps[0], 4, Record[0]);
        if (I == 0 || Steps[1] != 0)
            memcpy(&Scalar, Data[1] + I * Steps[1], sizeof Scalar);
        QvlQuaternion Result = Call(Left, Scalar);
        StoreFloats(Data[2] + I * Steps[2], &Result.X, 4, Record[4]);
    }
}

QVL_NP_EXPORT int qvl_np_QVL_DivideQuaternionF(void (*Function)(void), int Axes, const ptrdiff_t *Shape,
                                           char *const *Data, const ptrdiff_t *Strides)
{
    return Walk(RowDivideQuaternionF, Function, 3, Axes, Shape, Data, Strides);
}

/* float QVL_DotQuaternion(QvlQuaternion Left, QvlQuaternion Right) */
static void RowDotQuaternion(void (*Function)(void), ptrdiff_t Count, char **Data,
                             const ptrdiff_t *Steps, const ptrdiff_t *Record)
{
    float (*Call)(QvlQuaternion, QvlQuaternion) = (float (*)(QvlQuaternion, QvlQuaternion))Function;
    QvlQuaternion Left;
    QvlQuaternion Right;
    for (ptrdiff_t I = 0; I < Count; ++I) {
        if (I == 0 || Steps[0] != 0)
            LoadFloats(&Left.X, Data[0] + I * Steps[0], 4, Record[0]);
        if (I == 0 || Steps[1] != 0)
            LoadFloats(&Right.X, Data[1] + I * Steps[1], 4, Record[2]);
        float Result = Call(Left, Right);
        memcpy(Data[2] + I * Steps[2], &Result, sizeof Result);
    }
}

QVL_NP_EXPORT int qvl_np_QVL_DotQuaternion(void (*Function)(void), int Axes, const ptrdiff_t *Shape,
                                       char *const *Data, const ptrdiff_t *Strides)
{
    return Walk(RowDotQuaternion, Function, 3, Axes, Shape, Data, Strides);
}

/* QvlQuaternion QVL_InverseQuaternion(QvlQuaternion Left) */
static void RowInverseQuaternion(void (*Function)(void), ptrdiff_t Count, char **Data,
                                 const ptrdiff_t *Steps, const ptrdiff_t *Record)
{
    QvlQuaternion (*Call)(QvlQuaternion) = (QvlQuaternion (*)(QvlQuaternion))Function;
    QvlQuaternion Left;
    for (ptrdiff_t I = 0; I < Count; ++I) {
        if (I == 0 || Steps[0] != 0)
            LoadFloats(&Left.X, Data[0] + I * Steps[0], 4, Record[0]);
        QvlQuaternion Result = Call(Left);
        StoreFloats(Data[1] + I * Steps[1], &Result.X, 4, Record[2]);
    }
}

QVL_NP_EXPORT int qvl_np_QVL_InverseQuaternion(void (*Function)(void), int Axes, const ptrdiff_t *Shape,
                                           char *const *Data, const ptrdiff_t *Strides)
{
    return Walk(RowInverseQuaternion, Function, 2, Axes, Shape, Data, Strides);
}

/* QvlQuaternion QVL_NormalizeQuaternion(QvlQuaternion Left) */
static void RowNormalizeQuaternion(void (*Function)(void), ptrdiff_t Count, char **Data,
                                   const ptrdiff_t *Steps, const ptrdiff_t *Record)
{
    QvlQuaternion (*Call)(QvlQuaternion) = (QvlQuaternion (*)(QvlQuaternion))Function;
    QvlQuaternion Left;
    for (ptrdiff_t I = 0; I < Count; ++I) {
        if (I == 0 || Steps[0] != 0)
            LoadFloats(&Left.X, Data[0] + I * Steps[0], 4, Record[0]);
        QvlQuaternion Result = Call(Left);
        StoreFloats(Data[1] + I * Steps[1], &Result.X, 4, Record[2]);
    }
}

QVL_NP_EXPORT int qvl_np_QVL_NormalizeQuaternion(void (*Function)(void), int Axes, const ptrdiff_t *Shape,
                                             char *const *Data, const ptrdiff_t *Strides)
{
    return Walk(RowNormalizeQuaternion, Function, 2, Axes, Shape, Data, Strides);
}

/* QvlQuaternion QVL_NLerp(QvlQuaternion Left, float Time, QvlQuaternion Right) */
static void RowNLerp(void (*Function)(void), ptrdiff_t Count, char **Data,
                     const ptrdiff_t *Steps, const ptrdiff_t *Record)
{
    QvlQuaternion (*Call)(QvlQuaternion, float, QvlQuaternion) = (QvlQuaternion (*)(QvlQuaternion, float, QvlQuaternion))Function;
    QvlQuaternion Left;
    float Time;
    QvlQuaternion Right;
    for (ptrdiff_t I = 0; I < Count; ++I) {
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

QVL_NP_EXPORT int qvl_np_QVL_NLerp(void (*Function)(void), int Axes, const ptrdiff_t *Shape,
                               char *const *Data, const ptrdiff_t *Strides)
{
    return Walk(RowNLerp, Function, 4, Axes, Shape, Data, Strides);
}

/* QvlQuaternion QVL_Slerp(QvlQuaternion Left, float Time, QvlQuaternion Right) */
static void RowSlerp(void (*Function)(void), ptrdiff_t Count, char **Data,
                     const ptrdiff_t *Steps, const ptrdiff_t *Record)
{
    QvlQuaternion (*Call)(QvlQuaternion, float, QvlQuaternion) = (QvlQuaternion (*)(QvlQuaternion, float, QvlQuaternion))Function;
    QvlQuaternion Left;
    float Time;
    QvlQuaternion Right;
    for (ptrdiff_t I = 0; I < Count; ++I) {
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

QVL_NP_EXPORT int qvl_np_QVL_Slerp(void (*Function)(void), int Axes, const ptrdiff_t *Shape,
                               char *const *Data, const ptrdiff_t *Strides)
{
    return Walk(RowSlerp, Function, 4, Axes, Shape, Data, Strides);
}

/* QvlMat4 QVL_QuaternionToMat4(QvlQuaternion Left) */
static void RowQuaternionToMat4(void (*Function)(void), ptrdiff_t Count, char **Data,
                                const ptrdiff_t *Steps, const ptrdiff_t *Record)
{
    QvlMat4 (*Call)(QvlQuaternion) = (QvlMat4 (*)(QvlQuaternion))Function;
    QvlQuaternion Left;
    for (ptrdiff_t I = 0; I < Count; ++I) {
        if (I == 0 || Steps[0] != 0)
            LoadFloats(&Left.X, Data[0] + I * Steps[0], 4, Record[0]);
        QvlMat4 Result = Call(Left);
        StoreMat4(Data[1] + I * Steps[1], &Result, Record[2], Record[3]);
    }
}

QVL_NP_EXPORT int qvl_np_QVL_QuaternionToMat4(void (*Function)(void), int Axes, const ptrdiff_t *Shape,
                                          char *const *Data, const ptrdiff_t *Strides)
{
    return Walk(RowQuaternionToMat4, Function, 2, Axes, Shape, Data, Strides);
}

/* QvlQuaternion QVL_QuaternionFromAxisAngle(QvlVec3 Axis, float Angle) */
static void RowQuaternionFromAxisAngle(void (*Function)(void), ptrdiff_t Count, char **Data,
                                       const ptrdiff_t *Steps, const ptrdiff_t *Record)
{
    QvlQuaternion (*Call)(QvlVec3, float) = (QvlQuaternion (*)(QvlVec3, float))Function;
    QvlVec3 Axis;
    float Angle;
    for (ptrdiff_t I = 0; I < Count; ++I) {
        if (I == 0 || Steps[0] != 0)
            LoadFloats(&Axis.X, Data[0] + I * Steps[0], 3, Record[0]);
        if (I == 0 || Steps[1] != 0)
            memcpy(&Angle, Data[1] + I * Steps[1], sizeof Angle);
        QvlQuaternion Result = Call(Axis, Angle);
        StoreFloats(Data[2] + I * Steps[2], &Result.X, 4, Record[4]);
    }
}

QVL_NP_EXPORT int qvl_np_QVL_QuaternionFromAxisAngle(void (*Function)(void), int Axes, const ptrdiff_t *Shape,
                                                 char *const *Data, const ptrdiff_t *Strides)
{
    return Walk(RowQuaternionFromAxisAngle, Function, 3, Axes, Shape, Data, Strides);
}
