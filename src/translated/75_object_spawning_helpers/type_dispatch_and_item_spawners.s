| The two dispatchers through per-type routine tables, the bare return that their rows name, and
| the spawners of the two falling items.

        .section .at_06A08C,"ax"
at_06A08C:                                      | dispatch_by_type_b
        move.w  16(%a4),%d0                     | type
        add.w   %d0,%d0
        add.w   %d0,%d0
        .word   0x207b, (0x6a09a-0x6a096)&0xff    | movea.l routines_b(pc,d0.w),a0
        jmp     (%a0)

        .section .at_06A0D2,"ax"
at_06A0D2:
        rts
at_06A0D4:                                      | spawn_cap_object
        lea     0x6a144.l,%a6                   | cap_object_start
        move.w  #0x6000,%d7
        move.l  %a4,%d6
        nop
        jsr     0x126e.w                        | create_task
at_06A0E6:
        rts
|@ decode 06A0DC "BRA.W $06CCEA"
|@ inside 06A0DC 06A0DA
|@ decode 06CCEA "MOVE.B D6,(A3)"
|@ inside 06CCEA 06CCE6
|@ decode 06CCE6 "JSR $1686.L"
|@ decode 06CCEC "MOVE.W #$1B,D1"
|@ decode 06CCF8 "JSR $1A00.L"

at_06A0E8:                                      | dispatch_by_type_a
        move.w  16(%a4),%d0
        add.w   %d0,%d0
        add.w   %d0,%d0
        .word   0x207b, (0x6a0f6-0x6a0f2)&0xff    | movea.l routines_a(pc,d0.w),a0
        jmp     (%a0)

        .section .at_06A12E,"ax"
at_06A12E:                                      | spawn_sensu_object
        lea     0x6a21c.l,%a6                   | sensu_object_start
        move.w  #0x6000,%d7
        move.l  %a4,%d6
        nop
        jsr     0x126e.w                        | create_task
at_06A140:
        rts

|@ chosen 06A08C 12 : MOVE.W of the type, ADD.W for the doubling, MOVEA.L (d8,PC,D0.W)
|@ chosen 06A0D4 6 : the handler by LEA abs.l rather than MOVEA.L #imm
|@ chosen 06A0E8 12 : the handler by LEA abs.l rather than MOVEA.L #imm
|@ chosen 06A12E 6 : the handler by LEA abs.l rather than MOVEA.L #imm
|@ cycles 06A0E0 4
|@ chosen 06A0E0 2 : the 4-cycle instruction without a further effect, a NOP
|@ cycles 06A13A 4
|@ chosen 06A13A 2 : the 4-cycle instruction without a further effect, a NOP
