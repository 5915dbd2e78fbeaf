| Scene 37's drop spawner: an invisible task that creates a falling piece (priority $8121, itself
| as parent) 60 passes after each arming and re-arms in the next pass, one piece every 61 passes.
| Services: create_task $00126E.

        .section .at_026FE8,"ax"
at_026FE8:                                      | scene_37_drop_spawner_arm
        move.w  #60,22(%a4)
        move.l  #0x26ff4,(%a4)                  | scene_37_drop_spawner_wait, run now
at_026FF4:                                      | scene_37_drop_spawner_wait
        subq.w  #1,22(%a4)
at_026FF8:
        .word   0x6504                          | bcs.s $026FFE, over the RTS and two bytes
        rts
        .section .at_026FFE,"ax"                | two bytes that no path runs lie between
at_026FFE:
        lea     0x27018-0x27000(%pc),%a6        | scene_37_falling_piece
at_027002:
        nop
at_027004:
        move.w  #0x8121,%d7
at_027008:
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task
at_027010:
        move.l  #0x26fe8,(%a4)                  | re-arm in the next pass
        rts
|@ decode 026FF8 "BCS.S $026FFE"
|@ inside 027000 026FFE
|@ decode 027000 "ORI.B #$71,(A0)+"
|@ inside 027006 027004
|@ decode 027006 "OR.B D0,-(A1)"
|@ words 026FE8 397C 003C 0016 28BC 0002 6FF4 536C 0016 6504 4E75
|@ words 026FFE 4DFA 0018 4E71 3E3C 8121 2C0C 4EB9 0000 126E 28BC 0002 6FE8 4E75
