//! Each operator and method reaches the library function it names, with its operands in the
//! library's order: results whose bits the documented formulas fix, chosen so that a swapped
//! operand, a wrong function or a lost component shows.
// Every result here is fixed to the bit: comparing floats exactly is the test.
#![allow(clippy::float_cmp)]
// a, b, i, j, p, q, s, t name the operands as the formulas and Hamilton's rules do.
#![allow(clippy::many_single_char_names)]
use qvl::{Mat4, Quaternion, Vec2, Vec3, Vec4};

fn bits<const N: usize>(values: [f32; N]) -> [u32; N] {
    values.map(f32::to_bits)
}

fn matrix_bits(matrix: Mat4) -> [[u32; 4]; 4] {
    matrix.columns.map(bits)
}

fn first<const N: usize>(values: [f32; 4]) -> [f32; N] {
    let mut out = [0.0; N];
    out.copy_from_slice(&values[..N]);
    out
}

/// A quaternion's components as a vector, moved, for the library's equality.
fn components(q: Quaternion) -> Vec4 {
    Vec4 {
        x: q.x,
        y: q.y,
        z: q.z,
        w: q.w,
    }
}

/// A computed NaN matches any NaN; every other result must have the expected bits.
fn same(expected: f32, actual: f32) -> bool {
    expected.to_bits() == actual.to_bits() || (expected.is_nan() && actual.is_nan())
}

const A: [f32; 4] = [6.0, 8.0, 10.0, 12.0];
const B: [f32; 4] = [2.0, 4.0, 5.0, 3.0];
// A op B and A op 2, all exact; A - B and A / B are not symmetric, so a swap shows.
const SUM: [f32; 4] = [8.0, 12.0, 15.0, 15.0];
const DIFFERENCE: [f32; 4] = [4.0, 4.0, 5.0, 9.0];
const PRODUCT: [f32; 4] = [12.0, 32.0, 50.0, 36.0];
const QUOTIENT: [f32; 4] = [3.0, 2.0, 2.0, 4.0];
const DOUBLED: [f32; 4] = [12.0, 16.0, 20.0, 24.0];
const HALVED: [f32; 4] = [3.0, 4.0, 5.0, 6.0];

macro_rules! vector_operators {
    ($Vector:ident, $n:literal) => {{
        let a = $Vector::from(first::<$n>(A));
        let b = $Vector::from(first::<$n>(B));
        let assigned = |mut v: $Vector, f: &dyn Fn(&mut $Vector)| {
            f(&mut v);
            v
        };
        let cases = [
            ("a + b", a + b, SUM),
            ("a - b", a - b, DIFFERENCE),
            ("a * b", a * b, PRODUCT),
            ("a / b", a / b, QUOTIENT),
            ("a * 2", a * 2.0, DOUBLED),
            ("2 * a", 2.0 * a, DOUBLED),
            ("a / 2", a / 2.0, HALVED),
            ("a += b", assigned(a, &|v| *v += b), SUM),
            ("a -= b", assigned(a, &|v| *v -= b), DIFFERENCE),
            ("a *= b", assigned(a, &|v| *v *= b), PRODUCT),
            ("a /= b", assigned(a, &|v| *v /= b), QUOTIENT),
            ("a *= 2", assigned(a, &|v| *v *= 2.0), DOUBLED),
            ("a /= 2", assigned(a, &|v| *v /= 2.0), HALVED),
        ];
        for (what, result, expected) in cases {
            let result: [f32; $n] = result.into();
            assert_eq!(
                bits(result),
                bits(first::<$n>(expected)),
                "{}: {}",
                stringify!($Vector),
                what
            );
        }
    }};
}

#[test]
fn vector_operators_work_component_by_component() {
    vector_operators!(Vec2, 2);
    vector_operators!(Vec3, 3);
    vector_operators!(Vec4, 4);
    // By a scalar the library divides; it does not multiply by a reciprocal.
    let thirds: [f32; 2] = (Vec2::new(5.0, 7.0) / 3.0).into();
    assert_eq!(bits(thirds), [0x3FD5_5555, 0x4015_5555]);
}

