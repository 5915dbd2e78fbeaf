| sprite_column_writer_11: the tiles of one object into the sprite tile lists of video RAM, one
| hardware sprite per column, with tile numbers built from bytes. The set-up at $005DDE runs
| into the loop head at $005E22, which rounds D5 down to the sprite's first list word and jumps
| through A3 into the sixteen unrolled tile units: a column of n tiles starts at unit 16 - n.
| Each unit writes the tile word (D2's high byte, or $00 when the tile's first flag bit is set,
| above the tile byte from (A0)+) and the attribute word (the object's sprite word with the
| attribute byte from (A1)+ added to its palette byte through sprite_word, + 2 when the second
| flag bit is set). D3 counts the four tiles of a flag byte from (A2)+; D1, D3 and the three
| streams run on from one column to the next. The column end has the common tail fill the rest
| of the sprite's list unless byte 13 of the object is $FF, counts the sprite and moves D5 on
| by one sprite. Entries inside a unit's branch words decode as ORI.Bs and rejoin the unit;
| asserted beside them.

        .section .at_005E22,"ax"
at_005E22:
        andi.l  #0xffc00000,%d5                 | loop head: the sprite's first list word
|@ words 005E22 0285 FFC0 0000
|@ cycles 005E22 14
at_005E28:
        jmp     (%a3)                           | into the unit that starts every column
|@ words 005E28 4ED3
|@ cycles 005E28 8

| tile unit 0: a column of 16 tiles starts here
at_005E2A:
        dbf     %d3,at_005E32                   | flag bits left in D1?
|@ words 005E2A 51CB 0006
|@ cycles 005E2A 10 t
|@ cycles 005E2A 14 x
at_005E2E:
        move.b  (%a2)+,%d1                      | no: the next flag byte, four tiles' worth
|@ words 005E2E 121A
|@ cycles 005E2E 8
at_005E30:
        moveq   #3,%d3
|@ words 005E30 7603
|@ cycles 005E30 4
at_005E32:
        move.w  %d2,%d5                         | the tile word's high byte
|@ words 005E32 3A02
|@ cycles 005E32 4
at_005E34:
        add.b   %d1,%d1                         | first flag bit
|@ words 005E34 D201
|@ cycles 005E34 4
at_005E36:
        bcc.w   at_005E3C
|@ words 005E36 6400 0004
|@ cycles 005E36 10 t
|@ cycles 005E36 12 n
at_005E3A:
        clr.w   %d5                             | set: no high byte
|@ words 005E3A 4245
|@ cycles 005E3A 4
at_005E3C:
        move.b  (%a0)+,%d5                      | the tile byte
|@ words 005E3C 1A18
|@ cycles 005E3C 8
at_005E3E:
        move.l  %d5,(%a6)                       | address, then the tile word
|@ words 005E3E 2C85
|@ cycles 005E3E 12
at_005E40:
        add.l   %d4,%d5                         | next video RAM word
|@ words 005E40 DA84
|@ cycles 005E40 6
at_005E42:
        move.w  14(%a4),-170(%a5)               | sprite_word := the object's sprite word
|@ words 005E42 3B6C 000E FF56
|@ cycles 005E42 20
at_005E48:
        move.b  (%a1)+,%d5                      | the attribute byte
|@ words 005E48 1A19
|@ cycles 005E48 8
at_005E4A:
        add.b   %d5,-170(%a5)                   | onto the palette byte
|@ words 005E4A DB2D FF56
|@ cycles 005E4A 16
at_005E4E:
        move.w  -170(%a5),%d5                   | the attribute word
|@ words 005E4E 3A2D FF56
|@ cycles 005E4E 12
at_005E52:
        add.b   %d1,%d1                         | second flag bit
|@ words 005E52 D201
|@ cycles 005E52 4
at_005E54:
        bcc.w   at_005E5A
|@ words 005E54 6400 0004
|@ cycles 005E54 10 t
|@ cycles 005E54 12 n
at_005E58:
        addq.w  #2,%d5                          | set: the vertical flip
|@ words 005E58 5445
|@ cycles 005E58 4
at_005E5A:
        move.l  %d5,(%a6)                       | address, then the attribute word
|@ words 005E5A 2C85
|@ cycles 005E5A 12
at_005E5C:
        add.l   %d4,%d5                         | next video RAM word
|@ words 005E5C DA84
|@ cycles 005E5C 6
| tile unit 1: a column of 15 tiles starts here
at_005E5E:
        dbf     %d3,at_005E66                   | flag bits left in D1?
|@ words 005E5E 51CB 0006
|@ cycles 005E5E 10 t
|@ cycles 005E5E 14 x
at_005E62:
        move.b  (%a2)+,%d1                      | no: the next flag byte, four tiles' worth
|@ words 005E62 121A
|@ cycles 005E62 8
at_005E64:
        moveq   #3,%d3
|@ words 005E64 7603
|@ cycles 005E64 4
at_005E66:
        move.w  %d2,%d5                         | the tile word's high byte
|@ words 005E66 3A02
|@ cycles 005E66 4
at_005E68:
        add.b   %d1,%d1                         | first flag bit
|@ words 005E68 D201
|@ cycles 005E68 4
at_005E6A:
        bcc.w   at_005E70
|@ words 005E6A 6400 0004
|@ cycles 005E6A 10 t
|@ cycles 005E6A 12 n
at_005E6E:
        clr.w   %d5                             | set: no high byte
|@ words 005E6E 4245
|@ cycles 005E6E 4
at_005E70:
        move.b  (%a0)+,%d5                      | the tile byte
|@ words 005E70 1A18
|@ cycles 005E70 8
at_005E72:
        move.l  %d5,(%a6)                       | address, then the tile word
|@ words 005E72 2C85
|@ cycles 005E72 12
at_005E74:
        add.l   %d4,%d5                         | next video RAM word
|@ words 005E74 DA84
|@ cycles 005E74 6
at_005E76:
        move.w  14(%a4),-170(%a5)               | sprite_word := the object's sprite word
|@ words 005E76 3B6C 000E FF56
|@ cycles 005E76 20
at_005E7C:
        move.b  (%a1)+,%d5                      | the attribute byte
|@ words 005E7C 1A19
|@ cycles 005E7C 8
at_005E7E:
        add.b   %d5,-170(%a5)                   | onto the palette byte
|@ words 005E7E DB2D FF56
|@ cycles 005E7E 16
at_005E82:
        move.w  -170(%a5),%d5                   | the attribute word
|@ words 005E82 3A2D FF56
|@ cycles 005E82 12
at_005E86:
        add.b   %d1,%d1                         | second flag bit
|@ words 005E86 D201
|@ cycles 005E86 4
at_005E88:
        bcc.w   at_005E8E
|@ words 005E88 6400 0004
|@ cycles 005E88 10 t
|@ cycles 005E88 12 n
at_005E8C:
        addq.w  #2,%d5                          | set: the vertical flip
|@ words 005E8C 5445
|@ cycles 005E8C 4
at_005E8E:
        move.l  %d5,(%a6)                       | address, then the attribute word
|@ words 005E8E 2C85
|@ cycles 005E8E 12
at_005E90:
        add.l   %d4,%d5                         | next video RAM word
|@ words 005E90 DA84
|@ cycles 005E90 6
| tile unit 2: a column of 14 tiles starts here
at_005E92:
        dbf     %d3,at_005E9A                   | flag bits left in D1?
