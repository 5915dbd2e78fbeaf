| sprite_column_writer_12: the tile steps and the column end of the writer for pieces whose
| attribute word has the horizontal flip set. The set-up's writer-12 branch (in front of the loop
| head at $0061A6) has moved D5 to the run's last sprite and pointed A3 at the step that gives a
| column its number of tiles; each column end moves D5 back one sprite (SUB.L D0,D5), so the
| data's first column lands in the run's last sprite.
| Per tile: two flag bits from the stream in D1 (refilled from A2 every fourth tile), the tile
| byte from A0 under D2's high byte (or under 0), then the attribute word rebuilt in sprite_word
| from the record's word +14 with the palette byte from A1 added to its high byte, + 2 for the
| second flag bit. Every data word goes out by one long write to (A6): address, then word.
| Entries inside a step's words decode as ORI.Bs and rejoin the step; asserted beside them.

        .section .at_0061AE,"ax"
| tile step 15: a column of 16 tiles starts here
at_0061AE:
        dbf     %d3,at_0061B6                   | flag bits left in D1?
|@ words 0061AE 51CB 0006
|@ cycles 0061AE 10 t
|@ cycles 0061AE 14 x
|@ inside 0061B0 0061AE
|@ decode 0061B0 "ORI.B #$1A,D6" 8
at_0061B2:
        move.b  (%a2)+,%d1                      | no: the next flag byte, four tiles' worth
|@ words 0061B2 121A
|@ cycles 0061B2 8
at_0061B4:
        moveq   #3,%d3
|@ words 0061B4 7603
|@ cycles 0061B4 4
at_0061B6:
        move.w  %d2,%d5                         | the tile number's high byte
|@ words 0061B6 3A02
|@ cycles 0061B6 4
at_0061B8:
        add.b   %d1,%d1                         | first flag bit
|@ words 0061B8 D201
|@ cycles 0061B8 4
at_0061BA:
        bcc.w   at_0061C0
|@ words 0061BA 6400 0004
|@ cycles 0061BA 10 t
|@ cycles 0061BA 12 n
|@ inside 0061BC 0061BA
|@ decode 0061BC "ORI.B #$45,D4" 8
at_0061BE:
        clr.w   %d5                             | set: high byte 0
|@ words 0061BE 4245
|@ cycles 0061BE 4
at_0061C0:
        move.b  (%a0)+,%d5                      | the tile byte
|@ words 0061C0 1A18
|@ cycles 0061C0 8
at_0061C2:
        move.l  %d5,(%a6)                       | address, then the tile number
|@ words 0061C2 2C85
|@ cycles 0061C2 12
at_0061C4:
        add.l   %d4,%d5                         | next video RAM word
|@ words 0061C4 DA84
|@ cycles 0061C4 6
at_0061C6:
        move.w  14(%a4),-170(%a5)               | sprite_word := the piece's attribute word
|@ words 0061C6 3B6C 000E FF56
|@ cycles 0061C6 20
at_0061CC:
        move.b  (%a1)+,%d5                      | the tile's palette byte
|@ words 0061CC 1A19
|@ cycles 0061CC 8
at_0061CE:
        add.b   %d5,-170(%a5)                   | onto the palette number
|@ words 0061CE DB2D FF56
|@ cycles 0061CE 16
at_0061D2:
        move.w  -170(%a5),%d5                   | the attribute word
|@ words 0061D2 3A2D FF56
|@ cycles 0061D2 12
at_0061D6:
        add.b   %d1,%d1                         | second flag bit
|@ words 0061D6 D201
|@ cycles 0061D6 4
at_0061D8:
        bcc.w   at_0061DE
|@ words 0061D8 6400 0004
|@ cycles 0061D8 10 t
|@ cycles 0061D8 12 n
at_0061DC:
        addq.w  #2,%d5                          | vertical flip (carries on when already set)
|@ words 0061DC 5445
|@ cycles 0061DC 4
at_0061DE:
        move.l  %d5,(%a6)
|@ words 0061DE 2C85
|@ cycles 0061DE 12
at_0061E0:
        add.l   %d4,%d5                         | the next tile's address
|@ words 0061E0 DA84
|@ cycles 0061E0 6
| tile step 14: a column of 15 tiles starts here
at_0061E2:
        dbf     %d3,at_0061EA
|@ words 0061E2 51CB 0006
|@ cycles 0061E2 10 t
|@ cycles 0061E2 14 x
|@ inside 0061E4 0061E2
|@ decode 0061E4 "ORI.B #$1A,D6" 8
at_0061E6:
        move.b  (%a2)+,%d1
|@ words 0061E6 121A
|@ cycles 0061E6 8
at_0061E8:
        moveq   #3,%d3
|@ words 0061E8 7603
|@ cycles 0061E8 4
at_0061EA:
        move.w  %d2,%d5
|@ words 0061EA 3A02
|@ cycles 0061EA 4
at_0061EC:
        add.b   %d1,%d1
|@ words 0061EC D201
|@ cycles 0061EC 4
at_0061EE:
        bcc.w   at_0061F4
|@ words 0061EE 6400 0004
|@ cycles 0061EE 10 t
|@ cycles 0061EE 12 n
|@ inside 0061F0 0061EE
|@ decode 0061F0 "ORI.B #$45,D4" 8
at_0061F2:
        clr.w   %d5
|@ words 0061F2 4245
|@ cycles 0061F2 4
at_0061F4:
        move.b  (%a0)+,%d5
|@ words 0061F4 1A18
|@ cycles 0061F4 8
at_0061F6:
        move.l  %d5,(%a6)
|@ words 0061F6 2C85
|@ cycles 0061F6 12
at_0061F8:
        add.l   %d4,%d5
|@ words 0061F8 DA84
|@ cycles 0061F8 6
at_0061FA:
        move.w  14(%a4),-170(%a5)
|@ words 0061FA 3B6C 000E FF56
|@ cycles 0061FA 20
at_006200:
        move.b  (%a1)+,%d5
