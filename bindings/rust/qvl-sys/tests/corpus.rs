//! Replays the golden corpus (tests/conformance/corpus.bin) through these declarations: every
//! case of every function is called with its recorded argument words and its result words
//! compared with the recorded ones. A computed NaN matches any NaN; results the corpus marks as
//! copies must keep their exact bits. As in the C replayer, the C library math calls a case
//! rests on are repeated first, and a case whose platform math differs from the recording is
//! counted apart and not held against the library.
//!
//! The corpus is `QVL_CORPUS`, or the repository's own file when that is unset.
//! `QVL_PLATFORM_MATH=1` (the default) says that the library takes the seven math functions from
//! the platform; with `0`, for the library's own math, no recorded call is repeated and no case
//! is exempt, since the corpus of the built-in math holds the correctly rounded values the
//! library must give.
//!
//! Values travel as words: the arguments are read out of the recorded words and the results
//! copied back into words without ever being operated on, so a signalling NaN or a negative
//! zero reaches the library and comes back as it is.
#![allow(non_snake_case)]

use std::mem::size_of;
use std::path::PathBuf;
use std::ptr;
use std::time::Instant;

/// Reads a `T` from the next `size_of::<T>() / 4` words.
fn take<T: Copy>(words: &[u32], at: &mut usize) -> T {
    let count = size_of::<T>() / 4;
    assert!(size_of::<T>() % 4 == 0 && *at + count <= words.len());
    // SAFETY: the words are in bounds, and every argument type is plain floats or integers.
    let value = unsafe { ptr::read_unaligned(words[*at..].as_ptr().cast::<T>()) };
    *at += count;
    value
}

/// Copies a result into words.
fn give<R: Copy>(result: R, words: &mut [u32]) {
    let count = size_of::<R>() / 4;
    assert!(size_of::<R>() % 4 == 0 && count <= words.len());
    // SAFETY: every result type is plain 32-bit floats or integers, aligned to 4 bytes.
    unsafe {
        ptr::copy_nonoverlapping(
            std::ptr::addr_of!(result).cast::<u32>(),
            words.as_mut_ptr(),
            count,
        );
    };
}

const fn words<T>() -> usize {
    size_of::<T>() / 4
}

struct Entry {
    name: &'static str,
    argument_words: usize,
    result_words: usize,
    call: fn(&[u32], &mut [u32]),
}

/// One entry per function of the list: the argument words unpacked in declared order, the
/// function called, the result packed.
macro_rules! call_table {
    ($(($family:ident, $name:ident, $result:ty, ($($parameter:ident: $type:ty),*))),* $(,)?) => {
        vec![$(Entry {
            name: stringify!($name),
            argument_words: 0 $(+ words::<$type>())*,
            result_words: words::<$result>(),
            call: {
                #[allow(unused_mut, unused_variables)]
                fn call(input: &[u32], output: &mut [u32]) {
                    let mut at = 0;
                    $(let $parameter: $type = take(input, &mut at);)*
                    // SAFETY: the declaration is the library's, and its arguments are values.
                    give(unsafe { qvl_sys::$name($($parameter),*) }, output);
                }
                call
            },
        }),*]
    };
}

// The C library math functions a case can rest on, numbered as in the corpus; each is called
// at run time with the recorded argument.
#[cfg_attr(unix, link(name = "m"))]
extern "C" {
    fn sinf(x: f32) -> f32;
    fn cosf(x: f32) -> f32;
    fn tanf(x: f32) -> f32;
    fn acosf(x: f32) -> f32;
    fn atanf(x: f32) -> f32;
    fn expf(x: f32) -> f32;
    fn logf(x: f32) -> f32;
}
const MATH: [(&str, unsafe extern "C" fn(f32) -> f32); 7] = [
    ("sinf", sinf),
    ("cosf", cosf),
    ("tanf", tanf),
    ("acosf", acosf),
    ("atanf", atanf),
    ("expf", expf),
    ("logf", logf),
];

fn is_nan(word: u32) -> bool {
    word & 0x7F80_0000 == 0x7F80_0000 && word & 0x007F_FFFF != 0
}

fn same_float(expected: u32, actual: u32, exact: bool) -> bool {
    expected == actual || (!exact && is_nan(expected) && is_nan(actual))
}

/// The corpus as little-endian words, read one at a time.
struct Reader {
    bytes: Vec<u8>,
    at: usize,
}

impl Reader {
    fn word(&mut self) -> u32 {
        let bytes = self
            .bytes
            .get(self.at..self.at + 4)
            .expect("corpus: truncated");
        self.at += 4;
        u32::from_le_bytes([bytes[0], bytes[1], bytes[2], bytes[3]])
    }
    fn name(&mut self, length: usize) -> String {
        let padded = (length + 3) & !3;
        let bytes = self
            .bytes
            .get(self.at..self.at + padded)
            .expect("corpus: truncated name");
        self.at += padded;
        String::from_utf8(bytes[..length].to_vec()).expect("corpus: a name is not UTF-8")
    }
}

