| Slot pieces: small sprite objects created by driven slots of types 7, 3 and 4 (parent = the
| slot). Each start routine initialises the piece from its 14-byte record ($011484 + 14 x k, in
| the order 7a 7b 7c 3a 3b 3c 4a 4b), saves the start position in +128/+132, starts its action
| with bit 6 of +127 set and installs the group's per-frame handler. Each frame a piece takes
| x := start x - slot x and y := start y + slot y - slot height, then its group decides whether
| it is stepped and drawn: 7x are removed once they move up past line 40 (less their extent of
| 16 x the low nibble of +93), 3x and 4x are skipped outside -margin < y - 48 ... y < 256.
| The records are ROM data and are not placed here.

        .section .at_011214,"ax"
| The compare of compare_slot_extent, read from its immediate word, runs into 7a's first word.
|@ decode 011210 "ORI.B #$75,-6(A4,D4.W)"

| start_slot_piece_7a
at_011214:
        lea     0x026e(%pc),%a0                 | record 7a at $011484
|@ words 011214 41FA 026E
|@ decode 011214 "LEA $26E(PC),A0"
|@ inside 011216 011214
|@ decode 011216 "ANDI.W #$6100,$FA6(A6)"
at_011218:
        .word   0x6100, 0x0fa6                  | bsr.w $0121C0: init_object_from_record
|@ words 011218 6100 0FA6
|@ decode 011218 "BSR.W $0121C0"
at_01121C:
        move.w  #0x4f,%d0                       | action
|@ words 01121C 303C 004F
at_011220:
        bset    #6,127(%a4)                     | object_flags bit 6
|@ words 011220 08EC 0006 007F
at_011226:
        jsr     0xe9dc.l                        | set_object_action
|@ words 011226 4EB9 0000 E9DC
|@ inside 011228 011226
|@ decode 011228 "ORI.B #$DC,D0"
at_01122C:
        move.l  32(%a4),128(%a4)                | start x
|@ words 01122C 296C 0020 0080
at_011232:
        move.l  36(%a4),132(%a4)                | start y
|@ words 011232 296C 0024 0084
at_011238:
        move.l  #0x00011298,(%a4)               | slot_piece_expiring_handler
|@ words 011238 28BC 0001 1298
|@ inside 01123C 011238
|@ decode 01123C "MOVE.B (A0)+,(A1)"
at_01123E:
        rts
|@ words 01123E 4E75
|@ chosen 01121C 12 : the action number, the bit set and the call as in piece 3a, whose words the entries inside it fix
|@ chosen 01122C 16 : the two saves as in piece 4b, whose words the entries inside it fix; the handler stored as an immediate long

| start_slot_piece_7b
at_011240:
        lea     0x0250(%pc),%a0                 | record 7b at $011492
|@ words 011240 41FA 0250
|@ decode 011240 "LEA $250(PC),A0"
at_011244:
        .word   0x6100, 0x0f7a                  | bsr.w $0121C0: init_object_from_record
|@ words 011244 6100 0F7A
|@ decode 011244 "BSR.W $0121C0"
at_011248:
        move.w  #0x50,%d0
|@ words 011248 303C 0050
at_01124C:
        bset    #6,127(%a4)
|@ words 01124C 08EC 0006 007F
at_011252:
        jsr     0xe9dc.l                        | set_object_action
|@ words 011252 4EB9 0000 E9DC
at_011258:
        move.l  32(%a4),128(%a4)
|@ words 011258 296C 0020 0080
at_01125E:
        move.l  36(%a4),132(%a4)
|@ words 01125E 296C 0024 0084
at_011264:
        move.l  #0x00011298,(%a4)               | slot_piece_expiring_handler
|@ words 011264 28BC 0001 1298
|@ inside 011266 011264
|@ decode 011266 "ORI.B #$98,D1"
at_01126A:
        rts
|@ words 01126A 4E75
|@ chosen 011240 38 : the same form as piece 7a (record, action and handler fixed by their addresses)

| start_slot_piece_7c
at_01126C:
        lea     0x0232(%pc),%a0                 | record 7c at $0114A0
|@ words 01126C 41FA 0232
|@ decode 01126C "LEA $232(PC),A0"
at_011270:
        .word   0x6100, 0x0f4e                  | bsr.w $0121C0: init_object_from_record
