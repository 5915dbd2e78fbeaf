| sprite_column_writer_16: the mirrored twin of sprite_column_writer_15. It draws a group of
| hardware sprites whose attribute word has the horizontal flip set: the set-up moves D5 on to
| the last sprite of the run, and each column end moves it back one sprite, so the data's first
| column lands in the run's last sprite. One column is `last_tile` + 1 of the 42-byte tile
| steps below, entered by JMP (A3); after it the common tail at $00712E blanks the rest of the
| sprite's tiles unless byte +13 is $FF. Registers: A0 tile bytes, A2 flag bytes (one per four
| tiles, bank bit then flip bit per tile), D0 = $00010000, D2 bank-0 high byte, D4 attribute
| template, D3 steps left on the flag byte in D1, D7 columns left, A3 the first step of a column.

        .section .at_006E00,"ax"
at_006E00:
        moveq   #0,%d7
|@ words 006E00 7E00
|@ cycles 006E00 4
at_006E02:
        move.b  18(%a4),%d7                     | last_column
|@ words 006E02 1E2C 0012
|@ cycles 006E02 12
at_006E06:
        beq.w   at_006E12                       | one column: no move
|@ words 006E06 6700 000A
|@ cycles 006E06 10 t
|@ cycles 006E06 12 n
at_006E0A:
        move.w  %d7,%d3
|@ words 006E0A 3607
|@ cycles 006E0A 4
at_006E0C:
        lsl.w   #6,%d3                          | 64 words a sprite
|@ words 006E0C ED4B
|@ cycles 006E0C 18
at_006E0E:
        swap    %d3
|@ words 006E0E 4843
|@ cycles 006E0E 4
at_006E10:
        add.l   %d3,%d5                         | start at the run's last sprite
|@ words 006E10 DA83
|@ cycles 006E10 6
at_006E12:
        move.w  16(%a4),%d6                     | last_tile
|@ words 006E12 3C2C 0010
|@ cycles 006E12 12
at_006E16:
        mulu.w  #42,%d6                         | 42 bytes a tile step
|@ words 006E16 CCFC 002A
|@ cycles 006E16 42
at_006E1A:
        lea     (at_0070A0,%pc),%a3             | the last tile step
|@ words 006E1A 47FA 0284
|@ cycles 006E1A 8
|@ chosen 006E1A 4 : a 4-byte load of A3 with $0070A0; the PC-relative form, as writer 14 has it
at_006E1E:
        suba.l  %d6,%a3                         | the first step a column runs
|@ words 006E1E 97C6
|@ cycles 006E1E 6
at_006E20:
        moveq   #0,%d3                          | the first step loads a flag byte
|@ words 006E20 7600
|@ cycles 006E20 4
| column loop head; a stop on the budget resumes here
at_006E22:
        andi.l  #0xffc00000,%d5                 | the sprite's first tile word
|@ words 006E22 0285 FFC0 0000
|@ cycles 006E22 14
at_006E28:
        jmp     (%a3)
|@ words 006E28 4ED3
|@ cycles 006E28 8
| tile step 15 from the end: a column of 16 tiles starts here
at_006E2A:
        dbf     %d3,at_006E32                   | flag bits left in D1?
|@ words 006E2A 51CB 0006
|@ cycles 006E2A 10 t
|@ cycles 006E2A 14 x
at_006E2E:
        move.b  (%a2)+,%d1                      | no: the next flag byte, four tiles' worth
|@ words 006E2E 121A
|@ cycles 006E2E 8
at_006E30:
        moveq   #3,%d3
|@ words 006E30 7603
|@ cycles 006E30 4
at_006E32:
        move.w  %d2,%d5                         | bank 0: D2's high byte
|@ words 006E32 3A02
|@ cycles 006E32 4
at_006E34:
        add.b   %d1,%d1                         | bank bit
|@ words 006E34 D201
|@ cycles 006E34 4
at_006E36:
        bcc.w   at_006E3C
|@ words 006E36 6400 0004
|@ cycles 006E36 10 t
|@ cycles 006E36 12 n
at_006E3A:
        clr.w   %d5                             | bank 1: high byte 0
|@ words 006E3A 4245
|@ cycles 006E3A 4
at_006E3C:
        move.b  (%a0)+,%d5                      | the tile byte
|@ words 006E3C 1A18
|@ cycles 006E3C 8
at_006E3E:
        move.l  %d5,(%a6)                       | address, then the tile word
|@ words 006E3E 2C85
|@ cycles 006E3E 12
at_006E40:
        add.l   %d0,%d5
|@ words 006E40 DA80
|@ cycles 006E40 6
at_006E42:
        andi.w  #0xff31,%d4                     | clear bits 7-6 and 3-1
|@ words 006E42 0244 FF31
|@ cycles 006E42 8
at_006E46:
        add.b   %d1,%d1                         | flip bit
|@ words 006E46 D201
|@ cycles 006E46 4
at_006E48:
        bcc.w   at_006E4E
|@ words 006E48 6400 0004
|@ cycles 006E48 10 t
|@ cycles 006E48 12 n
at_006E4C:
        addq.w  #2,%d4                          | vertical flip
|@ words 006E4C 5444
|@ cycles 006E4C 4
at_006E4E:
        move.w  %d4,%d5                         | the attribute word
|@ words 006E4E 3A04
|@ cycles 006E4E 4
at_006E50:
        move.l  %d5,(%a6)
|@ words 006E50 2C85
|@ cycles 006E50 12
at_006E52:
        add.l   %d0,%d5                         | the next tile's tile word