|@ words 005E92 51CB 0006
|@ cycles 005E92 10 t
|@ cycles 005E92 14 x
at_005E96:
        move.b  (%a2)+,%d1                      | no: the next flag byte, four tiles' worth
|@ words 005E96 121A
|@ cycles 005E96 8
at_005E98:
        moveq   #3,%d3
|@ words 005E98 7603
|@ cycles 005E98 4
at_005E9A:
        move.w  %d2,%d5                         | the tile word's high byte
|@ words 005E9A 3A02
|@ cycles 005E9A 4
at_005E9C:
        add.b   %d1,%d1                         | first flag bit
|@ words 005E9C D201
|@ cycles 005E9C 4
at_005E9E:
        bcc.w   at_005EA4
|@ words 005E9E 6400 0004
|@ cycles 005E9E 10 t
|@ cycles 005E9E 12 n
at_005EA2:
        clr.w   %d5                             | set: no high byte
|@ words 005EA2 4245
|@ cycles 005EA2 4
at_005EA4:
        move.b  (%a0)+,%d5                      | the tile byte
|@ words 005EA4 1A18
|@ cycles 005EA4 8
at_005EA6:
        move.l  %d5,(%a6)                       | address, then the tile word
|@ words 005EA6 2C85
|@ cycles 005EA6 12
at_005EA8:
        add.l   %d4,%d5                         | next video RAM word
|@ words 005EA8 DA84
|@ cycles 005EA8 6
at_005EAA:
        move.w  14(%a4),-170(%a5)               | sprite_word := the object's sprite word
|@ words 005EAA 3B6C 000E FF56
|@ cycles 005EAA 20
at_005EB0:
        move.b  (%a1)+,%d5                      | the attribute byte
|@ words 005EB0 1A19
|@ cycles 005EB0 8
at_005EB2:
        add.b   %d5,-170(%a5)                   | onto the palette byte
|@ words 005EB2 DB2D FF56
|@ cycles 005EB2 16
at_005EB6:
        move.w  -170(%a5),%d5                   | the attribute word
|@ words 005EB6 3A2D FF56
|@ cycles 005EB6 12
at_005EBA:
        add.b   %d1,%d1                         | second flag bit
|@ words 005EBA D201
|@ cycles 005EBA 4
at_005EBC:
        bcc.w   at_005EC2
|@ words 005EBC 6400 0004
|@ cycles 005EBC 10 t
|@ cycles 005EBC 12 n
at_005EC0:
        addq.w  #2,%d5                          | set: the vertical flip
|@ words 005EC0 5445
|@ cycles 005EC0 4
at_005EC2:
        move.l  %d5,(%a6)                       | address, then the attribute word
|@ words 005EC2 2C85
|@ cycles 005EC2 12
at_005EC4:
        add.l   %d4,%d5                         | next video RAM word
|@ words 005EC4 DA84
|@ cycles 005EC4 6
| tile unit 3: a column of 13 tiles starts here
at_005EC6:
        dbf     %d3,at_005ECE                   | flag bits left in D1?
|@ words 005EC6 51CB 0006
|@ cycles 005EC6 10 t
|@ cycles 005EC6 14 x
|@ inside 005EC8 005EC6
|@ decode 005EC8 "ORI.B #$1A,D6"
|@ cycles 005EC8 8
at_005ECA:
        move.b  (%a2)+,%d1                      | no: the next flag byte, four tiles' worth
|@ words 005ECA 121A
|@ cycles 005ECA 8
at_005ECC:
        moveq   #3,%d3
|@ words 005ECC 7603
|@ cycles 005ECC 4
at_005ECE:
        move.w  %d2,%d5                         | the tile word's high byte
|@ words 005ECE 3A02
|@ cycles 005ECE 4
at_005ED0:
        add.b   %d1,%d1                         | first flag bit
|@ words 005ED0 D201
|@ cycles 005ED0 4
at_005ED2:
        bcc.w   at_005ED8
|@ words 005ED2 6400 0004
|@ cycles 005ED2 10 t
|@ cycles 005ED2 12 n
at_005ED6:
        clr.w   %d5                             | set: no high byte
|@ words 005ED6 4245
|@ cycles 005ED6 4
at_005ED8:
        move.b  (%a0)+,%d5                      | the tile byte
|@ words 005ED8 1A18
|@ cycles 005ED8 8
at_005EDA:
        move.l  %d5,(%a6)                       | address, then the tile word
|@ words 005EDA 2C85
|@ cycles 005EDA 12
at_005EDC:
        add.l   %d4,%d5                         | next video RAM word
|@ words 005EDC DA84
|@ cycles 005EDC 6
at_005EDE:
        move.w  14(%a4),-170(%a5)               | sprite_word := the object's sprite word
|@ words 005EDE 3B6C 000E FF56
|@ cycles 005EDE 20
at_005EE4:
        move.b  (%a1)+,%d5                      | the attribute byte
|@ words 005EE4 1A19
|@ cycles 005EE4 8
at_005EE6:
        add.b   %d5,-170(%a5)                   | onto the palette byte
|@ words 005EE6 DB2D FF56
|@ cycles 005EE6 16
at_005EEA:
        move.w  -170(%a5),%d5                   | the attribute word
|@ words 005EEA 3A2D FF56
|@ cycles 005EEA 12
at_005EEE:
        add.b   %d1,%d1                         | second flag bit
|@ words 005EEE D201
|@ cycles 005EEE 4
at_005EF0:
        bcc.w   at_005EF6
|@ words 005EF0 6400 0004
|@ cycles 005EF0 10 t
|@ cycles 005EF0 12 n
|@ inside 005EF2 005EF0
|@ decode 005EF2 "ORI.B #$45,D4"
|@ cycles 005EF2 8
at_005EF4:
        addq.w  #2,%d5                          | set: the vertical flip
|@ words 005EF4 5445
|@ cycles 005EF4 4
at_005EF6:
        move.l  %d5,(%a6)                       | address, then the attribute word
|@ words 005EF6 2C85
|@ cycles 005EF6 12
at_005EF8:
        add.l   %d4,%d5                         | next video RAM word
|@ words 005EF8 DA84
|@ cycles 005EF8 6
| tile unit 4: a column of 12 tiles starts here
at_005EFA:
        dbf     %d3,at_005F02                   | flag bits left in D1?
|@ words 005EFA 51CB 0006
|@ cycles 005EFA 10 t
|@ cycles 005EFA 14 x
at_005EFE:
        move.b  (%a2)+,%d1                      | no: the next flag byte, four tiles' worth
|@ words 005EFE 121A
|@ cycles 005EFE 8
at_005F00:
        moveq   #3,%d3
|@ words 005F00 7603
|@ cycles 005F00 4
at_005F02:
        move.w  %d2,%d5                         | the tile word's high byte
|@ words 005F02 3A02
|@ cycles 005F02 4
at_005F04:
        add.b   %d1,%d1                         | first flag bit
|@ words 005F04 D201
|@ cycles 005F04 4
at_005F06:
        bcc.w   at_005F0C
|@ words 005F06 6400 0004
|@ cycles 005F06 10 t
|@ cycles 005F06 12 n
at_005F0A:
        clr.w   %d5                             | set: no high byte
|@ words 005F0A 4245
|@ cycles 005F0A 4
at_005F0C:
        move.b  (%a0)+,%d5                      | the tile byte
