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

/*
 * The move floors: a QvlMat4 argument lies on the stack above the return address, 16 bytes
 * per column; a QvlMat4 result goes to the slot at %rdi, one 16-byte store per column, as the
 * library writes it. Nothing is computed.
 */
#define FUNCTION(name) .globl name; .type name, @function; .p2align 4; name:
#define END(name) .size name, .-name

FUNCTION(MOVE_MultiplyMat4)
    movups 0x08(%rsp), %xmm0
    movups 0x18(%rsp), %xmm1
    movups 0x28(%rsp), %xmm2
    movups 0x38(%rsp), %xmm3
    movups 0x48(%rsp), %xmm4
    movups 0x58(%rsp), %xmm5
    movups 0x68(%rsp), %xmm6
    movups 0x78(%rsp), %xmm7
    movups %xmm4, 0x00(%rdi)
    movups %xmm5, 0x10(%rdi)
    movups %xmm6, 0x20(%rdi)
    movups %xmm7, 0x30(%rdi)
    movq %rdi, %rax
    ret
END(MOVE_MultiplyMat4)

/* The vector's halves stay in %xmm0:%xmm1 and return as the result. */
FUNCTION(MOVE_MultiplyMat4ByVec4)
    movups 0x08(%rsp), %xmm2
    movups 0x18(%rsp), %xmm3
    movups 0x28(%rsp), %xmm4
    movups 0x38(%rsp), %xmm5
    ret
END(MOVE_MultiplyMat4ByVec4)

FUNCTION(MOVE_Transpose)
    movups 0x08(%rsp), %xmm0
    movups 0x18(%rsp), %xmm1
    movups 0x28(%rsp), %xmm2
    movups 0x38(%rsp), %xmm3
    movups %xmm0, 0x00(%rdi)
    movups %xmm1, 0x10(%rdi)
    movups %xmm2, 0x20(%rdi)
    movups %xmm3, 0x30(%rdi)
    movq %rdi, %rax
    ret
END(MOVE_Transpose)

FUNCTION(MOVE_Mat4d)
    movups %xmm0, 0x00(%rdi)
    movups %xmm0, 0x10(%rdi)
    movups %xmm0, 0x20(%rdi)
    movups %xmm0, 0x30(%rdi)
    movq %rdi, %rax
    ret
END(MOVE_Mat4d)

    .section .note.GNU-stack,"",@progbits