|@ words 006E52 DA80
|@ cycles 006E52 6
| tile step 14 from the end: a column of 15 tiles starts here
at_006E54:
        dbf     %d3,at_006E5C
|@ words 006E54 51CB 0006
|@ cycles 006E54 10 t
|@ cycles 006E54 14 x
at_006E58:
        move.b  (%a2)+,%d1
|@ words 006E58 121A
|@ cycles 006E58 8
at_006E5A:
        moveq   #3,%d3
|@ words 006E5A 7603
|@ cycles 006E5A 4
at_006E5C:
        move.w  %d2,%d5
|@ words 006E5C 3A02
|@ cycles 006E5C 4
at_006E5E:
        add.b   %d1,%d1
|@ words 006E5E D201
|@ cycles 006E5E 4
at_006E60:
        bcc.w   at_006E66
|@ words 006E60 6400 0004
|@ cycles 006E60 10 t
|@ cycles 006E60 12 n
at_006E64:
        clr.w   %d5
|@ words 006E64 4245
|@ cycles 006E64 4
at_006E66:
        move.b  (%a0)+,%d5
|@ words 006E66 1A18
|@ cycles 006E66 8
at_006E68:
        move.l  %d5,(%a6)
|@ words 006E68 2C85
|@ cycles 006E68 12
at_006E6A:
        add.l   %d0,%d5
|@ words 006E6A DA80
|@ cycles 006E6A 6
at_006E6C:
        andi.w  #0xff31,%d4
|@ words 006E6C 0244 FF31
|@ cycles 006E6C 8
at_006E70:
        add.b   %d1,%d1
|@ words 006E70 D201
|@ cycles 006E70 4
at_006E72:
        bcc.w   at_006E78
|@ words 006E72 6400 0004
|@ cycles 006E72 10 t
|@ cycles 006E72 12 n
at_006E76:
        addq.w  #2,%d4
|@ words 006E76 5444
|@ cycles 006E76 4
at_006E78:
        move.w  %d4,%d5
|@ words 006E78 3A04
|@ cycles 006E78 4
at_006E7A:
        move.l  %d5,(%a6)
|@ words 006E7A 2C85
|@ cycles 006E7A 12
at_006E7C:
        add.l   %d0,%d5
|@ words 006E7C DA80
|@ cycles 006E7C 6
| tile step 13 from the end: a column of 14 tiles starts here
at_006E7E:
        dbf     %d3,at_006E86
|@ words 006E7E 51CB 0006
|@ cycles 006E7E 10 t
|@ cycles 006E7E 14 x
at_006E82:
        move.b  (%a2)+,%d1
|@ words 006E82 121A
|@ cycles 006E82 8
at_006E84:
        moveq   #3,%d3
|@ words 006E84 7603
|@ cycles 006E84 4
at_006E86:
        move.w  %d2,%d5
|@ words 006E86 3A02
|@ cycles 006E86 4
at_006E88:
        add.b   %d1,%d1
|@ words 006E88 D201
|@ cycles 006E88 4
at_006E8A:
        bcc.w   at_006E90
|@ words 006E8A 6400 0004
|@ cycles 006E8A 10 t
|@ cycles 006E8A 12 n
at_006E8E:
        clr.w   %d5
|@ words 006E8E 4245
|@ cycles 006E8E 4
at_006E90:
        move.b  (%a0)+,%d5
|@ words 006E90 1A18
|@ cycles 006E90 8
at_006E92:
        move.l  %d5,(%a6)
|@ words 006E92 2C85
|@ cycles 006E92 12
at_006E94:
        add.l   %d0,%d5
|@ words 006E94 DA80
|@ cycles 006E94 6
at_006E96:
        andi.w  #0xff31,%d4
|@ words 006E96 0244 FF31
|@ cycles 006E96 8
at_006E9A:
        add.b   %d1,%d1
|@ words 006E9A D201
|@ cycles 006E9A 4
at_006E9C:
        bcc.w   at_006EA2
|@ words 006E9C 6400 0004
|@ cycles 006E9C 10 t
|@ cycles 006E9C 12 n
at_006EA0:
        addq.w  #2,%d4
|@ words 006EA0 5444
|@ cycles 006EA0 4
at_006EA2:
        move.w  %d4,%d5
|@ words 006EA2 3A04
|@ cycles 006EA2 4
at_006EA4:
        move.l  %d5,(%a6)
|@ words 006EA4 2C85
|@ cycles 006EA4 12
at_006EA6:
        add.l   %d0,%d5
|@ words 006EA6 DA80
|@ cycles 006EA6 6
| tile step 12 from the end: a column of 13 tiles starts here
at_006EA8:
        dbf     %d3,at_006EB0
|@ words 006EA8 51CB 0006
|@ cycles 006EA8 10 t
|@ cycles 006EA8 14 x
at_006EAC:
        move.b  (%a2)+,%d1
|@ words 006EAC 121A
|@ cycles 006EAC 8
at_006EAE:
        moveq   #3,%d3
|@ words 006EAE 7603
|@ cycles 006EAE 4
at_006EB0:
        move.w  %d2,%d5
|@ words 006EB0 3A02
|@ cycles 006EB0 4
at_006EB2:
        add.b   %d1,%d1
|@ words 006EB2 D201
|@ cycles 006EB2 4
at_006EB4:
        bcc.w   at_006EBA
|@ words 006EB4 6400 0004
|@ cycles 006EB4 10 t
|@ cycles 006EB4 12 n
at_006EB8:
        clr.w   %d5
