| sprite_writer_4's tile steps, column end and loop end. Sixteen equal steps of 48 bytes each
| write one tile: the tile word (the tile byte from A0 under D2's high byte, or under 0 when the
| first bit of the tile's pair is set), then the attribute word (the record's base attribute word
| with the attribute byte from A1 added to its palette byte in sprite_word, + 2 when the second
| bit is set). D3 counts the pairs left in D1; a new bit-pair byte comes from A2 every fourth
| tile, across columns. The set-up's jump enters the step that leaves the column's tiles. After
| the last step D5 goes one word below the column's tile list, so that the column head's mask
| selects the sprite before; sprite_writer_tail fills the rest of the list, and the loop end
| goes back to the column head for each further column.

        .section .at_00423A,"ax"
| step 1
at_00423A:
        dbf     %d3,at_004242                   | pairs left in D1?
|@ words 00423A 51CB 0006
|@ cycles 00423A 10 t
|@ cycles 00423A 14 x
at_00423E:
        move.b  (%a2)+,%d1                      | no: the next bit-pair byte
|@ words 00423E 121A
|@ cycles 00423E 8
at_004240:
        moveq   #3,%d3                          | for this tile and the next three
|@ words 004240 7603
|@ cycles 004240 4
at_004242:
        move.w  %d2,%d0                         | the tile words' high byte
|@ words 004242 3002
|@ cycles 004242 4
at_004244:
        add.b   %d1,%d1                         | first bit of the pair
|@ words 004244 D201
|@ cycles 004244 4
at_004246:
        bcc.w   at_00424C
|@ words 004246 6400 0004
|@ cycles 004246 10 t
|@ cycles 004246 12 n
|@ inside 004248 004246
|@ decode 004248 "ORI.B #$00,D4"
|@ cycles 004248 8
at_00424A:
        moveq   #0,%d0                          | set: high byte 0
|@ words 00424A 7000
|@ cycles 00424A 4
at_00424C:
        move.b  (%a0)+,%d0                      | the tile byte
|@ words 00424C 1018
|@ cycles 00424C 8
at_00424E:
        move.w  %d0,(%a6)                       | tile word to VRAM_DATA
|@ words 00424E 3C80
|@ cycles 00424E 8
at_004250:
        move.w  14(%a4),-170(%a5)               | sprite_word := the base attribute word
|@ words 004250 3B6C 000E FF56
|@ cycles 004250 20
at_004256:
        move.b  (%a1)+,%d0                      | the attribute byte
|@ words 004256 1019
|@ cycles 004256 8
at_004258:
        add.b   %d0,-170(%a5)                   | onto the palette byte
|@ words 004258 D12D FF56
|@ cycles 004258 16
at_00425C:
        move.w  -170(%a5),%d0
|@ words 00425C 302D FF56
|@ cycles 00425C 12
at_004260:
        add.b   %d1,%d1                         | second bit of the pair
|@ words 004260 D201
|@ cycles 004260 4
at_004262:
        bcc.w   at_004268
|@ words 004262 6400 0004
|@ cycles 004262 10 t
|@ cycles 004262 12 n
|@ inside 004264 004262
|@ decode 004264 "ORI.B #$40,D4"
|@ cycles 004264 8
at_004266:
        addq.w  #2,%d0                          | set: + 2
|@ words 004266 5440
|@ cycles 004266 4
at_004268:
        move.w  %d0,(%a6)                       | attribute word to VRAM_DATA
|@ words 004268 3C80
|@ cycles 004268 8
|@ path 00423A t t t to 00426A = 122 13
| step 2
at_00426A:
        dbf     %d3,at_004272
|@ words 00426A 51CB 0006
|@ cycles 00426A 10 t
|@ cycles 00426A 14 x
at_00426E:
        move.b  (%a2)+,%d1
|@ words 00426E 121A
|@ cycles 00426E 8
at_004270:
        moveq   #3,%d3
|@ words 004270 7603
|@ cycles 004270 4
at_004272:
        move.w  %d2,%d0
|@ words 004272 3002
|@ cycles 004272 4
at_004274:
        add.b   %d1,%d1
|@ words 004274 D201
|@ cycles 004274 4
at_004276:
        bcc.w   at_00427C
|@ words 004276 6400 0004
|@ cycles 004276 10 t
|@ cycles 004276 12 n
|@ inside 004278 004276
|@ decode 004278 "ORI.B #$00,D4"
|@ cycles 004278 8
at_00427A:
        moveq   #0,%d0
|@ words 00427A 7000
|@ cycles 00427A 4
at_00427C:
        move.b  (%a0)+,%d0
|@ words 00427C 1018
|@ cycles 00427C 8
at_00427E:
        move.w  %d0,(%a6)
|@ words 00427E 3C80
|@ cycles 00427E 8
at_004280:
        move.w  14(%a4),-170(%a5)
|@ words 004280 3B6C 000E FF56
|@ cycles 004280 20
at_004286:
        move.b  (%a1)+,%d0
|@ words 004286 1019
|@ cycles 004286 8
at_004288:
        add.b   %d0,-170(%a5)
|@ words 004288 D12D FF56
|@ cycles 004288 16
at_00428C:
        move.w  -170(%a5),%d0
|@ words 00428C 302D FF56
|@ cycles 00428C 12
at_004290:
        add.b   %d1,%d1