#[test]
fn vector_equality_is_the_library_equality() {
    let nan = f32::NAN;
    let cases = [
        ([1.0, 2.0, 3.0, 4.0], [1.0, 2.0, 3.0, 4.0], true),
        ([0.0, -0.0, 0.0, -0.0], [-0.0, 0.0, -0.0, 0.0], true),
        ([nan, 2.0, 3.0, 4.0], [nan, 2.0, 3.0, 4.0], false),
        ([1.0, nan, 3.0, 4.0], [1.0, nan, 3.0, 4.0], false),
    ];
    for (left, right, equal) in cases {
        assert_eq!(
            Vec2::from(first::<2>(left)) == Vec2::from(first::<2>(right)),
            equal,
            "{left:?}"
        );
        assert_eq!(
            Vec3::from(first::<3>(left)) == Vec3::from(first::<3>(right)),
            equal,
            "{left:?}"
        );
        assert_eq!(Vec4::from(left) == Vec4::from(right), equal, "{left:?}");
    }
    // The last component takes part.
    assert!(Vec2::new(1.0, 2.0) != Vec2::new(1.0, 5.0));
    assert!(Vec3::new(1.0, 2.0, 3.0) != Vec3::new(1.0, 2.0, 5.0));
    assert!(Vec4::new(1.0, 2.0, 3.0, 4.0) != Vec4::new(1.0, 2.0, 3.0, 5.0));
}

#[test]
fn constructors_copy_bits_and_convert_integers() {
    let signalling = f32::from_bits(0x7FA0_0001);
    let v: [f32; 4] = Vec4::new(signalling, -0.0, 1.0, f32::INFINITY).into();
    assert_eq!(
        bits(v),
        [0x7FA0_0001, 0x8000_0000, 0x3F80_0000, 0x7F80_0000]
    );
    let v: [f32; 4] = Vec4::from_vec3(Vec3::new(-0.0, signalling, 2.0), signalling).into();
    assert_eq!(
        bits(v),
        [0x8000_0000, 0x7FA0_0001, 0x4000_0000, 0x7FA0_0001]
    );
    let q = components(Quaternion::from(Vec4::new(signalling, -0.0, 3.0, 4.0)));
    assert_eq!(
        bits(q.into()),
        [0x7FA0_0001, 0x8000_0000, 0x4040_0000, 0x4080_0000]
    );
    let q = components(Quaternion::new(1.0, -0.0, signalling, 4.0));
    assert_eq!(
        bits(q.into()),
        [0x3F80_0000, 0x8000_0000, 0x7FA0_0001, 0x4080_0000]
    );
    // 2^24 + 1 has no float: the nearest, 2^24, comes back.
    let two24 = 16_777_216.0;
    assert_eq!(Vec2::from_i32(16_777_217, -3), Vec2::new(two24, -3.0));
    assert_eq!(
        Vec3::from_i32(1, 16_777_217, -3),
        Vec3::new(1.0, two24, -3.0)
    );
    assert_eq!(
        Vec4::from_i32(1, 2, 16_777_217, -3),
        Vec4::new(1.0, 2.0, two24, -3.0)
    );
}

