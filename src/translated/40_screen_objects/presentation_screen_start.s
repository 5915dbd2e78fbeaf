| start_scene_set_8 and the first pass of the presentation screen task (the matchup screen's
| controller). The starter asks the text layer for state $FB, loads palette set 8 and creates
| the task ($020814, priority $8000) as a child of the calling game-flow task. The task's first
| pass queues sounds 3 and 7, creates its ten screen objects (each with the task as parent),
| claims the palette slots of both sides' key lists ($020AC2), claims key $E5 and sleeps one
| frame; the wake-up queues sound $25, starts the colour cycle on key $E5 and opens the screen
| (screen_step 1, next handler $020966). Nothing tests create_task's or the claims' results.
|
| Many operand words here are also entered as opcodes; the decodes below are what those
| entries run before they fall back into step with the real code.

        .section .at_0207E8,"ax"

at_0207E8:                                      | start_scene_set_8
        move.b  #0xfb,-0x3e27(%a5)              | screen_state
|@ words 0207E8 1B7C 00FB C1D9
|@ cycles 0207E8 16
        move.b  #0xff,-0x3e28(%a5)              | screen_state_request
|@ words 0207EE 1B7C 00FF C1D8
|@ cycles 0207EE 16
at_0207F4:
        move.w  #8,-0x2968(%a5)                 | palette_set_number
|@ words 0207F4 3B7C 0008 D698
|@ cycles 0207F4 16
|@ inside 0207F8 0207F4
|@ decode 0207F8 "ADD.L (A0)+,D3"
|@ cycles 0207F8 14
at_0207FA:
        jsr     0xfb44.l                        | load_palette_set
|@ words 0207FA 4EB9 0000 FB44
|@ cycles 0207FA 20
|@ path 0207E8 to exit = 68 4
|@ path 0207F8 to exit = 34 2

| Creation of the presentation screen task (other name: matchup_create_controller).
at_020800:
        lea     0x20814-0x20802(%pc),%a6        | presentation_screen_setup_handler
|@ words 020800 4DFA 0012
|@ decode 020800 "LEA $12(PC),A6"
|@ inside 020802 020800
|@ decode 020802 "ORI.B #$71,(A2)"
|@ cycles 020802 16
at_020804:
        nop
|@ words 020804 4E71
at_020806:
        move.w  #0x8000,%d7
|@ words 020806 3E3C 8000
|@ inside 020808 020806
|@ decode 020808 "OR.B D0,D0"
|@ cycles 020808 4
at_02080A:
        move.l  %a4,%d6                         | the caller is the task's parent
|@ words 02080A 2C0C
at_02080C:
        jsr     0x126e.l                        | create_task
|@ words 02080C 4EB9 0000 126E
|@ path 020800 to exit = 44 5
|@ path 020802 to exit = 48 4
|@ path 020804 to exit = 36 4
|@ path 020806 to exit = 32 3
|@ path 020808 to exit = 28 3
|@ path 02080A to exit = 24 2
|@ path 02080C to exit = 20 1
at_020812:                                      | other name: matchup_create_controller_rts
        rts
|@ words 020812 4E75
|@ path 020812 to exit = 16 1

| presentation_screen_setup_handler: the first pass of the task.
at_020814:
        move.w  #3,%d0
|@ words 020814 303C 0003
        jsr     0x75302.l                       | queue_sound_command
|@ words 020818 4EB9 0007 5302
|@ path 020814 to exit = 28 2
|@ inside 02081C 020818
|@ decode 02081C "SUBQ.B #1,D2"
at_02081E:                                      | other name: matchup_controller_sound_7
        move.w  #7,%d0
|@ words 02081E 303C 0007
|@ inside 020820 02081E
|@ decode 020820 "ORI.B #$B9,D7"
|@ decode 020824 "ORI.B #$2,D7"
        jsr     0x75302.l                       | queue_sound_command
|@ words 020822 4EB9 0007 5302
|@ path 02081E to exit = 28 2
|@ path 02081C to exit = 32 3
|@ path 020820 to exit = 60 7

