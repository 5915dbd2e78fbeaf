| The repeated-strike throws: chains A and B drive the thrower through a grab, up to four strikes,
| a release after which the held object is handed its thrown state, a finishing action and the
| shared end that begins the recovery hop. B is A with its own actions, hit code and attack long.

        .include "far_calls_holds.inc"

        .section .at_066756,"ax"
at_066756:                                      | strike_throw_a_start
        move.b  #0xff,234(%a4)
        clr.b   182(%a4)
        clr.b   186(%a4)
        clr.b   245(%a4)
        move.b  #59,180(%a4)                    | hit_code
        move.l  #0x08000000,202(%a4)
        moveq   #0,%d0
        bsr_far 0x068254, 0x066778              | spawn_move_child
at_06677C:
        move.w  #0xdf,%d0                       | the grab
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_06678C:
        move.l  #0x00066792,(%a4)
at_066792:                                      | strike_throw_a_grab_state
        btst    #7,126(%a4)
        beq.w   at_06687E
        move.b  #4,237(%a4)                     | strikes left
        moveq   #1,%d0
        bsr_far 0x068254, 0x0667A4
at_0667A8:
        move.w  #0xe0,%d0                       | a strike
        bset    #6,127(%a4)
        jsr     0xe9dc.l
at_0667B8:
        move.l  #0x000667C2,(%a4)
        bra.w   at_06687E
at_0667C2:                                      | strike_throw_a_strike_state
        btst    #7,126(%a4)
        beq.w   at_06687E
        btst    #6,235(%a4)                     | cut short
        bne.s   at_0667F8
        subq.b  #1,237(%a4)
        beq.s   at_0667F8
        moveq   #1,%d0
        bsr_far 0x068254, 0x0667DC
at_0667E0:
        move.w  96(%a4),%d0                     | the same strike again
        bset    #6,127(%a4)
        jsr     0xe9dc.l
at_0667F0:
        clr.b   245(%a4)
        bra.w   at_06687E
at_0667F8:                                      | the last strike
        moveq   #2,%d0
        bsr_far 0x068254, 0x0667FA
at_0667FE:
        move.w  #0xe1,%d0                       | the release
        bset    #6,127(%a4)
at_066808:
        jsr     0xe9dc.l
at_06680E:
        move.l  #0x00066818,(%a4)
        bra.w   at_06688E
at_066818:                                      | strike_throw_a_release_state
        bclr    #0,110(%a4)
        beq.w   at_066828
        jsr     0x70e92.l                       | queue_hit_sound_by_type
at_066828:
        btst    #7,126(%a4)
        beq.w   at_06688E
        movea.l 148(%a4),%a3
        move.l  #0x0006684E,(%a4)
        move.l  #0x0006722A,12(%a3)             | the held object is thrown
        bset    #7,12(%a3)
        bra.w   at_06688E
at_06684E:                                      | strike_throw_a_finish_state
        bclr    #7,235(%a4)
        moveq   #3,%d0
        bsr_far 0x068254, 0x066856
at_06685A:
        move.w  #0xe2,%d0                       | the finish
        bset    #6,127(%a4)
        jsr     0xe9dc.l
at_06686A:
        move.l  #0x00066872,(%a4)
        bra.s   at_06688E
at_066872:                                      | strike_throw_a_end_state
        btst    #7,126(%a4)
        beq.s   at_06688E
        bra.w   at_0669EE
at_06687E:                                      | tail A
        bclr    #0,110(%a4)
        beq.w   at_06688E
        jsr     0x70d7c.l                       | queue_move_sound_table
at_06688E:
        jsr     0xea14.l                        | update_fighter_object
at_066894:
        jsr     0x31120.l                       | add_object_to_hit_list
at_06689A:
        jsr     0x68f12.l                       | spawn_effect_by_flag
at_0668A0:
        rts

at_0668A2:                                      | strike_throw_b_start
        move.b  #0xff,234(%a4)
        clr.b   182(%a4)
        clr.b   186(%a4)
        clr.b   245(%a4)
        move.b  #60,180(%a4)                    | hit_code
        move.l  #0x04000000,202(%a4)
        moveq   #0,%d0
        bsr_far 0x068254, 0x0668C4
at_0668C8:
        move.w  #0xe3,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l
at_0668D8:
        move.l  #0x000668DE,(%a4)
at_0668DE:                                      | strike_throw_b_grab_state
        btst    #7,126(%a4)
        beq.w   at_0669CA
        move.b  #4,237(%a4)
        moveq   #1,%d0
        bsr_far 0x068254, 0x0668F0
at_0668F4:
        move.w  #0xe4,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l
at_066904:
        move.l  #0x0006690E,(%a4)
at_06690A:
        bra.w   at_0669CA
at_06690E:                                      | strike_throw_b_strike_state
        btst    #7,126(%a4)
        beq.w   at_0669CA
at_066918:
        btst    #6,235(%a4)
        bne.s   at_066944
        subq.b  #1,237(%a4)
        beq.s   at_066944
        moveq   #1,%d0
        bsr_far 0x068254, 0x066928
