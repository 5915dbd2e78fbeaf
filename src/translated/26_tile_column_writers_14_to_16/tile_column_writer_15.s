| sprite_column_writer_15: the tiles of one sprite into the sprite tile maps of video RAM, one
| hardware sprite per column, from the first sprite of the run upwards. The set-up at $006AF0
| runs into the loop head, which masks D5 to the sprite's first tile-map word and jumps through
| A3 into the sixteen unrolled 42-byte tile steps: a column of n + 1 tiles starts n steps before
| the last one, so no tile counter is needed. Each step writes the tile word (the tile byte from
| (A0)+ under D2's high byte, or under 0 when the tile's bank bit is set) and the attribute word
| (D4 with bits 7-6 and 3-1 cleared, plus 2 for the flip bit). D3 counts the four tiles of a
| flag byte from (A2)+; byte and count run on from one column to the next. The column end has
| the common tail fill the rest of the sprite's map unless byte +13 is $FF, counts the sprite
| and moves D5 on by 64 words.
| Entries inside a step's words decode as ORI.Bs and rejoin the step; asserted in every step.

        .section .at_006B3A,"ax"
| column loop head: also where a stop at the back edge resumes
at_006B3A:
        andi.l  #0xffc00000,%d5                 | the first tile-map word of the column's sprite
|@ words 006B3A 0285 FFC0 0000
|@ cycles 006B3A 14
at_006B40:
        jmp     (%a3)                           | into the column's first tile step
|@ words 006B40 4ED3
|@ cycles 006B40 8

| step 15: a column of 16 tiles starts here
at_006B42:
        dbf     %d3,at_006B4A                   | flag bits left in D1?
|@ words 006B42 51CB 0006
|@ cycles 006B42 10 t
|@ cycles 006B42 14 x
|@ inside 006B44 006B42
|@ decode 006B44 "ORI.B #$1A,D6"
|@ cycles 006B44 8
at_006B46:
        move.b  (%a2)+,%d1                      | no: the next flag byte, four tiles' worth
|@ words 006B46 121A
|@ cycles 006B46 8
at_006B48:
        moveq   #3,%d3
|@ words 006B48 7603
|@ cycles 006B48 4
at_006B4A:
        move.w  %d2,%d5                         | the bank byte over the tile byte
|@ words 006B4A 3A02
|@ cycles 006B4A 4
at_006B4C:
        add.b   %d1,%d1                         | bank bit
|@ words 006B4C D201
|@ cycles 006B4C 4
at_006B4E:
        bcc.w   at_006B54
|@ words 006B4E 6400 0004
|@ cycles 006B4E 10 t
|@ cycles 006B4E 12 n
|@ inside 006B50 006B4E
|@ decode 006B50 "ORI.B #$45,D4"
|@ cycles 006B50 8
at_006B52:
        clr.w   %d5                             | set: the tile word's high byte is 0
|@ words 006B52 4245
|@ cycles 006B52 4
at_006B54:
        move.b  (%a0)+,%d5                      | the tile byte
|@ words 006B54 1A18
|@ cycles 006B54 8
at_006B56:
        move.l  %d5,(%a6)                       | address, then the tile word
|@ words 006B56 2C85
|@ cycles 006B56 12
at_006B58:
        add.l   %d0,%d5                         | next video RAM word
|@ words 006B58 DA80
|@ cycles 006B58 6
at_006B5A:
        andi.w  #0xff31,%d4                     | clear bits 7-6 and 3-1 of the attribute word
|@ words 006B5A 0244 FF31
|@ cycles 006B5A 8
at_006B5E:
        add.b   %d1,%d1                         | flip bit
|@ words 006B5E D201
|@ cycles 006B5E 4
at_006B60:
        bcc.w   at_006B66
|@ words 006B60 6400 0004
|@ cycles 006B60 10 t
|@ cycles 006B60 12 n
|@ inside 006B62 006B60
|@ decode 006B62 "ORI.B #$44,D4"
|@ cycles 006B62 8
at_006B64:
        addq.w  #2,%d4                          | set: vertical flip
|@ words 006B64 5444
|@ cycles 006B64 4
at_006B66:
        move.w  %d4,%d5                         | the attribute word
|@ words 006B66 3A04
|@ cycles 006B66 4
at_006B68:
        move.l  %d5,(%a6)
|@ words 006B68 2C85
|@ cycles 006B68 12
at_006B6A:
        add.l   %d0,%d5
|@ words 006B6A DA80
|@ cycles 006B6A 6
| step 14: a column of 15 tiles starts here
at_006B6C:
        dbf     %d3,at_006B74
|@ words 006B6C 51CB 0006
|@ cycles 006B6C 10 t
|@ cycles 006B6C 14 x
|@ inside 006B6E 006B6C
|@ decode 006B6E "ORI.B #$1A,D6"
|@ cycles 006B6E 8
at_006B70:
        move.b  (%a2)+,%d1
|@ words 006B70 121A
|@ cycles 006B70 8
at_006B72:
        moveq   #3,%d3
|@ words 006B72 7603
|@ cycles 006B72 4
at_006B74:
        move.w  %d2,%d5
|@ words 006B74 3A02
|@ cycles 006B74 4
at_006B76:
        add.b   %d1,%d1
|@ words 006B76 D201
|@ cycles 006B76 4
at_006B78:
        bcc.w   at_006B7E
|@ words 006B78 6400 0004
|@ cycles 006B78 10 t
|@ cycles 006B78 12 n
|@ inside 006B7A 006B78
|@ decode 006B7A "ORI.B #$45,D4"
|@ cycles 006B7A 8
at_006B7C:
        clr.w   %d5
|@ words 006B7C 4245
|@ cycles 006B7C 4
at_006B7E:
        move.b  (%a0)+,%d5
|@ words 006B7E 1A18
|@ cycles 006B7E 8
at_006B80:
        move.l  %d5,(%a6)