|@ words 006EB8 4245
|@ cycles 006EB8 4
at_006EBA:
        move.b  (%a0)+,%d5
|@ words 006EBA 1A18
|@ cycles 006EBA 8
at_006EBC:
        move.l  %d5,(%a6)
|@ words 006EBC 2C85
|@ cycles 006EBC 12
at_006EBE:
        add.l   %d0,%d5
|@ words 006EBE DA80
|@ cycles 006EBE 6
at_006EC0:
        andi.w  #0xff31,%d4
|@ words 006EC0 0244 FF31
|@ cycles 006EC0 8
at_006EC4:
        add.b   %d1,%d1
|@ words 006EC4 D201
|@ cycles 006EC4 4
at_006EC6:
        bcc.w   at_006ECC
|@ words 006EC6 6400 0004
|@ cycles 006EC6 10 t
|@ cycles 006EC6 12 n
at_006ECA:
        addq.w  #2,%d4
|@ words 006ECA 5444
|@ cycles 006ECA 4
at_006ECC:
        move.w  %d4,%d5
|@ words 006ECC 3A04
|@ cycles 006ECC 4
at_006ECE:
        move.l  %d5,(%a6)
|@ words 006ECE 2C85
|@ cycles 006ECE 12
at_006ED0:
        add.l   %d0,%d5
|@ words 006ED0 DA80
|@ cycles 006ED0 6
| tile step 11 from the end: a column of 12 tiles starts here
at_006ED2:
        dbf     %d3,at_006EDA
|@ words 006ED2 51CB 0006
|@ cycles 006ED2 10 t
|@ cycles 006ED2 14 x
at_006ED6:
        move.b  (%a2)+,%d1
|@ words 006ED6 121A
|@ cycles 006ED6 8
at_006ED8:
        moveq   #3,%d3
|@ words 006ED8 7603
|@ cycles 006ED8 4
at_006EDA:
        move.w  %d2,%d5
|@ words 006EDA 3A02
|@ cycles 006EDA 4
at_006EDC:
        add.b   %d1,%d1
|@ words 006EDC D201
|@ cycles 006EDC 4
at_006EDE:
        bcc.w   at_006EE4
|@ words 006EDE 6400 0004
|@ cycles 006EDE 10 t
|@ cycles 006EDE 12 n
at_006EE2:
        clr.w   %d5
|@ words 006EE2 4245
|@ cycles 006EE2 4
at_006EE4:
        move.b  (%a0)+,%d5
|@ words 006EE4 1A18
|@ cycles 006EE4 8
at_006EE6:
        move.l  %d5,(%a6)
|@ words 006EE6 2C85
|@ cycles 006EE6 12
at_006EE8:
        add.l   %d0,%d5
|@ words 006EE8 DA80
|@ cycles 006EE8 6
at_006EEA:
        andi.w  #0xff31,%d4
|@ words 006EEA 0244 FF31
|@ cycles 006EEA 8
at_006EEE:
        add.b   %d1,%d1
|@ words 006EEE D201
|@ cycles 006EEE 4
at_006EF0:
        bcc.w   at_006EF6
|@ words 006EF0 6400 0004
|@ cycles 006EF0 10 t
|@ cycles 006EF0 12 n
at_006EF4:
        addq.w  #2,%d4
|@ words 006EF4 5444
|@ cycles 006EF4 4
at_006EF6:
        move.w  %d4,%d5
|@ words 006EF6 3A04
|@ cycles 006EF6 4
at_006EF8:
        move.l  %d5,(%a6)
|@ words 006EF8 2C85
|@ cycles 006EF8 12
at_006EFA:
        add.l   %d0,%d5
|@ words 006EFA DA80
|@ cycles 006EFA 6
| tile step 10 from the end: a column of 11 tiles starts here
at_006EFC:
        dbf     %d3,at_006F04
|@ words 006EFC 51CB 0006
|@ cycles 006EFC 10 t
|@ cycles 006EFC 14 x
at_006F00:
        move.b  (%a2)+,%d1
|@ words 006F00 121A
|@ cycles 006F00 8
at_006F02:
        moveq   #3,%d3
|@ words 006F02 7603
|@ cycles 006F02 4
at_006F04:
        move.w  %d2,%d5
|@ words 006F04 3A02
|@ cycles 006F04 4
at_006F06:
        add.b   %d1,%d1
|@ words 006F06 D201
|@ cycles 006F06 4
at_006F08:
        bcc.w   at_006F0E
|@ words 006F08 6400 0004
|@ cycles 006F08 10 t
|@ cycles 006F08 12 n
at_006F0C:
        clr.w   %d5
|@ words 006F0C 4245
|@ cycles 006F0C 4
at_006F0E:
        move.b  (%a0)+,%d5
|@ words 006F0E 1A18
|@ cycles 006F0E 8
at_006F10:
        move.l  %d5,(%a6)
|@ words 006F10 2C85
|@ cycles 006F10 12
at_006F12:
        add.l   %d0,%d5
|@ words 006F12 DA80
|@ cycles 006F12 6
at_006F14:
        andi.w  #0xff31,%d4
|@ words 006F14 0244 FF31
|@ cycles 006F14 8
at_006F18:
        add.b   %d1,%d1
|@ words 006F18 D201
|@ cycles 006F18 4
at_006F1A:
        bcc.w   at_006F20
|@ words 006F1A 6400 0004
|@ cycles 006F1A 10 t
|@ cycles 006F1A 12 n
at_006F1E:
        addq.w  #2,%d4
