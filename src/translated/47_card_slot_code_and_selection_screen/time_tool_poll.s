| time_tool_task ($02FF2A): the TIMETOOL task's first handler (band 15, created at start-up):
| the tag, then time_tool_poll in the same call. time_tool_poll: with bit 6 of $10E001 set,
| the game not paused and select 2 newly pressed it starts a tool: the message viewer when
| player 2 holds A+B+C+D ($0307AC), the no-card tool when a card-detect bit is set ($0305F8),
| else the card tool (check_tool_card). A4 = the task block, A5 = $108000.

        .section .at_02FF2A,"ax"
at_02FF2A:                                      | time_tool_task
        move.l  #0x54494d45,24(%a4)             | "TIME"
        move.l  #0x544f4f4c,28(%a4)             | "TOOL"
        move.l  #0x2ff40,(%a4)
at_02FF40:                                      | time_tool_poll
        btst    #6,0x10e001.l                   | the tool enabled
        bne.s   at_02FF4C
        rts
at_02FF4C:
        tst.b   -0x3e2e(%a5)                    | game_paused
        beq.s   at_02FF54
        rts
at_02FF54:
        btst    #3,0x7dad(%a5)                  | select 2 newly pressed
        bne.s   at_02FF5E
        rts
at_02FF5E:
        move.b  0x7d9c(%a5),%d0                 | p2_input_held
        andi.w  #0xf0,%d0
        cmpi.w  #0xf0,%d0                       | A+B+C+D
at_02FF6A:
        beq.w   at_0307AC
        move.b  0x380000.l,%d0                  | START_SELECT_STATUS
        andi.w  #0x30,%d0                       | card detect
at_02FF78:
        .word   0x6600, (0x305f8-0x2ff7a)&0xffff | bne.w $0305F8: no card
at_02FF7C:
        tst.b   -0x3e2e(%a5)
at_02FF80:
        .word   0x670a                          | beq.s $02FF8C
        rts

        .section .at_02FF8C,"ax"
at_02FF8C:                                      | the card tool takes the screen
        move.b  #0xff,-0x3e6e(%a5)              | tool_task_active
        move.w  -0x3e76(%a5),132(%a4)           | saved_paused_bands
        move.w  #0x7ffe,-0x3e76(%a5)            | task_paused_bands: only bands 0 and 15 run
        move.b  #7,-0x3e27(%a5)                 | screen_state
at_02FFA4:
        move.l  #0x2ffac,(%a4)                  | check_tool_card
        rts

        .section .at_0305F8,"ax"
at_0305F8:                                      | no card: the no-card tool
        move.b  -0x3e68(%a5),132(%a4)           | saved_scene_mode := scene_mode_byte
        move.b  #0xff,-0x3e68(%a5)
at_030604:
        lea     0x3079e-0x30606(%pc),%a0        | the tool object's record
at_030608:
        jsr     0x121c0.l                       | init_object_from_record
at_03060E:                                      | its return: the no-card tool's start tail
        clr.w   208(%a4)                        | no_card_action
        move.w  #1,16(%a4)                      | kind 1
at_030618:
        move.l  #0x30620,(%a4)                  | no_card_tool_start
at_03061E:
        rts

        .section .at_0307AC,"ax"
at_0307AC:                                      | the message viewer takes the screen
        move.l  -0x8000(%a5),160(%a4)           | saved_globals_long := main_loop_hook
        move.l  #0x308e8,-0x8000(%a5)           | empty_main_loop_hook
        move.w  -0x3e76(%a5),132(%a4)
        move.w  #0x7ffe,-0x3e76(%a5)
        move.b  -0x2e1d(%a5),164(%a4)           | display_slot_mask_latched
        move.b  -0x2e1b(%a5),165(%a4)           | display_list_enable
        clr.b   -0x2e1d(%a5)
        clr.b   -0x2e1b(%a5)
        clr.w   128(%a4)                        | viewer_index
        clr.w   130(%a4)                        | viewer_category
        clr.w   132(%a4)                        | viewer_set: the saved bands are lost
        move.w  #0xffff,134(%a4)                | the shown copies: the first frame redraws
        move.w  #0xffff,136(%a4)
        move.w  #0xffff,138(%a4)
        move.l  #0x30800,(%a4)                  | message_viewer_frame
        rts

