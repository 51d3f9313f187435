/* qvl_call_with_registers: calls a function with every argument register set from a record,
 * so that a test controls the bits the x86-64 System V calling convention leaves undefined
 * (the upper lanes of XMM argument registers, the upper half of a 32-bit integer's register).
 *
 *   void qvl_call_with_registers(const void *Function, struct QvlRegisterState *State);
 *
 * The record (tests/conformance/flags.cpp, struct RegisterState), by byte offset:
 *     0  xmm0-xmm7 on entry, 16 bytes each
 *   128  rdi, rsi, rdx, rcx, r8, r9 on entry
 *   176  the number of eight-byte words of stack arguments (at most 32)
 *   184  the stack arguments, as they lie above the return address
 *   440  MXCSR during the call (flags, masks, rounding mode)
 *   444  MXCSR after the call
 *   448  xmm0 and xmm1 after the call
 *   480  rax after the call
 * The caller's own MXCSR is restored before returning. */
    .text
    .globl qvl_call_with_registers
    .type qvl_call_with_registers, @function
qvl_call_with_registers:
    pushq %rbp
    movq %rsp, %rbp
    pushq %rbx
    pushq %r12
    subq $16, %rsp
    stmxcsr (%rsp)
    movq %rdi, %r12
    movq %rsi, %rbx
    /* Stack arguments: a 16-byte aligned block copied word by word. */
    movq 176(%rbx), %rcx
    leaq 15(,%rcx,8), %rax
    andq $-16, %rax
    subq %rax, %rsp
    xorl %edx, %edx
1:
    cmpq %rcx, %rdx
    jae 2f
    movq 184(%rbx,%rdx,8), %rax
    movq %rax, (%rsp,%rdx,8)
    incq %rdx
    jmp 1b
2:
    movdqu 0(%rbx), %xmm0
    movdqu 16(%rbx), %xmm1
    movdqu 32(%rbx), %xmm2
    movdqu 48(%rbx), %xmm3
    movdqu 64(%rbx), %xmm4
    movdqu 80(%rbx), %xmm5
    movdqu 96(%rbx), %xmm6
    movdqu 112(%rbx), %xmm7
    movq 128(%rbx), %rdi
    movq 136(%rbx), %rsi
    movq 144(%rbx), %rdx
    movq 152(%rbx), %rcx
    movq 160(%rbx), %r8
    movq 168(%rbx), %r9
    ldmxcsr 440(%rbx)
    movl $8, %eax
    call *%r12
    stmxcsr 444(%rbx)
    movdqu %xmm0, 448(%rbx)
    movdqu %xmm1, 464(%rbx)
    movq %rax, 480(%rbx)
    ldmxcsr -32(%rbp)
    leaq -16(%rbp), %rsp
    popq %r12
    popq %rbx
    popq %rbp
    ret
    .size qvl_call_with_registers, .-qvl_call_with_registers
    .section .note.GNU-stack,"",@progbits