#[test]
fn geometry_follows_the_documented_formulas() {
    // Summed from X, left to right: 1 + 1e8 rounds to 1e8 before -1e8 comes in.
    assert_eq!(
        Vec3::new(1.0, 1e8, -1e8)
            .dot(Vec3::new(1.0, 1.0, 1.0))
            .to_bits(),
        0
    );
    assert_eq!(Vec2::new(1.0, 2.0).dot(Vec2::new(3.0, 4.0)), 11.0);
    assert_eq!(
        Vec4::new(1.0, 2.0, 3.0, 4.0).dot(Vec4::new(5.0, 6.0, 7.0, 8.0)),
        70.0
    );
    assert_eq!(Vec2::new(3.0, 4.0).length_squared(), 25.0);
    assert_eq!(Vec3::new(0.0, 3.0, 4.0).length(), 5.0);
    assert_eq!(Vec4::new(1.0, 1.0, 1.0, 1.0).length(), 2.0);
    assert_eq!(Vec4::new(0.0, 2.0, 0.0, 0.0).length_squared(), 4.0);
    assert_eq!(Vec2::new(3.0, 4.0).length(), 5.0);
    assert_eq!(Vec3::new(1.0, 2.0, 2.0).length_squared(), 9.0);
    // The cross product's order: x cross y is +z, y cross x is -z.
    let (x, y) = (Vec3::new(1.0, 0.0, 0.0), Vec3::new(0.0, 1.0, 0.0));
    assert_eq!(x.cross(y), Vec3::new(0.0, 0.0, 1.0));
    assert_eq!(y.cross(x), Vec3::new(0.0, 0.0, -1.0));
    // The normalisers: a zero length gives all +0, nothing computed.
    let zero: [f32; 3] = Vec3::new(-0.0, 0.0, -0.0).normalize().into();
    assert_eq!(bits(zero), [0, 0, 0]);
    assert_eq!(Vec2::new(0.0, -8.0).normalize(), Vec2::new(0.0, -1.0));
    assert_eq!(
        Vec3::new(0.0, 0.0, 2.0).normalize(),
        Vec3::new(0.0, 0.0, 1.0)
    );
    assert_eq!(
        Vec4::new(0.0, 0.0, 0.0, 0.5).normalize(),
        Vec4::new(0.0, 0.0, 0.0, 1.0)
    );
}

#[test]
fn matrix_operators_and_products() {
    let a = Mat4::from([
        [1.0, 2.0, 3.0, 4.0],
        [5.0, 6.0, 7.0, 8.0],
        [9.0, 10.0, 11.0, 12.0],
        [13.0, 14.0, 15.0, 16.0],
    ]);
    let map = |f: fn(f32) -> f32| Mat4 {
        columns: a.columns.map(|c| c.map(f)),
    };
    let plus_two_on_diagonal = Mat4::from([
        [3.0, 2.0, 3.0, 4.0],
        [5.0, 8.0, 7.0, 8.0],
        [9.0, 10.0, 13.0, 12.0],
        [13.0, 14.0, 15.0, 18.0],
    ]);
    let minus_two_on_diagonal = Mat4::from([
        [-1.0, 2.0, 3.0, 4.0],
        [5.0, 4.0, 7.0, 8.0],
        [9.0, 10.0, 9.0, 12.0],
        [13.0, 14.0, 15.0, 14.0],
    ]);
    let doubled = map(|v| v * 2.0);
    let halved = map(|v| v * 0.5);
    let two = Mat4::diagonal(2.0);
    let mut assigned = [a; 5];
    assigned[0] += two;
    assigned[1] -= two;
    assigned[2] *= two;
    assigned[3] *= 2.0;
    assigned[4] /= 2.0;
    let cases = [
        ("a + 2I", a + two, plus_two_on_diagonal),
        ("a - 2I", a - two, minus_two_on_diagonal),
        ("a x 2I", a * two, doubled),
        ("a * 2", a * 2.0, doubled),
        ("2 * a", 2.0 * a, doubled),
        ("a / 2", a / 2.0, halved),
        ("a += 2I", assigned[0], plus_two_on_diagonal),
        ("a -= 2I", assigned[1], minus_two_on_diagonal),
        ("a *= 2I", assigned[2], doubled),
        ("a *= 2", assigned[3], doubled),
        ("a /= 2", assigned[4], halved),
        (
            "transpose",
            a.transpose(),
            Mat4::from([
                [1.0, 5.0, 9.0, 13.0],
                [2.0, 6.0, 10.0, 14.0],
                [3.0, 7.0, 11.0, 15.0],
                [4.0, 8.0, 12.0, 16.0],
            ]),
        ),
    ];
    for (what, result, expected) in cases {
        assert_eq!(matrix_bits(result), matrix_bits(expected), "{what}");
    }
    // The matrix acts on a column vector: unit vectors pick out columns.
    assert_eq!(
        a * Vec4::new(1.0, 0.0, 0.0, 0.0),
        Vec4::new(1.0, 2.0, 3.0, 4.0)
    );
    assert_eq!(
        a * Vec4::new(0.0, 0.0, 0.0, 1.0),
        Vec4::new(13.0, 14.0, 15.0, 16.0)
    );
}

