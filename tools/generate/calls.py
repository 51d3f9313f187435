"""The cross-binding test's calls: tests/bindings/calls.txt."""

import random
import struct

from .functions import LIST, TYPES, Failure, read_list

# A few calls of every function, which tests/bindings runs through the C functions, qvl.hpp, the
# Python package and the Rust crate. They test names and argument orders, not the arithmetic
# (the corpus replays do that), so the values are moderate and every argument word differs from
# the others: an argument passed in another's place changes the result. One line per call: the
# C name, then the argument words in the library's order, in hex.
CALLS_SEED = 23
CALLS_PER_FUNCTION = 3
# Calls of the functions whose bindings take another order, where random values could hide a
# swap (an interpolation between quaternions far from unit length is NaN): as the issue put them,
# in the bindings' order clamp(5, 0, 1), lerp(1, 10, 0.25), and slerp and nlerp of two different
# unit quaternions at 0.25. Written here in the library's order.
CALLS_CHOSEN = (
    ("QVL_Clamp", (0.0, 5.0, 1.0)),       # clamp(5, 0, 1) = 1
    ("QVL_Clamp", (-1.0, -3.0, 2.0)),     # clamp(-3, -1, 2) = -1
    ("QVL_Clamp", (-1.0, 0.5, 2.0)),      # clamp(0.5, -1, 2) = 0.5
    ("QVL_Lerp", (1.0, 0.25, 10.0)),      # lerp(1, 10, 0.25) = 3.25
    ("QVL_Lerp", (-2.0, 0.75, 6.0)),      # lerp(-2, 6, 0.75)
    ("QVL_Slerp", ((0.0, 0.0, 0.0, 1.0), 0.25, (0.0, 0.6, 0.0, 0.8))),
    ("QVL_Slerp", ((0.5, 0.5, 0.5, 0.5), 0.25, (0.0, 0.0, 0.6, 0.8))),
    ("QVL_NLerp", ((0.0, 0.0, 0.0, 1.0), 0.25, (0.0, 0.6, 0.0, 0.8))),
    ("QVL_NLerp", ((0.5, 0.5, 0.5, 0.5), 0.25, (0.0, 0.0, 0.6, 0.8))),
)


def float_bits(value):
    return struct.unpack("<I", struct.pack("<f", value))[0]


def calls_txt(functions):
    by_name = {f.name: f for f in functions}
    rng = random.Random(CALLS_SEED)

    def words_of(value):
        if isinstance(value, tuple):
            return [w for v in value for w in words_of(v)]
        return [float_bits(value)]

    def random_words(function):
        words = []
        for t, _ in function.parameters:
            for _ in range(TYPES[t].words):
                while True:
                    if t == "int32_t":
                        word = rng.randint(-1000, 1000) & 0xFFFFFFFF
                    else:
                        # Hundredths from 0.13 to 16, either sign.
                        word = float_bits(rng.choice((1, -1)) * rng.randint(13, 1600) / 100)
                    if word not in words:
                        break
                words.append(word)
        return words

    lines = [f"# Generated from {LIST} by tools/generate.py: do not edit.",
             "# The cross-binding test's calls: the C name, then the argument words in the",
             "# library's order (hex)."]
    for name, arguments in CALLS_CHOSEN:
        function = by_name[name]
        words = words_of(tuple(arguments))
        if len(words) != sum(TYPES[t].words for t, _ in function.parameters):
            raise Failure(f"tools/generate/calls.py: the chosen call of {name} has the wrong words")
        lines.append(" ".join([name] + [f"{w:08X}" for w in words]))
    for f in functions:
        for _ in range(CALLS_PER_FUNCTION):
            lines.append(" ".join([f.name] + [f"{w:08X}" for w in random_words(f)]))
    return "\n".join(lines) + "\n"


def outputs(root):
    functions, _ = read_list(root / LIST)
    return {"tests/bindings/calls.txt": calls_txt(functions)}
