| build_sprite_blocks_second_half: re-sends the half of sprite_control_buffer that the toggle does
| not name to its vertical control words in video RAM, on the frames when build_sprite_blocks does
| not run, then chooses the tail by bits 7 and 6 of game_flags at $002DA6, as the first half does.
| Neither the toggle nor the RAM copy changes.

        .section .at_002C00,"ax"
at_002C00:                                      | build_sprite_blocks_second_half
        lea     0x3c0000.l,%a6                  | the video registers
|@ words 002C00 4DF9 003C 0000
|@ decode 002C00 "LEA $3C0000.L,A6"
|@ cycles 002C00 12
| Entered at its constant, the words run as ORI #0,CCR and A6 keeps its value.
|@ inside 002C02 002C00
|@ decode 002C02 "ORI #$0,CCR" 20
|@ path 002C02 to 002C0E = 40 3
|@ path 002C02 to 002C26 = 104 10
| To the budget test after the first pass: 104 + 1530 = 1634 cycles, 10 + 96 = 106 instructions.
|@ path 002C02 t x t to exit = 3212 205
|@ path 002C02 t x n t to exit = 3240 207
|@ path 002C02 t x n n to exit = 3240 207
|@ chosen 002C00 2 : LEA with an absolute long address rather than MOVEA.L #imm, as long and as fast
at_002C06:
        lea     -0x0c98(%a5),%a0                | sprite_control_buffer ($107368)
|@ words 002C06 41ED F368
|@ cycles 002C06 8
at_002C0A:
        move.w  -0x2930(%a5),%d6                | sprite_buffer_toggle ($1056D0)
|@ words 002C0A 3C2D D6D0
|@ cycles 002C0A 12
| Entered at the displacement word, it runs as an addition to A3; D6 keeps its value.
|@ inside 002C0C 002C0A
|@ decode 002C0C "ADDA.W (A0),A3" 12
|@ path 002C0C to 002C26 = 76 8
| To the budget test after the first pass: 76 + 1530 = 1606 cycles, 8 + 96 = 104 instructions.
|@ path 002C0C t x t to exit = 3184 203
|@ path 002C0C t x n t to exit = 3212 205
|@ path 002C0C t x n n to exit = 3212 205
at_002C0E:
        eori.w  #0x00be,%d6                     | the half it does not name
|@ words 002C0E 0A46 00BE
|@ cycles 002C0E 8
at_002C12:
        adda.w  %d6,%a0                         | two bytes a slot
at_002C14:
        adda.w  %d6,%a0
|@ words 002C12 D0C6 D0C6
|@ cycles 002C12 8
|@ cycles 002C14 8
at_002C16:
        addi.w  #0x8201,%d6                     | its first vertical control word
|@ words 002C16 0646 8201
|@ decode 002C16 "ADDI.W #$8201,D6"
|@ cycles 002C16 8
at_002C1A:
        move.w  %d6,(%a6)                       | VRAM_ADDRESS
|@ words 002C1A 3C86
|@ cycles 002C1A 8
at_002C1C:
        move.w  #1,4(%a6)                       | VRAM_MODULO
|@ words 002C1C 3D7C 0001 0004
|@ cycles 002C1C 16
at_002C22:
        move.w  #1,%d7                          | two passes
|@ words 002C22 3E3C 0001
|@ cycles 002C22 8
|@ path 002C00 to 002C26 = 96 10
|@ path 002C0A to 002C26 = 76 8
|@ path 002C12 to 002C1A = 24 3
|@ path 002C12 to 002C26 = 56 6
|@ path 002C00 to 002C0E = 32 3
|@ path 002C0E to 002C1A = 32 4

at_002C26:                                      | loop head: 95 words a pass
        move.w  (%a0)+,2(%a6)
        move.w  (%a0)+,2(%a6)
        move.w  (%a0)+,2(%a6)
        move.w  (%a0)+,2(%a6)
        move.w  (%a0)+,2(%a6)
        move.w  (%a0)+,2(%a6)
        move.w  (%a0)+,2(%a6)
        move.w  (%a0)+,2(%a6)
        move.w  (%a0)+,2(%a6)
        move.w  (%a0)+,2(%a6)
        move.w  (%a0)+,2(%a6)
        move.w  (%a0)+,2(%a6)
        move.w  (%a0)+,2(%a6)
        move.w  (%a0)+,2(%a6)
        move.w  (%a0)+,2(%a6)
        move.w  (%a0)+,2(%a6)
        move.w  (%a0)+,2(%a6)
        move.w  (%a0)+,2(%a6)
        move.w  (%a0)+,2(%a6)
        move.w  (%a0)+,2(%a6)
