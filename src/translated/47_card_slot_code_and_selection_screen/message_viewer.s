| The TIMETOOL message viewer. message_viewer_frame ($030800): select 2 leaves at once; left
| and right step the category 0-5, up and down the index by 1 (16 with A held) within the
| category's last index, D clears the index and steps the string set 0-2; a selection that
| differs from the one shown falls into redraw_message_viewer ($030902): names, index, the blanked
| area and one page of the message, then the prompt and message_viewer_page_wait ($030A40) at a
| page break, or the blanked prompt row and $030800 again. leave_message_viewer ($030A70) puts
| back what time_tool_poll saved. A4 = the task block, A5 = $108000.

        .section .at_030800,"ax"
at_030800:                                      | message_viewer_frame
        btst    #3,0x7dad(%a5)                  | select 2: leave
at_030806:
        .word   0x6600, (0x30a70-0x30808)&0xffff | bne.w leave_message_viewer
at_03080A:
        move.b  0x7d97(%a5),%d0                 | p1_input_pressed
        andi.w  #0xc,%d0                        | left, right
at_030812:
        beq.w   at_03083E
        moveq   #1,%d1
        btst    #3,%d0                          | right wins
at_03081C:
        bne.w   at_030822
        moveq   #-1,%d1
at_030822:
        add.w   %d1,130(%a4)                    | viewer_category
at_030826:
        bge.w   at_030830
at_03082A:
        move.w  #5,130(%a4)
at_030830:
        cmpi.w  #5,130(%a4)
at_030836:
        ble.w   at_03083E
at_03083A:
        clr.w   130(%a4)
at_03083E:
        move.b  0x7d98(%a5),%d0                 | p1_input_repeat
at_030842:
        andi.w  #3,%d0                          | up, down
at_030846:
        beq.w   at_030886
        move.w  130(%a4),%d7
        lea     0x308e2-0x30850(%pc),%a0        | viewer_category_last_index
        move.b  (0,%a0,%d7.w),%d7
        moveq   #1,%d1
        btst    #0,%d0                          | up wins
at_03085C:
        bne.w   at_030862
        moveq   #-1,%d1
at_030862:
        btst    #4,0x7d96(%a5)                  | A held: steps of 16
at_030868:
        beq.w   at_03086E
        lsl.w   #4,%d1
at_03086E:
        add.w   %d1,128(%a4)                    | viewer_index
at_030872:
        bge.w   at_03087A
        move.w  %d7,128(%a4)
at_03087A:
        cmp.w   128(%a4),%d7
at_03087E:
        bge.w   at_030886
        clr.w   128(%a4)
at_030886:
        move.b  0x7d98(%a5),%d0
        andi.w  #0x80,%d0                       | D: the next string set
at_03088E:
        beq.w   at_0308BC
        clr.w   128(%a4)
        addq.w  #1,132(%a4)                     | viewer_set
        cmpi.w  #2,132(%a4)
at_0308A0:
        ble.w   at_0308A8
at_0308A4:
        clr.w   132(%a4)
at_0308A8:
        move.w  #47,0x6050(%a5)                 | message_char_budget
        tst.w   132(%a4)
at_0308B2:
        beq.w   at_0308BC
        move.w  #95,0x6050(%a5)
at_0308BC:
        move.w  134(%a4),%d0                    | the selection as shown?
        cmp.w   128(%a4),%d0
at_0308C4:
        bne.w   at_0308EA
        move.w  136(%a4),%d0
at_0308CC:
        cmp.w   130(%a4),%d0
at_0308D0:
        bne.w   at_0308EA
        move.w  138(%a4),%d0
        cmp.w   132(%a4),%d0
at_0308DC:
        bne.w   at_0308EA
        rts
at_0308E2:                                      | viewer_category_last_index
        .byte   0x8a, 0x77, 0x10, 0x07, 0x33, 0x32
at_0308E8:                                      | empty_main_loop_hook
        rts
at_0308EA:
        move.w  130(%a4),136(%a4)
at_0308F0:
        move.w  128(%a4),134(%a4)