|@ words 006B80 2C85
|@ cycles 006B80 12
at_006B82:
        add.l   %d0,%d5
|@ words 006B82 DA80
|@ cycles 006B82 6
at_006B84:
        andi.w  #0xff31,%d4
|@ words 006B84 0244 FF31
|@ cycles 006B84 8
at_006B88:
        add.b   %d1,%d1
|@ words 006B88 D201
|@ cycles 006B88 4
at_006B8A:
        bcc.w   at_006B90
|@ words 006B8A 6400 0004
|@ cycles 006B8A 10 t
|@ cycles 006B8A 12 n
|@ inside 006B8C 006B8A
|@ decode 006B8C "ORI.B #$44,D4"
|@ cycles 006B8C 8
at_006B8E:
        addq.w  #2,%d4
|@ words 006B8E 5444
|@ cycles 006B8E 4
at_006B90:
        move.w  %d4,%d5
|@ words 006B90 3A04
|@ cycles 006B90 4
at_006B92:
        move.l  %d5,(%a6)
|@ words 006B92 2C85
|@ cycles 006B92 12
at_006B94:
        add.l   %d0,%d5
|@ words 006B94 DA80
|@ cycles 006B94 6
| step 13: a column of 14 tiles starts here
at_006B96:
        dbf     %d3,at_006B9E
|@ words 006B96 51CB 0006
|@ cycles 006B96 10 t
|@ cycles 006B96 14 x
|@ inside 006B98 006B96
|@ decode 006B98 "ORI.B #$1A,D6"
|@ cycles 006B98 8
at_006B9A:
        move.b  (%a2)+,%d1
|@ words 006B9A 121A
|@ cycles 006B9A 8
at_006B9C:
        moveq   #3,%d3
|@ words 006B9C 7603
|@ cycles 006B9C 4
at_006B9E:
        move.w  %d2,%d5
|@ words 006B9E 3A02
|@ cycles 006B9E 4
at_006BA0:
        add.b   %d1,%d1
|@ words 006BA0 D201
|@ cycles 006BA0 4
at_006BA2:
        bcc.w   at_006BA8
|@ words 006BA2 6400 0004
|@ cycles 006BA2 10 t
|@ cycles 006BA2 12 n
|@ inside 006BA4 006BA2
|@ decode 006BA4 "ORI.B #$45,D4"
|@ cycles 006BA4 8
at_006BA6:
        clr.w   %d5
|@ words 006BA6 4245
|@ cycles 006BA6 4
at_006BA8:
        move.b  (%a0)+,%d5
|@ words 006BA8 1A18
|@ cycles 006BA8 8
at_006BAA:
        move.l  %d5,(%a6)
|@ words 006BAA 2C85
|@ cycles 006BAA 12
at_006BAC:
        add.l   %d0,%d5
|@ words 006BAC DA80
|@ cycles 006BAC 6
at_006BAE:
        andi.w  #0xff31,%d4
|@ words 006BAE 0244 FF31
|@ cycles 006BAE 8
at_006BB2:
        add.b   %d1,%d1
|@ words 006BB2 D201
|@ cycles 006BB2 4
at_006BB4:
        bcc.w   at_006BBA
|@ words 006BB4 6400 0004
|@ cycles 006BB4 10 t
|@ cycles 006BB4 12 n
|@ inside 006BB6 006BB4
|@ decode 006BB6 "ORI.B #$44,D4"
|@ cycles 006BB6 8
at_006BB8:
        addq.w  #2,%d4
|@ words 006BB8 5444
|@ cycles 006BB8 4
at_006BBA:
        move.w  %d4,%d5
|@ words 006BBA 3A04
|@ cycles 006BBA 4
at_006BBC:
        move.l  %d5,(%a6)
|@ words 006BBC 2C85
|@ cycles 006BBC 12
at_006BBE:
        add.l   %d0,%d5
|@ words 006BBE DA80
|@ cycles 006BBE 6
| step 12: a column of 13 tiles starts here
at_006BC0:
        dbf     %d3,at_006BC8
|@ words 006BC0 51CB 0006
|@ cycles 006BC0 10 t
|@ cycles 006BC0 14 x
|@ inside 006BC2 006BC0
|@ decode 006BC2 "ORI.B #$1A,D6"
|@ cycles 006BC2 8
at_006BC4:
        move.b  (%a2)+,%d1
|@ words 006BC4 121A
|@ cycles 006BC4 8
at_006BC6:
        moveq   #3,%d3
|@ words 006BC6 7603
|@ cycles 006BC6 4
at_006BC8:
        move.w  %d2,%d5
|@ words 006BC8 3A02
|@ cycles 006BC8 4
at_006BCA:
        add.b   %d1,%d1
|@ words 006BCA D201
|@ cycles 006BCA 4
at_006BCC:
        bcc.w   at_006BD2
|@ words 006BCC 6400 0004
|@ cycles 006BCC 10 t
|@ cycles 006BCC 12 n
|@ inside 006BCE 006BCC
|@ decode 006BCE "ORI.B #$45,D4"
|@ cycles 006BCE 8
at_006BD0:
        clr.w   %d5
|@ words 006BD0 4245
|@ cycles 006BD0 4
at_006BD2:
        move.b  (%a0)+,%d5
|@ words 006BD2 1A18
|@ cycles 006BD2 8
at_006BD4:
        move.l  %d5,(%a6)
|@ words 006BD4 2C85
|@ cycles 006BD4 12
at_006BD6:
        add.l   %d0,%d5
|@ words 006BD6 DA80
|@ cycles 006BD6 6
at_006BD8:
        andi.w  #0xff31,%d4
|@ words 006BD8 0244 FF31
|@ cycles 006BD8 8
at_006BDC:
        add.b   %d1,%d1
|@ words 006BDC D201
|@ cycles 006BDC 4
at_006BDE:
        bcc.w   at_006BE4