|@ words 004290 D201
|@ cycles 004290 4
at_004292:
        bcc.w   at_004298
|@ words 004292 6400 0004
|@ cycles 004292 10 t
|@ cycles 004292 12 n
|@ inside 004294 004292
|@ decode 004294 "ORI.B #$40,D4"
|@ cycles 004294 8
at_004296:
        addq.w  #2,%d0
|@ words 004296 5440
|@ cycles 004296 4
at_004298:
        move.w  %d0,(%a6)
|@ words 004298 3C80
|@ cycles 004298 8
|@ path 00426A t t t to 00429A = 122 13
| step 3
at_00429A:
        dbf     %d3,at_0042A2
|@ words 00429A 51CB 0006
|@ cycles 00429A 10 t
|@ cycles 00429A 14 x
at_00429E:
        move.b  (%a2)+,%d1
|@ words 00429E 121A
|@ cycles 00429E 8
at_0042A0:
        moveq   #3,%d3
|@ words 0042A0 7603
|@ cycles 0042A0 4
at_0042A2:
        move.w  %d2,%d0
|@ words 0042A2 3002
|@ cycles 0042A2 4
at_0042A4:
        add.b   %d1,%d1
|@ words 0042A4 D201
|@ cycles 0042A4 4
at_0042A6:
        bcc.w   at_0042AC
|@ words 0042A6 6400 0004
|@ cycles 0042A6 10 t
|@ cycles 0042A6 12 n
|@ inside 0042A8 0042A6
|@ decode 0042A8 "ORI.B #$00,D4"
|@ cycles 0042A8 8
at_0042AA:
        moveq   #0,%d0
|@ words 0042AA 7000
|@ cycles 0042AA 4
at_0042AC:
        move.b  (%a0)+,%d0
|@ words 0042AC 1018
|@ cycles 0042AC 8
at_0042AE:
        move.w  %d0,(%a6)
|@ words 0042AE 3C80
|@ cycles 0042AE 8
at_0042B0:
        move.w  14(%a4),-170(%a5)
|@ words 0042B0 3B6C 000E FF56
|@ cycles 0042B0 20
at_0042B6:
        move.b  (%a1)+,%d0
|@ words 0042B6 1019
|@ cycles 0042B6 8
at_0042B8:
        add.b   %d0,-170(%a5)
|@ words 0042B8 D12D FF56
|@ cycles 0042B8 16
at_0042BC:
        move.w  -170(%a5),%d0
|@ words 0042BC 302D FF56
|@ cycles 0042BC 12
at_0042C0:
        add.b   %d1,%d1
|@ words 0042C0 D201
|@ cycles 0042C0 4
at_0042C2:
        bcc.w   at_0042C8
|@ words 0042C2 6400 0004
|@ cycles 0042C2 10 t
|@ cycles 0042C2 12 n
|@ inside 0042C4 0042C2
|@ decode 0042C4 "ORI.B #$40,D4"
|@ cycles 0042C4 8
at_0042C6:
        addq.w  #2,%d0
|@ words 0042C6 5440
|@ cycles 0042C6 4
at_0042C8:
        move.w  %d0,(%a6)
|@ words 0042C8 3C80
|@ cycles 0042C8 8
|@ path 00429A t t t to 0042CA = 122 13
| step 4
at_0042CA:
        dbf     %d3,at_0042D2
|@ words 0042CA 51CB 0006
|@ cycles 0042CA 10 t
|@ cycles 0042CA 14 x
at_0042CE:
        move.b  (%a2)+,%d1
|@ words 0042CE 121A
|@ cycles 0042CE 8
at_0042D0:
        moveq   #3,%d3
|@ words 0042D0 7603
|@ cycles 0042D0 4
at_0042D2:
        move.w  %d2,%d0
|@ words 0042D2 3002
|@ cycles 0042D2 4
at_0042D4:
        add.b   %d1,%d1
|@ words 0042D4 D201
|@ cycles 0042D4 4
at_0042D6:
        bcc.w   at_0042DC
|@ words 0042D6 6400 0004
|@ cycles 0042D6 10 t
|@ cycles 0042D6 12 n
|@ inside 0042D8 0042D6
|@ decode 0042D8 "ORI.B #$00,D4"
|@ cycles 0042D8 8
at_0042DA:
        moveq   #0,%d0
|@ words 0042DA 7000
|@ cycles 0042DA 4
at_0042DC:
        move.b  (%a0)+,%d0
|@ words 0042DC 1018
|@ cycles 0042DC 8
at_0042DE:
        move.w  %d0,(%a6)
|@ words 0042DE 3C80
|@ cycles 0042DE 8
at_0042E0:
        move.w  14(%a4),-170(%a5)
|@ words 0042E0 3B6C 000E FF56
|@ cycles 0042E0 20
at_0042E6:
        move.b  (%a1)+,%d0
|@ words 0042E6 1019
|@ cycles 0042E6 8
at_0042E8:
        add.b   %d0,-170(%a5)
|@ words 0042E8 D12D FF56
|@ cycles 0042E8 16
at_0042EC:
        move.w  -170(%a5),%d0
|@ words 0042EC 302D FF56
|@ cycles 0042EC 12
at_0042F0:
        add.b   %d1,%d1
|@ words 0042F0 D201
|@ cycles 0042F0 4
at_0042F2:
        bcc.w   at_0042F8