|@ words 006F1E 5444
|@ cycles 006F1E 4
at_006F20:
        move.w  %d4,%d5
|@ words 006F20 3A04
|@ cycles 006F20 4
at_006F22:
        move.l  %d5,(%a6)
|@ words 006F22 2C85
|@ cycles 006F22 12
at_006F24:
        add.l   %d0,%d5
|@ words 006F24 DA80
|@ cycles 006F24 6
| tile step 9 from the end: a column of 10 tiles starts here
at_006F26:
        dbf     %d3,at_006F2E
|@ words 006F26 51CB 0006
|@ cycles 006F26 10 t
|@ cycles 006F26 14 x
at_006F2A:
        move.b  (%a2)+,%d1
|@ words 006F2A 121A
|@ cycles 006F2A 8
at_006F2C:
        moveq   #3,%d3
|@ words 006F2C 7603
|@ cycles 006F2C 4
at_006F2E:
        move.w  %d2,%d5
|@ words 006F2E 3A02
|@ cycles 006F2E 4
at_006F30:
        add.b   %d1,%d1
|@ words 006F30 D201
|@ cycles 006F30 4
at_006F32:
        bcc.w   at_006F38
|@ words 006F32 6400 0004
|@ cycles 006F32 10 t
|@ cycles 006F32 12 n
at_006F36:
        clr.w   %d5
|@ words 006F36 4245
|@ cycles 006F36 4
at_006F38:
        move.b  (%a0)+,%d5
|@ words 006F38 1A18
|@ cycles 006F38 8
at_006F3A:
        move.l  %d5,(%a6)
|@ words 006F3A 2C85
|@ cycles 006F3A 12
at_006F3C:
        add.l   %d0,%d5
|@ words 006F3C DA80
|@ cycles 006F3C 6
at_006F3E:
        andi.w  #0xff31,%d4
|@ words 006F3E 0244 FF31
|@ cycles 006F3E 8
at_006F42:
        add.b   %d1,%d1
|@ words 006F42 D201
|@ cycles 006F42 4
at_006F44:
        bcc.w   at_006F4A
|@ words 006F44 6400 0004
|@ cycles 006F44 10 t
|@ cycles 006F44 12 n
at_006F48:
        addq.w  #2,%d4
|@ words 006F48 5444
|@ cycles 006F48 4
at_006F4A:
        move.w  %d4,%d5
|@ words 006F4A 3A04
|@ cycles 006F4A 4
at_006F4C:
        move.l  %d5,(%a6)
|@ words 006F4C 2C85
|@ cycles 006F4C 12
at_006F4E:
        add.l   %d0,%d5
|@ words 006F4E DA80
|@ cycles 006F4E 6
| tile step 8 from the end: a column of 9 tiles starts here
at_006F50:
        dbf     %d3,at_006F58
|@ words 006F50 51CB 0006
|@ cycles 006F50 10 t
|@ cycles 006F50 14 x
at_006F54:
        move.b  (%a2)+,%d1
|@ words 006F54 121A
|@ cycles 006F54 8
at_006F56:
        moveq   #3,%d3
|@ words 006F56 7603
|@ cycles 006F56 4
at_006F58:
        move.w  %d2,%d5
|@ words 006F58 3A02
|@ cycles 006F58 4
at_006F5A:
        add.b   %d1,%d1
|@ words 006F5A D201
|@ cycles 006F5A 4
at_006F5C:
        bcc.w   at_006F62
|@ words 006F5C 6400 0004
|@ cycles 006F5C 10 t
|@ cycles 006F5C 12 n
at_006F60:
        clr.w   %d5
|@ words 006F60 4245
|@ cycles 006F60 4
at_006F62:
        move.b  (%a0)+,%d5
|@ words 006F62 1A18
|@ cycles 006F62 8
at_006F64:
        move.l  %d5,(%a6)
|@ words 006F64 2C85
|@ cycles 006F64 12
at_006F66:
        add.l   %d0,%d5
|@ words 006F66 DA80
|@ cycles 006F66 6
at_006F68:
        andi.w  #0xff31,%d4
|@ words 006F68 0244 FF31
|@ cycles 006F68 8
at_006F6C:
        add.b   %d1,%d1
|@ words 006F6C D201
|@ cycles 006F6C 4
at_006F6E:
        bcc.w   at_006F74
|@ words 006F6E 6400 0004
|@ cycles 006F6E 10 t
|@ cycles 006F6E 12 n
at_006F72:
        addq.w  #2,%d4
|@ words 006F72 5444
|@ cycles 006F72 4
at_006F74:
        move.w  %d4,%d5
|@ words 006F74 3A04
|@ cycles 006F74 4
at_006F76:
        move.l  %d5,(%a6)
|@ words 006F76 2C85
|@ cycles 006F76 12
at_006F78:
        add.l   %d0,%d5
|@ words 006F78 DA80
|@ cycles 006F78 6
| tile step 7 from the end: a column of 8 tiles starts here
at_006F7A:
        dbf     %d3,at_006F82
|@ words 006F7A 51CB 0006
|@ cycles 006F7A 10 t
|@ cycles 006F7A 14 x
at_006F7E:
        move.b  (%a2)+,%d1
|@ words 006F7E 121A
|@ cycles 006F7E 8
at_006F80:
        moveq   #3,%d3
|@ words 006F80 7603
|@ cycles 006F80 4
at_006F82:
        move.w  %d2,%d5
|@ words 006F82 3A02
|@ cycles 006F82 4
at_006F84:
        add.b   %d1,%d1