|@ words 006BDE 6400 0004
|@ cycles 006BDE 10 t
|@ cycles 006BDE 12 n
|@ inside 006BE0 006BDE
|@ decode 006BE0 "ORI.B #$44,D4"
|@ cycles 006BE0 8
at_006BE2:
        addq.w  #2,%d4
|@ words 006BE2 5444
|@ cycles 006BE2 4
at_006BE4:
        move.w  %d4,%d5
|@ words 006BE4 3A04
|@ cycles 006BE4 4
at_006BE6:
        move.l  %d5,(%a6)
|@ words 006BE6 2C85
|@ cycles 006BE6 12
at_006BE8:
        add.l   %d0,%d5
|@ words 006BE8 DA80
|@ cycles 006BE8 6
| step 11: a column of 12 tiles starts here
at_006BEA:
        dbf     %d3,at_006BF2
|@ words 006BEA 51CB 0006
|@ cycles 006BEA 10 t
|@ cycles 006BEA 14 x
|@ inside 006BEC 006BEA
|@ decode 006BEC "ORI.B #$1A,D6"
|@ cycles 006BEC 8
at_006BEE:
        move.b  (%a2)+,%d1
|@ words 006BEE 121A
|@ cycles 006BEE 8
at_006BF0:
        moveq   #3,%d3
|@ words 006BF0 7603
|@ cycles 006BF0 4
at_006BF2:
        move.w  %d2,%d5
|@ words 006BF2 3A02
|@ cycles 006BF2 4
at_006BF4:
        add.b   %d1,%d1
|@ words 006BF4 D201
|@ cycles 006BF4 4
at_006BF6:
        bcc.w   at_006BFC
|@ words 006BF6 6400 0004
|@ cycles 006BF6 10 t
|@ cycles 006BF6 12 n
|@ inside 006BF8 006BF6
|@ decode 006BF8 "ORI.B #$45,D4"
|@ cycles 006BF8 8
at_006BFA:
        clr.w   %d5
|@ words 006BFA 4245
|@ cycles 006BFA 4
at_006BFC:
        move.b  (%a0)+,%d5
|@ words 006BFC 1A18
|@ cycles 006BFC 8
at_006BFE:
        move.l  %d5,(%a6)
|@ words 006BFE 2C85
|@ cycles 006BFE 12
at_006C00:
        add.l   %d0,%d5
|@ words 006C00 DA80
|@ cycles 006C00 6
at_006C02:
        andi.w  #0xff31,%d4
|@ words 006C02 0244 FF31
|@ cycles 006C02 8
at_006C06:
        add.b   %d1,%d1
|@ words 006C06 D201
|@ cycles 006C06 4
at_006C08:
        bcc.w   at_006C0E
|@ words 006C08 6400 0004
|@ cycles 006C08 10 t
|@ cycles 006C08 12 n
|@ inside 006C0A 006C08
|@ decode 006C0A "ORI.B #$44,D4"
|@ cycles 006C0A 8
at_006C0C:
        addq.w  #2,%d4
|@ words 006C0C 5444
|@ cycles 006C0C 4
at_006C0E:
        move.w  %d4,%d5
|@ words 006C0E 3A04
|@ cycles 006C0E 4
at_006C10:
        move.l  %d5,(%a6)
|@ words 006C10 2C85
|@ cycles 006C10 12
at_006C12:
        add.l   %d0,%d5
|@ words 006C12 DA80
|@ cycles 006C12 6
| step 10: a column of 11 tiles starts here
at_006C14:
        dbf     %d3,at_006C1C
|@ words 006C14 51CB 0006
|@ cycles 006C14 10 t
|@ cycles 006C14 14 x
|@ inside 006C16 006C14
|@ decode 006C16 "ORI.B #$1A,D6"
|@ cycles 006C16 8
at_006C18:
        move.b  (%a2)+,%d1
|@ words 006C18 121A
|@ cycles 006C18 8
at_006C1A:
        moveq   #3,%d3
|@ words 006C1A 7603
|@ cycles 006C1A 4
at_006C1C:
        move.w  %d2,%d5
|@ words 006C1C 3A02
|@ cycles 006C1C 4
at_006C1E:
        add.b   %d1,%d1
|@ words 006C1E D201
|@ cycles 006C1E 4
at_006C20:
        bcc.w   at_006C26
|@ words 006C20 6400 0004
|@ cycles 006C20 10 t
|@ cycles 006C20 12 n
|@ inside 006C22 006C20
|@ decode 006C22 "ORI.B #$45,D4"
|@ cycles 006C22 8
at_006C24:
        clr.w   %d5
|@ words 006C24 4245
|@ cycles 006C24 4
at_006C26:
        move.b  (%a0)+,%d5
|@ words 006C26 1A18
|@ cycles 006C26 8
at_006C28:
        move.l  %d5,(%a6)
|@ words 006C28 2C85
|@ cycles 006C28 12
at_006C2A:
        add.l   %d0,%d5
|@ words 006C2A DA80
|@ cycles 006C2A 6
at_006C2C:
        andi.w  #0xff31,%d4
|@ words 006C2C 0244 FF31
|@ cycles 006C2C 8
at_006C30:
        add.b   %d1,%d1
|@ words 006C30 D201
|@ cycles 006C30 4
at_006C32:
        bcc.w   at_006C38
|@ words 006C32 6400 0004
|@ cycles 006C32 10 t
|@ cycles 006C32 12 n
|@ inside 006C34 006C32
|@ decode 006C34 "ORI.B #$44,D4"
|@ cycles 006C34 8
at_006C36:
        addq.w  #2,%d4
|@ words 006C36 5444
|@ cycles 006C36 4
at_006C38:
        move.w  %d4,%d5
|@ words 006C38 3A04
|@ cycles 006C38 4
at_006C3A:
        move.l  %d5,(%a6)
|@ words 006C3A 2C85
|@ cycles 006C3A 12
at_006C3C:
        add.l   %d0,%d5
