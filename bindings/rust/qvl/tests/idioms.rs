//! What the safe crate adds on top of the library calls: Rust's argument order for
//! interpolation and clamping, the constants, equality, defaults, `Display`, indexing and the
//! sign flip.
// Every result here is fixed to the bit: comparing floats exactly is the test.
#![allow(clippy::float_cmp)]
use qvl::{sys, Mat4, Quaternion, Vec2, Vec3, Vec4};

fn quaternion_bits(q: Quaternion) -> [u32; 4] {
    [q.x, q.y, q.z, q.w].map(f32::to_bits)
}

fn raw_quaternion_bits(q: sys::QvlQuaternion) -> [u32; 4] {
    quaternion_bits(q.into())
}

fn vector_bits(v: Vec4) -> [u32; 4] {
    <[f32; 4]>::from(v).map(f32::to_bits)
}

fn matrix_bits(m: Mat4) -> [[u32; 4]; 4] {
    m.columns.map(|column| column.map(f32::to_bits))
}

// Operands that tell the order apart: swapping `b` and `t`, or `value` and a bound, changes
// every result (the case that fixed the order of the bindings: lerp(1, 10, 0.25) is 3.25).
const LERPS: [(f32, f32, f32, f32); 5] = [
    (1.0, 10.0, 0.25, 3.25),
    (2.0, 5.0, 0.0, 2.0),
    (2.0, 5.0, 1.0, 5.0),
    (-4.0, 4.0, 0.5, 0.0),
    (0.0, 8.0, 2.0, 16.0),
];

#[test]
fn lerp_takes_the_time_last() {
    for (a, b, t, expected) in LERPS {
        let result = qvl::lerp(a, b, t);
        // SAFETY: a library function of value arguments.
        let raw = unsafe { sys::QVL_Lerp(a, t, b) };
        assert_eq!(result.to_bits(), raw.to_bits(), "lerp({a}, {b}, {t})");
        assert_eq!(result.to_bits(), expected.to_bits(), "lerp({a}, {b}, {t})");
    }
}

#[test]
fn clamp_takes_the_value_first_like_f32_clamp() {
    let nan = f32::NAN;
    let cases: [(f32, f32, f32, f32); 7] = [
        (5.0, 0.0, 1.0, 1.0),
        (-5.0, 0.0, 1.0, 0.0),
        (0.5, 0.0, 1.0, 0.5),
        (-0.0, 0.0, 1.0, -0.0),
        // The bounds are not checked: lo is tested first.
        (3.0, 5.0, 1.0, 5.0),
        (7.0, 5.0, 1.0, 1.0),
        (nan, 0.0, 1.0, nan),
    ];
    for (value, lo, hi, expected) in cases {
        let result = qvl::clamp(value, lo, hi);
        // SAFETY: a library function of value arguments.
        let raw = unsafe { sys::QVL_Clamp(lo, value, hi) };
        let what = format!("clamp({value}, {lo}, {hi})");
        assert!(
            result.to_bits() == raw.to_bits() || (result.is_nan() && raw.is_nan()),
            "{}",
            what
        );
        if expected.is_nan() {
            assert!(result.is_nan(), "{}", what);
        } else {
            assert_eq!(result.to_bits(), expected.to_bits(), "{what}");
            // Where f32::clamp is defined (ordered bounds), it agrees.
            if lo <= hi {
                assert_eq!(value.clamp(lo, hi).to_bits(), expected.to_bits(), "{what}");
            }
        }
    }
}

#[test]
fn quaternion_interpolation_takes_the_time_last() {
    let axis_x = Quaternion::new(1.0, 0.0, 0.0, 0.0);
    let turn_z = Quaternion::from_axis_angle(Vec3::Z, 1.0);
    let cases = [
        (Quaternion::IDENTITY, turn_z, 0.25),
        (turn_z, Quaternion::IDENTITY, 0.75),
        (axis_x, turn_z, 0.4),
        (Quaternion::new(1.0, 2.0, 3.0, 4.0), axis_x, -0.5),
        (Quaternion::new(0.5, 0.5, 0.5, 0.5), turn_z, 1.5),
    ];
    for (a, b, t) in cases {
        // SAFETY: library functions of value arguments.
        let (spherical, normalised) = unsafe {
            (
                sys::QVL_Slerp(a.into(), t, b.into()),
                sys::QVL_NLerp(a.into(), t, b.into()),
            )
        };
        let what = format!("{a} to {b} at {t}");
        for (how, result) in [
            ("a.slerp(b, t)", a.slerp(b, t)),
            ("slerp(a, b, t)", qvl::slerp(a, b, t)),
        ] {
            assert_eq!(
                quaternion_bits(result),
                raw_quaternion_bits(spherical),
                "{how}: {what}"
            );
        }
        for (how, result) in [
            ("a.nlerp(b, t)", a.nlerp(b, t)),
            ("nlerp(a, b, t)", qvl::nlerp(a, b, t)),
        ] {
            assert_eq!(
                quaternion_bits(result),
                raw_quaternion_bits(normalised),
                "{how}: {what}"
            );
        }
        // The swapped order is a different call.
        assert_ne!(
            quaternion_bits(a.nlerp(b, t)),
            quaternion_bits(b.nlerp(a, t)),
            "{what}"
        );
    }
}