|@ words 006200 1A19
|@ cycles 006200 8
at_006202:
        add.b   %d5,-170(%a5)
|@ words 006202 DB2D FF56
|@ cycles 006202 16
at_006206:
        move.w  -170(%a5),%d5
|@ words 006206 3A2D FF56
|@ cycles 006206 12
at_00620A:
        add.b   %d1,%d1
|@ words 00620A D201
|@ cycles 00620A 4
at_00620C:
        bcc.w   at_006212
|@ words 00620C 6400 0004
|@ cycles 00620C 10 t
|@ cycles 00620C 12 n
at_006210:
        addq.w  #2,%d5
|@ words 006210 5445
|@ cycles 006210 4
at_006212:
        move.l  %d5,(%a6)
|@ words 006212 2C85
|@ cycles 006212 12
at_006214:
        add.l   %d4,%d5
|@ words 006214 DA84
|@ cycles 006214 6
| tile step 13: a column of 14 tiles starts here
at_006216:
        dbf     %d3,at_00621E
|@ words 006216 51CB 0006
|@ cycles 006216 10 t
|@ cycles 006216 14 x
|@ inside 006218 006216
|@ decode 006218 "ORI.B #$1A,D6" 8
at_00621A:
        move.b  (%a2)+,%d1
|@ words 00621A 121A
|@ cycles 00621A 8
at_00621C:
        moveq   #3,%d3
|@ words 00621C 7603
|@ cycles 00621C 4
at_00621E:
        move.w  %d2,%d5
|@ words 00621E 3A02
|@ cycles 00621E 4
at_006220:
        add.b   %d1,%d1
|@ words 006220 D201
|@ cycles 006220 4
at_006222:
        bcc.w   at_006228
|@ words 006222 6400 0004
|@ cycles 006222 10 t
|@ cycles 006222 12 n
|@ inside 006224 006222
|@ decode 006224 "ORI.B #$45,D4" 8
at_006226:
        clr.w   %d5
|@ words 006226 4245
|@ cycles 006226 4
at_006228:
        move.b  (%a0)+,%d5
|@ words 006228 1A18
|@ cycles 006228 8
at_00622A:
        move.l  %d5,(%a6)
|@ words 00622A 2C85
|@ cycles 00622A 12
at_00622C:
        add.l   %d4,%d5
|@ words 00622C DA84
|@ cycles 00622C 6
at_00622E:
        move.w  14(%a4),-170(%a5)
|@ words 00622E 3B6C 000E FF56
|@ cycles 00622E 20
at_006234:
        move.b  (%a1)+,%d5
|@ words 006234 1A19
|@ cycles 006234 8
at_006236:
        add.b   %d5,-170(%a5)
|@ words 006236 DB2D FF56
|@ cycles 006236 16
at_00623A:
        move.w  -170(%a5),%d5
|@ words 00623A 3A2D FF56
|@ cycles 00623A 12
at_00623E:
        add.b   %d1,%d1
|@ words 00623E D201
|@ cycles 00623E 4
at_006240:
        bcc.w   at_006246
|@ words 006240 6400 0004
|@ cycles 006240 10 t
|@ cycles 006240 12 n
at_006244:
        addq.w  #2,%d5
|@ words 006244 5445
|@ cycles 006244 4
at_006246:
        move.l  %d5,(%a6)
|@ words 006246 2C85
|@ cycles 006246 12
at_006248:
        add.l   %d4,%d5
|@ words 006248 DA84
|@ cycles 006248 6
| tile step 12: a column of 13 tiles starts here
at_00624A:
        dbf     %d3,at_006252
|@ words 00624A 51CB 0006
|@ cycles 00624A 10 t
|@ cycles 00624A 14 x
|@ inside 00624C 00624A
|@ decode 00624C "ORI.B #$1A,D6" 8
at_00624E:
        move.b  (%a2)+,%d1
|@ words 00624E 121A
|@ cycles 00624E 8
at_006250:
        moveq   #3,%d3
|@ words 006250 7603
|@ cycles 006250 4
at_006252:
        move.w  %d2,%d5
|@ words 006252 3A02
|@ cycles 006252 4
at_006254:
        add.b   %d1,%d1
|@ words 006254 D201
|@ cycles 006254 4
at_006256:
        bcc.w   at_00625C
|@ words 006256 6400 0004
|@ cycles 006256 10 t
|@ cycles 006256 12 n
|@ inside 006258 006256
|@ decode 006258 "ORI.B #$45,D4" 8
at_00625A:
        clr.w   %d5
|@ words 00625A 4245
|@ cycles 00625A 4
at_00625C:
        move.b  (%a0)+,%d5
|@ words 00625C 1A18
|@ cycles 00625C 8
at_00625E:
        move.l  %d5,(%a6)
|@ words 00625E 2C85
|@ cycles 00625E 12
at_006260:
        add.l   %d4,%d5
|@ words 006260 DA84
|@ cycles 006260 6
at_006262:
        move.w  14(%a4),-170(%a5)
|@ words 006262 3B6C 000E FF56
|@ cycles 006262 20
at_006268:
        move.b  (%a1)+,%d5
|@ words 006268 1A19
|@ cycles 006268 8
at_00626A:
        add.b   %d5,-170(%a5)
|@ words 00626A DB2D FF56
|@ cycles 00626A 16
at_00626E:
        move.w  -170(%a5),%d5
|@ words 00626E 3A2D FF56
|@ cycles 00626E 12
at_006272:
        add.b   %d1,%d1
|@ words 006272 D201
|@ cycles 006272 4
at_006274:
        bcc.w   at_00627A
|@ words 006274 6400 0004
|@ cycles 006274 10 t
|@ cycles 006274 12 n
at_006278:
        addq.w  #2,%d5
|@ words 006278 5445
|@ cycles 006278 4
at_00627A:
        move.l  %d5,(%a6)