|@ words 006C3C DA80
|@ cycles 006C3C 6
| step 9: a column of 10 tiles starts here
at_006C3E:
        dbf     %d3,at_006C46
|@ words 006C3E 51CB 0006
|@ cycles 006C3E 10 t
|@ cycles 006C3E 14 x
|@ inside 006C40 006C3E
|@ decode 006C40 "ORI.B #$1A,D6"
|@ cycles 006C40 8
at_006C42:
        move.b  (%a2)+,%d1
|@ words 006C42 121A
|@ cycles 006C42 8
at_006C44:
        moveq   #3,%d3
|@ words 006C44 7603
|@ cycles 006C44 4
at_006C46:
        move.w  %d2,%d5
|@ words 006C46 3A02
|@ cycles 006C46 4
at_006C48:
        add.b   %d1,%d1
|@ words 006C48 D201
|@ cycles 006C48 4
at_006C4A:
        bcc.w   at_006C50
|@ words 006C4A 6400 0004
|@ cycles 006C4A 10 t
|@ cycles 006C4A 12 n
|@ inside 006C4C 006C4A
|@ decode 006C4C "ORI.B #$45,D4"
|@ cycles 006C4C 8
at_006C4E:
        clr.w   %d5
|@ words 006C4E 4245
|@ cycles 006C4E 4
at_006C50:
        move.b  (%a0)+,%d5
|@ words 006C50 1A18
|@ cycles 006C50 8
at_006C52:
        move.l  %d5,(%a6)
|@ words 006C52 2C85
|@ cycles 006C52 12
at_006C54:
        add.l   %d0,%d5
|@ words 006C54 DA80
|@ cycles 006C54 6
at_006C56:
        andi.w  #0xff31,%d4
|@ words 006C56 0244 FF31
|@ cycles 006C56 8
at_006C5A:
        add.b   %d1,%d1
|@ words 006C5A D201
|@ cycles 006C5A 4
at_006C5C:
        bcc.w   at_006C62
|@ words 006C5C 6400 0004
|@ cycles 006C5C 10 t
|@ cycles 006C5C 12 n
|@ inside 006C5E 006C5C
|@ decode 006C5E "ORI.B #$44,D4"
|@ cycles 006C5E 8
at_006C60:
        addq.w  #2,%d4
|@ words 006C60 5444
|@ cycles 006C60 4
at_006C62:
        move.w  %d4,%d5
|@ words 006C62 3A04
|@ cycles 006C62 4
at_006C64:
        move.l  %d5,(%a6)
|@ words 006C64 2C85
|@ cycles 006C64 12
at_006C66:
        add.l   %d0,%d5
|@ words 006C66 DA80
|@ cycles 006C66 6
| step 8: a column of 9 tiles starts here
at_006C68:
        dbf     %d3,at_006C70
|@ words 006C68 51CB 0006
|@ cycles 006C68 10 t
|@ cycles 006C68 14 x
|@ inside 006C6A 006C68
|@ decode 006C6A "ORI.B #$1A,D6"
|@ cycles 006C6A 8
at_006C6C:
        move.b  (%a2)+,%d1
|@ words 006C6C 121A
|@ cycles 006C6C 8
at_006C6E:
        moveq   #3,%d3
|@ words 006C6E 7603
|@ cycles 006C6E 4
at_006C70:
        move.w  %d2,%d5
|@ words 006C70 3A02
|@ cycles 006C70 4
at_006C72:
        add.b   %d1,%d1
|@ words 006C72 D201
|@ cycles 006C72 4
at_006C74:
        bcc.w   at_006C7A
|@ words 006C74 6400 0004
|@ cycles 006C74 10 t
|@ cycles 006C74 12 n
|@ inside 006C76 006C74
|@ decode 006C76 "ORI.B #$45,D4"
|@ cycles 006C76 8
at_006C78:
        clr.w   %d5
|@ words 006C78 4245
|@ cycles 006C78 4
at_006C7A:
        move.b  (%a0)+,%d5
|@ words 006C7A 1A18
|@ cycles 006C7A 8
at_006C7C:
        move.l  %d5,(%a6)
|@ words 006C7C 2C85
|@ cycles 006C7C 12
at_006C7E:
        add.l   %d0,%d5
|@ words 006C7E DA80
|@ cycles 006C7E 6
at_006C80:
        andi.w  #0xff31,%d4
|@ words 006C80 0244 FF31
|@ cycles 006C80 8
at_006C84:
        add.b   %d1,%d1
|@ words 006C84 D201
|@ cycles 006C84 4
at_006C86:
        bcc.w   at_006C8C
|@ words 006C86 6400 0004
|@ cycles 006C86 10 t
|@ cycles 006C86 12 n
|@ inside 006C88 006C86
|@ decode 006C88 "ORI.B #$44,D4"
|@ cycles 006C88 8
at_006C8A:
        addq.w  #2,%d4
|@ words 006C8A 5444
|@ cycles 006C8A 4
at_006C8C:
        move.w  %d4,%d5
|@ words 006C8C 3A04
|@ cycles 006C8C 4
at_006C8E:
        move.l  %d5,(%a6)
|@ words 006C8E 2C85
|@ cycles 006C8E 12
at_006C90:
        add.l   %d0,%d5
|@ words 006C90 DA80
|@ cycles 006C90 6
| step 7: a column of 8 tiles starts here
at_006C92:
        dbf     %d3,at_006C9A
|@ words 006C92 51CB 0006
|@ cycles 006C92 10 t
|@ cycles 006C92 14 x
|@ inside 006C94 006C92
|@ decode 006C94 "ORI.B #$1A,D6"
|@ cycles 006C94 8
at_006C96:
        move.b  (%a2)+,%d1
|@ words 006C96 121A
|@ cycles 006C96 8
at_006C98:
        moveq   #3,%d3
