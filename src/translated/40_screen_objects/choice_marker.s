| The choice marker (priority $8150, parent = the choice screen controller): hidden until the
| controller's choice_phase reaches -24 ($FFE8), then placed every pass at the x and height
| that choice_cursor picks from two ROM tables of four 16.16 longs and flashed with bit 2 of
| the byte $104196 (byte +112 := $46 or 0); at -26 ($FFE6) it stays lit where it is, and at
| -31 ($FFE1) it sets its word +128 to $FFFF and removes itself without being drawn.
| Task block: parent +10, pos_x +32, height +40, flash byte +112, object_flags +127, gone +128;
| the controller's choice_cursor +128 and choice_phase +130.
| Services: init_object_from_record $0121C0, set_object_action $00E9DC, update_object $00E9F8,
| add_object_to_display_list $0024EE, remove_task $001326.

        .section .at_0206BE,"ax"
at_0206BE:                                      | choice_marker_init
        lea     0x207a2-0x206c0(%pc),%a0        | the marker's init record
|@ cycles 0206BE 8
at_0206C2:
        jsr     0x121c0.l                       | init_object_from_record
|@ words 0206C2 4EB9 0001 21C0
|@ path 0206BE to exit = 28 2
|@ path 0206C2 to exit = 20 1
at_0206C8:
        move.w  #0x001a,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
|@ words 0206C8 303C 001A 08EC 0006 007F
|@ inside 0206C6 0206C2
|@ decode 0206C6 "MOVE.L D0,$303C.W" 16
|@ decode 0206CA "ORI.B #$EC,(A2)+" 16
|@ decode 0206CE "ORI.B #$7F,D6" 8
|@ path 0206C6 to exit = 60 4
|@ path 0206C8 to exit = 48 3
at_0206D8:
        move.l  #0x206de,(%a4)                  | choice_marker_wait_handler, run now
|@ words 0206D8 28BC 0002 06DE
|@ inside 0206DA 0206D8
|@ decode 0206DA "ORI.B #$DE,D2" 8
|@ path 0206D8 t to exit = 110 7
|@ path 0206D8 n to exit = 88 6
|@ path 0206DA t to exit = 98 7
|@ path 0206DA n to exit = 76 6
at_0206DE:                                      | choice_marker_wait_handler
        movea.w 10(%a4),%a3                     | the controller
        adda.l  #0x100000,%a3
        cmpi.w  #0xffe8,130(%a3)                | choice_phase: the panels have arrived?
        beq.s   at_0206F4
        rts
| The word the branch steps over is never run, and no description gives it: left unplaced.

        .section .at_0206F4,"ax"
at_0206F4:
        move.l  #0x206fc,(%a4)                  | choice_marker_handler from the next pass
        rts
|@ path 0206DE t to exit = 90 6
|@ path 0206DE n to exit = 68 5
at_0206FC:                                      | choice_marker_handler
        movea.w 10(%a4),%a3                     | the controller
|@ cycles 0206FC 12
at_020700:
        adda.l  #0x100000,%a3
|@ words 020700 D7FC 0010 0000
|@ inside 020702 020700
|@ decode 020702 "ORI.B #$0,(A0)" 16
|@ inside 020704 020700
|@ decode 020704 "ORI.B #$2B,D0" 8
        move.w  128(%a3),%d0                    | choice_cursor
|@ words 020706 302B 0080
|@ inside 020708 020706
|@ decode 020708 "ORI.L #$D040D040,D0" 16
at_02070A:
        add.w   %d0,%d0
at_02070C:
        add.w   %d0,%d0                         | 4 x cursor, a signed word index
|@ words 02070A D040 D040
        move.l  0x20746-0x20710(%pc,%d0.w),32(%a4)    | choice_marker_x_table
|@ words 02070E 297B 0036 0020
|@ inside 020710 02070E
|@ decode 020710 "ORI.B #$20,$7B(A6,D2.L)" 
        move.l  0x20756-0x20716(%pc,%d0.w),40(%a4)    | choice_marker_height_table