|@ words 011270 6100 0F4E
|@ decode 011270 "BSR.W $0121C0"
at_011274:
        move.w  #0x51,%d0
|@ words 011274 303C 0051
at_011278:
        bset    #6,127(%a4)
|@ words 011278 08EC 0006 007F
at_01127E:
        jsr     0xe9dc.l                        | set_object_action
|@ words 01127E 4EB9 0000 E9DC
at_011284:
        move.l  32(%a4),128(%a4)
|@ words 011284 296C 0020 0080
at_01128A:
        move.l  36(%a4),132(%a4)
|@ words 01128A 296C 0024 0084
at_011290:
        move.l  #0x00011298,(%a4)
|@ words 011290 28BC 0001 1298
at_011296:
        rts
|@ words 011296 4E75
|@ chosen 01126C 44 : the same form as piece 7a

| slot_piece_expiring_handler (7a-7c)
at_011298:
        movea.w 10(%a4),%a3                     | the slot's offset, sign-extended
|@ words 011298 366C 000A
at_01129C:
        adda.l  #0x100000,%a3
|@ words 01129C D7FC 0010 0000
at_0112A2:
        move.l  128(%a4),%d0
|@ words 0112A2 202C 0080
at_0112A6:
        sub.l   32(%a3),%d0                     | start x - slot x
|@ words 0112A6 90AB 0020
at_0112AA:
        move.l  %d0,32(%a4)
|@ words 0112AA 2940 0020
at_0112AE:
        move.w  36(%a3),%d1
|@ words 0112AE 322B 0024
at_0112B2:
        sub.w   40(%a3),%d1                     | slot y - slot height
|@ words 0112B2 926B 0028
at_0112B6:
        move.w  132(%a4),%d0
|@ words 0112B6 302C 0084
at_0112BA:
        add.w   %d1,%d0
|@ words 0112BA D041
at_0112BC:
        move.w  %d0,36(%a4)                     | y
|@ words 0112BC 3940 0024
|@ chosen 011298 40 : the parent step as in slot_piece_culled_handler, whose words the entry inside it fixes, and the y step in D1 and D0 as told
at_0112C0:
        moveq   #15,%d1
|@ words 0112C0 720F
at_0112C2:
        and.b   93(%a4),%d1                     | extent rows, low nibble of +93
|@ words 0112C2 C22C 005D
at_0112C6:
        lsl.w   #4,%d1
|@ words 0112C6 E949
at_0112C8:
        add.w   %d1,%d0
|@ words 0112C8 D041
at_0112CA:
        cmpi.w  #40,%d0
|@ words 0112CA 0C40 0028
at_0112CE:
        ble.w   at_0112E0                       | past the cut line: remove
|@ words 0112CE 6F00 0010
at_0112D2:
        jsr     0xe9f8.l                        | update_object
|@ words 0112D2 4EB9 0000 E9F8
at_0112D8:
        jsr     0x24ee.l                        | add_object_to_display_list
|@ words 0112D8 4EB9 0000 24EE
at_0112DE:
        rts
|@ words 0112DE 4E75
at_0112E0:
        move.l  #0x00001326,(%a4)               | remove_task from the next pass
|@ words 0112E0 28BC 0000 1326
at_0112E6:
        rts
|@ words 0112E6 4E75
|@ chosen 0112C0 40 : the extent as MOVEQ/AND/LSL, the removal after the routine's RTS (the bytes fill the space to $0112E8), the calls as JSR absolute long like those of the start routines

| start_slot_piece_3a
at_0112E8:
        lea     0x01c4(%pc),%a0                 | record 3a at $0114AE
|@ words 0112E8 41FA 01C4
|@ decode 0112E8 "LEA $1C4(PC),A0"
at_0112EC:
        jsr     0x121c0.l                       | init_object_from_record
|@ words 0112EC 4EB9 0001 21C0
at_0112F2:
        move.l  32(%a4),128(%a4)
|@ words 0112F2 296C 0020 0080
at_0112F8:
        move.l  36(%a4),132(%a4)
