| sprite_column_writer_10: sprite_column_writer_9 for a piece whose attribute word has the
| horizontal flip set. The set-up's branch in front of the loop head has moved D5 to the last
| sprite of the run, and each column end moves it back one sprite (SUB.L D0,D5), so the data's
| first column lands in the run's last sprite. The tile steps, the mask bits and the column end
| are writer 9's at addresses $384 further on; the tail returns to $005DD2.
| Entries inside a step's words decode as ORI.Bs and rejoin the step; asserted beside them.

        .section .at_005A84,"ax"
| tile step 0: a column of 16 tiles starts here
at_005A84:
        dbf     %d3,at_005A8C                   | mask bits left in D1?
|@ words 005A84 51CB 0006
|@ cycles 005A84 10 t
|@ cycles 005A84 14 x
at_005A88:
        move.b  (%a2)+,%d1                      | no: the next mask byte, four tiles' worth
|@ words 005A88 121A
|@ cycles 005A88 8
at_005A8A:
        moveq   #3,%d3
|@ words 005A8A 7603
|@ cycles 005A8A 4
at_005A8C:
        move.w  (%a0)+,%d5                      | the tile word
|@ words 005A8C 3A18
|@ cycles 005A8C 8
at_005A8E:
        move.l  %d5,(%a6)                       | address, then the word
|@ words 005A8E 2C85
|@ cycles 005A8E 12
at_005A90:
        add.l   %d4,%d5                         | next video RAM word
|@ words 005A90 DA84
|@ cycles 005A90 6
at_005A92:
        move.w  14(%a4),-170(%a5)               | sprite_word := the piece's attribute word
|@ words 005A92 3B6C 000E FF56
|@ cycles 005A92 20
at_005A98:
        move.b  (%a1)+,%d5                      | the tile's palette step
|@ words 005A98 1A19
|@ cycles 005A98 8
at_005A9A:
        add.b   %d5,-170(%a5)                   | onto the palette byte
|@ words 005A9A DB2D FF56
|@ cycles 005A9A 16
at_005A9E:
        move.w  -170(%a5),%d5                   | the attribute word
|@ words 005A9E 3A2D FF56
|@ cycles 005A9E 12
at_005AA2:
        add.b   %d1,%d1                         | first mask bit
|@ words 005AA2 D201
|@ cycles 005AA2 4
at_005AA4:
        bcc.w   at_005AAC
|@ words 005AA4 6400 0006
|@ cycles 005AA4 10 t
|@ cycles 005AA4 12 n
at_005AA8:
        ori.w   #0x0010,%d5                     | tile number bit 16
|@ words 005AA8 0045 0010
|@ cycles 005AA8 8
at_005AAC:
        add.b   %d1,%d1                         | second mask bit
|@ words 005AAC D201
|@ cycles 005AAC 4
at_005AAE:
        bcc.w   at_005AB4
|@ words 005AAE 6400 0004
|@ cycles 005AAE 10 t
|@ cycles 005AAE 12 n
at_005AB2:
        addq.w  #2,%d5                          | vertical flip (carries on when already set)
|@ words 005AB2 5445
|@ cycles 005AB2 4
at_005AB4:
        move.l  %d5,(%a6)
|@ words 005AB4 2C85
|@ cycles 005AB4 12
at_005AB6:
        add.l   %d4,%d5
|@ words 005AB6 DA84
|@ cycles 005AB6 6
| tile step 1: a column of 15 tiles starts here
at_005AB8:
        dbf     %d3,at_005AC0
|@ words 005AB8 51CB 0006
|@ cycles 005AB8 10 t
|@ cycles 005AB8 14 x
at_005ABC:
        move.b  (%a2)+,%d1
|@ words 005ABC 121A
|@ cycles 005ABC 8
at_005ABE:
        moveq   #3,%d3
|@ words 005ABE 7603
|@ cycles 005ABE 4
at_005AC0:
        move.w  (%a0)+,%d5
|@ words 005AC0 3A18
|@ cycles 005AC0 8
at_005AC2:
        move.l  %d5,(%a6)
|@ words 005AC2 2C85
|@ cycles 005AC2 12
at_005AC4:
        add.l   %d4,%d5
|@ words 005AC4 DA84
|@ cycles 005AC4 6
at_005AC6:
        move.w  14(%a4),-170(%a5)
|@ words 005AC6 3B6C 000E FF56
|@ cycles 005AC6 20
at_005ACC:
        move.b  (%a1)+,%d5
|@ words 005ACC 1A19
|@ cycles 005ACC 8
at_005ACE:
        add.b   %d5,-170(%a5)
|@ words 005ACE DB2D FF56
|@ cycles 005ACE 16
at_005AD2:
        move.w  -170(%a5),%d5
|@ words 005AD2 3A2D FF56
|@ cycles 005AD2 12
at_005AD6:
        add.b   %d1,%d1
|@ words 005AD6 D201
|@ cycles 005AD6 4
at_005AD8:
        bcc.w   at_005AE0
|@ words 005AD8 6400 0006
|@ cycles 005AD8 10 t
|@ cycles 005AD8 12 n
at_005ADC:
        ori.w   #0x0010,%d5
|@ words 005ADC 0045 0010
|@ cycles 005ADC 8
at_005AE0:
        add.b   %d1,%d1
|@ words 005AE0 D201
|@ cycles 005AE0 4
at_005AE2:
        bcc.w   at_005AE8
|@ words 005AE2 6400 0004
|@ cycles 005AE2 10 t
|@ cycles 005AE2 12 n
at_005AE6:
        addq.w  #2,%d5
|@ words 005AE6 5445
|@ cycles 005AE6 4
at_005AE8:
        move.l  %d5,(%a6)