|@ words 005F0C 1A18
|@ cycles 005F0C 8
at_005F0E:
        move.l  %d5,(%a6)                       | address, then the tile word
|@ words 005F0E 2C85
|@ cycles 005F0E 12
at_005F10:
        add.l   %d4,%d5                         | next video RAM word
|@ words 005F10 DA84
|@ cycles 005F10 6
at_005F12:
        move.w  14(%a4),-170(%a5)               | sprite_word := the object's sprite word
|@ words 005F12 3B6C 000E FF56
|@ cycles 005F12 20
at_005F18:
        move.b  (%a1)+,%d5                      | the attribute byte
|@ words 005F18 1A19
|@ cycles 005F18 8
at_005F1A:
        add.b   %d5,-170(%a5)                   | onto the palette byte
|@ words 005F1A DB2D FF56
|@ cycles 005F1A 16
at_005F1E:
        move.w  -170(%a5),%d5                   | the attribute word
|@ words 005F1E 3A2D FF56
|@ cycles 005F1E 12
at_005F22:
        add.b   %d1,%d1                         | second flag bit
|@ words 005F22 D201
|@ cycles 005F22 4
at_005F24:
        bcc.w   at_005F2A
|@ words 005F24 6400 0004
|@ cycles 005F24 10 t
|@ cycles 005F24 12 n
|@ inside 005F26 005F24
|@ decode 005F26 "ORI.B #$45,D4"
|@ cycles 005F26 8
at_005F28:
        addq.w  #2,%d5                          | set: the vertical flip
|@ words 005F28 5445
|@ cycles 005F28 4
at_005F2A:
        move.l  %d5,(%a6)                       | address, then the attribute word
|@ words 005F2A 2C85
|@ cycles 005F2A 12
at_005F2C:
        add.l   %d4,%d5                         | next video RAM word
|@ words 005F2C DA84
|@ cycles 005F2C 6
| tile unit 5: a column of 11 tiles starts here
at_005F2E:
        dbf     %d3,at_005F36                   | flag bits left in D1?
|@ words 005F2E 51CB 0006
|@ cycles 005F2E 10 t
|@ cycles 005F2E 14 x
|@ inside 005F30 005F2E
|@ decode 005F30 "ORI.B #$1A,D6"
|@ cycles 005F30 8
at_005F32:
        move.b  (%a2)+,%d1                      | no: the next flag byte, four tiles' worth
|@ words 005F32 121A
|@ cycles 005F32 8
at_005F34:
        moveq   #3,%d3
|@ words 005F34 7603
|@ cycles 005F34 4
at_005F36:
        move.w  %d2,%d5                         | the tile word's high byte
|@ words 005F36 3A02
|@ cycles 005F36 4
at_005F38:
        add.b   %d1,%d1                         | first flag bit
|@ words 005F38 D201
|@ cycles 005F38 4
at_005F3A:
        bcc.w   at_005F40
|@ words 005F3A 6400 0004
|@ cycles 005F3A 10 t
|@ cycles 005F3A 12 n
|@ inside 005F3C 005F3A
|@ decode 005F3C "ORI.B #$45,D4"
|@ cycles 005F3C 8
at_005F3E:
        clr.w   %d5                             | set: no high byte
|@ words 005F3E 4245
|@ cycles 005F3E 4
at_005F40:
        move.b  (%a0)+,%d5                      | the tile byte
|@ words 005F40 1A18
|@ cycles 005F40 8
at_005F42:
        move.l  %d5,(%a6)                       | address, then the tile word
|@ words 005F42 2C85
|@ cycles 005F42 12
at_005F44:
        add.l   %d4,%d5                         | next video RAM word
|@ words 005F44 DA84
|@ cycles 005F44 6
at_005F46:
        move.w  14(%a4),-170(%a5)               | sprite_word := the object's sprite word
|@ words 005F46 3B6C 000E FF56
|@ cycles 005F46 20
at_005F4C:
        move.b  (%a1)+,%d5                      | the attribute byte
|@ words 005F4C 1A19
|@ cycles 005F4C 8
at_005F4E:
        add.b   %d5,-170(%a5)                   | onto the palette byte
|@ words 005F4E DB2D FF56
|@ cycles 005F4E 16
at_005F52:
        move.w  -170(%a5),%d5                   | the attribute word
|@ words 005F52 3A2D FF56
|@ cycles 005F52 12
at_005F56:
        add.b   %d1,%d1                         | second flag bit
|@ words 005F56 D201
|@ cycles 005F56 4
at_005F58:
        bcc.w   at_005F5E
|@ words 005F58 6400 0004
|@ cycles 005F58 10 t
|@ cycles 005F58 12 n
|@ inside 005F5A 005F58
|@ decode 005F5A "ORI.B #$45,D4"
|@ cycles 005F5A 8
at_005F5C:
        addq.w  #2,%d5                          | set: the vertical flip
|@ words 005F5C 5445
|@ cycles 005F5C 4
at_005F5E:
        move.l  %d5,(%a6)                       | address, then the attribute word
|@ words 005F5E 2C85
|@ cycles 005F5E 12
at_005F60:
        add.l   %d4,%d5                         | next video RAM word
|@ words 005F60 DA84
|@ cycles 005F60 6
| tile unit 6: a column of 10 tiles starts here
at_005F62:
        dbf     %d3,at_005F6A                   | flag bits left in D1?
|@ words 005F62 51CB 0006
|@ cycles 005F62 10 t
|@ cycles 005F62 14 x
at_005F66:
        move.b  (%a2)+,%d1                      | no: the next flag byte, four tiles' worth
|@ words 005F66 121A
|@ cycles 005F66 8
at_005F68:
        moveq   #3,%d3
|@ words 005F68 7603
|@ cycles 005F68 4
at_005F6A:
        move.w  %d2,%d5                         | the tile word's high byte
|@ words 005F6A 3A02
|@ cycles 005F6A 4
at_005F6C:
        add.b   %d1,%d1                         | first flag bit
|@ words 005F6C D201
|@ cycles 005F6C 4
at_005F6E:
        bcc.w   at_005F74
|@ words 005F6E 6400 0004
|@ cycles 005F6E 10 t
|@ cycles 005F6E 12 n
at_005F72:
        clr.w   %d5                             | set: no high byte
|@ words 005F72 4245
|@ cycles 005F72 4
at_005F74:
        move.b  (%a0)+,%d5                      | the tile byte
|@ words 005F74 1A18
|@ cycles 005F74 8
at_005F76:
        move.l  %d5,(%a6)                       | address, then the tile word
|@ words 005F76 2C85
|@ cycles 005F76 12
at_005F78:
        add.l   %d4,%d5                         | next video RAM word
|@ words 005F78 DA84
|@ cycles 005F78 6
at_005F7A:
        move.w  14(%a4),-170(%a5)               | sprite_word := the object's sprite word
|@ words 005F7A 3B6C 000E FF56
|@ cycles 005F7A 20
at_005F80:
        move.b  (%a1)+,%d5                      | the attribute byte
|@ words 005F80 1A19
|@ cycles 005F80 8
at_005F82:
        add.b   %d5,-170(%a5)                   | onto the palette byte
|@ words 005F82 DB2D FF56
|@ cycles 005F82 16
at_005F86:
        move.w  -170(%a5),%d5                   | the attribute word
