| The choice screen's input handler: each pass it reads the input record of the controller's slot,
| moves choice_cursor by the directions of the auto-repeat byte that the move table allows at the
| current position (up -1, down +1, left -2, right +2, one sound $60 for any move), and, in arcade
| mode, counts choice_second_frames down and on its borrow (every 61st run) reloads it with 60,
| takes one off the BCD choice_seconds and draws its low digit; a newly pressed button, or the
| borrow of the seconds below $00, queues the choice sound $61, whose return point tells the
| panels that the choice is made (choice_phase := -26), waits 60 passes and goes on at $020108.
| Task block: handler +0, countdown +22, choice_cursor +128, choice_phase +130,
| choice_seconds +132, choice_second_frames +133.
| Globals are A5-relative ($108000): arcade_mode $10FD82.
| Services: read_player_input_by_slot $00A428 (D5 auto-repeat, D6 newly pressed, D7 held),
| queue_sound_command $075302, queue_number_font_a $0018DC.

| The last two bytes of choice_cursor_moves (positions 2 and 3: down and left, up and left); the
| bytes of positions 0 and 1 at $020054 are read from the ROM.
        .section .at_020056,"ax"
at_020056:
        .byte   0x06, 0x05
|@ decode 020056 "ADDI.B #$B9,D5"

        .section .at_020058,"ax"
at_020058:                                      | choice_screen_input_handler
        jsr     0xa428.l                        | read_player_input_by_slot
|@ words 020058 4EB9 0000 A428
|@ cycles 020058 20
|@ inside 02005A 020058
|@ decode 02005A "ORI.B #$28,D0"
at_02005E:
        move.w  128(%a4),%d0                    | choice_cursor
|@ words 02005E 302C 0080
|@ cycles 02005E 12
|@ inside 020060 02005E
|@ decode 020060 "ORI.L #$103B00F0,D0"
at_020062:
        move.b  0x20054-0x20064(%pc,%d0.w),%d0  | choice_cursor_moves
|@ words 020062 103B 00F0
|@ cycles 020062 14
at_020066:
        and.b   %d0,%d5                         | allowed directions of the auto-repeat byte
|@ words 020066 CA00
|@ cycles 020066 4
at_020068:
        beq.w   at_0200A6
|@ words 020068 6700 003C
|@ cycles 020068 10 t
|@ cycles 020068 12 n
at_02006C:
        btst    #0,%d5                          | up
|@ words 02006C 0805 0000
|@ cycles 02006C 10
at_020070:
        beq.w   at_020078
|@ words 020070 6700 0006
|@ cycles 020070 10 t
|@ cycles 020070 12 n
|@ inside 020072 020070
|@ decode 020072 "ORI.B #$6C,D6"
at_020074:
        subq.w  #1,128(%a4)
|@ words 020074 536C 0080
|@ cycles 020074 16
|@ inside 020076 020074
|@ decode 020076 "ORI.L #$08050001,D0"
at_020078:
        btst    #1,%d5                          | down
|@ words 020078 0805 0001
|@ cycles 020078 10
|@ inside 02007A 020078
|@ decode 02007A "ORI.B #$00,D1"
at_02007C:
        beq.w   at_020084
|@ words 02007C 6700 0006
|@ cycles 02007C 10 t
|@ cycles 02007C 12 n
|@ inside 02007E 02007C
|@ decode 02007E "ORI.B #$6C,D6"
at_020080:
        addq.w  #1,128(%a4)
|@ words 020080 526C 0080
|@ cycles 020080 16
|@ inside 020082 020080
|@ decode 020082 "ORI.L #$08050002,D0"
at_020084:
        btst    #2,%d5                          | left
|@ words 020084 0805 0002
|@ cycles 020084 10
|@ inside 020086 020084
|@ decode 020086 "ORI.B #$00,D2"
at_020088:
        beq.w   at_020090
