| Launch rows: the launch action on the ground, the take-off with the parked vertical speed,
| gravity and horizontal velocity, the airborne step (sounds, gravity, the next accepted row),
| the landing with its sound and landing action, and the recovery until the landing animation
| ends. The end of another airborne step, at $035006, lands the same way.

        .include "fighter_steps.inc"
        .include "far_branches.inc"

        .section .at_034BE0,"ax"
at_034BE0:                                      | start_launch_row
        bsr_far 0x3502c, 0x34be0                | launch_setup
|@ decode 034BE0 "BSR.W $03502C"
at_034BE4:
        move.l  #0x80000000,0xbe(%a4)           | attack_bits
        move.l  #0x34c0c,(%a4)                  | handler := launch_wait_step
        update_and_list
at_034BFE:
        end_of_frame_test_short
at_034C0C:                                      | launch_wait_step
        btst    #7,0x7e(%a4)                    | anim_flags: the launch action ended
        bne.w   at_034C30
        jsr     0xea14.l                        | update_fighter_object
at_034C1C:
        jsr     0x31120.l                       | add_object_to_hit_list
at_034C22:
        end_of_frame_test_short
at_034C30:
        jsr     0x35084.l                       | launch_take_off
at_034C36:
        move.l  #0x00400000,0xbe(%a4)
        move.l  #0x34c44,(%a4)                  | handler := airborne_row_step
at_034C44:                                      | airborne_row_step
        bclr    #0,0x6e(%a4)                    | action_flags: a move sound is due
        beq.s   at_034C52
        jsr     0x710fa.l                       | queue_move_sound
at_034C52:
        bclr    #1,0x6e(%a4)
        beq.s   at_034C60
        jsr     0x6fa4e.l                       | queue_random_move_voice
at_034C60:
        jsr     0xefce.l                        | gravity_step
at_034C66:
        tst.l   %d0
        ble.w   at_034C8E                       | landed
        bsr_far 0x34b2c, 0x34c6c                | scan_move_table_and_test_pending_row
|@ decode 034C6C "BSR.W $034B2C"
at_034C70:
        bcc_far 0x6700, 0x3495a, 0x34c70        | the row step
|@ decode 034C70 "BEQ.W $03495A"
        jsr     0xea14.l
at_034C7A:
        jsr     0x31120.l
at_034C80:
        end_of_frame_test_short
at_034C8E:                                      | landing_step
        jsr     0x71aec.l                       | queue_object_type_sound
at_034C94:
        move.l  #0x80000000,0xbe(%a4)
        clear_ten_motion_longs
        move.w  0x60(%a4),%d0                   | action: the landing action follows it
        addq.w  #1,%d0
        bset    #6,0x7f(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_034CD6:
        move.l  #0x34cdc,(%a4)                  | handler := landing_recovery_step
at_034CDC:                                      | landing_recovery_step
        btst    #7,0x7e(%a4)
        bcc_far 0x6600, 0x366b0, 0x34ce2        | end_fighter_attack
|@ decode 034CE2 "BNE.W $0366B0"
        jsr     0xea14.l
at_034CEC:
        jsr     0x31120.l
at_034CF2:
        end_of_frame_test_short
|@ chosen 034BE0 2 : BSR.W against JSR (d16,PC) (the displacement is the same)
|@ chosen 034C68 8 : BLE.W with BSR.W against BLE.S with JSR abs.l
|@ chosen 034CCA 6 : BSET against ORI.B #$40

        .section .at_035006,"ax"
at_035006:                                      | the end of another airborne step
        bcc_far 0x6f00, 0x34c8e, 0x35006        | landed
|@ decode 035006 "BLE.W $034C8E"
        bsr_far 0x34b4e, 0x3500a                | scan_move_table_and_test_latched_row
|@ decode 03500A "BSR.W $034B4E"
at_03500E:
        bcc_far 0x6700, 0x3495a, 0x3500e
|@ decode 03500E "BEQ.W $03495A"
        jsr     0xea14.l
at_035018:
        jsr     0x31120.l
at_03501E:
        end_of_frame_test_short
|@ chosen 03500A 2 : BSR.W against JSR (d16,PC) (the displacement is the same)
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 034C06 1 ignored : the unused high byte of the byte immediate word
|@ chosen 034C0E 1 ignored : the unused high byte of the bit number word
|@ chosen 034C2A 1 ignored : the unused high byte of the byte immediate word
|@ chosen 034C46 1 ignored : the unused high byte of the bit number word
|@ chosen 034C54 1 ignored : the unused high byte of the bit number word
|@ chosen 034C88 1 ignored : the unused high byte of the byte immediate word
|@ chosen 034CDE 1 ignored : the unused high byte of the bit number word
|@ chosen 034CFA 1 ignored : the unused high byte of the byte immediate word
|@ chosen 035026 1 ignored : the unused high byte of the byte immediate word