|@ words 005F86 3A2D FF56
|@ cycles 005F86 12
at_005F8A:
        add.b   %d1,%d1                         | second flag bit
|@ words 005F8A D201
|@ cycles 005F8A 4
at_005F8C:
        bcc.w   at_005F92
|@ words 005F8C 6400 0004
|@ cycles 005F8C 10 t
|@ cycles 005F8C 12 n
at_005F90:
        addq.w  #2,%d5                          | set: the vertical flip
|@ words 005F90 5445
|@ cycles 005F90 4
at_005F92:
        move.l  %d5,(%a6)                       | address, then the attribute word
|@ words 005F92 2C85
|@ cycles 005F92 12
at_005F94:
        add.l   %d4,%d5                         | next video RAM word
|@ words 005F94 DA84
|@ cycles 005F94 6
| tile unit 7: a column of 9 tiles starts here
at_005F96:
        dbf     %d3,at_005F9E                   | flag bits left in D1?
|@ words 005F96 51CB 0006
|@ cycles 005F96 10 t
|@ cycles 005F96 14 x
at_005F9A:
        move.b  (%a2)+,%d1                      | no: the next flag byte, four tiles' worth
|@ words 005F9A 121A
|@ cycles 005F9A 8
at_005F9C:
        moveq   #3,%d3
|@ words 005F9C 7603
|@ cycles 005F9C 4
at_005F9E:
        move.w  %d2,%d5                         | the tile word's high byte
|@ words 005F9E 3A02
|@ cycles 005F9E 4
at_005FA0:
        add.b   %d1,%d1                         | first flag bit
|@ words 005FA0 D201
|@ cycles 005FA0 4
at_005FA2:
        bcc.w   at_005FA8
|@ words 005FA2 6400 0004
|@ cycles 005FA2 10 t
|@ cycles 005FA2 12 n
at_005FA6:
        clr.w   %d5                             | set: no high byte
|@ words 005FA6 4245
|@ cycles 005FA6 4
at_005FA8:
        move.b  (%a0)+,%d5                      | the tile byte
|@ words 005FA8 1A18
|@ cycles 005FA8 8
at_005FAA:
        move.l  %d5,(%a6)                       | address, then the tile word
|@ words 005FAA 2C85
|@ cycles 005FAA 12
at_005FAC:
        add.l   %d4,%d5                         | next video RAM word
|@ words 005FAC DA84
|@ cycles 005FAC 6
at_005FAE:
        move.w  14(%a4),-170(%a5)               | sprite_word := the object's sprite word
|@ words 005FAE 3B6C 000E FF56
|@ cycles 005FAE 20
at_005FB4:
        move.b  (%a1)+,%d5                      | the attribute byte
|@ words 005FB4 1A19
|@ cycles 005FB4 8
at_005FB6:
        add.b   %d5,-170(%a5)                   | onto the palette byte
|@ words 005FB6 DB2D FF56
|@ cycles 005FB6 16
at_005FBA:
        move.w  -170(%a5),%d5                   | the attribute word
|@ words 005FBA 3A2D FF56
|@ cycles 005FBA 12
at_005FBE:
        add.b   %d1,%d1                         | second flag bit
|@ words 005FBE D201
|@ cycles 005FBE 4
at_005FC0:
        bcc.w   at_005FC6
|@ words 005FC0 6400 0004
|@ cycles 005FC0 10 t
|@ cycles 005FC0 12 n
at_005FC4:
        addq.w  #2,%d5                          | set: the vertical flip
|@ words 005FC4 5445
|@ cycles 005FC4 4
at_005FC6:
        move.l  %d5,(%a6)                       | address, then the attribute word
|@ words 005FC6 2C85
|@ cycles 005FC6 12
at_005FC8:
        add.l   %d4,%d5                         | next video RAM word
|@ words 005FC8 DA84
|@ cycles 005FC8 6
| tile unit 8: a column of 8 tiles starts here
at_005FCA:
        dbf     %d3,at_005FD2                   | flag bits left in D1?
|@ words 005FCA 51CB 0006
|@ cycles 005FCA 10 t
|@ cycles 005FCA 14 x
|@ inside 005FCC 005FCA
|@ decode 005FCC "ORI.B #$1A,D6"
|@ cycles 005FCC 8
at_005FCE:
        move.b  (%a2)+,%d1                      | no: the next flag byte, four tiles' worth
|@ words 005FCE 121A
|@ cycles 005FCE 8
at_005FD0:
        moveq   #3,%d3
|@ words 005FD0 7603
|@ cycles 005FD0 4
at_005FD2:
        move.w  %d2,%d5                         | the tile word's high byte
|@ words 005FD2 3A02
|@ cycles 005FD2 4
at_005FD4:
        add.b   %d1,%d1                         | first flag bit
|@ words 005FD4 D201
|@ cycles 005FD4 4
at_005FD6:
        bcc.w   at_005FDC
|@ words 005FD6 6400 0004
|@ cycles 005FD6 10 t
|@ cycles 005FD6 12 n
|@ inside 005FD8 005FD6
|@ decode 005FD8 "ORI.B #$45,D4"
|@ cycles 005FD8 8
at_005FDA:
        clr.w   %d5                             | set: no high byte
|@ words 005FDA 4245
|@ cycles 005FDA 4
at_005FDC:
        move.b  (%a0)+,%d5                      | the tile byte
|@ words 005FDC 1A18
|@ cycles 005FDC 8
at_005FDE:
        move.l  %d5,(%a6)                       | address, then the tile word
|@ words 005FDE 2C85
|@ cycles 005FDE 12
at_005FE0:
        add.l   %d4,%d5                         | next video RAM word
|@ words 005FE0 DA84
|@ cycles 005FE0 6
at_005FE2:
        move.w  14(%a4),-170(%a5)               | sprite_word := the object's sprite word
|@ words 005FE2 3B6C 000E FF56
|@ cycles 005FE2 20
at_005FE8:
        move.b  (%a1)+,%d5                      | the attribute byte
|@ words 005FE8 1A19
|@ cycles 005FE8 8
at_005FEA:
        add.b   %d5,-170(%a5)                   | onto the palette byte
|@ words 005FEA DB2D FF56
|@ cycles 005FEA 16
at_005FEE:
        move.w  -170(%a5),%d5                   | the attribute word
|@ words 005FEE 3A2D FF56
|@ cycles 005FEE 12
at_005FF2:
        add.b   %d1,%d1                         | second flag bit
|@ words 005FF2 D201
|@ cycles 005FF2 4
at_005FF4:
        bcc.w   at_005FFA
|@ words 005FF4 6400 0004
|@ cycles 005FF4 10 t
|@ cycles 005FF4 12 n
|@ inside 005FF6 005FF4
|@ decode 005FF6 "ORI.B #$45,D4"
|@ cycles 005FF6 8
at_005FF8:
        addq.w  #2,%d5                          | set: the vertical flip
|@ words 005FF8 5445
|@ cycles 005FF8 4
at_005FFA:
        move.l  %d5,(%a6)                       | address, then the attribute word
|@ words 005FFA 2C85
|@ cycles 005FFA 12
at_005FFC:
        add.l   %d4,%d5                         | next video RAM word
|@ words 005FFC DA84
|@ cycles 005FFC 6
| tile unit 9: a column of 7 tiles starts here
at_005FFE:
        dbf     %d3,at_006006                   | flag bits left in D1?