// Usable where only constants are.
const STILL: Mat4 = Mat4::IDENTITY;

#[test]
fn constants_are_the_library_values() {
    // Built without calls, they are the bits that the constructors return.
    assert_eq!(matrix_bits(Mat4::ZERO), matrix_bits(Mat4::zero()));
    assert_eq!(matrix_bits(Mat4::IDENTITY), matrix_bits(Mat4::identity()));
    assert_eq!(matrix_bits(Mat4::default()), matrix_bits(Mat4::zero()));
    let raw_zero = quaternion_bits(Quaternion::new(0.0, 0.0, 0.0, 0.0));
    assert_eq!(quaternion_bits(Quaternion::ZERO), raw_zero);
    assert_eq!(quaternion_bits(Quaternion::default()), raw_zero);
    assert_eq!(
        quaternion_bits(Quaternion::IDENTITY),
        quaternion_bits(Quaternion::new(0.0, 0.0, 0.0, 1.0))
    );
    let units = [
        (Vec4::X, Vec4::new(1.0, 0.0, 0.0, 0.0)),
        (Vec4::Y, Vec4::new(0.0, 1.0, 0.0, 0.0)),
        (Vec4::Z, Vec4::new(0.0, 0.0, 1.0, 0.0)),
        (Vec4::W, Vec4::new(0.0, 0.0, 0.0, 1.0)),
        (Vec4::ZERO, Vec4::new(0.0, 0.0, 0.0, 0.0)),
        (Vec4::from_vec3(Vec3::X, 0.0), Vec4::X),
        (Vec4::from_vec3(Vec3::Y, 0.0), Vec4::Y),
        (Vec4::from_vec3(Vec3::Z, 0.0), Vec4::Z),
        (Vec4::from_vec3(Vec3::ZERO, 0.0), Vec4::ZERO),
        (Vec4::new(Vec2::X.x, Vec2::X.y, 0.0, 0.0), Vec4::X),
        (Vec4::new(Vec2::Y.x, Vec2::Y.y, 0.0, 0.0), Vec4::Y),
        (Vec4::new(Vec2::ZERO.x, Vec2::ZERO.y, 0.0, 0.0), Vec4::ZERO),
    ];
    for (index, (constant, expected)) in units.into_iter().enumerate() {
        assert_eq!(vector_bits(constant), vector_bits(expected), "case {index}");
    }
    assert_eq!(STILL.columns[3][3].to_bits(), 0x3F80_0000);
}

#[test]
fn matrices_and_quaternions_compare_as_ieee_floats() {
    let nan = f32::NAN;
    let q = |x, w| Quaternion::new(x, 2.0, 3.0, w);
    let quaternions = [
        (q(1.0, 4.0), q(1.0, 4.0), true),
        (q(0.0, -0.0), q(-0.0, 0.0), true),
        (q(nan, 4.0), q(nan, 4.0), false),
        (q(1.0, nan), q(1.0, nan), false),
        (q(1.0, 4.0), q(1.0, 5.0), false),
        (q(1.0, 4.0), -q(1.0, 4.0), false),
    ];
    for (left, right, equal) in quaternions {
        assert_eq!(left == right, equal, "{left} == {right}");
        assert_eq!(left != right, !equal, "{left} != {right}");
    }
    let with = |column: usize, row: usize, value: f32| {
        let mut m = Mat4::IDENTITY;
        m[column][row] = value;
        m
    };
    let matrices = [
        (Mat4::IDENTITY, Mat4::identity(), true),
        (with(2, 1, 0.0), with(2, 1, -0.0), true),
        (with(3, 3, nan), with(3, 3, nan), false),
        (with(0, 0, nan), with(0, 0, nan), false),
        (with(3, 2, 5.0), Mat4::IDENTITY, false),
        (with(0, 1, 5.0), with(1, 0, 5.0), false),
    ];
    for (left, right, equal) in matrices {
        assert_eq!(left == right, equal, "{left} == {right}");
    }
}