at_002C76:                                      | move 21
        move.w  (%a0)+,2(%a6)
        move.w  (%a0)+,2(%a6)
        move.w  (%a0)+,2(%a6)
        move.w  (%a0)+,2(%a6)
        move.w  (%a0)+,2(%a6)
        move.w  (%a0)+,2(%a6)
        move.w  (%a0)+,2(%a6)
        move.w  (%a0)+,2(%a6)
at_002C96:                                      | move 29
        move.w  (%a0)+,2(%a6)
        move.w  (%a0)+,2(%a6)
        move.w  (%a0)+,2(%a6)
        move.w  (%a0)+,2(%a6)
at_002CA6:                                      | move 33
        move.w  (%a0)+,2(%a6)
        move.w  (%a0)+,2(%a6)
        move.w  (%a0)+,2(%a6)
        move.w  (%a0)+,2(%a6)
        move.w  (%a0)+,2(%a6)
at_002CBA:                                      | move 38
        move.w  (%a0)+,2(%a6)
        move.w  (%a0)+,2(%a6)
        move.w  (%a0)+,2(%a6)
        move.w  (%a0)+,2(%a6)
        move.w  (%a0)+,2(%a6)
at_002CCE:                                      | move 43
        move.w  (%a0)+,2(%a6)
        move.w  (%a0)+,2(%a6)
        move.w  (%a0)+,2(%a6)
at_002CDA:                                      | move 46
        move.w  (%a0)+,2(%a6)
        move.w  (%a0)+,2(%a6)
        move.w  (%a0)+,2(%a6)
        move.w  (%a0)+,2(%a6)
        move.w  (%a0)+,2(%a6)
        move.w  (%a0)+,2(%a6)
        move.w  (%a0)+,2(%a6)
        move.w  (%a0)+,2(%a6)
        move.w  (%a0)+,2(%a6)
        move.w  (%a0)+,2(%a6)
        move.w  (%a0)+,2(%a6)
        move.w  (%a0)+,2(%a6)
        move.w  (%a0)+,2(%a6)
        move.w  (%a0)+,2(%a6)
        move.w  (%a0)+,2(%a6)
        move.w  (%a0)+,2(%a6)
        move.w  (%a0)+,2(%a6)
        move.w  (%a0)+,2(%a6)
        move.w  (%a0)+,2(%a6)
        move.w  (%a0)+,2(%a6)
        move.w  (%a0)+,2(%a6)
        move.w  (%a0)+,2(%a6)
        move.w  (%a0)+,2(%a6)
        move.w  (%a0)+,2(%a6)
        move.w  (%a0)+,2(%a6)
        move.w  (%a0)+,2(%a6)
        move.w  (%a0)+,2(%a6)
        move.w  (%a0)+,2(%a6)
        move.w  (%a0)+,2(%a6)
        move.w  (%a0)+,2(%a6)
        move.w  (%a0)+,2(%a6)
        move.w  (%a0)+,2(%a6)
        move.w  (%a0)+,2(%a6)
        move.w  (%a0)+,2(%a6)
        move.w  (%a0)+,2(%a6)
        move.w  (%a0)+,2(%a6)
        move.w  (%a0)+,2(%a6)
        move.w  (%a0)+,2(%a6)
        move.w  (%a0)+,2(%a6)
at_002D76:                                      | move 85
        move.w  (%a0)+,2(%a6)
        move.w  (%a0)+,2(%a6)
        move.w  (%a0)+,2(%a6)
        move.w  (%a0)+,2(%a6)
        move.w  (%a0)+,2(%a6)
        move.w  (%a0)+,2(%a6)
        move.w  (%a0)+,2(%a6)
        move.w  (%a0)+,2(%a6)
        move.w  (%a0)+,2(%a6)
        move.w  (%a0)+,2(%a6)
        move.w  (%a0)+,2(%a6)
