| sprite_writer_8: the tile lists of a horizontally flipped sprite group, its columns from the
| last sprite of the run down to the first. The front end (in the writer 7 sources) reads the
| header, sets D2, D4, A0 and A2, puts D7 = the columns after the first and, for more than one
| column, D3 = 64 x that count; the stub adds it to D5, so the first column lands on the last
| sprite. A3 is the step where every column starts: 36 bytes a step back from the sixteenth. The
| loop head aligns D5 to its sprite's list, sets the video address and jumps into the steps.
| Each step writes one tile: the tile word (D2's high byte, or 0 when the tile's first mask bit
| is set, then the tile byte) and the attribute word (D4 masked, + 2 when the second bit is set).
| D3 counts the bit pairs left in the mask byte in D1 and reloads it every fourth tile; byte and
| counter run on from one column to the next. The column end moves D5 one word back (the loop
| head's alignment makes that the previous sprite), sprite_writer_tail fills the rest of the
| list, and the loop end counts the columns.
| Entries inside the steps' branch words decode as ORI.Bs and rejoin the step; asserted below.

        .section .at_004CB6,"ax"
at_004CB6:
        add.w   %d3,%d5                         | the last column's sprite
|@ words 004CB6 DA43
|@ cycles 004CB6 4
at_004CB8:
        move.w  16(%a4),%d6                     | n: tiles per column - 1
|@ words 004CB8 3C2C 0010
|@ cycles 004CB8 12
at_004CBC:
        mulu.w  #0x24,%d6                       | 36 bytes a step
|@ words 004CBC CCFC 0024
|@ cycles 004CBC 42
at_004CC0:
        lea     (0x4eee-0x4cc2,%pc),%a3         | the sixteenth step
|@ words 004CC0 47FA 022C
|@ cycles 004CC0 8
|@ chosen 004CC0 4 : the PC-relative LEA of the other set-ups of these writers; LEA $4EEE.W or MOVEA.W #$4EEE are as long and as fast
at_004CC4:
        suba.l  %d6,%a3                         | back n steps
|@ words 004CC4 97C6
|@ cycles 004CC4 6
at_004CC6:
        moveq   #0,%d3                          | the first step loads a mask byte
|@ words 004CC6 7600
|@ cycles 004CC6 4
| The loop head, also reached from the loop end for each further column.
at_004CC8:
        andi.w  #0xffc0,%d5                     | the start of the column's tile list
|@ words 004CC8 0245 FFC0
|@ cycles 004CC8 8
at_004CCC:
        move.w  %d5,-2(%a6)                     | VRAM_ADDRESS
|@ words 004CCC 3D45 FFFE
|@ cycles 004CCC 12
at_004CD0:
        jmp     (%a3)                           | into the steps
|@ words 004CD0 4ED3
|@ cycles 004CD0 8
| step 1: n = 15 lands here
at_004CD2:
        dbf     %d3,at_004CDA                   | pairs left in D1?
|@ words 004CD2 51CB 0006
|@ cycles 004CD2 10 t
|@ cycles 004CD2 14 x
|@ inside 004CD4 004CD2
|@ decode 004CD4 "ORI.B #$1A,D6"
|@ cycles 004CD4 8
at_004CD6:
        move.b  (%a2)+,%d1                      | no: the next mask byte
|@ words 004CD6 121A
|@ cycles 004CD6 8
at_004CD8:
        moveq   #3,%d3                          | four pairs in it
|@ words 004CD8 7603
|@ cycles 004CD8 4
at_004CDA:
        move.w  %d2,%d0                         | tile word's high byte from D2
|@ words 004CDA 3002
|@ cycles 004CDA 4
at_004CDC:
        add.b   %d1,%d1                         | bit A
|@ words 004CDC D201
|@ cycles 004CDC 4
at_004CDE:
        bcc.w   at_004CE4
|@ words 004CDE 6400 0004
|@ cycles 004CDE 10 t
|@ cycles 004CDE 12 n
|@ inside 004CE0 004CDE
|@ decode 004CE0 "ORI.B #$00,D4"
|@ cycles 004CE0 8
at_004CE2:
        moveq   #0,%d0                          | set: high byte 0
|@ words 004CE2 7000
|@ cycles 004CE2 4
at_004CE4:
        move.b  (%a0)+,%d0                      | the tile byte
|@ words 004CE4 1018
|@ cycles 004CE4 8
at_004CE6:
        move.w  %d0,(%a6)                       | tile word to VRAM_DATA
|@ words 004CE6 3C80
|@ cycles 004CE6 8
at_004CE8:
        andi.w  #0xff31,%d4                     | keep palette, tile bits 17-16, horizontal flip
|@ words 004CE8 0244 FF31
|@ cycles 004CE8 8
at_004CEC:
        add.b   %d1,%d1                         | bit B
|@ words 004CEC D201
|@ cycles 004CEC 4
at_004CEE:
        bcc.w   at_004CF4
|@ words 004CEE 6400 0004
|@ cycles 004CEE 10 t
|@ cycles 004CEE 12 n
|@ inside 004CF0 004CEE
|@ decode 004CF0 "ORI.B #$44,D4"
|@ cycles 004CF0 8
at_004CF2:
        addq.w  #2,%d4                          | set: vertical flip
|@ words 004CF2 5444
|@ cycles 004CF2 4
at_004CF4:
        move.w  %d4,(%a6)                       | attribute word to VRAM_DATA
|@ words 004CF4 3C84
|@ cycles 004CF4 8
| step 2
at_004CF6:
        dbf     %d3,at_004CFE                   | pairs left in D1?
|@ words 004CF6 51CB 0006
|@ cycles 004CF6 10 t
|@ cycles 004CF6 14 x
|@ inside 004CF8 004CF6
|@ decode 004CF8 "ORI.B #$1A,D6"
|@ cycles 004CF8 8
at_004CFA:
        move.b  (%a2)+,%d1                      | no: the next mask byte
|@ words 004CFA 121A
|@ cycles 004CFA 8
at_004CFC:
        moveq   #3,%d3                          | four pairs in it
|@ words 004CFC 7603
|@ cycles 004CFC 4
at_004CFE:
        move.w  %d2,%d0                         | tile word's high byte from D2
|@ words 004CFE 3002
|@ cycles 004CFE 4
at_004D00:
        add.b   %d1,%d1                         | bit A
|@ words 004D00 D201
|@ cycles 004D00 4
at_004D02:
        bcc.w   at_004D08
|@ words 004D02 6400 0004
|@ cycles 004D02 10 t
|@ cycles 004D02 12 n
|@ inside 004D04 004D02
|@ decode 004D04 "ORI.B #$00,D4"
|@ cycles 004D04 8
at_004D06:
        moveq   #0,%d0                          | set: high byte 0
|@ words 004D06 7000
|@ cycles 004D06 4
at_004D08:
        move.b  (%a0)+,%d0                      | the tile byte
|@ words 004D08 1018
|@ cycles 004D08 8
at_004D0A:
        move.w  %d0,(%a6)                       | tile word to VRAM_DATA
|@ words 004D0A 3C80
|@ cycles 004D0A 8
at_004D0C:
        andi.w  #0xff31,%d4                     | keep palette, tile bits 17-16, horizontal flip
|@ words 004D0C 0244 FF31
|@ cycles 004D0C 8
at_004D10:
        add.b   %d1,%d1                         | bit B
|@ words 004D10 D201
|@ cycles 004D10 4
at_004D12:
        bcc.w   at_004D18
|@ words 004D12 6400 0004
|@ cycles 004D12 10 t
|@ cycles 004D12 12 n
|@ inside 004D14 004D12
|@ decode 004D14 "ORI.B #$44,D4"
|@ cycles 004D14 8
at_004D16:
        addq.w  #2,%d4                          | set: vertical flip
|@ words 004D16 5444
|@ cycles 004D16 4
at_004D18:
        move.w  %d4,(%a6)                       | attribute word to VRAM_DATA
|@ words 004D18 3C84
|@ cycles 004D18 8
| step 3
at_004D1A:
        dbf     %d3,at_004D22                   | pairs left in D1?
|@ words 004D1A 51CB 0006
|@ cycles 004D1A 10 t
|@ cycles 004D1A 14 x
|@ inside 004D1C 004D1A
|@ decode 004D1C "ORI.B #$1A,D6"
|@ cycles 004D1C 8
at_004D1E:
        move.b  (%a2)+,%d1                      | no: the next mask byte
|@ words 004D1E 121A
|@ cycles 004D1E 8
at_004D20:
        moveq   #3,%d3                          | four pairs in it
|@ words 004D20 7603
|@ cycles 004D20 4
at_004D22:
        move.w  %d2,%d0                         | tile word's high byte from D2
|@ words 004D22 3002
|@ cycles 004D22 4
at_004D24:
        add.b   %d1,%d1                         | bit A
|@ words 004D24 D201
|@ cycles 004D24 4
at_004D26:
        bcc.w   at_004D2C
|@ words 004D26 6400 0004
|@ cycles 004D26 10 t
|@ cycles 004D26 12 n
|@ inside 004D28 004D26
|@ decode 004D28 "ORI.B #$00,D4"
|@ cycles 004D28 8
at_004D2A:
        moveq   #0,%d0                          | set: high byte 0
|@ words 004D2A 7000
|@ cycles 004D2A 4
at_004D2C:
        move.b  (%a0)+,%d0                      | the tile byte
|@ words 004D2C 1018
|@ cycles 004D2C 8
at_004D2E:
        move.w  %d0,(%a6)                       | tile word to VRAM_DATA
|@ words 004D2E 3C80
|@ cycles 004D2E 8
at_004D30:
        andi.w  #0xff31,%d4                     | keep palette, tile bits 17-16, horizontal flip
|@ words 004D30 0244 FF31
|@ cycles 004D30 8
at_004D34:
        add.b   %d1,%d1                         | bit B
|@ words 004D34 D201
|@ cycles 004D34 4
at_004D36:
        bcc.w   at_004D3C
|@ words 004D36 6400 0004
|@ cycles 004D36 10 t
|@ cycles 004D36 12 n
|@ inside 004D38 004D36
|@ decode 004D38 "ORI.B #$44,D4"
|@ cycles 004D38 8
at_004D3A:
        addq.w  #2,%d4                          | set: vertical flip
|@ words 004D3A 5444
|@ cycles 004D3A 4
at_004D3C:
        move.w  %d4,(%a6)                       | attribute word to VRAM_DATA
|@ words 004D3C 3C84
|@ cycles 004D3C 8
| step 4
at_004D3E:
        dbf     %d3,at_004D46                   | pairs left in D1?
|@ words 004D3E 51CB 0006
|@ cycles 004D3E 10 t
|@ cycles 004D3E 14 x
|@ inside 004D40 004D3E
|@ decode 004D40 "ORI.B #$1A,D6"
|@ cycles 004D40 8
at_004D42:
        move.b  (%a2)+,%d1                      | no: the next mask byte
|@ words 004D42 121A
|@ cycles 004D42 8
at_004D44:
        moveq   #3,%d3                          | four pairs in it
|@ words 004D44 7603
|@ cycles 004D44 4
at_004D46:
        move.w  %d2,%d0                         | tile word's high byte from D2
|@ words 004D46 3002
|@ cycles 004D46 4
at_004D48:
        add.b   %d1,%d1                         | bit A
|@ words 004D48 D201
|@ cycles 004D48 4
at_004D4A:
        bcc.w   at_004D50
|@ words 004D4A 6400 0004
|@ cycles 004D4A 10 t
|@ cycles 004D4A 12 n
|@ inside 004D4C 004D4A
|@ decode 004D4C "ORI.B #$00,D4"
|@ cycles 004D4C 8
at_004D4E:
        moveq   #0,%d0                          | set: high byte 0
|@ words 004D4E 7000
|@ cycles 004D4E 4
at_004D50:
        move.b  (%a0)+,%d0                      | the tile byte
|@ words 004D50 1018
|@ cycles 004D50 8
at_004D52:
        move.w  %d0,(%a6)                       | tile word to VRAM_DATA
|@ words 004D52 3C80
|@ cycles 004D52 8
at_004D54:
        andi.w  #0xff31,%d4                     | keep palette, tile bits 17-16, horizontal flip
|@ words 004D54 0244 FF31
|@ cycles 004D54 8
at_004D58:
        add.b   %d1,%d1                         | bit B
|@ words 004D58 D201
|@ cycles 004D58 4
at_004D5A:
        bcc.w   at_004D60
|@ words 004D5A 6400 0004
|@ cycles 004D5A 10 t
|@ cycles 004D5A 12 n
|@ inside 004D5C 004D5A
|@ decode 004D5C "ORI.B #$44,D4"
|@ cycles 004D5C 8
at_004D5E:
        addq.w  #2,%d4                          | set: vertical flip
|@ words 004D5E 5444
|@ cycles 004D5E 4
at_004D60:
        move.w  %d4,(%a6)                       | attribute word to VRAM_DATA
|@ words 004D60 3C84
|@ cycles 004D60 8
| step 5
at_004D62:
        dbf     %d3,at_004D6A                   | pairs left in D1?
|@ words 004D62 51CB 0006
|@ cycles 004D62 10 t
|@ cycles 004D62 14 x
|@ inside 004D64 004D62
|@ decode 004D64 "ORI.B #$1A,D6"
|@ cycles 004D64 8
at_004D66:
        move.b  (%a2)+,%d1                      | no: the next mask byte
|@ words 004D66 121A
|@ cycles 004D66 8
at_004D68:
        moveq   #3,%d3                          | four pairs in it
|@ words 004D68 7603
|@ cycles 004D68 4
at_004D6A:
        move.w  %d2,%d0                         | tile word's high byte from D2
|@ words 004D6A 3002
|@ cycles 004D6A 4
at_004D6C:
        add.b   %d1,%d1                         | bit A
|@ words 004D6C D201
|@ cycles 004D6C 4
at_004D6E:
        bcc.w   at_004D74
|@ words 004D6E 6400 0004
|@ cycles 004D6E 10 t
|@ cycles 004D6E 12 n
|@ inside 004D70 004D6E
|@ decode 004D70 "ORI.B #$00,D4"
|@ cycles 004D70 8
at_004D72:
        moveq   #0,%d0                          | set: high byte 0
|@ words 004D72 7000
|@ cycles 004D72 4
at_004D74:
        move.b  (%a0)+,%d0                      | the tile byte
|@ words 004D74 1018
|@ cycles 004D74 8
at_004D76:
        move.w  %d0,(%a6)                       | tile word to VRAM_DATA
|@ words 004D76 3C80
|@ cycles 004D76 8
at_004D78:
        andi.w  #0xff31,%d4                     | keep palette, tile bits 17-16, horizontal flip
|@ words 004D78 0244 FF31
|@ cycles 004D78 8
at_004D7C:
        add.b   %d1,%d1                         | bit B
|@ words 004D7C D201
|@ cycles 004D7C 4
at_004D7E:
        bcc.w   at_004D84
|@ words 004D7E 6400 0004
|@ cycles 004D7E 10 t
|@ cycles 004D7E 12 n
|@ inside 004D80 004D7E
|@ decode 004D80 "ORI.B #$44,D4"
|@ cycles 004D80 8
at_004D82:
        addq.w  #2,%d4                          | set: vertical flip
|@ words 004D82 5444
|@ cycles 004D82 4
at_004D84:
        move.w  %d4,(%a6)                       | attribute word to VRAM_DATA
|@ words 004D84 3C84
|@ cycles 004D84 8
| step 6
at_004D86:
        dbf     %d3,at_004D8E                   | pairs left in D1?
|@ words 004D86 51CB 0006
|@ cycles 004D86 10 t
|@ cycles 004D86 14 x
|@ inside 004D88 004D86
|@ decode 004D88 "ORI.B #$1A,D6"
|@ cycles 004D88 8
at_004D8A:
        move.b  (%a2)+,%d1                      | no: the next mask byte
|@ words 004D8A 121A
|@ cycles 004D8A 8
at_004D8C:
        moveq   #3,%d3                          | four pairs in it
|@ words 004D8C 7603
|@ cycles 004D8C 4
at_004D8E:
        move.w  %d2,%d0                         | tile word's high byte from D2
|@ words 004D8E 3002
|@ cycles 004D8E 4
at_004D90:
        add.b   %d1,%d1                         | bit A
|@ words 004D90 D201
|@ cycles 004D90 4
at_004D92:
        bcc.w   at_004D98
|@ words 004D92 6400 0004
|@ cycles 004D92 10 t
|@ cycles 004D92 12 n
|@ inside 004D94 004D92
|@ decode 004D94 "ORI.B #$00,D4"
|@ cycles 004D94 8
at_004D96:
        moveq   #0,%d0                          | set: high byte 0
|@ words 004D96 7000
|@ cycles 004D96 4
at_004D98:
        move.b  (%a0)+,%d0                      | the tile byte
|@ words 004D98 1018
|@ cycles 004D98 8
at_004D9A:
        move.w  %d0,(%a6)                       | tile word to VRAM_DATA
|@ words 004D9A 3C80
|@ cycles 004D9A 8
at_004D9C:
        andi.w  #0xff31,%d4                     | keep palette, tile bits 17-16, horizontal flip
|@ words 004D9C 0244 FF31
|@ cycles 004D9C 8
at_004DA0:
        add.b   %d1,%d1                         | bit B
|@ words 004DA0 D201
|@ cycles 004DA0 4
at_004DA2:
        bcc.w   at_004DA8
|@ words 004DA2 6400 0004
|@ cycles 004DA2 10 t
|@ cycles 004DA2 12 n
|@ inside 004DA4 004DA2
|@ decode 004DA4 "ORI.B #$44,D4"
|@ cycles 004DA4 8
at_004DA6:
        addq.w  #2,%d4                          | set: vertical flip
|@ words 004DA6 5444
|@ cycles 004DA6 4
at_004DA8:
        move.w  %d4,(%a6)                       | attribute word to VRAM_DATA
|@ words 004DA8 3C84
|@ cycles 004DA8 8
| step 7
at_004DAA:
        dbf     %d3,at_004DB2                   | pairs left in D1?
|@ words 004DAA 51CB 0006
|@ cycles 004DAA 10 t
|@ cycles 004DAA 14 x
|@ inside 004DAC 004DAA
|@ decode 004DAC "ORI.B #$1A,D6"
|@ cycles 004DAC 8
at_004DAE:
        move.b  (%a2)+,%d1                      | no: the next mask byte
|@ words 004DAE 121A
|@ cycles 004DAE 8
at_004DB0:
        moveq   #3,%d3                          | four pairs in it
|@ words 004DB0 7603
|@ cycles 004DB0 4
at_004DB2:
        move.w  %d2,%d0                         | tile word's high byte from D2
|@ words 004DB2 3002
|@ cycles 004DB2 4
at_004DB4:
        add.b   %d1,%d1                         | bit A
|@ words 004DB4 D201
|@ cycles 004DB4 4
at_004DB6:
        bcc.w   at_004DBC
|@ words 004DB6 6400 0004
|@ cycles 004DB6 10 t
|@ cycles 004DB6 12 n
|@ inside 004DB8 004DB6
|@ decode 004DB8 "ORI.B #$00,D4"
|@ cycles 004DB8 8
at_004DBA:
        moveq   #0,%d0                          | set: high byte 0
|@ words 004DBA 7000
|@ cycles 004DBA 4
at_004DBC:
        move.b  (%a0)+,%d0                      | the tile byte
|@ words 004DBC 1018
|@ cycles 004DBC 8
at_004DBE:
        move.w  %d0,(%a6)                       | tile word to VRAM_DATA
|@ words 004DBE 3C80
|@ cycles 004DBE 8
at_004DC0:
        andi.w  #0xff31,%d4                     | keep palette, tile bits 17-16, horizontal flip
|@ words 004DC0 0244 FF31
|@ cycles 004DC0 8
at_004DC4:
        add.b   %d1,%d1                         | bit B
|@ words 004DC4 D201
|@ cycles 004DC4 4
at_004DC6:
        bcc.w   at_004DCC
|@ words 004DC6 6400 0004
|@ cycles 004DC6 10 t
|@ cycles 004DC6 12 n
|@ inside 004DC8 004DC6
|@ decode 004DC8 "ORI.B #$44,D4"
|@ cycles 004DC8 8
at_004DCA:
        addq.w  #2,%d4                          | set: vertical flip
|@ words 004DCA 5444
|@ cycles 004DCA 4
at_004DCC:
        move.w  %d4,(%a6)                       | attribute word to VRAM_DATA
|@ words 004DCC 3C84
|@ cycles 004DCC 8
| step 8
at_004DCE:
        dbf     %d3,at_004DD6                   | pairs left in D1?
|@ words 004DCE 51CB 0006
|@ cycles 004DCE 10 t
|@ cycles 004DCE 14 x
|@ inside 004DD0 004DCE
|@ decode 004DD0 "ORI.B #$1A,D6"
|@ cycles 004DD0 8
at_004DD2:
        move.b  (%a2)+,%d1                      | no: the next mask byte
|@ words 004DD2 121A
|@ cycles 004DD2 8
at_004DD4:
        moveq   #3,%d3                          | four pairs in it
|@ words 004DD4 7603
|@ cycles 004DD4 4
at_004DD6:
        move.w  %d2,%d0                         | tile word's high byte from D2
|@ words 004DD6 3002
|@ cycles 004DD6 4
at_004DD8:
        add.b   %d1,%d1                         | bit A
|@ words 004DD8 D201
|@ cycles 004DD8 4
at_004DDA:
        bcc.w   at_004DE0
|@ words 004DDA 6400 0004
|@ cycles 004DDA 10 t
|@ cycles 004DDA 12 n
|@ inside 004DDC 004DDA
|@ decode 004DDC "ORI.B #$00,D4"
|@ cycles 004DDC 8
at_004DDE:
        moveq   #0,%d0                          | set: high byte 0
|@ words 004DDE 7000
|@ cycles 004DDE 4
at_004DE0:
        move.b  (%a0)+,%d0                      | the tile byte
|@ words 004DE0 1018
|@ cycles 004DE0 8
at_004DE2:
        move.w  %d0,(%a6)                       | tile word to VRAM_DATA
|@ words 004DE2 3C80
|@ cycles 004DE2 8
at_004DE4:
        andi.w  #0xff31,%d4                     | keep palette, tile bits 17-16, horizontal flip
|@ words 004DE4 0244 FF31
|@ cycles 004DE4 8
at_004DE8:
        add.b   %d1,%d1                         | bit B
|@ words 004DE8 D201
|@ cycles 004DE8 4
at_004DEA:
        bcc.w   at_004DF0
|@ words 004DEA 6400 0004
|@ cycles 004DEA 10 t
|@ cycles 004DEA 12 n
|@ inside 004DEC 004DEA
|@ decode 004DEC "ORI.B #$44,D4"
|@ cycles 004DEC 8
at_004DEE:
        addq.w  #2,%d4                          | set: vertical flip
|@ words 004DEE 5444
|@ cycles 004DEE 4
at_004DF0:
        move.w  %d4,(%a6)                       | attribute word to VRAM_DATA
|@ words 004DF0 3C84
|@ cycles 004DF0 8
| step 9
at_004DF2:
        dbf     %d3,at_004DFA                   | pairs left in D1?
|@ words 004DF2 51CB 0006
|@ cycles 004DF2 10 t
|@ cycles 004DF2 14 x
|@ inside 004DF4 004DF2
|@ decode 004DF4 "ORI.B #$1A,D6"
|@ cycles 004DF4 8
at_004DF6:
        move.b  (%a2)+,%d1                      | no: the next mask byte
|@ words 004DF6 121A
|@ cycles 004DF6 8
at_004DF8:
        moveq   #3,%d3                          | four pairs in it
|@ words 004DF8 7603
|@ cycles 004DF8 4
at_004DFA:
        move.w  %d2,%d0                         | tile word's high byte from D2
|@ words 004DFA 3002
|@ cycles 004DFA 4
at_004DFC:
        add.b   %d1,%d1                         | bit A
|@ words 004DFC D201
|@ cycles 004DFC 4
at_004DFE:
        bcc.w   at_004E04
|@ words 004DFE 6400 0004
|@ cycles 004DFE 10 t
|@ cycles 004DFE 12 n
|@ inside 004E00 004DFE
|@ decode 004E00 "ORI.B #$00,D4"
|@ cycles 004E00 8
at_004E02:
        moveq   #0,%d0                          | set: high byte 0
|@ words 004E02 7000
|@ cycles 004E02 4
at_004E04:
        move.b  (%a0)+,%d0                      | the tile byte
|@ words 004E04 1018
|@ cycles 004E04 8
at_004E06:
        move.w  %d0,(%a6)                       | tile word to VRAM_DATA
|@ words 004E06 3C80
|@ cycles 004E06 8
at_004E08:
        andi.w  #0xff31,%d4                     | keep palette, tile bits 17-16, horizontal flip
|@ words 004E08 0244 FF31
|@ cycles 004E08 8
at_004E0C:
        add.b   %d1,%d1                         | bit B
|@ words 004E0C D201
|@ cycles 004E0C 4
at_004E0E:
        bcc.w   at_004E14
|@ words 004E0E 6400 0004
|@ cycles 004E0E 10 t
|@ cycles 004E0E 12 n
|@ inside 004E10 004E0E
|@ decode 004E10 "ORI.B #$44,D4"
|@ cycles 004E10 8
at_004E12:
        addq.w  #2,%d4                          | set: vertical flip
|@ words 004E12 5444
|@ cycles 004E12 4
at_004E14:
        move.w  %d4,(%a6)                       | attribute word to VRAM_DATA
|@ words 004E14 3C84
|@ cycles 004E14 8
| step 10
at_004E16:
        dbf     %d3,at_004E1E                   | pairs left in D1?
|@ words 004E16 51CB 0006
|@ cycles 004E16 10 t
|@ cycles 004E16 14 x
|@ inside 004E18 004E16
|@ decode 004E18 "ORI.B #$1A,D6"
|@ cycles 004E18 8
at_004E1A:
        move.b  (%a2)+,%d1                      | no: the next mask byte
|@ words 004E1A 121A
|@ cycles 004E1A 8
at_004E1C:
        moveq   #3,%d3                          | four pairs in it
|@ words 004E1C 7603
|@ cycles 004E1C 4
at_004E1E:
        move.w  %d2,%d0                         | tile word's high byte from D2
|@ words 004E1E 3002
|@ cycles 004E1E 4
at_004E20:
        add.b   %d1,%d1                         | bit A
|@ words 004E20 D201
|@ cycles 004E20 4
at_004E22:
        bcc.w   at_004E28
|@ words 004E22 6400 0004
|@ cycles 004E22 10 t
|@ cycles 004E22 12 n
|@ inside 004E24 004E22
|@ decode 004E24 "ORI.B #$00,D4"
|@ cycles 004E24 8
at_004E26:
        moveq   #0,%d0                          | set: high byte 0
|@ words 004E26 7000
|@ cycles 004E26 4
at_004E28:
        move.b  (%a0)+,%d0                      | the tile byte
|@ words 004E28 1018
|@ cycles 004E28 8
at_004E2A:
        move.w  %d0,(%a6)                       | tile word to VRAM_DATA
|@ words 004E2A 3C80
|@ cycles 004E2A 8
at_004E2C:
        andi.w  #0xff31,%d4                     | keep palette, tile bits 17-16, horizontal flip
|@ words 004E2C 0244 FF31
|@ cycles 004E2C 8
at_004E30:
        add.b   %d1,%d1                         | bit B
|@ words 004E30 D201
|@ cycles 004E30 4
at_004E32:
        bcc.w   at_004E38
|@ words 004E32 6400 0004
|@ cycles 004E32 10 t
|@ cycles 004E32 12 n
|@ inside 004E34 004E32
|@ decode 004E34 "ORI.B #$44,D4"
|@ cycles 004E34 8
at_004E36:
        addq.w  #2,%d4                          | set: vertical flip
|@ words 004E36 5444
|@ cycles 004E36 4
at_004E38:
        move.w  %d4,(%a6)                       | attribute word to VRAM_DATA
|@ words 004E38 3C84
|@ cycles 004E38 8
| step 11
at_004E3A:
        dbf     %d3,at_004E42                   | pairs left in D1?
|@ words 004E3A 51CB 0006
|@ cycles 004E3A 10 t
|@ cycles 004E3A 14 x
|@ inside 004E3C 004E3A
|@ decode 004E3C "ORI.B #$1A,D6"
|@ cycles 004E3C 8
at_004E3E:
        move.b  (%a2)+,%d1                      | no: the next mask byte
|@ words 004E3E 121A
|@ cycles 004E3E 8
at_004E40:
        moveq   #3,%d3                          | four pairs in it
|@ words 004E40 7603
|@ cycles 004E40 4
at_004E42:
        move.w  %d2,%d0                         | tile word's high byte from D2
|@ words 004E42 3002
|@ cycles 004E42 4
at_004E44:
        add.b   %d1,%d1                         | bit A
|@ words 004E44 D201
|@ cycles 004E44 4
at_004E46:
        bcc.w   at_004E4C
|@ words 004E46 6400 0004
|@ cycles 004E46 10 t
|@ cycles 004E46 12 n
|@ inside 004E48 004E46
|@ decode 004E48 "ORI.B #$00,D4"
|@ cycles 004E48 8
at_004E4A:
        moveq   #0,%d0                          | set: high byte 0
|@ words 004E4A 7000
|@ cycles 004E4A 4
at_004E4C:
        move.b  (%a0)+,%d0                      | the tile byte
|@ words 004E4C 1018
|@ cycles 004E4C 8
at_004E4E:
        move.w  %d0,(%a6)                       | tile word to VRAM_DATA
|@ words 004E4E 3C80
|@ cycles 004E4E 8
at_004E50:
        andi.w  #0xff31,%d4                     | keep palette, tile bits 17-16, horizontal flip
|@ words 004E50 0244 FF31
|@ cycles 004E50 8
at_004E54:
        add.b   %d1,%d1                         | bit B
|@ words 004E54 D201
|@ cycles 004E54 4
at_004E56:
        bcc.w   at_004E5C
|@ words 004E56 6400 0004
|@ cycles 004E56 10 t
|@ cycles 004E56 12 n
|@ inside 004E58 004E56
|@ decode 004E58 "ORI.B #$44,D4"
|@ cycles 004E58 8
at_004E5A:
        addq.w  #2,%d4                          | set: vertical flip
|@ words 004E5A 5444
|@ cycles 004E5A 4
at_004E5C:
        move.w  %d4,(%a6)                       | attribute word to VRAM_DATA
|@ words 004E5C 3C84
|@ cycles 004E5C 8
| step 12
at_004E5E:
        dbf     %d3,at_004E66                   | pairs left in D1?
|@ words 004E5E 51CB 0006
|@ cycles 004E5E 10 t
|@ cycles 004E5E 14 x
|@ inside 004E60 004E5E
|@ decode 004E60 "ORI.B #$1A,D6"
|@ cycles 004E60 8
at_004E62:
        move.b  (%a2)+,%d1                      | no: the next mask byte
|@ words 004E62 121A
|@ cycles 004E62 8
at_004E64:
        moveq   #3,%d3                          | four pairs in it
|@ words 004E64 7603
|@ cycles 004E64 4
at_004E66:
        move.w  %d2,%d0                         | tile word's high byte from D2
|@ words 004E66 3002
|@ cycles 004E66 4
at_004E68:
        add.b   %d1,%d1                         | bit A
|@ words 004E68 D201
|@ cycles 004E68 4
at_004E6A:
        bcc.w   at_004E70
|@ words 004E6A 6400 0004
|@ cycles 004E6A 10 t
|@ cycles 004E6A 12 n
|@ inside 004E6C 004E6A
|@ decode 004E6C "ORI.B #$00,D4"
|@ cycles 004E6C 8
at_004E6E:
        moveq   #0,%d0                          | set: high byte 0
|@ words 004E6E 7000
|@ cycles 004E6E 4
at_004E70:
        move.b  (%a0)+,%d0                      | the tile byte
|@ words 004E70 1018
|@ cycles 004E70 8
at_004E72:
        move.w  %d0,(%a6)                       | tile word to VRAM_DATA
|@ words 004E72 3C80
|@ cycles 004E72 8
at_004E74:
        andi.w  #0xff31,%d4                     | keep palette, tile bits 17-16, horizontal flip
|@ words 004E74 0244 FF31
|@ cycles 004E74 8
at_004E78:
        add.b   %d1,%d1                         | bit B
|@ words 004E78 D201
|@ cycles 004E78 4
at_004E7A:
        bcc.w   at_004E80
|@ words 004E7A 6400 0004
|@ cycles 004E7A 10 t
|@ cycles 004E7A 12 n
|@ inside 004E7C 004E7A
|@ decode 004E7C "ORI.B #$44,D4"
|@ cycles 004E7C 8
at_004E7E:
        addq.w  #2,%d4                          | set: vertical flip
|@ words 004E7E 5444
|@ cycles 004E7E 4
at_004E80:
        move.w  %d4,(%a6)                       | attribute word to VRAM_DATA
|@ words 004E80 3C84
|@ cycles 004E80 8
| step 13
at_004E82:
        dbf     %d3,at_004E8A                   | pairs left in D1?
|@ words 004E82 51CB 0006
|@ cycles 004E82 10 t
|@ cycles 004E82 14 x
|@ inside 004E84 004E82
|@ decode 004E84 "ORI.B #$1A,D6"
|@ cycles 004E84 8
at_004E86:
        move.b  (%a2)+,%d1                      | no: the next mask byte
|@ words 004E86 121A
|@ cycles 004E86 8
at_004E88:
        moveq   #3,%d3                          | four pairs in it
|@ words 004E88 7603
|@ cycles 004E88 4
at_004E8A:
        move.w  %d2,%d0                         | tile word's high byte from D2
|@ words 004E8A 3002
|@ cycles 004E8A 4
at_004E8C:
        add.b   %d1,%d1                         | bit A
|@ words 004E8C D201
|@ cycles 004E8C 4
at_004E8E:
        bcc.w   at_004E94
|@ words 004E8E 6400 0004
|@ cycles 004E8E 10 t
|@ cycles 004E8E 12 n
|@ inside 004E90 004E8E
|@ decode 004E90 "ORI.B #$00,D4"
|@ cycles 004E90 8
at_004E92:
        moveq   #0,%d0                          | set: high byte 0
|@ words 004E92 7000
|@ cycles 004E92 4
at_004E94:
        move.b  (%a0)+,%d0                      | the tile byte
|@ words 004E94 1018
|@ cycles 004E94 8
at_004E96:
        move.w  %d0,(%a6)                       | tile word to VRAM_DATA
|@ words 004E96 3C80
|@ cycles 004E96 8
at_004E98:
        andi.w  #0xff31,%d4                     | keep palette, tile bits 17-16, horizontal flip
|@ words 004E98 0244 FF31
|@ cycles 004E98 8
at_004E9C:
        add.b   %d1,%d1                         | bit B
|@ words 004E9C D201
|@ cycles 004E9C 4
at_004E9E:
        bcc.w   at_004EA4
|@ words 004E9E 6400 0004
|@ cycles 004E9E 10 t
|@ cycles 004E9E 12 n
|@ inside 004EA0 004E9E
|@ decode 004EA0 "ORI.B #$44,D4"
|@ cycles 004EA0 8
at_004EA2:
        addq.w  #2,%d4                          | set: vertical flip
|@ words 004EA2 5444
|@ cycles 004EA2 4
at_004EA4:
        move.w  %d4,(%a6)                       | attribute word to VRAM_DATA
|@ words 004EA4 3C84
|@ cycles 004EA4 8
| step 14
at_004EA6:
        dbf     %d3,at_004EAE                   | pairs left in D1?
|@ words 004EA6 51CB 0006
|@ cycles 004EA6 10 t
|@ cycles 004EA6 14 x
|@ inside 004EA8 004EA6
|@ decode 004EA8 "ORI.B #$1A,D6"
|@ cycles 004EA8 8
at_004EAA:
        move.b  (%a2)+,%d1                      | no: the next mask byte
|@ words 004EAA 121A
|@ cycles 004EAA 8
at_004EAC:
        moveq   #3,%d3                          | four pairs in it
|@ words 004EAC 7603
|@ cycles 004EAC 4
at_004EAE:
        move.w  %d2,%d0                         | tile word's high byte from D2
|@ words 004EAE 3002
|@ cycles 004EAE 4
at_004EB0:
        add.b   %d1,%d1                         | bit A
|@ words 004EB0 D201
|@ cycles 004EB0 4
at_004EB2:
        bcc.w   at_004EB8
|@ words 004EB2 6400 0004
|@ cycles 004EB2 10 t
|@ cycles 004EB2 12 n
|@ inside 004EB4 004EB2
|@ decode 004EB4 "ORI.B #$00,D4"
|@ cycles 004EB4 8
at_004EB6:
        moveq   #0,%d0                          | set: high byte 0
|@ words 004EB6 7000
|@ cycles 004EB6 4
at_004EB8:
        move.b  (%a0)+,%d0                      | the tile byte
|@ words 004EB8 1018
|@ cycles 004EB8 8
at_004EBA:
        move.w  %d0,(%a6)                       | tile word to VRAM_DATA
|@ words 004EBA 3C80
|@ cycles 004EBA 8
at_004EBC:
        andi.w  #0xff31,%d4                     | keep palette, tile bits 17-16, horizontal flip
|@ words 004EBC 0244 FF31
|@ cycles 004EBC 8
at_004EC0:
        add.b   %d1,%d1                         | bit B
|@ words 004EC0 D201
|@ cycles 004EC0 4
at_004EC2:
        bcc.w   at_004EC8
|@ words 004EC2 6400 0004
|@ cycles 004EC2 10 t
|@ cycles 004EC2 12 n
|@ inside 004EC4 004EC2
|@ decode 004EC4 "ORI.B #$44,D4"
|@ cycles 004EC4 8
at_004EC6:
        addq.w  #2,%d4                          | set: vertical flip
|@ words 004EC6 5444
|@ cycles 004EC6 4
at_004EC8:
        move.w  %d4,(%a6)                       | attribute word to VRAM_DATA
|@ words 004EC8 3C84
|@ cycles 004EC8 8
| step 15
at_004ECA:
        dbf     %d3,at_004ED2                   | pairs left in D1?
|@ words 004ECA 51CB 0006
|@ cycles 004ECA 10 t
|@ cycles 004ECA 14 x
|@ inside 004ECC 004ECA
|@ decode 004ECC "ORI.B #$1A,D6"
|@ cycles 004ECC 8
at_004ECE:
        move.b  (%a2)+,%d1                      | no: the next mask byte
|@ words 004ECE 121A
|@ cycles 004ECE 8
at_004ED0:
        moveq   #3,%d3                          | four pairs in it
|@ words 004ED0 7603
|@ cycles 004ED0 4
at_004ED2:
        move.w  %d2,%d0                         | tile word's high byte from D2
|@ words 004ED2 3002
|@ cycles 004ED2 4
at_004ED4:
        add.b   %d1,%d1                         | bit A
|@ words 004ED4 D201
|@ cycles 004ED4 4
at_004ED6:
        bcc.w   at_004EDC
|@ words 004ED6 6400 0004
|@ cycles 004ED6 10 t
|@ cycles 004ED6 12 n
|@ inside 004ED8 004ED6
|@ decode 004ED8 "ORI.B #$00,D4"
|@ cycles 004ED8 8
at_004EDA:
        moveq   #0,%d0                          | set: high byte 0
|@ words 004EDA 7000
|@ cycles 004EDA 4
at_004EDC:
        move.b  (%a0)+,%d0                      | the tile byte
|@ words 004EDC 1018
|@ cycles 004EDC 8
at_004EDE:
        move.w  %d0,(%a6)                       | tile word to VRAM_DATA
|@ words 004EDE 3C80
|@ cycles 004EDE 8
at_004EE0:
        andi.w  #0xff31,%d4                     | keep palette, tile bits 17-16, horizontal flip
|@ words 004EE0 0244 FF31
|@ cycles 004EE0 8
at_004EE4:
        add.b   %d1,%d1                         | bit B
|@ words 004EE4 D201
|@ cycles 004EE4 4
at_004EE6:
        bcc.w   at_004EEC
|@ words 004EE6 6400 0004
|@ cycles 004EE6 10 t
|@ cycles 004EE6 12 n
|@ inside 004EE8 004EE6
|@ decode 004EE8 "ORI.B #$44,D4"
|@ cycles 004EE8 8
at_004EEA:
        addq.w  #2,%d4                          | set: vertical flip
|@ words 004EEA 5444
|@ cycles 004EEA 4
at_004EEC:
        move.w  %d4,(%a6)                       | attribute word to VRAM_DATA
|@ words 004EEC 3C84
|@ cycles 004EEC 8
| step 16: n = 0 lands here
at_004EEE:
        dbf     %d3,at_004EF6                   | pairs left in D1?
|@ words 004EEE 51CB 0006
|@ cycles 004EEE 10 t
|@ cycles 004EEE 14 x
|@ inside 004EF0 004EEE
|@ decode 004EF0 "ORI.B #$1A,D6"
|@ cycles 004EF0 8
at_004EF2:
        move.b  (%a2)+,%d1                      | no: the next mask byte
|@ words 004EF2 121A
|@ cycles 004EF2 8
at_004EF4:
        moveq   #3,%d3                          | four pairs in it
|@ words 004EF4 7603
|@ cycles 004EF4 4
at_004EF6:
        move.w  %d2,%d0                         | tile word's high byte from D2
|@ words 004EF6 3002
|@ cycles 004EF6 4
at_004EF8:
        add.b   %d1,%d1                         | bit A
|@ words 004EF8 D201
|@ cycles 004EF8 4
at_004EFA:
        bcc.w   at_004F00
|@ words 004EFA 6400 0004
|@ cycles 004EFA 10 t
|@ cycles 004EFA 12 n
|@ inside 004EFC 004EFA
|@ decode 004EFC "ORI.B #$00,D4"
|@ cycles 004EFC 8
at_004EFE:
        moveq   #0,%d0                          | set: high byte 0
|@ words 004EFE 7000
|@ cycles 004EFE 4
at_004F00:
        move.b  (%a0)+,%d0                      | the tile byte
|@ words 004F00 1018
|@ cycles 004F00 8
at_004F02:
        move.w  %d0,(%a6)                       | tile word to VRAM_DATA
|@ words 004F02 3C80
|@ cycles 004F02 8
at_004F04:
        andi.w  #0xff31,%d4                     | keep palette, tile bits 17-16, horizontal flip
|@ words 004F04 0244 FF31
|@ cycles 004F04 8
at_004F08:
        add.b   %d1,%d1                         | bit B
|@ words 004F08 D201
|@ cycles 004F08 4
at_004F0A:
        bcc.w   at_004F10
|@ words 004F0A 6400 0004
|@ cycles 004F0A 10 t
|@ cycles 004F0A 12 n
|@ inside 004F0C 004F0A
|@ decode 004F0C "ORI.B #$44,D4"
|@ cycles 004F0C 8
at_004F0E:
        addq.w  #2,%d4                          | set: vertical flip
|@ words 004F0E 5444
|@ cycles 004F0E 4
at_004F10:
        move.w  %d4,(%a6)                       | attribute word to VRAM_DATA
|@ words 004F10 3C84
|@ cycles 004F10 8
| The column end: one sprite back, and sprite_writer_tail finishes the column's list.
at_004F12:
        subq.w  #1,%d5
|@ words 004F12 5345
|@ cycles 004F12 4
at_004F14:
        jsr     0x4f70.w                        | sprite_writer_tail
|@ words 004F14 4EB8 4F70
|@ cycles 004F14 18
| The loop end, where sprite_writer_tail returns.
at_004F18:
        dbf     %d7,at_004CC8                   | columns left?
|@ words 004F18 51CF FDAE
|@ cycles 004F18 10 t
|@ cycles 004F18 14 x
at_004F1C:
        rts
|@ words 004F1C 4E75
|@ cycles 004F1C 16
| The stub, the jump set-up and the loop head. The MULU is charged flat (42 with the immediate).
|@ path 004CB6 to exit = 104 9
|@ path 004CB6 to 004CB8 = 4 1
|@ path 004CB8 to exit = 100 8
|@ path 004CB8 to 004CBC = 12 1
|@ path 004CBC to 004CC8 = 60 4
|@ path 004CB8 to 004CC8 = 72 5
|@ path 004CC8 to 004CD0 = 20 2
|@ path 004CC8 to exit = 28 3
|@ path 004CD0 to exit = 8 1
| One step: 74 / 10 with no reload and both bits clear; a reload adds 16 / 2, each set bit
| 6 / 1; at most 102 / 14.
|@ path 004CD2 t t t to 004CF6 = 74 10
|@ path 004CF6 t t t to 004D1A = 74 10
|@ path 004D1A t t t to 004D3E = 74 10
|@ path 004D3E t t t to 004D62 = 74 10
|@ path 004D62 t t t to 004D86 = 74 10
|@ path 004D86 t t t to 004DAA = 74 10
|@ path 004DAA t t t to 004DCE = 74 10
|@ path 004DCE t t t to 004DF2 = 74 10
|@ path 004DF2 t t t to 004E16 = 74 10
|@ path 004E16 t t t to 004E3A = 74 10
|@ path 004E3A t t t to 004E5E = 74 10
|@ path 004E5E t t t to 004E82 = 74 10
|@ path 004E82 t t t to 004EA6 = 74 10
|@ path 004EA6 t t t to 004ECA = 74 10
|@ path 004ECA t t t to 004EEE = 74 10
|@ path 004EEE t t t to 004F12 = 74 10
|@ path 004EEE x t t to 004F12 = 90 12
|@ path 004EEE t n t to 004F12 = 80 11
|@ path 004EEE t t n to 004F12 = 80 11
|@ path 004EEE x n n to 004F12 = 102 14
| The step's groups: the counter test, its reload; the tile-word start to the tile byte;
| tile byte and tile write; the attribute start to the flip set; the attribute write.
|@ path 004EEE t to 004EF6 = 10 1
|@ path 004EEE x to 004EF6 = 26 3
|@ path 004EF6 t to 004F00 = 18 3
|@ path 004EF6 n to 004F00 = 24 4
|@ path 004F00 to 004F04 = 16 2
|@ path 004F04 t to 004F10 = 22 3
|@ path 004F04 n to 004F10 = 28 4
|@ path 004F10 to 004F12 = 8 1
| The column end with the tail call; the loop end: back to the loop head (and through it),
| or the return after the last column.
|@ path 004F12 to exit = 22 2
|@ path 004F18 t to 004CC8 = 10 1
|@ path 004F18 t to exit = 38 4
|@ path 004F18 x to exit = 30 2
| 
| The body's resume points: the rest of the entry step, both mask bits clear, then (where
| the step has any) both set; then the whole run to the tail call: no reload and every bit
| clear, and every later step reloading with every bit set.
| $004D00: step 2 +10
|@ path 004D00 t t to 004D1A = 60 8
|@ path 004D00 n n to 004D1A = 72 10
|@ path 004D00 t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t to exit = 1118 150
|@ path 004D00 n n x n n x n n x n n x n n x n n x n n x n n x n n x n n x n n x n n x n n x n n x n n to exit = 1522 208
| $004D2E: step 3 +20
|@ path 004D2E t to 004D3E = 38 5
|@ path 004D2E n to 004D3E = 44 6
|@ path 004D2E t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t to exit = 1022 137
|@ path 004D2E n x n n x n n x n n x n n x n n x n n x n n x n n x n n x n n x n n x n n x n n to exit = 1392 190
| $004D60: step 4 +34
|@ path 004D60 to 004D62 = 8 1
|@ path 004D60 t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t to exit = 918 123
| $004DC6: step 7 +28
|@ path 004DC6 t to 004DCE = 18 2
|@ path 004DC6 n to 004DCE = 24 3
|@ path 004DC6 t t t t t t t t t t t t t t t t t t t t t t t t t t t t to exit = 706 94
|@ path 004DC6 n x n n x n n x n n x n n x n n x n n x n n x n n x n n to exit = 964 131
| $004DD6: step 8 +8
|@ path 004DD6 t t to 004DF2 = 64 9
|@ path 004DD6 n n to 004DF2 = 76 11
|@ path 004DD6 t t t t t t t t t t t t t t t t t t t t t t t t t t to exit = 678 91
|@ path 004DD6 n n x n n x n n x n n x n n x n n x n n x n n x n n to exit = 914 125
| $004DEC: step 8 +30
|@ path 004DEC to 004DF2 = 16 2
|@ path 004DEC t t t t t t t t t t t t t t t t t t t t t t t t to exit = 630 84
| $004DFA: step 9 +8
|@ path 004DFA t t to 004E16 = 64 9
|@ path 004DFA n n to 004E16 = 76 11
|@ path 004DFA t t t t t t t t t t t t t t t t t t t t t t t to exit = 604 81
|@ path 004DFA n n x n n x n n x n n x n n x n n x n n x n n to exit = 812 111
| $004E26: step 10 +16
|@ path 004E26 t to 004E3A = 50 7
|@ path 004E26 n to 004E3A = 56 8
|@ path 004E26 t t t t t t t t t t t t t t t t t t t to exit = 516 69
|@ path 004E26 n x n n x n n x n n x n n x n n x n n to exit = 690 94
| $004E28: step 10 +18
|@ path 004E28 t to 004E3A = 46 6
|@ path 004E28 n to 004E3A = 52 7
|@ path 004E28 t t t t t t t t t t t t t t t t t t t to exit = 512 68
|@ path 004E28 n x n n x n n x n n x n n x n n x n n to exit = 686 93
| $004E30: step 10 +26
|@ path 004E30 t to 004E3A = 22 3
|@ path 004E30 n to 004E3A = 28 4
|@ path 004E30 t t t t t t t t t t t t t t t t t t t to exit = 488 65
|@ path 004E30 n x n n x n n x n n x n n x n n x n n to exit = 662 90
| $004E60: step 12 +2
|@ path 004E60 t t to 004E82 = 76 11
|@ path 004E60 n n to 004E82 = 88 13
|@ path 004E60 t t t t t t t t t t t t t t to exit = 394 53
|@ path 004E60 n n x n n x n n x n n x n n to exit = 518 71
| $004E6E: step 12 +16
|@ path 004E6E t to 004E82 = 50 7
|@ path 004E6E n to 004E82 = 56 8
|@ path 004E6E t t t t t t t t t t t t t to exit = 368 49
|@ path 004E6E n x n n x n n x n n x n n to exit = 486 66
| $004E80: step 12 +34
|@ path 004E80 to 004E82 = 8 1
|@ path 004E80 t t t t t t t t t t t t to exit = 326 43
| $004EB6: step 14 +16
|@ path 004EB6 t to 004ECA = 50 7
|@ path 004EB6 n to 004ECA = 56 8
|@ path 004EB6 t t t t t t t to exit = 220 29
|@ path 004EB6 n x n n x n n to exit = 282 38
| $004EDA: step 15 +16
|@ path 004EDA t to 004EEE = 50 7
|@ path 004EDA n to 004EEE = 56 8
|@ path 004EDA t t t t to exit = 146 19
|@ path 004EDA n x n n to exit = 180 24
| $004EFA: step 16 +12
|@ path 004EFA t t to 004F12 = 56 7
|@ path 004EFA n n to 004F12 = 68 9
|@ path 004EFA t t to exit = 78 9
|@ path 004EFA n n to exit = 90 11
| $004F00: step 16 +18
|@ path 004F00 t to 004F12 = 46 6
|@ path 004F00 n to 004F12 = 52 7
|@ path 004F00 t to exit = 68 8
|@ path 004F00 n to exit = 74 9
| $004DEA: step 8 +28
|@ path 004DEA t to 004DF2 = 18 2
|@ path 004DEA n to 004DF2 = 24 3
|@ path 004DEA t t t t t t t t t t t t t t t t t t t t t t t t t to exit = 632 84
|@ path 004DEA n x n n x n n x n n x n n x n n x n n x n n x n n to exit = 862 117
| $004E00: step 9 +14
|@ path 004E00 t to 004E16 = 54 7
|@ path 004E00 n to 004E16 = 60 8
|@ path 004E00 t t t t t t t t t t t t t t t t t t t t t t to exit = 594 79
|@ path 004E00 n x n n x n n x n n x n n x n n x n n x n n to exit = 796 108
| $004E20: step 10 +10
|@ path 004E20 t t to 004E3A = 60 8
|@ path 004E20 n n to 004E3A = 72 10
|@ path 004E20 t t t t t t t t t t t t t t t t t t t t to exit = 526 70
|@ path 004E20 n n x n n x n n x n n x n n x n n x n n to exit = 706 96
| $004E4C: step 11 +18
|@ path 004E4C t to 004E5E = 46 6
|@ path 004E4C n to 004E5E = 52 7
|@ path 004E4C t t t t t t t t t t t t t t t t to exit = 438 58
|@ path 004E4C n x n n x n n x n n x n n x n n to exit = 584 79
| $004E4E: step 11 +20
|@ path 004E4E t to 004E5E = 38 5
|@ path 004E4E n to 004E5E = 44 6
|@ path 004E4E t t t t t t t t t t t t t t t t to exit = 430 57
|@ path 004E4E n x n n x n n x n n x n n x n n to exit = 576 78
| $004E90: step 13 +14
|@ path 004E90 t to 004EA6 = 54 7
|@ path 004E90 n to 004EA6 = 60 8
|@ path 004E90 t t t t t t t t t t to exit = 298 39
|@ path 004E90 n x n n x n n x n n to exit = 388 52
| $004EA2: step 13 +32
|@ path 004EA2 to 004EA6 = 12 2
|@ path 004EA2 t t t t t t t t t to exit = 256 34
| $004EA6: step 14 +0
|@ path 004EA6 t t t to 004ECA = 74 10
|@ path 004EA6 t n n to 004ECA = 86 12
|@ path 004EA6 t t t t t t t t t to exit = 244 32
|@ path 004EA6 t n n x n n x n n to exit = 312 42
| $004EBA: step 14 +20
|@ path 004EBA t to 004ECA = 38 5
|@ path 004EBA n to 004ECA = 44 6
|@ path 004EBA t t t t t t t to exit = 208 27
|@ path 004EBA n x n n x n n to exit = 270 36
| $004EC6: step 14 +32
|@ path 004EC6 to 004ECA = 12 2
|@ path 004EC6 t t t t t t to exit = 182 24
| $004EC8: step 14 +34
|@ path 004EC8 to 004ECA = 8 1
|@ path 004EC8 t t t t t t to exit = 178 23
| $004ED0: step 15 +6
|@ path 004ED0 t t to 004EEE = 68 10
|@ path 004ED0 n n to 004EEE = 80 12
|@ path 004ED0 t t t t t to exit = 164 22
|@ path 004ED0 n n x n n to exit = 204 28
| $004ED6: step 15 +12
|@ path 004ED6 t t to 004EEE = 56 7
|@ path 004ED6 n n to 004EEE = 68 9
|@ path 004ED6 t t t t t to exit = 152 19
|@ path 004ED6 n n x n n to exit = 192 25
| $004EEC: step 15 +34
|@ path 004EEC to 004EEE = 8 1
|@ path 004EEC t t t to exit = 104 13
| $004EEE: step 16 +0
|@ path 004EEE t t t to 004F12 = 74 10
|@ path 004EEE t n n to 004F12 = 86 12
|@ path 004EEE t t t to exit = 96 12
|@ path 004EEE t n n to exit = 108 14
| $004F02: step 16 +20
|@ path 004F02 t to 004F12 = 38 5
|@ path 004F02 n to 004F12 = 44 6
|@ path 004F02 t to exit = 60 7
|@ path 004F02 n to exit = 66 8
| $004F04: step 16 +22
|@ path 004F04 t to 004F12 = 30 4
|@ path 004F04 n to 004F12 = 36 5
|@ path 004F04 t to exit = 52 6
|@ path 004F04 n to exit = 58 7
| Stated totals of the last members and of the group costs inside a step.
|@ path 004F00 t to exit = 68 8
|@ path 004F00 n to exit = 74 9
|@ path 004EFA t t to exit = 78 9
|@ path 004EFA n t to exit = 84 10
|@ path 004EFA t n to exit = 84 10
|@ path 004EFA n n to exit = 90 11
|@ path 004EDA t t t t to exit = 146 19
|@ path 004EDA n x n n to exit = 180 24
|@ path 004ED0 t to 004EDC = 22 4
|@ path 004ED0 n to 004EDC = 28 5
|@ path 004E20 t to 004E28 = 14 2
|@ path 004E20 n to 004E28 = 20 3
|@ path 004E00 to 004E04 = 8 1
|@ path 004E90 to 004E94 = 8 1
|@ path 004DEC to 004DF0 = 8 1
|@ path 004E60 to 004E64 = 8 1
|@ path 004E60 to 004E66 = 12 2
