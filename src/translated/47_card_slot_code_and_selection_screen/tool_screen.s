| time_tool_screen_setup ($030094): the TIMETOOL block becomes a display object of kind 1
| on action 0, the tool fields are cleared and the fixed text queued; then
| time_tool_screen_frame ($0300EC) each pass: no card gives the screen back ($030522), else
| the cursor, value, edit and display routines, the script reload with the record as frame
| data, the object's step and, from $03014A, player 2's D steps to the next action.

        .section .at_030094,"ax"
at_030094:                                      | time_tool_screen_setup
        lea     0x305c6-0x30096(%pc),%a0        | the tool object's record
at_030098:
        jsr     0x121c0.l                       | init_object_from_record
at_03009E:
        move.w  #1,16(%a4)                      | kind 1
at_0300A4:
        clr.w   134(%a4)                        | tool_action
at_0300A8:
        clr.w   136(%a4)                        | tool_mode
at_0300AC:
        clr.w   138(%a4)                        | tool_paste_armed
at_0300B0:
        clr.w   128(%a4)                        | tool_row
at_0300B4:
        clr.w   130(%a4)                        | tool_column
at_0300B8:
        move.w  134(%a4),%d0
at_0300BC:
        bset    #6,127(%a4)
at_0300C2:
        jsr     0xe9dc.l                        | set_object_action
at_0300C8:
        move.w  #0,%d0                          | the screen text
at_0300CC:
        move.w  #34,%d1
at_0300D0:
        move.w  #7,%d2
at_0300D4:
        move.w  #0x7076,%d3
at_0300D8:
        lea     0x30ade-0x300da(%pc),%a0
at_0300DC:
        nop
at_0300DE:
        jsr     0x1686.l                        | queue_text
at_0300E4:
        move.l  #0x300ec,(%a4)                  | time_tool_screen_frame
at_0300EA:
        rts

at_0300EC:                                      | time_tool_screen_frame
        move.b  0x380000.l,%d0                  | START_SELECT_STATUS
at_0300F2:
        andi.w  #0x30,%d0
at_0300F6:
        .word   0x6600, (0x30522-0x300f8)&0xffff | bne.w: no card, give the screen back
at_0300FA:
        .word   0x6100, (0x30178-0x300fc)&0xffff | bsr.w move_tool_cursor_row
at_0300FE:
        .word   0x6100, (0x301b0-0x30100)&0xffff | bsr.w move_tool_cursor_column
at_030102:
        .word   0x6100, (0x301e2-0x30104)&0xffff | bsr.w handle_tool_value_buttons
at_030106:
        .word   0x6100, (0x30490-0x30108)&0xffff | bsr.w change_record_word_nibble
at_03010A:
        .word   0x6100, (0x303f6-0x3010c)&0xffff | bsr.w handle_tool_start_button
at_03010E:
        .word   0x6100, (0x302d4-0x30110)&0xffff | bsr.w draw_tool_screen
at_030112:
        .word   0x6100, (0x3039a-0x30114)&0xffff | bsr.w draw_selected_record_word
at_030116:
        .word   0x6100, (0x304e2-0x30118)&0xffff | bsr.w move_tool_object_by_p2_stick
at_03011A:
        move.w  98(%a4),%d0                     | sequence
at_03011E:
        cmp.w   100(%a4),%d0                    | loaded_sequence
at_030122:
        beq.w   at_03013A
at_030126:
        jsr     0xeabe.l                        | load_object_action_script
at_03012C:
        .word   0x6100, (0x30556-0x3012e)&0xffff | bsr.w current_action_record_address
at_030130:
        move.l  %a0,106(%a4)                    | frame_data_ptr := the record
at_030134:
        move.b  #0xff,102(%a4)                  | the counter byte
at_03013A:
        jsr     0xea0a.l                        | update_object_in_place
at_030140:
        jsr     0x24ee.l                        | add_object_to_display_list
