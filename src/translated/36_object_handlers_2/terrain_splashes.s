| The two splashes an actor raises on certain terrain. Each takes its place from the actor once,
| on its first turn. The second kind stays, animated, until something else removes it; the first
| plays its action once, 32 pixels above the actor, and ends.

        .section .at_017F8C,"ax"
at_017F8C:                                      | terrain_splash_constructor_017f8c
        lea     0x17fd8-0x17f8e(%pc),%a0        | its init record
        .word   0x6100, 0xa22e                  | bsr.w init_object_from_record
at_017F94:
        move.w  #0x10a,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_017FA4:
        move.w  #0x18ce,%d0
        jsr     0x75302.l                       | queue_sound_command
at_017FAE:
        movea.w 10(%a4),%a3                     | the actor
        adda.l  #0x100000,%a3
        move.l  32(%a3),32(%a4)                 | its X
        move.l  40(%a3),40(%a4)                 | and height; Y stays the record's
        move.l  #0x17fca,(%a4)                  | animate_and_display_handler_017fca, run at once
|@ decode 017F90 "BSR.W $0121C0"
|@ words 017F8C 41FA 004A 6100 A22E 303C 010A 08EC 0006 007F 4EB9 0000 E9DC
|@ words 017FA4 303C 18CE 4EB9 0007 5302
|@ words 017FAE 366C 000A D7FC 0010 0000 296B 0020 0020 296B 0028 0028 28BC 0001 7FCA
|@ chosen 017F8C 8 : the record load and call as a PC-relative LEA and BSR.W, the eight bytes that bring the return to $017F94

        .section .at_017FE8,"ax"
at_017FE8:                                      | terrain_splash_constructor_017fe8
        move.w  #0x18d7,%d0
        jsr     0x75302.l                       | queue_sound_command
at_017FF2:
        lea     0x18052-0x17ff4(%pc),%a0        | its init record
        .word   0x6100, 0xa1c8                  | bsr.w init_object_from_record
at_017FFA:
        move.w  #0x1e,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_01800A:
        movea.w 10(%a4),%a3                     | the actor
        adda.l  #0x100000,%a3
        move.l  32(%a3),32(%a4)                 | its X, Y and height
        move.l  36(%a3),36(%a4)
| runs on into the owner-placed effect's tail at $018020 (subsystem 37)
|@ words 017FE8 303C 18D7 4EB9 0007 5302
|@ decode 017FF6 "BSR.W $0121C0"
|@ words 017FF2 41FA 005E 6100 A1C8 303C 001E 08EC 0006 007F 4EB9 0000 E9DC
|@ words 01800A 366C 000A D7FC 0010 0000 296B 0020 0020 296B 0024 0024
|@ chosen 017FF2 8 : the record load and call as a PC-relative LEA and BSR.W, the eight bytes that bring the return to $017FFA
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 017F9A 1 ignored : the unused high byte of the bit number word
|@ chosen 018000 1 ignored : the unused high byte of the bit number word
| Forms whose other encoding is as long and as fast, which no description of this code names.
|@ chosen 017FAE 10 : the parent look-up as MOVEA.W and ADDA.L #$100000 (LEA or MOVEA.L #$100000 with ADDA.W of the parent word are as long and as fast)
|@ chosen 01800A 10 : the parent look-up as MOVEA.W and ADDA.L #$100000 (LEA or MOVEA.L #$100000 with ADDA.W of the parent word are as long and as fast)