|@ words 005AE8 2C85
|@ cycles 005AE8 12
at_005AEA:
        add.l   %d4,%d5
|@ words 005AEA DA84
|@ cycles 005AEA 6
| tile step 2: a column of 14 tiles starts here
at_005AEC:
        dbf     %d3,at_005AF4
|@ words 005AEC 51CB 0006
|@ cycles 005AEC 10 t
|@ cycles 005AEC 14 x
at_005AF0:
        move.b  (%a2)+,%d1
|@ words 005AF0 121A
|@ cycles 005AF0 8
at_005AF2:
        moveq   #3,%d3
|@ words 005AF2 7603
|@ cycles 005AF2 4
at_005AF4:
        move.w  (%a0)+,%d5
|@ words 005AF4 3A18
|@ cycles 005AF4 8
at_005AF6:
        move.l  %d5,(%a6)
|@ words 005AF6 2C85
|@ cycles 005AF6 12
at_005AF8:
        add.l   %d4,%d5
|@ words 005AF8 DA84
|@ cycles 005AF8 6
at_005AFA:
        move.w  14(%a4),-170(%a5)
|@ words 005AFA 3B6C 000E FF56
|@ cycles 005AFA 20
at_005B00:
        move.b  (%a1)+,%d5
|@ words 005B00 1A19
|@ cycles 005B00 8
at_005B02:
        add.b   %d5,-170(%a5)
|@ words 005B02 DB2D FF56
|@ cycles 005B02 16
at_005B06:
        move.w  -170(%a5),%d5
|@ words 005B06 3A2D FF56
|@ cycles 005B06 12
at_005B0A:
        add.b   %d1,%d1
|@ words 005B0A D201
|@ cycles 005B0A 4
at_005B0C:
        bcc.w   at_005B14
|@ words 005B0C 6400 0006
|@ cycles 005B0C 10 t
|@ cycles 005B0C 12 n
at_005B10:
        ori.w   #0x0010,%d5
|@ words 005B10 0045 0010
|@ cycles 005B10 8
at_005B14:
        add.b   %d1,%d1
|@ words 005B14 D201
|@ cycles 005B14 4
at_005B16:
        bcc.w   at_005B1C
|@ words 005B16 6400 0004
|@ cycles 005B16 10 t
|@ cycles 005B16 12 n
at_005B1A:
        addq.w  #2,%d5
|@ words 005B1A 5445
|@ cycles 005B1A 4
at_005B1C:
        move.l  %d5,(%a6)
|@ words 005B1C 2C85
|@ cycles 005B1C 12
at_005B1E:
        add.l   %d4,%d5
|@ words 005B1E DA84
|@ cycles 005B1E 6
| tile step 3: a column of 13 tiles starts here
at_005B20:
        dbf     %d3,at_005B28
|@ words 005B20 51CB 0006
|@ cycles 005B20 10 t
|@ cycles 005B20 14 x
at_005B24:
        move.b  (%a2)+,%d1
|@ words 005B24 121A
|@ cycles 005B24 8
at_005B26:
        moveq   #3,%d3
|@ words 005B26 7603
|@ cycles 005B26 4
at_005B28:
        move.w  (%a0)+,%d5
|@ words 005B28 3A18
|@ cycles 005B28 8
at_005B2A:
        move.l  %d5,(%a6)
|@ words 005B2A 2C85
|@ cycles 005B2A 12
at_005B2C:
        add.l   %d4,%d5
|@ words 005B2C DA84
|@ cycles 005B2C 6
at_005B2E:
        move.w  14(%a4),-170(%a5)
|@ words 005B2E 3B6C 000E FF56
|@ cycles 005B2E 20
at_005B34:
        move.b  (%a1)+,%d5
|@ words 005B34 1A19
|@ cycles 005B34 8
at_005B36:
        add.b   %d5,-170(%a5)
|@ words 005B36 DB2D FF56
|@ cycles 005B36 16
at_005B3A:
        move.w  -170(%a5),%d5
|@ words 005B3A 3A2D FF56
|@ cycles 005B3A 12
at_005B3E:
        add.b   %d1,%d1
|@ words 005B3E D201
|@ cycles 005B3E 4
at_005B40:
        bcc.w   at_005B48
|@ words 005B40 6400 0006
|@ cycles 005B40 10 t
|@ cycles 005B40 12 n
at_005B44:
        ori.w   #0x0010,%d5
|@ words 005B44 0045 0010
|@ cycles 005B44 8
at_005B48:
        add.b   %d1,%d1
|@ words 005B48 D201
|@ cycles 005B48 4
at_005B4A:
        bcc.w   at_005B50
|@ words 005B4A 6400 0004
|@ cycles 005B4A 10 t
|@ cycles 005B4A 12 n
at_005B4E:
        addq.w  #2,%d5
|@ words 005B4E 5445
|@ cycles 005B4E 4
at_005B50:
        move.l  %d5,(%a6)
|@ words 005B50 2C85
|@ cycles 005B50 12
at_005B52:
        add.l   %d4,%d5
|@ words 005B52 DA84
|@ cycles 005B52 6
| tile step 4: a column of 12 tiles starts here
at_005B54:
        dbf     %d3,at_005B5C
|@ words 005B54 51CB 0006
|@ cycles 005B54 10 t
|@ cycles 005B54 14 x
at_005B58:
        move.b  (%a2)+,%d1
|@ words 005B58 121A
|@ cycles 005B58 8
at_005B5A:
        moveq   #3,%d3
|@ words 005B5A 7603
|@ cycles 005B5A 4
at_005B5C:
        move.w  (%a0)+,%d5
|@ words 005B5C 3A18
|@ cycles 005B5C 8
at_005B5E:
        move.l  %d5,(%a6)