at_06692C:
        move.w  96(%a4),%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l
at_06693C:
        clr.b   245(%a4)
        bra.w   at_0669CA
at_066944:
        moveq   #2,%d0
        bsr_far 0x068254, 0x066946
at_06694A:
        move.w  #0xe5,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l
at_06695A:
        move.l  #0x00066964,(%a4)
        bra.w   at_0669DA
at_066964:                                      | strike_throw_b_release_state
        bclr    #0,110(%a4)
        beq.w   at_066974
        jsr     0x70e92.l                       | queue_hit_sound_by_type
at_066974:
        btst    #7,126(%a4)
        beq.w   at_0669DA
        movea.l 148(%a4),%a3
        move.l  #0x0006699A,(%a4)
        move.l  #0x0006722A,12(%a3)
        bset    #7,12(%a3)
        bra.w   at_0669DA
at_06699A:                                      | strike_throw_b_finish_state
        bclr    #7,235(%a4)
        moveq   #3,%d0
        bsr_far 0x068254, 0x0669A2
at_0669A6:
        move.w  #0xe6,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l
at_0669B6:
        move.l  #0x000669C0,(%a4)
        bra.w   at_0669DA
at_0669C0:                                      | strike_throw_b_end_state
        btst    #7,126(%a4)
        beq.s   at_0669DA
        bra.s   at_0669EE
at_0669CA:                                      | tail B
        bclr    #0,110(%a4)
        beq.w   at_0669DA
        jsr     0x70d7c.l                       | queue_move_sound_table
at_0669DA:
        jsr     0xea14.l
at_0669E0:
        jsr     0x31120.l
at_0669E6:
        jsr     0x68f12.l
at_0669EC:
        rts
at_0669EE:                                      | the shared end: the recovery begins
        bsr_far 0x0677C4, 0x0669EE              | start_animation_by_move
at_0669F2:
        move.l  #0x00020000,190(%a4)            | attack_bits
        bclr    #7,235(%a4)
|@ decode 066880 "ORI.B #$6E,D0"
|@ decode 066908 "BVS.S $066918"
|@ chosen 066776 2 : MOVEQ #0 for the clear of D0; CLR.L D0 is as long
|@ chosen 0668C2 2 : MOVEQ #0 for the clear of D0; CLR.L D0 is as long
|@ chosen 066780 4 : BSET #6 for the flag bit; ORI.B #$40 is as long
|@ chosen 0667AC 4 : BSET #6 for the flag bit
|@ chosen 0667E4 4 : BSET #6 for the flag bit
|@ chosen 066802 4 : BSET #6 for the flag bit
|@ chosen 06685E 4 : BSET #6 for the flag bit
|@ chosen 0668CC 4 : BSET #6 for the flag bit
|@ chosen 0668F8 4 : BSET #6 for the flag bit
|@ chosen 066930 4 : BSET #6 for the flag bit
|@ chosen 06694E 4 : BSET #6 for the flag bit
|@ chosen 0669AA 4 : BSET #6 for the flag bit
|@ chosen 066844 4 : BSET #7 for the held object's switch request; ORI.B #$80 is as long
|@ chosen 066990 4 : BSET #7 for the held object's switch request
|@ chosen 06684E 4 : BCLR #7 for the selection bit; ANDI.B #$7F is as long
|@ chosen 06699A 4 : BCLR #7 for the selection bit
|@ chosen 0669FA 4 : BCLR #7 for the selection bit
|@ chosen 066872 12 : the end test by BTST #7, a short branch to the update part, a word branch to the shared end
|@ chosen 0669C0 10 : the end test by BTST #7, a short branch to the update part, a short branch to the shared end

|@ chosen 066758 1 ignored : the unused high byte of the byte immediate word
|@ chosen 06676A 1 ignored : the unused high byte of the byte immediate word
|@ chosen 066794 1 ignored : the unused high byte of the bit number word
|@ chosen 06679E 1 ignored : the unused high byte of the byte immediate word
|@ chosen 0667C4 1 ignored : the unused high byte of the bit number word
|@ chosen 0667CE 1 ignored : the unused high byte of the bit number word
|@ chosen 06681A 1 ignored : the unused high byte of the bit number word
|@ chosen 06682A 1 ignored : the unused high byte of the bit number word
|@ chosen 0668A4 1 ignored : the unused high byte of the byte immediate word
|@ chosen 0668B6 1 ignored : the unused high byte of the byte immediate word
|@ chosen 0668E0 1 ignored : the unused high byte of the bit number word
|@ chosen 0668EA 1 ignored : the unused high byte of the byte immediate word
|@ chosen 06691A 1 ignored : the unused high byte of the bit number word
|@ chosen 066966 1 ignored : the unused high byte of the bit number word
|@ chosen 066976 1 ignored : the unused high byte of the bit number word
|@ chosen 0669CC 1 ignored : the unused high byte of the bit number word
