// The public header compiles as strict C++11 with every warning an error.
#include "qvl.h"

float qvl_header_cxx11_probe(QvlVec4 Vector);
float qvl_header_cxx11_probe(QvlVec4 Vector) { return Vector.W + QVL_ToRadians(1.0f); }
