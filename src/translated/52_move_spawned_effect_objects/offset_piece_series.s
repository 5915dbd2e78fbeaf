| The offset piece series of fighter block 6: five types whose resumes after the record load
| take the x offset (D0.w, negated when the facing byte is non-zero), the height offset (D1.w)
| and the display byte +117 before the shared placement on the owner (from $03FB5E), action
| $00F6 and the play-out through play_until_animation_end. $03FAFE, the second type's store of
| +117 followed by the shared code, is also the common start place_by_offsets_and_play.
| Task block: handler +0, pos_x +32, height +40, the motion longs, facing_flags +88,
| byte +117, object_flags +127.
| Services: init_object_from_record $0121C0, copy_parent_position $046C82, set_object_action
| $00E9DC.

        .section .at_03FACC,"ax"
at_03FACC:                                      | move_effect_series_o, type 1
        .word   0x41fa, (0x43222-0x3face)&0xffff | lea $043222(pc),a0: shared_effect_record
at_03FAD0:
        nop
        jsr     0x121c0.l                       | init_object_from_record
at_03FAD8:
        move.w  #0x1a,%d0
        move.w  #0x5c,%d1
at_03FAE0:
        move.b  #0x84,117(%a4)
        bra.w   at_03FB5E
at_03FAEA:                                      | move_effect_series_o, type 2
        .word   0x41fa, (0x43222-0x3faec)&0xffff | lea $043222(pc),a0: shared_effect_record
at_03FAEE:
        nop
        jsr     0x121c0.l                       | init_object_from_record
at_03FAF6:
        move.w  #0xf,%d0
        move.w  #0x4c,%d1
at_03FAFE:
        move.b  #0x48,117(%a4)
        bra.w   at_03FB5E
at_03FB08:                                      | move_effect_series_o, type 3
        .word   0x41fa, (0x43222-0x3fb0a)&0xffff | lea $043222(pc),a0: shared_effect_record
at_03FB0C:
        nop
        jsr     0x121c0.l                       | init_object_from_record
at_03FB14:
        move.w  #0x4,%d0
        move.w  #0x3c,%d1
at_03FB1C:
        move.b  #0x84,117(%a4)
        bra.w   at_03FB5E
at_03FB26:                                      | move_effect_series_o, type 4
        .word   0x41fa, (0x43222-0x3fb28)&0xffff | lea $043222(pc),a0: shared_effect_record
at_03FB2A:
        nop
        jsr     0x121c0.l                       | init_object_from_record
at_03FB32:
        move.w  #0xfff9,%d0
        move.w  #0x2c,%d1
at_03FB3A:
        move.b  #0x48,117(%a4)
        bra.w   at_03FB5E
at_03FB44:                                      | move_effect_series_o, type 5
        .word   0x41fa, (0x43222-0x3fb46)&0xffff | lea $043222(pc),a0: shared_effect_record
at_03FB48:
        nop
        jsr     0x121c0.l                       | init_object_from_record
at_03FB50:
        move.w  #0xffee,%d0
        move.w  #0x1c,%d1
at_03FB58:
        move.b  #0x84,117(%a4)
at_03FB5E:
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
        jsr     0x46c82.l                       | copy_parent_position
at_03FB8C:
        tst.b   88(%a4)
        beq.w   at_03FB96
        neg.w   %d0
at_03FB96:
        add.w   %d0,32(%a4)
        add.w   %d1,40(%a4)
        move.w  #0xf6,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_03FBAE:
        .word   0x6000, (0x3ec60-0x3fbb0)&0xffff | bra.w play_until_animation_end
|@ chosen 03FACC 230 : each type's record LEA, NOP and long call, the offsets as MOVE.W immediates, the byte store and the word branch; the shared CLR.L of each motion long, TST.B with a word branch over NEG.W, the long calls and the BRA.W to the play-out, which fit every stated address up to $03FBB2
|@ words 03FADC 323C 005C 197C 0084 0075 6000 0076 41FA 3736
|@ words 03FB04 6000 0058 41FA 3718
|@ inside 03FADE 03FADC
|@ decode 03FADE "ORI.W #$197C,(A4)+"
|@ decode 03FAE2 "ORI.L #$00756000,D4"
|@ decode 03FAE8 "ORI.W #$41FA,$36(A6,D3.W)"
|@ inside 03FB06 03FB04
|@ decode 03FB06 "ORI.W #$41FA,(A0)+"
|@ decode 03FB0A "MOVE.W (A0)+,-(A3)"
|@ decode 03FBAE "BRA.W $03EC60"
|@ cycles 03FAE6 10
|@ path 03FACC to exit = 32 3
|@ path 03FADE to exit = 78 5
|@ path 03FB06 to exit = 52 4
|@ path 03FB8C t to exit = 102 7
|@ path 03FB8C n to exit = 108 8
