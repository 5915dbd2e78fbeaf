| The TIMETOOL no-card tool: no_card_tool_start ($030620) starts the chosen action and runs
| no_card_tool_frame ($030636) in the same frame. Each frame: player 1's B/C step the action
| (x16 with D held, not below 0), right/left the kind (1-18 wrapping), A or a change restarts the
| action; player 2's stick moves the object; the labels and four numbers are printed and the
| object stepped and displayed. Select 2 while not paused: leave_no_card_tool ($03078A).

        .section .at_030620,"ax"
at_030620:                                      | no_card_tool_start
        move.w  208(%a4),%d0                    | no_card_action
        bset    #6,127(%a4)
at_03062A:
        jsr     0xe9dc.l                        | set_object_action
at_030630:
        move.l  #0x30636,(%a4)                  | no_card_tool_frame
at_030636:                                      | no_card_tool_frame
        tst.b   -0x3e2e(%a5)                    | game_paused
at_03063A:
        bne.w   at_030648
at_03063E:
        btst    #3,0x7dad(%a5)                  | select 2
at_030644:
        bne.w   at_03078A
at_030648:
        moveq   #0,%d7                          | nothing changed yet
        move.b  -0x3e61(%a5),%d6                | player 1 newly pressed
        andi.w  #0x60,%d6                       | B, C
at_030652:
        beq.w   at_03067A
        moveq   #1,%d0
at_030658:
        btst    #5,%d6                          | B wins
at_03065C:
        bne.w   at_030662
        moveq   #-1,%d0
at_030662:
        move.b  -0x3e62(%a5),%d6                | player 1 held: D gives steps of 16
at_030666:
        bpl.w   at_03066C
        lsl.w   #4,%d0
at_03066C:
        add.w   %d0,208(%a4)
        bge.w   at_030678
        clr.w   208(%a4)
at_030678:
        moveq   #-1,%d7
at_03067A:
        move.b  -0x3e61(%a5),%d6
        andi.w  #0xc,%d6                        | left, right
at_030682:
        beq.w   at_0306B2
at_030686:
        moveq   #1,%d0
        btst    #3,%d6                          | right wins
at_03068C:
        bne.w   at_030692
        moveq   #-1,%d0
at_030692:
        add.w   %d0,16(%a4)
        bgt.w   at_0306A0
        move.w  #18,16(%a4)
at_0306A0:
        cmpi.w  #18,16(%a4)
        ble.w   at_0306B0
        move.w  #1,16(%a4)
at_0306B0:
        moveq   #-1,%d7
at_0306B2:
        move.b  -0x3e61(%a5),%d6
        andi.w  #0x10,%d6                       | A
at_0306BA:
        bne.w   at_0306C4
        tst.w   %d7
at_0306C0:
        beq.w   at_0306D4
at_0306C4:
        move.w  208(%a4),%d0                    | restart the action
        bset    #6,127(%a4)
        jsr     0xe9dc.l
at_0306D4:
        move.b  -0x3e5e(%a5),%d6                | player 2 held
        btst    #0,%d6                          | up
        beq.w   at_0306E4
        addq.w  #1,40(%a4)
at_0306E4:
        btst    #1,%d6                          | down
        beq.w   at_0306F0
        subq.w  #1,40(%a4)
at_0306F0:
        btst    #2,%d6                          | left
        beq.w   at_0306FC
        subq.w  #1,32(%a4)
at_0306FC:
        btst    #3,%d6                          | right
at_030700:
        beq.w   at_030708
at_030704:
        addq.w  #1,32(%a4)
at_030708:
        move.w  #0,%d0                          | the labels
at_03070C:
        move.w  #14,%d1
        move.w  #2,%d2
        move.w  #0x7318,%d3
        lea     0x30c07-0x3071a(%pc),%a0        | no_card_tool_labels
at_03071C:
        nop
        jsr     0x1686.l                        | queue_text
at_030724:
        move.w  16(%a4),%d7                     | the kind
at_030728:
        move.w  #1,%d1
at_03072C:
        move.w  #0x7498,%d3
at_030730:
        move.w  #0,%d0
        jsr     0x187c.l                        | queue_hex_number
at_03073A:
        move.w  208(%a4),%d7                    | the action
        move.w  #2,%d1
        move.w  #0x7479,%d3
        move.w  #0,%d0
at_03074A:
        jsr     0x187c.l
at_030750:
        move.w  32(%a4),%d7                     | the position
        move.w  #3,%d1
        move.w  #0x737a,%d3
at_03075C:
        move.w  #0,%d0
        jsr     0x187c.l
at_030766:
        move.w  40(%a4),%d7                     | the height
at_03076A:
        move.w  #3,%d1
at_03076E:
        move.w  #0x745a,%d3
at_030772:
        move.w  #0,%d0
        jsr     0x187c.l
at_03077C:
        jsr     0xea0a.l                        | update_object_in_place
at_030782:
        jsr     0x24ee.l                        | add_object_to_display_list
at_030788:
        rts
at_03078A:                                      | leave_no_card_tool
        move.b  #7,-0x3e27(%a5)                 | screen_state
at_030790:
        move.b  132(%a4),-0x3e68(%a5)           | scene_mode_byte := saved_scene_mode
        move.l  #0x2ff40,(%a4)                  | time_tool_poll
        rts

