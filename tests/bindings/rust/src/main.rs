//! The Rust side of the cross-binding test: every call of the table through the qvl crate, in
//! its documented order (the time last in `lerp`, `slerp` and `nlerp`, the value first in
//! `clamp`): the calls, `calls.rs`, are generated from the Rust column of docs/bindings.md
//! (`tools/generate/rust_driver.py`), not taken from the crate.
//!
//!     qvl-cross-binding CALLS
//!
//! For line n of CALLS (a C name, then the argument words in the library's order) it prints
//! "n rust WORDS" for the function's first Rust form, and "n rust:2 WORDS" and on for its others
//! (a method beside the free function, an assigning operator); the words are the result's, in
//! hex.

mod calls;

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
        let mut results = Vec::new();
        assert!(
            calls::call(name, &mut arguments, &mut results),
            "{path}:{}: no function {name} (run python3 tools/generate.py)",
            index + 1
        );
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
