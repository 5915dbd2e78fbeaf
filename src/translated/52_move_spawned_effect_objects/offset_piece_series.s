| The offset piece series of fighter block 6: five types whose resumes after the record load
| take the x offset (D0.w, negated when the facing byte is non-zero), the height offset (D1.w)
| and the display byte +117 before the shared placement on the owner (from $03FB5E), action
| $00F6 and the play-out through play_until_animation_end. $03FAFE, the second type's store of
| +117 followed by the shared code, is also the common start place_by_offsets_and_play.
| Task block: handler +0, pos_x +32, height +40, the motion longs, facing_flags +88,
| byte +117, object_flags +127.
| Services: init_object_from_record $0121C0, copy_parent_position $046C82, set_object_action
| $00E9DC.

        .include "piece_series.inc"

        .section .at_03FACC,"ax"
        offset_piece_first 03FACC, 03FAD0, 03FAD8, 03FAE0, 0x1a, 0x5c, 0x84  | type 1
        bra.w   at_03FB5E
        offset_piece_first 03FAEA, 03FAEE, 03FAF6, 03FAFE, 0xf, 0x4c, 0x48  | type 2
        bra.w   at_03FB5E
        offset_piece_first 03FB08, 03FB0C, 03FB14, 03FB1C, 0x4, 0x3c, 0x84  | type 3
        bra.w   at_03FB5E
        offset_piece_first 03FB26, 03FB2A, 03FB32, 03FB3A, 0xfff9, 0x2c, 0x48  | type 4
        bra.w   at_03FB5E
        offset_piece_first 03FB44, 03FB48, 03FB50, 03FB58, 0xffee, 0x1c, 0x84  | type 5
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
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 03FB00 1 ignored : the unused high byte of the byte immediate word
|@ chosen 03FB1E 1 ignored : the unused high byte of the byte immediate word
|@ chosen 03FB3C 1 ignored : the unused high byte of the byte immediate word
|@ chosen 03FB5A 1 ignored : the unused high byte of the byte immediate word
|@ chosen 03FBA4 1 ignored : the unused high byte of the bit number word
