| Latched launch rows (the airborne phase follows the move table with the latched test and lands
| through landing_step) and window launch rows (the airborne phase opens a request window instead,
| and lands with its own copy of the landing sequence).

        .include "fighter_steps.inc"
        .include "far_branches.inc"

        .macro  sound_prologue_then_gravity r1, r2
        bclr    #0,0x6e(%a4)                    | action_flags: a move sound is due
        beq.s   \r1
        jsr     0x710fa.l                       | queue_move_sound
\r1:
        bclr    #1,0x6e(%a4)
        beq.s   \r2
        jsr     0x6fa4e.l                       | queue_random_move_voice
\r2:
        jsr     0xefce.l                        | gravity_step
        .endm

        .section .at_034F7A,"ax"
at_034F7A:                                      | start_latched_launch_row
        bsr_far 0x3502c, 0x34f7a                | launch_setup
|@ decode 034F7A "BSR.W $03502C"
at_034F7E:
        move.l  #0x80000000,0xbe(%a4)           | attack_bits
        clr.b   0xae(%a4)                       | the latch
at_034F8A:
        move.l  #0x34faa,(%a4)                  | handler := latched_launch_wait_step
        jsr     0xea14.l                        | update_fighter_object
at_034F96:
        jsr     0x31120.l                       | add_object_to_hit_list
at_034F9C:
        end_of_frame_test_short
at_034FAA:                                      | latched_launch_wait_step
        btst    #7,0x7e(%a4)
        bne.w   at_034FCE
        jsr     0xea14.l
at_034FBA:
        jsr     0x31120.l
at_034FC0:
        end_of_frame_test_short
at_034FCE:
        jsr     0x35084.l                       | launch_take_off
at_034FD4:
        move.l  #0x00400000,0xbe(%a4)
        move.l  #0x34fe2,(%a4)                  | handler := latched_airborne_step
at_034FE2:                                      | latched_airborne_step
        sound_prologue_then_gravity at_034FF0, at_034FFE
at_035004:
        tst.l   %d0                             | the landing test, then $035006
|@ inside 035000 034FFE
|@ decode 035000 "ORI.B #$CE,D0"
|@ chosen 034F7A 2 : BSR.W against JSR (d16,PC) (the displacement is the same)
|@ chosen 034F86 4 : CLR.B against SF.B

        .section .at_0350BC,"ax"
at_0350BC:                                      | start_window_launch_row
        bsr_far 0x3502c, 0x350bc
|@ decode 0350BC "BSR.W $03502C"
at_0350C0:
        move.l  #0x80000000,0xbe(%a4)
        clr.b   0xae(%a4)
        move.l  #0x350ec,(%a4)                  | handler := window_launch_wait_step
        jsr     0xea14.l
at_0350D8:
        jsr     0x31120.l
at_0350DE:
        end_of_frame_test_short
at_0350EC:                                      | window_launch_wait_step
        btst    #7,0x7e(%a4)
        bne.w   at_035110
        jsr     0xea14.l
at_0350FC:
        jsr     0x31120.l
at_035102:
        end_of_frame_test_short
at_035110:
        jsr     0x35084.l
at_035116:
        move.l  #0x00400000,0xbe(%a4)
        move.b  #8,0xa6(%a4)                    | the request window opens
        move.l  #0x3512a,(%a4)                  | handler := airborne_request_window_step
at_03512A:                                      | airborne_request_window_step
        btst    #2,0x6e(%a4)
        beq.s   at_03514C
        btst    #5,0x7e(%a4)
        beq.s   at_03514C
        bsr_far 0x35202, 0x3513a                | check_window_request_by_type
|@ decode 03513A "BSR.W $035202"
at_03513E:
        subq.b  #1,0xa6(%a4)
        bcc.w   at_03514C
        move.l  #0x3514c,(%a4)                  | the window is closed
at_03514C:                                      | window_airborne_step
        sound_prologue_then_gravity at_03515A, at_035168
at_03516E:
        tst.l   %d0
        ble.w   at_03518E                       | landed
        jsr     0xea14.l
at_03517A:
        jsr     0x31120.l
at_035180:
        end_of_frame_test_short
at_03518E:
        jsr     0x71aec.l                       | queue_object_type_sound
at_035194:
        move.l  #0x80000000,0xbe(%a4)
        clear_ten_motion_longs
        move.w  0x60(%a4),%d0
        addq.w  #1,%d0                          | the landing action
        bset    #6,0x7f(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_0351D6:
        move.l  #0x351dc,(%a4)                  | handler := window_landing_recovery_step
at_0351DC:                                      | window_landing_recovery_step
        btst    #7,0x7e(%a4)
        bcc_far 0x6600, 0x366b0, 0x351e2        | end_fighter_attack
|@ decode 0351E2 "BNE.W $0366B0"
        jsr     0xea14.l
at_0351EC:
        jsr     0x31120.l
at_0351F2:
        end_of_frame_test_short
|@ chosen 0350BC 2 : BSR.W against JSR (d16,PC) (the displacement is the same)
|@ chosen 0350C8 4 : CLR.B against SF.B
|@ chosen 03513A 2 : BSR.W against JSR (d16,PC) (the displacement is the same)
|@ chosen 0351CA 6 : BSET against ORI.B #$40
|@ chosen 0351F6 10 : BNE.S over the store of 1 and an unrun word after the RTS, against BNE.W
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 034FA4 1 ignored : the unused high byte of the byte immediate word
|@ chosen 034FAC 1 ignored : the unused high byte of the bit number word
|@ chosen 034FC8 1 ignored : the unused high byte of the byte immediate word
|@ chosen 034FE4 1 ignored : the unused high byte of the bit number word
|@ chosen 034FF2 1 ignored : the unused high byte of the bit number word
|@ chosen 0350E6 1 ignored : the unused high byte of the byte immediate word
|@ chosen 0350EE 1 ignored : the unused high byte of the bit number word
|@ chosen 03510A 1 ignored : the unused high byte of the byte immediate word
|@ chosen 035120 1 ignored : the unused high byte of the byte immediate word
|@ chosen 03512C 1 ignored : the unused high byte of the bit number word
|@ chosen 035134 1 ignored : the unused high byte of the bit number word
|@ chosen 03514E 1 ignored : the unused high byte of the bit number word
|@ chosen 03515C 1 ignored : the unused high byte of the bit number word
|@ chosen 035188 1 ignored : the unused high byte of the byte immediate word
|@ chosen 0351DE 1 ignored : the unused high byte of the bit number word
