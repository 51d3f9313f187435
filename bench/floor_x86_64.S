/*
 * ABI floor for x86-64 System V: every function of floor.h is nothing but its return.
 * Written in assembly because a C compiler may still materialise an unset record result
 * (GCC zeroes or even reloads it from the stack); here the bodies are exactly what the
 * calling convention requires and no more. A function with a QvlMat4 result gets its
 * return slot's address in %rdi and must hand it back in %rax; every other function
 * leaves its result registers as they are.
 */
#define RETURN_ONLY(name) \
    .globl name; .type name, @function; .p2align 4; name: ret; .size name, .-name
#define RETURN_SLOT(name) \
    .globl name; .type name, @function; .p2align 4; name: movq %rdi, %rax; ret; .size name, .-name

    .text
RETURN_SLOT(FLOOR_MultiplyMat4)
RETURN_ONLY(FLOOR_MultiplyMat4ByVec4)
RETURN_SLOT(FLOOR_Transpose)
RETURN_SLOT(FLOOR_Mat4d)
RETURN_ONLY(FLOOR_AddVec3)
RETURN_ONLY(FLOOR_DotVec3)
RETURN_ONLY(FLOOR_Cross)
RETURN_ONLY(FLOOR_NormalizeVec3)
RETURN_ONLY(FLOOR_MultiplyQuaternion)
RETURN_ONLY(FLOOR_NormalizeQuaternion)
RETURN_ONLY(FLOOR_Slerp)
RETURN_SLOT(FLOOR_QuaternionToMat4)
RETURN_SLOT(FLOOR_LookAt)
RETURN_SLOT(FLOOR_Perspective)
RETURN_SLOT(FLOOR_Rotate)

    .section .note.GNU-stack,"",@progbits