|@ words 005FFE 51CB 0006
|@ cycles 005FFE 10 t
|@ cycles 005FFE 14 x
|@ inside 006000 005FFE
|@ decode 006000 "ORI.B #$1A,D6"
|@ cycles 006000 8
at_006002:
        move.b  (%a2)+,%d1                      | no: the next flag byte, four tiles' worth
|@ words 006002 121A
|@ cycles 006002 8
at_006004:
        moveq   #3,%d3
|@ words 006004 7603
|@ cycles 006004 4
at_006006:
        move.w  %d2,%d5                         | the tile word's high byte
|@ words 006006 3A02
|@ cycles 006006 4
at_006008:
        add.b   %d1,%d1                         | first flag bit
|@ words 006008 D201
|@ cycles 006008 4
at_00600A:
        bcc.w   at_006010
|@ words 00600A 6400 0004
|@ cycles 00600A 10 t
|@ cycles 00600A 12 n
|@ inside 00600C 00600A
|@ decode 00600C "ORI.B #$45,D4"
|@ cycles 00600C 8
at_00600E:
        clr.w   %d5                             | set: no high byte
|@ words 00600E 4245
|@ cycles 00600E 4
at_006010:
        move.b  (%a0)+,%d5                      | the tile byte
|@ words 006010 1A18
|@ cycles 006010 8
at_006012:
        move.l  %d5,(%a6)                       | address, then the tile word
|@ words 006012 2C85
|@ cycles 006012 12
at_006014:
        add.l   %d4,%d5                         | next video RAM word
|@ words 006014 DA84
|@ cycles 006014 6
at_006016:
        move.w  14(%a4),-170(%a5)               | sprite_word := the object's sprite word
|@ words 006016 3B6C 000E FF56
|@ cycles 006016 20
at_00601C:
        move.b  (%a1)+,%d5                      | the attribute byte
|@ words 00601C 1A19
|@ cycles 00601C 8
at_00601E:
        add.b   %d5,-170(%a5)                   | onto the palette byte
|@ words 00601E DB2D FF56
|@ cycles 00601E 16
at_006022:
        move.w  -170(%a5),%d5                   | the attribute word
|@ words 006022 3A2D FF56
|@ cycles 006022 12
at_006026:
        add.b   %d1,%d1                         | second flag bit
|@ words 006026 D201
|@ cycles 006026 4
at_006028:
        bcc.w   at_00602E
|@ words 006028 6400 0004
|@ cycles 006028 10 t
|@ cycles 006028 12 n
at_00602C:
        addq.w  #2,%d5                          | set: the vertical flip
|@ words 00602C 5445
|@ cycles 00602C 4
at_00602E:
        move.l  %d5,(%a6)                       | address, then the attribute word
|@ words 00602E 2C85
|@ cycles 00602E 12
at_006030:
        add.l   %d4,%d5                         | next video RAM word
|@ words 006030 DA84
|@ cycles 006030 6
| tile unit 10: a column of 6 tiles starts here
at_006032:
        dbf     %d3,at_00603A                   | flag bits left in D1?
|@ words 006032 51CB 0006
|@ cycles 006032 10 t
|@ cycles 006032 14 x
at_006036:
        move.b  (%a2)+,%d1                      | no: the next flag byte, four tiles' worth
|@ words 006036 121A
|@ cycles 006036 8
at_006038:
        moveq   #3,%d3
|@ words 006038 7603
|@ cycles 006038 4
at_00603A:
        move.w  %d2,%d5                         | the tile word's high byte
|@ words 00603A 3A02
|@ cycles 00603A 4
at_00603C:
        add.b   %d1,%d1                         | first flag bit
|@ words 00603C D201
|@ cycles 00603C 4
at_00603E:
        bcc.w   at_006044
|@ words 00603E 6400 0004
|@ cycles 00603E 10 t
|@ cycles 00603E 12 n
at_006042:
        clr.w   %d5                             | set: no high byte
|@ words 006042 4245
|@ cycles 006042 4
at_006044:
        move.b  (%a0)+,%d5                      | the tile byte
|@ words 006044 1A18
|@ cycles 006044 8
at_006046:
        move.l  %d5,(%a6)                       | address, then the tile word
|@ words 006046 2C85
|@ cycles 006046 12
at_006048:
        add.l   %d4,%d5                         | next video RAM word
|@ words 006048 DA84
|@ cycles 006048 6
at_00604A:
        move.w  14(%a4),-170(%a5)               | sprite_word := the object's sprite word
|@ words 00604A 3B6C 000E FF56
|@ cycles 00604A 20
at_006050:
        move.b  (%a1)+,%d5                      | the attribute byte
|@ words 006050 1A19
|@ cycles 006050 8
at_006052:
        add.b   %d5,-170(%a5)                   | onto the palette byte
|@ words 006052 DB2D FF56
|@ cycles 006052 16
at_006056:
        move.w  -170(%a5),%d5                   | the attribute word
|@ words 006056 3A2D FF56
|@ cycles 006056 12
at_00605A:
        add.b   %d1,%d1                         | second flag bit
|@ words 00605A D201
|@ cycles 00605A 4
at_00605C:
        bcc.w   at_006062
|@ words 00605C 6400 0004
|@ cycles 00605C 10 t
|@ cycles 00605C 12 n
|@ inside 00605E 00605C
|@ decode 00605E "ORI.B #$45,D4"
|@ cycles 00605E 8
at_006060:
        addq.w  #2,%d5                          | set: the vertical flip
|@ words 006060 5445
|@ cycles 006060 4
at_006062:
        move.l  %d5,(%a6)                       | address, then the attribute word
|@ words 006062 2C85
|@ cycles 006062 12
at_006064:
        add.l   %d4,%d5                         | next video RAM word
|@ words 006064 DA84
|@ cycles 006064 6
| tile unit 11: a column of 5 tiles starts here
at_006066:
        dbf     %d3,at_00606E                   | flag bits left in D1?
|@ words 006066 51CB 0006
|@ cycles 006066 10 t
|@ cycles 006066 14 x
at_00606A:
        move.b  (%a2)+,%d1                      | no: the next flag byte, four tiles' worth
|@ words 00606A 121A
|@ cycles 00606A 8
at_00606C:
        moveq   #3,%d3
|@ words 00606C 7603
|@ cycles 00606C 4
at_00606E:
        move.w  %d2,%d5                         | the tile word's high byte
|@ words 00606E 3A02
|@ cycles 00606E 4
at_006070:
        add.b   %d1,%d1                         | first flag bit
|@ words 006070 D201
|@ cycles 006070 4
at_006072:
        bcc.w   at_006078
|@ words 006072 6400 0004
|@ cycles 006072 10 t
|@ cycles 006072 12 n
at_006076:
        clr.w   %d5                             | set: no high byte
|@ words 006076 4245
|@ cycles 006076 4
at_006078:
        move.b  (%a0)+,%d5                      | the tile byte
|@ words 006078 1A18
|@ cycles 006078 8
at_00607A:
        move.l  %d5,(%a6)                       | address, then the tile word
|@ words 00607A 2C85
|@ cycles 00607A 12
at_00607C:
        add.l   %d4,%d5                         | next video RAM word
|@ words 00607C DA84
|@ cycles 00607C 6
at_00607E:
        move.w  14(%a4),-170(%a5)               | sprite_word := the object's sprite word