|@ words 002C26 3D58 0002
|@ decode 002C26 "MOVE.W (A0)+,$2(A6)"
|@ cycles 002C26 16
|@ words 002C2A 3D58 0002
|@ decode 002C2A "MOVE.W (A0)+,$2(A6)"
|@ cycles 002C2A 16
|@ words 002C2E 3D58 0002
|@ decode 002C2E "MOVE.W (A0)+,$2(A6)"
|@ cycles 002C2E 16
|@ words 002C32 3D58 0002
|@ decode 002C32 "MOVE.W (A0)+,$2(A6)"
|@ cycles 002C32 16
|@ words 002C36 3D58 0002
|@ decode 002C36 "MOVE.W (A0)+,$2(A6)"
|@ cycles 002C36 16
|@ words 002C3A 3D58 0002
|@ decode 002C3A "MOVE.W (A0)+,$2(A6)"
|@ cycles 002C3A 16
|@ words 002C3E 3D58 0002
|@ decode 002C3E "MOVE.W (A0)+,$2(A6)"
|@ cycles 002C3E 16
|@ words 002C42 3D58 0002
|@ decode 002C42 "MOVE.W (A0)+,$2(A6)"
|@ cycles 002C42 16
|@ words 002C46 3D58 0002
|@ decode 002C46 "MOVE.W (A0)+,$2(A6)"
|@ cycles 002C46 16
|@ words 002C4A 3D58 0002
|@ decode 002C4A "MOVE.W (A0)+,$2(A6)"
|@ cycles 002C4A 16
|@ words 002C4E 3D58 0002
|@ decode 002C4E "MOVE.W (A0)+,$2(A6)"
|@ cycles 002C4E 16
|@ words 002C52 3D58 0002
|@ decode 002C52 "MOVE.W (A0)+,$2(A6)"
|@ cycles 002C52 16
|@ words 002C56 3D58 0002
|@ decode 002C56 "MOVE.W (A0)+,$2(A6)"
|@ cycles 002C56 16
|@ words 002C5A 3D58 0002
|@ decode 002C5A "MOVE.W (A0)+,$2(A6)"
|@ cycles 002C5A 16
|@ words 002C5E 3D58 0002
|@ decode 002C5E "MOVE.W (A0)+,$2(A6)"
|@ cycles 002C5E 16
|@ words 002C62 3D58 0002
|@ decode 002C62 "MOVE.W (A0)+,$2(A6)"
|@ cycles 002C62 16
|@ words 002C66 3D58 0002
|@ decode 002C66 "MOVE.W (A0)+,$2(A6)"
|@ cycles 002C66 16
|@ words 002C6A 3D58 0002
|@ decode 002C6A "MOVE.W (A0)+,$2(A6)"
|@ cycles 002C6A 16
|@ words 002C6E 3D58 0002
|@ decode 002C6E "MOVE.W (A0)+,$2(A6)"
|@ cycles 002C6E 16
|@ words 002C72 3D58 0002
|@ decode 002C72 "MOVE.W (A0)+,$2(A6)"
|@ cycles 002C72 16
|@ words 002C76 3D58 0002
|@ decode 002C76 "MOVE.W (A0)+,$2(A6)"
|@ cycles 002C76 16
|@ words 002C7A 3D58 0002
|@ decode 002C7A "MOVE.W (A0)+,$2(A6)"
|@ cycles 002C7A 16
|@ words 002C7E 3D58 0002
|@ decode 002C7E "MOVE.W (A0)+,$2(A6)"
|@ cycles 002C7E 16
|@ words 002C82 3D58 0002
|@ decode 002C82 "MOVE.W (A0)+,$2(A6)"
|@ cycles 002C82 16
|@ words 002C86 3D58 0002
|@ decode 002C86 "MOVE.W (A0)+,$2(A6)"
|@ cycles 002C86 16
|@ words 002C8A 3D58 0002
|@ decode 002C8A "MOVE.W (A0)+,$2(A6)"
|@ cycles 002C8A 16
|@ words 002C8E 3D58 0002
|@ decode 002C8E "MOVE.W (A0)+,$2(A6)"
|@ cycles 002C8E 16
|@ words 002C92 3D58 0002
|@ decode 002C92 "MOVE.W (A0)+,$2(A6)"
|@ cycles 002C92 16
|@ words 002C96 3D58 0002
|@ decode 002C96 "MOVE.W (A0)+,$2(A6)"
|@ cycles 002C96 16
|@ words 002C9A 3D58 0002
|@ decode 002C9A "MOVE.W (A0)+,$2(A6)"
|@ cycles 002C9A 16
|@ words 002C9E 3D58 0002
|@ decode 002C9E "MOVE.W (A0)+,$2(A6)"
|@ cycles 002C9E 16
|@ words 002CA2 3D58 0002
|@ decode 002CA2 "MOVE.W (A0)+,$2(A6)"
|@ cycles 002CA2 16
|@ words 002CA6 3D58 0002
|@ decode 002CA6 "MOVE.W (A0)+,$2(A6)"
|@ cycles 002CA6 16
|@ words 002CAA 3D58 0002
|@ decode 002CAA "MOVE.W (A0)+,$2(A6)"
|@ cycles 002CAA 16
|@ words 002CAE 3D58 0002
|@ decode 002CAE "MOVE.W (A0)+,$2(A6)"
|@ cycles 002CAE 16
|@ words 002CB2 3D58 0002
|@ decode 002CB2 "MOVE.W (A0)+,$2(A6)"
|@ cycles 002CB2 16
|@ words 002CB6 3D58 0002
|@ decode 002CB6 "MOVE.W (A0)+,$2(A6)"
|@ cycles 002CB6 16
|@ words 002CBA 3D58 0002
|@ decode 002CBA "MOVE.W (A0)+,$2(A6)"
|@ cycles 002CBA 16
|@ words 002CBE 3D58 0002
|@ decode 002CBE "MOVE.W (A0)+,$2(A6)"
|@ cycles 002CBE 16
|@ words 002CC2 3D58 0002
|@ decode 002CC2 "MOVE.W (A0)+,$2(A6)"
|@ cycles 002CC2 16
|@ words 002CC6 3D58 0002
|@ decode 002CC6 "MOVE.W (A0)+,$2(A6)"
|@ cycles 002CC6 16
|@ words 002CCA 3D58 0002
|@ decode 002CCA "MOVE.W (A0)+,$2(A6)"
|@ cycles 002CCA 16
|@ words 002CCE 3D58 0002
|@ decode 002CCE "MOVE.W (A0)+,$2(A6)"
|@ cycles 002CCE 16
|@ words 002CD2 3D58 0002
|@ decode 002CD2 "MOVE.W (A0)+,$2(A6)"
|@ cycles 002CD2 16
|@ words 002CD6 3D58 0002
|@ decode 002CD6 "MOVE.W (A0)+,$2(A6)"
|@ cycles 002CD6 16
|@ words 002CDA 3D58 0002
|@ decode 002CDA "MOVE.W (A0)+,$2(A6)"
|@ cycles 002CDA 16
|@ words 002CDE 3D58 0002
|@ decode 002CDE "MOVE.W (A0)+,$2(A6)"
|@ cycles 002CDE 16
|@ words 002CE2 3D58 0002
|@ decode 002CE2 "MOVE.W (A0)+,$2(A6)"
|@ cycles 002CE2 16
|@ words 002CE6 3D58 0002
|@ decode 002CE6 "MOVE.W (A0)+,$2(A6)"
|@ cycles 002CE6 16
|@ words 002CEA 3D58 0002
|@ decode 002CEA "MOVE.W (A0)+,$2(A6)"
|@ cycles 002CEA 16
|@ words 002CEE 3D58 0002
|@ decode 002CEE "MOVE.W (A0)+,$2(A6)"
|@ cycles 002CEE 16
|@ words 002CF2 3D58 0002
|@ decode 002CF2 "MOVE.W (A0)+,$2(A6)"
|@ cycles 002CF2 16
|@ words 002CF6 3D58 0002
|@ decode 002CF6 "MOVE.W (A0)+,$2(A6)"
|@ cycles 002CF6 16
|@ words 002CFA 3D58 0002
|@ decode 002CFA "MOVE.W (A0)+,$2(A6)"
|@ cycles 002CFA 16
|@ words 002CFE 3D58 0002
|@ decode 002CFE "MOVE.W (A0)+,$2(A6)"
|@ cycles 002CFE 16
|@ words 002D02 3D58 0002
|@ decode 002D02 "MOVE.W (A0)+,$2(A6)"
|@ cycles 002D02 16
|@ words 002D06 3D58 0002
|@ decode 002D06 "MOVE.W (A0)+,$2(A6)"
|@ cycles 002D06 16
|@ words 002D0A 3D58 0002
|@ decode 002D0A "MOVE.W (A0)+,$2(A6)"
|@ cycles 002D0A 16
|@ words 002D0E 3D58 0002
|@ decode 002D0E "MOVE.W (A0)+,$2(A6)"
|@ cycles 002D0E 16
|@ words 002D12 3D58 0002
|@ decode 002D12 "MOVE.W (A0)+,$2(A6)"
|@ cycles 002D12 16
|@ words 002D16 3D58 0002
|@ decode 002D16 "MOVE.W (A0)+,$2(A6)"
|@ cycles 002D16 16
|@ words 002D1A 3D58 0002
|@ decode 002D1A "MOVE.W (A0)+,$2(A6)"
|@ cycles 002D1A 16
|@ words 002D1E 3D58 0002
|@ decode 002D1E "MOVE.W (A0)+,$2(A6)"
|@ cycles 002D1E 16
|@ words 002D22 3D58 0002
|@ decode 002D22 "MOVE.W (A0)+,$2(A6)"
|@ cycles 002D22 16
|@ words 002D26 3D58 0002
|@ decode 002D26 "MOVE.W (A0)+,$2(A6)"
|@ cycles 002D26 16
|@ words 002D2A 3D58 0002
|@ decode 002D2A "MOVE.W (A0)+,$2(A6)"
|@ cycles 002D2A 16
|@ words 002D2E 3D58 0002
|@ decode 002D2E "MOVE.W (A0)+,$2(A6)"
|@ cycles 002D2E 16
|@ words 002D32 3D58 0002
|@ decode 002D32 "MOVE.W (A0)+,$2(A6)"
|@ cycles 002D32 16
|@ words 002D36 3D58 0002
|@ decode 002D36 "MOVE.W (A0)+,$2(A6)"
|@ cycles 002D36 16
|@ words 002D3A 3D58 0002
|@ decode 002D3A "MOVE.W (A0)+,$2(A6)"
|@ cycles 002D3A 16
|@ words 002D3E 3D58 0002
|@ decode 002D3E "MOVE.W (A0)+,$2(A6)"
|@ cycles 002D3E 16
|@ words 002D42 3D58 0002
|@ decode 002D42 "MOVE.W (A0)+,$2(A6)"
|@ cycles 002D42 16
|@ words 002D46 3D58 0002
|@ decode 002D46 "MOVE.W (A0)+,$2(A6)"
|@ cycles 002D46 16
|@ words 002D4A 3D58 0002
|@ decode 002D4A "MOVE.W (A0)+,$2(A6)"
|@ cycles 002D4A 16
|@ words 002D4E 3D58 0002
|@ decode 002D4E "MOVE.W (A0)+,$2(A6)"
|@ cycles 002D4E 16
|@ words 002D52 3D58 0002
|@ decode 002D52 "MOVE.W (A0)+,$2(A6)"
|@ cycles 002D52 16
|@ words 002D56 3D58 0002
|@ decode 002D56 "MOVE.W (A0)+,$2(A6)"
|@ cycles 002D56 16
|@ words 002D5A 3D58 0002
|@ decode 002D5A "MOVE.W (A0)+,$2(A6)"
|@ cycles 002D5A 16
|@ words 002D5E 3D58 0002
|@ decode 002D5E "MOVE.W (A0)+,$2(A6)"
|@ cycles 002D5E 16
|@ words 002D62 3D58 0002
|@ decode 002D62 "MOVE.W (A0)+,$2(A6)"
|@ cycles 002D62 16
|@ words 002D66 3D58 0002
|@ decode 002D66 "MOVE.W (A0)+,$2(A6)"
|@ cycles 002D66 16
|@ words 002D6A 3D58 0002
|@ decode 002D6A "MOVE.W (A0)+,$2(A6)"
|@ cycles 002D6A 16
|@ words 002D6E 3D58 0002
|@ decode 002D6E "MOVE.W (A0)+,$2(A6)"
|@ cycles 002D6E 16
|@ words 002D72 3D58 0002
|@ decode 002D72 "MOVE.W (A0)+,$2(A6)"
|@ cycles 002D72 16
|@ words 002D76 3D58 0002
|@ decode 002D76 "MOVE.W (A0)+,$2(A6)"
|@ cycles 002D76 16
|@ words 002D7A 3D58 0002
|@ decode 002D7A "MOVE.W (A0)+,$2(A6)"
|@ cycles 002D7A 16
|@ words 002D7E 3D58 0002
|@ decode 002D7E "MOVE.W (A0)+,$2(A6)"
|@ cycles 002D7E 16
|@ words 002D82 3D58 0002
|@ decode 002D82 "MOVE.W (A0)+,$2(A6)"
|@ cycles 002D82 16
|@ words 002D86 3D58 0002
|@ decode 002D86 "MOVE.W (A0)+,$2(A6)"
|@ cycles 002D86 16
|@ words 002D8A 3D58 0002
|@ decode 002D8A "MOVE.W (A0)+,$2(A6)"
|@ cycles 002D8A 16
|@ words 002D8E 3D58 0002
|@ decode 002D8E "MOVE.W (A0)+,$2(A6)"
|@ cycles 002D8E 16
|@ words 002D92 3D58 0002
|@ decode 002D92 "MOVE.W (A0)+,$2(A6)"
|@ cycles 002D92 16
|@ words 002D96 3D58 0002
|@ decode 002D96 "MOVE.W (A0)+,$2(A6)"
|@ cycles 002D96 16
|@ words 002D9A 3D58 0002
|@ decode 002D9A "MOVE.W (A0)+,$2(A6)"
|@ cycles 002D9A 16
|@ words 002D9E 3D58 0002
|@ decode 002D9E "MOVE.W (A0)+,$2(A6)"
|@ cycles 002D9E 16
at_002DA2:
        dbf     %d7,at_002C26
