| The fighter's wait for the end of its animation after the second companion move, and the
| companion's own states: set-up through the pending handler ($055C78) or directly ($055CA6),
| then the handlers $055CA0 and $055D1C, which hand every pass to step_until_off_screen.

        .section .at_055C48,"ax"
at_055C48:                                      | companion_move_b_wait
        btst    #7,126(%a4)
at_055C4E:
        beq.s   at_055C5E
        clr.w   230(%a4)
        clr.b   175(%a4)
        jmp     0x456e6.l                       | end_fighter_move
at_055C5E:
        jsr     0xea14.l                        | update_fighter_object
at_055C64:
        jsr     0x31120.l                       | add_object_to_hit_list
at_055C6A:
        tst.b   175(%a4)
        bne.s   at_055C76
        move.b  #1,183(%a4)
at_055C76:
        rts

at_055C78:                                      | companion_attach_start
        move.w  #0x001f,188(%a4)
        jsr     0x4693c.l                       | reset_motion_and_attach_to_owner
at_055C84:
        jsr     0x46a90.l                       | set_x_velocity_from_table
at_055C8A:
        move.w  #0x0022,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_055C9A:
        move.l  #0x00055ca0,(%a4)
at_055CA0:                                      | companion_step_a
        jmp     0x46b54.l                       | step_until_off_screen
|@ chosen 055C8E 4 : the bit set as BSET #6 (ORI.B #$40 is as long and as fast)

at_055CA6:                                      | companion_placed_start
        lea     0x100000.l,%a3
        adda.w  10(%a4),%a3                     | the owner
        clr.b   168(%a4)
        move.b  #1,160(%a3)
        move.w  96(%a3),184(%a4)
        move.w  16(%a4),186(%a4)
        clr.b   117(%a4)
        move.w  188(%a4),%d1
        cmpi.w  #13,%d1
        bne.s   at_055CE4
        move.w  #0x001b,%d0
        move.l  #0x00030000,%d2
        move.w  #0x0020,%d3
        bra.s   at_055CF2
at_055CE4:
        move.w  #0x00c1,%d0
        move.l  #0x00048000,%d2
        move.w  #0x0040,%d3
at_055CF2:
        bset    #6,127(%a4)
        jsr     0xe9dc.l
at_055CFE:
        move.l  %d2,%d0
        jsr     0xefa6.l                        | set_velocity_x_by_facing
at_055D06:
        move.w  %d3,%d0
        tst.b   88(%a4)
        beq.w   at_055D12
        neg.w   %d0
at_055D12:
        add.w   %d0,32(%a4)
        move.l  #0x00055d1c,(%a4)
at_055D1C:                                      | companion_step_b
        jmp     0x46b54.l
|@ chosen 055CA6 82 : the owner's address by LEA abs.L and ADDA.W, the stores in d16 forms, MOVE.W into D1 with CMPI.W #13 and BNE.S, MOVE.W # and MOVE.L # for the two choices with a BRA.S, BSET #6
|@ chosen 055D08 8 : the facing test as TST.B with BEQ.W (CMPI.B #0 with BEQ.S fills the same bytes)

|@ chosen 055C72 1 ignored : the unused high byte of the byte immediate word