|@ words 020714 297B 0040 0028
|@ decode 020716 "ORI.W #$28,D0" 8
        clr.b   112(%a4)
        btst    #2,-0x3e6a(%a5)                 | the flash bit of $104196
        beq.w   at_02072E
        move.b  #0x46,112(%a4)
at_02072E:
        cmpi.w  #0xffe6,130(%a3)                | choice_phase: the choice is made?
        beq.w   at_020766
        jsr     0xe9f8.l                        | update_object
|@ path 0206FC t to 020734 = 166 11
|@ path 0206FC n to 020734 = 184 12
|@ path 020700 t to 020734 = 154 10
|@ path 020700 n to 020734 = 172 11
|@ path 02070A t to 020734 = 126 8
|@ path 02070A n to 020734 = 144 9
|@ path 020734 n to exit = 32 2
|@ path 020734 t to 020772 = 46 3
|@ path 020702 t to 020734 = 154 10
at_02073E:
        jsr     0x24ee.l                        | add_object_to_display_list
|@ path 02073E to exit = 20 1
at_020744:
        rts
|@ path 020744 to exit = 16 1

        .section .at_020762,"ax"
        .word   0x0014, 0x0000                  | the last long of the height table
|@ decode 020762 "ORI.B #$0,(A4)" 16
|@ chosen 020764 1 : the high byte of the height table's last fraction word, which cursor 3's load reads (the ORI.B decoded from the long leaves it unused)
at_020766:                                      | the lock step: lit where it stands
        move.b  #0x46,112(%a4)
        move.l  #0x20772,(%a4)                  | choice_marker_hold_handler, run now
|@ path 020766 to 020772 = 36 2
|@ path 020762 to 020772 = 52 3
at_020772:                                      | choice_marker_hold_handler
        movea.w 10(%a4),%a3                     | the controller
        adda.l  #0x100000,%a3
at_02077C:
        cmpi.w  #0xffe1,130(%a3)                | choice_phase: the panels leave?
        beq.w   at_020794
        jsr     0xe9f8.l                        | update_object
|@ words 020782 6700 0010 4EB9 0000 E9F8
|@ inside 020784 020782
|@ decode 020784 "ORI.B #$B9,(A0)" 16
|@ decode 020788 "ORI.B #$F8,D0" 8
|@ path 020772 t to exit = 106 7
|@ path 020772 n to exit = 76 5
|@ path 020784 to exit = 44 3
|@ path 020788 to exit = 28 2
at_02078C:
        jsr     0x24ee.l                        | add_object_to_display_list
|@ path 02078C to exit = 20 1
at_020792:
        rts
|@ path 020792 to exit = 16 1
at_020794:
        move.w  #0xffff,128(%a4)                | gone
at_02079A:
        move.l  #0x1326,(%a4)                   | remove_task: released on the next pass
at_0207A0:
        rts
|@ path 0207A0 to exit = 16 1
|@ path 02079A to exit = 36 2
|@ chosen 0206EE 2 : the short BEQ's displacement, which follows where the word stepped over lies
|@ chosen 0206F4 8 : the handler store and RTS after the word no path runs, rather than before it (the word then after the last RTS)
|@ chosen 02071A 2 : CLR.B against SF.B for the flash byte's clear (same length and time)
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 020720 1 ignored : the unused high byte of the bit number word
|@ chosen 02072A 1 ignored : the unused high byte of the byte immediate word
|@ chosen 020768 1 ignored : the unused high byte of the byte immediate word
| Forms whose other encoding is as long and as fast, which no description of this code names.
|@ chosen 0206DE 10 : the parent look-up as MOVEA.W and ADDA.L #$100000 (LEA or MOVEA.L #$100000 with ADDA.W of the parent word are as long and as fast)
|@ chosen 020772 10 : the parent look-up as MOVEA.W and ADDA.L #$100000 (LEA or MOVEA.L #$100000 with ADDA.W of the parent word are as long and as fast)