|@ words 020088 6700 0006
|@ cycles 020088 10 t
|@ cycles 020088 12 n
|@ inside 02008A 020088
|@ decode 02008A "ORI.B #$6C,D6"
at_02008C:
        subq.w  #2,128(%a4)
|@ words 02008C 556C 0080
|@ cycles 02008C 16
|@ inside 02008E 02008C
|@ decode 02008E "ORI.L #$08050003,D0"
at_020090:
        btst    #3,%d5                          | right
|@ words 020090 0805 0003
|@ cycles 020090 10
|@ inside 020092 020090
|@ decode 020092 "ORI.B #$00,D3"
at_020094:
        beq.w   at_02009C
|@ words 020094 6700 0006
|@ cycles 020094 10 t
|@ cycles 020094 12 n
|@ inside 020096 020094
|@ decode 020096 "ORI.B #$6C,D6"
at_020098:
        addq.w  #2,128(%a4)
|@ words 020098 546C 0080
|@ cycles 020098 16
|@ inside 02009A 020098
|@ decode 02009A "ORI.L #$303C0060,D0"
at_02009C:
        move.w  #0x60,%d0                       | the cursor sound
|@ words 02009C 303C 0060
|@ cycles 02009C 8
|@ inside 02009E 02009C
|@ decode 02009E "ORI.W #$4EB9,-(A0)"
at_0200A0:
        jsr     0x75302.l                       | queue_sound_command
|@ words 0200A0 4EB9 0007 5302
|@ cycles 0200A0 20
|@ inside 0200A2 0200A0
|@ decode 0200A2 "ORI.B #$02,D7"
|@ inside 0200A4 0200A0
|@ decode 0200A4 "SUBQ.B #1,D2"
at_0200A6:
        andi.w  #0xf0,%d6                       | buttons A-D newly pressed
|@ words 0200A6 0246 00F0
|@ cycles 0200A6 8
at_0200AA:
        bne.w   at_0200EA
|@ words 0200AA 6600 003E
|@ cycles 0200AA 10 t
|@ cycles 0200AA 12 n
at_0200AE:
        tst.b   0x7d82(%a5)                     | arcade_mode
|@ words 0200AE 4A2D 7D82
|@ cycles 0200AE 12
at_0200B2:
        beq.w   at_0200E8
|@ words 0200B2 6700 0034
|@ cycles 0200B2 10 t
|@ cycles 0200B2 12 n
|@ inside 0200B4 0200B2
|@ decode 0200B4 "ORI.B #$2C,-$7B(A4,D0.W)"
at_0200B6:
        subq.b  #1,133(%a4)                     | choice_second_frames
|@ words 0200B6 532C 0085
|@ cycles 0200B6 16
|@ inside 0200B8 0200B6
|@ decode 0200B8 "ORI.L #$6400002C,D5"
at_0200BA:
        bcc.w   at_0200E8
|@ words 0200BA 6400 002C
|@ cycles 0200BA 10 t
|@ cycles 0200BA 12 n
|@ inside 0200BC 0200BA
|@ decode 0200BC "ORI.B #$7C,$3C(A4)"
at_0200BE:
        move.b  #60,133(%a4)                    | frames of the next second
|@ words 0200BE 197C 003C 0085
|@ cycles 0200BE 16
|@ inside 0200C0 0200BE
|@ decode 0200C0 "ORI #$85,CCR"
|@ inside 0200C2 0200BE
|@ decode 0200C2 "ORI.L #$70005240,D5"
at_0200C4:
        moveq   #0,%d0
|@ words 0200C4 7000
|@ cycles 0200C4 4
at_0200C6:
        addq.w  #1,%d0                          | D0 = 1 with X clear
|@ words 0200C6 5240
|@ cycles 0200C6 4
at_0200C8:
        move.b  132(%a4),%d7                    | choice_seconds
