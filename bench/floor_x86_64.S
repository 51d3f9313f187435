/*
 * ABI floor for x86-64 System V: every FLOOR_ function of floor.h is nothing but its return
 * (the MOVE_ functions at the end only move their matrices).
 * Written in assembly because a C compiler may still materialise an unset record result
 * (GCC zeroes or even reloads it from the stack); here the bodies are exactly what the
 * calling convention requires and no more. A function with a QvlMat4 result gets its
 * return slot's address in %rdi and must hand it back in %rax; every other function
 * leaves its result registers as they are.
 */
#define FUNCTION(name) .globl name; .type name, @function; .p2align 4; name:
#define END(name) .size name, .-name
#define RETURN_ONLY(name) FUNCTION(name) ret; END(name)
#define RETURN_SLOT(name) FUNCTION(name) movq %rdi, %rax; ret; END(name)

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
RETURN_ONLY(FLOOR_ScalarF)

/*
 * The move floors: a QvlMat4 argument lies on the stack above the return address, 16 bytes
 * per column; a QvlMat4 result goes to the slot at %rdi, one 16-byte store per column, as the
 * library writes it. Nothing is computed.
 */
/* Loads the matrix argument at offset from %rsp into four registers, one column each. */
#define LOAD_MATRIX(offset, c0, c1, c2, c3) \
    movups offset(%rsp), c0; movups offset+0x10(%rsp), c1; \
    movups offset+0x20(%rsp), c2; movups offset+0x30(%rsp), c3
/* Stores four columns into the result slot and hands its address back. */
#define STORE_RESULT(c0, c1, c2, c3) \
    movups c0, 0x00(%rdi); movups c1, 0x10(%rdi); movups c2, 0x20(%rdi); movups c3, 0x30(%rdi); \
    movq %rdi, %rax

FUNCTION(MOVE_MultiplyMat4)
    LOAD_MATRIX(0x08, %xmm0, %xmm1, %xmm2, %xmm3)
    LOAD_MATRIX(0x48, %xmm4, %xmm5, %xmm6, %xmm7)
    STORE_RESULT(%xmm4, %xmm5, %xmm6, %xmm7)
    ret
END(MOVE_MultiplyMat4)

/* The vector's halves stay in %xmm0:%xmm1 and return as the result. */
FUNCTION(MOVE_MultiplyMat4ByVec4)
    LOAD_MATRIX(0x08, %xmm2, %xmm3, %xmm4, %xmm5)
    ret
END(MOVE_MultiplyMat4ByVec4)

FUNCTION(MOVE_Transpose)
    LOAD_MATRIX(0x08, %xmm0, %xmm1, %xmm2, %xmm3)
    STORE_RESULT(%xmm0, %xmm1, %xmm2, %xmm3)
    ret
END(MOVE_Transpose)

FUNCTION(MOVE_Mat4d)
    STORE_RESULT(%xmm0, %xmm0, %xmm0, %xmm0)
    ret
END(MOVE_Mat4d)

    .section .note.GNU-stack,"",@progbits
