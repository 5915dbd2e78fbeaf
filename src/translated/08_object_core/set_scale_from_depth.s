| set_scale_from_depth: the object's scale word is the depth_scale_table byte for its depth (the
| integer word of pos_y, less 8). Kind 14 keeps the scale it has.

        .section .at_00EEB0,"ax"
at_00EEB0:                                      | set_scale_from_depth
        cmpi.w  #14,16(%a4)                     | type
|@ words 00EEB0 0C6C 000E 0010
|@ cycles 00EEB0 16
|@ decode 00EEB0 "CMPI.W #$000E,$10(A4)"
at_00EEB6:
        .word   0x6604                          | bne.s past the word at $EEBA
|@ words 00EEB6 6604
|@ decode 00EEB6 "BNE.S $00EEBC"
|@ cycles 00EEB6 10 t
|@ cycles 00EEB6 8 n
at_00EEB8:
        rts                                     | kind 14: scale left alone
|@ words 00EEB8 4E75
|@ cycles 00EEB8 16

| Entered at $00EEB4, the CMPI's displacement and the BNE.S decode as one ORI.B, which ends at the
| RTS.
|@ inside 00EEB4 00EEB0
|@ decode 00EEB4 "ORI.B #$04,(A0)" 16

| The word at $00EEBA is not known; the BNE.S steps over it and nothing else reaches it.

        .section .at_00EEBC,"ax"
at_00EEBC:
        move.w  36(%a4),%d0                     | pos_y, integer word
        subi.w  #8,%d0                          | the table starts at depth 8
        moveq   #0,%d1
        move.b  (0xeedd-0xeec8,%pc,%d0.w),%d1   | depth_scale_table, by the depth
        move.w  %d1,114(%a4)                    | scale
        rts
|@ words 00EEBC 302C 0024 0440 0008 7200 123B 0015 3941 0072 4E75
|@ decode 00EEBC "MOVE.W $24(A4),D0"
|@ decode 00EEC0 "SUBI.W #$0008,D0"
|@ decode 00EEC6 "MOVE.B $15(PC,D0.W),D1"
|@ decode 00EECA "MOVE.W D1,$72(A4)"
|@ cycles 00EEBC 12
|@ cycles 00EEC0 8
|@ cycles 00EEC4 4
|@ cycles 00EEC6 14
|@ cycles 00EECA 12
|@ cycles 00EECE 16

| depth_scale_table follows (the byte for depth 8 at $00EEDD); its bytes come from the ROM and
| are not placed here.

|@ path 00EEB0 n to exit = 40 3
|@ path 00EEB0 t to exit = 92 8
|@ path 00EEB4 to exit = 32 2
|@ path 00EEB8 to exit = 16 1
