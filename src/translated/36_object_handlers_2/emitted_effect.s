| Emitted effect: placed beside its creator (the creator's X word plus the offset in the creator's
| word +130, negated by facing; the creator's depth; the height in the creator's word +132), plays
| action 0 once and ends when the animation has ended.

        .section .at_01689A,"ax"
at_01689A:                                      | emitted_effect_start
        lea     0x16a0c-0x1689c(%pc),%a0        | init record
        .word   0x6100, 0xb920                  | bsr.w init_object_from_record
|@ decode 01689E "BSR.W $0121C0"
at_0168A2:
        move.w  #0,%d0                          | action 0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_0168B2:
        movea.w 10(%a4),%a3                     | the creator's block
        adda.l  #0x100000,%a3
        move.b  88(%a3),88(%a4)                 | facing
        move.w  32(%a3),32(%a4)                 | X word
        move.w  130(%a3),%d0                    | offset, negated by facing
        jsr     0xefb6.l                        | negate_by_facing
at_0168D2:
        add.w   %d0,32(%a4)
        move.w  36(%a3),36(%a4)                 | depth word
        move.w  132(%a3),40(%a4)                | height word
        move.l  #0x168e8,(%a4)                  | the animation code, run at once
|@ words 01689A 41FA 0170 6100 B920 303C 0000 08EC 0006 007F 4EB9 0000 E9DC
|@ words 0168B2 366C 000A D7FC 0010 0000 196B 0058 0058 396B 0020 0020 302B 0082 4EB9 0000 EFB6
|@ words 0168D2 D16C 0020 396B 0024 0024 396B 0084 0028 28BC 0001 68E8

at_0168E8:                                      | emitted_effect_handler
        btst    #7,126(%a4)                     | animation ended
        bne.w   at_016900
        jsr     0xe9f8.l                        | update_object
|@ inside 0168F4 0168F2
|@ decode 0168F4 "ORI.B #$F8,D0"
at_0168F8:
        jsr     0x24ee.l                        | add_object_to_display_list
at_0168FE:
        rts
at_016900:
        move.l  #0x1326,(%a4)                   | remove_task
|@ inside 016904 016900
|@ decode 016904 "MOVE.B -(A6),-(A1)"
        rts
|@ words 0168E8 082C 0007 007E 6600 0010 4EB9 0000 E9F8 4EB9 0000 24EE 4E75 28BC 0000 1326 4E75
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 0168A8 1 ignored : the unused high byte of the bit number word
|@ chosen 0168EA 1 ignored : the unused high byte of the bit number word
| Forms whose other encoding is as long and as fast, which no description of this code names.
|@ chosen 0168B2 10 : the parent look-up as MOVEA.W and ADDA.L #$100000 (LEA or MOVEA.L #$100000 with ADDA.W of the parent word are as long and as fast)
