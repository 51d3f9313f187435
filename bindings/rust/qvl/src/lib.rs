//! Vectors, matrices and quaternions over QVL, the shared library of bit-exact single-precision
//! 3-D math.
//!
//! Every operator, method and function here is exactly one call of one library function, named
//! in its documentation, with the operands passed as they are: no arithmetic happens on this
//! side, so the results are the library's bits. The formulas, their rounding and the
//! determinism guarantee are those of `qvl.h`. The operators exist where the library has the
//! operation: `+`, `-`, `*` and `/` (and their assigning forms), component by component for
//! vectors, `Mat4 * Mat4` and `Mat4 * Vec4` as products, `Quaternion * Quaternion` as the
//! Hamilton product, and `* f32`, `/ f32` by a scalar. Unary `-` flips the sign bit of every
//! component and nothing else, as negation does in the library's terms (no rounding, a NaN's
//! payload kept). `==` on vectors is the library's equality; on matrices and quaternions, which
//! the library does not compare, it is IEEE equality component by component. Both say that a
//! NaN equals nothing and +0 equals -0.
//!
//! Interpolation and clamping take their arguments in the order of Rust's own functions:
//! [`lerp(a, b, t)`](lerp), [`a.slerp(b, t)`](Quaternion::slerp) and
//! [`a.nlerp(b, t)`](Quaternion::nlerp) (also as [`slerp`] and [`nlerp`]), and
//! [`clamp(value, lo, hi)`](clamp) like [`f32::clamp`]; `qvl-sys` keeps the library's order.
//!
//! The conventions are the library's: column vectors, matrices stored column by column
//! (`columns[column][row]`), a product `a * b` applying `b` first, right-handed view space
//! looking down -Z, clip-space depth from -1 to +1, and angles in radians except in
//! [`Mat4::rotate`] and [`Mat4::perspective`], which take degrees.
//!
//! # The math functions
//!
//! [`sin`], [`cos`], [`tan`], [`acos`], [`atan`], [`exp`] and [`log`] (and through them
//! [`powerf`] and the builders that take angles) are the library's `QVL_SinF` ... `QVL_LogF`.
//! What those compute depends on how the library was built: in the default build, the C
//! library's `sinf`, `cosf`, ... `logf`, called once with the argument as it is, so their bits
//! are that C library's; built with its own math (`QVL_BUILTIN_MATH`, which the feature
//! `bundled` always uses), the library's own functions, correctly rounded in every rounding
//! mode. Then every function gives the same bits on every platform, up to the sign and payload
//! of a NaN: where the arithmetic makes a NaN from numbers, x86-64 gives the default NaN
//! `0xFFC00000` and other processors `0x7FC00000`, and where two NaN operands meet, processors
//! differ in which one they pass on.
//!
//! ```
//! use qvl::{Mat4, Vec3, Vec4};
//!
//! let projection = Mat4::perspective(90.0, 1.0, 1.0, 3.0);
//! let view = Mat4::look_at(Vec3::new(0.0, 0.0, 5.0), Vec3::new(0.0, 0.0, 0.0), Vec3::new(0.0, 1.0, 0.0));
//! let model = Mat4::translate(Vec3::new(0.0, 0.0, 3.0)) * Mat4::scale(Vec3::new(2.0, 2.0, 2.0));
//!
//! // The factor that acts first stands on the right.
//! let clip = projection * view * model * Vec4::new(0.5, 0.0, 0.0, 1.0);
//! assert_eq!(clip, Vec4::new(1.0, 0.0, 1.0, 2.0));
//! assert_eq!(clip / clip.w, Vec4::new(0.5, 0.0, 0.5, 1.0));
//! ```
#![cfg_attr(not(test), no_std)]

pub use qvl_sys as sys;

mod environment;
pub use environment::environment_is_default;

use core::fmt;
use core::ops::{
    Add, AddAssign, Div, DivAssign, Index, IndexMut, Mul, MulAssign, Neg, Sub, SubAssign,
};

/// The float with the bit pattern `bits`, usable in constants.
// `f32::from_bits` can be called in a constant only from Rust 1.83; the crate builds with 1.63.
#[allow(unknown_lints, unnecessary_transmutes)]
const fn float(bits: u32) -> f32 {
    // SAFETY: every 32-bit pattern is a valid f32, and the two types have the same size.
    unsafe { core::mem::transmute::<u32, f32>(bits) }
}

const PLUS_ZERO: f32 = float(0x0000_0000);
const ONE: f32 = float(0x3F80_0000);

/// Negation in the library's terms: the sign bit flipped, every other bit kept.
#[inline]
fn flip_sign(value: f32) -> f32 {
    f32::from_bits(value.to_bits() ^ 0x8000_0000)
}

