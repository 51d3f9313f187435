// The functions of src/qvl-functions.def, in its order. Generated from the list by
// tools/generate.py: change the list and run `python3 tools/generate.py` instead of
// editing this file; the test generated_files_current fails while the two disagree.

/// The number of exported functions.
pub const FUNCTION_COUNT: usize = 84;

extern "C" {
    // Scalar
    pub fn QVL_SinF(Angle: f32) -> f32;
    pub fn QVL_CosF(Angle: f32) -> f32;
    pub fn QVL_TanF(Angle: f32) -> f32;
    pub fn QVL_ACosF(Value: f32) -> f32;
    pub fn QVL_ATanF(Value: f32) -> f32;
    pub fn QVL_ExpF(Value: f32) -> f32;
    pub fn QVL_LogF(Value: f32) -> f32;
    pub fn QVL_ToRadians(Degrees: f32) -> f32;
    pub fn QVL_SquareRootF(Value: f32) -> f32;
    pub fn QVL_RSquareRootF(Value: f32) -> f32;
    pub fn QVL_Power(Base: f32, Exponent: i32) -> f32;
    pub fn QVL_PowerF(Base: f32, Exponent: f32) -> f32;
    pub fn QVL_Lerp(A: f32, Time: f32, B: f32) -> f32;
    pub fn QVL_Clamp(Min: f32, Value: f32, Max: f32) -> f32;

    // VectorConstructors
    pub fn QVL_Vec2(X: f32, Y: f32) -> QvlVec2;
    pub fn QVL_Vec2i(X: i32, Y: i32) -> QvlVec2;
    pub fn QVL_Vec3(X: f32, Y: f32, Z: f32) -> QvlVec3;
    pub fn QVL_Vec3i(X: i32, Y: i32, Z: i32) -> QvlVec3;
    pub fn QVL_Vec4(X: f32, Y: f32, Z: f32, W: f32) -> QvlVec4;
    pub fn QVL_Vec4i(X: i32, Y: i32, Z: i32, W: i32) -> QvlVec4;
    pub fn QVL_Vec4v(Vector: QvlVec3, W: f32) -> QvlVec4;

    // VectorArithmetic
    pub fn QVL_AddVec2(Left: QvlVec2, Right: QvlVec2) -> QvlVec2;
    pub fn QVL_AddVec3(Left: QvlVec3, Right: QvlVec3) -> QvlVec3;
    pub fn QVL_AddVec4(Left: QvlVec4, Right: QvlVec4) -> QvlVec4;
    pub fn QVL_SubtractVec2(Left: QvlVec2, Right: QvlVec2) -> QvlVec2;
    pub fn QVL_SubtractVec3(Left: QvlVec3, Right: QvlVec3) -> QvlVec3;
    pub fn QVL_SubtractVec4(Left: QvlVec4, Right: QvlVec4) -> QvlVec4;
    pub fn QVL_MultiplyVec2(Left: QvlVec2, Right: QvlVec2) -> QvlVec2;
    pub fn QVL_MultiplyVec3(Left: QvlVec3, Right: QvlVec3) -> QvlVec3;
    pub fn QVL_MultiplyVec4(Left: QvlVec4, Right: QvlVec4) -> QvlVec4;
    pub fn QVL_MultiplyVec2f(Left: QvlVec2, Scalar: f32) -> QvlVec2;
    pub fn QVL_MultiplyVec3f(Left: QvlVec3, Scalar: f32) -> QvlVec3;
    pub fn QVL_MultiplyVec4f(Left: QvlVec4, Scalar: f32) -> QvlVec4;
    pub fn QVL_DivideVec2(Left: QvlVec2, Right: QvlVec2) -> QvlVec2;
    pub fn QVL_DivideVec3(Left: QvlVec3, Right: QvlVec3) -> QvlVec3;
    pub fn QVL_DivideVec4(Left: QvlVec4, Right: QvlVec4) -> QvlVec4;
    pub fn QVL_DivideVec2f(Left: QvlVec2, Scalar: f32) -> QvlVec2;
    pub fn QVL_DivideVec3f(Left: QvlVec3, Scalar: f32) -> QvlVec3;
    pub fn QVL_DivideVec4f(Left: QvlVec4, Scalar: f32) -> QvlVec4;
    pub fn QVL_EqualsVec2(Left: QvlVec2, Right: QvlVec2) -> QvlBool;
    pub fn QVL_EqualsVec3(Left: QvlVec3, Right: QvlVec3) -> QvlBool;
    pub fn QVL_EqualsVec4(Left: QvlVec4, Right: QvlVec4) -> QvlBool;

    // VectorGeometry
    pub fn QVL_DotVec2(Left: QvlVec2, Right: QvlVec2) -> f32;
    pub fn QVL_DotVec3(Left: QvlVec3, Right: QvlVec3) -> f32;
    pub fn QVL_DotVec4(Left: QvlVec4, Right: QvlVec4) -> f32;
    pub fn QVL_Cross(Left: QvlVec3, Right: QvlVec3) -> QvlVec3;
    pub fn QVL_LengthSquaredVec2(Vector: QvlVec2) -> f32;
    pub fn QVL_LengthSquaredVec3(Vector: QvlVec3) -> f32;
    pub fn QVL_LengthSquaredVec4(Vector: QvlVec4) -> f32;
    pub fn QVL_LengthVec2(Vector: QvlVec2) -> f32;
    pub fn QVL_LengthVec3(Vector: QvlVec3) -> f32;
    pub fn QVL_LengthVec4(Vector: QvlVec4) -> f32;
    pub fn QVL_NormalizeVec2(Vector: QvlVec2) -> QvlVec2;
    pub fn QVL_NormalizeVec3(Vector: QvlVec3) -> QvlVec3;
    pub fn QVL_NormalizeVec4(Vector: QvlVec4) -> QvlVec4;

    // MatrixArithmetic
    pub fn QVL_Mat4() -> QvlMat4;
    pub fn QVL_Mat4d(Diagonal: f32) -> QvlMat4;
    pub fn QVL_AddMat4(Left: QvlMat4, Right: QvlMat4) -> QvlMat4;
    pub fn QVL_SubtractMat4(Left: QvlMat4, Right: QvlMat4) -> QvlMat4;
    pub fn QVL_MultiplyMat4(Left: QvlMat4, Right: QvlMat4) -> QvlMat4;
    pub fn QVL_MultiplyMat4f(Matrix: QvlMat4, Scalar: f32) -> QvlMat4;
    pub fn QVL_MultiplyMat4ByVec4(Matrix: QvlMat4, Vector: QvlVec4) -> QvlVec4;
    pub fn QVL_DivideMat4f(Matrix: QvlMat4, Scalar: f32) -> QvlMat4;
    pub fn QVL_Transpose(Matrix: QvlMat4) -> QvlMat4;

    // Projections
    pub fn QVL_Orthographic(
        Left: f32,
        Right: f32,
        Bottom: f32,
        Top: f32,
        Near: f32,
        Far: f32,
    ) -> QvlMat4;
    pub fn QVL_Perspective(FOV: f32, AspectRatio: f32, Near: f32, Far: f32) -> QvlMat4;

    // Transforms
    pub fn QVL_Translate(Translation: QvlVec3) -> QvlMat4;
    pub fn QVL_Rotate(Angle: f32, Axis: QvlVec3) -> QvlMat4;
    pub fn QVL_Scale(Scale: QvlVec3) -> QvlMat4;
    pub fn QVL_LookAt(Eye: QvlVec3, Center: QvlVec3, Up: QvlVec3) -> QvlMat4;

    // QuaternionArithmetic
    pub fn QVL_Quaternion(X: f32, Y: f32, Z: f32, W: f32) -> QvlQuaternion;
    pub fn QVL_QuaternionV4(Vector: QvlVec4) -> QvlQuaternion;
    pub fn QVL_AddQuaternion(Left: QvlQuaternion, Right: QvlQuaternion) -> QvlQuaternion;
    pub fn QVL_SubtractQuaternion(Left: QvlQuaternion, Right: QvlQuaternion) -> QvlQuaternion;
    pub fn QVL_MultiplyQuaternion(Left: QvlQuaternion, Right: QvlQuaternion) -> QvlQuaternion;
    pub fn QVL_MultiplyQuaternionF(Left: QvlQuaternion, Scalar: f32) -> QvlQuaternion;
    pub fn QVL_DivideQuaternionF(Left: QvlQuaternion, Scalar: f32) -> QvlQuaternion;
    pub fn QVL_DotQuaternion(Left: QvlQuaternion, Right: QvlQuaternion) -> f32;
    pub fn QVL_InverseQuaternion(Left: QvlQuaternion) -> QvlQuaternion;
    pub fn QVL_NormalizeQuaternion(Left: QvlQuaternion) -> QvlQuaternion;

    // QuaternionInterpolation
    pub fn QVL_NLerp(Left: QvlQuaternion, Time: f32, Right: QvlQuaternion) -> QvlQuaternion;
    pub fn QVL_Slerp(Left: QvlQuaternion, Time: f32, Right: QvlQuaternion) -> QvlQuaternion;
    pub fn QVL_QuaternionToMat4(Left: QvlQuaternion) -> QvlMat4;
    pub fn QVL_QuaternionFromAxisAngle(Axis: QvlVec3, Angle: f32) -> QvlQuaternion;
}