|@ words 00627A 2C85
|@ cycles 00627A 12
at_00627C:
        add.l   %d4,%d5
|@ words 00627C DA84
|@ cycles 00627C 6
| tile step 11: a column of 12 tiles starts here
at_00627E:
        dbf     %d3,at_006286
|@ words 00627E 51CB 0006
|@ cycles 00627E 10 t
|@ cycles 00627E 14 x
|@ inside 006280 00627E
|@ decode 006280 "ORI.B #$1A,D6" 8
at_006282:
        move.b  (%a2)+,%d1
|@ words 006282 121A
|@ cycles 006282 8
at_006284:
        moveq   #3,%d3
|@ words 006284 7603
|@ cycles 006284 4
at_006286:
        move.w  %d2,%d5
|@ words 006286 3A02
|@ cycles 006286 4
at_006288:
        add.b   %d1,%d1
|@ words 006288 D201
|@ cycles 006288 4
at_00628A:
        bcc.w   at_006290
|@ words 00628A 6400 0004
|@ cycles 00628A 10 t
|@ cycles 00628A 12 n
|@ inside 00628C 00628A
|@ decode 00628C "ORI.B #$45,D4" 8
at_00628E:
        clr.w   %d5
|@ words 00628E 4245
|@ cycles 00628E 4
at_006290:
        move.b  (%a0)+,%d5
|@ words 006290 1A18
|@ cycles 006290 8
at_006292:
        move.l  %d5,(%a6)
|@ words 006292 2C85
|@ cycles 006292 12
at_006294:
        add.l   %d4,%d5
|@ words 006294 DA84
|@ cycles 006294 6
at_006296:
        move.w  14(%a4),-170(%a5)
|@ words 006296 3B6C 000E FF56
|@ cycles 006296 20
at_00629C:
        move.b  (%a1)+,%d5
|@ words 00629C 1A19
|@ cycles 00629C 8
at_00629E:
        add.b   %d5,-170(%a5)
|@ words 00629E DB2D FF56
|@ cycles 00629E 16
at_0062A2:
        move.w  -170(%a5),%d5
|@ words 0062A2 3A2D FF56
|@ cycles 0062A2 12
at_0062A6:
        add.b   %d1,%d1
|@ words 0062A6 D201
|@ cycles 0062A6 4
at_0062A8:
        bcc.w   at_0062AE
|@ words 0062A8 6400 0004
|@ cycles 0062A8 10 t
|@ cycles 0062A8 12 n
at_0062AC:
        addq.w  #2,%d5
|@ words 0062AC 5445
|@ cycles 0062AC 4
at_0062AE:
        move.l  %d5,(%a6)
|@ words 0062AE 2C85
|@ cycles 0062AE 12
at_0062B0:
        add.l   %d4,%d5
|@ words 0062B0 DA84
|@ cycles 0062B0 6
| tile step 10: a column of 11 tiles starts here
at_0062B2:
        dbf     %d3,at_0062BA
|@ words 0062B2 51CB 0006
|@ cycles 0062B2 10 t
|@ cycles 0062B2 14 x
|@ inside 0062B4 0062B2
|@ decode 0062B4 "ORI.B #$1A,D6" 8
at_0062B6:
        move.b  (%a2)+,%d1
|@ words 0062B6 121A
|@ cycles 0062B6 8
at_0062B8:
        moveq   #3,%d3
|@ words 0062B8 7603
|@ cycles 0062B8 4
at_0062BA:
        move.w  %d2,%d5
|@ words 0062BA 3A02
|@ cycles 0062BA 4
at_0062BC:
        add.b   %d1,%d1
|@ words 0062BC D201
|@ cycles 0062BC 4
at_0062BE:
        bcc.w   at_0062C4
|@ words 0062BE 6400 0004
|@ cycles 0062BE 10 t
|@ cycles 0062BE 12 n
|@ inside 0062C0 0062BE
|@ decode 0062C0 "ORI.B #$45,D4" 8
at_0062C2:
        clr.w   %d5
|@ words 0062C2 4245
|@ cycles 0062C2 4
at_0062C4:
        move.b  (%a0)+,%d5
|@ words 0062C4 1A18
|@ cycles 0062C4 8
at_0062C6:
        move.l  %d5,(%a6)
|@ words 0062C6 2C85
|@ cycles 0062C6 12
at_0062C8:
        add.l   %d4,%d5
|@ words 0062C8 DA84
|@ cycles 0062C8 6
at_0062CA:
        move.w  14(%a4),-170(%a5)
|@ words 0062CA 3B6C 000E FF56
|@ cycles 0062CA 20
at_0062D0:
        move.b  (%a1)+,%d5
|@ words 0062D0 1A19
|@ cycles 0062D0 8
at_0062D2:
        add.b   %d5,-170(%a5)
|@ words 0062D2 DB2D FF56
|@ cycles 0062D2 16
at_0062D6:
        move.w  -170(%a5),%d5
|@ words 0062D6 3A2D FF56
|@ cycles 0062D6 12
at_0062DA:
        add.b   %d1,%d1
|@ words 0062DA D201
|@ cycles 0062DA 4
at_0062DC:
        bcc.w   at_0062E2
|@ words 0062DC 6400 0004
|@ cycles 0062DC 10 t
|@ cycles 0062DC 12 n
at_0062E0:
        addq.w  #2,%d5
|@ words 0062E0 5445
|@ cycles 0062E0 4
at_0062E2:
        move.l  %d5,(%a6)
|@ words 0062E2 2C85
|@ cycles 0062E2 12
at_0062E4:
        add.l   %d4,%d5
|@ words 0062E4 DA84
|@ cycles 0062E4 6
| tile step 9: a column of 10 tiles starts here
at_0062E6:
        dbf     %d3,at_0062EE
|@ words 0062E6 51CB 0006
|@ cycles 0062E6 10 t
|@ cycles 0062E6 14 x
|@ inside 0062E8 0062E6
|@ decode 0062E8 "ORI.B #$1A,D6" 8
at_0062EA:
        move.b  (%a2)+,%d1