#[test]
fn builders_and_the_order_of_products() {
    assert_eq!(matrix_bits(Mat4::zero()), [[0; 4]; 4]);
    let one = 0x3F80_0000;
    assert_eq!(
        matrix_bits(Mat4::identity()),
        [
            [one, 0, 0, 0],
            [0, one, 0, 0],
            [0, 0, one, 0],
            [0, 0, 0, one]
        ]
    );
    let minus_zero = Mat4::diagonal(-0.0);
    assert_eq!(matrix_bits(minus_zero)[2], [0, 0, 0x8000_0000, 0]);

    let translation = Mat4::translate(Vec3::new(5.0, 6.0, 7.0));
    assert_eq!(translation.columns[3], [5.0, 6.0, 7.0, 1.0]);
    assert_eq!(
        translation * Vec4::new(1.0, 2.0, 3.0, 1.0),
        Vec4::new(6.0, 8.0, 10.0, 1.0)
    );
    assert_eq!(
        translation * Vec4::new(1.0, 2.0, 3.0, 0.0),
        Vec4::new(1.0, 2.0, 3.0, 0.0)
    );
    assert_eq!(
        Mat4::scale(Vec3::new(2.0, 3.0, 4.0)) * Vec4::new(1.0, 1.0, 1.0, 1.0),
        Vec4::new(2.0, 3.0, 4.0, 1.0)
    );

    // The factor on the right acts first, and `m *= t` puts t on the right.
    let (t, s) = (
        Mat4::translate(Vec3::new(1.0, 0.0, 0.0)),
        Mat4::scale(Vec3::new(2.0, 2.0, 2.0)),
    );
    let point = Vec4::new(1.0, 1.0, 1.0, 1.0);
    assert_eq!((t * s) * point, Vec4::new(3.0, 2.0, 2.0, 1.0));
    assert_eq!((s * t) * point, Vec4::new(4.0, 2.0, 2.0, 1.0));
    let mut m = t;
    m *= s;
    assert_eq!(m * point, Vec4::new(3.0, 2.0, 2.0, 1.0));

    // Counter-clockwise about +z: +x turns towards +y. The elements are c = cos and s = sin of
    // the rounded angle, which leave x at c rather than 0.
    let turned = Mat4::rotate(90.0, Vec3::new(0.0, 0.0, 3.0)) * Vec4::new(1.0, 0.0, 0.0, 0.0);
    let c = qvl::cos(qvl::to_radians(90.0));
    assert_eq!(turned, Vec4::new(c, 1.0, 0.0, 0.0));

    // Every bound in its place: the box [1, 3] x [2, 6] x [-1, -5].
    let o = Mat4::orthographic(1.0, 3.0, 2.0, 6.0, 1.0, 5.0);
    let diagonal = [
        o.columns[0][0],
        o.columns[1][1],
        o.columns[2][2],
        o.columns[3][3],
    ];
    assert_eq!(bits(diagonal), bits([1.0, 0.5, -0.5, 1.0]));
    assert_eq!(
        bits([o.columns[3][0], o.columns[3][1], o.columns[3][2]]),
        bits([-2.0, -2.0, -1.5])
    );

    let view = Mat4::look_at(
        Vec3::new(1.0, 2.0, 5.0),
        Vec3::new(1.0, 2.0, 0.0),
        Vec3::new(0.0, 1.0, 0.0),
    );
    assert_eq!(
        view * Vec4::new(1.0, 2.0, 5.0, 1.0),
        Vec4::new(0.0, 0.0, 0.0, 1.0)
    );
    assert_eq!(
        view * Vec4::new(2.0, 3.0, 0.0, 1.0),
        Vec4::new(1.0, 1.0, -5.0, 1.0)
    );

    // The near plane at depth -1, the far plane at +1.
    let p = Mat4::perspective(90.0, 1.0, 1.0, 3.0);
    assert_eq!(p.columns[2][3], -1.0);
    assert_eq!(
        p * Vec4::new(0.0, 0.0, -1.0, 1.0),
        Vec4::new(0.0, 0.0, -1.0, 1.0)
    );
    assert_eq!(
        p * Vec4::new(0.0, 0.0, -3.0, 1.0),
        Vec4::new(0.0, 0.0, 3.0, 3.0)
    );
}

