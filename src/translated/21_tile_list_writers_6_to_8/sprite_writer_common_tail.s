| The common tail of the sprite tile-list writers and the end of refill_column_ends.
|
| refill_column_ends ($004F1E-$004F6D) rewrites only the blank ends of a group's columns: its
| set-up and column body up to the tail call lie with the sprite-block cache check that branches
| to it; here is what follows the call: the step to the next sprite, the column loop and the
| return.
|
| sprite_writer_tail ($004F70-$004FA3) completes one column: unless the group is shown at full
| height (y_scale = $FF) it saves D0, D1, A0 and A6, picks a displacement from
| column_fill_table ($005022: row last_tile, column (y_scale + 1) >> 4) and jumps by it into
| the unrolled data-port run that ends at $00501C, which writes the blank pairs, restores the
| registers and returns to the writer.

        .section .at_004F60,"ax"
at_004F60:
        add.w   %d4,%d5                         | return point of the tail call: the next sprite up
|@ words 004F60 DA44
|@ cycles 004F60 4
at_004F62:
        .word   0x51cf, 0xffe2                  | count the columns down, back to the loop head
|@ decode 004F62 "DBF D7,$004F46"
|@ cycles 004F62 10 t
|@ cycles 004F62 14 x
at_004F66:
        rts                                     | all columns done
|@ words 004F66 4E75
|@ cycles 004F66 16

| The column loop from the return point: 14 / 2 back to the loop head, 34 / 3 out, and a whole
| further column 84 / 10 to its tail call or to the text-layer stop.
|@ path 004F60 x to exit = 34 3
|@ path 004F60 t to 004F46 = 14 2
|@ path 004F60 t n to exit = 84 10
|@ path 004F60 t t to exit = 84 10
|@ path 004F66 to exit = 16 1

| The whole refill from its start: set-up 122 / 12, then each column 70 / 8 to the tail call,
| the same to the stop's return.
|@ path 004F1E to 004F46 = 122 12
|@ path 004F46 n to exit = 70 8
|@ path 004F46 t to exit = 70 8
|@ path 004F46 to 004F56 = 32 5
| Its members that start in the set-up or the column body.
|@ path 004F20 n to exit = 184 20
|@ path 004F20 t to exit = 184 20
|@ path 004F28 n to exit = 164 18
|@ path 004F28 t to exit = 164 18
|@ path 004F2E n to exit = 148 16
|@ path 004F2E t to exit = 148 16
|@ path 004F30 n to exit = 130 15
|@ path 004F30 t to exit = 130 15
|@ path 004F42 n to exit = 78 9
|@ path 004F42 t to exit = 78 9
|@ path 004F4C n to exit = 58 6
|@ path 004F4C t to exit = 58 6
|@ path 004F54 t to exit = 42 4
|@ path 004F56 t to exit = 38 3
|@ path 004F56 n to exit = 38 3
|@ path 004F58 to exit = 34 2
|@ path 004F5A to exit = 26 2

        .section .at_004F70,"ax"
at_004F70:
        moveq   #1,%d6                          | sprite_writer_tail
|@ words 004F70 7C01
|@ cycles 004F70 4
at_004F72:
        add.b   13(%a4),%d6                     | + y_scale: carries only for $FF, full height
|@ words 004F72 DC2C 000D
|@ cycles 004F72 12
at_004F76:
        bcs.w   0x5020                          | nothing to blank: the run's return
|@ words 004F76 6500
|@ decode 004F76 "BCS.W $005020"
|@ cycles 004F76 10 t
|@ cycles 004F76 12 n
|@ chosen 004F78 2 : the early exit's target, one of the returns around the tail; the run's own final return
at_004F7A:
        movem.l %d0-%d1/%a0/%a6,-(%a7)          | the run restores them at its end
|@ words 004F7A 48E7 C082
|@ cycles 004F7A 40
at_004F7E:
        movea.l #0x3c0000,%a6                   | 2(A6) is VRAM_DATA for the run
|@ words 004F7E 2C7C 003C 0000
|@ cycles 004F7E 12
|@ chosen 004F7E 2 : MOVEA.L #imm rather than LEA abs.l, as long and as fast
at_004F84:
        move.w  16(%a4),%d0                     | row: last_tile, 32 bytes a row
|@ words 004F84 302C 0010
|@ cycles 004F84 12
| Entered at its offset word, the row load runs as an OR into the byte at A0 that takes the
| row shift as its immediate, and goes on with the column.
|@ inside 004F86 004F84
|@ decode 004F86 "ORI.B #$48,(A0)" 16
        lsl.w   #5,%d0
|@ words 004F88 EB48
|@ cycles 004F88 16
at_004F8A:
        lsr.w   #3,%d6                          | column: (y_scale + 1) >> 4, as a word offset
|@ words 004F8A E64E
|@ cycles 004F8A 12
        andi.w  #0x001e,%d6
|@ words 004F8C 0246 001E
|@ cycles 004F8C 8
at_004F90:
        add.w   %d0,%d6                         | the table index
|@ words 004F90 DC40
|@ cycles 004F90 4
at_004F92:
        lea     0x5022.w,%a0                    | column_fill_table
|@ words 004F92 41F8 5022
|@ cycles 004F92 8
|@ chosen 004F92 4 : LEA abs.w rather than MOVEA.W #imm or LEA d16(PC), as long and as fast
at_004F96:
        move.w  (0,%a0,%d6.w),%d6               | the displacement into the run
|@ words 004F96 3C30 6000
|@ cycles 004F96 14
at_004F9A:
        move.w  #0x00ff,%d0                     | the blank pair: tile $00FF ...
|@ words 004F9A 303C 00FF
|@ cycles 004F9A 8
        moveq   #0,%d1                          | ... attribute word 0
|@ words 004F9E 7200
|@ cycles 004F9E 4
at_004FA0:
        jmp     (0x501c-0x4fa2,%pc,%d6.w)       | into the run: -4 per word to write
|@ words 004FA0 4EFB 607A
|@ decode 004FA0 "JMP $7A(PC,D6.W)"
|@ cycles 004FA0 14

| The tail's paths: to the jump, and the early exit.
|@ path 004F70 n to exit = 180 15
|@ path 004F70 t to exit = 42 4
|@ path 004F86 to exit = 88 9
|@ path 004F8A to 004F9A = 46 5
|@ path 004F9A to exit = 26 3
|@ path 004F90 to exit = 52 6
|@ path 004F96 to exit = 40 4