|@ words 0062EA 121A
|@ cycles 0062EA 8
at_0062EC:
        moveq   #3,%d3
|@ words 0062EC 7603
|@ cycles 0062EC 4
at_0062EE:
        move.w  %d2,%d5
|@ words 0062EE 3A02
|@ cycles 0062EE 4
at_0062F0:
        add.b   %d1,%d1
|@ words 0062F0 D201
|@ cycles 0062F0 4
at_0062F2:
        bcc.w   at_0062F8
|@ words 0062F2 6400 0004
|@ cycles 0062F2 10 t
|@ cycles 0062F2 12 n
|@ inside 0062F4 0062F2
|@ decode 0062F4 "ORI.B #$45,D4" 8
at_0062F6:
        clr.w   %d5
|@ words 0062F6 4245
|@ cycles 0062F6 4
at_0062F8:
        move.b  (%a0)+,%d5
|@ words 0062F8 1A18
|@ cycles 0062F8 8
at_0062FA:
        move.l  %d5,(%a6)
|@ words 0062FA 2C85
|@ cycles 0062FA 12
at_0062FC:
        add.l   %d4,%d5
|@ words 0062FC DA84
|@ cycles 0062FC 6
at_0062FE:
        move.w  14(%a4),-170(%a5)
|@ words 0062FE 3B6C 000E FF56
|@ cycles 0062FE 20
at_006304:
        move.b  (%a1)+,%d5
|@ words 006304 1A19
|@ cycles 006304 8
at_006306:
        add.b   %d5,-170(%a5)
|@ words 006306 DB2D FF56
|@ cycles 006306 16
at_00630A:
        move.w  -170(%a5),%d5
|@ words 00630A 3A2D FF56
|@ cycles 00630A 12
at_00630E:
        add.b   %d1,%d1
|@ words 00630E D201
|@ cycles 00630E 4
at_006310:
        bcc.w   at_006316
|@ words 006310 6400 0004
|@ cycles 006310 10 t
|@ cycles 006310 12 n
at_006314:
        addq.w  #2,%d5
|@ words 006314 5445
|@ cycles 006314 4
at_006316:
        move.l  %d5,(%a6)
|@ words 006316 2C85
|@ cycles 006316 12
at_006318:
        add.l   %d4,%d5
|@ words 006318 DA84
|@ cycles 006318 6
| tile step 8: a column of 9 tiles starts here
at_00631A:
        dbf     %d3,at_006322
|@ words 00631A 51CB 0006
|@ cycles 00631A 10 t
|@ cycles 00631A 14 x
|@ inside 00631C 00631A
|@ decode 00631C "ORI.B #$1A,D6" 8
at_00631E:
        move.b  (%a2)+,%d1
|@ words 00631E 121A
|@ cycles 00631E 8
at_006320:
        moveq   #3,%d3
|@ words 006320 7603
|@ cycles 006320 4
at_006322:
        move.w  %d2,%d5
|@ words 006322 3A02
|@ cycles 006322 4
at_006324:
        add.b   %d1,%d1
|@ words 006324 D201
|@ cycles 006324 4
at_006326:
        bcc.w   at_00632C
|@ words 006326 6400 0004
|@ cycles 006326 10 t
|@ cycles 006326 12 n
|@ inside 006328 006326
|@ decode 006328 "ORI.B #$45,D4" 8
at_00632A:
        clr.w   %d5
|@ words 00632A 4245
|@ cycles 00632A 4
at_00632C:
        move.b  (%a0)+,%d5
|@ words 00632C 1A18
|@ cycles 00632C 8
at_00632E:
        move.l  %d5,(%a6)
|@ words 00632E 2C85
|@ cycles 00632E 12
at_006330:
        add.l   %d4,%d5
|@ words 006330 DA84
|@ cycles 006330 6
at_006332:
        move.w  14(%a4),-170(%a5)
|@ words 006332 3B6C 000E FF56
|@ cycles 006332 20
at_006338:
        move.b  (%a1)+,%d5
|@ words 006338 1A19
|@ cycles 006338 8
at_00633A:
        add.b   %d5,-170(%a5)
|@ words 00633A DB2D FF56
|@ cycles 00633A 16
at_00633E:
        move.w  -170(%a5),%d5
|@ words 00633E 3A2D FF56
|@ cycles 00633E 12
at_006342:
        add.b   %d1,%d1
|@ words 006342 D201
|@ cycles 006342 4
at_006344:
        bcc.w   at_00634A
|@ words 006344 6400 0004
|@ cycles 006344 10 t
|@ cycles 006344 12 n
at_006348:
        addq.w  #2,%d5
|@ words 006348 5445
|@ cycles 006348 4
at_00634A:
        move.l  %d5,(%a6)
|@ words 00634A 2C85
|@ cycles 00634A 12
at_00634C:
        add.l   %d4,%d5
|@ words 00634C DA84
|@ cycles 00634C 6
| tile step 7: a column of 8 tiles starts here
at_00634E:
        dbf     %d3,at_006356
|@ words 00634E 51CB 0006
|@ cycles 00634E 10 t
|@ cycles 00634E 14 x
|@ inside 006350 00634E
|@ decode 006350 "ORI.B #$1A,D6" 8
at_006352:
        move.b  (%a2)+,%d1
|@ words 006352 121A
|@ cycles 006352 8
at_006354:
        moveq   #3,%d3
|@ words 006354 7603
|@ cycles 006354 4
at_006356:
        move.w  %d2,%d5
|@ words 006356 3A02
|@ cycles 006356 4
at_006358:
        add.b   %d1,%d1
|@ words 006358 D201
|@ cycles 006358 4
at_00635A:
        bcc.w   at_006360
|@ words 00635A 6400 0004
|@ cycles 00635A 10 t
|@ cycles 00635A 12 n
|@ inside 00635C 00635A
|@ decode 00635C "ORI.B #$45,D4" 8
at_00635E:
        clr.w   %d5