|@ words 005B5E 2C85
|@ cycles 005B5E 12
at_005B60:
        add.l   %d4,%d5
|@ words 005B60 DA84
|@ cycles 005B60 6
at_005B62:
        move.w  14(%a4),-170(%a5)
|@ words 005B62 3B6C 000E FF56
|@ cycles 005B62 20
at_005B68:
        move.b  (%a1)+,%d5
|@ words 005B68 1A19
|@ cycles 005B68 8
at_005B6A:
        add.b   %d5,-170(%a5)
|@ words 005B6A DB2D FF56
|@ cycles 005B6A 16
at_005B6E:
        move.w  -170(%a5),%d5
|@ words 005B6E 3A2D FF56
|@ cycles 005B6E 12
at_005B72:
        add.b   %d1,%d1
|@ words 005B72 D201
|@ cycles 005B72 4
at_005B74:
        bcc.w   at_005B7C
|@ words 005B74 6400 0006
|@ cycles 005B74 10 t
|@ cycles 005B74 12 n
at_005B78:
        ori.w   #0x0010,%d5
|@ words 005B78 0045 0010
|@ cycles 005B78 8
|@ inside 005B7A 005B78
|@ decode 005B7A "ORI.B #$01,(A0)"
|@ cycles 005B7A 16
at_005B7C:
        add.b   %d1,%d1
|@ words 005B7C D201
|@ cycles 005B7C 4
at_005B7E:
        bcc.w   at_005B84
|@ words 005B7E 6400 0004
|@ cycles 005B7E 10 t
|@ cycles 005B7E 12 n
at_005B82:
        addq.w  #2,%d5
|@ words 005B82 5445
|@ cycles 005B82 4
at_005B84:
        move.l  %d5,(%a6)
|@ words 005B84 2C85
|@ cycles 005B84 12
at_005B86:
        add.l   %d4,%d5
|@ words 005B86 DA84
|@ cycles 005B86 6
| tile step 5: a column of 11 tiles starts here
at_005B88:
        dbf     %d3,at_005B90
|@ words 005B88 51CB 0006
|@ cycles 005B88 10 t
|@ cycles 005B88 14 x
at_005B8C:
        move.b  (%a2)+,%d1
|@ words 005B8C 121A
|@ cycles 005B8C 8
at_005B8E:
        moveq   #3,%d3
|@ words 005B8E 7603
|@ cycles 005B8E 4
at_005B90:
        move.w  (%a0)+,%d5
|@ words 005B90 3A18
|@ cycles 005B90 8
at_005B92:
        move.l  %d5,(%a6)
|@ words 005B92 2C85
|@ cycles 005B92 12
at_005B94:
        add.l   %d4,%d5
|@ words 005B94 DA84
|@ cycles 005B94 6
at_005B96:
        move.w  14(%a4),-170(%a5)
|@ words 005B96 3B6C 000E FF56
|@ cycles 005B96 20
at_005B9C:
        move.b  (%a1)+,%d5
|@ words 005B9C 1A19
|@ cycles 005B9C 8
at_005B9E:
        add.b   %d5,-170(%a5)
|@ words 005B9E DB2D FF56
|@ cycles 005B9E 16
at_005BA2:
        move.w  -170(%a5),%d5
|@ words 005BA2 3A2D FF56
|@ cycles 005BA2 12
at_005BA6:
        add.b   %d1,%d1
|@ words 005BA6 D201
|@ cycles 005BA6 4
at_005BA8:
        bcc.w   at_005BB0
|@ words 005BA8 6400 0006
|@ cycles 005BA8 10 t
|@ cycles 005BA8 12 n
|@ inside 005BAA 005BA8
|@ decode 005BAA "ORI.B #$45,D6"
|@ cycles 005BAA 8
at_005BAC:
        ori.w   #0x0010,%d5
|@ words 005BAC 0045 0010
|@ cycles 005BAC 8
|@ inside 005BAE 005BAC
|@ decode 005BAE "ORI.B #$01,(A0)"
|@ cycles 005BAE 16
at_005BB0:
        add.b   %d1,%d1
|@ words 005BB0 D201
|@ cycles 005BB0 4
at_005BB2:
        bcc.w   at_005BB8
|@ words 005BB2 6400 0004
|@ cycles 005BB2 10 t
|@ cycles 005BB2 12 n
at_005BB6:
        addq.w  #2,%d5
|@ words 005BB6 5445
|@ cycles 005BB6 4
at_005BB8:
        move.l  %d5,(%a6)
|@ words 005BB8 2C85
|@ cycles 005BB8 12
at_005BBA:
        add.l   %d4,%d5
|@ words 005BBA DA84
|@ cycles 005BBA 6
| tile step 6: a column of 10 tiles starts here
at_005BBC:
        dbf     %d3,at_005BC4
|@ words 005BBC 51CB 0006
|@ cycles 005BBC 10 t
|@ cycles 005BBC 14 x
at_005BC0:
        move.b  (%a2)+,%d1
|@ words 005BC0 121A
|@ cycles 005BC0 8
at_005BC2:
        moveq   #3,%d3
|@ words 005BC2 7603
|@ cycles 005BC2 4
at_005BC4:
        move.w  (%a0)+,%d5
|@ words 005BC4 3A18
|@ cycles 005BC4 8
at_005BC6:
        move.l  %d5,(%a6)
|@ words 005BC6 2C85
|@ cycles 005BC6 12
at_005BC8:
        add.l   %d4,%d5
|@ words 005BC8 DA84
|@ cycles 005BC8 6
at_005BCA:
        move.w  14(%a4),-170(%a5)
|@ words 005BCA 3B6C 000E FF56
|@ cycles 005BCA 20
at_005BD0:
        move.b  (%a1)+,%d5
