//! The Rust side of the cross-binding test: every call of the table through the qvl crate, in
//! its documented order (the time last in `lerp`, `slerp` and `nlerp`, the value first in
//! `clamp`), written out here rather than taken from the crate.
//!
//!     qvl-cross-binding CALLS
//!
//! For line n of CALLS (a C name, then the argument words in the library's order) it prints
//! "n rust WORDS", and "n rust:method WORDS" where a method stands for the function beside the
//! free function; the words are the result's, in hex.

use qvl::{Mat4, Quaternion, Vec2, Vec3, Vec4};
use std::fmt::Write as _;

/// The argument words of one call, taken in the library's order.
struct Arguments<'a>(std::slice::Iter<'a, u32>);

impl Arguments<'_> {
    fn word(&mut self) -> u32 {
        *self.0.next().expect("too few argument words")
    }
    fn f(&mut self) -> f32 {
        f32::from_bits(self.word())
    }
    fn i(&mut self) -> i32 {
        i32::from_ne_bytes(self.word().to_ne_bytes())
    }
    fn v2(&mut self) -> Vec2 {
        Vec2 {
            x: self.f(),
            y: self.f(),
        }
    }
    fn v3(&mut self) -> Vec3 {
        Vec3 {
            x: self.f(),
            y: self.f(),
            z: self.f(),
        }
    }
    fn v4(&mut self) -> Vec4 {
        Vec4 {
            x: self.f(),
            y: self.f(),
            z: self.f(),
            w: self.f(),
        }
    }
    fn q(&mut self) -> Quaternion {
        Quaternion {
            x: self.f(),
            y: self.f(),
            z: self.f(),
            w: self.f(),
        }
    }
    fn m(&mut self) -> Mat4 {
        let mut columns = [[0.0; 4]; 4];
        for column in &mut columns {
            for element in column.iter_mut() {
                *element = self.f();
            }
        }
        Mat4 { columns }
    }
}

/// A result as the words of the C record it stands for.
trait Words {
    fn words(self) -> Vec<u32>;
}
impl Words for f32 {
    fn words(self) -> Vec<u32> {
        vec![self.to_bits()]
    }
}
impl Words for bool {
    fn words(self) -> Vec<u32> {
        vec![u32::from(self)]
    }
}
impl Words for Vec2 {
    fn words(self) -> Vec<u32> {
        [self.x, self.y].iter().map(|v| v.to_bits()).collect()
    }
}
impl Words for Vec3 {
    fn words(self) -> Vec<u32> {
        [self.x, self.y, self.z]
            .iter()
            .map(|v| v.to_bits())
            .collect()
    }
}
impl Words for Vec4 {
    fn words(self) -> Vec<u32> {
        [self.x, self.y, self.z, self.w]
            .iter()
            .map(|v| v.to_bits())
            .collect()
    }
}
impl Words for Quaternion {
    fn words(self) -> Vec<u32> {
        [self.x, self.y, self.z, self.w]
            .iter()
            .map(|v| v.to_bits())
            .collect()
    }
}
impl Words for Mat4 {
    fn words(self) -> Vec<u32> {
        self.columns.iter().flatten().map(|v| v.to_bits()).collect()
    }
}