|@ words 0200C8 1E2C 0084
|@ cycles 0200C8 12
|@ inside 0200CA 0200C8
|@ decode 0200CA "ORI.L #$8F006500,D4"
at_0200CC:
        sbcd    %d0,%d7                         | one second less, in BCD
|@ words 0200CC 8F00
|@ cycles 0200CC 6
at_0200CE:
        bcs.w   at_0200EA                       | below $00: the time is up
|@ words 0200CE 6500 001A
|@ cycles 0200CE 10 t
|@ cycles 0200CE 12 n
|@ inside 0200D0 0200CE
|@ decode 0200D0 "ORI.B #$47,(A2)+"
at_0200D2:
        move.b  %d7,132(%a4)                    | choice_seconds
|@ words 0200D2 1947 0084
|@ cycles 0200D2 12
|@ inside 0200D4 0200D2
|@ decode 0200D4 "ORI.L #$363C7423,D4"
at_0200D6:
        move.w  #0x7423,%d3                     | text-layer address of the digit
|@ words 0200D6 363C 7423
|@ cycles 0200D6 8
at_0200DA:
        move.w  #0x8000,%d0                     | attribute
|@ words 0200DA 303C 8000
|@ cycles 0200DA 8
|@ inside 0200DC 0200DA
|@ decode 0200DC "OR.B D0,D0"
at_0200DE:
        move.w  #0,%d1                          | one digit
|@ words 0200DE 323C 0000
|@ cycles 0200DE 8
|@ chosen 0200DE 2 : MOVE.W #0,D1 for the digit count; ANDI.W #0,D1 has the same length, time and flags
|@ inside 0200E0 0200DE
|@ decode 0200E0 "ORI.B #$B9,D0"
at_0200E2:
        jsr     0x18dc.l                        | queue_number_font_a
|@ words 0200E2 4EB9 0000 18DC
|@ cycles 0200E2 20
|@ inside 0200E4 0200E2
|@ decode 0200E4 "ORI.B #$DC,D0"
at_0200E8:
        rts
|@ words 0200E8 4E75
|@ cycles 0200E8 16
at_0200EA:
        move.w  #0x61,%d0                       | the choice sound
|@ words 0200EA 303C 0061
|@ cycles 0200EA 8
|@ inside 0200EC 0200EA
|@ decode 0200EC "ORI.W #$4EB9,-(A1)"
at_0200EE:
        jsr     0x75302.l                       | queue_sound_command
|@ words 0200EE 4EB9 0007 5302
|@ cycles 0200EE 20
|@ inside 0200F0 0200EE
|@ decode 0200F0 "ORI.B #$02,D7"
|@ inside 0200F2 0200EE
|@ decode 0200F2 "SUBQ.B #1,D2"

| Return point of the choice sound: the panels show the choice, a wait of 60 passes, then the
| closing handler at $020108.
at_0200F4:
        move.w  #-26,130(%a4)                   | choice_phase := -26
|@ words 0200F4 397C FFE6 0082
|@ cycles 0200F4 16
at_0200FA:
        move.w  #60,22(%a4)                     | countdown
|@ words 0200FA 397C 003C 0016
|@ cycles 0200FA 16
at_020100:
        move.l  #0x20108,(%a4)
|@ words 020100 28BC 0002 0108
|@ cycles 020100 20
at_020106:
        rts
|@ words 020106 4E75
|@ cycles 020106 16
|@ path 0200F4 to exit = 68 4