at_030146:
        .word   0x6100, (0x303de-0x30148)&0xffff | bsr.w draw_frame_counter
at_03014A:
        btst    #7,126(%a4)                     | the animation ended?
at_030150:
        bne.s   at_030156
        rts
at_030154:
        nop                                     | behind the RTS, passed over
at_030156:
        move.b  0x7d9c(%a5),%d0                 | p2_input_held
at_03015A:
        andi.w  #0x80,%d0                       | D
at_03015E:
        bne.s   at_030164
        rts
at_030162:
        nop                                     | behind the RTS, passed over
at_030164:
        move.w  96(%a4),%d0                     | the next action
        addq.w  #1,%d0
at_03016A:
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_030176:
        rts

        .section .at_030522,"ax"
at_030522:                                      | no card: the tool gives the screen back
        clr.b   -0x3e6e(%a5)                    | tool_task_active
at_030526:
        move.w  132(%a4),-0x3e76(%a5)           | task_paused_bands := saved_paused_bands
at_03052C:
        move.b  #7,-0x3e27(%a5)                 | screen_state
at_030532:
        move.l  #0x2ff2a,(%a4)                  | time_tool_task
at_030538:
        rts

|@ words 030094 41FA 0530 4EB9 0001 21C0 397C 0001 0010 426C 0086 426C 0088 426C 008A 426C 0080
|@ words 0300B4 426C 0082 302C 0086 08EC 0006 007F 4EB9 0000 E9DC 303C 0000 323C 0022 343C 0007
|@ words 0300D4 363C 7076 41FA 0A04 4E71 4EB9 0000 1686 28BC 0003 00EC 4E75 1039 0038 0000 0240
|@ words 0300F4 0030 6600 042A 6100 007C 6100 00B0 6100 00DE 6100 0388 6100 02EA 6100 01C4 6100
|@ words 030114 0286 6100 03CA 302C 0062 B06C 0064 6700 0016 4EB9 0000 EABE 6100 0428 2948 006A
|@ words 030134 197C 00FF 0066 4EB9 0000 EA0A 4EB9 0000 24EE 6100 0296 082C 0007 007E 6604 4E75
|@ words 030154 4E71 102D 7D9C 0240 0080 6604 4E75 4E71 302C 0060 5240 08EC 0006 007F 4EB9 0000
|@ words 030174 E9DC 4E75
|@ words 030522 422D C192 3B6C 0084 C18A 1B7C 0007 C1D9 28BC 0002 FF2A 4E75
|@ path 030094 to exit = 28 2
|@ path 03009E to exit = 148 9
|@ path 0300A4 to exit = 132 8
|@ cycles 0300A8 16
|@ cycles 0300AC 16
|@ cycles 0300B0 16
|@ cycles 0300B4 16
|@ cycles 0300B8 12
|@ cycles 0300BC 20
|@ path 0300C8 to exit = 64 7
|@ path 0300D0 to exit = 48 5
|@ path 0300D8 to exit = 32 3
|@ path 0300E4 to exit = 36 2
|@ cycles 0300EC 16
|@ cycles 0300F2 8
|@ path 0300EC t to exit = 122 8
|@ path 0300F6 n to exit = 30 2
|@ path 0300FE to exit = 18 1
|@ path 030102 to exit = 18 1
|@ path 030106 to exit = 18 1
|@ path 03010A to exit = 18 1
|@ path 03010E to exit = 18 1
|@ path 030112 to exit = 18 1
|@ path 030116 to exit = 18 1
|@ path 03011A t to exit = 54 4
|@ path 03011A n to exit = 56 4
|@ path 03012C to exit = 18 1
|@ path 030130 to exit = 52 3
|@ path 030140 to exit = 20 1
|@ path 030146 to exit = 18 1
|@ path 03014A n to exit = 40 3
|@ path 03014A t n to exit = 70 6
|@ path 03014A t t to exit = 112 9
|@ path 03015A t to exit = 74 6
|@ path 03016A to exit = 40 2
|@ path 030176 to exit = 16 1
|@ path 030522 to exit = 88 5
|@ inside 030090 03008C
|@ decode 030096 "BTST D2,-$47(A0,D4.L)"
|@ decode 03009A "ORI.B #$C0,D1"
|@ path 030090 to exit = 198 12
|@ path 030096 to exit = 170 11
|@ inside 0300A0 03009E
|@ decode 0300A0 "ORI.B #$10,D1"
|@ path 0300A0 to exit = 140 9
|@ inside 0300A6 0300A4
|@ decode 0300A6 "ORI.L #$426C0088,D6"
|@ path 0300A6 to exit = 116 7
|@ inside 0300B2 0300B0
|@ decode 0300B2 "ORI.L #$426C0082,D0"
|@ path 0300B2 to exit = 68 4
|@ inside 0300B6 0300B4
|@ decode 0300B6 "ORI.L #$302C0086,D2"
|@ path 0300B6 to exit = 56 3
|@ inside 0300BE 0300BC
|@ decode 0300BE "ORI.B #$7F,D6"
|@ path 0300BE to exit = 28 2
|@ inside 0300CE 0300CC
|@ decode 0300CE "ORI.B #$3C,-(A2)"
|@ decode 0300D2 "ORI.B #$3C,D7"
|@ decode 0300D6 "MOVEQ #118,D0"
|@ path 0300CE to exit = 62 6
|@ path 0300D6 to exit = 36 4
|@ inside 0300E2 0300DE
|@ decode 0300E2 "MOVE.B D6,(A3)"
|@ path 0300E2 to exit = 44 3
|@ inside 0300E6 0300E4
|@ decode 0300E6 "ORI.B #$EC,D3"
|@ path 0300E6 to exit = 24 2
|@ inside 0300EE 0300EC
|@ decode 0300EE "ORI.B #$00,$0240.W"
|@ decode 0300F4 "ORI.B #$00,$2A(A0,D0.W)"
|@ path 0300EE to exit = 60 3
|@ path 0300F4 to exit = 40 2
|@ inside 0300F8 0300F6
|@ decode 0300F8 "SUBI.B #$00,$7C(A2)"
|@ path 0300F8 to exit = 38 2
|@ inside 030110 03010E
|@ decode 030110 "BSET D0,D4"
|@ path 030110 to exit = 26 2
|@ inside 030114 030112
|@ decode 030114 "ANDI.L #$610003CA,D6"
|@ path 030114 t to exit = 68 5
|@ inside 030118 030116
|@ decode 030118 "MOVEP.L D1,$302C(A2)"
|@ decode 03011C "ORI.W #$B06C,-(A2)"
|@ decode 030120 "ORI.W #$6700,-(A4)"
|@ decode 030124 "ORI.B #$B9,(A6)"
|@ decode 030128 "ORI.B #$BE,D0"
|@ path 030118 to exit = 102 6
|@ path 03011C to exit = 78 5
|@ path 030124 to exit = 42 3
|@ path 030128 to exit = 26 2
|@ inside 030138 030134
|@ decode 030138 "ORI.W #$4EB9,-(A6)"
|@ decode 03013C "ORI.B #$0A,D0"
|@ path 030138 to exit = 46 3
|@ inside 030142 030140
|@ decode 030142 "ORI.B #$EE,D0"
|@ path 030142 to exit = 26 2
|@ inside 03014C 03014A
|@ decode 03014C "ORI.B #$7E,D7"
|@ path 03014C t to 030156 = 18 2
|@ chosen 0300DC 2 : the instruction that changes nothing before the call, a NOP
|@ chosen 030154 2 : the word behind the RTS, which runs as a no-operation: a NOP
|@ chosen 030162 2 : as above
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 030136 1 ignored : the unused high byte of the byte immediate word
|@ chosen 03016C 1 ignored : the unused high byte of the bit number word
|@ chosen 03052E 1 ignored : the unused high byte of the byte immediate word