|@ words 006C98 7603
|@ cycles 006C98 4
at_006C9A:
        move.w  %d2,%d5
|@ words 006C9A 3A02
|@ cycles 006C9A 4
at_006C9C:
        add.b   %d1,%d1
|@ words 006C9C D201
|@ cycles 006C9C 4
at_006C9E:
        bcc.w   at_006CA4
|@ words 006C9E 6400 0004
|@ cycles 006C9E 10 t
|@ cycles 006C9E 12 n
|@ inside 006CA0 006C9E
|@ decode 006CA0 "ORI.B #$45,D4"
|@ cycles 006CA0 8
at_006CA2:
        clr.w   %d5
|@ words 006CA2 4245
|@ cycles 006CA2 4
at_006CA4:
        move.b  (%a0)+,%d5
|@ words 006CA4 1A18
|@ cycles 006CA4 8
at_006CA6:
        move.l  %d5,(%a6)
|@ words 006CA6 2C85
|@ cycles 006CA6 12
at_006CA8:
        add.l   %d0,%d5
|@ words 006CA8 DA80
|@ cycles 006CA8 6
at_006CAA:
        andi.w  #0xff31,%d4
|@ words 006CAA 0244 FF31
|@ cycles 006CAA 8
at_006CAE:
        add.b   %d1,%d1
|@ words 006CAE D201
|@ cycles 006CAE 4
at_006CB0:
        bcc.w   at_006CB6
|@ words 006CB0 6400 0004
|@ cycles 006CB0 10 t
|@ cycles 006CB0 12 n
|@ inside 006CB2 006CB0
|@ decode 006CB2 "ORI.B #$44,D4"
|@ cycles 006CB2 8
at_006CB4:
        addq.w  #2,%d4
|@ words 006CB4 5444
|@ cycles 006CB4 4
at_006CB6:
        move.w  %d4,%d5
|@ words 006CB6 3A04
|@ cycles 006CB6 4
at_006CB8:
        move.l  %d5,(%a6)
|@ words 006CB8 2C85
|@ cycles 006CB8 12
at_006CBA:
        add.l   %d0,%d5
|@ words 006CBA DA80
|@ cycles 006CBA 6
| step 6: a column of 7 tiles starts here
at_006CBC:
        dbf     %d3,at_006CC4
|@ words 006CBC 51CB 0006
|@ cycles 006CBC 10 t
|@ cycles 006CBC 14 x
|@ inside 006CBE 006CBC
|@ decode 006CBE "ORI.B #$1A,D6"
|@ cycles 006CBE 8
at_006CC0:
        move.b  (%a2)+,%d1
|@ words 006CC0 121A
|@ cycles 006CC0 8
at_006CC2:
        moveq   #3,%d3
|@ words 006CC2 7603
|@ cycles 006CC2 4
at_006CC4:
        move.w  %d2,%d5
|@ words 006CC4 3A02
|@ cycles 006CC4 4
at_006CC6:
        add.b   %d1,%d1
|@ words 006CC6 D201
|@ cycles 006CC6 4
at_006CC8:
        bcc.w   at_006CCE
|@ words 006CC8 6400 0004
|@ cycles 006CC8 10 t
|@ cycles 006CC8 12 n
|@ inside 006CCA 006CC8
|@ decode 006CCA "ORI.B #$45,D4"
|@ cycles 006CCA 8
at_006CCC:
        clr.w   %d5
|@ words 006CCC 4245
|@ cycles 006CCC 4
at_006CCE:
        move.b  (%a0)+,%d5
|@ words 006CCE 1A18
|@ cycles 006CCE 8
at_006CD0:
        move.l  %d5,(%a6)
|@ words 006CD0 2C85
|@ cycles 006CD0 12
at_006CD2:
        add.l   %d0,%d5
|@ words 006CD2 DA80
|@ cycles 006CD2 6
at_006CD4:
        andi.w  #0xff31,%d4
|@ words 006CD4 0244 FF31
|@ cycles 006CD4 8
at_006CD8:
        add.b   %d1,%d1
|@ words 006CD8 D201
|@ cycles 006CD8 4
at_006CDA:
        bcc.w   at_006CE0
|@ words 006CDA 6400 0004
|@ cycles 006CDA 10 t
|@ cycles 006CDA 12 n
|@ inside 006CDC 006CDA
|@ decode 006CDC "ORI.B #$44,D4"
|@ cycles 006CDC 8
at_006CDE:
        addq.w  #2,%d4
|@ words 006CDE 5444
|@ cycles 006CDE 4
at_006CE0:
        move.w  %d4,%d5
|@ words 006CE0 3A04
|@ cycles 006CE0 4
at_006CE2:
        move.l  %d5,(%a6)
|@ words 006CE2 2C85
|@ cycles 006CE2 12
at_006CE4:
        add.l   %d0,%d5
|@ words 006CE4 DA80
|@ cycles 006CE4 6
| step 5: a column of 6 tiles starts here
at_006CE6:
        dbf     %d3,at_006CEE
|@ words 006CE6 51CB 0006
|@ cycles 006CE6 10 t
|@ cycles 006CE6 14 x
|@ inside 006CE8 006CE6
|@ decode 006CE8 "ORI.B #$1A,D6"
|@ cycles 006CE8 8
at_006CEA:
        move.b  (%a2)+,%d1
|@ words 006CEA 121A
|@ cycles 006CEA 8
at_006CEC:
        moveq   #3,%d3
|@ words 006CEC 7603
|@ cycles 006CEC 4
at_006CEE:
        move.w  %d2,%d5
|@ words 006CEE 3A02
|@ cycles 006CEE 4
at_006CF0:
        add.b   %d1,%d1
|@ words 006CF0 D201
|@ cycles 006CF0 4
at_006CF2:
        bcc.w   at_006CF8
|@ words 006CF2 6400 0004
|@ cycles 006CF2 10 t
|@ cycles 006CF2 12 n
|@ inside 006CF4 006CF2
|@ decode 006CF4 "ORI.B #$45,D4"
|@ cycles 006CF4 8
at_006CF6:
        clr.w   %d5
