| Stop and reset a fighter: motion and attack state cleared, the decoded input forgotten (+128
| := $FF so that the next direction code always differs), the standing state's entry handler
| installed, one object update and the hit-list entry.

        .include "fighter_steps.inc"

        .section .at_032042,"ax"
at_032042:                                      | the four bytes before, taken as code
        .word   0x0003, 0x00ba
|@ decode 032042 "ORI.B #$BA,D3"
at_032046:                                      | stop_and_reset_fighter
        clear_seven_motion_longs
        clr.l   0xca(%a4)                       | attack_flags
        jsr     0x3116a.l                       | clear_attack_state
at_03206C:
        clr.b   0xce(%a4)
        move.b  #0xff,0x80(%a4)                 | direction_code
        clr.b   0x81(%a4)
        clr.b   0x82(%a4)
        clr.b   0xad(%a4)
        clr.b   0xa9(%a4)
        clr.b   0xa8(%a4)
        clr.b   0xbc(%a4)
        move.b  #0,0x85(%a4)                    | facing_lock
        move.l  #0x31d1a,(%a4)                  | handler := enter_standing_state
        jsr     0xea14.l                        | update_fighter_object
at_0320A0:
        jsr     0x31120.l                       | add_object_to_hit_list
at_0320A6:
        rts
|@ chosen 03206C 40 : CLR.B d16(A4) for the bytes and MOVE.B #0 for +133 (one of the eight zero stores must be six bytes long): the forms that fit $0320A0
