| The last handlers of the choice screen's controller task, from the confirmation to the result.
| After the choice the controller waits 60 passes (choice_screen_timer_clear_handler), blanks the
| seconds digit and tells the choice objects to leave (choice_phase -31); it waits until one of
| them reports -28 (choice_screen_end_wait_handler), starts palette sequence 4 on its slot $73 and
| waits 30 passes more (choice_screen_result_handler). Then it writes the four result bytes at
| $105633 (the choice result, entries 1-4 of the progress byte list that the game flow reads),
| stores the done code -8 in its parent's word +34, releases the slot and ends itself.
| With bit 2 of game_flags set the bytes are the four at table A + choice_cursor; otherwise the
| first byte of row choice_cursor of table A or B (random bit 0) and three bytes from row offset
| 1 + k (k = random AND 3, 0 taken as 1).
| Task block (A4): handler +0, parent +10, countdown +22, choice_cursor +128, choice_phase +130.
| Services: queue_fill_blank $001A00, start_palette_sequence $072EBE, random_byte $072E80,
| release_palette_slot $072F4C; remove_task $001326 is stored as the next handler.
| Many entries lie inside instructions here; each decodes the words from its own address and
| falls back into step with the code below.

| The end of the confirmation (placed with the input handler): choice_phase := -26,
| countdown := 60, next the timer clear; several entries lie inside its instructions.
|@ words 0200F4 397C FFE6 0082
|@ cycles 0200F4 16
|@ inside 0200F8 0200F4
|@ decode 0200F8 "ORI.L #$397C003C,D2"
|@ cycles 0200F8 16
|@ words 0200FA 397C 003C 0016
|@ cycles 0200FA 16
|@ inside 0200FC 0200FA
|@ decode 0200FC "ORI #$16,CCR"
|@ cycles 0200FC 20
|@ inside 0200FE 0200FA
|@ decode 0200FE "ORI.B #$BC,(A6)"
|@ cycles 0200FE 16
|@ words 020100 28BC 0002 0108
|@ cycles 020100 20
|@ inside 020102 020100
|@ decode 020102 "ORI.B #$08,D2"
|@ cycles 020102 8
|@ inside 020104 020100
|@ decode 020104 "MOVEP.W $4E75(A0),D0"
|@ cycles 020104 16
|@ words 020106 4E75
|@ cycles 020106 16
|@ path 0200FA to exit = 52 3
|@ path 020100 to exit = 36 2
|@ path 020106 to exit = 16 1
|@ path 0200F8 to exit = 56 4
|@ path 0200FC to exit = 56 3
|@ path 0200FE to exit = 40 3
|@ path 020102 to exit = 24 2
|@ path 020104 n to exit = 56 4
|@ path 020104 t to exit = 86 7

| choice_screen_timer_clear_handler: after 60 passes blank the two text cells of the seconds
| digit at $7423 and tell the choice objects to leave.
        .section .at_020108,"ax"
at_020108:
        subq.w  #1,22(%a4)                      | countdown; carry once it was 0
|@ words 020108 536C 0016
|@ cycles 020108 16
|@ inside 02010A 020108
|@ decode 02010A "ORI.B #$04,(A6)"
|@ cycles 02010A 16
at_02010C:
        bcs.s   at_020112
|@ words 02010C 6504
|@ cycles 02010C 10 t
|@ cycles 02010C 8 n
at_02010E:
        rts
|@ words 02010E 4E75
at_020110:
        nop                                     | skipped by the branch
|@ cycles 020110 4
|@ chosen 020110 2 : a two-byte instruction without effect that the branch skips; only its time (4) is known
at_020112:
        move.w  #0,%d1                          | one column
|@ words 020112 323C 0000
|@ cycles 020112 8
|@ chosen 020112 2 : MOVE.W #0,D1 for the column count; ANDI.W #0,D1 has the same length, time and flags
|@ inside 020114 020112
|@ decode 020114 "ORI.B #$3C,D0"
|@ cycles 020114 8
at_020116:
        move.w  #1,%d2                          | two rows
|@ words 020116 343C 0001
|@ cycles 020116 8
|@ inside 020118 020116
|@ decode 020118 "ORI.B #$3C,D1"
|@ cycles 020118 8
at_02011A:
        move.w  #0x7423,%d3                     | text-layer address of the digit