|@ words 0042F2 6400 0004
|@ cycles 0042F2 10 t
|@ cycles 0042F2 12 n
|@ inside 0042F4 0042F2
|@ decode 0042F4 "ORI.B #$40,D4"
|@ cycles 0042F4 8
at_0042F6:
        addq.w  #2,%d0
|@ words 0042F6 5440
|@ cycles 0042F6 4
at_0042F8:
        move.w  %d0,(%a6)
|@ words 0042F8 3C80
|@ cycles 0042F8 8
|@ path 0042CA t t t to 0042FA = 122 13
| step 5
at_0042FA:
        dbf     %d3,at_004302
|@ words 0042FA 51CB 0006
|@ cycles 0042FA 10 t
|@ cycles 0042FA 14 x
at_0042FE:
        move.b  (%a2)+,%d1
|@ words 0042FE 121A
|@ cycles 0042FE 8
at_004300:
        moveq   #3,%d3
|@ words 004300 7603
|@ cycles 004300 4
at_004302:
        move.w  %d2,%d0
|@ words 004302 3002
|@ cycles 004302 4
at_004304:
        add.b   %d1,%d1
|@ words 004304 D201
|@ cycles 004304 4
at_004306:
        bcc.w   at_00430C
|@ words 004306 6400 0004
|@ cycles 004306 10 t
|@ cycles 004306 12 n
|@ inside 004308 004306
|@ decode 004308 "ORI.B #$00,D4"
|@ cycles 004308 8
at_00430A:
        moveq   #0,%d0
|@ words 00430A 7000
|@ cycles 00430A 4
at_00430C:
        move.b  (%a0)+,%d0
|@ words 00430C 1018
|@ cycles 00430C 8
at_00430E:
        move.w  %d0,(%a6)
|@ words 00430E 3C80
|@ cycles 00430E 8
at_004310:
        move.w  14(%a4),-170(%a5)
|@ words 004310 3B6C 000E FF56
|@ cycles 004310 20
at_004316:
        move.b  (%a1)+,%d0
|@ words 004316 1019
|@ cycles 004316 8
at_004318:
        add.b   %d0,-170(%a5)
|@ words 004318 D12D FF56
|@ cycles 004318 16
at_00431C:
        move.w  -170(%a5),%d0
|@ words 00431C 302D FF56
|@ cycles 00431C 12
at_004320:
        add.b   %d1,%d1
|@ words 004320 D201
|@ cycles 004320 4
at_004322:
        bcc.w   at_004328
|@ words 004322 6400 0004
|@ cycles 004322 10 t
|@ cycles 004322 12 n
|@ inside 004324 004322
|@ decode 004324 "ORI.B #$40,D4"
|@ cycles 004324 8
at_004326:
        addq.w  #2,%d0
|@ words 004326 5440
|@ cycles 004326 4
at_004328:
        move.w  %d0,(%a6)
|@ words 004328 3C80
|@ cycles 004328 8
|@ path 0042FA t t t to 00432A = 122 13
| step 6
at_00432A:
        dbf     %d3,at_004332
|@ words 00432A 51CB 0006
|@ cycles 00432A 10 t
|@ cycles 00432A 14 x
at_00432E:
        move.b  (%a2)+,%d1
|@ words 00432E 121A
|@ cycles 00432E 8
at_004330:
        moveq   #3,%d3
|@ words 004330 7603
|@ cycles 004330 4
at_004332:
        move.w  %d2,%d0
|@ words 004332 3002
|@ cycles 004332 4
at_004334:
        add.b   %d1,%d1
|@ words 004334 D201
|@ cycles 004334 4
at_004336:
        bcc.w   at_00433C
|@ words 004336 6400 0004
|@ cycles 004336 10 t
|@ cycles 004336 12 n
|@ inside 004338 004336
|@ decode 004338 "ORI.B #$00,D4"
|@ cycles 004338 8
at_00433A:
        moveq   #0,%d0
|@ words 00433A 7000
|@ cycles 00433A 4
at_00433C:
        move.b  (%a0)+,%d0
|@ words 00433C 1018
|@ cycles 00433C 8
at_00433E:
        move.w  %d0,(%a6)
|@ words 00433E 3C80
|@ cycles 00433E 8
at_004340:
        move.w  14(%a4),-170(%a5)
|@ words 004340 3B6C 000E FF56
|@ cycles 004340 20
at_004346:
        move.b  (%a1)+,%d0
|@ words 004346 1019
|@ cycles 004346 8
at_004348:
        add.b   %d0,-170(%a5)
|@ words 004348 D12D FF56
|@ cycles 004348 16
at_00434C:
        move.w  -170(%a5),%d0
|@ words 00434C 302D FF56
|@ cycles 00434C 12
at_004350:
        add.b   %d1,%d1
|@ words 004350 D201
|@ cycles 004350 4
at_004352:
        bcc.w   at_004358
|@ words 004352 6400 0004
|@ cycles 004352 10 t
|@ cycles 004352 12 n
|@ inside 004354 004352
|@ decode 004354 "ORI.B #$40,D4"
|@ cycles 004354 8
at_004356:
        addq.w  #2,%d0
|@ words 004356 5440
|@ cycles 004356 4
at_004358:
        move.w  %d0,(%a6)
|@ words 004358 3C80
|@ cycles 004358 8
|@ path 00432A t t t to 00435A = 122 13
| step 7
at_00435A:
        dbf     %d3,at_004362
