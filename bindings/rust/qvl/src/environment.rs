//! Whether the calling thread's floating-point environment is the one the library's documented
//! results assume. The library itself never reads or changes the environment; this is the
//! caller's check, done here, outside it.

/// Whether the calling thread's floating-point environment is the default one, under which
/// every function gives its documented bits: rounding to nearest (ties to even), and subnormal
/// results and operands kept rather than flushed to zero.
///
/// A `false` usually means that something in the process turned on flush-to-zero: a shared
/// library built with `-ffast-math` or `-Ofast` (GCC and Clang on x86 do that for the whole
/// process when such a library is loaded), or code that changed the rounding mode and did not
/// restore it. The environment is per thread, so check on the thread that does the work.
///
/// On x86 and x86-64 this reads MXCSR: the rounding control, flush-to-zero and
/// denormals-are-zero. On aarch64 it reads FPCR: the rounding mode, flush-to-zero, and where the
/// processor has them, flush-inputs-to-zero and alternate handling, with default-NaN. The
/// exception masks are not looked at: they decide whether a trap is taken, never a result's
/// bits. Elsewhere it computes a few results whose bits the rounding mode and flushing change.
// The module is private and the function is re-exported at the crate's top, where it is read
// as `qvl::environment_is_default()`: the name says what it checks, not where it lives.
#[allow(clippy::module_name_repetitions)]
#[must_use]
pub fn environment_is_default() -> bool {
    is_default()
}

#[cfg(any(
    target_arch = "x86_64",
    all(target_arch = "x86", target_feature = "sse")
))]
mod register {
    /// MXCSR.
    pub type Word = u32;

    /// Rounding control (bits 13 and 14), flush-to-zero (15), denormals-are-zero (6).
    pub const NOT_DEFAULT: Word = 0x6000 | 0x8000 | 0x0040;

    #[inline]
    pub fn read() -> Word {
        let mut csr: u32 = 0;
        // SAFETY: stmxcsr stores the 32-bit MXCSR at the address given, a local of that size.
        unsafe {
            core::arch::asm!(
                "stmxcsr dword ptr [{}]",
                in(reg) &mut csr,
                options(nostack, preserves_flags)
            );
        }
        csr
    }

    #[cfg(test)]
    pub fn write(csr: Word) {
        // SAFETY: ldmxcsr loads MXCSR from a local; the tests give it valid control values.
        unsafe {
            core::arch::asm!(
                "ldmxcsr dword ptr [{}]",
                in(reg) &csr,
                options(nostack, preserves_flags)
            );
        }
    }
}

#[cfg(target_arch = "aarch64")]
mod register {
    /// FPCR.
    pub type Word = u64;

    /// FIZ (bit 0) and AH (1), present with the alternative floating-point behaviour and read as
    /// zero without it; the rounding mode (22 and 23), FZ (24) and DN (25).
    pub const NOT_DEFAULT: Word = 0b11 | (0b11 << 22) | (1 << 24) | (1 << 25);

    #[inline]
    pub fn read() -> Word {
        let fpcr: Word;
        // SAFETY: reading FPCR has no side effect.
        unsafe {
            core::arch::asm!("mrs {}, fpcr", out(reg) fpcr, options(nomem, nostack, preserves_flags));
        }
        fpcr
    }

    #[cfg(test)]
    pub fn write(fpcr: Word) {
        // SAFETY: the tests give FPCR valid control values and restore the one they found.
        unsafe {
            core::arch::asm!("msr fpcr, {}", in(reg) fpcr, options(nostack, preserves_flags));
        }
    }
}

#[cfg(any(
    target_arch = "x86_64",
    all(target_arch = "x86", target_feature = "sse"),
    target_arch = "aarch64"
))]
fn is_default() -> bool {
    register::read() & register::NOT_DEFAULT == 0
}

#[cfg(not(any(
    target_arch = "x86_64",
    all(target_arch = "x86", target_feature = "sse"),
    target_arch = "aarch64"
)))]
fn is_default() -> bool {
    computed()
}