fn corpus_path() -> PathBuf {
    match std::env::var_os("QVL_CORPUS") {
        Some(path) => PathBuf::from(path),
        None => [
            env!("CARGO_MANIFEST_DIR"),
            "..",
            "..",
            "..",
            "tests",
            "conformance",
            "corpus.bin",
        ]
        .iter()
        .collect(),
    }
}

/// Whether the library takes the seven functions of `MATH` from the platform.
fn from_platform() -> bool {
    match std::env::var("QVL_PLATFORM_MATH").as_deref() {
        Err(_) | Ok("1") => true,
        Ok("0") => false,
        Ok(other) => panic!("QVL_PLATFORM_MATH={other}: 1 or 0"),
    }
}

#[test]
// One pass over the file: reading a case, calling its function and comparing belong together.
#[allow(clippy::too_many_lines)]
fn corpus_replays_bit_for_bit() {
    let path = corpus_path();
    let bytes = std::fs::read(&path)
        .unwrap_or_else(|error| panic!("corpus: cannot read {}: {}", path.display(), error));
    assert!(
        bytes.len() >= 12 && &bytes[..8] == b"QVLCORP1",
        "{} is not a corpus file",
        path.display()
    );
    let mut reader = Reader { bytes, at: 8 };

    let table = qvl_sys::for_each_function!(call_table);
    assert_eq!(table.len(), qvl_sys::FUNCTION_COUNT);
    let mut seen = vec![false; table.len()];
    let mut cases = 0u64;
    let mut library_differences = 0u64;
    let mut platform_differences = 0u64;
    let mut platform_by_function = [0u64; 7];
    let mut report = Vec::new();
    let platform = from_platform();
    let start = Instant::now();

    let function_count = reader.word();
    for _ in 0..function_count {
        let name_length = reader.word() as usize;
        assert!(
            name_length > 0 && name_length < 64,
            "corpus: malformed name length"
        );
        let name = reader.name(name_length);
        let exact = reader.word() & 1 != 0;
        let argument_words = reader.word() as usize;
        let result_words = reader.word() as usize;
        let calls_per_case = reader.word();
        let case_count = reader.word();

        let index = table
            .iter()
            .position(|entry| entry.name == name)
            .unwrap_or_else(|| panic!("corpus: {name} is not a function of the list"));
        let entry = &table[index];
        assert!(
            entry.argument_words == argument_words && entry.result_words == result_words,
            "corpus: {} has {} argument and {} result words here, {} and {} in the corpus",
            name,
            entry.argument_words,
            entry.result_words,
            argument_words,
            result_words
        );
        seen[index] = true;

        for case in 0..case_count {
            let input: Vec<u32> = (0..argument_words).map(|_| reader.word()).collect();
            let expected: Vec<u32> = (0..result_words).map(|_| reader.word()).collect();
            let mut platform_differs = false;
            for _ in 0..calls_per_case {
                let which = reader.word() as usize;
                let (argument, result) = (reader.word(), reader.word());
                assert!(
                    (1..=7).contains(&which),
                    "corpus: unknown math function {which}"
                );
                if !platform {
                    continue;
                }
                // SAFETY: the C library's math functions take and return plain floats.
                let here = unsafe { (MATH[which - 1].1)(f32::from_bits(argument)) }.to_bits();
                if !same_float(result, here, false) && !platform_differs {
                    platform_differs = true;
                    platform_by_function[which - 1] += 1;
                }
            }
            let mut actual = [0u32; 16];
            (entry.call)(&input, &mut actual);
            let differs = (0..result_words).any(|i| !same_float(expected[i], actual[i], exact));
            cases += 1;
            if platform_differs {
                platform_differences += 1;
            } else if differs {
                library_differences += 1;
                if report.len() < 20 {
                    report.push(format!(
                        "LIBRARY DIFFERENCE {}, case {}\n  arguments {:08X?}\n  expected  {:08X?}\n  library   {:08X?}",
                        name,
                        case,
                        input,
                        expected,
                        &actual[..result_words]
                    ));
                }
            }
        }
    }
    let elapsed = start.elapsed();
    assert_eq!(
        reader.at,
        reader.bytes.len(),
        "corpus: data after the last function"
    );

    for line in &report {
        println!("{line}");
    }
    print!("corpus: {cases} cases, {library_differences} library differences");
    if platform {
        print!(", {platform_differences} platform-math differences");
    }
    if platform_differences != 0 {
        print!(" (by function:");
        for (count, (name, _)) in platform_by_function.iter().zip(MATH.iter()) {
            if *count != 0 {
                print!(" {name} {count}");
            }
        }
        print!(")");
    }
    println!(", in {:.3} s", elapsed.as_secs_f64());

    let unseen: Vec<&str> = table
        .iter()
        .zip(&seen)
        .filter(|(_, s)| !**s)
        .map(|(e, _)| e.name)
        .collect();
    assert!(
        unseen.is_empty(),
        "corpus: no cases for {unseen:?}: regenerate the corpora (HACKING.md)"
    );
    assert_eq!(
        library_differences, 0,
        "the library differs from the corpus"
    );
}