|@ words 0112F8 296C 0024 0084
|@ inside 0112FC 0112F8
|@ decode 0112FC "ORI.L #$303C0043,D4"
at_0112FE:
        move.w  #0x43,%d0
|@ words 0112FE 303C 0043
|@ inside 011300 0112FE
|@ decode 011300 "ORI.W #$8EC,D3"
at_011302:
        bset    #6,127(%a4)
|@ words 011302 08EC 0006 007F
|@ inside 011304 011302
|@ decode 011304 "ORI.B #$7F,D6"
at_011308:
        jsr     0xe9dc.l                        | set_object_action
|@ words 011308 4EB9 0000 E9DC
|@ inside 01130A 011308
|@ decode 01130A "ORI.B #$DC,D0"
at_01130E:
        move.l  #0x00011374,(%a4)               | slot_piece_culled_handler
|@ words 01130E 28BC 0001 1374
at_011314:
        rts
|@ words 011314 4E75
|@ chosen 0112E8 20 : the record load and call as in piece 3c, whose words the entry at $011340 fixes; the saves as in piece 4b
|@ chosen 011308 2 : the call's opcode, JSR absolute long
|@ chosen 01130E 8 : the handler store and RTS

| start_slot_piece_3b
at_011316:
        lea     0x01a4(%pc),%a0                 | record 3b at $0114BC
|@ words 011316 41FA 01A4
|@ decode 011316 "LEA $1A4(PC),A0"
at_01131A:
        jsr     0x121c0.l                       | init_object_from_record
|@ words 01131A 4EB9 0001 21C0
at_011320:
        move.l  32(%a4),128(%a4)
|@ words 011320 296C 0020 0080
at_011326:
        move.l  36(%a4),132(%a4)
|@ words 011326 296C 0024 0084
at_01132C:
        move.w  #0x44,%d0
|@ words 01132C 303C 0044
at_011330:
        bset    #6,127(%a4)
|@ words 011330 08EC 0006 007F
|@ inside 011332 011330
|@ decode 011332 "ORI.B #$7F,D6"
at_011336:
        jsr     0xe9dc.l                        | set_object_action
|@ words 011336 4EB9 0000 E9DC
at_01133C:
        move.l  #0x00011374,(%a4)               | slot_piece_culled_handler
|@ words 01133C 28BC 0001 1374
| Entered on the handler's low word: MOVE.B $75(A4,D4.L),$41FA(A1), the RTS read as its index
| word and 3c's LEA opcode as its displacement; then 3c's displacement word as BCLR D0,D4.
|@ inside 011340 01133C
|@ decode 011340 "MOVE.B $75(A4,D4.L),$41FA(A1)"
at_011342:
        rts
|@ words 011342 4E75
|@ chosen 011316 28 : the form of piece 3a
|@ chosen 011336 10 : the call and the handler store's first words

| start_slot_piece_3c: no creator installs it and its first instruction is no entry.
at_011344:
        lea     0x0184(%pc),%a0                 | record 3c at $0114CA
|@ words 011344 41FA 0184
|@ decode 011344 "LEA $184(PC),A0"
|@ inside 011346 011344
|@ decode 011346 "BCLR D0,D4"
at_011348:
        jsr     0x121c0.l                       | init_object_from_record
|@ words 011348 4EB9 0001 21C0
at_01134E:
        move.l  32(%a4),128(%a4)
|@ words 01134E 296C 0020 0080
at_011354:
        move.l  36(%a4),132(%a4)
|@ words 011354 296C 0024 0084
at_01135A:
        move.w  #0x43,%d0
|@ words 01135A 303C 0043
at_01135E:
        bset    #6,127(%a4)
|@ words 01135E 08EC 0006 007F
at_011364:
        jsr     0xe9dc.l                        | set_object_action
|@ words 011364 4EB9 0000 E9DC
at_01136A:
        move.l  #0x00011374,(%a4)               | slot_piece_culled_handler
|@ words 01136A 28BC 0001 1374
at_011370:
        rts
|@ words 011370 4E75
|@ chosen 011348 6 : the call as a JSR absolute long, the six bytes up to the resume point $01134E
|@ chosen 01134E 36 : the form of piece 3a; the two bytes after the RTS are unknown and left unplaced

        .section .at_011374,"ax"
