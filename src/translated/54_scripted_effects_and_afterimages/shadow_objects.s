| Shadow objects: the companion shadow's two first handlers, the set-up tail that the character
| shadow shares, and the follow handler: every frame the owner's x word and, when it differs,
| the owner's action; removed at once when the owner raises its end signal +140.
| Task block: handler +0, parent +10, tag +24, pos_x +32, height +40, the motion longs,
| facing_flags +88, action +96, sprite_attr +112, object_flags +127. Record $041A96 is shared
| with the character shadow, $042326 lies right behind the follow handler.

        .section .at_041E98,"ax"
at_041E98:                                      | companion_shadow
        move.l  #0x53484144,24(%a4)             | "SHADOW2" and its zero byte
        move.l  #0x4f573200,28(%a4)
        .word   0x41fa, (0x41a96-0x41eaa)&0xffff | lea $041A96(pc),a0: the shadow's record
        jsr     0x121c0.l                       | init_object_from_record
at_041EB2:
        move.b  #0x10,112(%a4)
        .word   0x6000, (0x422aa-0x41eba)&0xffff | bra.w shadow_setup_tail
|@ chosen 041E9C 4 : the tag's text
|@ chosen 041EA4 4 : the tag's text
|@ decode 041EAC "JSR $121C0.L"
|@ decode 041EB8 "BRA.W $0422AA"

        .section .at_042288,"ax"
at_042288:                                      | companion_shadow, the run chain's
        move.l  #0x53484144,24(%a4)             | the same tag
        move.l  #0x4f573200,28(%a4)
        .word   0x41fa, (0x42326-0x4229a)&0xffff | lea $042326(pc),a0: the second shadow record
        nop
        jsr     0x121c0.l                       | init_object_from_record
at_0422A4:
        move.b  #0x85,112(%a4)
at_0422AA:                                      | shadow_setup_tail
        clr.l   76(%a4)
        clr.l   80(%a4)
        clr.l   216(%a4)
        clr.l   220(%a4)
        clr.l   52(%a4)
        clr.l   56(%a4)
        clr.l   60(%a4)
        clr.l   40(%a4)
        clr.l   68(%a4)
        clr.l   72(%a4)
        movea.w 10(%a4),%a3                     | the owner
at_0422D6:
        adda.l  #0x100000,%a3
at_0422DC:
        move.b  88(%a3),88(%a4)                 | its facing, once
        move.l  #0x422e8,(%a4)
at_0422E8:                                      | shadow_follow_handler
        movea.w 10(%a4),%a3                     | the owner
        adda.l  #0x100000,%a3
| From here on the same bytes as the follow step that the effect code already shares.
at_0422F2:
        tst.b   140(%a3)                        | the owner's end signal
        .word   0x6600, (0x3ec5a-0x422f8)&0xffff | bne.w jump_to_remove_task
        move.w  32(%a3),32(%a4)
        move.w  96(%a3),%d0
        cmp.w   96(%a4),%d0
at_042308:
        beq.w   at_042318
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_042318:
        jsr     0xe9f8.l                        | update_object
at_04231E:
        jsr     0x24ee.l                        | add_object_to_display_list
at_042324:
        rts
|@ chosen 04228C 4 : the tag's text
|@ chosen 042294 4 : the tag's text
|@ chosen 042298 6 : the record loaded by a PC-relative LEA with a NOP (the absolute LEA is as long)
|@ chosen 0422E8 10 : the owner formed as in the set-up tail, by MOVEA.W and ADDA.L
|@ inside 0422D8 0422D6
|@ decode 0422D8 "ORI.B #$00,(A0)"
|@ decode 0422F6 "BNE.W $03EC5A"
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 041EB4 1 ignored : the unused high byte of the byte immediate word
|@ chosen 0422A6 1 ignored : the unused high byte of the byte immediate word
|@ chosen 04230E 1 ignored : the unused high byte of the bit number word