|@ words 00607E 3B6C 000E FF56
|@ cycles 00607E 20
at_006084:
        move.b  (%a1)+,%d5                      | the attribute byte
|@ words 006084 1A19
|@ cycles 006084 8
at_006086:
        add.b   %d5,-170(%a5)                   | onto the palette byte
|@ words 006086 DB2D FF56
|@ cycles 006086 16
at_00608A:
        move.w  -170(%a5),%d5                   | the attribute word
|@ words 00608A 3A2D FF56
|@ cycles 00608A 12
at_00608E:
        add.b   %d1,%d1                         | second flag bit
|@ words 00608E D201
|@ cycles 00608E 4
at_006090:
        bcc.w   at_006096
|@ words 006090 6400 0004
|@ cycles 006090 10 t
|@ cycles 006090 12 n
at_006094:
        addq.w  #2,%d5                          | set: the vertical flip
|@ words 006094 5445
|@ cycles 006094 4
at_006096:
        move.l  %d5,(%a6)                       | address, then the attribute word
|@ words 006096 2C85
|@ cycles 006096 12
at_006098:
        add.l   %d4,%d5                         | next video RAM word
|@ words 006098 DA84
|@ cycles 006098 6
| tile unit 12: a column of 4 tiles starts here
at_00609A:
        dbf     %d3,at_0060A2                   | flag bits left in D1?
|@ words 00609A 51CB 0006
|@ cycles 00609A 10 t
|@ cycles 00609A 14 x
at_00609E:
        move.b  (%a2)+,%d1                      | no: the next flag byte, four tiles' worth
|@ words 00609E 121A
|@ cycles 00609E 8
at_0060A0:
        moveq   #3,%d3
|@ words 0060A0 7603
|@ cycles 0060A0 4
at_0060A2:
        move.w  %d2,%d5                         | the tile word's high byte
|@ words 0060A2 3A02
|@ cycles 0060A2 4
at_0060A4:
        add.b   %d1,%d1                         | first flag bit
|@ words 0060A4 D201
|@ cycles 0060A4 4
at_0060A6:
        bcc.w   at_0060AC
|@ words 0060A6 6400 0004
|@ cycles 0060A6 10 t
|@ cycles 0060A6 12 n
at_0060AA:
        clr.w   %d5                             | set: no high byte
|@ words 0060AA 4245
|@ cycles 0060AA 4
at_0060AC:
        move.b  (%a0)+,%d5                      | the tile byte
|@ words 0060AC 1A18
|@ cycles 0060AC 8
at_0060AE:
        move.l  %d5,(%a6)                       | address, then the tile word
|@ words 0060AE 2C85
|@ cycles 0060AE 12
at_0060B0:
        add.l   %d4,%d5                         | next video RAM word
|@ words 0060B0 DA84
|@ cycles 0060B0 6
at_0060B2:
        move.w  14(%a4),-170(%a5)               | sprite_word := the object's sprite word
|@ words 0060B2 3B6C 000E FF56
|@ cycles 0060B2 20
at_0060B8:
        move.b  (%a1)+,%d5                      | the attribute byte
|@ words 0060B8 1A19
|@ cycles 0060B8 8
at_0060BA:
        add.b   %d5,-170(%a5)                   | onto the palette byte
|@ words 0060BA DB2D FF56
|@ cycles 0060BA 16
at_0060BE:
        move.w  -170(%a5),%d5                   | the attribute word
|@ words 0060BE 3A2D FF56
|@ cycles 0060BE 12
at_0060C2:
        add.b   %d1,%d1                         | second flag bit
|@ words 0060C2 D201
|@ cycles 0060C2 4
at_0060C4:
        bcc.w   at_0060CA
|@ words 0060C4 6400 0004
|@ cycles 0060C4 10 t
|@ cycles 0060C4 12 n
at_0060C8:
        addq.w  #2,%d5                          | set: the vertical flip
|@ words 0060C8 5445
|@ cycles 0060C8 4
at_0060CA:
        move.l  %d5,(%a6)                       | address, then the attribute word
|@ words 0060CA 2C85
|@ cycles 0060CA 12
at_0060CC:
        add.l   %d4,%d5                         | next video RAM word
|@ words 0060CC DA84
|@ cycles 0060CC 6
| tile unit 13: a column of 3 tiles starts here
at_0060CE:
        dbf     %d3,at_0060D6                   | flag bits left in D1?
|@ words 0060CE 51CB 0006
|@ cycles 0060CE 10 t
|@ cycles 0060CE 14 x
at_0060D2:
        move.b  (%a2)+,%d1                      | no: the next flag byte, four tiles' worth
|@ words 0060D2 121A
|@ cycles 0060D2 8
at_0060D4:
        moveq   #3,%d3
|@ words 0060D4 7603
|@ cycles 0060D4 4
at_0060D6:
        move.w  %d2,%d5                         | the tile word's high byte
|@ words 0060D6 3A02
|@ cycles 0060D6 4
at_0060D8:
        add.b   %d1,%d1                         | first flag bit
|@ words 0060D8 D201
|@ cycles 0060D8 4
at_0060DA:
        bcc.w   at_0060E0
|@ words 0060DA 6400 0004
|@ cycles 0060DA 10 t
|@ cycles 0060DA 12 n
at_0060DE:
        clr.w   %d5                             | set: no high byte
|@ words 0060DE 4245
|@ cycles 0060DE 4
at_0060E0:
        move.b  (%a0)+,%d5                      | the tile byte
|@ words 0060E0 1A18
|@ cycles 0060E0 8
at_0060E2:
        move.l  %d5,(%a6)                       | address, then the tile word
|@ words 0060E2 2C85
|@ cycles 0060E2 12
at_0060E4:
        add.l   %d4,%d5                         | next video RAM word
|@ words 0060E4 DA84
|@ cycles 0060E4 6
at_0060E6:
        move.w  14(%a4),-170(%a5)               | sprite_word := the object's sprite word
|@ words 0060E6 3B6C 000E FF56
|@ cycles 0060E6 20
at_0060EC:
        move.b  (%a1)+,%d5                      | the attribute byte
|@ words 0060EC 1A19
|@ cycles 0060EC 8
at_0060EE:
        add.b   %d5,-170(%a5)                   | onto the palette byte
|@ words 0060EE DB2D FF56
|@ cycles 0060EE 16
at_0060F2:
        move.w  -170(%a5),%d5                   | the attribute word
|@ words 0060F2 3A2D FF56
|@ cycles 0060F2 12
at_0060F6:
        add.b   %d1,%d1                         | second flag bit
|@ words 0060F6 D201
|@ cycles 0060F6 4
at_0060F8:
        bcc.w   at_0060FE
|@ words 0060F8 6400 0004
|@ cycles 0060F8 10 t
|@ cycles 0060F8 12 n
at_0060FC:
        addq.w  #2,%d5                          | set: the vertical flip
|@ words 0060FC 5445
|@ cycles 0060FC 4
at_0060FE:
        move.l  %d5,(%a6)                       | address, then the attribute word
|@ words 0060FE 2C85
|@ cycles 0060FE 12
at_006100:
        add.l   %d4,%d5                         | next video RAM word
|@ words 006100 DA84
|@ cycles 006100 6
| tile unit 14: a column of 2 tiles starts here
at_006102:
        dbf     %d3,at_00610A                   | flag bits left in D1?