|@ words 02011A 363C 7423
|@ cycles 02011A 8
|@ inside 02011C 02011A
|@ decode 02011C "MOVEQ #35,D2"
|@ cycles 02011C 4
at_02011E:
        jsr     0x1a00.l                        | queue_fill_blank
|@ words 02011E 4EB9 0000 1A00
|@ cycles 02011E 20
|@ inside 020122 02011E
|@ decode 020122 "MOVE.B D0,D5"
at_020124:
        move.w  #0xffe1,130(%a4)                | choice_phase: the choice objects leave
|@ words 020124 397C FFE1 0082
|@ cycles 020124 16
|@ inside 020128 020124
|@ decode 020128 "ORI.L #$28BC0002,D2"
|@ cycles 020128 16
at_02012A:
        move.l  #0x20132,(%a4)                  | choice_screen_end_wait_handler
|@ words 02012A 28BC 0002 0132
|@ cycles 02012A 20
|@ inside 02012C 02012A
|@ decode 02012C "ORI.B #$32,D2"
|@ cycles 02012C 8
|@ inside 02012E 02012A
|@ decode 02012E "BTST D0,$75(A2,D4.L)"
|@ cycles 02012E 14
at_020130:
        rts
|@ words 020130 4E75
|@ cycles 020130 16
|@ path 020108 n to exit = 40 3
|@ path 020108 t to exit = 70 6
|@ path 02010C n to exit = 24 2
|@ path 02010C t to exit = 54 5
|@ path 02010E to exit = 16 1
|@ path 020110 to exit = 48 5
|@ path 020112 to exit = 44 4
|@ path 020116 to exit = 36 3
|@ path 02011A to exit = 28 2
|@ path 02011E to exit = 20 1
|@ path 020122 to exit = 56 4
|@ path 020124 to exit = 52 3
|@ path 02012A to exit = 36 2
|@ path 020130 to exit = 16 1
|@ path 02010A to exit = 32 2
|@ path 020114 to exit = 40 4
|@ path 020118 to exit = 32 3
|@ path 02011C to exit = 24 2
|@ path 020128 n to exit = 70 5
|@ path 020128 t to exit = 116 9
|@ path 02012C to exit = 24 2
|@ path 02012E n to exit = 54 4
|@ path 02012E t to exit = 100 8

| choice_screen_end_wait_handler: wait until a choice object reports -28 (it has left), then
| palette sequence 4 on key $73 and 30 passes to the result.
at_020132:
        cmpi.w  #0xffe4,130(%a4)                | choice_phase
|@ words 020132 0C6C FFE4 0082
|@ cycles 020132 16
at_020138:
        .word   0x6704                          | beq.s $02013E, over the skipped word
|@ decode 020138 "BEQ.S $02013E"
|@ words 020138 6704
|@ cycles 020138 10 t
|@ cycles 020138 8 n
at_02013A:
        rts
|@ words 02013A 4E75
|@ cycles 02013A 16
|@ path 020132 n to exit = 40 3
|@ path 020132 t to exit = 86 7
|@ path 020138 n to exit = 24 2
|@ path 020138 t to exit = 70 6
|@ path 02013A to exit = 16 1

| The word at $02013C is skipped by the branch and no entry runs it.
        .section .at_02013E,"ax"
at_02013E:
        move.w  #30,22(%a4)                     | countdown of the result pause
|@ words 02013E 397C 001E 0016
|@ cycles 02013E 16
at_020144:
        move.w  #0x0073,%d0                     | palette key
|@ words 020144 303C 0073
|@ cycles 020144 8
at_020148:
        move.w  #0x0073,%d2
|@ words 020148 343C 0073
|@ cycles 020148 8
at_02014C:
        move.w  #4,%d1                          | sequence number
|@ words 02014C 323C 0004
|@ cycles 02014C 8
at_020150:
        jsr     0x72ebe.l                       | start_palette_sequence
|@ words 020150 4EB9 0007 2EBE
|@ cycles 020150 20
|@ path 02013E to exit = 60 5
|@ path 020144 to exit = 44 4
|@ path 020148 to exit = 36 3
|@ path 02014C to exit = 28 2
|@ path 020150 to exit = 20 1
at_020156:
        move.l  #0x2015c,(%a4)                  | choice_screen_result_handler, stepped now
|@ words 020156 28BC 0002 015C
|@ cycles 020156 20

| choice_screen_result_handler
at_02015C:
        subq.w  #1,22(%a4)                      | countdown; carry once it was 0