|@ words 02FF2A 297C 5449 4D45 0018 297C 544F 4F4C 001C 28BC 0002 FF40 0839 0006 0010 E001 6602
|@ words 02FF4A 4E75 4A2D C1D2 6702 4E75 082D 0003 7DAD 6602 4E75 102D 7D9C 0240 00F0 0C40 00F0
|@ words 02FF6A 6700 0840 1039 0038 0000 0240 0030 6600 067E 4A2D C1D2 670A 4E75
|@ words 02FF8C 1B7C 00FF C192 396D C18A 0084 3B7C 7FFE C18A 1B7C 0007 C1D9 28BC 0002 FFAC 4E75
|@ words 0305F8 196D C198 0084 1B7C 00FF C198 41FA 0198 4EB9 0001 21C0 426C 00D0 397C 0001 0010
|@ words 030618 28BC 0003 0620 4E75
|@ words 0307AC 296D 8000 00A0 2B7C 0003 08E8 8000 396D C18A 0084 3B7C 7FFE C18A 196D D1E3 00A4
|@ words 0307CC 196D D1E5 00A5 422D D1E3 422D D1E5 426C 0080 426C 0082 426C 0084 397C FFFF 0086
|@ words 0307EC 397C FFFF 0088 397C FFFF 008A 28BC 0003 0800 4E75
|@ path 02FF2A to 02FF40 = 68 3
|@ decode 02FF80 "BEQ.S $02FF8C"
|@ cycles 02FF40 20
|@ path 02FF48 n to exit = 24 2
|@ path 02FF48 t to 02FF50 = 22 2
|@ path 02FF50 n to exit = 24 2
|@ path 02FF50 t to 02FF5A = 26 2
|@ path 02FF5A n to exit = 24 2
|@ path 02FF5A t to 02FF62 = 22 2
|@ path 02FF62 to 02FF6A = 16 2
|@ path 02FF6A t to 0307B2 = 38 2
|@ cycles 0307B2 24
|@ cycles 0307BA 20
|@ cycles 0307C0 16
|@ path 0307C6 to 0307D2 = 40 2
|@ path 0307D2 to 0307DA = 32 2
|@ path 0307DA to 0307E6 = 48 3
|@ path 0307E6 to 0307F8 = 48 3
|@ path 0307F8 to exit = 36 2
|@ path 02FF6A n to 02FF74 = 28 2
|@ path 02FF74 t to 0305FE = 38 3
|@ cycles 0305FE 16
|@ path 030604 to exit = 28 2
|@ path 02FF74 n to 02FF80 = 32 3
|@ path 02FF80 n to exit = 24 2
|@ path 02FF80 t to 02FF92 = 26 2
|@ cycles 02FF92 20
|@ cycles 02FF98 16
|@ cycles 02FF9E 16
|@ path 02FFA4 to exit = 36 2
|@ path 03060E to exit = 68 4
|@ decode 02FF78 "BNE.W $0305F8"
|@ inside 0305FA 0305F8
|@ decode 0305FA "AND.L D0,(A0)+"
|@ decode 0305FC "ORI.L #$1B7C00FF,D4"
|@ decode 030602 "AND.L D0,(A0)+"
|@ path 0305FA to exit = 84 5
|@ path 030602 to exit = 48 3
|@ inside 030606 030604
|@ decode 030606 "BCLR D0,(A0)+"
|@ path 030606 to exit = 32 2
|@ inside 03060A 030608
|@ decode 03060A "ORI.B #$C0,D1"
|@ path 03060A to exit = 76 5
|@ inside 03061A 030618
|@ decode 03061A "ORI.B #$20,D3"
|@ path 03061A to exit = 24 2
|@ chosen 02FF66 2 : CMPI.W for the comparison with $F0; CMP.W with an immediate source is as long and as fast
|@ chosen 02FF6C 2 : the branch's displacement to the message viewer's start, whose place is chosen
|@ chosen 0307AC 84 : the message viewer's start after the tool's bytes, in the order of its steps
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 02FF42 1 ignored : the unused high byte of the bit number word
|@ chosen 02FF56 1 ignored : the unused high byte of the bit number word
|@ chosen 02FF8E 1 ignored : the unused high byte of the byte immediate word
|@ chosen 02FFA0 1 ignored : the unused high byte of the byte immediate word
|@ chosen 030600 1 ignored : the unused high byte of the byte immediate word