|@ words 00635E 4245
|@ cycles 00635E 4
at_006360:
        move.b  (%a0)+,%d5
|@ words 006360 1A18
|@ cycles 006360 8
at_006362:
        move.l  %d5,(%a6)
|@ words 006362 2C85
|@ cycles 006362 12
at_006364:
        add.l   %d4,%d5
|@ words 006364 DA84
|@ cycles 006364 6
at_006366:
        move.w  14(%a4),-170(%a5)
|@ words 006366 3B6C 000E FF56
|@ cycles 006366 20
at_00636C:
        move.b  (%a1)+,%d5
|@ words 00636C 1A19
|@ cycles 00636C 8
at_00636E:
        add.b   %d5,-170(%a5)
|@ words 00636E DB2D FF56
|@ cycles 00636E 16
at_006372:
        move.w  -170(%a5),%d5
|@ words 006372 3A2D FF56
|@ cycles 006372 12
at_006376:
        add.b   %d1,%d1
|@ words 006376 D201
|@ cycles 006376 4
at_006378:
        bcc.w   at_00637E
|@ words 006378 6400 0004
|@ cycles 006378 10 t
|@ cycles 006378 12 n
at_00637C:
        addq.w  #2,%d5
|@ words 00637C 5445
|@ cycles 00637C 4
at_00637E:
        move.l  %d5,(%a6)
|@ words 00637E 2C85
|@ cycles 00637E 12
at_006380:
        add.l   %d4,%d5
|@ words 006380 DA84
|@ cycles 006380 6
| tile step 6: a column of 7 tiles starts here
at_006382:
        dbf     %d3,at_00638A
|@ words 006382 51CB 0006
|@ cycles 006382 10 t
|@ cycles 006382 14 x
|@ inside 006384 006382
|@ decode 006384 "ORI.B #$1A,D6" 8
at_006386:
        move.b  (%a2)+,%d1
|@ words 006386 121A
|@ cycles 006386 8
at_006388:
        moveq   #3,%d3
|@ words 006388 7603
|@ cycles 006388 4
at_00638A:
        move.w  %d2,%d5
|@ words 00638A 3A02
|@ cycles 00638A 4
at_00638C:
        add.b   %d1,%d1
|@ words 00638C D201
|@ cycles 00638C 4
at_00638E:
        bcc.w   at_006394
|@ words 00638E 6400 0004
|@ cycles 00638E 10 t
|@ cycles 00638E 12 n
|@ inside 006390 00638E
|@ decode 006390 "ORI.B #$45,D4" 8
at_006392:
        clr.w   %d5
|@ words 006392 4245
|@ cycles 006392 4
at_006394:
        move.b  (%a0)+,%d5
|@ words 006394 1A18
|@ cycles 006394 8
at_006396:
        move.l  %d5,(%a6)
|@ words 006396 2C85
|@ cycles 006396 12
at_006398:
        add.l   %d4,%d5
|@ words 006398 DA84
|@ cycles 006398 6
at_00639A:
        move.w  14(%a4),-170(%a5)
|@ words 00639A 3B6C 000E FF56
|@ cycles 00639A 20
at_0063A0:
        move.b  (%a1)+,%d5
|@ words 0063A0 1A19
|@ cycles 0063A0 8
at_0063A2:
        add.b   %d5,-170(%a5)
|@ words 0063A2 DB2D FF56
|@ cycles 0063A2 16
at_0063A6:
        move.w  -170(%a5),%d5
|@ words 0063A6 3A2D FF56
|@ cycles 0063A6 12
at_0063AA:
        add.b   %d1,%d1
|@ words 0063AA D201
|@ cycles 0063AA 4
at_0063AC:
        bcc.w   at_0063B2
|@ words 0063AC 6400 0004
|@ cycles 0063AC 10 t
|@ cycles 0063AC 12 n
at_0063B0:
        addq.w  #2,%d5
|@ words 0063B0 5445
|@ cycles 0063B0 4
at_0063B2:
        move.l  %d5,(%a6)
|@ words 0063B2 2C85
|@ cycles 0063B2 12
at_0063B4:
        add.l   %d4,%d5
|@ words 0063B4 DA84
|@ cycles 0063B4 6
| tile step 5: a column of 6 tiles starts here
at_0063B6:
        dbf     %d3,at_0063BE
|@ words 0063B6 51CB 0006
|@ cycles 0063B6 10 t
|@ cycles 0063B6 14 x
|@ inside 0063B8 0063B6
|@ decode 0063B8 "ORI.B #$1A,D6" 8
at_0063BA:
        move.b  (%a2)+,%d1
|@ words 0063BA 121A
|@ cycles 0063BA 8
at_0063BC:
        moveq   #3,%d3
|@ words 0063BC 7603
|@ cycles 0063BC 4
at_0063BE:
        move.w  %d2,%d5
|@ words 0063BE 3A02
|@ cycles 0063BE 4
at_0063C0:
        add.b   %d1,%d1
|@ words 0063C0 D201
|@ cycles 0063C0 4
at_0063C2:
        bcc.w   at_0063C8
|@ words 0063C2 6400 0004
|@ cycles 0063C2 10 t
|@ cycles 0063C2 12 n
|@ inside 0063C4 0063C2
|@ decode 0063C4 "ORI.B #$45,D4" 8
at_0063C6:
        clr.w   %d5
|@ words 0063C6 4245
|@ cycles 0063C6 4
at_0063C8:
        move.b  (%a0)+,%d5
|@ words 0063C8 1A18
|@ cycles 0063C8 8
at_0063CA:
        move.l  %d5,(%a6)
|@ words 0063CA 2C85
|@ cycles 0063CA 12
at_0063CC:
        add.l   %d4,%d5
|@ words 0063CC DA84
|@ cycles 0063CC 6
at_0063CE:
        move.w  14(%a4),-170(%a5)