|@ words 006102 51CB 0006
|@ cycles 006102 10 t
|@ cycles 006102 14 x
|@ inside 006104 006102
|@ decode 006104 "ORI.B #$1A,D6"
|@ cycles 006104 8
at_006106:
        move.b  (%a2)+,%d1                      | no: the next flag byte, four tiles' worth
|@ words 006106 121A
|@ cycles 006106 8
at_006108:
        moveq   #3,%d3
|@ words 006108 7603
|@ cycles 006108 4
at_00610A:
        move.w  %d2,%d5                         | the tile word's high byte
|@ words 00610A 3A02
|@ cycles 00610A 4
at_00610C:
        add.b   %d1,%d1                         | first flag bit
|@ words 00610C D201
|@ cycles 00610C 4
at_00610E:
        bcc.w   at_006114
|@ words 00610E 6400 0004
|@ cycles 00610E 10 t
|@ cycles 00610E 12 n
|@ inside 006110 00610E
|@ decode 006110 "ORI.B #$45,D4"
|@ cycles 006110 8
at_006112:
        clr.w   %d5                             | set: no high byte
|@ words 006112 4245
|@ cycles 006112 4
at_006114:
        move.b  (%a0)+,%d5                      | the tile byte
|@ words 006114 1A18
|@ cycles 006114 8
at_006116:
        move.l  %d5,(%a6)                       | address, then the tile word
|@ words 006116 2C85
|@ cycles 006116 12
at_006118:
        add.l   %d4,%d5                         | next video RAM word
|@ words 006118 DA84
|@ cycles 006118 6
at_00611A:
        move.w  14(%a4),-170(%a5)               | sprite_word := the object's sprite word
|@ words 00611A 3B6C 000E FF56
|@ cycles 00611A 20
at_006120:
        move.b  (%a1)+,%d5                      | the attribute byte
|@ words 006120 1A19
|@ cycles 006120 8
at_006122:
        add.b   %d5,-170(%a5)                   | onto the palette byte
|@ words 006122 DB2D FF56
|@ cycles 006122 16
at_006126:
        move.w  -170(%a5),%d5                   | the attribute word
|@ words 006126 3A2D FF56
|@ cycles 006126 12
at_00612A:
        add.b   %d1,%d1                         | second flag bit
|@ words 00612A D201
|@ cycles 00612A 4
at_00612C:
        bcc.w   at_006132
|@ words 00612C 6400 0004
|@ cycles 00612C 10 t
|@ cycles 00612C 12 n
at_006130:
        addq.w  #2,%d5                          | set: the vertical flip
|@ words 006130 5445
|@ cycles 006130 4
at_006132:
        move.l  %d5,(%a6)                       | address, then the attribute word
|@ words 006132 2C85
|@ cycles 006132 12
at_006134:
        add.l   %d4,%d5                         | next video RAM word
|@ words 006134 DA84
|@ cycles 006134 6
| tile unit 15: a column of 1 tile starts here
at_006136:
        dbf     %d3,at_00613E                   | flag bits left in D1?
|@ words 006136 51CB 0006
|@ cycles 006136 10 t
|@ cycles 006136 14 x
at_00613A:
        move.b  (%a2)+,%d1                      | no: the next flag byte, four tiles' worth
|@ words 00613A 121A
|@ cycles 00613A 8
at_00613C:
        moveq   #3,%d3
|@ words 00613C 7603
|@ cycles 00613C 4
at_00613E:
        move.w  %d2,%d5                         | the tile word's high byte
|@ words 00613E 3A02
|@ cycles 00613E 4
at_006140:
        add.b   %d1,%d1                         | first flag bit
|@ words 006140 D201
|@ cycles 006140 4
at_006142:
        bcc.w   at_006148
|@ words 006142 6400 0004
|@ cycles 006142 10 t
|@ cycles 006142 12 n
at_006146:
        clr.w   %d5                             | set: no high byte
|@ words 006146 4245
|@ cycles 006146 4
at_006148:
        move.b  (%a0)+,%d5                      | the tile byte
|@ words 006148 1A18
|@ cycles 006148 8
at_00614A:
        move.l  %d5,(%a6)                       | address, then the tile word
|@ words 00614A 2C85
|@ cycles 00614A 12
at_00614C:
        add.l   %d4,%d5                         | next video RAM word
|@ words 00614C DA84
|@ cycles 00614C 6
at_00614E:
        move.w  14(%a4),-170(%a5)               | sprite_word := the object's sprite word
|@ words 00614E 3B6C 000E FF56
|@ cycles 00614E 20
at_006154:
        move.b  (%a1)+,%d5                      | the attribute byte
|@ words 006154 1A19
|@ cycles 006154 8
at_006156:
        add.b   %d5,-170(%a5)                   | onto the palette byte
|@ words 006156 DB2D FF56
|@ cycles 006156 16
at_00615A:
        move.w  -170(%a5),%d5                   | the attribute word
|@ words 00615A 3A2D FF56
|@ cycles 00615A 12
at_00615E:
        add.b   %d1,%d1                         | second flag bit
|@ words 00615E D201
|@ cycles 00615E 4
at_006160:
        bcc.w   at_006166
|@ words 006160 6400 0004
|@ cycles 006160 10 t
|@ cycles 006160 12 n
at_006164:
        addq.w  #2,%d5                          | set: the vertical flip
|@ words 006164 5445
|@ cycles 006164 4
at_006166:
        move.l  %d5,(%a6)                       | address, then the attribute word
|@ words 006166 2C85
|@ cycles 006166 12
at_006168:
        add.l   %d4,%d5                         | next video RAM word
|@ words 006168 DA84
|@ cycles 006168 6
| column end: the common tail fills the rest of the sprite's list unless byte 13 is $FF
at_00616A:
        moveq   #1,%d6
|@ words 00616A 7C01
|@ cycles 00616A 4
at_00616C:
        add.b   13(%a4),%d6                     | the tail's count: carry for $FF
|@ words 00616C DC2C 000D
|@ cycles 00616C 12
at_006170:
        bcs.w   at_006178                       | $FF: no tail for this object
|@ words 006170 6500 0006
|@ cycles 006170 10 t
|@ cycles 006170 12 n
at_006174:
        jsr     0x712e.w                        | sprite_column_writer_tail
|@ words 006174 4EB8 712E
|@ cycles 006174 18
at_006178:
        addq.w  #1,-2462(%a5)                   | sprite_table_index: one more sprite
|@ words 006178 526D F662
|@ cycles 006178 16
at_00617C:
        add.l   %d0,%d5                         | the next sprite's list
|@ words 00617C DA80
|@ cycles 00617C 6
at_00617E:
        dbf     %d7,at_005E22                   | the next column
|@ words 00617E 51CF FCA2
|@ cycles 00617E 10 t
|@ cycles 00617E 14 x
at_006182:
        rts
|@ words 006182 4E75
|@ cycles 006182 16

