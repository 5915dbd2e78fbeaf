| The closing slide of the leaping move: the ordinary horizontal speed stopped, the second one at
| 3.0 with a change of $1000 against it, action $CD; the first animation event plays $1ACA, the
| later ones $1A94, and the end of the animation ends the move.

        .section .at_05616C,"ax"
at_05616C:                                      | leaping_move_slide
        clr.l   52(%a4)
        move.l  #0x00030000,%d0
        jsr     0x311a8.l                       | set_secondary_x_velocity
at_05617C:
        move.l  #0x00001000,%d0
        jsr     0x311b4.l                       | set_secondary_x_acceleration
at_056188:
        move.w  #0x00cd,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_056198:
        move.l  #0x0005619e,(%a4)
at_05619E:                                      | leaping_move_slide_first_event
        bclr    #0,110(%a4)
        beq.s   at_0561CC
        move.w  #0x1aca,%d0
        jsr     0x75302.l                       | queue_sound_command
at_0561B0:
        move.l  #0x000561b8,(%a4)
        bra.s   at_0561CC
at_0561B8:                                      | leaping_move_slide_later_events
        bclr    #0,110(%a4)
        beq.w   at_0561CC
        move.w  #0x1a94,%d0
        jsr     0x75302.l
at_0561CC:
        btst    #7,126(%a4)
        beq.s   at_0561DA
        jmp     0x456e6.l                       | end_fighter_move
at_0561DA:
        jsr     0xea14.l                        | update_fighter_object
at_0561E0:
        jsr     0x31120.l                       | add_object_to_hit_list
at_0561E6:
        rts
|@ chosen 05618C 4 : the bit set as BSET #6 (ORI.B #$40 is as long and as fast)
|@ chosen 0561CC 8 : the end test as BTST #7 with BEQ.S (TST.B with BPL.W fills the same bytes)

|@ chosen 0561A0 1 ignored : the unused high byte of the bit number word
|@ chosen 0561BA 1 ignored : the unused high byte of the bit number word
