| The reactions a holder gives the object it holds: the two release stubs, the repeat of the
| running action, the start of the launch, and the steps of the release after its first call:
| the holder's type picks an action, then either the holder is paused while the held object waits,
| or the held object is thrown into a bounce and lands.

        .include "far_calls_holds.inc"

        .section .at_066C6E,"ax"
at_066C6E:                                      | release_to_fall_reaction
        clr.b   234(%a4)
        clr.b   175(%a4)
        jmp     0x3d7f6.l                       | fighter_fall_state
at_066C7C:                                      | release_to_voice_reaction
        clr.b   234(%a4)
        clr.b   175(%a4)
        jmp     0x3d8f0.l                       | fighter_voice_action_state

        .section .at_066ED8,"ax"
at_066ED8:                                      | repeat_action_reaction
        move.b  #8,237(%a4)
        move.w  96(%a4),%d0                     | the running action again
        bset    #7,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_066EEE:
        move.l  #0x00066FBC,(%a4)               | queue_voice_on_action_flag
        .word   0x6000, 0x066FBC-0x066EF6       | bra.w queue_voice_on_action_flag
at_066EF8:                                      | begin_launch_reaction
        move.w  #0x14f,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | returns to start_launch_reaction
|@ decode 066EF4 "BRA.W $066FBC"
|@ chosen 066ED8 6 : MOVE.B #8 into the count in memory
|@ chosen 066EF4 2 : BRA.W rather than JMP (d16,PC), which is as long
|@ chosen 066EFC 4 : bit 6 set by BSET rather than ORI.B #$40

| release_reaction, the handler a held object gets when its holder lets go: the held object
| follows the holder's position, marks itself released and asks for the holder's code word.
        .section .at_067486,"ax"
at_067486:                                      | release_reaction
        movea.l 148(%a4),%a3
        clr.b   168(%a4)
        move.b  #0xff,175(%a4)
        bset    #6,127(%a4)
        bclr    #7,127(%a4)
        bset    #5,127(%a4)
        move.l  32(%a3),44(%a4)                 | pos_x_copy
        move.l  40(%a3),48(%a4)                 | height_copy
        .word   0x6100, 0x06768E-0x0674B4       | bsr.w lookup_code_word_by_related_type
at_0674B6:
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_0674C2:
        bsr_far 0x0675F2, 0x0674C2              | lookup_reaction_byte_by_related_type
at_0674C6:
        beq.s   at_067508                       | no byte: the bounce
        move.l  (%a3),240(%a3)                  | the holder's handler saved
        move.l  #0x00060470,12(%a3)             | holder_pause_handler
        bset    #7,12(%a3)
        move.l  #0x000604CA,%d0
        move.l  #0x00067508,%d1                 | bounce_launch_state after the wait
        jsr     0x12e8.l                        | set_task_handler
at_0674EC:
        jsr     0x68efe.l                       | spawn_bound_effect
at_0674F2:
        jsr     0x69d62.l                       | spawn_smoke_manager
at_0674F8:
        jsr     0x71b1c.l                       | queue_type_sound_for_stage
at_0674FE:
        move.w  #7,-0x75bc(%a5)                 | scroll_block_counter
        bra.w   at_0675E0
at_067508:                                      | bounce_launch_state
        moveq   #0,%d2                          | the first speed set
at_06750A:                                      | bounce_launch_state_b: the speed set in D2
        .word   0x6100, 0x06761C-0x06750C       | bsr.w set_reaction_motion_from_tables
at_06750E:
        move.l  #0x00067514,(%a4)               | bounce_airborne_state
at_067514:                                      | bounce_airborne_state
        jsr     0xefce.l                        | gravity_step
at_06751A:
        ble.s   at_067520
        bra.w   at_0675E0                       | still above the ground
at_067520:
        movea.l 148(%a4),%a3
        clr.b   234(%a4)
        clr.l   56(%a4)
        clr.l   60(%a4)
        clr.l   40(%a4)
        move.b  #3,139(%a4)
        move.w  #7,0x100a44.l                   | scroll_block_counter
        move.w  #0x1e0,%d0
        bsr_far 0x06766E, 0x067546              | flip_facing_on_type5_reaction
at_06754A:
        move.w  #0x193,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l
at_06755A:
        jsr     0x69d62.l                       | spawn_smoke_manager
at_067560:
        jsr     0x71b1c.l                       | queue_type_sound_for_stage
at_067566:
        move.l  #0x00067570,(%a4)               | bounce_down_state
        bra.w   at_0675E0
|@ words 067486 266C 0094 422C 00A8 197C 00FF 00AF 08EC 0006 007F 08AC 0007 007F 08EC 0005 007F
|@ words 0674A6 296B 0020 002C 296B 0028 0030 6100 01DA
|@ decode 0674B2 "BSR.W $06768E"
|@ chosen 06748A 10 : CLR.B and MOVE.B #$FF for the two bytes; MOVE.B #0 with ST is as long
|@ chosen 067496 4 : BSET for bit 6; ORI.B #$40 is as long, the offset word is the same
|@ chosen 06749C 4 : BCLR for bit 7; ANDI.B #$7F is as long, the offset word is the same
|@ chosen 0674A2 4 : BSET for bit 5; ORI.B #$20 is as long, the offset word is the same
|@ words 067508 7400 6100 0110
|@ decode 06750A "BSR.W $06761C"
|@ chosen 067508 2 : D2 by MOVEQ; CLR.L D2 is as long
|@ words 067514 4EB9 0000 EFCE
|@ chosen 0674B6 4 : bit 6 set by BSET rather than ORI.B #$40
|@ chosen 0674C7 37 : BEQ.S to the bounce, MOVE.L (A3) for the saved handler, BSET #7 and JSR set_task_handler by absolute long address, against BEQ.W or MOVE.L 0(A3) with JSR (xxx).W (ORI.B #$80), which fill the same room to $0674EC
|@ chosen 067504 2 : BRA.W rather than JMP (d16,PC), which is as long
|@ chosen 06751B 39 : BLE.S over BRA.W to the update tail with the counter by absolute long address, against BLE.S over JMP abs.l with the counter relative to A5, which fill the same room to $06754A; MOVE.B #3 for the count
|@ chosen 06754E 4 : bit 6 set by BSET rather than ORI.B #$40
|@ chosen 06756C 2 : BRA.W rather than JMP (d16,PC), which is as long

| The update tail of the release and of the bounce states: A3 is the holder again, then the step
| and the hit list.
        .section .at_0675E0,"ax"
at_0675E0:
        movea.l 148(%a4),%a3
        jsr     0xea14.l                        | update_fighter_object
at_0675EA:
        jsr     0x31120.l                       | add_object_to_hit_list
at_0675F0:
        rts
|@ words 0675E0 266C 0094 4EB9 0000 EA14 4EB9 0003 1120 4E75

|@ chosen 066EE4 1 ignored : the unused high byte of the bit number word
