| stage_fade_handler and fade_from_table_task: pick a palette fade description (by stage and
| flow, or by palette set), load it with queue_palette_fade_from_table and hand the task to
| palette_fade_step_handler ($007AFC), or to remove_task ($001326) when there is nothing to run.
| The tables at $007A7C, $007AD4, $007D90 and $0099DA are ROM data.

        .section .at_007A36,"ax"
at_007A36:                                      | stage_fade_handler
        move.w  -0x29da(%a5),%d0                | stage_number
        .word   0x41fa, 0x0040                  | lea $007A7C(pc),a0: stages with a fade
|@ decode 007A3A "LEA $40(PC),A0" 8
|@ chosen 007A3A 4 : PC-relative, as the table LEA at $007AAC whose words are known; LEA $7A7C.W is as long and as fast
        tst.b   (0,%a0,%d0.w)
at_007A42:
        beq.w   at_007A74
        add.w   %d0,%d0
        add.w   %d0,%d0
        .word   0x41fa, 0x0344                  | lea $007D90(pc),a0: the stages' description tables
|@ decode 007A4A "LEA $344(PC),A0" 8
        adda.w  %d0,%a0
        movea.l (%a0),%a1
        move.w  -0x29d4(%a5),%d1                | flow_selector
        subq.w  #1,%d1
        add.w   %d1,%d1
        add.w   %d1,%d1
        adda.w  %d1,%a1
        movea.l (%a1),%a6                       | the description
at_007A60:
        jsr     0x7b60.w                        | queue_palette_fade_from_table
at_007A64:
        tst.w   32(%a4)                         | records loaded?
        beq.w   at_007A74
        move.l  #0x00007afc,(%a4)               | palette_fade_step_handler
at_007A72:
        rts
at_007A74:
        move.l  #0x00001326,(%a4)               | remove_task
at_007A7A:
        rts
|@ words 007A36 302D D626 41FA 0040 4A30 0000 6700 0030 D040 D040 41FA 0344 D0C0 2250
|@ words 007A52 322D D62C 5341 D241 D241 D2C1 2C51 4EB8 7B60
|@ words 007A64 4A6C 0020 6700 000A 28BC 0000 7AFC 4E75 28BC 0000 1326 4E75
|@ chosen 007A46 10 : the two doublings before the table's LEA and an ADDA.W, rather than an indexed LEA, for five instructions of 36 cycles
|@ chosen 007A60 4 : JSR to the absolute short address, as the other call of this routine at $007AB8; JSR (d16,PC) is as long and as fast
|@ cycles 007A36 12
|@ path 007A3A to 007A42 = 22 2
|@ cycles 007A42 10 t
|@ cycles 007A42 12 n
|@ path 007A46 to 007A52 = 36 5
|@ cycles 007A52 12
|@ path 007A56 to 007A60 = 32 5
|@ cycles 007A60 18
|@ cycles 007A64 12
|@ path 007A68 t to 007A74 = 10 1
|@ path 007A68 n to 007A72 = 32 2
|@ cycles 007A72 16
|@ path 007A74 to exit = 36 2
|@ path 007A36 n to exit = 144 16
|@ path 007A36 t to exit = 80 6
|@ path 007A64 n to exit = 60 4
|@ path 007A64 t to exit = 58 4
|@ inside 007A78 007A74
|@ decode 007A78 "MOVE.B -(A6),-(A1)" 14
|@ path 007A78 to exit = 30 2

        .section .at_007A8C,"ax"
at_007A8C:                                      | fade_from_table_task
        move.l  #0x442d5041,24(%a4)             | "D-PA"
        move.l  #0x4c474f44,28(%a4)             | "LGOD"
        move.w  -0x2968(%a5),%d0                | palette_set_number
        .word   0x41fa, 0x0032                  | lea $007AD4(pc),a0: the palette sets' fades
|@ decode 007AA0 "LEA $32(PC),A0" 8
|@ chosen 007AA0 4 : PC-relative, as the table LEA at $007AAC whose words are known; LEA $7AD4.W is as long and as fast
        move.b  (0,%a0,%d0.w),%d0
at_007AA8:
        beq.w   at_007ACC
at_007AAC:
        .word   0x41fa, 0x1f2c                  | lea $0099DA(pc),a0: fade descriptions
|@ decode 007AAC "LEA $1F2C(PC),A0" 8
        add.w   %d0,%d0
at_007AB2:
        add.w   %d0,%d0
        adda.w  %d0,%a0
        movea.l (%a0),%a6
|@ words 007A8C 297C 442D 5041 0018 297C 4C47 4F44 001C 302D D698 41FA 0032 1030 0000
|@ words 007AA8 6700 0022 41FA 1F2C D040 D040 D0C0 2C50
|@ cycles 007A8C 24
|@ cycles 007A94 24
|@ cycles 007A9C 12
|@ path 007AA0 to 007AA8 = 22 2
|@ cycles 007AA8 10 t
|@ cycles 007AA8 12 n
|@ path 007AAC to 007AB8 = 36 5
|@ path 007A8C n to exit = 148 12
|@ path 007A8C t to exit = 128 8
|@ inside 007AAA 007AA8
|@ decode 007AAA "ORI.B #$FA,-(A2)" 18
|@ inside 007AAE 007AAC
|@ decode 007AAE "MOVE.B -$2FC0(A4),-(A7)" 16
|@ path 007AAA to 007AB8 = 58 5

| The call at $007AB8 (JSR $7B60.W) is placed with the code that branches to it.

        .section .at_007ABC,"ax"
at_007ABC:
        tst.w   32(%a4)
        beq.w   at_007ACC
        move.l  #0x00007afc,(%a4)               | palette_fade_step_handler
at_007ACA:
        rts
at_007ACC:
        move.l  #0x00001326,(%a4)               | remove_task
at_007AD2:
        rts
|@ words 007ABC 4A6C 0020 6700 000A 28BC 0000 7AFC 4E75 28BC 0000 1326 4E75
|@ cycles 007ABC 12
|@ path 007AC0 n to 007ACA = 32 2
|@ path 007AC0 t to 007AD2 = 30 2
|@ path 007ABC n to exit = 60 4
|@ path 007ABC t to exit = 58 4
|@ path 007ACC to exit = 36 2