| One tile unit: both flag bits clear, each bit set, a flag byte loaded.
|@ path 005F2E t t t to 005F62 = 142 15
|@ path 005F2E x t t to 005F62 = 158 17
|@ path 005F2E t n t to 005F62 = 148 16
|@ path 005F2E t t n to 005F62 = 148 16
|@ path 005F2E x n n to 005F62 = 170 19
| Units 4 to 15 at their dearest: flag bytes in units 3, 7, 11 and 15, every bit set.
|@ path 005EC6 x n n t n n t n n t n n x n n t n n t n n t n n x n n t n n t n n t n n x n n to 00616A = 2066 229
|@ path 005EC4 x n n t n n t n n t n n x n n t n n t n n t n n x n n t n n t n n t n n x n n to 00616A = 2072 230
|@ path 005EC4 to 005EC6 = 6 1
| The column end and the loop tail from each entry.
|@ path 006168 to 006170 = 22 3                 | unit 15's last step, MOVEQ and ADD.B counted together
|@ path 00616A n to exit = 46 4                 | the tail called
|@ path 00616A t to 006178 = 26 3
|@ path 00616A t t to 005E22 = 58 6             | no tail, the budget reached
|@ path 00616A t t to exit = 80 8               | no tail, the loop head run on
|@ path 00616A t x to exit = 78 7               | no tail, the last column
|@ path 006170 n to exit = 30 2
|@ path 006170 t t to 005E22 = 42 4
|@ path 006170 t t to exit = 64 6
|@ path 006170 t x to exit = 62 5
|@ path 006178 t to 005E22 = 32 3               | from the tail's return
|@ path 006178 t to exit = 54 5
|@ path 006178 x to exit = 52 4
|@ path 005E22 to exit = 22 2
| Copies entered in unit 3 and unit 4: the rest of the first unit, then to the column end.
|@ path 005EF2 to 005EFA = 26 3
|@ path 005EF2 t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t to 00616A = 1730 183
|@ path 005F04 t t to 005F2E = 128 13
|@ path 005F04 t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t to 00616A = 1690 178
|@ path 005F18 t to 005F2E = 68 7
|@ path 005F18 n to 005F2E = 74 8
|@ path 005F18 t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t to 00616A = 1630 172
|@ path 005F24 t to 005F2E = 28 3
|@ path 005F24 n to 005F2E = 34 4
|@ path 005F24 t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t to 00616A = 1590 168
|@ path 005F28 to 005F2E = 22 3
|@ path 005F28 t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t to 00616A = 1584 168
| Copies entered in unit 5.
|@ path 005F30 t t to 005F62 = 144 16
|@ path 005F30 t t t t t t t t t t t x t t t t t t t t t t t x t t t t t t t t to 00616A = 1596 170 | flag bytes in units 9 and 13
|@ path 005F32 t t to 005F62 = 144 16
|@ path 005F32 t t t t t t t t t t t x t t t t t t t t t t t x t t t t t t t t to 00616A = 1596 170
|@ path 005F38 t t to 005F62 = 128 13
|@ path 005F38 t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t to 00616A = 1548 163
|@ path 005F3E t to 005F62 = 118 12
|@ path 005F3E t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t to 00616A = 1538 162
|@ path 005F44 t to 005F62 = 94 9
|@ path 005F44 t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t to 00616A = 1514 159
| Copies entered in units 6 to 8.
|@ path 005F72 t to 005F96 = 118 12
|@ path 005F72 n to 005F96 = 124 13
|@ path 005F72 t t t t t t t t t t t t t t t t t t t t t t t t t t t t to 00616A = 1396 147
|@ path 005FB6 t to 005FCA = 60 6
|@ path 005FB6 n to 005FCA = 66 7
|@ path 005FB6 t t t t t t t t t t t t t t t t t t t t t t t t t to 00616A = 1196 126
|@ path 005FC4 to 005FCA = 22 3
|@ path 005FC4 t t t t t t t t t t t t t t t t t t t t t t t t to 00616A = 1158 123
|@ path 005FCA t t t to 005FFE = 142 15
|@ path 005FCA x n n to 005FFE = 170 19
|@ path 005FCA t t t t t t t t t t t t t t t t t t t t t t t t to 00616A = 1136 120
|@ path 005FCC t t to 005FFE = 144 16
|@ path 005FCC t t t t t t t t t t t x t t t t t t t t t t t to 00616A = 1154 123 | a flag byte in unit 12
|@ path 005FCE t t to 005FFE = 144 16
|@ path 005FCE t t t t t t t t t t t x t t t t t t t t t t t to 00616A = 1154 123
| Copies entered in units 8 and 9.
|@ path 005FD0 t t to 005FFE = 136 15
|@ path 005FD0 t t t t t t t t t t t x t t t t t t t t t t t to 00616A = 1146 122
|@ path 005FD2 t t to 005FFE = 132 14
|@ path 005FD2 t t t t t t t t t t t t t t t t t t t t t t t to 00616A = 1126 119
|@ path 005FE2 t to 005FFE = 88 8
|@ path 005FE2 n to 005FFE = 94 9
|@ path 005FE2 t t t t t t t t t t t t t t t t t t t t t t to 00616A = 1082 113
|@ path 005FE8 t to 005FFE = 68 7
|@ path 005FE8 n to 005FFE = 74 8
|@ path 005FE8 t t t t t t t t t t t t t t t t t t t t t t to 00616A = 1062 112
|@ path 005FEA t to 005FFE = 60 6
|@ path 005FEA n to 005FFE = 66 7
|@ path 005FEA t t t t t t t t t t t t t t t t t t t t t t to 00616A = 1054 111
|@ path 006000 t t to 006032 = 144 16
|@ path 006000 t t t t t t t t t t t x t t t t t t t t to 00616A = 1012 108 | a flag byte in unit 13
| Copies entered in units 9 to 13.
|@ path 00600C t to 006032 = 122 12
|@ path 00600C n to 006032 = 128 13
|@ path 00600C t t t t t t t t t t t t t t t t t t t to 00616A = 974 102
|@ path 00600A t to 006010 = 10 1                | the unit's own path over the decoded words
|@ path 00600A n to 006010 = 16 2
|@ path 006014 t to 006032 = 94 9
|@ path 006014 n to 006032 = 100 10
|@ path 006014 t t t t t t t t t t t t t t t t t t t to 00616A = 946 99
|@ path 006032 x t t to 006066 = 158 17
|@ path 006032 t t t t t t t t t t t t t t t t t t to 00616A = 852 90
|@ path 00605A t to 006066 = 32 4
|@ path 00605A n to 006066 = 38 5
|@ path 00605A t t t t t t t t t t t t t t t t to 00616A = 742 79
|@ path 006094 to 00609A = 22 3
|@ path 006094 t t t t t t t t t t t t to 00616A = 590 63
|@ path 006100 to 006102 = 6 1
|@ path 006100 t t t t t t to 00616A = 290 31
| Copies entered in units 14 and 15.
|@ path 006102 t t t to 006136 = 142 15
|@ path 006102 t t t t t t to 00616A = 284 30
|@ path 006110 t to 006136 = 122 12
|@ path 006110 t t t t to 00616A = 264 27
|@ path 006112 t to 006136 = 118 12
|@ path 006112 t t t t to 00616A = 260 27
|@ path 006114 t to 006136 = 114 11
|@ path 006114 t t t t to 00616A = 256 26
|@ path 006118 t to 006136 = 94 9
|@ path 006118 t t t t to 00616A = 236 24
|@ path 006122 t to 006136 = 60 6
|@ path 006122 t t t t to 00616A = 202 21
|@ path 006136 t t t to 00616A = 142 15
| Entered at unit 8's first bit test with the carry found there.
|@ path 005FD6 t to 005FDC = 10 1
|@ path 005FD6 n to 005FDC = 16 2