|@ words 0063CE 3B6C 000E FF56
|@ cycles 0063CE 20
at_0063D4:
        move.b  (%a1)+,%d5
|@ words 0063D4 1A19
|@ cycles 0063D4 8
at_0063D6:
        add.b   %d5,-170(%a5)
|@ words 0063D6 DB2D FF56
|@ cycles 0063D6 16
at_0063DA:
        move.w  -170(%a5),%d5
|@ words 0063DA 3A2D FF56
|@ cycles 0063DA 12
at_0063DE:
        add.b   %d1,%d1
|@ words 0063DE D201
|@ cycles 0063DE 4
at_0063E0:
        bcc.w   at_0063E6
|@ words 0063E0 6400 0004
|@ cycles 0063E0 10 t
|@ cycles 0063E0 12 n
at_0063E4:
        addq.w  #2,%d5
|@ words 0063E4 5445
|@ cycles 0063E4 4
at_0063E6:
        move.l  %d5,(%a6)
|@ words 0063E6 2C85
|@ cycles 0063E6 12
at_0063E8:
        add.l   %d4,%d5
|@ words 0063E8 DA84
|@ cycles 0063E8 6
| tile step 4: a column of 5 tiles starts here
at_0063EA:
        dbf     %d3,at_0063F2
|@ words 0063EA 51CB 0006
|@ cycles 0063EA 10 t
|@ cycles 0063EA 14 x
|@ inside 0063EC 0063EA
|@ decode 0063EC "ORI.B #$1A,D6" 8
at_0063EE:
        move.b  (%a2)+,%d1
|@ words 0063EE 121A
|@ cycles 0063EE 8
at_0063F0:
        moveq   #3,%d3
|@ words 0063F0 7603
|@ cycles 0063F0 4
at_0063F2:
        move.w  %d2,%d5
|@ words 0063F2 3A02
|@ cycles 0063F2 4
at_0063F4:
        add.b   %d1,%d1
|@ words 0063F4 D201
|@ cycles 0063F4 4
at_0063F6:
        bcc.w   at_0063FC
|@ words 0063F6 6400 0004
|@ cycles 0063F6 10 t
|@ cycles 0063F6 12 n
|@ inside 0063F8 0063F6
|@ decode 0063F8 "ORI.B #$45,D4" 8
at_0063FA:
        clr.w   %d5
|@ words 0063FA 4245
|@ cycles 0063FA 4
at_0063FC:
        move.b  (%a0)+,%d5
|@ words 0063FC 1A18
|@ cycles 0063FC 8
at_0063FE:
        move.l  %d5,(%a6)
|@ words 0063FE 2C85
|@ cycles 0063FE 12
at_006400:
        add.l   %d4,%d5
|@ words 006400 DA84
|@ cycles 006400 6
at_006402:
        move.w  14(%a4),-170(%a5)
|@ words 006402 3B6C 000E FF56
|@ cycles 006402 20
at_006408:
        move.b  (%a1)+,%d5
|@ words 006408 1A19
|@ cycles 006408 8
at_00640A:
        add.b   %d5,-170(%a5)
|@ words 00640A DB2D FF56
|@ cycles 00640A 16
at_00640E:
        move.w  -170(%a5),%d5
|@ words 00640E 3A2D FF56
|@ cycles 00640E 12
at_006412:
        add.b   %d1,%d1
|@ words 006412 D201
|@ cycles 006412 4
at_006414:
        bcc.w   at_00641A
|@ words 006414 6400 0004
|@ cycles 006414 10 t
|@ cycles 006414 12 n
at_006418:
        addq.w  #2,%d5
|@ words 006418 5445
|@ cycles 006418 4
at_00641A:
        move.l  %d5,(%a6)
|@ words 00641A 2C85
|@ cycles 00641A 12
at_00641C:
        add.l   %d4,%d5
|@ words 00641C DA84
|@ cycles 00641C 6
| tile step 3: a column of 4 tiles starts here
at_00641E:
        dbf     %d3,at_006426
|@ words 00641E 51CB 0006
|@ cycles 00641E 10 t
|@ cycles 00641E 14 x
|@ inside 006420 00641E
|@ decode 006420 "ORI.B #$1A,D6" 8
at_006422:
        move.b  (%a2)+,%d1
|@ words 006422 121A
|@ cycles 006422 8
at_006424:
        moveq   #3,%d3
|@ words 006424 7603
|@ cycles 006424 4
at_006426:
        move.w  %d2,%d5
|@ words 006426 3A02
|@ cycles 006426 4
at_006428:
        add.b   %d1,%d1
|@ words 006428 D201
|@ cycles 006428 4
at_00642A:
        bcc.w   at_006430
|@ words 00642A 6400 0004
|@ cycles 00642A 10 t
|@ cycles 00642A 12 n
|@ inside 00642C 00642A
|@ decode 00642C "ORI.B #$45,D4" 8
at_00642E:
        clr.w   %d5
|@ words 00642E 4245
|@ cycles 00642E 4
at_006430:
        move.b  (%a0)+,%d5
|@ words 006430 1A18
|@ cycles 006430 8
at_006432:
        move.l  %d5,(%a6)
|@ words 006432 2C85
|@ cycles 006432 12
at_006434:
        add.l   %d4,%d5
|@ words 006434 DA84
|@ cycles 006434 6
at_006436:
        move.w  14(%a4),-170(%a5)
|@ words 006436 3B6C 000E FF56
|@ cycles 006436 20
at_00643C:
        move.b  (%a1)+,%d5
|@ words 00643C 1A19
|@ cycles 00643C 8
at_00643E:
        add.b   %d5,-170(%a5)
|@ words 00643E DB2D FF56
|@ cycles 00643E 16
at_006442:
        move.w  -170(%a5),%d5
|@ words 006442 3A2D FF56
|@ cycles 006442 12
at_006446:
        add.b   %d1,%d1
|@ words 006446 D201
|@ cycles 006446 4
at_006448:
        bcc.w   at_00644E