| slot_piece_culled_handler (3a-3c): stepped and drawn only for -96 < y - 48 and y < 256.
at_011374:
        movea.w 10(%a4),%a3
|@ words 011374 366C 000A
at_011378:
        adda.l  #0x100000,%a3
|@ words 011378 D7FC 0010 0000
| From the constant's low word: ORI.B #$2C,D0 and ORI.L #$90AB0020,D0 over the x load and the
| subtraction, then the store of D0 into x.
|@ inside 01137C 011378
|@ decode 01137C "ORI.B #$2C,D0"
at_01137E:
        move.l  128(%a4),%d0
|@ words 01137E 202C 0080
|@ inside 011380 01137E
|@ decode 011380 "ORI.L #$90AB0020,D0"
at_011382:
        sub.l   32(%a3),%d0
|@ words 011382 90AB 0020
at_011386:
        move.l  %d0,32(%a4)
|@ words 011386 2940 0020
at_01138A:
        move.w  36(%a3),%d1
|@ words 01138A 322B 0024
at_01138E:
        sub.w   40(%a3),%d1
|@ words 01138E 926B 0028
at_011392:
        move.w  132(%a4),%d0
|@ words 011392 302C 0084
at_011396:
        add.w   %d1,%d0
|@ words 011396 D041
at_011398:
        move.w  %d0,36(%a4)
|@ words 011398 3940 0024
at_01139C:
        move.w  36(%a4),%d0                     | the y just stored
|@ words 01139C 302C 0024
at_0113A0:
        move.w  %d0,%d1
|@ words 0113A0 3200
at_0113A2:
        addi.w  #96,%d1                         | top margin
|@ words 0113A2 0641 0060
at_0113A6:
        cmpi.w  #48,%d1
|@ words 0113A6 0C41 0030
at_0113AA:
        bgt.w   at_0113B0
|@ words 0113AA 6E00 0004
at_0113AE:
        rts
|@ words 0113AE 4E75
at_0113B0:
        cmpi.w  #256,%d0
|@ words 0113B0 0C40 0100
at_0113B4:
        blt.w   at_0113BA
|@ words 0113B4 6D00 0004
at_0113B8:
        rts
|@ words 0113B8 4E75
at_0113BA:
        jsr     0xe9f8.l                        | update_object
|@ words 0113BA 4EB9 0000 E9F8
at_0113C0:
        jsr     0x24ee.l                        | add_object_to_display_list
|@ words 0113C0 4EB9 0000 24EE
at_0113C6:
        rts
|@ words 0113C6 4E75
|@ chosen 011374 8 : the parent's address formed as in the display-slot routines (the constant's low word is fixed by the entry inside it)
|@ chosen 011386 66 : the store of x, the y step in D1 and D0, the band tests as word branches over an RTS (the bytes reach $0113BA exactly), the calls as JSR absolute long

| start_slot_piece_4a
at_0113C8:
        lea     0x010e(%pc),%a0                 | record 4a at $0114D8
|@ words 0113C8 41FA 010E
|@ decode 0113C8 "LEA $10E(PC),A0"
at_0113CC:
        jsr     0x121c0.l                       | init_object_from_record
|@ words 0113CC 4EB9 0001 21C0
at_0113D2:
        move.l  32(%a4),128(%a4)
|@ words 0113D2 296C 0020 0080
at_0113D8:
        move.l  36(%a4),132(%a4)
|@ words 0113D8 296C 0024 0084
at_0113DE:
        move.w  #96,136(%a4)                    | top margin
|@ words 0113DE 397C 0060 0088
at_0113E4:
        move.w  #0x3e,%d0
|@ words 0113E4 303C 003E
at_0113E8:
        bset    #6,127(%a4)
|@ words 0113E8 08EC 0006 007F
at_0113EE:
        jsr     0xe9dc.l                        | set_object_action
|@ words 0113EE 4EB9 0000 E9DC
at_0113F4:
        move.l  #0x00011430,(%a4)               | slot_piece_margin_handler
|@ words 0113F4 28BC 0001 1430
at_0113FA:
        rts
|@ words 0113FA 4E75
|@ chosen 0113C8 52 : the form of piece 4b

