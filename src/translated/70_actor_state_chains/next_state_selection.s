| actor_select_next_state: the actor's next handler from next_state_handler_table ($05FF82,
| seven longs of ROM data) at the low three bits of the second byte of a pair chosen by the
| stance class (actor_situation +227, bits 0-1): for a related object (+156) that is not a
| main fighter (player_index 2 or more, unsigned) the pair of reaction_move (+254) in the
| banked table $2C4426; for a main fighter, when actor_lookup_251 returns Z, the pair of
| reaction_move - 572 in the opponent type's row of $2C354E; else the pair of reaction_source
| (+233, zero-extended) in the actor type's row of $2C0BA6. The per-move path runs on into
| $060000.
        .section .at_05FF2E,"ax"
at_05FF2E:                                      | actor_select_next_state
        movea.l 156(%a4),%a3                    | related_object
        cmpi.b  #2,136(%a3)                     | player_index
        bcc.w   at_05FFE0
        .word   0x6100, (0x601c6-0x5ff3e)&0xffff | bsr.w actor_lookup_251
at_05FF40:
        beq.w   at_05FF9E
        movea.l 148(%a4),%a3                    | opponent_object
        move.w  16(%a4),%d0                     | own type
        add.w   %d0,%d0
        add.w   %d0,%d0
        lea     0x2c0ba6.l,%a0
        movea.l 0(%a0,%d0.w),%a0
        move.b  233(%a4),%d0                    | reaction_source
        andi.w  #0x00ff,%d0
        lsl.w   #3,%d0
        move.b  227(%a4),%d1                    | actor_situation
        andi.w  #3,%d1
        add.w   %d1,%d1
        add.w   %d1,%d0
        move.b  1(%a0,%d0.w),%d1
        andi.w  #7,%d1
        add.w   %d1,%d1
        add.w   %d1,%d1
        .word   0x28bb, 0x1004                  | move.l next_state_handler_table(pc,d1.w),(a4)
        rts

        .section .at_05FF9E,"ax"
at_05FF9E:
        movea.l 148(%a4),%a3
at_05FFA2:
        move.w  16(%a3),%d0                     | the opponent's type
        add.w   %d0,%d0
        add.w   %d0,%d0
        lea     0x2c354e.l,%a0
at_05FFB0:
        movea.l 0(%a0,%d0.w),%a0
        move.w  254(%a4),%d0                    | reaction_move
        subi.w  #572,%d0
        lsl.w   #3,%d0
        move.b  227(%a4),%d1
        andi.w  #3,%d1
        add.w   %d1,%d1
        add.w   %d1,%d0
        move.b  1(%a0,%d0.w),%d1
        andi.w  #7,%d1
        add.w   %d1,%d1
        add.w   %d1,%d1
        .word   0x41fa, (0x5ff82-0x5ffd8)&0xffff | lea next_state_handler_table(pc),a0
        move.l  0(%a0,%d1.w),(%a4)
        rts
at_05FFE0:
        move.w  254(%a4),%d0                    | reaction_move
        lsl.w   #3,%d0
at_05FFE6:
        move.b  227(%a4),%d1
        andi.w  #3,%d1
        add.w   %d1,%d1
at_05FFF0:
        add.w   %d1,%d0
        lea     0x2c4426.l,%a0
        move.b  1(%a0,%d0.w),%d1
at_05FFFC:
        andi.w  #7,%d1
