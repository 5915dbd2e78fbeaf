| The random voice of a fighter's move: on an odd random byte, the type's record of
| move_voice_table ($06FAE8, 8 bytes a type: the move code's byte table of list indices, then
| the table of list addresses) gives a RandomSoundList (count, mask, count words), and a second
| random byte picks its word unless the count is 1 or less (signed), where the word after the
| mask is taken. A zero type, list index or word queues nothing; move codes $3E-$7F have no
| voice (a signed compare, so $80-$FF index the byte table too).
| A4 = the fighter. Every early return is a short branch over an RTS and an unused word.

        .section .at_06FA4E,"ax"
at_06FA4E:                                      | queue_random_move_voice
        jsr     0x72e80.l                       | random_byte
at_06FA54:
        andi.w  #1,%d0
        .word   0x6604                  | bne.s at_06FA5E, over the RTS and an unused word
|@ decode 06FA58 "BNE.S $06FA5E"
        rts
        .section .at_06FA5E,"ax"
at_06FA5E:
        moveq   #0,%d0
        moveq   #0,%d1
        moveq   #0,%d2
        moveq   #0,%d7
        move.w  16(%a4),%d0                     | type
        .word   0x6604                  | bne.s at_06FA70, over the RTS and an unused word
|@ decode 06FA6A "BNE.S $06FA70"
        rts
        .section .at_06FA70,"ax"
at_06FA70:
        lsl.w   #3,%d0
        lea     0x6fae8-0x6fa74(%pc),%a0        | move_voice_table
        adda.l  %d0,%a0
        movea.l (%a0),%a1                       | the move codes' list indices
        move.b  180(%a4),%d1                    | hit_code
        cmpi.b  #62,%d1
        .word   0x6d04                  | blt.s at_06FA88, over the RTS and an unused word
|@ decode 06FA82 "BLT.S $06FA88"
        rts
        .section .at_06FA88,"ax"
at_06FA88:
        adda.l  %d1,%a1
        move.b  (%a1),%d1                       | list index
        .word   0x6604                  | bne.s at_06FA92, over the RTS and an unused word
|@ decode 06FA8C "BNE.S $06FA92"
        rts
        .section .at_06FA92,"ax"
at_06FA92:
        add.w   %d1,%d1
        add.w   %d1,%d1
        movea.l 4(%a0),%a1                      | the list addresses
        adda.l  %d1,%a1
        movea.l (%a1),%a1                       | the RandomSoundList
        moveq   #0,%d1
        moveq   #0,%d2
        move.b  (%a1)+,%d1                      | count
        cmpi.b  #1,%d1
at_06FAA8:
        ble.w   at_06FAD6
        move.b  %d1,%d3
        subq.b  #1,%d3
        move.b  (%a1)+,%d2                      | mask
        jsr     0x72e80.l                       | random_byte
at_06FAB8:
        and.w   %d2,%d0
        cmp.b   %d3,%d0
        ble.w   at_06FAC2                       | above count - 1 (signed): less count
        sub.b   %d1,%d0
at_06FAC2:
        add.w   %d0,%d0
        adda.l  %d0,%a1
        move.w  (%a1),%d0
        .word   0x6604                  | bne.s at_06FACE, over the RTS and an unused word
|@ decode 06FAC8 "BNE.S $06FACE"
        rts
        .section .at_06FACE,"ax"
at_06FACE:
        jsr     0x75302.l                       | queue_sound_command
at_06FAD4:
        rts
at_06FAD6:                                      | count 1 or less: the word after the mask
        addq.l  #1,%a1
        move.w  (%a1),%d0
        .word   0x6604                  | bne.s at_06FAE0, over the RTS and an unused word
|@ decode 06FADA "BNE.S $06FAE0"
        rts
        .section .at_06FAE0,"ax"
at_06FAE0:
        jsr     0x75302.l
at_06FAE6:
        rts

|@ words 06FA4E 4EB9 0007 2E80 0240 0001 6604 4E75
|@ words 06FA5E 7000 7200 7400 7E00 302C 0010 6604 4E75
|@ words 06FA70 E748 41FA 0074 D1C0 2250 122C 00B4 0C01 003E 6D04 4E75
|@ words 06FA88 D3C1 1211 6604 4E75
|@ words 06FA92 D241 D241 2268 0004 D3C1 2251 7200 7400 1219 0C01 0001
|@ words 06FAA8 6F00 002C 1601 5303 1419 4EB9 0007 2E80
|@ words 06FAB8 C042 B003 6F00 0004 9001 D040 D3C0 3011 6604 4E75
|@ words 06FACE 4EB9 0007 5302 4E75 5289 3011 6604 4E75
|@ words 06FAE0 4EB9 0007 5302 4E75
|@ chosen 06FAA8 8 : the count test's branch and the count - 1 by BLE.W and SUBQ.B against BLE.S and SUBI.B
|@ chosen 06FAD6 2 : the step over the mask byte by ADDQ.L against ADDQ.W
|@ chosen 06FA59 1 : the first early return's displacement, over an unused word
|@ chosen 06FA5E 16 : placed after one unused word; where the four spare words before $06FAB8 lie is open
|@ chosen 06FA70 22 : placed after one unused word, as above
|@ chosen 06FA88 8 : placed after one unused word, as above
|@ chosen 06FA92 22 : placed after one unused word, as above
|@ path 06FA4E to exit = 20 1
|@ path 06FA54 n to exit = 32 3
|@ path 06FA54 t n to exit = 70 9
|@ path 06FA54 t t n to exit = 138 16
|@ path 06FA54 t t t n to exit = 162 19
|@ path 06FA54 t t t t t n to exit = 264 32
|@ path 06FA54 t t t t t t to exit = 270 32
|@ path 06FA54 t t t t n to exit = 262 32
|@ path 06FAB8 t n to exit = 60 8
|@ path 06FAB8 t t to exit = 66 8
|@ path 06FAB8 n t to exit = 72 9
|@ path 06FAB8 n n to exit = 66 9
|@ path 06FAD4 to exit = 16 1
|@ path 06FAE6 to exit = 16 1
