//! Raw bindings to QVL, the shared library of bit-exact single-precision 3-D math: the value
//! records of `qvl.h` and its 84 functions, declared as the header declares them, with C
//! linkage and every argument and result by value.
//!
//! The functions are `unsafe` to call only because every foreign function is: they take no
//! pointers, keep no state and accept any floats. Their formulas, rounding and determinism are
//! documented in `qvl.h`. The safe crate `qvl` puts value types with operators over them.
//!
//! The library is found by the build script: from `QVL_LIB_DIR`, the directory that holds
//! libqvl, or else the release build of the source tree the crate sits in, or else
//! `pkg-config --libs qvl`, or else the linker's standard directories; where none has it, the
//! build stops with a message naming each. With the feature `bundled` the build script
//! compiles the library instead, with its own math, and links it statically.
#![no_std]
#![allow(non_snake_case)]

/// Truth value of the equality tests: exactly 1 (true) or 0 (false).
pub type QvlBool = i32;

/// Two consecutive floats (8 bytes, float alignment).
#[repr(C)]
#[derive(Clone, Copy, Debug, Default, PartialEq)]
pub struct QvlVec2 {
    pub X: f32,
    pub Y: f32,
}

/// Three consecutive floats (12 bytes, no hidden fourth component).
#[repr(C)]
#[derive(Clone, Copy, Debug, Default, PartialEq)]
pub struct QvlVec3 {
    pub X: f32,
    pub Y: f32,
    pub Z: f32,
}

/// Four consecutive floats (16 bytes, float alignment: not a 16-byte-aligned type).
#[repr(C)]
#[derive(Clone, Copy, Debug, Default, PartialEq)]
pub struct QvlVec4 {
    pub X: f32,
    pub Y: f32,
    pub Z: f32,
    pub W: f32,
}

/// The quaternion X*i + Y*j + Z*k + W (16 bytes, float alignment).
#[repr(C)]
#[derive(Clone, Copy, Debug, Default, PartialEq)]
pub struct QvlQuaternion {
    pub X: f32,
    pub Y: f32,
    pub Z: f32,
    pub W: f32,
}

/// 4x4 matrix stored column by column (64 bytes): `Columns[column][row]`, the float at index
/// 4 * column + row.
#[repr(C)]
#[derive(Clone, Copy, Debug, Default, PartialEq)]
pub struct QvlMat4 {
    pub Columns: [[f32; 4]; 4],
}

// The declarations and for_each_function!, generated from the one list of functions.
include!("functions.rs");