| The ten creations, each with D6 := A4 (other names: matchup_controller_create_child_1 at
| $020828, matchup_controller_create_children_2_6 from $02082A).
at_020828:                                      | 1: zoom-in object
        lea     0x20bbe-0x2082a(%pc),%a6
|@ words 020828 4DFA 0394
|@ inside 02082A 020828
|@ decode 02082A "BCLR D1,(A4)"
at_02082C:
        nop
|@ words 02082C 4E71
        move.w  #0x8100,%d7
|@ words 02082E 3E3C 8100
        move.l  %a4,%d6
|@ words 020832 2C0C
        jsr     0x126e.l                        | create_task
|@ words 020834 4EB9 0000 126E
|@ path 020828 to exit = 44 5
|@ path 02082C to exit = 36 4
|@ inside 020836 020834
|@ decode 020836 "ORI.B #$6E,D0"
|@ path 020836 to exit = 52 6
at_02083A:                                      | 2: the $020C4A object
        lea     0x20c4a-0x2083c(%pc),%a6
|@ words 02083A 4DFA 040E
        nop
|@ words 02083E 4E71
at_020840:
        move.w  #0x8200,%d7
|@ words 020840 3E3C 8200
at_020844:
        move.l  %a4,%d6
|@ words 020844 2C0C
        jsr     0x126e.l
|@ words 020846 4EB9 0000 126E
|@ path 02083A to exit = 44 5
|@ path 020840 to exit = 32 3
|@ path 020844 to exit = 24 2
at_02084C:                                      | 3: side-1 figure
        lea     0x20c7a-0x2084e(%pc),%a6
|@ words 02084C 4DFA 042C
        nop
|@ words 020850 4E71
        move.w  #0x8301,%d7
|@ words 020852 3E3C 8301
at_020856:
        move.l  %a4,%d6
|@ words 020856 2C0C
        jsr     0x126e.l
|@ words 020858 4EB9 0000 126E
|@ path 02084C to exit = 44 5
|@ path 020856 to exit = 24 2
at_02085E:                                      | 4: side-2 figure
        lea     0x20ca6-0x20860(%pc),%a6
|@ words 02085E 4DFA 0446
        nop
|@ words 020862 4E71
        move.w  #0x8302,%d7
|@ words 020864 3E3C 8302
        move.l  %a4,%d6
|@ words 020868 2C0C
        jsr     0x126e.l
|@ words 02086A 4EB9 0000 126E
|@ path 02085E to exit = 44 5
at_020870:                                      | 5: side-1 table figure
        lea     0x20cd2-0x20872(%pc),%a6
|@ words 020870 4DFA 0460
        nop
|@ words 020874 4E71
        move.w  #0x8311,%d7
|@ words 020876 3E3C 8311
        move.l  %a4,%d6
|@ words 02087A 2C0C
        jsr     0x126e.l
|@ words 02087C 4EB9 0000 126E
|@ path 020870 to exit = 44 5
at_020882:                                      | 6: side-2 table figure
        lea     0x20d20-0x20884(%pc),%a6
|@ words 020882 4DFA 049C
        nop
|@ words 020886 4E71
        move.w  #0x8312,%d7
|@ words 020888 3E3C 8312
|@ inside 02088A 020888
|@ decode 02088A "OR.B D1,(A2)"
|@ cycles 02088A 12
        move.l  %a4,%d6
|@ words 02088C 2C0C
at_02088E:
        jsr     0x126e.l
|@ words 02088E 4EB9 0000 126E
|@ path 020882 to exit = 44 5
|@ path 02088A to exit = 36 3
|@ path 02088E to exit = 20 1
at_020894:                                      | 7: phase-2 glider (side-1 drift object)
        lea     0x20d92-0x20896(%pc),%a6
|@ words 020894 4DFA 04FC
        nop
|@ words 020898 4E71
        move.w  #0x8321,%d7
|@ words 02089A 3E3C 8321
at_02089E:
        move.l  %a4,%d6
|@ words 02089E 2C0C
at_0208A0:
        jsr     0x126e.l