|@ words 005BD0 1A19
|@ cycles 005BD0 8
at_005BD2:
        add.b   %d5,-170(%a5)
|@ words 005BD2 DB2D FF56
|@ cycles 005BD2 16
at_005BD6:
        move.w  -170(%a5),%d5
|@ words 005BD6 3A2D FF56
|@ cycles 005BD6 12
at_005BDA:
        add.b   %d1,%d1
|@ words 005BDA D201
|@ cycles 005BDA 4
at_005BDC:
        bcc.w   at_005BE4
|@ words 005BDC 6400 0006
|@ cycles 005BDC 10 t
|@ cycles 005BDC 12 n
at_005BE0:
        ori.w   #0x0010,%d5
|@ words 005BE0 0045 0010
|@ cycles 005BE0 8
at_005BE4:
        add.b   %d1,%d1
|@ words 005BE4 D201
|@ cycles 005BE4 4
at_005BE6:
        bcc.w   at_005BEC
|@ words 005BE6 6400 0004
|@ cycles 005BE6 10 t
|@ cycles 005BE6 12 n
at_005BEA:
        addq.w  #2,%d5
|@ words 005BEA 5445
|@ cycles 005BEA 4
at_005BEC:
        move.l  %d5,(%a6)
|@ words 005BEC 2C85
|@ cycles 005BEC 12
at_005BEE:
        add.l   %d4,%d5
|@ words 005BEE DA84
|@ cycles 005BEE 6
| tile step 7: a column of 9 tiles starts here
at_005BF0:
        dbf     %d3,at_005BF8
|@ words 005BF0 51CB 0006
|@ cycles 005BF0 10 t
|@ cycles 005BF0 14 x
at_005BF4:
        move.b  (%a2)+,%d1
|@ words 005BF4 121A
|@ cycles 005BF4 8
at_005BF6:
        moveq   #3,%d3
|@ words 005BF6 7603
|@ cycles 005BF6 4
at_005BF8:
        move.w  (%a0)+,%d5
|@ words 005BF8 3A18
|@ cycles 005BF8 8
at_005BFA:
        move.l  %d5,(%a6)
|@ words 005BFA 2C85
|@ cycles 005BFA 12
at_005BFC:
        add.l   %d4,%d5
|@ words 005BFC DA84
|@ cycles 005BFC 6
at_005BFE:
        move.w  14(%a4),-170(%a5)
|@ words 005BFE 3B6C 000E FF56
|@ cycles 005BFE 20
at_005C04:
        move.b  (%a1)+,%d5
|@ words 005C04 1A19
|@ cycles 005C04 8
at_005C06:
        add.b   %d5,-170(%a5)
|@ words 005C06 DB2D FF56
|@ cycles 005C06 16
at_005C0A:
        move.w  -170(%a5),%d5
|@ words 005C0A 3A2D FF56
|@ cycles 005C0A 12
at_005C0E:
        add.b   %d1,%d1
|@ words 005C0E D201
|@ cycles 005C0E 4
at_005C10:
        bcc.w   at_005C18
|@ words 005C10 6400 0006
|@ cycles 005C10 10 t
|@ cycles 005C10 12 n
at_005C14:
        ori.w   #0x0010,%d5
|@ words 005C14 0045 0010
|@ cycles 005C14 8
at_005C18:
        add.b   %d1,%d1
|@ words 005C18 D201
|@ cycles 005C18 4
at_005C1A:
        bcc.w   at_005C20
|@ words 005C1A 6400 0004
|@ cycles 005C1A 10 t
|@ cycles 005C1A 12 n
|@ inside 005C1C 005C1A
|@ decode 005C1C "ORI.B #$45,D4"
|@ cycles 005C1C 8
at_005C1E:
        addq.w  #2,%d5
|@ words 005C1E 5445
|@ cycles 005C1E 4
at_005C20:
        move.l  %d5,(%a6)
|@ words 005C20 2C85
|@ cycles 005C20 12
at_005C22:
        add.l   %d4,%d5
|@ words 005C22 DA84
|@ cycles 005C22 6
| tile step 8: a column of 8 tiles starts here
at_005C24:
        dbf     %d3,at_005C2C
|@ words 005C24 51CB 0006
|@ cycles 005C24 10 t
|@ cycles 005C24 14 x
at_005C28:
        move.b  (%a2)+,%d1
|@ words 005C28 121A
|@ cycles 005C28 8
at_005C2A:
        moveq   #3,%d3
|@ words 005C2A 7603
|@ cycles 005C2A 4
at_005C2C:
        move.w  (%a0)+,%d5
|@ words 005C2C 3A18
|@ cycles 005C2C 8
at_005C2E:
        move.l  %d5,(%a6)
|@ words 005C2E 2C85
|@ cycles 005C2E 12
at_005C30:
        add.l   %d4,%d5
|@ words 005C30 DA84
|@ cycles 005C30 6
at_005C32:
        move.w  14(%a4),-170(%a5)
|@ words 005C32 3B6C 000E FF56
|@ cycles 005C32 20
at_005C38:
        move.b  (%a1)+,%d5
|@ words 005C38 1A19
|@ cycles 005C38 8
at_005C3A:
        add.b   %d5,-170(%a5)
|@ words 005C3A DB2D FF56
|@ cycles 005C3A 16
at_005C3E:
        move.w  -170(%a5),%d5
|@ words 005C3E 3A2D FF56
|@ cycles 005C3E 12
at_005C42:
        add.b   %d1,%d1
|@ words 005C42 D201
|@ cycles 005C42 4
at_005C44:
        bcc.w   at_005C4C
|@ words 005C44 6400 0006
|@ cycles 005C44 10 t
|@ cycles 005C44 12 n
at_005C48:
        ori.w   #0x0010,%d5
