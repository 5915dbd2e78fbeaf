| The task an actor starts on reaching the height limit: it sets the scroll block's counter, plays
| a sound and releases the stage's dropping scenery, or, on one random byte in 256 and then one in
| eight, sends nine runners down instead.

        .section .at_017AFC,"ax"
at_017AFC:                                      | height_event_handler
        move.w  #0xc,-0x75bc(%a5)               | scroll_block_counter
        move.w  #0x18d7,%d0
        jsr     0x75302.l                       | queue_sound_command
at_017B0C:
        jsr     0x72e80.l                       | random_byte
at_017B12:
        cmpi.b  #0x58,%d0
        bne.w   at_017BC8
        move.l  #0x17b22,(%a4)                  | rare_runner_burst_handler, next pass
at_017B20:
        rts
at_017B22:                                      | rare_runner_burst_handler
        jsr     0x72e80.l                       | random_byte
at_017B28:
        andi.w  #7,%d0
        bne.w   at_017BC8
        lea     0x16312-0x17b32(%pc),%a6        | dropped_runner_constructor_016312
        move.w  #0x6351,%d7
        move.l  %a4,%d6                         | parent: this task
        jsr     0x126e.l                        | create_task
at_017B40:
        lea     0x16322-0x17b42(%pc),%a6        | dropped_runner_constructor_016322
        move.w  #0x6351,%d7
        move.l  %a4,%d6
        jsr     0x126e.l
at_017B50:
        lea     0x16332-0x17b52(%pc),%a6        | dropped_runner_constructor_016332
        move.w  #0x6351,%d7
        move.l  %a4,%d6
        jsr     0x126e.l
at_017B60:
        lea     0x16342-0x17b62(%pc),%a6        | dropped_runner_constructor_016342
        move.w  #0x6351,%d7
        move.l  %a4,%d6
        jsr     0x126e.l
at_017B70:
        lea     0x16352-0x17b72(%pc),%a6        | dropped_runner_constructor_016352
        move.w  #0x6351,%d7
        move.l  %a4,%d6
        jsr     0x126e.l
at_017B80:
        lea     0x16362-0x17b82(%pc),%a6        | dropped_runner_constructor_016362
        move.w  #0x6351,%d7
        move.l  %a4,%d6
        jsr     0x126e.l
at_017B90:
        lea     0x16372-0x17b92(%pc),%a6        | dropped_runner_constructor_016372
        move.w  #0x6351,%d7
        move.l  %a4,%d6
        jsr     0x126e.l
at_017BA0:
        lea     0x16382-0x17ba2(%pc),%a6        | dropped_runner_constructor_016382
        move.w  #0x6351,%d7
        move.l  %a4,%d6
        jsr     0x126e.l
at_017BB0:
        lea     0x16420-0x17bb2(%pc),%a6        | fast_runner_constructor
        move.w  #0x6351,%d7
        move.l  %a4,%d6
        jsr     0x126e.l
at_017BC0:
        move.l  #0x1326,(%a4)                   | remove_task
        rts
at_017BC8:                                      | release the dropping scenery
        move.w  #0x4156,0x12(%a5)               | stage_event_word
        move.l  #0x1326,(%a4)                   | remove_task
        rts
|@ inside 017B04 017B02
|@ decode 017B04 "MOVE.B (A7),(A4)+"
|@ decode 017B16 "BNE.W $017BC8"
|@ decode 017B2C "BNE.W $017BC8"
|@ chosen 017AFC 2 : the counter store through A5, the six-byte form that brings the sound call's return to $017B0C
|@ chosen 017B12 8 : CMPI.B and a word branch to the release, ending the first pass's RTS at $017B20
|@ chosen 017B28 8 : ANDI.W and a word branch to the release, so the creations start at $017B30
|@ chosen 017B30 144 : each creation as a PC-relative LEA, the priority, the parent and the call, sixteen bytes that match the stated return points
|@ chosen 017BC8 14 : the release stores the signal and its own removal before the terrain look-up at $017BD6, the creations' last call occupying $017BBA