|@ words 006448 6400 0004
|@ cycles 006448 10 t
|@ cycles 006448 12 n
at_00644C:
        addq.w  #2,%d5
|@ words 00644C 5445
|@ cycles 00644C 4
at_00644E:
        move.l  %d5,(%a6)
|@ words 00644E 2C85
|@ cycles 00644E 12
at_006450:
        add.l   %d4,%d5
|@ words 006450 DA84
|@ cycles 006450 6
| tile step 2: a column of 3 tiles starts here
at_006452:
        dbf     %d3,at_00645A
|@ words 006452 51CB 0006
|@ cycles 006452 10 t
|@ cycles 006452 14 x
|@ inside 006454 006452
|@ decode 006454 "ORI.B #$1A,D6" 8
at_006456:
        move.b  (%a2)+,%d1
|@ words 006456 121A
|@ cycles 006456 8
at_006458:
        moveq   #3,%d3
|@ words 006458 7603
|@ cycles 006458 4
at_00645A:
        move.w  %d2,%d5
|@ words 00645A 3A02
|@ cycles 00645A 4
at_00645C:
        add.b   %d1,%d1
|@ words 00645C D201
|@ cycles 00645C 4
at_00645E:
        bcc.w   at_006464
|@ words 00645E 6400 0004
|@ cycles 00645E 10 t
|@ cycles 00645E 12 n
|@ inside 006460 00645E
|@ decode 006460 "ORI.B #$45,D4" 8
at_006462:
        clr.w   %d5
|@ words 006462 4245
|@ cycles 006462 4
at_006464:
        move.b  (%a0)+,%d5
|@ words 006464 1A18
|@ cycles 006464 8
at_006466:
        move.l  %d5,(%a6)
|@ words 006466 2C85
|@ cycles 006466 12
at_006468:
        add.l   %d4,%d5
|@ words 006468 DA84
|@ cycles 006468 6
at_00646A:
        move.w  14(%a4),-170(%a5)
|@ words 00646A 3B6C 000E FF56
|@ cycles 00646A 20
at_006470:
        move.b  (%a1)+,%d5
|@ words 006470 1A19
|@ cycles 006470 8
at_006472:
        add.b   %d5,-170(%a5)
|@ words 006472 DB2D FF56
|@ cycles 006472 16
at_006476:
        move.w  -170(%a5),%d5
|@ words 006476 3A2D FF56
|@ cycles 006476 12
at_00647A:
        add.b   %d1,%d1
|@ words 00647A D201
|@ cycles 00647A 4
at_00647C:
        bcc.w   at_006482
|@ words 00647C 6400 0004
|@ cycles 00647C 10 t
|@ cycles 00647C 12 n
at_006480:
        addq.w  #2,%d5
|@ words 006480 5445
|@ cycles 006480 4
at_006482:
        move.l  %d5,(%a6)
|@ words 006482 2C85
|@ cycles 006482 12
at_006484:
        add.l   %d4,%d5
|@ words 006484 DA84
|@ cycles 006484 6
| tile step 1: a column of 2 tiles starts here
at_006486:
        dbf     %d3,at_00648E
|@ words 006486 51CB 0006
|@ cycles 006486 10 t
|@ cycles 006486 14 x
|@ inside 006488 006486
|@ decode 006488 "ORI.B #$1A,D6" 8
at_00648A:
        move.b  (%a2)+,%d1
|@ words 00648A 121A
|@ cycles 00648A 8
at_00648C:
        moveq   #3,%d3
|@ words 00648C 7603
|@ cycles 00648C 4
at_00648E:
        move.w  %d2,%d5
|@ words 00648E 3A02
|@ cycles 00648E 4
at_006490:
        add.b   %d1,%d1
|@ words 006490 D201
|@ cycles 006490 4
at_006492:
        bcc.w   at_006498
|@ words 006492 6400 0004
|@ cycles 006492 10 t
|@ cycles 006492 12 n
|@ inside 006494 006492
|@ decode 006494 "ORI.B #$45,D4" 8
at_006496:
        clr.w   %d5
|@ words 006496 4245
|@ cycles 006496 4
at_006498:
        move.b  (%a0)+,%d5
|@ words 006498 1A18
|@ cycles 006498 8
at_00649A:
        move.l  %d5,(%a6)
|@ words 00649A 2C85
|@ cycles 00649A 12
at_00649C:
        add.l   %d4,%d5
|@ words 00649C DA84
|@ cycles 00649C 6
at_00649E:
        move.w  14(%a4),-170(%a5)
|@ words 00649E 3B6C 000E FF56
|@ cycles 00649E 20
at_0064A4:
        move.b  (%a1)+,%d5
|@ words 0064A4 1A19
|@ cycles 0064A4 8
at_0064A6:
        add.b   %d5,-170(%a5)
|@ words 0064A6 DB2D FF56
|@ cycles 0064A6 16
at_0064AA:
        move.w  -170(%a5),%d5
|@ words 0064AA 3A2D FF56
|@ cycles 0064AA 12
at_0064AE:
        add.b   %d1,%d1
|@ words 0064AE D201
|@ cycles 0064AE 4
at_0064B0:
        bcc.w   at_0064B6
|@ words 0064B0 6400 0004
|@ cycles 0064B0 10 t
|@ cycles 0064B0 12 n
at_0064B4:
        addq.w  #2,%d5
|@ words 0064B4 5445
|@ cycles 0064B4 4
at_0064B6:
        move.l  %d5,(%a6)
|@ words 0064B6 2C85
|@ cycles 0064B6 12
at_0064B8:
        add.l   %d4,%d5
|@ words 0064B8 DA84
|@ cycles 0064B8 6
| tile step 0: a column of 1 tile starts here
at_0064BA:
        dbf     %d3,at_0064C2
|@ words 0064BA 51CB 0006
|@ cycles 0064BA 10 t
|@ cycles 0064BA 14 x
|@ inside 0064BC 0064BA
|@ decode 0064BC "ORI.B #$1A,D6" 8
at_0064BE:
        move.b  (%a2)+,%d1