|@ words 0208A0 4EB9 0000 126E
|@ path 020894 to exit = 44 5
|@ path 02089E to exit = 24 2
|@ path 0208A0 to exit = 20 1
|@ inside 0208A2 0208A0
|@ decode 0208A2 "ORI.B #$6E,D0"
|@ cycles 0208A2 8
|@ path 0208A2 to exit = 52 6
at_0208A6:                                      | 8: phase-4 glider (side-2 drift object)
        lea     0x20ddc-0x208a8(%pc),%a6
|@ words 0208A6 4DFA 0534
at_0208AA:
        nop
|@ words 0208AA 4E71
at_0208AC:
        move.w  #0x8322,%d7
|@ words 0208AC 3E3C 8322
        move.l  %a4,%d6
|@ words 0208B0 2C0C
        jsr     0x126e.l
|@ words 0208B2 4EB9 0000 126E
|@ path 0208A6 to exit = 44 5
|@ path 0208AA to exit = 36 4
|@ path 0208AC to exit = 32 3
at_0208B8:                                      | 9: left slider (side-1 flyer)
        lea     0x20e7e-0x208ba(%pc),%a6
|@ words 0208B8 4DFA 05C4
        nop
|@ words 0208BC 4E71
        move.w  #0x8331,%d7
|@ words 0208BE 3E3C 8331
        move.l  %a4,%d6
|@ words 0208C2 2C0C
        jsr     0x126e.l
|@ words 0208C4 4EB9 0000 126E
|@ path 0208B8 to exit = 44 5
at_0208CA:                                      | 10: right slider (side-2 flyer)
        lea     0x20f64-0x208cc(%pc),%a6
|@ words 0208CA 4DFA 0698
        nop
|@ words 0208CE 4E71
        move.w  #0x8332,%d7
|@ words 0208D0 3E3C 8332
        move.l  %a4,%d6
|@ words 0208D4 2C0C
        jsr     0x126e.l
|@ words 0208D6 4EB9 0000 126E
|@ path 0208CA to exit = 44 5

| Palette key lists of both sides, then the slot of key $E5.
at_0208DC:
        move.w  -0x29e4(%a5),%d0                | fighter_number_1
|@ words 0208DC 302D D61C
|@ cycles 0208DC 12
        moveq   #0,%d7
|@ words 0208E0 7E00
        move.b  -0x29dc(%a5),%d7                | fighter_flags_init_1
|@ words 0208E2 1E2D D624
|@ inside 0208E4 0208E2
|@ decode 0208E4 "ADD.B -(A4),D3"
|@ cycles 0208E4 10
at_0208E6:
        lea     0x84(%a4),%a3                   | palette_keys_side_1
|@ words 0208E6 47EC 0084
        .word   0x6100, (0x20ac2-0x208ec)&0xffff | bsr.w claim_palette_slots_from_list
|@ decode 0208EA "BSR.W $020AC2"
|@ words 0208EA 6100 01D6
|@ cycles 0208EA 18
|@ inside 0208EC 0208EA
|@ decode 0208EC "BSET D0,(A6)"
|@ cycles 0208EC 12
|@ path 0208DC to exit = 54 5
|@ path 0208E4 to exit = 36 3
|@ path 0208EC to exit = 66 6
at_0208EE:
        move.w  -0x29e2(%a5),%d0                | fighter_number_2
|@ words 0208EE 302D D61E
        moveq   #0,%d7
|@ words 0208F2 7E00
        move.b  -0x29db(%a5),%d7                | fighter_flags_init_2
|@ words 0208F4 1E2D D625
        lea     0x8e(%a4),%a3                   | palette_keys_side_2
|@ words 0208F8 47EC 008E
        .word   0x6100, (0x20ac2-0x208fe)&0xffff | bsr.w claim_palette_slots_from_list
|@ decode 0208FC "BSR.W $020AC2"
|@ words 0208FC 6100 01C4
|@ path 0208EE to exit = 54 5
at_020900:
        move.w  #0xe5,%d1                       | key $E5
|@ words 020900 323C 00E5
at_020904:
        move.w  #0x1dd,%d2