|@ words 006CF6 4245
|@ cycles 006CF6 4
at_006CF8:
        move.b  (%a0)+,%d5
|@ words 006CF8 1A18
|@ cycles 006CF8 8
at_006CFA:
        move.l  %d5,(%a6)
|@ words 006CFA 2C85
|@ cycles 006CFA 12
at_006CFC:
        add.l   %d0,%d5
|@ words 006CFC DA80
|@ cycles 006CFC 6
at_006CFE:
        andi.w  #0xff31,%d4
|@ words 006CFE 0244 FF31
|@ cycles 006CFE 8
at_006D02:
        add.b   %d1,%d1
|@ words 006D02 D201
|@ cycles 006D02 4
at_006D04:
        bcc.w   at_006D0A
|@ words 006D04 6400 0004
|@ cycles 006D04 10 t
|@ cycles 006D04 12 n
|@ inside 006D06 006D04
|@ decode 006D06 "ORI.B #$44,D4"
|@ cycles 006D06 8
at_006D08:
        addq.w  #2,%d4
|@ words 006D08 5444
|@ cycles 006D08 4
at_006D0A:
        move.w  %d4,%d5
|@ words 006D0A 3A04
|@ cycles 006D0A 4
at_006D0C:
        move.l  %d5,(%a6)
|@ words 006D0C 2C85
|@ cycles 006D0C 12
at_006D0E:
        add.l   %d0,%d5
|@ words 006D0E DA80
|@ cycles 006D0E 6
| step 4: a column of 5 tiles starts here
at_006D10:
        dbf     %d3,at_006D18
|@ words 006D10 51CB 0006
|@ cycles 006D10 10 t
|@ cycles 006D10 14 x
|@ inside 006D12 006D10
|@ decode 006D12 "ORI.B #$1A,D6"
|@ cycles 006D12 8
at_006D14:
        move.b  (%a2)+,%d1
|@ words 006D14 121A
|@ cycles 006D14 8
at_006D16:
        moveq   #3,%d3
|@ words 006D16 7603
|@ cycles 006D16 4
at_006D18:
        move.w  %d2,%d5
|@ words 006D18 3A02
|@ cycles 006D18 4
at_006D1A:
        add.b   %d1,%d1
|@ words 006D1A D201
|@ cycles 006D1A 4
at_006D1C:
        bcc.w   at_006D22
|@ words 006D1C 6400 0004
|@ cycles 006D1C 10 t
|@ cycles 006D1C 12 n
|@ inside 006D1E 006D1C
|@ decode 006D1E "ORI.B #$45,D4"
|@ cycles 006D1E 8
at_006D20:
        clr.w   %d5
|@ words 006D20 4245
|@ cycles 006D20 4
at_006D22:
        move.b  (%a0)+,%d5
|@ words 006D22 1A18
|@ cycles 006D22 8
at_006D24:
        move.l  %d5,(%a6)
|@ words 006D24 2C85
|@ cycles 006D24 12
at_006D26:
        add.l   %d0,%d5
|@ words 006D26 DA80
|@ cycles 006D26 6
at_006D28:
        andi.w  #0xff31,%d4
|@ words 006D28 0244 FF31
|@ cycles 006D28 8
at_006D2C:
        add.b   %d1,%d1
|@ words 006D2C D201
|@ cycles 006D2C 4
at_006D2E:
        bcc.w   at_006D34
|@ words 006D2E 6400 0004
|@ cycles 006D2E 10 t
|@ cycles 006D2E 12 n
|@ inside 006D30 006D2E
|@ decode 006D30 "ORI.B #$44,D4"
|@ cycles 006D30 8
at_006D32:
        addq.w  #2,%d4
|@ words 006D32 5444
|@ cycles 006D32 4
at_006D34:
        move.w  %d4,%d5
|@ words 006D34 3A04
|@ cycles 006D34 4
at_006D36:
        move.l  %d5,(%a6)
|@ words 006D36 2C85
|@ cycles 006D36 12
at_006D38:
        add.l   %d0,%d5
|@ words 006D38 DA80
|@ cycles 006D38 6
| step 3: a column of 4 tiles starts here
at_006D3A:
        dbf     %d3,at_006D42
|@ words 006D3A 51CB 0006
|@ cycles 006D3A 10 t
|@ cycles 006D3A 14 x
|@ inside 006D3C 006D3A
|@ decode 006D3C "ORI.B #$1A,D6"
|@ cycles 006D3C 8
at_006D3E:
        move.b  (%a2)+,%d1
|@ words 006D3E 121A
|@ cycles 006D3E 8
at_006D40:
        moveq   #3,%d3
|@ words 006D40 7603
|@ cycles 006D40 4
at_006D42:
        move.w  %d2,%d5
|@ words 006D42 3A02
|@ cycles 006D42 4
at_006D44:
        add.b   %d1,%d1
|@ words 006D44 D201
|@ cycles 006D44 4
at_006D46:
        bcc.w   at_006D4C
|@ words 006D46 6400 0004
|@ cycles 006D46 10 t
|@ cycles 006D46 12 n
|@ inside 006D48 006D46
|@ decode 006D48 "ORI.B #$45,D4"
|@ cycles 006D48 8
at_006D4A:
        clr.w   %d5
|@ words 006D4A 4245
|@ cycles 006D4A 4
at_006D4C:
        move.b  (%a0)+,%d5
|@ words 006D4C 1A18
|@ cycles 006D4C 8
at_006D4E:
        move.l  %d5,(%a6)
|@ words 006D4E 2C85
|@ cycles 006D4E 12
at_006D50:
        add.l   %d0,%d5
|@ words 006D50 DA80
|@ cycles 006D50 6
at_006D52:
        andi.w  #0xff31,%d4