|@ words 006F84 D201
|@ cycles 006F84 4
at_006F86:
        bcc.w   at_006F8C
|@ words 006F86 6400 0004
|@ cycles 006F86 10 t
|@ cycles 006F86 12 n
at_006F8A:
        clr.w   %d5
|@ words 006F8A 4245
|@ cycles 006F8A 4
at_006F8C:
        move.b  (%a0)+,%d5
|@ words 006F8C 1A18
|@ cycles 006F8C 8
at_006F8E:
        move.l  %d5,(%a6)
|@ words 006F8E 2C85
|@ cycles 006F8E 12
at_006F90:
        add.l   %d0,%d5
|@ words 006F90 DA80
|@ cycles 006F90 6
at_006F92:
        andi.w  #0xff31,%d4
|@ words 006F92 0244 FF31
|@ cycles 006F92 8
at_006F96:
        add.b   %d1,%d1
|@ words 006F96 D201
|@ cycles 006F96 4
at_006F98:
        bcc.w   at_006F9E
|@ words 006F98 6400 0004
|@ cycles 006F98 10 t
|@ cycles 006F98 12 n
at_006F9C:
        addq.w  #2,%d4
|@ words 006F9C 5444
|@ cycles 006F9C 4
at_006F9E:
        move.w  %d4,%d5
|@ words 006F9E 3A04
|@ cycles 006F9E 4
at_006FA0:
        move.l  %d5,(%a6)
|@ words 006FA0 2C85
|@ cycles 006FA0 12
at_006FA2:
        add.l   %d0,%d5
|@ words 006FA2 DA80
|@ cycles 006FA2 6
| tile step 6 from the end: a column of 7 tiles starts here
at_006FA4:
        dbf     %d3,at_006FAC
|@ words 006FA4 51CB 0006
|@ cycles 006FA4 10 t
|@ cycles 006FA4 14 x
at_006FA8:
        move.b  (%a2)+,%d1
|@ words 006FA8 121A
|@ cycles 006FA8 8
at_006FAA:
        moveq   #3,%d3
|@ words 006FAA 7603
|@ cycles 006FAA 4
at_006FAC:
        move.w  %d2,%d5
|@ words 006FAC 3A02
|@ cycles 006FAC 4
at_006FAE:
        add.b   %d1,%d1
|@ words 006FAE D201
|@ cycles 006FAE 4
at_006FB0:
        bcc.w   at_006FB6
|@ words 006FB0 6400 0004
|@ cycles 006FB0 10 t
|@ cycles 006FB0 12 n
at_006FB4:
        clr.w   %d5
|@ words 006FB4 4245
|@ cycles 006FB4 4
at_006FB6:
        move.b  (%a0)+,%d5
|@ words 006FB6 1A18
|@ cycles 006FB6 8
at_006FB8:
        move.l  %d5,(%a6)
|@ words 006FB8 2C85
|@ cycles 006FB8 12
at_006FBA:
        add.l   %d0,%d5
|@ words 006FBA DA80
|@ cycles 006FBA 6
at_006FBC:
        andi.w  #0xff31,%d4
|@ words 006FBC 0244 FF31
|@ cycles 006FBC 8
at_006FC0:
        add.b   %d1,%d1
|@ words 006FC0 D201
|@ cycles 006FC0 4
at_006FC2:
        bcc.w   at_006FC8
|@ words 006FC2 6400 0004
|@ cycles 006FC2 10 t
|@ cycles 006FC2 12 n
at_006FC6:
        addq.w  #2,%d4
|@ words 006FC6 5444
|@ cycles 006FC6 4
at_006FC8:
        move.w  %d4,%d5
|@ words 006FC8 3A04
|@ cycles 006FC8 4
at_006FCA:
        move.l  %d5,(%a6)
|@ words 006FCA 2C85
|@ cycles 006FCA 12
at_006FCC:
        add.l   %d0,%d5
|@ words 006FCC DA80
|@ cycles 006FCC 6
| tile step 5 from the end: a column of 6 tiles starts here
at_006FCE:
        dbf     %d3,at_006FD6
|@ words 006FCE 51CB 0006
|@ cycles 006FCE 10 t
|@ cycles 006FCE 14 x
at_006FD2:
        move.b  (%a2)+,%d1
|@ words 006FD2 121A
|@ cycles 006FD2 8
at_006FD4:
        moveq   #3,%d3
|@ words 006FD4 7603
|@ cycles 006FD4 4
at_006FD6:
        move.w  %d2,%d5
|@ words 006FD6 3A02
|@ cycles 006FD6 4
at_006FD8:
        add.b   %d1,%d1
|@ words 006FD8 D201
|@ cycles 006FD8 4
at_006FDA:
        bcc.w   at_006FE0
|@ words 006FDA 6400 0004
|@ cycles 006FDA 10 t
|@ cycles 006FDA 12 n
at_006FDE:
        clr.w   %d5
|@ words 006FDE 4245
|@ cycles 006FDE 4
at_006FE0:
        move.b  (%a0)+,%d5
|@ words 006FE0 1A18
|@ cycles 006FE0 8
at_006FE2:
        move.l  %d5,(%a6)
|@ words 006FE2 2C85
|@ cycles 006FE2 12
at_006FE4:
        add.l   %d0,%d5
|@ words 006FE4 DA80
|@ cycles 006FE4 6
at_006FE6:
        andi.w  #0xff31,%d4
|@ words 006FE6 0244 FF31
|@ cycles 006FE6 8
at_006FEA:
        add.b   %d1,%d1