|@ words 030620 302C 00D0 08EC 0006 007F 4EB9 0000 E9DC 28BC 0003 0636 4A2D C1D2 6600 000C 082D
|@ words 030640 0003 7DAD 6600 0144 7E00 1C2D C19F 0246 0060 6700 0026 7001 0806 0005 6600 0004
|@ words 030660 70FF 1C2D C19E 6A00 0004 E948 D16C 00D0 6C00 0006 426C 00D0 7EFF 1C2D C19F 0246
|@ words 030680 000C 6700 002E 7001 0806 0003 6600 0004 70FF D16C 0010 6E00 0008 397C 0012 0010
|@ words 0306A0 0C6C 0012 0010 6F00 0008 397C 0001 0010 7EFF 1C2D C19F 0246 0010 6600 0008 4A47
|@ words 0306C0 6700 0012 302C 00D0 08EC 0006 007F 4EB9 0000 E9DC 1C2D C1A2 0806 0000 6700 0006
|@ words 0306E0 526C 0028 0806 0001 6700 0006 536C 0028 0806 0002 6700 0006 536C 0020 0806 0003
|@ words 030700 6700 0006 526C 0020 303C 0000 323C 000E 343C 0002 363C 7318 41FA 04ED 4E71 4EB9
|@ words 030720 0000 1686 3E2C 0010 323C 0001 363C 7498 303C 0000 4EB9 0000 187C 3E2C 00D0 323C
|@ words 030740 0002 363C 7479 303C 0000 4EB9 0000 187C 3E2C 0020 323C 0003 363C 737A 303C 0000
|@ words 030760 4EB9 0000 187C 3E2C 0028 323C 0003 363C 745A 303C 0000 4EB9 0000 187C 4EB9 0000
|@ words 030780 EA0A 4EB9 0000 24EE 4E75 1B7C 0007 C1D9 1B6C 0084 C198 28BC 0002 FF40 4E75
|@ path 030620 to exit = 52 3
|@ cycles 030630 20
|@ path 030630 n n t t n t t t t t to exit = 338 33
|@ path 030636 n n t t n t t t t t to exit = 318 32
|@ path 030636 n t to exit = 122 8
|@ path 030636 t t t n t t t t t to exit = 288 30
|@ path 030648 n t to 030662 = 60 7
|@ path 030648 n n to 030662 = 66 8
|@ path 030662 t to 03066C = 22 2
|@ path 030662 n to 03066C = 38 3
|@ path 03066C t to 03067A = 30 3
|@ path 03066C n to 03067A = 48 4
|@ path 03067A n to 030686 = 32 3
|@ path 030686 t to 030692 = 24 3
|@ path 030686 n to 030692 = 30 4
|@ path 030692 t t to 0306B2 = 56 5
|@ path 030692 n t to 0306B2 = 74 6
|@ path 030692 t n to 0306B2 = 74 6
|@ path 0306B2 t to exit = 82 6
|@ path 0306B2 n n to exit = 100 8
|@ path 0306D4 t t t t to exit = 156 16
|@ path 0306D4 n n n n to exit = 228 20
|@ path 030700 t to exit = 74 8
|@ path 030704 to exit = 80 8
|@ path 03070C to exit = 56 6
|@ path 03071C to exit = 24 2
|@ path 030724 to exit = 56 5
|@ path 03072C to exit = 36 3
|@ path 03073A to exit = 56 5
|@ path 030750 to exit = 56 5
|@ path 03075C to exit = 28 2
|@ path 030766 to exit = 56 5
|@ path 03076A to exit = 44 4
|@ path 030772 to exit = 28 2
|@ path 03077C to exit = 20 1
|@ path 030782 to exit = 20 1
|@ path 030788 to exit = 16 1
|@ path 03078A to exit = 72 4
|@ inside 03062C 03062A
|@ decode 03062C "ORI.B #$DC,D0"
|@ path 03062C to 030636 = 28 2
|@ inside 030640 03063E
|@ decode 030640 "ORI.B #$AD,D3"
|@ path 030640 t to exit = 90 6
|@ inside 03065A 030658
|@ decode 03065A "ORI.B #$00,D5"
|@ decode 03065E "ORI.B #$FF,D4"
|@ path 03065A to 030662 = 16 2
|@ inside 03072A 030728
|@ decode 03072A "ORI.B #$3C,D1"
|@ decode 03072E "MOVEQ #-104,D2"
|@ path 03072A to exit = 40 4
|@ inside 03072E 03072C
|@ path 03072E to exit = 32 3
|@ inside 030732 030730
|@ decode 030732 "ORI.B #$B9,D0"
|@ decode 030736 "ORI.B #$7C,D0"
|@ path 030732 to exit = 72 7
|@ inside 03074C 03074A
|@ decode 03074C "ORI.B #$7C,D0"
|@ path 03074C to exit = 64 6
|@ inside 030770 03076E
|@ decode 030770 "MOVEQ #90,D2"
|@ path 030770 to exit = 32 3
|@ inside 030774 030772
|@ decode 030774 "ORI.B #$B9,D0"
|@ decode 030778 "ORI.B #$7C,D0"
|@ path 030774 to exit = 36 3
|@ inside 03077E 03077C
|@ decode 03077E "ORI.B #$0A,D0"
|@ path 03077E to exit = 28 2
|@ inside 03078C 03078A
|@ decode 03078C "ORI.B #$D9,D7"
|@ path 03078C to exit = 64 4
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 030626 1 ignored : the unused high byte of the bit number word
|@ chosen 03068A 1 ignored : the unused high byte of the bit number word
|@ chosen 0306CA 1 ignored : the unused high byte of the bit number word
|@ chosen 0306DA 1 ignored : the unused high byte of the bit number word
|@ chosen 0306E6 1 ignored : the unused high byte of the bit number word
|@ chosen 0306F2 1 ignored : the unused high byte of the bit number word
|@ chosen 0306FE 1 ignored : the unused high byte of the bit number word