|@ inside 05FF3A 05FF38
|@ decode 05FF3A "ORI.L #$61000288,-(A6)"
|@ cycles 05FF3A 30
|@ inside 05FF6A 05FF68
|@ decode 05FF6A "ORI.B #$41,D3"
|@ cycles 05FF6A 8
|@ inside 05FF76 05FF74
|@ decode 05FF76 "ORI.B #$41,D7"
|@ cycles 05FF76 8
|@ inside 05FFBA 05FFB8
|@ decode 05FFBA "ANDI #$48,CCR"
|@ cycles 05FFBA 20
|@ inside 05FFD0 05FFCE
|@ decode 05FFD0 "ORI.B #$41,D7"
|@ cycles 05FFD0 8
|@ inside 05FFEC 05FFEA
|@ decode 05FFEC "ORI.B #$41,D3"
|@ cycles 05FFEC 8
|@ inside 05FFFA 05FFF8
|@ decode 05FFFA "ORI.B #$41,D1"
|@ cycles 05FFFA 8
|@ inside 05FFFE 05FFFC
|@ decode 05FFFE "ORI.B #$41,D7"
|@ cycles 05FFFE 8
|@ path 05FF2E t to exit = 186 17
|@ path 05FF2E n to exit = 62 4
|@ path 05FF40 n to exit = 210 20
|@ path 05FF40 t to exit = 216 21
|@ path 05FF3A n to exit = 240 21
|@ path 05FF6A to exit = 84 8
|@ path 05FF76 to exit = 54 4
|@ path 05FFA2 to exit = 190 19
|@ path 05FFB0 to exit = 158 15
|@ path 05FFBA to exit = 128 12
|@ path 05FFD0 to exit = 62 5
|@ path 05FFE0 to exit = 144 14
|@ path 05FFE6 to exit = 120 12
|@ path 05FFEC to exit = 104 10
|@ path 05FFF0 to exit = 96 9
|@ path 05FFFA to exit = 70 6
|@ path 05FFFC to exit = 66 6
|@ path 05FFFE to exit = 62 5

|@ words 05FF2E 266C 009C 0C2B 0002 0088 6400 00A6 6100 0288 6700
|@ words 05FF42 005C 266C 0094 302C 0010 D040 D040 41F9 002C 0BA6
|@ words 05FF56 2070 0000 102C 00E9 0240 00FF E748 122C 00E3 0241
|@ words 05FF6A 0003 D241 D041 1230 0001 0241 0007 D241 D241 28BB
|@ words 05FF7E 1004 4E75
|@ words 05FF9E 266C 0094 302B 0010 D040 D040 41F9 002C 354E 2070
|@ words 05FFB2 0000 302C 00FE 0440 023C E748 122C 00E3 0241 0003
|@ words 05FFC6 D241 D041 1230 0001 0241 0007 D241 D241 41FA FFAA
|@ words 05FFDA 28B0 1000 4E75 302C 00FE E748 122C 00E3 0241 0003
|@ words 05FFEE D241 D041 41F9 002C 4426 1230 0001 0241 0007
|@ decode 05FF3C "BSR.W $0601C6"
|@ decode 05FF7C "MOVE.L $4(PC,D1.W),(A4)"
|@ decode 05FFD6 "LEA -$56(PC),A0"
|@ cycles 05FF2E 16
|@ cycles 05FF32 16
|@ cycles 05FF38 10 t
|@ cycles 05FF38 12 n
|@ cycles 05FF3C 18
|@ cycles 05FF40 10 t
|@ cycles 05FF40 12 n
|@ cycles 05FF44 16
|@ cycles 05FF48 12
|@ cycles 05FF4C 4
|@ cycles 05FF4E 4
|@ cycles 05FF50 12
|@ cycles 05FF56 18
|@ cycles 05FF5A 12
|@ cycles 05FF5E 8
|@ cycles 05FF62 12
|@ cycles 05FF64 12
|@ cycles 05FF68 8
|@ cycles 05FF6C 4
|@ cycles 05FF6E 4
|@ cycles 05FF70 14
|@ cycles 05FF74 8
|@ cycles 05FF78 4
|@ cycles 05FF7A 4
|@ cycles 05FF7C 26
|@ cycles 05FF80 16
|@ cycles 05FF9E 16
|@ cycles 05FFA2 12
|@ cycles 05FFA6 4
|@ cycles 05FFA8 4
|@ cycles 05FFAA 12
|@ cycles 05FFB0 18
|@ cycles 05FFB4 12
|@ cycles 05FFB8 8
|@ cycles 05FFBC 12
|@ cycles 05FFBE 12
|@ cycles 05FFC2 8
|@ cycles 05FFC6 4
|@ cycles 05FFC8 4
|@ cycles 05FFCA 14
|@ cycles 05FFCE 8
|@ cycles 05FFD2 4
|@ cycles 05FFD4 4
|@ cycles 05FFD6 8
|@ cycles 05FFDA 26
|@ cycles 05FFDE 16
|@ cycles 05FFE0 12
|@ cycles 05FFE4 12
|@ cycles 05FFE6 12
|@ cycles 05FFEA 8
|@ cycles 05FFEE 4
|@ cycles 05FFF0 4
|@ cycles 05FFF2 12
|@ cycles 05FFF8 14
|@ cycles 05FFFC 8

|@ chosen 05FF34 1 ignored : the unused high byte of the byte immediate word