|@ words 006FEA D201
|@ cycles 006FEA 4
at_006FEC:
        bcc.w   at_006FF2
|@ words 006FEC 6400 0004
|@ cycles 006FEC 10 t
|@ cycles 006FEC 12 n
at_006FF0:
        addq.w  #2,%d4
|@ words 006FF0 5444
|@ cycles 006FF0 4
at_006FF2:
        move.w  %d4,%d5
|@ words 006FF2 3A04
|@ cycles 006FF2 4
at_006FF4:
        move.l  %d5,(%a6)
|@ words 006FF4 2C85
|@ cycles 006FF4 12
at_006FF6:
        add.l   %d0,%d5
|@ words 006FF6 DA80
|@ cycles 006FF6 6
| tile step 4 from the end: a column of 5 tiles starts here
at_006FF8:
        dbf     %d3,at_007000
|@ words 006FF8 51CB 0006
|@ cycles 006FF8 10 t
|@ cycles 006FF8 14 x
at_006FFC:
        move.b  (%a2)+,%d1
|@ words 006FFC 121A
|@ cycles 006FFC 8
at_006FFE:
        moveq   #3,%d3
|@ words 006FFE 7603
|@ cycles 006FFE 4
at_007000:
        move.w  %d2,%d5
|@ words 007000 3A02
|@ cycles 007000 4
at_007002:
        add.b   %d1,%d1
|@ words 007002 D201
|@ cycles 007002 4
at_007004:
        bcc.w   at_00700A
|@ words 007004 6400 0004
|@ cycles 007004 10 t
|@ cycles 007004 12 n
at_007008:
        clr.w   %d5
|@ words 007008 4245
|@ cycles 007008 4
at_00700A:
        move.b  (%a0)+,%d5
|@ words 00700A 1A18
|@ cycles 00700A 8
at_00700C:
        move.l  %d5,(%a6)
|@ words 00700C 2C85
|@ cycles 00700C 12
at_00700E:
        add.l   %d0,%d5
|@ words 00700E DA80
|@ cycles 00700E 6
at_007010:
        andi.w  #0xff31,%d4
|@ words 007010 0244 FF31
|@ cycles 007010 8
at_007014:
        add.b   %d1,%d1
|@ words 007014 D201
|@ cycles 007014 4
at_007016:
        bcc.w   at_00701C
|@ words 007016 6400 0004
|@ cycles 007016 10 t
|@ cycles 007016 12 n
at_00701A:
        addq.w  #2,%d4
|@ words 00701A 5444
|@ cycles 00701A 4
at_00701C:
        move.w  %d4,%d5
|@ words 00701C 3A04
|@ cycles 00701C 4
at_00701E:
        move.l  %d5,(%a6)
|@ words 00701E 2C85
|@ cycles 00701E 12
at_007020:
        add.l   %d0,%d5
|@ words 007020 DA80
|@ cycles 007020 6
| tile step 3 from the end: a column of 4 tiles starts here
at_007022:
        dbf     %d3,at_00702A
|@ words 007022 51CB 0006
|@ cycles 007022 10 t
|@ cycles 007022 14 x
at_007026:
        move.b  (%a2)+,%d1
|@ words 007026 121A
|@ cycles 007026 8
at_007028:
        moveq   #3,%d3
|@ words 007028 7603
|@ cycles 007028 4
at_00702A:
        move.w  %d2,%d5
|@ words 00702A 3A02
|@ cycles 00702A 4
at_00702C:
        add.b   %d1,%d1
|@ words 00702C D201
|@ cycles 00702C 4
at_00702E:
        bcc.w   at_007034
|@ words 00702E 6400 0004
|@ cycles 00702E 10 t
|@ cycles 00702E 12 n
at_007032:
        clr.w   %d5
|@ words 007032 4245
|@ cycles 007032 4
at_007034:
        move.b  (%a0)+,%d5
|@ words 007034 1A18
|@ cycles 007034 8
at_007036:
        move.l  %d5,(%a6)
|@ words 007036 2C85
|@ cycles 007036 12
at_007038:
        add.l   %d0,%d5
|@ words 007038 DA80
|@ cycles 007038 6
at_00703A:
        andi.w  #0xff31,%d4
|@ words 00703A 0244 FF31
|@ cycles 00703A 8
at_00703E:
        add.b   %d1,%d1
|@ words 00703E D201
|@ cycles 00703E 4
at_007040:
        bcc.w   at_007046
|@ words 007040 6400 0004
|@ cycles 007040 10 t
|@ cycles 007040 12 n
at_007044:
        addq.w  #2,%d4
|@ words 007044 5444
|@ cycles 007044 4
at_007046:
        move.w  %d4,%d5
|@ words 007046 3A04
|@ cycles 007046 4
at_007048:
        move.l  %d5,(%a6)
|@ words 007048 2C85
|@ cycles 007048 12
at_00704A:
        add.l   %d0,%d5
|@ words 00704A DA80
|@ cycles 00704A 6
| tile step 2 from the end: a column of 3 tiles starts here
at_00704C:
        dbf     %d3,at_007054
|@ words 00704C 51CB 0006
|@ cycles 00704C 10 t
|@ cycles 00704C 14 x
at_007050:
        move.b  (%a2)+,%d1
|@ words 007050 121A
|@ cycles 007050 8
at_007052:
        moveq   #3,%d3
|@ words 007052 7603
|@ cycles 007052 4
at_007054:
        move.w  %d2,%d5