|@ words 006D52 0244 FF31
|@ cycles 006D52 8
at_006D56:
        add.b   %d1,%d1
|@ words 006D56 D201
|@ cycles 006D56 4
at_006D58:
        bcc.w   at_006D5E
|@ words 006D58 6400 0004
|@ cycles 006D58 10 t
|@ cycles 006D58 12 n
|@ inside 006D5A 006D58
|@ decode 006D5A "ORI.B #$44,D4"
|@ cycles 006D5A 8
at_006D5C:
        addq.w  #2,%d4
|@ words 006D5C 5444
|@ cycles 006D5C 4
at_006D5E:
        move.w  %d4,%d5
|@ words 006D5E 3A04
|@ cycles 006D5E 4
at_006D60:
        move.l  %d5,(%a6)
|@ words 006D60 2C85
|@ cycles 006D60 12
at_006D62:
        add.l   %d0,%d5
|@ words 006D62 DA80
|@ cycles 006D62 6
| step 2: a column of 3 tiles starts here
at_006D64:
        dbf     %d3,at_006D6C
|@ words 006D64 51CB 0006
|@ cycles 006D64 10 t
|@ cycles 006D64 14 x
|@ inside 006D66 006D64
|@ decode 006D66 "ORI.B #$1A,D6"
|@ cycles 006D66 8
at_006D68:
        move.b  (%a2)+,%d1
|@ words 006D68 121A
|@ cycles 006D68 8
at_006D6A:
        moveq   #3,%d3
|@ words 006D6A 7603
|@ cycles 006D6A 4
at_006D6C:
        move.w  %d2,%d5
|@ words 006D6C 3A02
|@ cycles 006D6C 4
at_006D6E:
        add.b   %d1,%d1
|@ words 006D6E D201
|@ cycles 006D6E 4
at_006D70:
        bcc.w   at_006D76
|@ words 006D70 6400 0004
|@ cycles 006D70 10 t
|@ cycles 006D70 12 n
|@ inside 006D72 006D70
|@ decode 006D72 "ORI.B #$45,D4"
|@ cycles 006D72 8
at_006D74:
        clr.w   %d5
|@ words 006D74 4245
|@ cycles 006D74 4
at_006D76:
        move.b  (%a0)+,%d5
|@ words 006D76 1A18
|@ cycles 006D76 8
at_006D78:
        move.l  %d5,(%a6)
|@ words 006D78 2C85
|@ cycles 006D78 12
at_006D7A:
        add.l   %d0,%d5
|@ words 006D7A DA80
|@ cycles 006D7A 6
at_006D7C:
        andi.w  #0xff31,%d4
|@ words 006D7C 0244 FF31
|@ cycles 006D7C 8
at_006D80:
        add.b   %d1,%d1
|@ words 006D80 D201
|@ cycles 006D80 4
at_006D82:
        bcc.w   at_006D88
|@ words 006D82 6400 0004
|@ cycles 006D82 10 t
|@ cycles 006D82 12 n
|@ inside 006D84 006D82
|@ decode 006D84 "ORI.B #$44,D4"
|@ cycles 006D84 8
at_006D86:
        addq.w  #2,%d4
|@ words 006D86 5444
|@ cycles 006D86 4
at_006D88:
        move.w  %d4,%d5
|@ words 006D88 3A04
|@ cycles 006D88 4
at_006D8A:
        move.l  %d5,(%a6)
|@ words 006D8A 2C85
|@ cycles 006D8A 12
at_006D8C:
        add.l   %d0,%d5
|@ words 006D8C DA80
|@ cycles 006D8C 6
| step 1: a column of 2 tiles starts here
at_006D8E:
        dbf     %d3,at_006D96
|@ words 006D8E 51CB 0006
|@ cycles 006D8E 10 t
|@ cycles 006D8E 14 x
|@ inside 006D90 006D8E
|@ decode 006D90 "ORI.B #$1A,D6"
|@ cycles 006D90 8
at_006D92:
        move.b  (%a2)+,%d1
|@ words 006D92 121A
|@ cycles 006D92 8
at_006D94:
        moveq   #3,%d3
|@ words 006D94 7603
|@ cycles 006D94 4
at_006D96:
        move.w  %d2,%d5
|@ words 006D96 3A02
|@ cycles 006D96 4
at_006D98:
        add.b   %d1,%d1
|@ words 006D98 D201
|@ cycles 006D98 4
at_006D9A:
        bcc.w   at_006DA0
|@ words 006D9A 6400 0004
|@ cycles 006D9A 10 t
|@ cycles 006D9A 12 n
|@ inside 006D9C 006D9A
|@ decode 006D9C "ORI.B #$45,D4"
|@ cycles 006D9C 8
at_006D9E:
        clr.w   %d5
|@ words 006D9E 4245
|@ cycles 006D9E 4
at_006DA0:
        move.b  (%a0)+,%d5
|@ words 006DA0 1A18
|@ cycles 006DA0 8
at_006DA2:
        move.l  %d5,(%a6)
|@ words 006DA2 2C85
|@ cycles 006DA2 12
at_006DA4:
        add.l   %d0,%d5
|@ words 006DA4 DA80
|@ cycles 006DA4 6
at_006DA6:
        andi.w  #0xff31,%d4
|@ words 006DA6 0244 FF31
|@ cycles 006DA6 8
at_006DAA:
        add.b   %d1,%d1
|@ words 006DAA D201
|@ cycles 006DAA 4
at_006DAC:
        bcc.w   at_006DB2
|@ words 006DAC 6400 0004
|@ cycles 006DAC 10 t
|@ cycles 006DAC 12 n
|@ inside 006DAE 006DAC
|@ decode 006DAE "ORI.B #$44,D4"
|@ cycles 006DAE 8
at_006DB0:
        addq.w  #2,%d4
|@ words 006DB0 5444
|@ cycles 006DB0 4
at_006DB2:
        move.w  %d4,%d5
