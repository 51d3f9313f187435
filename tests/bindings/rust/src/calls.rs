// Generated from src/qvl-functions.def and the bindings' forms (tools/generate/forms.py) by
// tools/generate.py: do not edit. Regenerate with: python3 tools/generate.py
//
// One arm per function of the list: its arguments taken in the library's order, then every
// Rust form of it that docs/bindings.md gives, in the documented order of its arguments, each
// result pushed with its label ("rust" for the first form, "rust:2" and on for the others).

use qvl::{Mat4, Quaternion, Vec2, Vec3, Vec4};
use std::ops::Not as _;

use super::{Arguments, Words};

/// Pushes the results of `name`'s forms on `words` to `out`; false for a name that
/// is not listed.
// One arm per function of the list, generated: its length is the list's.
#[allow(clippy::too_many_lines)]
pub(super) fn call(
    name: &str,
    words: &mut Arguments<'_>,
    out: &mut Vec<(&'static str, Vec<u32>)>,
) -> bool {
    match name {
        "QVL_SinF" => {
            let angle = words.f();
            out.push(("rust", qvl::sin(angle).words()));
        }
        "QVL_CosF" => {
            let angle = words.f();
            out.push(("rust", qvl::cos(angle).words()));
        }
        "QVL_TanF" => {
            let angle = words.f();
            out.push(("rust", qvl::tan(angle).words()));
        }
        "QVL_ACosF" => {
            let value = words.f();
            out.push(("rust", qvl::acos(value).words()));
        }
        "QVL_ATanF" => {
            let value = words.f();
            out.push(("rust", qvl::atan(value).words()));
        }
        "QVL_ExpF" => {
            let value = words.f();
            out.push(("rust", qvl::exp(value).words()));
        }
        "QVL_LogF" => {
            let value = words.f();
            out.push(("rust", qvl::log(value).words()));
        }
        "QVL_ToRadians" => {
            let degrees = words.f();
            out.push(("rust", qvl::to_radians(degrees).words()));
        }
        "QVL_SquareRootF" => {
            let value = words.f();
            out.push(("rust", qvl::sqrt(value).words()));
        }
        "QVL_RSquareRootF" => {
            let value = words.f();
            out.push(("rust", qvl::rsqrt(value).words()));
        }
        "QVL_Power" => {
            let base = words.f();
            let exponent = words.i();
            out.push(("rust", qvl::power(base, exponent).words()));
        }
        "QVL_PowerF" => {
            let base = words.f();
            let exponent = words.f();
            out.push(("rust", qvl::powerf(base, exponent).words()));
        }
        "QVL_Lerp" => {
            let a = words.f();
            let time = words.f();
            let b = words.f();
            out.push(("rust", qvl::lerp(a, b, time).words()));
        }
        "QVL_Clamp" => {
            let min = words.f();
            let value = words.f();
            let max = words.f();
            out.push(("rust", qvl::clamp(value, min, max).words()));
        }
        "QVL_Vec2" => {
            let x = words.f();
            let y = words.f();
            out.push(("rust", Vec2::new(x, y).words()));
        }
        "QVL_Vec2i" => {
            let x = words.i();
            let y = words.i();
            out.push(("rust", Vec2::from_i32(x, y).words()));
        }
        "QVL_Vec3" => {
            let x = words.f();
            let y = words.f();
            let z = words.f();
            out.push(("rust", Vec3::new(x, y, z).words()));
        }
        "QVL_Vec3i" => {
            let x = words.i();
            let y = words.i();
            let z = words.i();
            out.push(("rust", Vec3::from_i32(x, y, z).words()));
        }
        "QVL_Vec4" => {
            let x = words.f();
            let y = words.f();
            let z = words.f();
            let w = words.f();
            out.push(("rust", Vec4::new(x, y, z, w).words()));
        }
        "QVL_Vec4i" => {
            let x = words.i();
            let y = words.i();
            let z = words.i();
            let w = words.i();
            out.push(("rust", Vec4::from_i32(x, y, z, w).words()));
        }
        "QVL_Vec4v" => {
            let vector = words.v3();
            let w = words.f();
            out.push(("rust", Vec4::from_vec3(vector, w).words()));
        }
        "QVL_AddVec2" => {
            let left = words.v2();
            let right = words.v2();
            out.push(("rust", (left + right).words()));
            let mut assigned = left;
            assigned += right;
            out.push(("rust:2", assigned.words()));
        }
        "QVL_AddVec3" => {
            let left = words.v3();
            let right = words.v3();
            out.push(("rust", (left + right).words()));
            let mut assigned = left;
            assigned += right;
            out.push(("rust:2", assigned.words()));
        }
        "QVL_AddVec4" => {
            let left = words.v4();
            let right = words.v4();
            out.push(("rust", (left + right).words()));
            let mut assigned = left;
            assigned += right;
            out.push(("rust:2", assigned.words()));
        }
        "QVL_SubtractVec2" => {
            let left = words.v2();
            let right = words.v2();
            out.push(("rust", (left - right).words()));
            let mut assigned = left;
            assigned -= right;
            out.push(("rust:2", assigned.words()));
        }
        "QVL_SubtractVec3" => {
            let left = words.v3();
            let right = words.v3();
            out.push(("rust", (left - right).words()));
            let mut assigned = left;
            assigned -= right;
            out.push(("rust:2", assigned.words()));
        }
        "QVL_SubtractVec4" => {
            let left = words.v4();
            let right = words.v4();
            out.push(("rust", (left - right).words()));
            let mut assigned = left;
            assigned -= right;
            out.push(("rust:2", assigned.words()));
        }
        "QVL_MultiplyVec2" => {
            let left = words.v2();
            let right = words.v2();
            out.push(("rust", (left * right).words()));
            let mut assigned = left;
            assigned *= right;
            out.push(("rust:2", assigned.words()));
        }
        "QVL_MultiplyVec3" => {
            let left = words.v3();
            let right = words.v3();
            out.push(("rust", (left * right).words()));
            let mut assigned = left;
            assigned *= right;
            out.push(("rust:2", assigned.words()));
        }
        "QVL_MultiplyVec4" => {
            let left = words.v4();
            let right = words.v4();
            out.push(("rust", (left * right).words()));
            let mut assigned = left;
            assigned *= right;
            out.push(("rust:2", assigned.words()));
        }
        "QVL_MultiplyVec2f" => {
            let left = words.v2();
            let scalar = words.f();
            out.push(("rust", (left * scalar).words()));
            let mut assigned = left;
            assigned *= scalar;
            out.push(("rust:2", assigned.words()));
            out.push(("rust:3", (scalar * left).words()));
        }
        "QVL_MultiplyVec3f" => {
            let left = words.v3();
            let scalar = words.f();
            out.push(("rust", (left * scalar).words()));
            let mut assigned = left;
            assigned *= scalar;
            out.push(("rust:2", assigned.words()));
            out.push(("rust:3", (scalar * left).words()));
        }
        "QVL_MultiplyVec4f" => {
            let left = words.v4();
            let scalar = words.f();
            out.push(("rust", (left * scalar).words()));
            let mut assigned = left;
            assigned *= scalar;
            out.push(("rust:2", assigned.words()));
            out.push(("rust:3", (scalar * left).words()));
        }
        "QVL_DivideVec2" => {
            let left = words.v2();
            let right = words.v2();
            out.push(("rust", (left / right).words()));
            let mut assigned = left;
            assigned /= right;
            out.push(("rust:2", assigned.words()));
        }
        "QVL_DivideVec3" => {
            let left = words.v3();
            let right = words.v3();
            out.push(("rust", (left / right).words()));
            let mut assigned = left;
            assigned /= right;
            out.push(("rust:2", assigned.words()));
        }
        "QVL_DivideVec4" => {
            let left = words.v4();
            let right = words.v4();
            out.push(("rust", (left / right).words()));
            let mut assigned = left;
            assigned /= right;
            out.push(("rust:2", assigned.words()));
        }
        "QVL_DivideVec2f" => {
            let left = words.v2();
            let scalar = words.f();
            out.push(("rust", (left / scalar).words()));
            let mut assigned = left;
            assigned /= scalar;
            out.push(("rust:2", assigned.words()));
        }
        "QVL_DivideVec3f" => {
            let left = words.v3();
            let scalar = words.f();
            out.push(("rust", (left / scalar).words()));
            let mut assigned = left;
            assigned /= scalar;
            out.push(("rust:2", assigned.words()));
        }
        "QVL_DivideVec4f" => {
            let left = words.v4();
            let scalar = words.f();
            out.push(("rust", (left / scalar).words()));
            let mut assigned = left;
            assigned /= scalar;
            out.push(("rust:2", assigned.words()));
        }
        "QVL_EqualsVec2" => {
            let left = words.v2();
            let right = words.v2();
            out.push(("rust", (left == right).words()));
            out.push(("rust:2", (left != right).not().words()));
        }
        "QVL_EqualsVec3" => {
            let left = words.v3();
            let right = words.v3();
            out.push(("rust", (left == right).words()));
            out.push(("rust:2", (left != right).not().words()));
        }
        "QVL_EqualsVec4" => {
            let left = words.v4();
            let right = words.v4();
            out.push(("rust", (left == right).words()));
            out.push(("rust:2", (left != right).not().words()));
        }
        "QVL_DotVec2" => {
            let left = words.v2();
            let right = words.v2();
            out.push(("rust", left.dot(right).words()));
        }
        "QVL_DotVec3" => {
            let left = words.v3();
            let right = words.v3();
            out.push(("rust", left.dot(right).words()));
        }
        "QVL_DotVec4" => {
            let left = words.v4();
            let right = words.v4();
            out.push(("rust", left.dot(right).words()));
        }
        "QVL_Cross" => {
            let left = words.v3();
            let right = words.v3();
            out.push(("rust", left.cross(right).words()));
        }
        "QVL_LengthSquaredVec2" => {
            let vector = words.v2();
            out.push(("rust", vector.length_squared().words()));
        }
        "QVL_LengthSquaredVec3" => {
            let vector = words.v3();
            out.push(("rust", vector.length_squared().words()));
        }
        "QVL_LengthSquaredVec4" => {
            let vector = words.v4();
            out.push(("rust", vector.length_squared().words()));
        }
        "QVL_LengthVec2" => {
            let vector = words.v2();
            out.push(("rust", vector.length().words()));
        }
        "QVL_LengthVec3" => {
            let vector = words.v3();
            out.push(("rust", vector.length().words()));
        }
        "QVL_LengthVec4" => {
            let vector = words.v4();
            out.push(("rust", vector.length().words()));
        }
        "QVL_NormalizeVec2" => {
            let vector = words.v2();
            out.push(("rust", vector.normalize().words()));
        }
        "QVL_NormalizeVec3" => {
            let vector = words.v3();
            out.push(("rust", vector.normalize().words()));
        }
        "QVL_NormalizeVec4" => {
            let vector = words.v4();
            out.push(("rust", vector.normalize().words()));
        }
        "QVL_Mat4" => {
            out.push(("rust", Mat4::zero().words()));
        }
        "QVL_Mat4d" => {
            let diagonal = words.f();
            out.push(("rust", Mat4::diagonal(diagonal).words()));
        }
        "QVL_AddMat4" => {
            let left = words.m();
            let right = words.m();
            out.push(("rust", (left + right).words()));
            let mut assigned = left;
            assigned += right;
            out.push(("rust:2", assigned.words()));
        }
        "QVL_SubtractMat4" => {
            let left = words.m();
            let right = words.m();
            out.push(("rust", (left - right).words()));
            let mut assigned = left;
            assigned -= right;
            out.push(("rust:2", assigned.words()));
        }
        "QVL_MultiplyMat4" => {
            let left = words.m();
            let right = words.m();
            out.push(("rust", (left * right).words()));
            let mut assigned = left;
            assigned *= right;
            out.push(("rust:2", assigned.words()));
        }
        "QVL_MultiplyMat4f" => {
            let matrix = words.m();
            let scalar = words.f();
            out.push(("rust", (matrix * scalar).words()));
            let mut assigned = matrix;
            assigned *= scalar;
            out.push(("rust:2", assigned.words()));
            out.push(("rust:3", (scalar * matrix).words()));
        }
        "QVL_MultiplyMat4ByVec4" => {
            let matrix = words.m();
            let vector = words.v4();
            out.push(("rust", (matrix * vector).words()));
        }
        "QVL_DivideMat4f" => {
            let matrix = words.m();
            let scalar = words.f();
            out.push(("rust", (matrix / scalar).words()));
            let mut assigned = matrix;
            assigned /= scalar;
            out.push(("rust:2", assigned.words()));
        }
        "QVL_Transpose" => {
            let matrix = words.m();
            out.push(("rust", matrix.transpose().words()));
        }
        "QVL_Orthographic" => {
            let left = words.f();
            let right = words.f();
            let bottom = words.f();
            let top = words.f();
            let near = words.f();
            let far = words.f();
            let result = Mat4::orthographic(left, right, bottom, top, near, far);
            out.push(("rust", result.words()));
        }
        "QVL_Perspective" => {
            let fov = words.f();
            let aspect_ratio = words.f();
            let near = words.f();
            let far = words.f();
            let result = Mat4::perspective(fov, aspect_ratio, near, far);
            out.push(("rust", result.words()));
        }
        "QVL_Translate" => {
            let translation = words.v3();
            out.push(("rust", Mat4::translate(translation).words()));
        }
        "QVL_Rotate" => {
            let angle = words.f();
            let axis = words.v3();
            out.push(("rust", Mat4::rotate(angle, axis).words()));
        }
        "QVL_Scale" => {
            let scale = words.v3();
            out.push(("rust", Mat4::scale(scale).words()));
        }
        "QVL_LookAt" => {
            let eye = words.v3();
            let center = words.v3();
            let up = words.v3();
            out.push(("rust", Mat4::look_at(eye, center, up).words()));
        }
        "QVL_Quaternion" => {
            let x = words.f();
            let y = words.f();
            let z = words.f();
            let w = words.f();
            out.push(("rust", Quaternion::new(x, y, z, w).words()));
        }
        "QVL_QuaternionV4" => {
            let vector = words.v4();
            out.push(("rust", Quaternion::from_vec4(vector).words()));
            out.push(("rust:2", Quaternion::from(vector).words()));
        }
        "QVL_AddQuaternion" => {
            let left = words.q();
            let right = words.q();
            out.push(("rust", (left + right).words()));
            let mut assigned = left;
            assigned += right;
            out.push(("rust:2", assigned.words()));
        }
        "QVL_SubtractQuaternion" => {
            let left = words.q();
            let right = words.q();
            out.push(("rust", (left - right).words()));
            let mut assigned = left;
            assigned -= right;
            out.push(("rust:2", assigned.words()));
        }
        "QVL_MultiplyQuaternion" => {
            let left = words.q();
            let right = words.q();
            out.push(("rust", (left * right).words()));
            let mut assigned = left;
            assigned *= right;
            out.push(("rust:2", assigned.words()));
        }
        "QVL_MultiplyQuaternionF" => {
            let left = words.q();
            let scalar = words.f();
            out.push(("rust", (left * scalar).words()));
            let mut assigned = left;
            assigned *= scalar;
            out.push(("rust:2", assigned.words()));
            out.push(("rust:3", (scalar * left).words()));
        }
        "QVL_DivideQuaternionF" => {
            let left = words.q();
            let scalar = words.f();
            out.push(("rust", (left / scalar).words()));
            let mut assigned = left;
            assigned /= scalar;
            out.push(("rust:2", assigned.words()));
        }
        "QVL_DotQuaternion" => {
            let left = words.q();
            let right = words.q();
            out.push(("rust", left.dot(right).words()));
        }
        "QVL_InverseQuaternion" => {
            let left = words.q();
            out.push(("rust", left.inverse().words()));
        }
        "QVL_NormalizeQuaternion" => {
            let left = words.q();
            out.push(("rust", left.normalize().words()));
        }
        "QVL_NLerp" => {
            let left = words.q();
            let time = words.f();
            let right = words.q();
            out.push(("rust", qvl::nlerp(left, right, time).words()));
            out.push(("rust:2", left.nlerp(right, time).words()));
        }
        "QVL_Slerp" => {
            let left = words.q();
            let time = words.f();
            let right = words.q();
            out.push(("rust", qvl::slerp(left, right, time).words()));
            out.push(("rust:2", left.slerp(right, time).words()));
        }
        "QVL_QuaternionToMat4" => {
            let left = words.q();
            out.push(("rust", left.to_mat4().words()));
        }
        "QVL_QuaternionFromAxisAngle" => {
            let axis = words.v3();
            let angle = words.f();
            out.push(("rust", Quaternion::from_axis_angle(axis, angle).words()));
        }
        _ => return false,
    }
    true
}