/// The results of one call: (label, words) for the function and for each other form of it.
// One arm per function of the list, each one call: splitting the table would only scatter it.
#[allow(clippy::too_many_lines)]
fn call(name: &str, a: &mut Arguments<'_>) -> Option<Vec<(&'static str, Vec<u32>)>> {
    fn one<T: Words>(value: T) -> Vec<(&'static str, Vec<u32>)> {
        vec![("rust", value.words())]
    }
    fn two<T: Words>(value: T, method: T) -> Vec<(&'static str, Vec<u32>)> {
        vec![("rust", value.words()), ("rust:method", method.words())]
    }
    Some(match name {
        "QVL_SinF" => one(qvl::sin(a.f())),
        "QVL_CosF" => one(qvl::cos(a.f())),
        "QVL_TanF" => one(qvl::tan(a.f())),
        "QVL_ACosF" => one(qvl::acos(a.f())),
        "QVL_ATanF" => one(qvl::atan(a.f())),
        "QVL_ExpF" => one(qvl::exp(a.f())),
        "QVL_LogF" => one(qvl::log(a.f())),
        "QVL_ToRadians" => one(qvl::to_radians(a.f())),
        "QVL_SquareRootF" => one(qvl::sqrt(a.f())),
        "QVL_RSquareRootF" => one(qvl::rsqrt(a.f())),
        "QVL_Power" => one(qvl::power(a.f(), a.i())),
        "QVL_PowerF" => one(qvl::powerf(a.f(), a.f())),
        "QVL_Lerp" => {
            let (from, time, to) = (a.f(), a.f(), a.f());
            one(qvl::lerp(from, to, time))
        }
        "QVL_Clamp" => {
            let (lo, value, hi) = (a.f(), a.f(), a.f());
            one(qvl::clamp(value, lo, hi))
        }
        "QVL_Vec2" => one(Vec2::new(a.f(), a.f())),
        "QVL_Vec2i" => one(Vec2::from_i32(a.i(), a.i())),
        "QVL_Vec3" => one(Vec3::new(a.f(), a.f(), a.f())),
        "QVL_Vec3i" => one(Vec3::from_i32(a.i(), a.i(), a.i())),
        "QVL_Vec4" => one(Vec4::new(a.f(), a.f(), a.f(), a.f())),
        "QVL_Vec4i" => one(Vec4::from_i32(a.i(), a.i(), a.i(), a.i())),
        "QVL_Vec4v" => one(Vec4::from_vec3(a.v3(), a.f())),
        "QVL_AddVec2" => one(a.v2() + a.v2()),
        "QVL_AddVec3" => one(a.v3() + a.v3()),
        "QVL_AddVec4" => one(a.v4() + a.v4()),
        "QVL_SubtractVec2" => one(a.v2() - a.v2()),
        "QVL_SubtractVec3" => one(a.v3() - a.v3()),
        "QVL_SubtractVec4" => one(a.v4() - a.v4()),
        "QVL_MultiplyVec2" => one(a.v2() * a.v2()),
        "QVL_MultiplyVec3" => one(a.v3() * a.v3()),
        "QVL_MultiplyVec4" => one(a.v4() * a.v4()),
        "QVL_MultiplyVec2f" => one(a.v2() * a.f()),
        "QVL_MultiplyVec3f" => one(a.v3() * a.f()),
        "QVL_MultiplyVec4f" => one(a.v4() * a.f()),
        "QVL_DivideVec2" => one(a.v2() / a.v2()),
        "QVL_DivideVec3" => one(a.v3() / a.v3()),
        "QVL_DivideVec4" => one(a.v4() / a.v4()),
        "QVL_DivideVec2f" => one(a.v2() / a.f()),
        "QVL_DivideVec3f" => one(a.v3() / a.f()),
        "QVL_DivideVec4f" => one(a.v4() / a.f()),
        "QVL_EqualsVec2" => one(a.v2() == a.v2()),
        "QVL_EqualsVec3" => one(a.v3() == a.v3()),
        "QVL_EqualsVec4" => one(a.v4() == a.v4()),
        "QVL_DotVec2" => one(a.v2().dot(a.v2())),
        "QVL_DotVec3" => one(a.v3().dot(a.v3())),
        "QVL_DotVec4" => one(a.v4().dot(a.v4())),
        "QVL_Cross" => one(a.v3().cross(a.v3())),
        "QVL_LengthSquaredVec2" => one(a.v2().length_squared()),
        "QVL_LengthSquaredVec3" => one(a.v3().length_squared()),
        "QVL_LengthSquaredVec4" => one(a.v4().length_squared()),
        "QVL_LengthVec2" => one(a.v2().length()),
        "QVL_LengthVec3" => one(a.v3().length()),
        "QVL_LengthVec4" => one(a.v4().length()),
        "QVL_NormalizeVec2" => one(a.v2().normalize()),
        "QVL_NormalizeVec3" => one(a.v3().normalize()),
        "QVL_NormalizeVec4" => one(a.v4().normalize()),
        "QVL_Mat4" => one(Mat4::zero()),
        "QVL_Mat4d" => one(Mat4::diagonal(a.f())),
        "QVL_AddMat4" => one(a.m() + a.m()),
        "QVL_SubtractMat4" => one(a.m() - a.m()),
        "QVL_MultiplyMat4" => one(a.m() * a.m()),
        "QVL_MultiplyMat4f" => one(a.m() * a.f()),
        "QVL_MultiplyMat4ByVec4" => one(a.m() * a.v4()),
        "QVL_DivideMat4f" => one(a.m() / a.f()),
        "QVL_Transpose" => one(a.m().transpose()),
        "QVL_Orthographic" => one(Mat4::orthographic(a.f(), a.f(), a.f(), a.f(), a.f(), a.f())),
        "QVL_Perspective" => one(Mat4::perspective(a.f(), a.f(), a.f(), a.f())),
        "QVL_Translate" => one(Mat4::translate(a.v3())),
        "QVL_Rotate" => one(Mat4::rotate(a.f(), a.v3())),
        "QVL_Scale" => one(Mat4::scale(a.v3())),
        "QVL_LookAt" => one(Mat4::look_at(a.v3(), a.v3(), a.v3())),
        "QVL_Quaternion" => one(Quaternion::new(a.f(), a.f(), a.f(), a.f())),
        "QVL_QuaternionV4" => one(Quaternion::from_vec4(a.v4())),
        "QVL_AddQuaternion" => one(a.q() + a.q()),
        "QVL_SubtractQuaternion" => one(a.q() - a.q()),
        "QVL_MultiplyQuaternion" => one(a.q() * a.q()),
        "QVL_MultiplyQuaternionF" => one(a.q() * a.f()),
        "QVL_DivideQuaternionF" => one(a.q() / a.f()),
        "QVL_DotQuaternion" => one(a.q().dot(a.q())),
        "QVL_InverseQuaternion" => one(a.q().inverse()),
        "QVL_NormalizeQuaternion" => one(a.q().normalize()),
        "QVL_NLerp" => {
            let (from, time, to) = (a.q(), a.f(), a.q());
            two(qvl::nlerp(from, to, time), from.nlerp(to, time))
        }
        "QVL_Slerp" => {
            let (from, time, to) = (a.q(), a.f(), a.q());
            two(qvl::slerp(from, to, time), from.slerp(to, time))
        }
        "QVL_QuaternionToMat4" => one(a.q().to_mat4()),
        "QVL_QuaternionFromAxisAngle" => one(Quaternion::from_axis_angle(a.v3(), a.f())),
        _ => return None,
    })
}

fn main() {
    let path = std::env::args()
        .nth(1)
        .expect("usage: qvl-cross-binding CALLS");
    let table = std::fs::read_to_string(&path).expect("the table of calls cannot be read");
    let mut out = String::new();
    for (index, text) in table.lines().enumerate() {
        if text.is_empty() || text.starts_with('#') {
            continue;
        }
        let mut fields = text.split_whitespace();
        let name = fields.next().unwrap_or_default();
        let words: Vec<u32> = fields
            .map(|w| u32::from_str_radix(w, 16).expect("a word in hex"))
            .collect();
        let mut arguments = Arguments(words.iter());
        let results = call(name, &mut arguments)
            .unwrap_or_else(|| panic!("{path}:{}: no function {name}", index + 1));
        assert!(
            arguments.0.next().is_none(),
            "{path}:{}: too many argument words for {name}",
            index + 1
        );
        for (label, result) in results {
            write!(out, "{} {label}", index + 1).unwrap();
            for word in result {
                write!(out, " {word:08X}").unwrap();
            }
            out.push('\n');
        }
    }
    print!("{out}");
}