|@ words 0064BE 121A
|@ cycles 0064BE 8
at_0064C0:
        moveq   #3,%d3
|@ words 0064C0 7603
|@ cycles 0064C0 4
at_0064C2:
        move.w  %d2,%d5
|@ words 0064C2 3A02
|@ cycles 0064C2 4
at_0064C4:
        add.b   %d1,%d1
|@ words 0064C4 D201
|@ cycles 0064C4 4
at_0064C6:
        bcc.w   at_0064CC
|@ words 0064C6 6400 0004
|@ cycles 0064C6 10 t
|@ cycles 0064C6 12 n
|@ inside 0064C8 0064C6
|@ decode 0064C8 "ORI.B #$45,D4" 8
at_0064CA:
        clr.w   %d5
|@ words 0064CA 4245
|@ cycles 0064CA 4
at_0064CC:
        move.b  (%a0)+,%d5
|@ words 0064CC 1A18
|@ cycles 0064CC 8
at_0064CE:
        move.l  %d5,(%a6)
|@ words 0064CE 2C85
|@ cycles 0064CE 12
at_0064D0:
        add.l   %d4,%d5
|@ words 0064D0 DA84
|@ cycles 0064D0 6
at_0064D2:
        move.w  14(%a4),-170(%a5)
|@ words 0064D2 3B6C 000E FF56
|@ cycles 0064D2 20
at_0064D8:
        move.b  (%a1)+,%d5
|@ words 0064D8 1A19
|@ cycles 0064D8 8
at_0064DA:
        add.b   %d5,-170(%a5)
|@ words 0064DA DB2D FF56
|@ cycles 0064DA 16
at_0064DE:
        move.w  -170(%a5),%d5
|@ words 0064DE 3A2D FF56
|@ cycles 0064DE 12
at_0064E2:
        add.b   %d1,%d1
|@ words 0064E2 D201
|@ cycles 0064E2 4
at_0064E4:
        bcc.w   at_0064EA
|@ words 0064E4 6400 0004
|@ cycles 0064E4 10 t
|@ cycles 0064E4 12 n
at_0064E8:
        addq.w  #2,%d5
|@ words 0064E8 5445
|@ cycles 0064E8 4
at_0064EA:
        move.l  %d5,(%a6)
|@ words 0064EA 2C85
|@ cycles 0064EA 12
at_0064EC:
        add.l   %d4,%d5
|@ words 0064EC DA84
|@ cycles 0064EC 6
| column end: the tail fills the rest of the sprite's list unless byte +13 is $FF
at_0064EE:
        moveq   #1,%d6
|@ words 0064EE 7C01
|@ cycles 0064EE 4
at_0064F0:
        add.b   13(%a4),%d6                     | D6 := 1 + byte +13 for the tail
|@ words 0064F0 DC2C 000D
|@ cycles 0064F0 12
at_0064F4:
        bcs.w   at_0064FC                       | $FF: no tail
|@ words 0064F4 6500 0006
|@ cycles 0064F4 10 t
|@ cycles 0064F4 12 n
at_0064F8:
        jsr     0x712e.w                        | sprite_column_writer_tail
|@ words 0064F8 4EB8 712E
|@ cycles 0064F8 18
at_0064FC:
        addq.w  #1,-2462(%a5)                   | sprite_table_index: the tail returns here
|@ words 0064FC 526D F662
|@ cycles 0064FC 16
at_006500:
        sub.l   %d0,%d5                         | the sprite before: right to left
|@ words 006500 9A80
|@ cycles 006500 6
at_006502:
        .word   0x51cf, 0xfca2                  | dbf %d7 to the loop head
|@ words 006502 51CF FCA2
|@ decode 006502 "DBF D7,$0061A6"
|@ cycles 006502 10 t
|@ cycles 006502 14 x
at_006506:
        rts                                     | to the caller of the set-up
|@ words 006506 4E75
|@ cycles 006506 16


| One tile step: both flag bits clear without a flag byte load, then each extra.
|@ path 0064BA t t t to 0064EE = 142 15
|@ path 0064BA x t t to 0064EE = 158 17
|@ path 0064BA t n t to 0064EE = 148 16
|@ path 0064BA t t n to 0064EE = 148 16
|@ path 0064BA x n n to 0064EE = 170 19
|@ path 0062E6 t t t to 00631A = 142 15
| Entries inside a step's words: ORI.B #$1A,D6 then MOVEQ #3,D3 without the flag byte load;
| ORI.B #$45,D4 then the tile byte whatever the flag bit.
|@ path 006488 to 00648E = 12 2
|@ path 006488 t t to 0064BA = 144 16
|@ path 0064C8 t to 0064EE = 122 12
| The loop head, the column end, the loop step, and their counted-together groups.
|@ path 0061A6 to exit = 22 2
|@ path 0064EE n to exit = 46 4                 | the tail called
|@ path 0064EE t t to 0061A6 = 58 6             | no tail, back to the loop head
|@ path 0064EE t t to exit = 80 8               | and the loop head run on
|@ path 0064EE t x to exit = 78 7               | no tail, the last column
|@ path 0064FC t to 0061A6 = 32 3               | from the tail's return
|@ path 0064FC t to exit = 54 5
|@ path 0064FC x to exit = 52 4
|@ path 006502 x to exit = 30 2
|@ path 0064EC to 0064F4 = 22 3                 | ADD.L D4,D5, MOVEQ #1,D6, ADD.B 13(A4),D6
|@ path 0064F4 n to exit = 30 2
|@ path 0064F4 t to 006500 = 26 2
| Whole columns to the tail call, no flag bit set and no flag byte due: one tile, ten tiles.
|@ path 0064BA t t t n to exit = 188 19
|@ path 0062E6 t t t t t t t t t t t t t t t t t t t t t t t t t t t t t t n to exit = 1466 154
