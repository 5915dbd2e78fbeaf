| move_tool_object_by_p2_stick ($0304E2): while player 2 holds up or down the tool object's
| height word (+40) goes up or down by 1, left or right its position word (+32) by 1; all four
| bits are tested every call. The no-card block of time_tool_screen_frame follows at $030522.

        .section .at_0304E2,"ax"
at_0304E2:                                      | move_tool_object_by_p2_stick
        move.b  0x7d9c(%a5),%d7                 | p2_input_held
        andi.b  #0xf,%d7
at_0304EA:
        .word   0x6604                          | bne.s $0304F0
        rts

        .section .at_0304F0,"ax"
at_0304F0:
        btst    #0,%d7                          | up
        beq.w   at_0304FC
        addq.w  #1,40(%a4)
at_0304FC:
        btst    #1,%d7                          | down
at_030500:
        beq.w   at_030508
at_030504:
        subq.w  #1,40(%a4)
at_030508:
        btst    #2,%d7                          | left
at_03050C:
        beq.w   at_030514
at_030510:
        subq.w  #1,32(%a4)
at_030514:
        btst    #3,%d7                          | right
at_030518:
        beq.w   at_030520
at_03051C:
        addq.w  #1,32(%a4)
at_030520:
        rts

|@ words 0304E2 1E2D 7D9C 0207 000F 6604 4E75
|@ words 0304F0 0807 0000 6700 0006 526C 0028 0807 0001 6700 0006 536C 0028 0807 0002 6700 0006
|@ words 030510 536C 0020 0807 0003 6700 0006 526C 0020 4E75
|@ decode 0304EA "BNE.S $0304F0"
|@ cycles 0304E2 12
|@ path 0304E6 n to exit = 32 3
|@ path 0304E6 t to 0304F0 = 18 2
|@ path 0304F0 t to 0304FC = 20 2
|@ path 0304F0 n to 0304FC = 38 3
|@ path 0304FC t to 030508 = 20 2
|@ path 0304FC n to 030508 = 38 3
|@ path 030508 t to 030514 = 20 2
|@ path 030508 n to 030514 = 38 3
|@ path 030514 t to exit = 36 3
|@ path 030514 n to exit = 54 4
|@ path 030500 t to 030508 = 10 1
|@ path 030500 n to 030508 = 28 2
|@ cycles 030504 16
|@ path 03050C t to 030514 = 10 1
|@ path 03050C n to 030514 = 28 2
|@ inside 030502 030500
|@ decode 030502 "ORI.B #$6C,D6"
|@ decode 030506 "ORI.B #$07,$2(A0)"
|@ path 030502 n t to exit = 92 7
|@ inside 03050A 030508
|@ decode 03050A "ORI.B #$00,D2"
|@ decode 03050E "ORI.B #$6C,D6"
|@ decode 030512 "ORI.B #$07,-(A0)"
|@ decode 030516 "ORI.B #$00,D3"
|@ decode 03051A "ORI.B #$6C,D6"
|@ decode 03051E "ORI.B #$75,-(A0)"
|@ path 03050A to exit = 156 11
|@ inside 03050E 03050C
|@ path 03050E to exit = 148 10
|@ inside 03051A 030518
|@ path 03051A to exit = 114 7
|@ inside 030524 030522
|@ decode 030524 "AND.L D0,(A2)"
|@ path 030524 to exit = 92 5
|@ inside 03052A 030526
|@ decode 03052A "EXG D0,A2"
|@ path 03052A to exit = 58 4
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 0304E8 1 ignored : the unused high byte of the byte immediate word
|@ chosen 0304F2 1 ignored : the unused high byte of the bit number word
|@ chosen 0304FE 1 ignored : the unused high byte of the bit number word
