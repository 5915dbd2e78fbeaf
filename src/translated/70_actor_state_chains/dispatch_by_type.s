| dispatch_by_object_type: jumps to the routine of dispatch_by_type_table ($05FB02, fourteen
| longs of ROM data) for the object's type (+16, times 4 as a signed word), which returns to
| our caller; the RTS after the table is entered on its own too.
        .section .at_05FAF4,"ax"
at_05FAF4:                                      | dispatch_by_object_type
        move.w  16(%a4),%d0                     | type
        add.w   %d0,%d0
        add.w   %d0,%d0
        .word   0x207b, 0x0004                  | movea.l dispatch_by_type_table(pc,d0.w),a0
at_05FB00:
        jmp     (%a0)

        .section .at_05FB3A,"ax"
at_05FB3A:
        rts
|@ path 05FAF4 to exit = 46 5
|@ path 05FB00 to exit = 8 1
|@ path 05FB3A to exit = 16 1

|@ words 05FAF4 302C 0010 D040 D040 207B 0004 4ED0
|@ words 05FB3A 4E75
|@ decode 05FAFC "MOVEA.L $4(PC,D0.W),A0"
|@ cycles 05FAF4 12
|@ cycles 05FAF8 4
|@ cycles 05FAFA 4
|@ cycles 05FAFC 18
|@ cycles 05FB00 8
|@ cycles 05FB3A 16