|@ words 02015C 536C 0016
|@ cycles 02015C 16
|@ inside 02015E 02015C
|@ decode 02015E "ORI.B #$04,(A6)"
|@ cycles 02015E 16
at_020160:
        bcs.s   at_020166
|@ words 020160 6504
|@ cycles 020160 10 t
|@ cycles 020160 8 n
at_020162:
        rts
|@ words 020162 4E75
|@ cycles 020162 16
at_020164:
        nop                                     | skipped by the branch
|@ cycles 020164 4
|@ chosen 020164 2 : a two-byte instruction without effect that the branch skips; only its time (4) is known
at_020166:
        btst    #2,0x6000(%a5)                  | game_flags $10E000: fixed result
|@ words 020166 082D 0002 6000
|@ cycles 020166 16
|@ inside 020168 020166
|@ decode 020168 "ORI.B #$00,D2"
|@ cycles 020168 8
|@ inside 02016A 020166
|@ decode 02016A "BRA.W $02676C"
|@ cycles 02016A 10
at_02016C:
        bne.w   at_0201CE
|@ words 02016C 6600 0060
|@ cycles 02016C 10 t
|@ cycles 02016C 12 n
|@ inside 02016E 02016C
|@ decode 02016E "ORI.W #$45FA,-(A0)"
|@ cycles 02016E 18
at_020170:
        lea     0x20206-0x20172(%pc),%a2        | choice_result_table_a
|@ words 020170 45FA 0094
|@ cycles 020170 8
|@ inside 020172 020170
|@ decode 020172 "ORI.L #$4EB90007,(A4)"
|@ cycles 020172 28
at_020174:
        jsr     0x72e80.l                       | random_byte
|@ words 020174 4EB9 0007 2E80
|@ cycles 020174 20
|@ inside 020176 020174
|@ decode 020176 "ORI.B #$80,D7"
|@ cycles 020176 8
|@ inside 020178 020174
|@ decode 020178 "MOVE.L D0,(A7)"
|@ cycles 020178 12
|@ path 020156 n to exit = 60 4
|@ path 020156 t t to exit = 228 18
|@ path 020156 t n to exit = 102 7
|@ path 02015C n to exit = 40 3
|@ path 02015C t t to exit = 208 17
|@ path 02015C t n to exit = 82 6
|@ path 020160 n to exit = 24 2
|@ path 020160 t t to exit = 192 16
|@ path 020160 t n to exit = 66 5
|@ path 020162 to exit = 16 1
|@ path 020164 t to exit = 186 16
|@ path 020164 n to exit = 60 5
|@ path 020170 to exit = 28 2
|@ path 02015E to exit = 32 2
|@ path 020168 t to exit = 174 15
|@ path 020168 n to exit = 48 4
|@ path 02016C t to exit = 166 14
|@ path 02016C n to exit = 40 3
at_02017A:
        andi.w  #1,%d0                          | random bit: table B when set
|@ words 02017A 0240 0001
|@ cycles 02017A 8
at_02017E:
        beq.w   at_020186
|@ words 02017E 6700 0006
|@ cycles 02017E 10 t
|@ cycles 02017E 12 n
at_020182:
        lea     0x20226-0x20184(%pc),%a2        | choice_result_table_b
|@ words 020182 45FA 00A2
|@ cycles 020182 8
|@ inside 020184 020182
|@ decode 020184 "ORI.L #$302C0080,-(A2)"
|@ cycles 020184 30
at_020186:
        move.w  128(%a4),%d0                    | choice_cursor
|@ words 020186 302C 0080
|@ cycles 020186 12
|@ inside 020188 020186
|@ decode 020188 "ORI.L #$41EDD633,D0"
|@ cycles 020188 16
at_02018A:
        lea     -0x29cd(%a5),%a0                | $105633, the choice result
|@ words 02018A 41ED D633
|@ cycles 02018A 8
at_02018E:
        lsl.w   #3,%d0                          | rows of 8 bytes
|@ chosen 02018E 2 : LSL.W for the left shift by 3 (ASL.W takes as long and is as long)
|@ cycles 02018E 12
at_020190:
        adda.w  %d0,%a2
|@ words 020190 D4C0
|@ cycles 020190 8
at_020192:
        move.b  (%a2)+,(%a0)+                   | the row's first byte
|@ words 020192 10DA
|@ cycles 020192 12
at_020194:
        jsr     0x72e80.l                       | random_byte