|@ words 00435A 51CB 0006
|@ cycles 00435A 10 t
|@ cycles 00435A 14 x
at_00435E:
        move.b  (%a2)+,%d1
|@ words 00435E 121A
|@ cycles 00435E 8
at_004360:
        moveq   #3,%d3
|@ words 004360 7603
|@ cycles 004360 4
at_004362:
        move.w  %d2,%d0
|@ words 004362 3002
|@ cycles 004362 4
at_004364:
        add.b   %d1,%d1
|@ words 004364 D201
|@ cycles 004364 4
at_004366:
        bcc.w   at_00436C
|@ words 004366 6400 0004
|@ cycles 004366 10 t
|@ cycles 004366 12 n
|@ inside 004368 004366
|@ decode 004368 "ORI.B #$00,D4"
|@ cycles 004368 8
at_00436A:
        moveq   #0,%d0
|@ words 00436A 7000
|@ cycles 00436A 4
at_00436C:
        move.b  (%a0)+,%d0
|@ words 00436C 1018
|@ cycles 00436C 8
at_00436E:
        move.w  %d0,(%a6)
|@ words 00436E 3C80
|@ cycles 00436E 8
at_004370:
        move.w  14(%a4),-170(%a5)
|@ words 004370 3B6C 000E FF56
|@ cycles 004370 20
at_004376:
        move.b  (%a1)+,%d0
|@ words 004376 1019
|@ cycles 004376 8
at_004378:
        add.b   %d0,-170(%a5)
|@ words 004378 D12D FF56
|@ cycles 004378 16
at_00437C:
        move.w  -170(%a5),%d0
|@ words 00437C 302D FF56
|@ cycles 00437C 12
at_004380:
        add.b   %d1,%d1
|@ words 004380 D201
|@ cycles 004380 4
at_004382:
        bcc.w   at_004388
|@ words 004382 6400 0004
|@ cycles 004382 10 t
|@ cycles 004382 12 n
|@ inside 004384 004382
|@ decode 004384 "ORI.B #$40,D4"
|@ cycles 004384 8
at_004386:
        addq.w  #2,%d0
|@ words 004386 5440
|@ cycles 004386 4
at_004388:
        move.w  %d0,(%a6)
|@ words 004388 3C80
|@ cycles 004388 8
|@ path 00435A t t t to 00438A = 122 13
| step 8
at_00438A:
        dbf     %d3,at_004392
|@ words 00438A 51CB 0006
|@ cycles 00438A 10 t
|@ cycles 00438A 14 x
at_00438E:
        move.b  (%a2)+,%d1
|@ words 00438E 121A
|@ cycles 00438E 8
at_004390:
        moveq   #3,%d3
|@ words 004390 7603
|@ cycles 004390 4
at_004392:
        move.w  %d2,%d0
|@ words 004392 3002
|@ cycles 004392 4
at_004394:
        add.b   %d1,%d1
|@ words 004394 D201
|@ cycles 004394 4
at_004396:
        bcc.w   at_00439C
|@ words 004396 6400 0004
|@ cycles 004396 10 t
|@ cycles 004396 12 n
|@ inside 004398 004396
|@ decode 004398 "ORI.B #$00,D4"
|@ cycles 004398 8
at_00439A:
        moveq   #0,%d0
|@ words 00439A 7000
|@ cycles 00439A 4
at_00439C:
        move.b  (%a0)+,%d0
|@ words 00439C 1018
|@ cycles 00439C 8
at_00439E:
        move.w  %d0,(%a6)
|@ words 00439E 3C80
|@ cycles 00439E 8
at_0043A0:
        move.w  14(%a4),-170(%a5)
|@ words 0043A0 3B6C 000E FF56
|@ cycles 0043A0 20
at_0043A6:
        move.b  (%a1)+,%d0
|@ words 0043A6 1019
|@ cycles 0043A6 8
at_0043A8:
        add.b   %d0,-170(%a5)
|@ words 0043A8 D12D FF56
|@ cycles 0043A8 16
at_0043AC:
        move.w  -170(%a5),%d0
|@ words 0043AC 302D FF56
|@ cycles 0043AC 12
at_0043B0:
        add.b   %d1,%d1
|@ words 0043B0 D201
|@ cycles 0043B0 4
at_0043B2:
        bcc.w   at_0043B8
|@ words 0043B2 6400 0004
|@ cycles 0043B2 10 t
|@ cycles 0043B2 12 n
|@ inside 0043B4 0043B2
|@ decode 0043B4 "ORI.B #$40,D4"
|@ cycles 0043B4 8
at_0043B6:
        addq.w  #2,%d0
|@ words 0043B6 5440
|@ cycles 0043B6 4
at_0043B8:
        move.w  %d0,(%a6)
|@ words 0043B8 3C80
|@ cycles 0043B8 8
|@ path 00438A t t t to 0043BA = 122 13
| step 9
at_0043BA:
        dbf     %d3,at_0043C2
|@ words 0043BA 51CB 0006
|@ cycles 0043BA 10 t
|@ cycles 0043BA 14 x
at_0043BE:
        move.b  (%a2)+,%d1
|@ words 0043BE 121A
|@ cycles 0043BE 8
at_0043C0:
        moveq   #3,%d3