/// Writes `(a, b, ...)`, each component with the caller's format options (`{:.3}` and so on).
fn display_components(components: &[f32], formatter: &mut fmt::Formatter<'_>) -> fmt::Result {
    formatter.write_str("(")?;
    for (index, component) in components.iter().enumerate() {
        if index > 0 {
            formatter.write_str(", ")?;
        }
        fmt::Display::fmt(component, formatter)?;
    }
    formatter.write_str(")")
}

// --------------------------------------------------------------------------------------------
// Operators: each is one library call; the assigning forms store the result of the same call.

macro_rules! operator {
    ($Trait:ident $method:ident, $Left:ty, $Right:ty => $Output:ty, $function:ident) => {
        impl $Trait<$Right> for $Left {
            type Output = $Output;
            #[doc = concat!("`", stringify!($function), "(self, right)`.")]
            #[inline]
            fn $method(self, right: $Right) -> $Output {
                // SAFETY: a library function of value arguments, declared as the library does.
                unsafe { sys::$function(self.into(), right.into()) }.into()
            }
        }
    };
}

macro_rules! assign {
    ($Trait:ident $method:ident = $Operator:ident $operator:ident, $Left:ty, $Right:ty) => {
        impl $Trait<$Right> for $Left {
            #[inline]
            fn $method(&mut self, right: $Right) {
                *self = $Operator::$operator(*self, right);
            }
        }
    };
}

// A product by a scalar reads either way round: `s * v` makes the very call that `v * s` makes,
// with the operands in the library's order, so the two give the same bits.
macro_rules! scalar_on_the_left {
    ($Right:ty) => {
        impl Mul<$Right> for f32 {
            type Output = $Right;
            /// `right * self`: the same library call.
            #[inline]
            fn mul(self, right: $Right) -> $Right {
                right * self
            }
        }
    };
}

// --------------------------------------------------------------------------------------------
// Vectors