|@ words 005C48 0045 0010
|@ cycles 005C48 8
at_005C4C:
        add.b   %d1,%d1
|@ words 005C4C D201
|@ cycles 005C4C 4
at_005C4E:
        bcc.w   at_005C54
|@ words 005C4E 6400 0004
|@ cycles 005C4E 10 t
|@ cycles 005C4E 12 n
at_005C52:
        addq.w  #2,%d5
|@ words 005C52 5445
|@ cycles 005C52 4
at_005C54:
        move.l  %d5,(%a6)
|@ words 005C54 2C85
|@ cycles 005C54 12
at_005C56:
        add.l   %d4,%d5
|@ words 005C56 DA84
|@ cycles 005C56 6
| tile step 9: a column of 7 tiles starts here
at_005C58:
        dbf     %d3,at_005C60
|@ words 005C58 51CB 0006
|@ cycles 005C58 10 t
|@ cycles 005C58 14 x
at_005C5C:
        move.b  (%a2)+,%d1
|@ words 005C5C 121A
|@ cycles 005C5C 8
at_005C5E:
        moveq   #3,%d3
|@ words 005C5E 7603
|@ cycles 005C5E 4
at_005C60:
        move.w  (%a0)+,%d5
|@ words 005C60 3A18
|@ cycles 005C60 8
at_005C62:
        move.l  %d5,(%a6)
|@ words 005C62 2C85
|@ cycles 005C62 12
at_005C64:
        add.l   %d4,%d5
|@ words 005C64 DA84
|@ cycles 005C64 6
at_005C66:
        move.w  14(%a4),-170(%a5)
|@ words 005C66 3B6C 000E FF56
|@ cycles 005C66 20
at_005C6C:
        move.b  (%a1)+,%d5
|@ words 005C6C 1A19
|@ cycles 005C6C 8
at_005C6E:
        add.b   %d5,-170(%a5)
|@ words 005C6E DB2D FF56
|@ cycles 005C6E 16
at_005C72:
        move.w  -170(%a5),%d5
|@ words 005C72 3A2D FF56
|@ cycles 005C72 12
at_005C76:
        add.b   %d1,%d1
|@ words 005C76 D201
|@ cycles 005C76 4
at_005C78:
        bcc.w   at_005C80
|@ words 005C78 6400 0006
|@ cycles 005C78 10 t
|@ cycles 005C78 12 n
at_005C7C:
        ori.w   #0x0010,%d5
|@ words 005C7C 0045 0010
|@ cycles 005C7C 8
at_005C80:
        add.b   %d1,%d1
|@ words 005C80 D201
|@ cycles 005C80 4
at_005C82:
        bcc.w   at_005C88
|@ words 005C82 6400 0004
|@ cycles 005C82 10 t
|@ cycles 005C82 12 n
at_005C86:
        addq.w  #2,%d5
|@ words 005C86 5445
|@ cycles 005C86 4
at_005C88:
        move.l  %d5,(%a6)
|@ words 005C88 2C85
|@ cycles 005C88 12
at_005C8A:
        add.l   %d4,%d5
|@ words 005C8A DA84
|@ cycles 005C8A 6
| tile step 10: a column of 6 tiles starts here
at_005C8C:
        dbf     %d3,at_005C94
|@ words 005C8C 51CB 0006
|@ cycles 005C8C 10 t
|@ cycles 005C8C 14 x
at_005C90:
        move.b  (%a2)+,%d1
|@ words 005C90 121A
|@ cycles 005C90 8
at_005C92:
        moveq   #3,%d3
|@ words 005C92 7603
|@ cycles 005C92 4
at_005C94:
        move.w  (%a0)+,%d5
|@ words 005C94 3A18
|@ cycles 005C94 8
at_005C96:
        move.l  %d5,(%a6)
|@ words 005C96 2C85
|@ cycles 005C96 12
at_005C98:
        add.l   %d4,%d5
|@ words 005C98 DA84
|@ cycles 005C98 6
at_005C9A:
        move.w  14(%a4),-170(%a5)
|@ words 005C9A 3B6C 000E FF56
|@ cycles 005C9A 20
at_005CA0:
        move.b  (%a1)+,%d5
|@ words 005CA0 1A19
|@ cycles 005CA0 8
at_005CA2:
        add.b   %d5,-170(%a5)
|@ words 005CA2 DB2D FF56
|@ cycles 005CA2 16
at_005CA6:
        move.w  -170(%a5),%d5
|@ words 005CA6 3A2D FF56
|@ cycles 005CA6 12
at_005CAA:
        add.b   %d1,%d1
|@ words 005CAA D201
|@ cycles 005CAA 4
at_005CAC:
        bcc.w   at_005CB4
|@ words 005CAC 6400 0006
|@ cycles 005CAC 10 t
|@ cycles 005CAC 12 n
at_005CB0:
        ori.w   #0x0010,%d5
|@ words 005CB0 0045 0010
|@ cycles 005CB0 8
at_005CB4:
        add.b   %d1,%d1
|@ words 005CB4 D201
|@ cycles 005CB4 4
at_005CB6:
        bcc.w   at_005CBC
|@ words 005CB6 6400 0004
|@ cycles 005CB6 10 t
|@ cycles 005CB6 12 n
at_005CBA:
        addq.w  #2,%d5
|@ words 005CBA 5445
|@ cycles 005CBA 4
at_005CBC:
        move.l  %d5,(%a6)
|@ words 005CBC 2C85
|@ cycles 005CBC 12
at_005CBE:
        add.l   %d4,%d5
|@ words 005CBE DA84
|@ cycles 005CBE 6
| tile step 11: a column of 5 tiles starts here
at_005CC0:
        dbf     %d3,at_005CC8