|@ words 0043C0 7603
|@ cycles 0043C0 4
at_0043C2:
        move.w  %d2,%d0
|@ words 0043C2 3002
|@ cycles 0043C2 4
at_0043C4:
        add.b   %d1,%d1
|@ words 0043C4 D201
|@ cycles 0043C4 4
at_0043C6:
        bcc.w   at_0043CC
|@ words 0043C6 6400 0004
|@ cycles 0043C6 10 t
|@ cycles 0043C6 12 n
|@ inside 0043C8 0043C6
|@ decode 0043C8 "ORI.B #$00,D4"
|@ cycles 0043C8 8
at_0043CA:
        moveq   #0,%d0
|@ words 0043CA 7000
|@ cycles 0043CA 4
at_0043CC:
        move.b  (%a0)+,%d0
|@ words 0043CC 1018
|@ cycles 0043CC 8
at_0043CE:
        move.w  %d0,(%a6)
|@ words 0043CE 3C80
|@ cycles 0043CE 8
at_0043D0:
        move.w  14(%a4),-170(%a5)
|@ words 0043D0 3B6C 000E FF56
|@ cycles 0043D0 20
at_0043D6:
        move.b  (%a1)+,%d0
|@ words 0043D6 1019
|@ cycles 0043D6 8
at_0043D8:
        add.b   %d0,-170(%a5)
|@ words 0043D8 D12D FF56
|@ cycles 0043D8 16
at_0043DC:
        move.w  -170(%a5),%d0
|@ words 0043DC 302D FF56
|@ cycles 0043DC 12
at_0043E0:
        add.b   %d1,%d1
|@ words 0043E0 D201
|@ cycles 0043E0 4
at_0043E2:
        bcc.w   at_0043E8
|@ words 0043E2 6400 0004
|@ cycles 0043E2 10 t
|@ cycles 0043E2 12 n
|@ inside 0043E4 0043E2
|@ decode 0043E4 "ORI.B #$40,D4"
|@ cycles 0043E4 8
at_0043E6:
        addq.w  #2,%d0
|@ words 0043E6 5440
|@ cycles 0043E6 4
at_0043E8:
        move.w  %d0,(%a6)
|@ words 0043E8 3C80
|@ cycles 0043E8 8
|@ path 0043BA t t t to 0043EA = 122 13
| step 10
at_0043EA:
        dbf     %d3,at_0043F2
|@ words 0043EA 51CB 0006
|@ cycles 0043EA 10 t
|@ cycles 0043EA 14 x
at_0043EE:
        move.b  (%a2)+,%d1
|@ words 0043EE 121A
|@ cycles 0043EE 8
at_0043F0:
        moveq   #3,%d3
|@ words 0043F0 7603
|@ cycles 0043F0 4
at_0043F2:
        move.w  %d2,%d0
|@ words 0043F2 3002
|@ cycles 0043F2 4
at_0043F4:
        add.b   %d1,%d1
|@ words 0043F4 D201
|@ cycles 0043F4 4
at_0043F6:
        bcc.w   at_0043FC
|@ words 0043F6 6400 0004
|@ cycles 0043F6 10 t
|@ cycles 0043F6 12 n
|@ inside 0043F8 0043F6
|@ decode 0043F8 "ORI.B #$00,D4"
|@ cycles 0043F8 8
at_0043FA:
        moveq   #0,%d0
|@ words 0043FA 7000
|@ cycles 0043FA 4
at_0043FC:
        move.b  (%a0)+,%d0
|@ words 0043FC 1018
|@ cycles 0043FC 8
at_0043FE:
        move.w  %d0,(%a6)
|@ words 0043FE 3C80
|@ cycles 0043FE 8
at_004400:
        move.w  14(%a4),-170(%a5)
|@ words 004400 3B6C 000E FF56
|@ cycles 004400 20
at_004406:
        move.b  (%a1)+,%d0
|@ words 004406 1019
|@ cycles 004406 8
at_004408:
        add.b   %d0,-170(%a5)
|@ words 004408 D12D FF56
|@ cycles 004408 16
at_00440C:
        move.w  -170(%a5),%d0
|@ words 00440C 302D FF56
|@ cycles 00440C 12
at_004410:
        add.b   %d1,%d1
|@ words 004410 D201
|@ cycles 004410 4
at_004412:
        bcc.w   at_004418
|@ words 004412 6400 0004
|@ cycles 004412 10 t
|@ cycles 004412 12 n
|@ inside 004414 004412
|@ decode 004414 "ORI.B #$40,D4"
|@ cycles 004414 8
at_004416:
        addq.w  #2,%d0
|@ words 004416 5440
|@ cycles 004416 4
at_004418:
        move.w  %d0,(%a6)
|@ words 004418 3C80
|@ cycles 004418 8
|@ path 0043EA t t t to 00441A = 122 13
| step 11
at_00441A:
        dbf     %d3,at_004422
|@ words 00441A 51CB 0006
|@ cycles 00441A 10 t
|@ cycles 00441A 14 x
at_00441E:
        move.b  (%a2)+,%d1
|@ words 00441E 121A
|@ cycles 00441E 8
at_004420:
        moveq   #3,%d3
|@ words 004420 7603
|@ cycles 004420 4
at_004422:
        move.w  %d2,%d0
|@ words 004422 3002
|@ cycles 004422 4
at_004424:
        add.b   %d1,%d1