/// Expands to `callback! { (Family, QVL_Name, Result, (Parameter: Type, ...)), ... }` with
/// every function of the list, in its order: the list itself, for code that needs one entry
/// per function (call tables, symbol checks). The records are named through this crate.
///
/// ```
/// macro_rules! names {
///     ($(($family:ident, $name:ident, $result:ty, ($($parameter:ident: $type:ty),*))),* $(,)?) => {
///         [$(stringify!($name)),*]
///     };
/// }
/// let names = qvl_sys::for_each_function!(names);
/// assert_eq!(names.len(), qvl_sys::FUNCTION_COUNT);
/// assert_eq!(names[0], "QVL_SinF");
/// ```
#[macro_export]
macro_rules! for_each_function {
    ($callback:ident) => {
        $callback! {
            (Scalar, QVL_SinF, f32, (Angle: f32)),
            (Scalar, QVL_CosF, f32, (Angle: f32)),
            (Scalar, QVL_TanF, f32, (Angle: f32)),
            (Scalar, QVL_ACosF, f32, (Value: f32)),
            (Scalar, QVL_ATanF, f32, (Value: f32)),
            (Scalar, QVL_ExpF, f32, (Value: f32)),
            (Scalar, QVL_LogF, f32, (Value: f32)),
            (Scalar, QVL_ToRadians, f32, (Degrees: f32)),
            (Scalar, QVL_SquareRootF, f32, (Value: f32)),
            (Scalar, QVL_RSquareRootF, f32, (Value: f32)),
            (Scalar, QVL_Power, f32, (Base: f32, Exponent: i32)),
            (Scalar, QVL_PowerF, f32, (Base: f32, Exponent: f32)),
            (Scalar, QVL_Lerp, f32, (A: f32, Time: f32, B: f32)),
            (Scalar, QVL_Clamp, f32, (Min: f32, Value: f32, Max: f32)),
            (VectorConstructors, QVL_Vec2, $crate::QvlVec2, (X: f32, Y: f32)),
            (VectorConstructors, QVL_Vec2i, $crate::QvlVec2, (X: i32, Y: i32)),
            (VectorConstructors, QVL_Vec3, $crate::QvlVec3, (X: f32, Y: f32, Z: f32)),
            (VectorConstructors, QVL_Vec3i, $crate::QvlVec3, (X: i32, Y: i32, Z: i32)),
            (VectorConstructors, QVL_Vec4, $crate::QvlVec4, (X: f32, Y: f32, Z: f32, W: f32)),
            (VectorConstructors, QVL_Vec4i, $crate::QvlVec4, (X: i32, Y: i32, Z: i32, W: i32)),
            (VectorConstructors, QVL_Vec4v, $crate::QvlVec4, (Vector: $crate::QvlVec3, W: f32)),
            (VectorArithmetic, QVL_AddVec2, $crate::QvlVec2, (Left: $crate::QvlVec2, Right: $crate::QvlVec2)),
            (VectorArithmetic, QVL_AddVec3, $crate::QvlVec3, (Left: $crate::QvlVec3, Right: $crate::QvlVec3)),
            (VectorArithmetic, QVL_AddVec4, $crate::QvlVec4, (Left: $crate::QvlVec4, Right: $crate::QvlVec4)),
            (VectorArithmetic, QVL_SubtractVec2, $crate::QvlVec2, (Left: $crate::QvlVec2, Right: $crate::QvlVec2)),
            (VectorArithmetic, QVL_SubtractVec3, $crate::QvlVec3, (Left: $crate::QvlVec3, Right: $crate::QvlVec3)),
            (VectorArithmetic, QVL_SubtractVec4, $crate::QvlVec4, (Left: $crate::QvlVec4, Right: $crate::QvlVec4)),
            (VectorArithmetic, QVL_MultiplyVec2, $crate::QvlVec2, (Left: $crate::QvlVec2, Right: $crate::QvlVec2)),
            (VectorArithmetic, QVL_MultiplyVec3, $crate::QvlVec3, (Left: $crate::QvlVec3, Right: $crate::QvlVec3)),
            (VectorArithmetic, QVL_MultiplyVec4, $crate::QvlVec4, (Left: $crate::QvlVec4, Right: $crate::QvlVec4)),
            (VectorArithmetic, QVL_MultiplyVec2f, $crate::QvlVec2, (Left: $crate::QvlVec2, Scalar: f32)),
            (VectorArithmetic, QVL_MultiplyVec3f, $crate::QvlVec3, (Left: $crate::QvlVec3, Scalar: f32)),
            (VectorArithmetic, QVL_MultiplyVec4f, $crate::QvlVec4, (Left: $crate::QvlVec4, Scalar: f32)),
            (VectorArithmetic, QVL_DivideVec2, $crate::QvlVec2, (Left: $crate::QvlVec2, Right: $crate::QvlVec2)),
            (VectorArithmetic, QVL_DivideVec3, $crate::QvlVec3, (Left: $crate::QvlVec3, Right: $crate::QvlVec3)),
            (VectorArithmetic, QVL_DivideVec4, $crate::QvlVec4, (Left: $crate::QvlVec4, Right: $crate::QvlVec4)),
            (VectorArithmetic, QVL_DivideVec2f, $crate::QvlVec2, (Left: $crate::QvlVec2, Scalar: f32)),
            (VectorArithmetic, QVL_DivideVec3f, $crate::QvlVec3, (Left: $crate::QvlVec3, Scalar: f32)),
            (VectorArithmetic, QVL_DivideVec4f, $crate::QvlVec4, (Left: $crate::QvlVec4, Scalar: f32)),
            (VectorArithmetic, QVL_EqualsVec2, $crate::QvlBool, (Left: $crate::QvlVec2, Right: $crate::QvlVec2)),
            (VectorArithmetic, QVL_EqualsVec3, $crate::QvlBool, (Left: $crate::QvlVec3, Right: $crate::QvlVec3)),
            (VectorArithmetic, QVL_EqualsVec4, $crate::QvlBool, (Left: $crate::QvlVec4, Right: $crate::QvlVec4)),
            (VectorGeometry, QVL_DotVec2, f32, (Left: $crate::QvlVec2, Right: $crate::QvlVec2)),
            (VectorGeometry, QVL_DotVec3, f32, (Left: $crate::QvlVec3, Right: $crate::QvlVec3)),
            (VectorGeometry, QVL_DotVec4, f32, (Left: $crate::QvlVec4, Right: $crate::QvlVec4)),
            (VectorGeometry, QVL_Cross, $crate::QvlVec3, (Left: $crate::QvlVec3, Right: $crate::QvlVec3)),
            (VectorGeometry, QVL_LengthSquaredVec2, f32, (Vector: $crate::QvlVec2)),
            (VectorGeometry, QVL_LengthSquaredVec3, f32, (Vector: $crate::QvlVec3)),
            (VectorGeometry, QVL_LengthSquaredVec4, f32, (Vector: $crate::QvlVec4)),
            (VectorGeometry, QVL_LengthVec2, f32, (Vector: $crate::QvlVec2)),
            (VectorGeometry, QVL_LengthVec3, f32, (Vector: $crate::QvlVec3)),
            (VectorGeometry, QVL_LengthVec4, f32, (Vector: $crate::QvlVec4)),
            (VectorGeometry, QVL_NormalizeVec2, $crate::QvlVec2, (Vector: $crate::QvlVec2)),
            (VectorGeometry, QVL_NormalizeVec3, $crate::QvlVec3, (Vector: $crate::QvlVec3)),
            (VectorGeometry, QVL_NormalizeVec4, $crate::QvlVec4, (Vector: $crate::QvlVec4)),
            (MatrixArithmetic, QVL_Mat4, $crate::QvlMat4, ()),
            (MatrixArithmetic, QVL_Mat4d, $crate::QvlMat4, (Diagonal: f32)),
            (MatrixArithmetic, QVL_AddMat4, $crate::QvlMat4, (Left: $crate::QvlMat4, Right: $crate::QvlMat4)),
            (MatrixArithmetic, QVL_SubtractMat4, $crate::QvlMat4, (Left: $crate::QvlMat4, Right: $crate::QvlMat4)),
            (MatrixArithmetic, QVL_MultiplyMat4, $crate::QvlMat4, (Left: $crate::QvlMat4, Right: $crate::QvlMat4)),
            (MatrixArithmetic, QVL_MultiplyMat4f, $crate::QvlMat4, (Matrix: $crate::QvlMat4, Scalar: f32)),
            (MatrixArithmetic, QVL_MultiplyMat4ByVec4, $crate::QvlVec4, (Matrix: $crate::QvlMat4, Vector: $crate::QvlVec4)),
            (MatrixArithmetic, QVL_DivideMat4f, $crate::QvlMat4, (Matrix: $crate::QvlMat4, Scalar: f32)),
            (MatrixArithmetic, QVL_Transpose, $crate::QvlMat4, (Matrix: $crate::QvlMat4)),
            (Projections, QVL_Orthographic, $crate::QvlMat4, (Left: f32, Right: f32, Bottom: f32, Top: f32, Near: f32, Far: f32)),
            (Projections, QVL_Perspective, $crate::QvlMat4, (FOV: f32, AspectRatio: f32, Near: f32, Far: f32)),
            (Transforms, QVL_Translate, $crate::QvlMat4, (Translation: $crate::QvlVec3)),
            (Transforms, QVL_Rotate, $crate::QvlMat4, (Angle: f32, Axis: $crate::QvlVec3)),
            (Transforms, QVL_Scale, $crate::QvlMat4, (Scale: $crate::QvlVec3)),
            (Transforms, QVL_LookAt, $crate::QvlMat4, (Eye: $crate::QvlVec3, Center: $crate::QvlVec3, Up: $crate::QvlVec3)),
            (QuaternionArithmetic, QVL_Quaternion, $crate::QvlQuaternion, (X: f32, Y: f32, Z: f32, W: f32)),
            (QuaternionArithmetic, QVL_QuaternionV4, $crate::QvlQuaternion, (Vector: $crate::QvlVec4)),
            (QuaternionArithmetic, QVL_AddQuaternion, $crate::QvlQuaternion, (Left: $crate::QvlQuaternion, Right: $crate::QvlQuaternion)),
            (QuaternionArithmetic, QVL_SubtractQuaternion, $crate::QvlQuaternion, (Left: $crate::QvlQuaternion, Right: $crate::QvlQuaternion)),
            (QuaternionArithmetic, QVL_MultiplyQuaternion, $crate::QvlQuaternion, (Left: $crate::QvlQuaternion, Right: $crate::QvlQuaternion)),
            (QuaternionArithmetic, QVL_MultiplyQuaternionF, $crate::QvlQuaternion, (Left: $crate::QvlQuaternion, Scalar: f32)),
            (QuaternionArithmetic, QVL_DivideQuaternionF, $crate::QvlQuaternion, (Left: $crate::QvlQuaternion, Scalar: f32)),
            (QuaternionArithmetic, QVL_DotQuaternion, f32, (Left: $crate::QvlQuaternion, Right: $crate::QvlQuaternion)),
            (QuaternionArithmetic, QVL_InverseQuaternion, $crate::QvlQuaternion, (Left: $crate::QvlQuaternion)),
            (QuaternionArithmetic, QVL_NormalizeQuaternion, $crate::QvlQuaternion, (Left: $crate::QvlQuaternion)),
            (QuaternionInterpolation, QVL_NLerp, $crate::QvlQuaternion, (Left: $crate::QvlQuaternion, Time: f32, Right: $crate::QvlQuaternion)),
            (QuaternionInterpolation, QVL_Slerp, $crate::QvlQuaternion, (Left: $crate::QvlQuaternion, Time: f32, Right: $crate::QvlQuaternion)),
            (QuaternionInterpolation, QVL_QuaternionToMat4, $crate::QvlMat4, (Left: $crate::QvlQuaternion)),
            (QuaternionInterpolation, QVL_QuaternionFromAxisAngle, $crate::QvlQuaternion, (Axis: $crate::QvlVec3, Angle: f32)),
        }
    };
}