| Paths from the entries of the handler (t: branch taken, n: not taken; at the four direction
| checks t is a clear bit).
|@ path 020058 to exit = 20 1
|@ path 02005E n t t t t to exit = 150 14
|@ path 02005E n n n n n to exit = 222 18
|@ path 02005E t t to exit = 86 8
|@ path 02005E t n t to exit = 98 9
|@ path 02005E t n n t to exit = 126 11
|@ path 02005E t n n n n to exit = 222 21
|@ path 02005E t n n n t to exit = 192 18
|@ path 020066 n t n t n to exit = 160 14
|@ path 020066 t t to exit = 60 6
|@ path 020068 n n n n n to exit = 192 15
|@ path 020068 t t to exit = 56 5
|@ path 02006C t t t t to exit = 108 10
|@ path 020078 n n n to exit = 142 11
|@ path 02007C t t t to exit = 78 7
|@ path 02007C n t t to exit = 96 8
|@ path 020084 t n to exit = 86 7
|@ path 020088 t t to exit = 58 5
|@ path 020088 n n to exit = 94 7
|@ path 02008C t to exit = 64 5
|@ path 02008C n to exit = 82 6
|@ path 020090 t to exit = 48 4
|@ path 020090 n to exit = 66 5
|@ path 020094 t to exit = 38 3
|@ path 020094 n to exit = 56 4
|@ path 020098 to exit = 44 3
|@ path 02009C to exit = 28 2
|@ path 0200A0 to exit = 20 1
|@ path 0200A6 t to exit = 46 4                 | a button
|@ path 0200A6 n t to exit = 58 5               | arcade_mode zero
|@ path 0200A6 n n t to exit = 86 7             | second not over
|@ path 0200A6 n n n n to exit = 182 17         | a new second drawn
|@ path 0200A6 n n n t to exit = 152 14         | time up
|@ path 0200AA t to exit = 38 3
|@ path 0200AA n t to exit = 50 4
|@ path 0200AA n n t to exit = 78 6
|@ path 0200AA n n n t to exit = 144 13
|@ path 0200AA n n n n to exit = 174 16
|@ path 0200AE t to exit = 38 3
|@ path 0200AE n t to exit = 66 5
|@ path 0200AE n n t to exit = 132 12
|@ path 0200AE n n n to exit = 162 15
|@ path 0200B2 t to exit = 26 2
|@ path 0200B2 n t to exit = 54 4
|@ path 0200B2 n n t to exit = 120 11
|@ path 0200B2 n n n to exit = 150 14
|@ path 0200B6 t to exit = 42 3
|@ path 0200B6 n t to exit = 108 10
|@ path 0200B6 n n to exit = 138 13
|@ path 0200BA t to exit = 26 2
|@ path 0200BA n t to exit = 92 9
|@ path 0200BA n n to exit = 122 12
|@ path 0200BE t to exit = 80 8
|@ path 0200BE n to exit = 110 11
|@ path 0200C4 t to exit = 64 7
|@ path 0200C4 n to exit = 94 10
|@ path 0200C6 t to exit = 60 6
|@ path 0200C6 n to exit = 90 9
|@ path 0200C8 t to exit = 56 5
|@ path 0200C8 n to exit = 86 8
|@ path 0200CC t to exit = 44 4
|@ path 0200CC n to exit = 74 7
|@ path 0200D2 to exit = 56 5
|@ path 0200DA to exit = 36 3
|@ path 0200E2 to exit = 20 1
|@ path 0200E8 to exit = 16 1
|@ path 0200EA to exit = 28 2
| Entries inside instructions.
|@ path 020056 to 020062 = 28 3
|@ path 020092 to exit = 52 4
|@ path 0200B4 t to exit = 48 3
|@ path 0200B8 t to exit = 96 9
|@ path 0200B8 n to exit = 126 12
|@ path 0200BC t to exit = 92 7
|@ path 0200BC n to exit = 122 10
|@ path 0200C0 t to exit = 84 8
|@ path 0200C0 n to exit = 114 11
|@ path 0200CA to exit = 84 6
|@ path 0200D4 to exit = 52 4
|@ path 0200DC to exit = 32 3
|@ path 0200E0 to exit = 32 3
|@ path 0200E4 to exit = 24 2
|@ path 0200EC to exit = 94 6
|@ path 0200F2 to exit = 72 5
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 02006E 1 ignored : the unused high byte of the bit number word