#[test]
fn display_shows_components_with_the_callers_options() {
    let m = Mat4::translate(Vec3::new(5.0, -6.0, 0.5));
    let cases = [
        (format!("{}", Vec2::new(1.0, -0.0)), "(1, -0)"),
        (
            format!("{}", Vec3::new(0.1, f32::INFINITY, f32::NAN)),
            "(0.1, inf, NaN)",
        ),
        (
            format!("{:.2}", Vec4::new(1.0, 2.5, -3.125, 4.0)),
            "(1.00, 2.50, -3.12, 4.00)",
        ),
        (
            format!("{}", Quaternion::new(1.0, 2.0, 3.0, 4.0)),
            "(1, 2, 3, 4)",
        ),
        // Row by row, as the matrix is written: the translation is the last column.
        (
            format!("{m}"),
            "[(1, 0, 0, 5), (0, 1, 0, -6), (0, 0, 1, 0.5), (0, 0, 0, 1)]",
        ),
    ];
    for (shown, expected) in cases {
        assert_eq!(shown, expected);
    }
}

#[test]
fn indexing_reaches_components_and_columns() {
    let mut v = Vec4::new(1.0, 2.0, 3.0, 4.0);
    assert_eq!([v[0], v[1], v[2], v[3]], [1.0, 2.0, 3.0, 4.0]);
    v[2] = -7.0;
    assert_eq!(vector_bits(v), vector_bits(Vec4::new(1.0, 2.0, -7.0, 4.0)));
    let mut u = Vec3::new(1.0, 2.0, 3.0);
    u[0] = 9.0;
    assert_eq!([u[0], u[1], u[2]], [9.0, 2.0, 3.0]);
    let mut w = Vec2::new(1.0, 2.0);
    w[1] = 8.0;
    assert_eq!([w[0], w[1]], [1.0, 8.0]);

    let mut m = Mat4::translate(Vec3::new(5.0, 6.0, 7.0));
    assert_eq!(m[3], [5.0, 6.0, 7.0, 1.0]);
    m[0][1] = 2.0;
    assert_eq!(m.columns[0], [1.0, 2.0, 0.0, 0.0]);
}

#[test]
fn indexing_past_the_last_component_panics() {
    type Index = fn() -> f32;
    let out_of_range: [(&str, Index); 4] = [
        ("Vec3[3]", || Vec3::new(1.0, 2.0, 3.0)[3]),
        ("Vec2[2]", || Vec2::ZERO[2]),
        ("Vec4[4]", || Vec4::ZERO[4]),
        ("Mat4[4]", || Mat4::IDENTITY[4][0]),
    ];
    for (what, index) in out_of_range {
        assert!(std::panic::catch_unwind(index).is_err(), "{}", what);
    }
}

#[test]
fn negation_flips_the_sign_bit_only() {
    let signalling = f32::from_bits(0x7FA0_0001);
    let v = Vec4::new(0.0, -1.5, signalling, f32::from_bits(0x0000_0001));
    assert_eq!(
        vector_bits(-v),
        [0x8000_0000, 0x3FC0_0000, 0xFFA0_0001, 0x8000_0001]
    );
    assert_eq!(vector_bits(-(-v)), vector_bits(v));
    let three: [f32; 3] = (-Vec3::new(-0.0, 2.0, f32::INFINITY)).into();
    assert_eq!(
        three.map(f32::to_bits),
        [0x0000_0000, 0xC000_0000, 0xFF80_0000]
    );
    let two: [f32; 2] = (-Vec2::new(1.0, -0.0)).into();
    assert_eq!(two.map(f32::to_bits), [0xBF80_0000, 0x0000_0000]);
    let q = -Quaternion::new(1.0, -2.0, signalling, 0.0);
    assert_eq!(
        quaternion_bits(q),
        [0xBF80_0000, 0x4000_0000, 0xFFA0_0001, 0x8000_0000]
    );
    let m = -Mat4::IDENTITY;
    let (one, zero) = (0xBF80_0000, 0x8000_0000);
    assert_eq!(
        matrix_bits(m),
        [
            [one, zero, zero, zero],
            [zero, one, zero, zero],
            [zero, zero, one, zero],
            [zero, zero, zero, one]
        ]
    );
}