| start_slot_piece_4b
at_0113FC:
        lea     0x00e8(%pc),%a0                 | record 4b at $0114E6
|@ words 0113FC 41FA 00E8
|@ decode 0113FC "LEA $E8(PC),A0"
at_011400:
        jsr     0x121c0.l                       | init_object_from_record
|@ words 011400 4EB9 0001 21C0
|@ inside 011404 011400
|@ decode 011404 "MOVE.L D0,$296C.W"
at_011406:
        move.l  32(%a4),128(%a4)
|@ words 011406 296C 0020 0080
|@ inside 011408 011406
|@ decode 011408 "ORI.B #$80,-(A0)"
at_01140C:
        move.l  36(%a4),132(%a4)
|@ words 01140C 296C 0024 0084
|@ inside 01140E 01140C
|@ decode 01140E "ORI.B #$84,-(A4)"
at_011412:
        move.w  #16,136(%a4)                    | top margin
|@ words 011412 397C 0010 0088
|@ inside 011414 011412
|@ decode 011414 "ORI.B #$88,(A0)"
at_011418:
        move.w  #0x4e,%d0
|@ words 011418 303C 004E
at_01141C:
        bset    #6,127(%a4)
|@ words 01141C 08EC 0006 007F
at_011422:
        jsr     0xe9dc.l                        | set_object_action
|@ words 011422 4EB9 0000 E9DC
at_011428:
        move.l  #0x00011430,(%a4)               | slot_piece_margin_handler
|@ words 011428 28BC 0001 1430
|@ inside 01142A 011428
|@ decode 01142A "ORI.B #$30,D1"
at_01142E:
        rts
|@ words 01142E 4E75
|@ chosen 0113FC 8 : the record loaded PC-relative as in pieces 7a and 3c; the call's first words
|@ chosen 01140C 2 : the second save's opcode, as the first save's
|@ chosen 011412 2 : the margin stored as an immediate word (its immediate and displacement are fixed by the entry at $011414)
|@ chosen 011418 18 : the action and bit set as in piece 3a; the handler store's opcode
|@ chosen 01142E 2 : the RTS

| slot_piece_margin_handler (4a, 4b): as the culled handler with the margin in +136.
at_011430:
        movea.w 10(%a4),%a3
|@ words 011430 366C 000A
at_011434:
        adda.l  #0x100000,%a3
|@ words 011434 D7FC 0010 0000
at_01143A:
        move.l  128(%a4),%d0
|@ words 01143A 202C 0080
at_01143E:
        sub.l   32(%a3),%d0
|@ words 01143E 90AB 0020
at_011442:
        move.l  %d0,32(%a4)
|@ words 011442 2940 0020
at_011446:
        move.w  36(%a3),%d1
|@ words 011446 322B 0024
at_01144A:
        sub.w   40(%a3),%d1
|@ words 01144A 926B 0028
at_01144E:
        move.w  132(%a4),%d0
|@ words 01144E 302C 0084
at_011452:
        add.w   %d1,%d0
|@ words 011452 D041
at_011454:
        move.w  %d0,36(%a4)
|@ words 011454 3940 0024
at_011458:
        move.w  36(%a4),%d0
|@ words 011458 302C 0024
at_01145C:
        move.w  %d0,%d1
|@ words 01145C 3200
at_01145E:
        add.w   136(%a4),%d1                    | top margin of this piece
|@ words 01145E D26C 0088
at_011462:
        cmpi.w  #48,%d1
|@ words 011462 0C41 0030
at_011466:
        bgt.w   at_01146C
|@ words 011466 6E00 0004
at_01146A:
        rts
|@ words 01146A 4E75
at_01146C:
        cmpi.w  #256,%d0
|@ words 01146C 0C40 0100
at_011470:
        blt.w   at_011476
|@ words 011470 6D00 0004
at_011474:
        rts
|@ words 011474 4E75
at_011476:
        jsr     0xe9f8.l                        | update_object
|@ words 011476 4EB9 0000 E9F8
at_01147C:
        jsr     0x24ee.l                        | add_object_to_display_list
|@ words 01147C 4EB9 0000 24EE
at_011482:
        rts
|@ words 011482 4E75
|@ chosen 011430 84 : the form of slot_piece_culled_handler, with the margin read from +136