|@ words 004424 D201
|@ cycles 004424 4
at_004426:
        bcc.w   at_00442C
|@ words 004426 6400 0004
|@ cycles 004426 10 t
|@ cycles 004426 12 n
|@ inside 004428 004426
|@ decode 004428 "ORI.B #$00,D4"
|@ cycles 004428 8
at_00442A:
        moveq   #0,%d0
|@ words 00442A 7000
|@ cycles 00442A 4
at_00442C:
        move.b  (%a0)+,%d0
|@ words 00442C 1018
|@ cycles 00442C 8
at_00442E:
        move.w  %d0,(%a6)
|@ words 00442E 3C80
|@ cycles 00442E 8
at_004430:
        move.w  14(%a4),-170(%a5)
|@ words 004430 3B6C 000E FF56
|@ cycles 004430 20
at_004436:
        move.b  (%a1)+,%d0
|@ words 004436 1019
|@ cycles 004436 8
at_004438:
        add.b   %d0,-170(%a5)
|@ words 004438 D12D FF56
|@ cycles 004438 16
at_00443C:
        move.w  -170(%a5),%d0
|@ words 00443C 302D FF56
|@ cycles 00443C 12
at_004440:
        add.b   %d1,%d1
|@ words 004440 D201
|@ cycles 004440 4
at_004442:
        bcc.w   at_004448
|@ words 004442 6400 0004
|@ cycles 004442 10 t
|@ cycles 004442 12 n
|@ inside 004444 004442
|@ decode 004444 "ORI.B #$40,D4"
|@ cycles 004444 8
at_004446:
        addq.w  #2,%d0
|@ words 004446 5440
|@ cycles 004446 4
at_004448:
        move.w  %d0,(%a6)
|@ words 004448 3C80
|@ cycles 004448 8
|@ path 00441A t t t to 00444A = 122 13
| step 12
at_00444A:
        dbf     %d3,at_004452
|@ words 00444A 51CB 0006
|@ cycles 00444A 10 t
|@ cycles 00444A 14 x
at_00444E:
        move.b  (%a2)+,%d1
|@ words 00444E 121A
|@ cycles 00444E 8
at_004450:
        moveq   #3,%d3
|@ words 004450 7603
|@ cycles 004450 4
at_004452:
        move.w  %d2,%d0
|@ words 004452 3002
|@ cycles 004452 4
at_004454:
        add.b   %d1,%d1
|@ words 004454 D201
|@ cycles 004454 4
at_004456:
        bcc.w   at_00445C
|@ words 004456 6400 0004
|@ cycles 004456 10 t
|@ cycles 004456 12 n
|@ inside 004458 004456
|@ decode 004458 "ORI.B #$00,D4"
|@ cycles 004458 8
at_00445A:
        moveq   #0,%d0
|@ words 00445A 7000
|@ cycles 00445A 4
at_00445C:
        move.b  (%a0)+,%d0
|@ words 00445C 1018
|@ cycles 00445C 8
at_00445E:
        move.w  %d0,(%a6)
|@ words 00445E 3C80
|@ cycles 00445E 8
at_004460:
        move.w  14(%a4),-170(%a5)
|@ words 004460 3B6C 000E FF56
|@ cycles 004460 20
at_004466:
        move.b  (%a1)+,%d0
|@ words 004466 1019
|@ cycles 004466 8
at_004468:
        add.b   %d0,-170(%a5)
|@ words 004468 D12D FF56
|@ cycles 004468 16
at_00446C:
        move.w  -170(%a5),%d0
|@ words 00446C 302D FF56
|@ cycles 00446C 12
at_004470:
        add.b   %d1,%d1
|@ words 004470 D201
|@ cycles 004470 4
at_004472:
        bcc.w   at_004478
|@ words 004472 6400 0004
|@ cycles 004472 10 t
|@ cycles 004472 12 n
|@ inside 004474 004472
|@ decode 004474 "ORI.B #$40,D4"
|@ cycles 004474 8
at_004476:
        addq.w  #2,%d0
|@ words 004476 5440
|@ cycles 004476 4
at_004478:
        move.w  %d0,(%a6)
|@ words 004478 3C80
|@ cycles 004478 8
|@ path 00444A t t t to 00447A = 122 13
| step 13
at_00447A:
        dbf     %d3,at_004482
|@ words 00447A 51CB 0006
|@ cycles 00447A 10 t
|@ cycles 00447A 14 x
at_00447E:
        move.b  (%a2)+,%d1
|@ words 00447E 121A
|@ cycles 00447E 8
at_004480:
        moveq   #3,%d3
|@ words 004480 7603
|@ cycles 004480 4
at_004482:
        move.w  %d2,%d0
|@ words 004482 3002
|@ cycles 004482 4
at_004484:
        add.b   %d1,%d1
|@ words 004484 D201
|@ cycles 004484 4
at_004486:
        bcc.w   at_00448C
|@ words 004486 6400 0004
|@ cycles 004486 10 t
|@ cycles 004486 12 n
|@ inside 004488 004486
|@ decode 004488 "ORI.B #$00,D4"
|@ cycles 004488 8
at_00448A:
        moveq   #0,%d0
|@ words 00448A 7000
|@ cycles 00448A 4
at_00448C:
        move.b  (%a0)+,%d0
|@ words 00448C 1018
|@ cycles 00448C 8
at_00448E:
        move.w  %d0,(%a6)