#[test]
fn quaternion_operators_and_methods() {
    let (a, b) = (
        Quaternion::from(Vec4::from(A)),
        Quaternion::from(Vec4::from(B)),
    );
    let mut assigned = [a; 4];
    assigned[0] += b;
    assigned[1] -= b;
    assigned[2] *= 2.0;
    assigned[3] /= 2.0;
    let cases = [
        ("a + b", a + b, SUM),
        ("a - b", a - b, DIFFERENCE),
        ("a * 2", a * 2.0, DOUBLED),
        ("2 * a", 2.0 * a, DOUBLED),
        ("a / 2", a / 2.0, HALVED),
        ("a += b", assigned[0], SUM),
        ("a -= b", assigned[1], DIFFERENCE),
        ("a *= 2", assigned[2], DOUBLED),
        ("a /= 2", assigned[3], HALVED),
    ];
    for (what, result, expected) in cases {
        assert_eq!(bits(components(result).into()), bits(expected), "{what}");
    }

    // Hamilton's rules, in the product's order: i j = k, j i = -k.
    let (i, j) = (
        Quaternion::new(1.0, 0.0, 0.0, 0.0),
        Quaternion::new(0.0, 1.0, 0.0, 0.0),
    );
    assert_eq!(components(i * j), Vec4::new(0.0, 0.0, 1.0, 0.0));
    assert_eq!(components(j * i), Vec4::new(0.0, 0.0, -1.0, 0.0));
    let mut k = i;
    k *= j;
    assert_eq!(components(k), Vec4::new(0.0, 0.0, 1.0, 0.0));

    let (p, q) = (
        Quaternion::new(1.0, 2.0, 3.0, 4.0),
        Quaternion::new(5.0, 6.0, 7.0, 8.0),
    );
    assert_eq!(p.dot(q), 70.0);
    // The conjugate over the squared norm: the negated zeros stay negative.
    let inverse = components(Quaternion::new(0.0, 0.0, 0.0, 2.0).inverse());
    assert_eq!(
        bits(inverse.into()),
        [0x8000_0000, 0x8000_0000, 0x8000_0000, 0x3F00_0000]
    );
    assert_eq!(
        components(Quaternion::new(0.0, 0.0, 0.0, 2.0).normalize()),
        Vec4::new(0.0, 0.0, 0.0, 1.0)
    );
    // No zero guard in the quaternion normaliser.
    let nan: [f32; 4] = components(Quaternion::new(0.0, 0.0, 0.0, 0.0).normalize()).into();
    assert!(nan.iter().all(|c| c.is_nan()));

    // Time 0 gives the left operand and time 1 the right one.
    assert_eq!(components(i.nlerp(j, 0.0)), components(i));
    assert_eq!(components(i.nlerp(j, 1.0)), components(j));
    assert_eq!(components(i.slerp(j, 0.0)), components(i));
    assert_eq!(components(i.slerp(j, 1.0)), components(j));
    // Spherical, not linear: a dot product of 1 makes NaN.
    let identity = Quaternion::new(0.0, 0.0, 0.0, 1.0);
    let slerped: [f32; 4] = components(identity.slerp(identity, 0.5)).into();
    assert!(slerped.iter().all(|c| c.is_nan()));
    assert_eq!(
        components(identity.nlerp(identity, 0.5)),
        components(identity)
    );

    // Half a turn about x: y and z flip.
    let one = 0x3F80_0000;
    let minus_one = 0xBF80_0000;
    let half_turn = matrix_bits(Quaternion::new(3.0, 0.0, 0.0, 0.0).to_mat4());
    let diagonal = [
        half_turn[0][0],
        half_turn[1][1],
        half_turn[2][2],
        half_turn[3][3],
    ];
    assert_eq!(diagonal, [one, minus_one, minus_one, one]);
    // The axis is scaled by sin(h) before it is divided by its length; W is cos(h).
    let half = std::f32::consts::FRAC_PI_2;
    let rotation = Quaternion::from_axis_angle(Vec3::new(0.0, 0.0, 2.0), std::f32::consts::PI);
    assert_eq!(
        components(rotation),
        Vec4::new(0.0, 0.0, 1.0, qvl::cos(half))
    );
}

