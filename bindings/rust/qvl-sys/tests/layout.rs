//! The records as the library lays them out: sizes, float alignment, and the column-major
//! order of `QvlMat4`, seen through a call that places known values.
// Every result here is fixed to the bit: comparing floats exactly is the test.
#![allow(clippy::float_cmp)]
use qvl_sys::{
    QVL_Translate, QVL_Vec4, QvlBool, QvlMat4, QvlQuaternion, QvlVec2, QvlVec3, QvlVec4,
};
use std::mem::{align_of, size_of};

#[test]
fn records_have_the_sizes_and_alignment_of_the_c_records() {
    let layouts = [
        ("QvlBool", size_of::<QvlBool>(), align_of::<QvlBool>(), 4),
        ("QvlVec2", size_of::<QvlVec2>(), align_of::<QvlVec2>(), 8),
        ("QvlVec3", size_of::<QvlVec3>(), align_of::<QvlVec3>(), 12),
        ("QvlVec4", size_of::<QvlVec4>(), align_of::<QvlVec4>(), 16),
        (
            "QvlQuaternion",
            size_of::<QvlQuaternion>(),
            align_of::<QvlQuaternion>(),
            16,
        ),
        ("QvlMat4", size_of::<QvlMat4>(), align_of::<QvlMat4>(), 64),
    ];
    for (name, size, align, expected) in layouts {
        assert_eq!((size, align), (expected, 4), "{name}");
    }
}

#[test]
fn matrices_are_stored_column_by_column() {
    // SAFETY: value arguments only.
    let m = unsafe {
        QVL_Translate(QvlVec3 {
            X: 5.0,
            Y: 6.0,
            Z: 7.0,
        })
    };
    let floats: [f32; 16] = unsafe { std::mem::transmute(m) };
    assert_eq!(floats[12..16], [5.0, 6.0, 7.0, 1.0]);
    assert_eq!(m.Columns[3], [5.0, 6.0, 7.0, 1.0]);
    // A vector record's fields are its floats in the order X, Y, Z, W.
    let v = unsafe { QVL_Vec4(1.0, 2.0, 3.0, 4.0) };
    let floats: [f32; 4] = unsafe { std::mem::transmute(v) };
    assert_eq!(floats, [1.0, 2.0, 3.0, 4.0]);
}