|@ words 007054 3A02
|@ cycles 007054 4
at_007056:
        add.b   %d1,%d1
|@ words 007056 D201
|@ cycles 007056 4
at_007058:
        bcc.w   at_00705E
|@ words 007058 6400 0004
|@ cycles 007058 10 t
|@ cycles 007058 12 n
at_00705C:
        clr.w   %d5
|@ words 00705C 4245
|@ cycles 00705C 4
at_00705E:
        move.b  (%a0)+,%d5
|@ words 00705E 1A18
|@ cycles 00705E 8
at_007060:
        move.l  %d5,(%a6)
|@ words 007060 2C85
|@ cycles 007060 12
at_007062:
        add.l   %d0,%d5
|@ words 007062 DA80
|@ cycles 007062 6
at_007064:
        andi.w  #0xff31,%d4
|@ words 007064 0244 FF31
|@ cycles 007064 8
at_007068:
        add.b   %d1,%d1
|@ words 007068 D201
|@ cycles 007068 4
at_00706A:
        bcc.w   at_007070
|@ words 00706A 6400 0004
|@ cycles 00706A 10 t
|@ cycles 00706A 12 n
at_00706E:
        addq.w  #2,%d4
|@ words 00706E 5444
|@ cycles 00706E 4
at_007070:
        move.w  %d4,%d5
|@ words 007070 3A04
|@ cycles 007070 4
at_007072:
        move.l  %d5,(%a6)
|@ words 007072 2C85
|@ cycles 007072 12
at_007074:
        add.l   %d0,%d5
|@ words 007074 DA80
|@ cycles 007074 6
| tile step 1 from the end: a column of 2 tiles starts here
at_007076:
        dbf     %d3,at_00707E
|@ words 007076 51CB 0006
|@ cycles 007076 10 t
|@ cycles 007076 14 x
at_00707A:
        move.b  (%a2)+,%d1
|@ words 00707A 121A
|@ cycles 00707A 8
at_00707C:
        moveq   #3,%d3
|@ words 00707C 7603
|@ cycles 00707C 4
at_00707E:
        move.w  %d2,%d5
|@ words 00707E 3A02
|@ cycles 00707E 4
at_007080:
        add.b   %d1,%d1
|@ words 007080 D201
|@ cycles 007080 4
at_007082:
        bcc.w   at_007088
|@ words 007082 6400 0004
|@ cycles 007082 10 t
|@ cycles 007082 12 n
at_007086:
        clr.w   %d5
|@ words 007086 4245
|@ cycles 007086 4
at_007088:
        move.b  (%a0)+,%d5
|@ words 007088 1A18
|@ cycles 007088 8
at_00708A:
        move.l  %d5,(%a6)
|@ words 00708A 2C85
|@ cycles 00708A 12
at_00708C:
        add.l   %d0,%d5
|@ words 00708C DA80
|@ cycles 00708C 6
at_00708E:
        andi.w  #0xff31,%d4
|@ words 00708E 0244 FF31
|@ cycles 00708E 8
at_007092:
        add.b   %d1,%d1
|@ words 007092 D201
|@ cycles 007092 4
at_007094:
        bcc.w   at_00709A
|@ words 007094 6400 0004
|@ cycles 007094 10 t
|@ cycles 007094 12 n
at_007098:
        addq.w  #2,%d4
|@ words 007098 5444
|@ cycles 007098 4
at_00709A:
        move.w  %d4,%d5
|@ words 00709A 3A04
|@ cycles 00709A 4
at_00709C:
        move.l  %d5,(%a6)
|@ words 00709C 2C85
|@ cycles 00709C 12
at_00709E:
        add.l   %d0,%d5
|@ words 00709E DA80
|@ cycles 00709E 6
| tile step 0 from the end: a column of 1 tile starts here
at_0070A0:
        dbf     %d3,at_0070A8
|@ words 0070A0 51CB 0006
|@ cycles 0070A0 10 t
|@ cycles 0070A0 14 x
at_0070A4:
        move.b  (%a2)+,%d1
|@ words 0070A4 121A
|@ cycles 0070A4 8
at_0070A6:
        moveq   #3,%d3
|@ words 0070A6 7603
|@ cycles 0070A6 4
at_0070A8:
        move.w  %d2,%d5
|@ words 0070A8 3A02
|@ cycles 0070A8 4
at_0070AA:
        add.b   %d1,%d1
|@ words 0070AA D201
|@ cycles 0070AA 4
at_0070AC:
        bcc.w   at_0070B2
|@ words 0070AC 6400 0004
|@ cycles 0070AC 10 t
|@ cycles 0070AC 12 n
at_0070B0:
        clr.w   %d5
|@ words 0070B0 4245
|@ cycles 0070B0 4
at_0070B2:
        move.b  (%a0)+,%d5
|@ words 0070B2 1A18
|@ cycles 0070B2 8
at_0070B4:
        move.l  %d5,(%a6)
|@ words 0070B4 2C85
|@ cycles 0070B4 12
at_0070B6:
        add.l   %d0,%d5
|@ words 0070B6 DA80
|@ cycles 0070B6 6
at_0070B8:
        andi.w  #0xff31,%d4
|@ words 0070B8 0244 FF31
|@ cycles 0070B8 8
at_0070BC:
        add.b   %d1,%d1
|@ words 0070BC D201
|@ cycles 0070BC 4
at_0070BE:
        bcc.w   at_0070C4
|@ words 0070BE 6400 0004
|@ cycles 0070BE 10 t
|@ cycles 0070BE 12 n
at_0070C2:
        addq.w  #2,%d4