macro_rules! vector {
    (
        $(#[$meta:meta])*
        $Vector:ident = $Raw:ident [$($index:literal $field:ident $Field:ident),+; $count:literal],
        new $new:ident, from_i32 $from_i32:ident,
        add $add:ident, subtract $subtract:ident,
        multiply $multiply:ident, multiply_scalar $multiply_scalar:ident,
        divide $divide:ident, divide_scalar $divide_scalar:ident,
        equals $equals:ident, dot $dot:ident, length_squared $length_squared:ident,
        length $length:ident, normalize $normalize:ident
    ) => {
        $(#[$meta])*
        #[repr(C)]
        #[derive(Clone, Copy, Debug, Default)]
        pub struct $Vector {
            $(pub $field: f32,)+
        }

        impl $Vector {
            #[doc = concat!("`", stringify!($new), "`: the floats copied bit for bit.")]
            #[must_use]
            #[inline]
            pub fn new($($field: f32),+) -> Self {
                // SAFETY: a library function of value arguments.
                unsafe { sys::$new($($field),+) }.into()
            }

            #[doc = concat!("`", stringify!($from_i32), "`: each integer converted to the nearest float.")]
            #[must_use]
            #[inline]
            pub fn from_i32($($field: i32),+) -> Self {
                // SAFETY: a library function of value arguments.
                unsafe { sys::$from_i32($($field),+) }.into()
            }

            #[doc = concat!("`", stringify!($dot), "`: the products summed left to right from X.")]
            #[must_use]
            #[inline]
            pub fn dot(self, right: Self) -> f32 {
                // SAFETY: a library function of value arguments.
                unsafe { sys::$dot(self.into(), right.into()) }
            }

            #[doc = concat!("`", stringify!($length_squared), "`: the dot product with itself.")]
            #[must_use]
            #[inline]
            pub fn length_squared(self) -> f32 {
                // SAFETY: a library function of value arguments.
                unsafe { sys::$length_squared(self.into()) }
            }

            #[doc = concat!("`", stringify!($length), "`: the square root of the squared length, not rescaled.")]
            #[must_use]
            #[inline]
            pub fn length(self) -> f32 {
                // SAFETY: a library function of value arguments.
                unsafe { sys::$length(self.into()) }
            }

            #[doc = concat!("`", stringify!($normalize), "`: each component times one rounded reciprocal of the length; all +0 for a zero length.")]
            #[must_use]
            #[inline]
            pub fn normalize(self) -> Self {
                // SAFETY: a library function of value arguments.
                unsafe { sys::$normalize(self.into()) }.into()
            }
        }

        impl From<sys::$Raw> for $Vector {
            #[inline]
            fn from(raw: sys::$Raw) -> Self {
                $Vector { $($field: raw.$Field),+ }
            }
        }
        impl From<$Vector> for sys::$Raw {
            #[inline]
            fn from(vector: $Vector) -> Self {
                sys::$Raw { $($Field: vector.$field),+ }
            }
        }
        impl From<[f32; $count]> for $Vector {
            #[inline]
            fn from([$($field),+]: [f32; $count]) -> Self {
                $Vector { $($field),+ }
            }
        }
        impl From<$Vector> for [f32; $count] {
            #[inline]
            fn from(vector: $Vector) -> Self {
                [$(vector.$field),+]
            }
        }

        /// The library's equality: every component compares equal, a NaN equal to nothing and
        /// +0 equal to -0.
        impl PartialEq for $Vector {
            #[inline]
            fn eq(&self, right: &Self) -> bool {
                // SAFETY: a library function of value arguments; it returns exactly 1 or 0.
                let equal = unsafe { sys::$equals((*self).into(), (*right).into()) };
                equal != 0
            }
        }

        impl $Vector {
            #[doc = concat!("All components +0, `", stringify!($Raw), "`'s zero.")]
            pub const ZERO: $Vector = $Vector { $($field: PLUS_ZERO),+ };
        }

        impl fmt::Display for $Vector {
            /// `(x, y, ...)`, each component as `f32` displays it, with the same options.
            fn fmt(&self, formatter: &mut fmt::Formatter<'_>) -> fmt::Result {
                display_components(&[$(self.$field),+], formatter)
            }
        }

        impl Index<usize> for $Vector {
            type Output = f32;
            #[doc = concat!("The component of that number, `x` at 0; panics from ", stringify!($count), " on.")]
            #[inline]
            fn index(&self, index: usize) -> &f32 {
                match index {
                    $($index => &self.$field,)+
                    _ => panic!(concat!(stringify!($Vector), " has ", stringify!($count), " components, not {}"), index + 1),
                }
            }
        }

        impl IndexMut<usize> for $Vector {
            #[inline]
            fn index_mut(&mut self, index: usize) -> &mut f32 {
                match index {
                    $($index => &mut self.$field,)+
                    _ => panic!(concat!(stringify!($Vector), " has ", stringify!($count), " components, not {}"), index + 1),
                }
            }
        }

        impl Neg for $Vector {
            type Output = $Vector;
            /// Each component's sign bit flipped, nothing rounded.
            #[inline]
            fn neg(self) -> $Vector {
                $Vector { $($field: flip_sign(self.$field)),+ }
            }
        }

        operator!(Add add, $Vector, $Vector => $Vector, $add);
        operator!(Sub sub, $Vector, $Vector => $Vector, $subtract);
        operator!(Mul mul, $Vector, $Vector => $Vector, $multiply);
        operator!(Mul mul, $Vector, f32 => $Vector, $multiply_scalar);
        operator!(Div div, $Vector, $Vector => $Vector, $divide);
        operator!(Div div, $Vector, f32 => $Vector, $divide_scalar);
        assign!(AddAssign add_assign = Add add, $Vector, $Vector);
        assign!(SubAssign sub_assign = Sub sub, $Vector, $Vector);
        assign!(MulAssign mul_assign = Mul mul, $Vector, $Vector);
        assign!(MulAssign mul_assign = Mul mul, $Vector, f32);
        assign!(DivAssign div_assign = Div div, $Vector, $Vector);
        assign!(DivAssign div_assign = Div div, $Vector, f32);
        scalar_on_the_left!($Vector);
    };
}

vector! {
    /// Two floats, `QvlVec2`.
    Vec2 = QvlVec2 [0 x X, 1 y Y; 2],
    new QVL_Vec2, from_i32 QVL_Vec2i,
    add QVL_AddVec2, subtract QVL_SubtractVec2,
    multiply QVL_MultiplyVec2, multiply_scalar QVL_MultiplyVec2f,
    divide QVL_DivideVec2, divide_scalar QVL_DivideVec2f,
    equals QVL_EqualsVec2, dot QVL_DotVec2, length_squared QVL_LengthSquaredVec2,
    length QVL_LengthVec2, normalize QVL_NormalizeVec2
}

vector! {
    /// Three floats, `QvlVec3`: a point, direction or axis.
    Vec3 = QvlVec3 [0 x X, 1 y Y, 2 z Z; 3],
    new QVL_Vec3, from_i32 QVL_Vec3i,
    add QVL_AddVec3, subtract QVL_SubtractVec3,
    multiply QVL_MultiplyVec3, multiply_scalar QVL_MultiplyVec3f,
    divide QVL_DivideVec3, divide_scalar QVL_DivideVec3f,
    equals QVL_EqualsVec3, dot QVL_DotVec3, length_squared QVL_LengthSquaredVec3,
    length QVL_LengthVec3, normalize QVL_NormalizeVec3
}

vector! {
    /// Four floats, `QvlVec4`: a homogeneous vector, `w` 1 for a point and 0 for a direction.
    Vec4 = QvlVec4 [0 x X, 1 y Y, 2 z Z, 3 w W; 4],
    new QVL_Vec4, from_i32 QVL_Vec4i,
    add QVL_AddVec4, subtract QVL_SubtractVec4,
    multiply QVL_MultiplyVec4, multiply_scalar QVL_MultiplyVec4f,
    divide QVL_DivideVec4, divide_scalar QVL_DivideVec4f,
    equals QVL_EqualsVec4, dot QVL_DotVec4, length_squared QVL_LengthSquaredVec4,
    length QVL_LengthVec4, normalize QVL_NormalizeVec4
}

impl Vec2 {
    /// The unit vector along +x.
    pub const X: Vec2 = Vec2 {
        x: ONE,
        y: PLUS_ZERO,
    };
    /// The unit vector along +y.
    pub const Y: Vec2 = Vec2 {
        x: PLUS_ZERO,
        y: ONE,
    };
}

impl Vec3 {
    /// The unit vector along +x.
    pub const X: Vec3 = Vec3 {
        x: ONE,
        y: PLUS_ZERO,
        z: PLUS_ZERO,
    };
    /// The unit vector along +y.
    pub const Y: Vec3 = Vec3 {
        x: PLUS_ZERO,
        y: ONE,
        z: PLUS_ZERO,
    };
    /// The unit vector along +z.
    pub const Z: Vec3 = Vec3 {
        x: PLUS_ZERO,
        y: PLUS_ZERO,
        z: ONE,
    };

    /// `QVL_Cross`: the right-handed cross product `self x right`.
    #[must_use]
    #[inline]
    pub fn cross(self, right: Vec3) -> Vec3 {
        // SAFETY: a library function of value arguments.
        unsafe { sys::QVL_Cross(self.into(), right.into()) }.into()
    }
}

impl Vec4 {
    /// The unit vector along +x.
    pub const X: Vec4 = Vec4 {
        x: ONE,
        y: PLUS_ZERO,
        z: PLUS_ZERO,
        w: PLUS_ZERO,
    };
    /// The unit vector along +y.
    pub const Y: Vec4 = Vec4 {
        x: PLUS_ZERO,
        y: ONE,
        z: PLUS_ZERO,
        w: PLUS_ZERO,
    };
    /// The unit vector along +z.
    pub const Z: Vec4 = Vec4 {
        x: PLUS_ZERO,
        y: PLUS_ZERO,
        z: ONE,
        w: PLUS_ZERO,
    };
    /// The unit vector along +w, the homogeneous origin.
    pub const W: Vec4 = Vec4 {
        x: PLUS_ZERO,
        y: PLUS_ZERO,
        z: PLUS_ZERO,
        w: ONE,
    };

    /// `QVL_Vec4v`: `(vector.x, vector.y, vector.z, w)`, copied bit for bit.
    #[must_use]
    #[inline]
    pub fn from_vec3(vector: Vec3, w: f32) -> Vec4 {
        // SAFETY: a library function of value arguments.
        unsafe { sys::QVL_Vec4v(vector.into(), w) }.into()
    }
}

// --------------------------------------------------------------------------------------------
// Matrices

/// A 4x4 matrix, `QvlMat4`, stored column by column: `columns[column][row]`.
///
/// Products read as the library's: `a * b` applies `b` first, and `m * v` transforms the column
/// vector `v`. `m[c]` is column `c`. The default is [`Mat4::ZERO`], as the library's `QVL_Mat4`.
#[repr(C)]
#[derive(Clone, Copy, Debug, Default)]
pub struct Mat4 {
    pub columns: [[f32; 4]; 4],
}

/// IEEE equality of the sixteen elements: a NaN equals nothing, +0 equals -0.
impl PartialEq for Mat4 {
    #[inline]
    fn eq(&self, right: &Self) -> bool {
        self.columns == right.columns
    }
}

impl fmt::Display for Mat4 {
    /// The four rows as the matrix is written, `[(m00, m01, m02, m03), (m10, ...), ...]`, where
    /// `m01` is row 0 of column 1; each element with the caller's format options.
    fn fmt(&self, formatter: &mut fmt::Formatter<'_>) -> fmt::Result {
        formatter.write_str("[")?;
        for row in 0..4 {
            if row > 0 {
                formatter.write_str(", ")?;
            }
            let elements = [
                self.columns[0][row],
                self.columns[1][row],
                self.columns[2][row],
                self.columns[3][row],
            ];
            display_components(&elements, formatter)?;
        }
        formatter.write_str("]")
    }
}

impl Index<usize> for Mat4 {
    type Output = [f32; 4];
    /// Column `column`, its rows in order; panics from 4 on.
    #[inline]
    fn index(&self, column: usize) -> &[f32; 4] {
        &self.columns[column]
    }
}

impl IndexMut<usize> for Mat4 {
    #[inline]
    fn index_mut(&mut self, column: usize) -> &mut [f32; 4] {
        &mut self.columns[column]
    }
}

impl Neg for Mat4 {
    type Output = Mat4;
    /// Each element's sign bit flipped, nothing rounded.
    #[inline]
    fn neg(self) -> Mat4 {
        Mat4 {
            columns: self.columns.map(|column| column.map(flip_sign)),
        }
    }
}

impl From<sys::QvlMat4> for Mat4 {
    #[inline]
    fn from(raw: sys::QvlMat4) -> Self {
        Mat4 {
            columns: raw.Columns,
        }
    }
}
impl From<Mat4> for sys::QvlMat4 {
    #[inline]
    fn from(matrix: Mat4) -> Self {
        sys::QvlMat4 {
            Columns: matrix.columns,
        }
    }
}
impl From<[[f32; 4]; 4]> for Mat4 {
    #[inline]
    fn from(columns: [[f32; 4]; 4]) -> Self {
        Mat4 { columns }
    }
}
impl From<Mat4> for [[f32; 4]; 4] {
    #[inline]
    fn from(matrix: Mat4) -> Self {
        matrix.columns
    }
}

impl Mat4 {
    /// Sixteen +0, the value of [`Mat4::zero`].
    pub const ZERO: Mat4 = Mat4 {
        columns: [[PLUS_ZERO; 4]; 4],
    };

    /// 1 on the diagonal and +0 elsewhere, the value of [`Mat4::identity`].
    pub const IDENTITY: Mat4 = Mat4 {
        columns: [
            [ONE, PLUS_ZERO, PLUS_ZERO, PLUS_ZERO],
            [PLUS_ZERO, ONE, PLUS_ZERO, PLUS_ZERO],
            [PLUS_ZERO, PLUS_ZERO, ONE, PLUS_ZERO],
            [PLUS_ZERO, PLUS_ZERO, PLUS_ZERO, ONE],
        ],
    };

    /// `QVL_Mat4`: the zero matrix, sixteen +0.
    #[must_use]
    #[inline]
    pub fn zero() -> Mat4 {
        // SAFETY: a library function of value arguments.
        unsafe { sys::QVL_Mat4() }.into()
    }

    /// `QVL_Mat4d(diagonal)`: zero but for `diagonal`, copied, on the diagonal.
    #[must_use]
    #[inline]
    pub fn diagonal(diagonal: f32) -> Mat4 {
        // SAFETY: a library function of value arguments.
        unsafe { sys::QVL_Mat4d(diagonal) }.into()
    }

    /// `QVL_Mat4d(1.0)`: the identity, where the builders start.
    #[must_use]
    #[inline]
    pub fn identity() -> Mat4 {
        // SAFETY: a library function of value arguments.
        unsafe { sys::QVL_Mat4d(1.0) }.into()
    }

    /// `QVL_Transpose`: `columns[c][r]` of the result is `columns[r][c]` of `self`.
    #[must_use]
    #[inline]
    pub fn transpose(self) -> Mat4 {
        // SAFETY: a library function of value arguments.
        unsafe { sys::QVL_Transpose(self.into()) }.into()
    }

    /// `QVL_Orthographic`: the box [left, right] x [bottom, top] x [-near, -far] onto the clip
    /// cube, depth -1 at the near plane.
    #[must_use]
    #[inline]
    pub fn orthographic(left: f32, right: f32, bottom: f32, top: f32, near: f32, far: f32) -> Mat4 {
        // SAFETY: a library function of value arguments.
        unsafe { sys::QVL_Orthographic(left, right, bottom, top, near, far) }.into()
    }

    /// `QVL_Perspective`: a symmetric frustum whose field of view `fov`, in degrees, spans
    /// clip-space X; `aspect_ratio` scales Y.
    #[must_use]
    #[inline]
    pub fn perspective(fov: f32, aspect_ratio: f32, near: f32, far: f32) -> Mat4 {
        // SAFETY: a library function of value arguments.
        unsafe { sys::QVL_Perspective(fov, aspect_ratio, near, far) }.into()
    }

    /// `QVL_Translate`: the identity with `translation`, copied, in column 3.
    #[must_use]
    #[inline]
    pub fn translate(translation: Vec3) -> Mat4 {
        // SAFETY: a library function of value arguments.
        unsafe { sys::QVL_Translate(translation.into()) }.into()
    }

    /// `QVL_Rotate`: the rotation by `angle` degrees about `axis` (normalised first),
    /// counter-clockwise by the right-hand rule.
    #[must_use]
    #[inline]
    pub fn rotate(angle: f32, axis: Vec3) -> Mat4 {
        // SAFETY: a library function of value arguments.
        unsafe { sys::QVL_Rotate(angle, axis.into()) }.into()
    }

    /// `QVL_Scale`: the identity with `scale`'s components, copied, on the diagonal.
    #[must_use]
    #[inline]
    pub fn scale(scale: Vec3) -> Mat4 {
        // SAFETY: a library function of value arguments.
        unsafe { sys::QVL_Scale(scale.into()) }.into()
    }

    /// `QVL_LookAt`: the right-handed view matrix taking `eye` to the origin and looking toward
    /// `center` down -Z, `up` giving +Y.
    #[must_use]
    #[inline]
    pub fn look_at(eye: Vec3, center: Vec3, up: Vec3) -> Mat4 {
        // SAFETY: a library function of value arguments.
        unsafe { sys::QVL_LookAt(eye.into(), center.into(), up.into()) }.into()
    }
}

operator!(Add add, Mat4, Mat4 => Mat4, QVL_AddMat4);
operator!(Sub sub, Mat4, Mat4 => Mat4, QVL_SubtractMat4);
operator!(Mul mul, Mat4, Mat4 => Mat4, QVL_MultiplyMat4);
operator!(Mul mul, Mat4, f32 => Mat4, QVL_MultiplyMat4f);
operator!(Mul mul, Mat4, Vec4 => Vec4, QVL_MultiplyMat4ByVec4);
operator!(Div div, Mat4, f32 => Mat4, QVL_DivideMat4f);
assign!(AddAssign add_assign = Add add, Mat4, Mat4);
assign!(SubAssign sub_assign = Sub sub, Mat4, Mat4);
// `m *= t` is `m = m * t`: t acts first.
assign!(MulAssign mul_assign = Mul mul, Mat4, Mat4);
assign!(MulAssign mul_assign = Mul mul, Mat4, f32);
assign!(DivAssign div_assign = Div div, Mat4, f32);
scalar_on_the_left!(Mat4);

// --------------------------------------------------------------------------------------------
// Quaternions

/// The quaternion `x*i + y*j + z*k + w`, `QvlQuaternion`; no operation assumes unit length
/// unless its name says so. The default is [`Quaternion::ZERO`], all +0, as for the other
/// records; the rotation that does nothing is [`Quaternion::IDENTITY`].
#[repr(C)]
#[derive(Clone, Copy, Debug, Default)]
pub struct Quaternion {
    pub x: f32,
    pub y: f32,
    pub z: f32,
    pub w: f32,
}

/// IEEE equality of the four components: a NaN equals nothing, +0 equals -0. (A quaternion
/// and its negation are the same rotation but not equal.)
impl PartialEq for Quaternion {
    #[inline]
    fn eq(&self, right: &Self) -> bool {
        self.x == right.x && self.y == right.y && self.z == right.z && self.w == right.w
    }
}

impl fmt::Display for Quaternion {
    /// `(x, y, z, w)`, each component with the caller's format options.
    fn fmt(&self, formatter: &mut fmt::Formatter<'_>) -> fmt::Result {
        display_components(&[self.x, self.y, self.z, self.w], formatter)
    }
}

impl Neg for Quaternion {
    type Output = Quaternion;
    /// Each component's sign bit flipped, nothing rounded.
    #[inline]
    fn neg(self) -> Quaternion {
        Quaternion {
            x: flip_sign(self.x),
            y: flip_sign(self.y),
            z: flip_sign(self.z),
            w: flip_sign(self.w),
        }
    }
}

impl From<sys::QvlQuaternion> for Quaternion {
    #[inline]
    fn from(raw: sys::QvlQuaternion) -> Self {
        Quaternion {
            x: raw.X,
            y: raw.Y,
            z: raw.Z,
            w: raw.W,
        }
    }
}
impl From<Quaternion> for sys::QvlQuaternion {
    #[inline]
    fn from(q: Quaternion) -> Self {
        sys::QvlQuaternion {
            X: q.x,
            Y: q.y,
            Z: q.z,
            W: q.w,
        }
    }
}
impl From<Vec4> for Quaternion {
    /// [`Quaternion::from_vec4`].
    #[inline]
    fn from(vector: Vec4) -> Self {
        Quaternion::from_vec4(vector)
    }
}

impl Quaternion {
    /// All four components +0.
    pub const ZERO: Quaternion = Quaternion {
        x: PLUS_ZERO,
        y: PLUS_ZERO,
        z: PLUS_ZERO,
        w: PLUS_ZERO,
    };

    /// `(0, 0, 0, 1)`, the rotation by nothing.
    pub const IDENTITY: Quaternion = Quaternion {
        x: PLUS_ZERO,
        y: PLUS_ZERO,
        z: PLUS_ZERO,
        w: ONE,
    };

    /// `QVL_Quaternion`: the floats copied bit for bit.
    #[must_use]
    #[inline]
    pub fn new(x: f32, y: f32, z: f32, w: f32) -> Quaternion {
        // SAFETY: a library function of value arguments.
        unsafe { sys::QVL_Quaternion(x, y, z, w) }.into()
    }

    /// `QVL_QuaternionV4`: the components of `vector`, copied bit for bit.
    #[must_use]
    #[inline]
    pub fn from_vec4(vector: Vec4) -> Quaternion {
        // SAFETY: a library function of value arguments.
        unsafe { sys::QVL_QuaternionV4(vector.into()) }.into()
    }

    /// `QVL_QuaternionFromAxisAngle`: the rotation by `angle` radians about `axis`, which need
    /// not be of unit length.
    #[must_use]
    #[inline]
    pub fn from_axis_angle(axis: Vec3, angle: f32) -> Quaternion {
        // SAFETY: a library function of value arguments.
        unsafe { sys::QVL_QuaternionFromAxisAngle(axis.into(), angle) }.into()
    }

    /// `QVL_DotQuaternion`: the four products summed left to right.
    #[must_use]
    #[inline]
    pub fn dot(self, right: Quaternion) -> f32 {
        // SAFETY: a library function of value arguments.
        unsafe { sys::QVL_DotQuaternion(self.into(), right.into()) }
    }

    /// `QVL_InverseQuaternion`: the conjugate divided by the rounded squared norm; NaN for zero.
    #[must_use]
    #[inline]
    pub fn inverse(self) -> Quaternion {
        // SAFETY: a library function of value arguments.
        unsafe { sys::QVL_InverseQuaternion(self.into()) }.into()
    }

    /// `QVL_NormalizeQuaternion`: divided by its norm, with no zero guard (zero gives NaN).
    #[must_use]
    #[inline]
    pub fn normalize(self) -> Quaternion {
        // SAFETY: a library function of value arguments.
        unsafe { sys::QVL_NormalizeQuaternion(self.into()) }.into()
    }

    /// `QVL_NLerp(self, time, right)`: component-wise interpolation to `right`, then
    /// normalised; `time` 0 gives `self`, 1 gives `right`, and it is not clamped. The shorter
    /// arc is not sought.
    #[must_use]
    #[inline]
    pub fn nlerp(self, right: Quaternion, time: f32) -> Quaternion {
        // SAFETY: a library function of value arguments.
        unsafe { sys::QVL_NLerp(self.into(), time, right.into()) }.into()
    }

    /// `QVL_Slerp(self, time, right)`: spherical interpolation to `right`; `time` 0 gives
    /// `self`, 1 gives `right`, and it is not clamped. A rounded dot product of 1 or more gives
    /// NaN.
    #[must_use]
    #[inline]
    pub fn slerp(self, right: Quaternion, time: f32) -> Quaternion {
        // SAFETY: a library function of value arguments.
        unsafe { sys::QVL_Slerp(self.into(), time, right.into()) }.into()
    }

    /// `QVL_QuaternionToMat4`: the rotation matrix of `self`, normalised first.
    #[must_use]
    #[inline]
    pub fn to_mat4(self) -> Mat4 {
        // SAFETY: a library function of value arguments.
        unsafe { sys::QVL_QuaternionToMat4(self.into()) }.into()
    }
}

operator!(Add add, Quaternion, Quaternion => Quaternion, QVL_AddQuaternion);
operator!(Sub sub, Quaternion, Quaternion => Quaternion, QVL_SubtractQuaternion);
// The Hamilton product: as rotations, `right` first, then `self`.
operator!(Mul mul, Quaternion, Quaternion => Quaternion, QVL_MultiplyQuaternion);
operator!(Mul mul, Quaternion, f32 => Quaternion, QVL_MultiplyQuaternionF);
operator!(Div div, Quaternion, f32 => Quaternion, QVL_DivideQuaternionF);
assign!(AddAssign add_assign = Add add, Quaternion, Quaternion);
assign!(SubAssign sub_assign = Sub sub, Quaternion, Quaternion);
assign!(MulAssign mul_assign = Mul mul, Quaternion, Quaternion);
assign!(MulAssign mul_assign = Mul mul, Quaternion, f32);
assign!(DivAssign div_assign = Div div, Quaternion, f32);
scalar_on_the_left!(Quaternion);

// --------------------------------------------------------------------------------------------
// Scalar functions

macro_rules! scalar {
    ($(#[$meta:meta])* $name:ident($($parameter:ident: $type:ty),+) = $function:ident) => {
        $(#[$meta])*
        #[must_use]
        #[inline]
        pub fn $name($($parameter: $type),+) -> f32 {
            // SAFETY: a library function of value arguments.
            unsafe { sys::$function($($parameter),+) }
        }
    };
}

scalar!(
    /// `QVL_SinF`: [the library's](crate#the-math-functions) `sinf(angle)`, angle in radians.
    sin(angle: f32) = QVL_SinF
);
scalar!(
    /// `QVL_CosF`: [the library's](crate#the-math-functions) `cosf(angle)`, angle in radians.
    cos(angle: f32) = QVL_CosF
);
scalar!(
    /// `QVL_TanF`: [the library's](crate#the-math-functions) `tanf(angle)`, angle in radians.
    tan(angle: f32) = QVL_TanF
);
scalar!(
    /// `QVL_ACosF`: [the library's](crate#the-math-functions) `acosf(value)`, not clamped: |value| > 1 gives NaN.
    acos(value: f32) = QVL_ACosF
);
scalar!(
    /// `QVL_ATanF`: [the library's](crate#the-math-functions) `atanf(value)`.
    atan(value: f32) = QVL_ATanF
);
scalar!(
    /// `QVL_ExpF`: [the library's](crate#the-math-functions) `expf(value)`.
    exp(value: f32) = QVL_ExpF
);
scalar!(
    /// `QVL_LogF`: [the library's](crate#the-math-functions) `logf(value)`, the natural logarithm.
    log(value: f32) = QVL_LogF
);
scalar!(
    /// `QVL_ToRadians`: `degrees` times the float nearest pi/180, one rounded product.
    to_radians(degrees: f32) = QVL_ToRadians
);
scalar!(
    /// `QVL_SquareRootF`: the correctly rounded square root.
    sqrt(value: f32) = QVL_SquareRootF
);
scalar!(
    /// `QVL_RSquareRootF`: `1.0 / sqrt(value)`, one true division of the rounded root.
    rsqrt(value: f32) = QVL_RSquareRootF
);
scalar!(
    /// `QVL_Power`: `base` to the integer power `exponent` by square-and-multiply, from the
    /// rounded reciprocal of `base` for a negative exponent.
    power(base: f32, exponent: i32) = QVL_Power
);
scalar!(
    /// `QVL_PowerF`: `exp(log(base) * exponent)` with [the library's](crate#the-math-functions)
    /// `expf` and `logf`; a negative `base` gives NaN.
    powerf(base: f32, exponent: f32) = QVL_PowerF
);
/// `QVL_Lerp(a, time, b)`: `((1 - time) * a) + (time * b)`, each step rounded; `time` 0 gives
/// `a`, 1 gives `b`, and it is not clamped.
#[must_use]
#[inline]
pub fn lerp(a: f32, b: f32, time: f32) -> f32 {
    // SAFETY: a library function of value arguments.
    unsafe { sys::QVL_Lerp(a, time, b) }
}

/// `QVL_Clamp(lo, value, hi)`: `lo` if `lo > value`, else `hi` if `value > hi`, else `value`.
///
/// The order is [`f32::clamp`]'s, but it never panics: the bounds are not checked, so with
/// `lo > hi` the test against `lo` wins, and a NaN `value` comes back unchanged.
#[must_use]
#[inline]
pub fn clamp(value: f32, lo: f32, hi: f32) -> f32 {
    // SAFETY: a library function of value arguments.
    unsafe { sys::QVL_Clamp(lo, value, hi) }
}

/// [`Quaternion::slerp`]: `QVL_Slerp(a, time, b)`.
#[must_use]
#[inline]
pub fn slerp(a: Quaternion, b: Quaternion, time: f32) -> Quaternion {
    a.slerp(b, time)
}

/// [`Quaternion::nlerp`]: `QVL_NLerp(a, time, b)`.
#[must_use]
#[inline]
pub fn nlerp(a: Quaternion, b: Quaternion, time: f32) -> Quaternion {
    a.nlerp(b, time)
}

// --------------------------------------------------------------------------------------------
// Functions without a form of their own: a function that none of the operators, methods and
// functions above stands for is `qvl::snake_name(...)` (`QVL_NegateVec3` as `negate_vec3`), one
// call of it with the arguments in the library's order.

// Generated by tools/generate.py: the default forms (tools/generate/defaults.py).
// End of the generated default forms.