|@ words 005CC0 51CB 0006
|@ cycles 005CC0 10 t
|@ cycles 005CC0 14 x
at_005CC4:
        move.b  (%a2)+,%d1
|@ words 005CC4 121A
|@ cycles 005CC4 8
at_005CC6:
        moveq   #3,%d3
|@ words 005CC6 7603
|@ cycles 005CC6 4
at_005CC8:
        move.w  (%a0)+,%d5
|@ words 005CC8 3A18
|@ cycles 005CC8 8
at_005CCA:
        move.l  %d5,(%a6)
|@ words 005CCA 2C85
|@ cycles 005CCA 12
at_005CCC:
        add.l   %d4,%d5
|@ words 005CCC DA84
|@ cycles 005CCC 6
at_005CCE:
        move.w  14(%a4),-170(%a5)
|@ words 005CCE 3B6C 000E FF56
|@ cycles 005CCE 20
at_005CD4:
        move.b  (%a1)+,%d5
|@ words 005CD4 1A19
|@ cycles 005CD4 8
at_005CD6:
        add.b   %d5,-170(%a5)
|@ words 005CD6 DB2D FF56
|@ cycles 005CD6 16
at_005CDA:
        move.w  -170(%a5),%d5
|@ words 005CDA 3A2D FF56
|@ cycles 005CDA 12
at_005CDE:
        add.b   %d1,%d1
|@ words 005CDE D201
|@ cycles 005CDE 4
at_005CE0:
        bcc.w   at_005CE8
|@ words 005CE0 6400 0006
|@ cycles 005CE0 10 t
|@ cycles 005CE0 12 n
at_005CE4:
        ori.w   #0x0010,%d5
|@ words 005CE4 0045 0010
|@ cycles 005CE4 8
at_005CE8:
        add.b   %d1,%d1
|@ words 005CE8 D201
|@ cycles 005CE8 4
at_005CEA:
        bcc.w   at_005CF0
|@ words 005CEA 6400 0004
|@ cycles 005CEA 10 t
|@ cycles 005CEA 12 n
at_005CEE:
        addq.w  #2,%d5
|@ words 005CEE 5445
|@ cycles 005CEE 4
at_005CF0:
        move.l  %d5,(%a6)
|@ words 005CF0 2C85
|@ cycles 005CF0 12
at_005CF2:
        add.l   %d4,%d5
|@ words 005CF2 DA84
|@ cycles 005CF2 6
| tile step 12: a column of 4 tiles starts here
at_005CF4:
        dbf     %d3,at_005CFC
|@ words 005CF4 51CB 0006
|@ cycles 005CF4 10 t
|@ cycles 005CF4 14 x
at_005CF8:
        move.b  (%a2)+,%d1
|@ words 005CF8 121A
|@ cycles 005CF8 8
at_005CFA:
        moveq   #3,%d3
|@ words 005CFA 7603
|@ cycles 005CFA 4
at_005CFC:
        move.w  (%a0)+,%d5
|@ words 005CFC 3A18
|@ cycles 005CFC 8
at_005CFE:
        move.l  %d5,(%a6)
|@ words 005CFE 2C85
|@ cycles 005CFE 12
at_005D00:
        add.l   %d4,%d5
|@ words 005D00 DA84
|@ cycles 005D00 6
at_005D02:
        move.w  14(%a4),-170(%a5)
|@ words 005D02 3B6C 000E FF56
|@ cycles 005D02 20
at_005D08:
        move.b  (%a1)+,%d5
|@ words 005D08 1A19
|@ cycles 005D08 8
at_005D0A:
        add.b   %d5,-170(%a5)
|@ words 005D0A DB2D FF56
|@ cycles 005D0A 16
at_005D0E:
        move.w  -170(%a5),%d5
|@ words 005D0E 3A2D FF56
|@ cycles 005D0E 12
at_005D12:
        add.b   %d1,%d1
|@ words 005D12 D201
|@ cycles 005D12 4
at_005D14:
        bcc.w   at_005D1C
|@ words 005D14 6400 0006
|@ cycles 005D14 10 t
|@ cycles 005D14 12 n
at_005D18:
        ori.w   #0x0010,%d5
|@ words 005D18 0045 0010
|@ cycles 005D18 8
at_005D1C:
        add.b   %d1,%d1
|@ words 005D1C D201
|@ cycles 005D1C 4
at_005D1E:
        bcc.w   at_005D24
|@ words 005D1E 6400 0004
|@ cycles 005D1E 10 t
|@ cycles 005D1E 12 n
at_005D22:
        addq.w  #2,%d5
|@ words 005D22 5445
|@ cycles 005D22 4
at_005D24:
        move.l  %d5,(%a6)
|@ words 005D24 2C85
|@ cycles 005D24 12
at_005D26:
        add.l   %d4,%d5
|@ words 005D26 DA84
|@ cycles 005D26 6
| tile step 13: a column of 3 tiles starts here
at_005D28:
        dbf     %d3,at_005D30
|@ words 005D28 51CB 0006
|@ cycles 005D28 10 t
|@ cycles 005D28 14 x
at_005D2C:
        move.b  (%a2)+,%d1
|@ words 005D2C 121A
|@ cycles 005D2C 8
at_005D2E:
        moveq   #3,%d3
|@ words 005D2E 7603
|@ cycles 005D2E 4
at_005D30:
        move.w  (%a0)+,%d5
|@ words 005D30 3A18
|@ cycles 005D30 8
at_005D32:
        move.l  %d5,(%a6)
|@ words 005D32 2C85
|@ cycles 005D32 12
at_005D34:
        add.l   %d4,%d5
|@ words 005D34 DA84
|@ cycles 005D34 6
at_005D36:
        move.w  14(%a4),-170(%a5)
|@ words 005D36 3B6C 000E FF56
|@ cycles 005D36 20
at_005D3C:
        move.b  (%a1)+,%d5