at_0308F6:
        move.w  132(%a4),%d0
        move.w  %d0,138(%a4)
at_0308FE:
        move.b  %d0,0x604f(%a5)                 | settings_selector := the set
at_030902:                                      | redraw_message_viewer
        lea     0x30c34-0x30904(%pc),%a0        | message_viewer_set_names
        move.w  132(%a4),%d0
at_03090A:
        lsl.w   #3,%d0
        adda.l  %d0,%a0
        move.w  #0x7300,%d0
        move.w  #7,%d1
        move.w  #0,%d2
at_03091A:
        move.w  #0x708d,%d3
at_03091E:
        jsr     0x1686.l                        | queue_text
at_030924:
        lea     0x30c4c-0x30926(%pc),%a0        | message_viewer_category_names
at_030928:
        move.w  130(%a4),%d0
        mulu.w  #6,%d0
        adda.l  %d0,%a0
        move.w  #0x7300,%d0
        move.w  #5,%d1
        move.w  #0,%d2
at_03093E:
        move.w  #0x708e,%d3
at_030942:
        jsr     0x1686.l
at_030948:
        move.w  128(%a4),%d7                    | the index, 2 digits
at_03094C:
        move.w  #1,%d1
        move.w  #0x714e,%d3
        move.w  #0x7300,%d0
at_030958:
        jsr     0x187c.l                        | queue_hex_number
at_03095E:
        move.w  130(%a4),%d0
at_030962:
        move.w  132(%a4),%d1
at_030966:
        lsl.w   #2,%d0
at_030968:
        mulu.w  #24,%d1
at_03096C:
        add.w   %d1,%d0
at_03096E:
        movea.l 0x309d0-0x30970(%pc,%d0.w),%a0  | message_viewer_lists
at_030972:
        move.w  128(%a4),%d0
at_030976:
        lsl.w   #2,%d0
at_030978:
        movea.l (0,%a0,%d0.w),%a0               | the message
at_03097C:
        move.w  #0x1f,%d1
        move.w  #7,%d2
        move.w  #0x7090,%d3
at_030988:
        jsr     0x1a00.l                        | queue_fill_blank: the message area
at_03098E:
        move.w  0x6050(%a5),%d1
        move.w  #0x7090,%d3
at_030996:
        jsr     0x1a2c.l                        | queue_encoded_string: one page
at_03099C:
        tst.w   %d6
at_03099E:
        bne.w   at_0309AE
at_0309A2:
        tst.b   0x604f(%a5)
at_0309A6:
        bne.w   at_0309AC
at_0309AA:
        move.b  (%a0)+,%d6
at_0309AC:
        move.b  (%a0)+,%d6
at_0309AE:
        cmpi.b  #0xfd,%d6                       | a page break?
at_0309B2:
        .word   0x6700, (0x30a18-0x309b4)&0xffff | beq.w $030A18
at_0309B6:
        move.w  #0xd,%d1
at_0309BA:
        move.w  #0,%d2
at_0309BE:
        move.w  #0x72d7,%d3
        jsr     0x1a00.l                        | the prompt row blanked
at_0309C8:
        move.l  #0x30800,(%a4)
        rts

        .section .at_0309E2,"ax"
at_0309E2:                                      | in message_viewer_lists
        .word   0x686c                          | bvc.s $030A50

        .section .at_030A16,"ax"
at_030A16:
        .word   0x66e0                          | bne.s $0309F8
at_030A18:                                      | a page break: the prompt
        move.l  %a0,140(%a4)                    | viewer_next_page
        move.w  #0x6f00,%d0
at_030A20:
        move.w  #0xd,%d1
        move.w  #0,%d2
at_030A28:
        move.w  #0x72d7,%d3
        lea     0x30c70-0x30a2e(%pc),%a0        | message_viewer_more_text
        nop
at_030A32:
        jsr     0x1686.l
at_030A38:
        move.l  #0x30a40,(%a4)                  | message_viewer_page_wait
        rts