/// The environment judged by results: a sum three quarters of an ulp above 1 and one below -1,
/// which only rounding to nearest takes both away from 1 in magnitude; half the smallest normal,
/// which flush-to-zero makes 0; and a subnormal operand, which denormals-are-zero makes compare
/// equal to 0. The operands are read through volatile loads, so that none of it is folded at
/// compile time under the default mode, and it is never inlined, so that it runs where called.
#[cfg_attr(
    any(
        target_arch = "x86_64",
        all(target_arch = "x86", target_feature = "sse"),
        target_arch = "aarch64"
    ),
    allow(dead_code)
)]
#[inline(never)]
fn computed() -> bool {
    let read = |bits: u32| {
        let value = f32::from_bits(bits);
        // SAFETY: a read of a local.
        unsafe { core::ptr::read_volatile(&value) }
    };
    let one = read(0x3F80_0000);
    let three_quarters_ulp = read(0x33C0_0000); // 1.5 * 2^-24, 0.75 of 1's ulp
    let smallest_normal = read(0x0080_0000);
    let half = read(0x3F00_0000);
    let smallest_subnormal = read(0x0000_0001);
    let zero = read(0x0000_0000);

    let nearest_up = (one + three_quarters_ulp).to_bits() == 0x3F80_0001;
    let nearest_down = (-one - three_quarters_ulp).to_bits() == 0xBF80_0001;
    let no_flush = (smallest_normal * half).to_bits() == 0x0040_0000;
    let no_denormals_as_zero = smallest_subnormal > zero;
    nearest_up && nearest_down && no_flush && no_denormals_as_zero
}

#[cfg(all(
    test,
    any(
        target_arch = "x86_64",
        all(target_arch = "x86", target_feature = "sse"),
        target_arch = "aarch64"
    )
))]
mod tests {
    use super::register::{self, Word};
    use super::{computed, environment_is_default};

    /// Runs both checks with the control register changed by `set` on `clear`ed bits, and
    /// restores the register the test found before anything is asserted. The checks are calls
    /// the compiler does not move across the register writes.
    fn checks_under(clear: Word, set: Word) -> (bool, bool) {
        let saved = register::read();
        let changed = (saved & !clear) | set;
        register::write(changed);
        let read = register::read();
        let by_register = environment_is_default();
        let by_results = computed();
        register::write(saved);
        assert_eq!(read, changed, "the register took the value");
        (by_register, by_results)
    }

    #[cfg(any(target_arch = "x86_64", target_arch = "x86"))]
    const CASES: [(&str, Word, Word); 5] = [
        ("flush to zero", 0, 0x8000),
        ("denormals are zero", 0, 0x0040),
        ("toward -inf", 0x6000, 0x2000),
        ("toward +inf", 0x6000, 0x4000),
        ("toward zero", 0x6000, 0x6000),
    ];

    #[cfg(target_arch = "aarch64")]
    const CASES: [(&str, Word, Word); 4] = [
        ("flush to zero", 0, 1 << 24),
        ("toward +inf", 0b11 << 22, 0b01 << 22),
        ("toward -inf", 0b11 << 22, 0b10 << 22),
        ("toward zero", 0b11 << 22, 0b11 << 22),
    ];

    #[test]
    fn the_default_environment_is_default() {
        assert!(environment_is_default());
        assert!(computed());
        // The exception masks are not part of it.
        #[cfg(any(target_arch = "x86_64", target_arch = "x86"))]
        assert_eq!(
            checks_under(0x0200, 0),
            (true, true),
            "divide-by-zero unmasked"
        );
    }

    #[test]
    fn flush_to_zero_and_directed_rounding_are_detected() {
        for (what, clear, set) in CASES {
            assert_eq!(checks_under(clear, set), (false, false), "{what}");
        }
        assert!(environment_is_default(), "restored");
    }
}