|@ words 005D3C 1A19
|@ cycles 005D3C 8
at_005D3E:
        add.b   %d5,-170(%a5)
|@ words 005D3E DB2D FF56
|@ cycles 005D3E 16
at_005D42:
        move.w  -170(%a5),%d5
|@ words 005D42 3A2D FF56
|@ cycles 005D42 12
at_005D46:
        add.b   %d1,%d1
|@ words 005D46 D201
|@ cycles 005D46 4
at_005D48:
        bcc.w   at_005D50
|@ words 005D48 6400 0006
|@ cycles 005D48 10 t
|@ cycles 005D48 12 n
at_005D4C:
        ori.w   #0x0010,%d5
|@ words 005D4C 0045 0010
|@ cycles 005D4C 8
at_005D50:
        add.b   %d1,%d1
|@ words 005D50 D201
|@ cycles 005D50 4
at_005D52:
        bcc.w   at_005D58
|@ words 005D52 6400 0004
|@ cycles 005D52 10 t
|@ cycles 005D52 12 n
at_005D56:
        addq.w  #2,%d5
|@ words 005D56 5445
|@ cycles 005D56 4
at_005D58:
        move.l  %d5,(%a6)
|@ words 005D58 2C85
|@ cycles 005D58 12
at_005D5A:
        add.l   %d4,%d5
|@ words 005D5A DA84
|@ cycles 005D5A 6
| tile step 14: a column of 2 tiles starts here
at_005D5C:
        dbf     %d3,at_005D64
|@ words 005D5C 51CB 0006
|@ cycles 005D5C 10 t
|@ cycles 005D5C 14 x
at_005D60:
        move.b  (%a2)+,%d1
|@ words 005D60 121A
|@ cycles 005D60 8
at_005D62:
        moveq   #3,%d3
|@ words 005D62 7603
|@ cycles 005D62 4
at_005D64:
        move.w  (%a0)+,%d5
|@ words 005D64 3A18
|@ cycles 005D64 8
at_005D66:
        move.l  %d5,(%a6)
|@ words 005D66 2C85
|@ cycles 005D66 12
at_005D68:
        add.l   %d4,%d5
|@ words 005D68 DA84
|@ cycles 005D68 6
at_005D6A:
        move.w  14(%a4),-170(%a5)
|@ words 005D6A 3B6C 000E FF56
|@ cycles 005D6A 20
at_005D70:
        move.b  (%a1)+,%d5
|@ words 005D70 1A19
|@ cycles 005D70 8
at_005D72:
        add.b   %d5,-170(%a5)
|@ words 005D72 DB2D FF56
|@ cycles 005D72 16
at_005D76:
        move.w  -170(%a5),%d5
|@ words 005D76 3A2D FF56
|@ cycles 005D76 12
at_005D7A:
        add.b   %d1,%d1
|@ words 005D7A D201
|@ cycles 005D7A 4
at_005D7C:
        bcc.w   at_005D84
|@ words 005D7C 6400 0006
|@ cycles 005D7C 10 t
|@ cycles 005D7C 12 n
at_005D80:
        ori.w   #0x0010,%d5
|@ words 005D80 0045 0010
|@ cycles 005D80 8
at_005D84:
        add.b   %d1,%d1
|@ words 005D84 D201
|@ cycles 005D84 4
at_005D86:
        bcc.w   at_005D8C
|@ words 005D86 6400 0004
|@ cycles 005D86 10 t
|@ cycles 005D86 12 n
at_005D8A:
        addq.w  #2,%d5
|@ words 005D8A 5445
|@ cycles 005D8A 4
at_005D8C:
        move.l  %d5,(%a6)
|@ words 005D8C 2C85
|@ cycles 005D8C 12
at_005D8E:
        add.l   %d4,%d5
|@ words 005D8E DA84
|@ cycles 005D8E 6
| tile step 15: a column of 1 tile starts here
at_005D90:
        dbf     %d3,at_005D98
|@ words 005D90 51CB 0006
|@ cycles 005D90 10 t
|@ cycles 005D90 14 x
at_005D94:
        move.b  (%a2)+,%d1
|@ words 005D94 121A
|@ cycles 005D94 8
at_005D96:
        moveq   #3,%d3
|@ words 005D96 7603
|@ cycles 005D96 4
at_005D98:
        move.w  (%a0)+,%d5
|@ words 005D98 3A18
|@ cycles 005D98 8
at_005D9A:
        move.l  %d5,(%a6)
|@ words 005D9A 2C85
|@ cycles 005D9A 12
at_005D9C:
        add.l   %d4,%d5
|@ words 005D9C DA84
|@ cycles 005D9C 6
at_005D9E:
        move.w  14(%a4),-170(%a5)
|@ words 005D9E 3B6C 000E FF56
|@ cycles 005D9E 20
at_005DA4:
        move.b  (%a1)+,%d5
|@ words 005DA4 1A19
|@ cycles 005DA4 8
at_005DA6:
        add.b   %d5,-170(%a5)
|@ words 005DA6 DB2D FF56
|@ cycles 005DA6 16
at_005DAA:
        move.w  -170(%a5),%d5
|@ words 005DAA 3A2D FF56
|@ cycles 005DAA 12
at_005DAE:
        add.b   %d1,%d1
|@ words 005DAE D201
|@ cycles 005DAE 4
at_005DB0:
        bcc.w   at_005DB8
|@ words 005DB0 6400 0006
|@ cycles 005DB0 10 t
|@ cycles 005DB0 12 n
at_005DB4:
        ori.w   #0x0010,%d5
|@ words 005DB4 0045 0010
|@ cycles 005DB4 8
at_005DB8:
        add.b   %d1,%d1