at_030A40:                                      | message_viewer_page_wait
        move.b  0x7d98(%a5),%d0
        andi.w  #0xf,%d0                        | a direction
at_030A48:
        .word   0x6600, (0x30800-0x30a4a)&0xffff | bne.w $030800
        movea.l 140(%a4),%a0
at_030A50:
        move.b  0x7d97(%a5),%d0
        btst    #7,%d0                          | D
at_030A58:
        .word   0x6600, (0x30800-0x30a5a)&0xffff | bne.w $030800
        andi.w  #0x10,%d0                       | A: the next page
at_030A60:
        .word   0x6600, (0x3097c-0x30a62)&0xffff | bne.w $03097C
        btst    #3,0x7dad(%a5)
at_030A6A:
        bne.w   at_030A70
        rts
at_030A70:                                      | leave_message_viewer
        move.b  #7,-0x3e27(%a5)                 | screen_state
        move.l  160(%a4),-0x8000(%a5)           | main_loop_hook
        move.w  132(%a4),-0x3e76(%a5)           | task_paused_bands := the set
at_030A82:
        move.b  164(%a4),-0x2e1d(%a5)           | display_slot_mask_latched
at_030A88:
        move.b  165(%a4),-0x2e1b(%a5)           | display_list_enable
at_030A8E:
        move.l  #0x2ff40,(%a4)                  | time_tool_poll
at_030A94:
        rts