|@ words 020194 4EB9 0007 2E80
|@ cycles 020194 20
|@ inside 020196 020194
|@ decode 020196 "ORI.B #$80,D7"
|@ cycles 020196 8
|@ inside 020198 020194
|@ decode 020198 "MOVE.L D0,(A7)"
|@ cycles 020198 12
|@ path 02016E t to exit = 148 11
|@ path 02016E n to exit = 158 12
|@ path 020176 t to exit = 98 9
|@ path 020176 n to exit = 108 10
|@ path 02017A t to exit = 90 8
|@ path 02017A n to exit = 100 9
|@ path 02017E t to exit = 82 7
|@ path 02017E n to exit = 92 8
|@ path 020182 to exit = 80 7
|@ path 020184 to exit = 90 6
|@ path 020188 to exit = 68 5
|@ path 02018A to exit = 60 5
|@ path 020192 to exit = 32 2
|@ path 020194 to exit = 20 1
at_02019A:
        andi.w  #3,%d0                          | the offset of the three bytes
|@ words 02019A 0240 0003
|@ cycles 02019A 8
|@ inside 02019C 02019A
|@ decode 02019C "ORI.B #$00,D3"
|@ cycles 02019C 8
at_02019E:
        bne.w   at_0201A4
|@ words 02019E 6600 0004
|@ cycles 02019E 10 t
|@ cycles 02019E 12 n
|@ inside 0201A0 02019E
|@ decode 0201A0 "ORI.B #$40,D4"
|@ cycles 0201A0 8
at_0201A2:
        addq.w  #1,%d0                          | 0 counts as 1
|@ words 0201A2 5240
|@ cycles 0201A2 4
at_0201A4:
        adda.w  %d0,%a2
|@ words 0201A4 D4C0
|@ cycles 0201A4 8
at_0201A6:
        move.b  (%a2)+,(%a0)+
|@ words 0201A6 10DA
|@ cycles 0201A6 12
at_0201A8:
        move.b  (%a2)+,(%a0)+
|@ words 0201A8 10DA
|@ cycles 0201A8 12
at_0201AA:
        move.b  (%a2)+,(%a0)+
|@ words 0201AA 10DA
|@ cycles 0201AA 12
at_0201AC:
        movea.w 10(%a4),%a3                     | the parent: the game-flow task
|@ words 0201AC 366C 000A
|@ cycles 0201AC 12
at_0201B0:
        adda.l  #0x100000,%a3
|@ words 0201B0 D7FC 0010 0000
|@ cycles 0201B0 16
|@ inside 0201B2 0201B0
|@ decode 0201B2 "ORI.B #$00,(A0)"
|@ cycles 0201B2 16
at_0201B6:
        move.w  #0xfff8,34(%a3)                 | the done code
|@ words 0201B6 377C FFF8 0022
|@ cycles 0201B6 16
|@ inside 0201BA 0201B6
|@ decode 0201BA "ORI.B #$3C,-(A2)"
|@ cycles 0201BA 18
at_0201BC:
        move.w  #0x0073,%d0                     | palette key
|@ words 0201BC 303C 0073
|@ cycles 0201BC 8
|@ inside 0201BE 0201BC
|@ decode 0201BE "ORI.W #$4EB9,$7(A3,D0.W)"
|@ cycles 0201BE 22
at_0201C0:
        jsr     0x72f4c.l                       | release_palette_slot
|@ words 0201C0 4EB9 0007 2F4C
|@ cycles 0201C0 20
|@ inside 0201C2 0201C0
|@ decode 0201C2 "ORI.B #$4C,D7"
|@ cycles 0201C2 8
|@ inside 0201C4 0201C0
|@ decode 0201C4 "MOVE.L A4,$28BC(A7)"
|@ cycles 0201C4 16
at_0201C6:
        move.l  #0x1326,(%a4)                   | remove_task
|@ words 0201C6 28BC 0000 1326
|@ cycles 0201C6 20
|@ inside 0201C8 0201C6
|@ decode 0201C8 "ORI.B #$26,D0"
|@ cycles 0201C8 8
at_0201CC:
        rts
