| set_fighter_side_flags: outside game mode 6, ORs the side flag byte of the stage and column
| (table at $00FADE, six bytes a stage) into flag byte +112 of the fighter object in A4.

        .section .at_00FABA,"ax"
at_00FABA:                                      | set_fighter_side_flags
        cmpi.w  #6,-0x3e30(%a5)                 | game_mode
        .word   0x6604                          | bne.s at_00FAC6, over the RTS and the word after it
        rts                                     | game mode 6: nothing to add
|@ words 00FABA 0C6D 0006 C1D0 6604 4E75
|@ decode 00FAC0 "BNE.S $00FAC6"
|@ cycles 00FABA 16
|@ cycles 00FAC0 10 t
|@ cycles 00FAC0 8 n
|@ cycles 00FAC2 16
|@ path 00FABA n to exit = 40 3                 | game mode 6

        .section .at_00FAC6,"ax"
at_00FAC6:
        move.w  -0x29da(%a5),%d0                | stage_number
        mulu.w  #6,%d0                          | six bytes a stage
at_00FACE:
        move.w  -0x29d4(%a5),%d1                | flow_selector
at_00FAD2:
        add.w   %d1,%d0
at_00FAD4:
        move.b  8(%pc,%d0.w),%d1                | the side flag table
at_00FAD8:
        or.b    %d1,112(%a4)
        rts
|@ words 00FAC6 302D D626 C0FC 0006 322D D62C D041 123B 0008 832C 0070 4E75
|@ cycles 00FAC6 12
|@ cycles 00FACA 42
|@ cycles 00FACE 12
|@ cycles 00FAD2 4
|@ cycles 00FAD4 14
|@ cycles 00FAD8 16
|@ cycles 00FADC 16
|@ path 00FABA t to exit = 142 9
|@ path 00FAC6 to exit = 116 7
| Entered on the address word of the flow_selector load, with the ADD.W as its displacement.
|@ inside 00FAD0 00FACE
|@ decode 00FAD0 "ADD.B -$2FBF(A4),D3"
|@ cycles 00FAD0 12
|@ path 00FAD0 to exit = 58 4