|@ words 00448E 3C80
|@ cycles 00448E 8
at_004490:
        move.w  14(%a4),-170(%a5)
|@ words 004490 3B6C 000E FF56
|@ cycles 004490 20
at_004496:
        move.b  (%a1)+,%d0
|@ words 004496 1019
|@ cycles 004496 8
at_004498:
        add.b   %d0,-170(%a5)
|@ words 004498 D12D FF56
|@ cycles 004498 16
at_00449C:
        move.w  -170(%a5),%d0
|@ words 00449C 302D FF56
|@ cycles 00449C 12
at_0044A0:
        add.b   %d1,%d1
|@ words 0044A0 D201
|@ cycles 0044A0 4
at_0044A2:
        bcc.w   at_0044A8
|@ words 0044A2 6400 0004
|@ cycles 0044A2 10 t
|@ cycles 0044A2 12 n
|@ inside 0044A4 0044A2
|@ decode 0044A4 "ORI.B #$40,D4"
|@ cycles 0044A4 8
at_0044A6:
        addq.w  #2,%d0
|@ words 0044A6 5440
|@ cycles 0044A6 4
at_0044A8:
        move.w  %d0,(%a6)
|@ words 0044A8 3C80
|@ cycles 0044A8 8
|@ path 00447A t t t to 0044AA = 122 13
| step 14
at_0044AA:
        dbf     %d3,at_0044B2
|@ words 0044AA 51CB 0006
|@ cycles 0044AA 10 t
|@ cycles 0044AA 14 x
at_0044AE:
        move.b  (%a2)+,%d1
|@ words 0044AE 121A
|@ cycles 0044AE 8
at_0044B0:
        moveq   #3,%d3
|@ words 0044B0 7603
|@ cycles 0044B0 4
at_0044B2:
        move.w  %d2,%d0
|@ words 0044B2 3002
|@ cycles 0044B2 4
at_0044B4:
        add.b   %d1,%d1
|@ words 0044B4 D201
|@ cycles 0044B4 4
at_0044B6:
        bcc.w   at_0044BC
|@ words 0044B6 6400 0004
|@ cycles 0044B6 10 t
|@ cycles 0044B6 12 n
|@ inside 0044B8 0044B6
|@ decode 0044B8 "ORI.B #$00,D4"
|@ cycles 0044B8 8
at_0044BA:
        moveq   #0,%d0
|@ words 0044BA 7000
|@ cycles 0044BA 4
at_0044BC:
        move.b  (%a0)+,%d0
|@ words 0044BC 1018
|@ cycles 0044BC 8
at_0044BE:
        move.w  %d0,(%a6)
|@ words 0044BE 3C80
|@ cycles 0044BE 8
at_0044C0:
        move.w  14(%a4),-170(%a5)
|@ words 0044C0 3B6C 000E FF56
|@ cycles 0044C0 20
at_0044C6:
        move.b  (%a1)+,%d0
|@ words 0044C6 1019
|@ cycles 0044C6 8
at_0044C8:
        add.b   %d0,-170(%a5)
|@ words 0044C8 D12D FF56
|@ cycles 0044C8 16
at_0044CC:
        move.w  -170(%a5),%d0
|@ words 0044CC 302D FF56
|@ cycles 0044CC 12
at_0044D0:
        add.b   %d1,%d1
|@ words 0044D0 D201
|@ cycles 0044D0 4
at_0044D2:
        bcc.w   at_0044D8
|@ words 0044D2 6400 0004
|@ cycles 0044D2 10 t
|@ cycles 0044D2 12 n
|@ inside 0044D4 0044D2
|@ decode 0044D4 "ORI.B #$40,D4"
|@ cycles 0044D4 8
at_0044D6:
        addq.w  #2,%d0
|@ words 0044D6 5440
|@ cycles 0044D6 4
at_0044D8:
        move.w  %d0,(%a6)
|@ words 0044D8 3C80
|@ cycles 0044D8 8
|@ path 0044AA t t t to 0044DA = 122 13
| step 15
at_0044DA:
        dbf     %d3,at_0044E2
|@ words 0044DA 51CB 0006
|@ cycles 0044DA 10 t
|@ cycles 0044DA 14 x
at_0044DE:
        move.b  (%a2)+,%d1
|@ words 0044DE 121A
|@ cycles 0044DE 8
at_0044E0:
        moveq   #3,%d3
|@ words 0044E0 7603
|@ cycles 0044E0 4
at_0044E2:
        move.w  %d2,%d0
|@ words 0044E2 3002
|@ cycles 0044E2 4
at_0044E4:
        add.b   %d1,%d1
|@ words 0044E4 D201
|@ cycles 0044E4 4
at_0044E6:
        bcc.w   at_0044EC
|@ words 0044E6 6400 0004
|@ cycles 0044E6 10 t
|@ cycles 0044E6 12 n
|@ inside 0044E8 0044E6
|@ decode 0044E8 "ORI.B #$00,D4"
|@ cycles 0044E8 8
at_0044EA:
        moveq   #0,%d0
|@ words 0044EA 7000
|@ cycles 0044EA 4
at_0044EC:
        move.b  (%a0)+,%d0
|@ words 0044EC 1018
|@ cycles 0044EC 8
at_0044EE:
        move.w  %d0,(%a6)
