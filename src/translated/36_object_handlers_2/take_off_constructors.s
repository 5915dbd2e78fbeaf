| Take-off object constructors: each initialises its object from its own init record, stores its
| base speed, rise speed and sound delay, and installs the idle cycle at $017348 for the next pass.

        .section .at_01728C,"ax"
at_01728C:                                      | take_off_constructor_1
        lea     0x174c8-0x1728e(%pc),%a0        | init record
        jsr     0x121c0-0x17292(%pc)            | init_object_from_record
|@ decode 017290 "JSR -$50D2(PC)"
at_017294:
        move.l  #0x30000,64(%a4)              | speed_x
        move.l  #0x40000,128(%a4)             | rise speed
        clr.w   132(%a4)                        | sound delay 0
        move.l  #0x17348,(%a4)                  | the idle cycle, next pass
        rts
|@ words 01728C 41FA 023A 4EBA AF2E 297C 0003 0000 0040 297C 0004 0000 0080 426C 0084 28BC 0001 7348 4E75

at_0172B0:                                      | take_off_constructor_2
        lea     0x174d6-0x172b2(%pc),%a0        | init record
        jsr     0x121c0-0x172b6(%pc)            | init_object_from_record
|@ decode 0172B4 "JSR -$50F6(PC)"
at_0172B8:
        move.l  #0x24000,64(%a4)              | speed_x
        move.l  #0x44000,128(%a4)             | rise speed
        move.w  #30,132(%a4)                    | sound delay
        move.l  #0x17348,(%a4)                  | the idle cycle, next pass
        rts
|@ words 0172B0 41FA 0224 4EBA AF0A 297C 0002 4000 0040 297C 0004 4000 0080 397C 001E 0084 28BC 0001 7348 4E75

at_0172D6:                                      | take_off_constructor_3
        lea     0x174e4-0x172d8(%pc),%a0        | init record
        jsr     0x121c0-0x172dc(%pc)            | init_object_from_record
|@ decode 0172DA "JSR -$511C(PC)"
at_0172DE:
        move.l  #0x20000,64(%a4)              | speed_x
        move.l  #0x48000,128(%a4)             | rise speed
        move.w  #60,132(%a4)                    | sound delay
        move.l  #0x17348,(%a4)                  | the idle cycle, next pass
        rts
|@ words 0172D6 41FA 020C 4EBA AEE4 297C 0002 0000 0040 297C 0004 8000 0080 397C 003C 0084 28BC 0001 7348 4E75

at_0172FC:                                      | take_off_constructor_4
        lea     0x174f2-0x172fe(%pc),%a0        | init record
        jsr     0x121c0-0x17302(%pc)            | init_object_from_record
|@ decode 017300 "JSR -$5142(PC)"
at_017304:
        move.l  #0x40000,64(%a4)              | speed_x
        move.l  #0x3c000,128(%a4)             | rise speed
        move.w  #90,132(%a4)                    | sound delay
        move.l  #0x17348,(%a4)                  | the idle cycle, next pass
at_017320:
        rts
|@ words 0172FC 41FA 01F4 4EBA AEBE 297C 0004 0000 0040 297C 0003 C000 0080 397C 005A 0084 28BC 0001 7348 4E75

at_017322:                                      | take_off_constructor_5
        lea     0x17500-0x17324(%pc),%a0        | init record
        jsr     0x121c0-0x17328(%pc)            | init_object_from_record
|@ decode 017326 "JSR -$5168(PC)"
at_01732A:
        move.l  #0x24000,64(%a4)              | speed_x
        move.l  #0x40000,128(%a4)             | rise speed
        move.w  #120,132(%a4)                    | sound delay
        move.l  #0x17348,(%a4)                  | the idle cycle, next pass
        rts
|@ words 017322 41FA 01DC 4EBA AE98 297C 0002 4000 0040 297C 0004 0000 0080 397C 0078 0084 28BC 0001 7348 4E75

at_017348:                                      | take_off_cycle_start
        jsr     0x72e76.l                       | random_nibble, on to the idle cycle at $01734E
|@ words 017348 4EB9 0007 2E76