|@ words 002DA2 51CF FE82
|@ decode 002DA2 "DBF D7,$002C26"
|@ cycles 002DA2 10 t
|@ cycles 002DA2 14 x
|@ path 002C26 t to 002C26 = 1530 96
|@ path 002C26 x to 002DA6 = 1534 96
|@ path 002C26 t x to 002DA6 = 3064 192
|@ path 002C26 x t to exit = 1578 99            | resumed at the head with one pass left
|@ path 002C26 x n t to exit = 1606 101
|@ path 002C26 x n n to exit = 1606 101
| Resumed inside the run.
|@ path 002C76 t to 002C26 = 1210 76
|@ path 002C76 x to 002DA6 = 1214 76
|@ path 002CA6 t to 002C26 = 1018 64
|@ path 002CA6 x to 002DA6 = 1022 64
|@ path 002CA6 to 002DA2 = 1008 63              | moves 33-95
|@ path 002CBA t to 002C26 = 938 59
|@ path 002CBA x to 002DA6 = 942 59
|@ path 002CDA t to 002C26 = 810 51
|@ path 002CDA x to 002DA6 = 814 51
|@ path 002D76 t to 002C26 = 186 12
|@ path 002D76 x to 002DA6 = 190 12
| Up to the read of game_flags, whose test is counted with the expiry.
|@ path 002DA2 x to 002DAC = 30 2
|@ path 002DA2 x t to exit = 58 4
|@ path 002C26 x to 002DAC = 1550 97
|@ path 002C12 t x to 002DAC = 3136 199
|@ path 002C00 t x to 002DAC = 3176 203

| The choice of tail at $002DA6 follows (placed with the tail's other code).
|@ path 002DA6 n n to exit = 72 5               | neither bit: the return
|@ path 002DA6 n t to exit = 72 5               | bit 6 alone: the player tail's call
|@ path 002DA6 t to exit = 44 3                 | bit 7: the object tail's call
|@ path 002C00 t x n n to exit = 3232 207
|@ path 002C00 t x n t to exit = 3232 207
|@ path 002C00 t x t to exit = 3204 205
|@ path 002C0A t x n n to exit = 3212 205
| To the budget test after the first pass: 96 + 1530 = 1626 cycles, 10 + 96 = 106 instructions.
|@ path 002C96 x n n to exit = 1158 73          | resumed in the second pass
|@ path 002C96 t x n n to exit = 2688 169       | resumed in the first pass
|@ path 002CCE x n n to exit = 934 59
|@ path 002CCE t x n n to exit = 2464 155