|@ words 0044EE 3C80
|@ cycles 0044EE 8
at_0044F0:
        move.w  14(%a4),-170(%a5)
|@ words 0044F0 3B6C 000E FF56
|@ cycles 0044F0 20
at_0044F6:
        move.b  (%a1)+,%d0
|@ words 0044F6 1019
|@ cycles 0044F6 8
at_0044F8:
        add.b   %d0,-170(%a5)
|@ words 0044F8 D12D FF56
|@ cycles 0044F8 16
at_0044FC:
        move.w  -170(%a5),%d0
|@ words 0044FC 302D FF56
|@ cycles 0044FC 12
at_004500:
        add.b   %d1,%d1
|@ words 004500 D201
|@ cycles 004500 4
at_004502:
        bcc.w   at_004508
|@ words 004502 6400 0004
|@ cycles 004502 10 t
|@ cycles 004502 12 n
|@ inside 004504 004502
|@ decode 004504 "ORI.B #$40,D4"
|@ cycles 004504 8
at_004506:
        addq.w  #2,%d0
|@ words 004506 5440
|@ cycles 004506 4
at_004508:
        move.w  %d0,(%a6)
|@ words 004508 3C80
|@ cycles 004508 8
|@ path 0044DA t t t to 00450A = 122 13
| step 16
at_00450A:
        dbf     %d3,at_004512
|@ words 00450A 51CB 0006
|@ cycles 00450A 10 t
|@ cycles 00450A 14 x
at_00450E:
        move.b  (%a2)+,%d1
|@ words 00450E 121A
|@ cycles 00450E 8
at_004510:
        moveq   #3,%d3
|@ words 004510 7603
|@ cycles 004510 4
at_004512:
        move.w  %d2,%d0
|@ words 004512 3002
|@ cycles 004512 4
at_004514:
        add.b   %d1,%d1
|@ words 004514 D201
|@ cycles 004514 4
at_004516:
        bcc.w   at_00451C
|@ words 004516 6400 0004
|@ cycles 004516 10 t
|@ cycles 004516 12 n
|@ inside 004518 004516
|@ decode 004518 "ORI.B #$00,D4"
|@ cycles 004518 8
at_00451A:
        moveq   #0,%d0
|@ words 00451A 7000
|@ cycles 00451A 4
at_00451C:
        move.b  (%a0)+,%d0
|@ words 00451C 1018
|@ cycles 00451C 8
at_00451E:
        move.w  %d0,(%a6)
|@ words 00451E 3C80
|@ cycles 00451E 8
at_004520:
        move.w  14(%a4),-170(%a5)
|@ words 004520 3B6C 000E FF56
|@ cycles 004520 20
at_004526:
        move.b  (%a1)+,%d0
|@ words 004526 1019
|@ cycles 004526 8
at_004528:
        add.b   %d0,-170(%a5)
|@ words 004528 D12D FF56
|@ cycles 004528 16
at_00452C:
        move.w  -170(%a5),%d0
|@ words 00452C 302D FF56
|@ cycles 00452C 12
at_004530:
        add.b   %d1,%d1
|@ words 004530 D201
|@ cycles 004530 4
at_004532:
        bcc.w   at_004538
|@ words 004532 6400 0004
|@ cycles 004532 10 t
|@ cycles 004532 12 n
|@ inside 004534 004532
|@ decode 004534 "ORI.B #$40,D4"
|@ cycles 004534 8
at_004536:
        addq.w  #2,%d0
|@ words 004536 5440
|@ cycles 004536 4
at_004538:
        move.w  %d0,(%a6)
|@ words 004538 3C80
|@ cycles 004538 8
|@ path 00450A t t t to 00453A = 122 13
| The column end: one word below the column's tile list, then the tail.
at_00453A:
        subq.w  #1,%d5
|@ words 00453A 5345
|@ cycles 00453A 4
at_00453C:
        jsr     0x4f70.w                        | sprite_writer_tail
|@ words 00453C 4EB8 4F70
|@ cycles 00453C 18
|@ path 00453A to exit = 22 2
| The loop end, where the tail returns: the next column from the column head, or the return.
at_004540:
        .word   0x51cf, 0xfcee                  | dbf %d7,0x4230
|@ decode 004540 "DBF D7,$004230"
|@ cycles 004540 10 t
|@ cycles 004540 14 x
at_004544:
        rts
|@ words 004544 4E75
|@ cycles 004544 16
|@ path 004540 t to exit = 38 4
|@ path 004540 x to exit = 30 2

| The costs of one step: both bits 0 and no byte load; a byte load; each set bit.
|@ path 00450A t t t to 00453A = 122 13
|@ path 00450A x t t to 00453A = 138 15
|@ path 00450A t n t to 00453A = 128 14
|@ path 00450A t t n to 00453A = 128 14
|@ path 00450A t n n to 00453A = 134 15
|@ path 00450A x n n to 00453A = 150 17
|@ path 00450A t t t to exit = 144 15
| Entered inside step 7's second branch: its displacement word taken as ORI.B #$40,D4, then the
| attribute word as D0 holds it (no + 2); one instruction and 8 cycles more than from $004388.
|@ path 004388 t t t t t t t t t t t t t t t t t t t t t t t t t t t to exit = 1128 120
|@ path 004384 t t t t t t t t t t t t t t t t t t t t t t t t t t t to exit = 1136 121