#[test]
fn scalar_functions() {
    let cases = [
        (
            "power(10, -2)",
            qvl::power(10.0, -2),
            f32::from_bits(0x3C23_D70B),
        ),
        ("power(-0, -1)", qvl::power(-0.0, -1), f32::NEG_INFINITY),
        ("power(2, 10)", qvl::power(2.0, 10), 1024.0),
        ("powerf(-8, 3)", qvl::powerf(-8.0, 3.0), f32::NAN),
        ("powerf(0, 2)", qvl::powerf(0.0, 2.0), 0.0),
        (
            "lerp(3, 3, 0.1)",
            qvl::lerp(3.0, 3.0, 0.1),
            f32::from_bits(0x403F_FFFF),
        ),
        ("lerp(2, 5, 0)", qvl::lerp(2.0, 5.0, 0.0), 2.0),
        ("lerp(2, 5, 1)", qvl::lerp(2.0, 5.0, 1.0), 5.0),
        ("clamp(3, 1, 5)", qvl::clamp(3.0, 1.0, 5.0), 3.0),
        ("clamp(7, 1, 5)", qvl::clamp(7.0, 1.0, 5.0), 5.0),
        ("clamp(3, 5, 1)", qvl::clamp(3.0, 5.0, 1.0), 5.0),
        ("clamp(7, 5, 1)", qvl::clamp(7.0, 5.0, 1.0), 1.0),
        (
            "to_radians(180)",
            qvl::to_radians(180.0),
            f32::from_bits(0x4049_0FDB),
        ),
        ("sqrt(2.25)", qvl::sqrt(2.25), 1.5),
        ("rsqrt(4)", qvl::rsqrt(4.0), 0.5),
        ("rsqrt(-0)", qvl::rsqrt(-0.0), f32::NEG_INFINITY),
        ("sin(-0)", qvl::sin(-0.0), -0.0),
        ("cos(0)", qvl::cos(0.0), 1.0),
        ("tan(-0)", qvl::tan(-0.0), -0.0),
        ("acos(1)", qvl::acos(1.0), 0.0),
        ("acos(2)", qvl::acos(2.0), f32::NAN),
        (
            "atan(inf)",
            qvl::atan(f32::INFINITY),
            std::f32::consts::FRAC_PI_2,
        ),
        ("exp(0)", qvl::exp(0.0), 1.0),
        ("log(0)", qvl::log(0.0), f32::NEG_INFINITY),
        ("log(1)", qvl::log(1.0), 0.0),
    ];
    for (what, result, expected) in cases {
        assert!(
            same(expected, result),
            "{}: {:08X}, expected {:08X}",
            what,
            result.to_bits(),
            expected.to_bits()
        );
    }
}