|@ words 030800 082D 0003 7DAD 6600 0268 102D 7D97 0240 000C 6700 002A 7201 0800 0003 6600 0004
|@ words 030820 72FF D36C 0082 6C00 0008 397C 0005 0082 0C6C 0005 0082 6F00 0006 426C 0082 102D
|@ words 030840 7D98 0240 0003 6700 003E 3E2C 0082 41FA 0092 1E30 7000 7201 0800 0000 6600 0004
|@ words 030860 72FF 082D 0004 7D96 6700 0004 E949 D36C 0080 6C00 0006 3947 0080 BE6C 0080 6C00
|@ words 030880 0006 426C 0080 102D 7D98 0240 0080 6700 002C 426C 0080 526C 0084 0C6C 0002 0084
|@ words 0308A0 6F00 0006 426C 0084 3B7C 002F 6050 4A6C 0084 6700 0008 3B7C 005F 6050 302C 0086
|@ words 0308C0 B06C 0080 6600 0024 302C 0088 B06C 0082 6600 0018 302C 008A B06C 0084 6600 000C
|@ words 0308E0 4E75 8A77 1007 3332 4E75 396C 0082 0088 396C 0080 0086 302C 0084 3940 008A 1B40
|@ words 030900 604F 41FA 0330 302C 0084 E748 D1C0 303C 7300 323C 0007 343C 0000 363C 708D 4EB9
|@ words 030920 0000 1686 41FA 0326 302C 0082 C0FC 0006 D1C0 303C 7300 323C 0005 343C 0000 363C
|@ words 030940 708E 4EB9 0000 1686 3E2C 0080 323C 0001 363C 714E 303C 7300 4EB9 0000 187C 302C
|@ words 030960 0082 322C 0084 E548 C2FC 0018 D041 207B 0060 302C 0080 E548 2070 0000 323C 001F
|@ words 030980 343C 0007 363C 7090 4EB9 0000 1A00 322D 6050 363C 7090 4EB9 0000 1A2C 4A46 6600
|@ words 0309A0 000E 4A2D 604F 6600 0004 1C18 1C18 0C06 00FD 6700 0064 323C 000D 343C 0000 363C
|@ words 0309C0 72D7 4EB9 0000 1A00 28BC 0003 0800 4E75
|@ words 0309E2 686C
|@ words 030A16 66E0 2948 008C 303C 6F00 323C 000D 343C 0000 363C 72D7 41FA 0242 4E71 4EB9 0000
|@ words 030A36 1686 28BC 0003 0A40 4E75 102D 7D98 0240 000F 6600 FDB6 206C 008C 102D 7D97 0800
|@ words 030A56 0007 6600 FDA6 0240 0010 6600 FF1A 082D 0003 7DAD 6600 0004 4E75 1B7C 0007 C1D9
|@ words 030A76 2B6C 00A0 8000 3B6C 0084 C18A 1B6C 00A4 D1E3 1B6C 00A5 D1E5 28BC 0002 FF40 4E75
|@ path 030800 t to exit = 166 9
|@ path 030800 n t t t n n n to exit = 242 21
|@ path 030800 n t t t t to exit = 318 28
|@ path 030806 n t t t n n n to exit = 226 20
|@ path 0308F0 to exit = 146 13
|@ path 0308F6 to exit = 126 12
|@ path 03080A n to 03081C = 46 5
|@ path 03081C t to 030822 = 10 1
|@ path 03081C n to 030822 = 16 2
|@ path 030822 t to 030830 = 26 2
|@ path 030822 n to 030830 = 44 3
|@ path 030830 t to 03083E = 26 2
|@ path 030830 n to 03083E = 44 3
|@ path 03083E n to 03085C = 80 8
|@ path 03085C t to 030862 = 10 1
|@ path 03085C n to 030862 = 16 2
|@ path 030862 t to 03086E = 26 2
|@ path 030862 n to 03086E = 42 3
|@ path 03086E t to 03087A = 26 2
|@ path 03086E n to 03087A = 40 3
|@ path 03087A t to 030886 = 22 2
|@ path 03087A n to 030886 = 40 3
|@ path 030886 n to 0308A0 = 80 6
|@ path 0308A0 t to 0308A8 = 10 1
|@ path 0308A0 n to 0308A8 = 28 2
|@ path 0308A8 t to 0308BC = 38 3
|@ path 0308A8 n to 0308BC = 56 4
|@ path 0308E8 to exit = 16 1
|@ path 03090A to exit = 70 7
|@ path 03091E to exit = 20 1
|@ path 030924 to exit = 120 9
|@ path 030928 to exit = 112 8
|@ path 030948 to exit = 56 5
|@ path 03094C to exit = 44 4
|@ path 030958 to exit = 20 1
|@ path 03095E to exit = 182 13
|@ path 030962 to exit = 170 12
|@ path 030966 to exit = 158 11
|@ path 030968 to exit = 148 10
|@ path 03096C to exit = 106 9
|@ path 03096E to exit = 102 8
|@ path 030972 to exit = 84 7
|@ path 030976 to exit = 72 6
|@ path 030978 to exit = 62 5
|@ path 03097C to exit = 44 4
|@ path 03098E to exit = 40 3
|@ path 030996 to exit = 20 1
|@ path 03099C t n to exit = 78 8
|@ path 03099C t t to exit = 112 12
|@ path 03099C n n n to exit = 120 12
|@ path 0309C8 to exit = 36 2
|@ path 030A38 to exit = 36 2
|@ path 030A20 to exit = 56 6
|@ path 030A28 to exit = 40 4
|@ path 030A40 n n n n to exit = 146 12
|@ path 030A40 n n n t to exit = 268 18
|@ path 030A94 to exit = 16 1
|@ inside 030808 030806
|@ decode 030808 "ANDI.W #$102D,$7D97(A0)"
|@ cycles 030808 20
|@ inside 03081E 03081C
|@ decode 03081E "ORI.B #$FF,D4"
|@ cycles 03081E 8
|@ inside 03082C 03082A
|@ decode 03082C "ORI.B #$82,D5"
|@ cycles 03082C 8
|@ inside 03085E 03085C
|@ decode 03085E "ORI.B #$FF,D4"
|@ cycles 03085E 8
|@ inside 0308A6 0308A4
|@ decode 0308A6 "ORI.L #$3B7C002F,D4"
|@ decode 0308AC "BRA.S $0308FE"
|@ path 0308A6 to 0308FE = 26 2
|@ inside 0308AC 0308A8
|@ inside 0308CE 0308CC
|@ decode 0308CE "ORI.L #$66000018,D2"
|@ cycles 0308CE 16
|@ decode 0308E2 "OR.W $7(A7,D1.W),D5"
|@ decode 0308E6 "MOVE.W $75(A2,D4.L),-(A1)"
|@ path 0308E2 to 0308EA = 32 2
|@ inside 0308EC 0308EA
|@ decode 0308EC "ORI.L #$0088396C,D2"
|@ decode 0308F2 "ORI.L #$0086302C,D0"
|@ decode 0308F8 "ORI.L #$3940008A,D4"
|@ path 0308EC to 0308FE = 48 3
|@ inside 030900 0308FE
|@ decode 030900 "BRA.S $030951"
|@ inside 03091C 03091A
|@ decode 03091C "MOVEQ #-115,D0"
|@ path 03091C to exit = 24 2
|@ inside 030940 03093E
|@ decode 030940 "MOVEQ #-114,D0"
|@ path 030940 to exit = 24 2
|@ inside 03095A 030958
|@ decode 03095A "ORI.B #$7C,D0"
|@ path 03095A to exit = 190 14
|@ inside 030960 03095E
|@ decode 030960 "ORI.L #$322C0084,D2"
|@ path 030960 to exit = 174 12
|@ inside 03096A 030968
|@ decode 03096A "ORI.B #$41,(A0)+"
|@ path 03096A to exit = 118 9
|@ inside 030970 03096E
|@ decode 030970 "ORI.W #$302C,-(A0)"
|@ path 030970 to exit = 90 7
|@ inside 030974 030972
|@ decode 030974 "ORI.L #$E5482070,D0"
|@ path 030974 to exit = 72 6
|@ inside 03097A 030978
|@ decode 03097A "ORI.B #$3C,D0"
|@ path 03097A to exit = 56 5
|@ inside 03097E 03097C
|@ decode 03097E "ORI.B #$3C,(A7)+"
|@ decode 030982 "ORI.B #$3C,D7"
|@ decode 030986 "MOVEQ #-112,D0"
|@ path 03097E to exit = 48 4
|@ inside 03098C 030988
|@ decode 03098C "MOVE.B D0,D5"
|@ path 03098C to exit = 44 4
|@ inside 030990 03098E
|@ decode 030990 "BRA.S $0309E2"
|@ decode 0309E2 "BVC.S $030A50"
|@ inside 030998 030996
|@ decode 030998 "ORI.B #$2C,D0"
|@ path 030998 t n to exit = 86 9
|@ inside 03099A 030996
|@ decode 03099A "MOVE.B $4A46(A4),D5"
|@ cycles 03099A 12
|@ inside 0309A8 0309A6
|@ decode 0309A8 "ORI.B #$18,D4"
|@ cycles 0309A8 8
|@ inside 0309BC 0309BA
|@ decode 0309BC "ORI.B #$3C,D0"
|@ decode 0309C0 "MOVEQ #-41,D1"
|@ path 0309BC to exit = 32 3
|@ inside 0309C0 0309BE
|@ path 0309C0 to exit = 24 2
|@ decode 030A16 "BNE.S $0309F8"
|@ inside 030A34 030A32
|@ decode 030A34 "ORI.B #$86,D0"
|@ path 030A34 to exit = 44 3
|@ inside 030A3A 030A38
|@ decode 030A3A "ORI.B #$40,D3"
|@ path 030A3A to exit = 24 2
|@ inside 030A8C 030A88
|@ decode 030A8C "ADDA.L -(A5),A0"
|@ path 030A8C to exit = 52 3
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 030802 1 ignored : the unused high byte of the bit number word
|@ chosen 03081A 1 ignored : the unused high byte of the bit number word
|@ chosen 03085A 1 ignored : the unused high byte of the bit number word
|@ chosen 030864 1 ignored : the unused high byte of the bit number word
|@ chosen 0309B0 1 ignored : the unused high byte of the byte immediate word
|@ chosen 030A56 1 ignored : the unused high byte of the bit number word
|@ chosen 030A66 1 ignored : the unused high byte of the bit number word
|@ chosen 030A72 1 ignored : the unused high byte of the byte immediate word