|@ words 020904 343C 01DD
|@ inside 020906 020904
|@ decode 020906 "BSET D0,(A5)+"
at_020908:
        jsr     0x72efe.l                       | claim_palette_slot
|@ words 020908 4EB9 0007 2EFE
|@ path 020900 to exit = 36 3
|@ path 020904 to exit = 28 2
|@ path 020908 to exit = 20 1
at_02090E:
        clr.w   0x80(%a4)                       | screen_step := 0
|@ words 02090E 426C 0080
|@ inside 020910 02090E
|@ decode 020910 "ORI.L #$303C0001,D0"
|@ cycles 020910 16
        move.w  #1,%d0                          | one frame
|@ words 020912 303C 0001
        lea     0x20924.l,%a0                   | then the wake-up
|@ words 020916 41F9 0002 0924
|@ chosen 020916 2 : LEA rather than MOVEA.L of the same length and time
|@ inside 02091A 020916
|@ decode 02091A "BTST D4,-(A4)"
at_02091C:
        jsr     0x12fc.l                        | task_wait_frames
|@ words 02091C 4EB9 0000 12FC
|@ path 02090E to exit = 56 4
|@ path 020910 to exit = 48 3
at_020922:
        rts
|@ words 020922 4E75
|@ path 020922 to exit = 16 1

| The wake-up one frame later (other name: matchup_controller_start_cycle).
at_020924:
        move.w  #0x25,%d0
|@ words 020924 303C 0025
        jsr     0x75302.l                       | queue_sound_command
|@ words 020928 4EB9 0007 5302
at_02092E:
        move.w  #0xe5,%d0                       | key $E5
|@ words 02092E 303C 00E5
        move.w  #0xf,%d2
|@ words 020932 343C 000F
at_020936:
        move.w  #1,%d1
|@ words 020936 323C 0001
|@ inside 020938 020936
|@ decode 020938 "ORI.B #$B9,D1"
at_02093A:
        jsr     0x72ede.l                       | start_palette_cycle
|@ words 02093A 4EB9 0007 2EDE
|@ inside 02093C 02093A
|@ decode 02093C "ORI.B #$DE,D7"
|@ path 020936 to exit = 28 2
|@ path 020938 to exit = 140 9
|@ path 02093C to exit = 132 8

| presentation_screen_open_step.
at_020940:
        move.b  -0x2e1e(%a5),-0x2e1d(%a5)       | display_slot_mask_latched := display_slot_mask
|@ words 020940 1B6D D1E2 D1E3
        bset    #7,-0x2e1e(%a5)                 | display_slot_mask
|@ words 020946 08ED 0007 D1E2
|@ chosen 020946 2 : BSET against ORI.B #$80, as long and as fast; the MOVE after it sets the flags again
|@ chosen 020949 1 : the bit number 7 against the mask $80
        move.b  #0xff,-0x3e27(%a5)              | screen_state: clear the text layer
|@ words 02094C 1B7C 00FF C1D9
        move.b  #0xff,-0x3e28(%a5)              | screen_state_request
|@ words 020952 1B7C 00FF C1D8
        move.w  #1,0x80(%a4)                    | screen_step := 1
|@ words 020958 397C 0001 0080
at_02095E:
        move.l  #0x20966,(%a4)                  | handler := wait_screen_open_or_button
|@ words 02095E 28BC 0002 0966
|@ inside 020962 02095E
|@ decode 020962 "BCHG D4,-(A6)"
|@ cycles 020962 14
        rts
|@ words 020964 4E75
|@ path 020940 to exit = 124 7
|@ path 02095E to exit = 36 2
|@ path 020962 to exit = 30 2
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 0207EA 1 ignored : the unused high byte of the byte immediate word
|@ chosen 0207F0 1 ignored : the unused high byte of the byte immediate word
|@ chosen 020948 1 ignored : the unused high byte of the bit number word
|@ chosen 02094E 1 ignored : the unused high byte of the byte immediate word
|@ chosen 020954 1 ignored : the unused high byte of the byte immediate word
