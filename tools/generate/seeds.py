"""The fuzzer's seeds: tests/fuzz/corpus/, one file per function and pattern."""

from .functions import LIST, TYPES, Failure, read_list

# The directory is the generator's: a file in it that is not generated is removed.
DIRECTORIES = ("tests/fuzz/corpus",)

# For every function, a handful of inputs in the fuzzer's format (tests/fuzz/fuzz_qvl.cpp: byte 0
# the function's index in the list, then the argument words, little-endian) built from special
# values, so that fuzzing starts at the edges where flags and NaNs arise. One file per function
# and pattern, named QVL_Name.pattern; a pattern that gives a function the same words as an
# earlier one is left out. The patterns:
#   ordinary   moderate values, different in every word;
#   zero       every word +0 (integers 0): zero divisors, zero lengths, 0 x 0;
#   inf-first  the first argument infinite (signs alternating), the others ordinary;
#   inf-last   the last argument infinite, the others ordinary;
#   nan        the first word a quiet NaN, the last a signalling one, the others ordinary;
#   tiny       2^-75 (whose square underflows to zero) and the smallest subnormal, alternating;
#   huge       2^64 (whose square overflows) and the largest float, alternating.
# Integers take ordinary small values, or INT32_MIN, INT32_MAX and 2^24 + 1 at the edges.
SEED_ORDINARY = (
    0x3FC00000,  # 1.5
    0xBF400000,  # -0.75
    0x40000000,  # 2
    0x40500000,  # 3.25
    0xC0900000,  # -4.5
    0x3DCCCCCD,  # 0.1
    0x40A00000,  # 5
    0xC0C40000,  # -6.125
    0x3E99999A,  # 0.3
    0x40E00000,  # 7
    0xBF19999A,  # -0.6
    0x41080000,  # 8.5
    0x41100000,  # 9
    0xC1240000,  # -10.25
    0x3F333333,  # 0.7
    0x41400000,  # 12
    0x3F800000,  # 1
)
SEED_ORDINARY_INTS = (3, -2, 5, 7, 1, -1)
SEED_TINY = (0x1A000000, 0x00000001)  # 2^-75, the smallest subnormal
SEED_HUGE = (0x5F800000, 0x7F7FFFFF)  # 2^64, the largest float
SEED_EDGE_INTS = (0x80000000, 0x7FFFFFFF, 0x01000001)
SEED_PATTERNS = ("ordinary", "zero", "inf-first", "inf-last", "nan", "tiny", "huge")


def seed_words(function, pattern):
    """The words of one function's arguments under one pattern."""
    kinds = [t for t, _ in function.parameters]
    total = sum(TYPES[t].words for t in kinds)
    last = len(kinds) - 1
    words = []
    index = 0  # across all words, so that Left and Right differ
    for argument, kind in enumerate(kinds):
        is_int = kind == "int32_t"
        for word_in_argument in range(TYPES[kind].words):
            if is_int:
                word = SEED_ORDINARY_INTS[index % len(SEED_ORDINARY_INTS)] & 0xFFFFFFFF
            else:
                word = SEED_ORDINARY[index % len(SEED_ORDINARY)]
            if pattern == "zero":
                word = 0
            elif pattern in ("inf-first", "inf-last"):
                if argument == (0 if pattern == "inf-first" else last):
                    if is_int:
                        word = 0x7FFFFFFF
                    else:
                        word = 0x7F800000 if word_in_argument % 2 == 0 else 0xFF800000
            elif pattern == "nan":
                if not is_int and index == 0:
                    word = 0x7FC00000
                elif not is_int and index + 1 == total:
                    word = 0x7FA00000
                elif is_int:
                    word = SEED_EDGE_INTS[0]
            elif pattern == "tiny":
                word = (SEED_EDGE_INTS[index % len(SEED_EDGE_INTS)] if is_int
                        else SEED_TINY[index % len(SEED_TINY)])
            elif pattern == "huge":
                word = (SEED_EDGE_INTS[(index + 1) % len(SEED_EDGE_INTS)] if is_int
                        else SEED_HUGE[index % len(SEED_HUGE)])
            words.append(word)
            index += 1
    return tuple(words)


def fuzz_seeds(functions):
    """{file name: bytes} of the seed corpus."""
    if len(functions) > 256:
        raise Failure(f"{LIST}: the fuzzer's inputs name a function in one byte, so at most 256")
    seeds = {}
    for index, f in enumerate(functions):
        written = set()
        for pattern in SEED_PATTERNS:
            words = seed_words(f, pattern)
            if words in written:
                continue
            written.add(words)
            seeds[f"{f.name}.{pattern}"] = bytes([index]) + b"".join(
                w.to_bytes(4, "little") for w in words)
    return seeds


def outputs(root):
    functions, _ = read_list(root / LIST)
    return {f"tests/fuzz/corpus/{name}": data for name, data in fuzz_seeds(functions).items()}
