| The move selection and the head of the move dispatcher: the button nibble of D6 through the
| button-code table $031EE8 and one of two move-index tables, and the call of the move's routine
| through one of three tables of routine addresses.
| Task block: facing +88 +89, facing_to_related +132, facing_hold +133, lane +135,
| button_code +130 +131, move_step +182, attack_bits +190, alt_actions +224.

        .section .at_039722,"ax"
at_039722:                                      | select_move_index
        moveq   #0,%d0
        move.b  0x82(%a4),0x83(%a4)             | button_code_prev := button_code
        andi.w  #0x00f0,%d6
        lsr.w   #4,%d6
        lea     0x31ee8.l,%a0
        move.b  0(%a0,%d6.w),%d0                | the button code
        lea     (0x3975c-0x3973c)(%pc),%a0
        move.l  0xbe(%a4),%d1                   | attack_bits
        andi.l  #0x00001f38,%d1
        beq.w   1f
        tst.b   0x87(%a4)                       | lane
        beq.s   1f
        lea     (0x39764-0x39754)(%pc),%a0
1:      move.b  0(%a0,%d0.w),%d0                | the move index
        rts
|@ words 039722 7000 196C 0082 0083 0246 00F0 E84E 41F9 0003 1EE8 1030 6000 41FA 0020
|@ words 03973E 222C 00BE 0281 0000 1F38 6700 000C 4A2C 0087 6704 41FA 0010 1030 0000 4E75
|@ cycles 039730 12
|@ cycles 03973A 8
|@ cycles 039742 14

        .section .at_0397A2,"ax"
at_0397A2:                                      | dispatch_move
        clr.b   0xb6(%a4)                       | move_step
        move.b  0x58(%a4),0x59(%a4)             | facing_saved := facing_flags
        move.b  #0x80,0x85(%a4)                 | facing_hold
        add.w   %d0,%d0
        add.w   %d0,%d0
        move.l  0xbe(%a4),%d1
        andi.l  #0x00001f38,%d1
        bne.w   1f
        tst.b   0x87(%a4)
        bne.s   1f
        lea     (0x3976c-0x397cc)(%pc),%a0
        movea.l 0(%a0,%d0.w),%a0
        jsr     (%a0)
at_0397D4:
        rts
1:      move.b  0x84(%a4),0x58(%a4)             | facing := facing_to_related
        move.b  0x84(%a4),0x59(%a4)
        lea     (0x39778-0x397e4)(%pc),%a0
        cmpi.b  #0,0xe0(%a4)                    | alt_actions
        beq.s   1f
        lea     0x3978c.l,%a0
1:      movea.l 0(%a0,%d0.w),%a0
        jsr     (%a0)
at_0397FA:
        rts
|@ words 0397A2 422C 00B6 196C 0058 0059 197C 0080 0085 D040 D040 222C 00BE 0281 0000 1F38 6600 0014
|@ words 0397C4 4A2C 0087 660C 41FA FFA0 2070 0000 4E90 4E75
|@ words 0397D6 196C 0084 0058 196C 0084 0059 41FA FF94 0C2C 0000 00E0 6706 41F9 0003 978C 2070 0000 4E90 4E75
|@ cycles 0397E2 8
|@ cycles 0397E6 16
|@ cycles 0397EE 12
|@ cycles 0397D4 16
|@ cycles 0397FA 16
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 0397AE 1 ignored : the unused high byte of the byte immediate word
|@ chosen 0397E8 1 ignored : the unused high byte of the byte immediate word