|@ words 005DB8 D201
|@ cycles 005DB8 4
at_005DBA:
        bcc.w   at_005DC0
|@ words 005DBA 6400 0004
|@ cycles 005DBA 10 t
|@ cycles 005DBA 12 n
at_005DBE:
        addq.w  #2,%d5
|@ words 005DBE 5445
|@ cycles 005DBE 4
at_005DC0:
        move.l  %d5,(%a6)
|@ words 005DC0 2C85
|@ cycles 005DC0 12
at_005DC2:
        add.l   %d4,%d5
|@ words 005DC2 DA84
|@ cycles 005DC2 6
| column end: the tail fills the rest of the sprite's list unless byte +13 is $FF
at_005DC4:
        moveq   #1,%d6
|@ words 005DC4 7C01
|@ cycles 005DC4 4
at_005DC6:
        add.b   13(%a4),%d6                     | D6 := 1 + byte +13 for the tail
|@ words 005DC6 DC2C 000D
|@ cycles 005DC6 12
at_005DCA:
        bcs.w   at_005DD2                       | $FF: no tail
|@ words 005DCA 6500 0006
|@ cycles 005DCA 10 t
|@ cycles 005DCA 12 n
at_005DCE:
        jsr     0x712e.w                        | sprite_column_writer_tail
|@ words 005DCE 4EB8 712E
|@ cycles 005DCE 18
at_005DD2:
        addq.w  #1,-2462(%a5)                   | the tail returns here
|@ words 005DD2 526D F662
|@ cycles 005DD2 16
at_005DD6:
        sub.l   %d0,%d5                         | the sprite before: right to left
|@ words 005DD6 9A80
|@ cycles 005DD6 6
at_005DD8:
        .word   0x51cf, 0xfca2                  | dbf %d7 to the loop head
|@ words 005DD8 51CF FCA2
|@ decode 005DD8 "DBF D7,$005A7C"
|@ cycles 005DD8 10 t
|@ cycles 005DD8 14 x
at_005DDC:
        rts                                     | to the caller of the set-up
|@ words 005DDC 4E75
|@ cycles 005DDC 16

| One tile step: both mask bits clear without a mask byte load, then each extra.
|@ path 005A84 t t t to 005AB8 = 138 14
|@ path 005A84 x t t to 005AB8 = 154 16
|@ path 005A84 t n t to 005AB8 = 148 15
|@ path 005A84 t t n to 005AB8 = 144 15
|@ path 005A84 x n n to 005AB8 = 170 18
| The column end, its parts, and the loop head.
|@ path 005DC4 n to exit = 46 4                 | the tail called
|@ path 005DC4 t t to 005A7C = 58 6             | no tail, back to the loop head
|@ path 005DC4 t t to exit = 80 8               | and the loop head run on
|@ path 005DC4 t x to exit = 78 7               | no tail, the last column
|@ path 005DD2 t to 005A7C = 32 3               | from the tail's return
|@ path 005DD2 x to exit = 52 4
|@ path 005DC4 to 005DCA = 16 2
|@ path 005DCA n to exit = 30 2
|@ path 005DCA t to 005DD6 = 26 2
|@ path 005DD8 x to exit = 30 2
| Counted-together groups of the entries that start inside a step.
|@ path 005AF8 to 005B00 = 26 2                 | ADD.L D4,D5 and the sprite_word copy
|@ path 005B40 t to 005B48 = 10 1
|@ path 005B40 n to 005B48 = 20 2
|@ path 005B74 t to 005B7C = 10 1
|@ path 005B74 n to 005B7C = 20 2
|@ path 005B7A t to 005B84 = 26 2               | ORI.B #$01,(A0) and the taken branch
|@ path 005BAA to 005BB2 = 24 2                 | ORI.B #$45,D6 and ORI.B #$01,(A0)
|@ path 005BAA t to 005BB8 = 34 3
|@ path 005BB2 t to 005BB8 = 10 1
|@ path 005BB2 n to 005BB8 = 16 2
|@ path 005C1C to 005C22 = 20 2                 | ORI.B #$45,D4 and the attribute write
|@ path 005C4E t to 005C54 = 10 1
|@ path 005C4E n to 005C54 = 16 2
|@ path 005CB4 t to 005CBC = 14 2
|@ path 005CB4 n to 005CBC = 20 3
|@ path 005D5A t to 005D64 = 16 2               | ADD.L D4,D5 and the next DBF D3
|@ path 005D5A x to 005D62 = 28 3               | with the mask byte load
|@ path 005D84 t to 005D8C = 14 2
|@ path 005D84 n to 005D8C = 20 3
|@ path 005D90 t to 005D98 = 10 1
|@ path 005D90 x to 005D96 = 22 2
|@ path 005D96 to 005D9A = 12 2                 | MOVEQ #3,D3 and the tile word
|@ path 005DC2 to 005DCA = 22 3                 | step 15's ADD.L D4,D5 and the column end's first two
|@ path 005DD6 t to 005A7C = 16 2
|@ path 005DD6 x to exit = 36 3
| Resume points to the tail call, all mask bits clear and no mask byte due: the part before
| the first whole step, then the whole run.
|@ path 005B1C to 005B20 = 18 2
|@ path 005B1C t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t n to exit = 1858 188
|@ path 005B96 t t to 005BBC = 102 10
|@ path 005B96 t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t n to exit = 1528 154
|@ path 005BB8 to 005BBC = 18 2
|@ path 005BB8 t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t n to exit = 1444 146
|@ path 005D94 t t to 005DC4 = 140 15
|@ path 005D94 t t n to exit = 186 19
|@ path 005DB8 t to 005DC4 = 32 4
|@ path 005DB8 t n to exit = 78 8
|@ path 005DDC to exit = 16 1
