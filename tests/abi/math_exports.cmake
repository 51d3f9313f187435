# Generated from src/qvl-functions.def by tools/generate.py: do not edit. The exports that
# compute with the math functions (the list's /* math */ entries), without QVL_:
# the ones whose code may hold the FMA variant's fused instructions
# (check_fused.cmake).
set(qvl_math_exports
  SinF
  CosF
  TanF
  ACosF
  ATanF
  ExpF
  LogF
  PowerF
  Perspective
  Rotate
  Slerp
  QuaternionFromAxisAngle
)