|@ words 0070C2 5444
|@ cycles 0070C2 4
at_0070C4:
        move.w  %d4,%d5
|@ words 0070C4 3A04
|@ cycles 0070C4 4
at_0070C6:
        move.l  %d5,(%a6)
|@ words 0070C6 2C85
|@ cycles 0070C6 12
at_0070C8:
        add.l   %d0,%d5
|@ words 0070C8 DA80
|@ cycles 0070C8 6
| column end: the tail blanks the rest of the sprite unless byte +13 is $FF
at_0070CA:
        moveq   #1,%d6
|@ words 0070CA 7C01
|@ cycles 0070CA 4
at_0070CC:
        add.b   13(%a4),%d6                     | D6 := 1 + byte +13 for the tail
|@ words 0070CC DC2C 000D
|@ cycles 0070CC 12
at_0070D0:
        bcs.w   at_0070D8                       | $FF: no tail
|@ words 0070D0 6500 0006
|@ cycles 0070D0 10 t
|@ cycles 0070D0 12 n
at_0070D4:
        jsr     0x712e.w                        | sprite_column_writer_tail
|@ words 0070D4 4EB8 712E
|@ cycles 0070D4 18
|@ chosen 0070D4 2 : the JSR's 4-byte form; absolute short, as the other column writers call the tail
at_0070D8:
        addq.w  #1,-2462(%a5)                   | the tail returns here; sprite_table_index
|@ words 0070D8 526D F662
|@ cycles 0070D8 16
at_0070DC:
        subi.l  #0x00400000,%d5                 | the sprite before: right to left
|@ words 0070DC 0485 0040 0000
|@ cycles 0070DC 16
at_0070E2:
        dbf     %d7,at_006E22
|@ words 0070E2 51CF FD3E
|@ cycles 0070E2 10 t
|@ cycles 0070E2 14 x
at_0070E6:
        rts                                     | to the caller of the set-up
|@ words 0070E6 4E75
|@ cycles 0070E6 16

| Entries on the second word of a step's 4-byte instructions: the displacement word and the
| next instruction's opcode read as an ORI.B, which rejoins the step.
|@ inside 006E80 006E7E
|@ decode 006E80 "ORI.B #$1A,D6"
|@ cycles 006E80 8
|@ inside 006E8C 006E8A
|@ decode 006E8C "ORI.B #$45,D4"
|@ cycles 006E8C 8
|@ inside 006F0A 006F08
|@ decode 006F0A "ORI.B #$45,D4"
|@ cycles 006F0A 8
|@ inside 006F70 006F6E
|@ decode 006F70 "ORI.B #$44,D4"
|@ cycles 006F70 8
|@ inside 006FC4 006FC2
|@ decode 006FC4 "ORI.B #$44,D4"
|@ cycles 006FC4 8
|@ inside 006FD0 006FCE
|@ decode 006FD0 "ORI.B #$1A,D6"
|@ cycles 006FD0 8
|@ inside 006FDC 006FDA
|@ decode 006FDC "ORI.B #$45,D4"
|@ cycles 006FDC 8
|@ inside 006FFA 006FF8
|@ decode 006FFA "ORI.B #$1A,D6"
|@ cycles 006FFA 8
|@ inside 007006 007004
|@ decode 007006 "ORI.B #$45,D4"
|@ cycles 007006 8
|@ inside 007024 007022
|@ decode 007024 "ORI.B #$1A,D6"
|@ cycles 007024 8
|@ inside 00706C 00706A
|@ decode 00706C "ORI.B #$44,D4"
|@ cycles 00706C 8

| The set-up: one column, then more than one; its counted-together runs.
|@ path 006E00 t to exit = 120 10
|@ path 006E00 n to exit = 154 14
|@ path 006E10 to 006E16 = 18 2
|@ path 006E16 to 006E20 = 56 3
|@ path 006E16 to exit = 82 6
|@ path 006E20 to exit = 26 3
|@ path 006E22 to exit = 22 2
| One tile step: both bits 0 without a flag byte load, with one, both bits 1.
|@ path 006E2A t t t to 006E54 = 98 13
|@ path 006E2A x t t to 006E54 = 114 15
|@ path 006E2A t n n to 006E54 = 110 15
|@ path 006E2A x n n to 006E54 = 126 17
| The column end and the column loop.
|@ path 0070CA n to exit = 46 4                 | the tail called
|@ path 0070CA t to 0070D8 = 26 3
|@ path 0070D8 t to 006E22 = 42 3
|@ path 0070D8 t to exit = 64 5                 | and the loop head run on
|@ path 0070D8 x to exit = 62 4
|@ path 0070CA t x to exit = 88 7               | no tail, the last column
|@ path 0070E2 x to exit = 30 2
| Resumes run to the tail call, every flag bit 0:
| from MOVE.B (A2)+,D1 of step 10 from the end, so D3 = 3 after it;
|@ path 006F00 t t t t t t t t t t t x t t t t t t t t t t t x t t t t t t t t n to exit = 1158 152
| from MOVE.W D2,D5 of step 11 from the end with D3 = 2: flag bytes loaded three steps on, then every fourth;
|@ path 006EDA t t t t t t t t x t t t t t t t t t t t x t t t t t t t t t t t x t t n to exit = 1260 165
| and with byte +13 = $FF, on through the column loop and the loop head.
|@ path 006EDA t t t t t t t t x t t t t t t t t t t t x t t t t t t t t t t t x t t t t to exit = 1304 169