|@ words 0201CC 4E75
|@ cycles 0201CC 16
|@ path 02019A t to exit = 134 11
|@ path 02019A n to exit = 140 12
|@ path 0201A6 to exit = 108 8
|@ path 0201A8 to exit = 96 7
|@ path 0201AC to exit = 72 5
|@ path 0201C0 to exit = 20 1
|@ path 0201C6 to exit = 36 2
|@ path 0201CC to exit = 16 1
|@ path 020196 t to exit = 142 12
|@ path 020196 n to exit = 148 13
|@ path 020198 t to exit = 146 12
|@ path 020198 n to exit = 152 13
|@ path 02019C to exit = 132 11
|@ path 0201A0 to exit = 124 10
|@ path 0201B2 to exit = 60 4
|@ path 0201BA to exit = 80 5
|@ path 0201C2 to exit = 44 3
|@ path 0201C4 to exit = 40 3
|@ path 0201C8 to exit = 24 2

| The fixed result: the four bytes at table A + choice_cursor (the cursor is not scaled).
at_0201CE:
        lea     0x20206-0x201d0(%pc),%a2        | choice_result_table_a
|@ words 0201CE 45FA 0036
|@ cycles 0201CE 8
at_0201D2:
        move.w  128(%a4),%d0                    | choice_cursor
|@ words 0201D2 302C 0080
|@ cycles 0201D2 12
|@ inside 0201D4 0201D2
|@ decode 0201D4 "ORI.L #$41EDD633,D0"
|@ cycles 0201D4 16
at_0201D6:
        lea     -0x29cd(%a5),%a0                | $105633, the choice result
|@ words 0201D6 41ED D633
|@ cycles 0201D6 8
at_0201DA:
        adda.w  %d0,%a2
|@ words 0201DA D4C0
|@ cycles 0201DA 8
at_0201DC:
        move.b  (%a2)+,(%a0)+
|@ words 0201DC 10DA
|@ cycles 0201DC 12
at_0201DE:
        move.b  (%a2)+,(%a0)+
|@ words 0201DE 10DA
|@ cycles 0201DE 12
at_0201E0:
        move.b  (%a2)+,(%a0)+
|@ words 0201E0 10DA
|@ cycles 0201E0 12
at_0201E2:
        move.b  (%a2)+,(%a0)+
|@ words 0201E2 10DA
|@ cycles 0201E2 12
at_0201E4:
        movea.w 10(%a4),%a3                     | the parent: the game-flow task
|@ words 0201E4 366C 000A
|@ cycles 0201E4 12
at_0201E8:
        adda.l  #0x100000,%a3
|@ words 0201E8 D7FC 0010 0000
|@ cycles 0201E8 16
|@ inside 0201EA 0201E8
|@ decode 0201EA "ORI.B #$00,(A0)"
|@ cycles 0201EA 16
at_0201EE:
        move.w  #0xfff8,34(%a3)                 | the done code
|@ words 0201EE 377C FFF8 0022
|@ cycles 0201EE 16
at_0201F4:
        move.w  #0x0073,%d0                     | palette key
|@ words 0201F4 303C 0073
|@ cycles 0201F4 8
at_0201F8:
        jsr     0x72f4c.l                       | release_palette_slot
|@ words 0201F8 4EB9 0007 2F4C
|@ cycles 0201F8 20
at_0201FE:
        move.l  #0x1326,(%a4)                   | remove_task
|@ words 0201FE 28BC 0000 1326
|@ cycles 0201FE 20
|@ inside 020200 0201FE
|@ decode 020200 "ORI.B #$26,D0"
|@ cycles 020200 8
|@ inside 020202 0201FE
|@ decode 020202 "MOVE.B -(A6),-(A1)"
|@ cycles 020202 14
at_020204:
        rts
|@ words 020204 4E75
|@ cycles 020204 16
|@ path 0201CE to exit = 156 13
|@ path 0201D2 to exit = 148 12
|@ path 0201D4 to exit = 144 11
|@ path 0201D6 to exit = 136 11
|@ path 0201DC to exit = 120 9
|@ path 0201E2 to exit = 84 6
|@ path 0201E4 to exit = 72 5
|@ path 0201E8 to exit = 60 4
|@ path 0201EA to exit = 60 4
|@ path 0201EE to exit = 44 3
|@ path 0201F8 to exit = 20 1
|@ path 0201FE to exit = 36 2
|@ path 020200 to exit = 24 2
|@ path 020202 to exit = 30 2
|@ path 020204 to exit = 16 1
| The result tables at $020206 and $020226 (4 rows of 8 bytes each) are ROM data read at run time.
