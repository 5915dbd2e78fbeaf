| The common endings of moves: end_fighter_move stops all motion, clears the attack state and
| hands the fighter to its neutral handler; finish_action_then_end_move lets the action play out
| first; finish_child_action plays a child's action out and then detaches it from its owner
| through detach_from_owner's code, which the state's branch runs inline.

        .section .at_0456E6,"ax"
at_0456E6:                                      | end_fighter_move
        clr.l   0x4c(%a4)                       | aux_vel_x
        clr.l   0x50(%a4)                       | aux_accel_x
        clr.l   0xd8(%a4)                       | extra_vel_x
        clr.l   0xdc(%a4)                       | extra_accel_x
        clr.l   0x34(%a4)                       | vel_x
        clr.l   0x38(%a4)                       | vel_y
at_0456FE:
        clr.l   0x3c(%a4)                       | vel_height
        clr.l   0x28(%a4)                       | height
        clr.l   0x44(%a4)                       | vspeed
        clr.l   0x48(%a4)                       | gravity
        jsr     0x3116a.l                       | clear_attack_state
at_045714:                                      | the neutral set-up
        clr.l   0xca(%a4)                       | attack_flags and +204
        clr.b   0xce(%a4)
        clr.b   0x81(%a4)
        clr.b   0x82(%a4)
        move.b  #0xff,0x80(%a4)
        clr.b   0xad(%a4)
        clr.b   0xa9(%a4)
        clr.b   0xa8(%a4)
        clr.b   0xaf(%a4)
        clr.b   0xe1(%a4)
        clr.b   0x85(%a4)
        move.l  #0x31d1a,(0.w,%a4)              | fighter_neutral_handler
        jsr     0xea14.l                        | update_fighter_object
at_045750:
        jsr     0x31120.l                       | add_object_to_hit_list
at_045756:
        tst.b   0xaf(%a4)                       | the closing mark
        bne.s   9f
        move.b  #1,0xb7(%a4)
9:      rts
|@ chosen 045714 54 : CLR and MOVE.B #$FF with the handler stored through (0,A4): 52 bytes of plain stores in a 54-byte room before the JSR.L, which MOVE.B #0 for one clear, or ST with two such, would fill as well

        .section .at_0458FE,"ax"
at_0458FE:                                      | finish_action_then_end_move
        move.l  #0x45904,(%a4)
at_045904:
        btst    #7,0x7e(%a4)                    | the action has ended
|@ words 045904 082C 0007 007E
|@ inside 045906 045904
|@ decode 045906 "ORI.B #$7E,D7"
        bne.w   at_0456E6
        jsr     0xea14.l
at_045914:
        jsr     0x31120.l
at_04591A:
        tst.b   0xaf(%a4)
        bne.s   9f
        move.b  #1,0xb7(%a4)
9:      rts
at_045928:                                      | finish_child_action
        move.l  #0x4592e,(%a4)
at_04592E:
        jsr     0x6a5a8.l                       | mark_byte_168_by_move_table
at_045934:
        btst    #7,0x7e(%a4)
        .word   0x6600, (0x46a70-0x4593c)&0xffff | ended: detach_from_owner's own steps
|@ decode 04593A "BNE.W $046A70"
        jsr     0xea14.l
|@ words 04593E 4EB9 0000 EA14
|@ inside 045942 04593E
|@ decode 045942 "ROXR.B #5,D4"
at_045944:
        jsr     0x31120.l
at_04594A:
        tst.b   0xaf(%a4)
        bne.s   9f
        move.b  #1,0xb7(%a4)
9:      rts
|@ chosen 04593C 2 : the target of the branch taken at the end of the action: detach_from_owner's own code, since the state ends at $045958 with no room for a copy of its steps

|@ chosen 04575E 1 ignored : the unused high byte of the byte immediate word
|@ chosen 045922 1 ignored : the unused high byte of the byte immediate word
|@ chosen 045936 1 ignored : the unused high byte of the bit number word
|@ chosen 045952 1 ignored : the unused high byte of the byte immediate word
