| The move-indexed X speed ($046AA8) and exit margin ($046BC8), and the flight of a launched
| child until it has passed the screen edge ahead of it by its margin, when it detaches from its
| owner. The words at $046C00 are data; the call of set_object_action after them goes back to
| the child finish at $045928.

        .section .at_046A90,"ax"
at_046A90:                                      | set_x_velocity_from_table
        moveq   #0,%d0
        move.w  0xbc(%a4),%d0                   | move index
        add.w   %d0,%d0
        add.w   %d0,%d0
        move.l  0x46aa8-0x46a9c(%pc,%d0.w),%d0
        jsr     0xefa6.l                        | set_velocity_x_by_facing
at_046AA4:
        rts
|@ chosen 046A90 2 : MOVEQ #0 against CLR.L for D0 := 0

        .section .at_046B54,"ax"
at_046B54:                                      | step_until_off_screen
        move.b  #2,0xa0(%a4)                    | in flight
        move.l  -0x75e0(%a5),%d1                | scroll_x
        bsr.w   at_046BBA                       | get_exit_margin
at_046B62:
        cmpi.b  #0,0x58(%a4)                    | facing_flags
        bne.w   2f
        addi.l  #0x1400000,%d1                  | facing right: the right edge, 320 on
        add.l   %d0,%d1
        cmp.l   0x20(%a4),%d1                   | pos_x
        .word   0x6f00, (0x46a70-0x46b7a)&0xffff | ble.w detach_from_owner
|@ decode 046B78 "BLE.W $046A70"
        jsr     0xea14.l                        | update_fighter_object
at_046B82:
        jsr     0x31120.l                       | add_object_to_hit_list
at_046B88:
        tst.b   0xaf(%a4)
        bne.s   1f
        move.b  #1,0xb7(%a4)
1:      rts
2:      sub.l   %d0,%d1                         | facing left: the left edge
        cmp.l   0x20(%a4),%d1
        .word   0x6c00, (0x46a70-0x46b9e)&0xffff | bge.w detach_from_owner
|@ decode 046B9C "BGE.W $046A70"
        jsr     0xea14.l
at_046BA6:
        jsr     0x31120.l
at_046BAC:
        tst.b   0xaf(%a4)
        bne.s   1f
        move.b  #1,0xb7(%a4)
1:      rts
|@ chosen 046B5E 2 : BSR.W against JSR (d16,PC) for the call of get_exit_margin
|@ chosen 046B6C 2 : ADDI.L against ADD.L # (the same 16 cycles)
at_046BBA:                                      | get_exit_margin
        move.w  0xbc(%a4),%d0
at_046BBE:
        add.w   %d0,%d0
        add.w   %d0,%d0
        move.l  0x46bc8-0x46bc4(%pc,%d0.w),%d0
        rts

        .section .at_046C72,"ax"
at_046C72:                                      | after the data words at $046C00
        bset    #6,0x7f(%a4)                    | object_flags
        jsr     0xe9dc.l                        | set_object_action
at_046C7E:
        .word   0x6000, (0x45928-0x46c80)&0xffff | bra.w finish_child_action
|@ decode 046C7E "BRA.W $045928"
|@ chosen 046C72 4 : BSET #6 against ORI.B #$40

|@ chosen 046B56 1 ignored : the unused high byte of the byte immediate word
|@ chosen 046B64 1 ignored : the unused high byte of the byte immediate word
|@ chosen 046B90 1 ignored : the unused high byte of the byte immediate word
|@ chosen 046BB4 1 ignored : the unused high byte of the byte immediate word