|@ words 006DB2 3A04
|@ cycles 006DB2 4
at_006DB4:
        move.l  %d5,(%a6)
|@ words 006DB4 2C85
|@ cycles 006DB4 12
at_006DB6:
        add.l   %d0,%d5
|@ words 006DB6 DA80
|@ cycles 006DB6 6
| step 0: a column of 1 tiles starts here
at_006DB8:
        dbf     %d3,at_006DC0
|@ words 006DB8 51CB 0006
|@ cycles 006DB8 10 t
|@ cycles 006DB8 14 x
|@ inside 006DBA 006DB8
|@ decode 006DBA "ORI.B #$1A,D6"
|@ cycles 006DBA 8
at_006DBC:
        move.b  (%a2)+,%d1
|@ words 006DBC 121A
|@ cycles 006DBC 8
at_006DBE:
        moveq   #3,%d3
|@ words 006DBE 7603
|@ cycles 006DBE 4
at_006DC0:
        move.w  %d2,%d5
|@ words 006DC0 3A02
|@ cycles 006DC0 4
at_006DC2:
        add.b   %d1,%d1
|@ words 006DC2 D201
|@ cycles 006DC2 4
at_006DC4:
        bcc.w   at_006DCA
|@ words 006DC4 6400 0004
|@ cycles 006DC4 10 t
|@ cycles 006DC4 12 n
|@ inside 006DC6 006DC4
|@ decode 006DC6 "ORI.B #$45,D4"
|@ cycles 006DC6 8
at_006DC8:
        clr.w   %d5
|@ words 006DC8 4245
|@ cycles 006DC8 4
at_006DCA:
        move.b  (%a0)+,%d5
|@ words 006DCA 1A18
|@ cycles 006DCA 8
at_006DCC:
        move.l  %d5,(%a6)
|@ words 006DCC 2C85
|@ cycles 006DCC 12
at_006DCE:
        add.l   %d0,%d5
|@ words 006DCE DA80
|@ cycles 006DCE 6
at_006DD0:
        andi.w  #0xff31,%d4
|@ words 006DD0 0244 FF31
|@ cycles 006DD0 8
at_006DD4:
        add.b   %d1,%d1
|@ words 006DD4 D201
|@ cycles 006DD4 4
at_006DD6:
        bcc.w   at_006DDC
|@ words 006DD6 6400 0004
|@ cycles 006DD6 10 t
|@ cycles 006DD6 12 n
|@ inside 006DD8 006DD6
|@ decode 006DD8 "ORI.B #$44,D4"
|@ cycles 006DD8 8
at_006DDA:
        addq.w  #2,%d4
|@ words 006DDA 5444
|@ cycles 006DDA 4
at_006DDC:
        move.w  %d4,%d5
|@ words 006DDC 3A04
|@ cycles 006DDC 4
at_006DDE:
        move.l  %d5,(%a6)
|@ words 006DDE 2C85
|@ cycles 006DDE 12
at_006DE0:
        add.l   %d0,%d5
|@ words 006DE0 DA80
|@ cycles 006DE0 6
| column end: the tail fills the rest of the sprite's map unless byte +13 is $FF
at_006DE2:
        moveq   #1,%d6
|@ words 006DE2 7C01
|@ cycles 006DE2 4
at_006DE4:
        add.b   13(%a4),%d6                     | D6 := 1 + byte +13 for the tail
|@ words 006DE4 DC2C 000D
|@ cycles 006DE4 12
at_006DE8:
        bcs.w   at_006DF0                       | $FF: no tail
|@ words 006DE8 6500 0006
|@ cycles 006DE8 10 t
|@ cycles 006DE8 12 n
at_006DEC:
        jsr     0x712e.w                        | sprite_column_writer_tail
|@ words 006DEC 4EB8 712E
|@ cycles 006DEC 18
|@ chosen 006DEC 4 : JSR absolute short, as the other column writers call the tail; JSR (d16,PC) and BSR.W are as long and as fast
| column loop
at_006DF0:
        addq.w  #1,-2462(%a5)                   | the tail returns here: count the sprite
|@ words 006DF0 526D F662
|@ cycles 006DF0 16
at_006DF4:
        addi.l  #0x00400000,%d5                 | the next sprite's tile map, 64 words on
|@ words 006DF4 0685 0040 0000
|@ cycles 006DF4 16
at_006DFA:
        dbf     %d7,at_006B3A
|@ words 006DFA 51CF FD3E
|@ decode 006DFA "DBF D7,$006B3A"
|@ cycles 006DFA 10 t
|@ cycles 006DFA 14 x
at_006DFE:
        rts                                     | to the caller of the set-up
|@ words 006DFE 4E75
|@ cycles 006DFE 16

| The loop head alone, also what the resume after a stop at the back edge costs.
|@ path 006B3A to exit = 22 2
|@ path 006B40 to exit = 8 1
| One tile step: both bits clear and no flag byte due, then each extra.
|@ path 006B42 t t t to 006B6C = 98 13
|@ path 006B42 x t t to 006B6C = 114 15
|@ path 006B42 t n t to 006B6C = 104 14
|@ path 006B42 t t n to 006B6C = 104 14
|@ path 006B42 x n n to 006B6C = 126 17
|@ path 006DB8 x t t to 006DE2 = 114 15
| The column end and the column loop.
|@ path 006DE2 n to exit = 46 4                 | the tail called
|@ path 006DE2 t to 006DF0 = 26 3               | the tail skipped
|@ path 006DF0 t to 006B3A = 42 3               | up to the budget check
|@ path 006DF0 x to exit = 62 4                 | the last column's return
|@ path 006DE2 t x to exit = 88 7
|@ path 006DE2 t t to exit = 90 8               | the next column's loop head run on
| One tile, one column, no tail, from the first step to the return: 224 cycles and 24
| instructions with the loop head.
|@ path 006DB8 x t t t x to exit = 202 22
