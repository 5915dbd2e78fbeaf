| The fighter after its split: it holds action $F6 to its end, takes its parent's side bit,
| falls under gravity $1800 with a random drift (action $147), and on landing plays action $149
| while +164 counts down from 12 and +167 from 6 (+117 := $84 between them), then action $30
| and finish_action_then_idle. No end check here.
| Task block: handler +0, parent +10, the motion longs, +112, +117, +126, +127, +164, +167.
| Services: update_fighter_object $00EA14, add_object_to_hit_list $031120, set_object_action
| $00E9DC, gravity_step $00EFCE, random_drift_step $04D5AE, finish_action_then_idle $045928.

        .include "block_6_steps.inc"

        .section .at_04D4B8,"ax"
at_04D4B8:                                      | holding the split action
        btst    #7,126(%a4)
        bne.s   at_04D4CE
        jsr     0xea14.l                        | update_fighter_object
at_04D4C6:
        jsr     0x31120.l                       | add_object_to_hit_list
at_04D4CC:
        rts
at_04D4CE:                                      | its end: fall
        movea.w 10(%a4),%a3
        adda.l  #0x100000,%a3                   | the parent
        move.b  112(%a3),112(%a4)
        andi.b  #0x01,112(%a4)
        move.l  #0x00001800,72(%a4)             | gravity
        clr.l   68(%a4)
        clr.w   164(%a4)                        | the drift turns at once
        action_change 0x0147
at_04D504:
        move.l  #0x0004d50a,(%a4)
|@ decode 04D506 "ORI.B #$0A,D4"
|@ decode 04D508 "ADDX.B -(A2),-(A2)"
|@ cycles 04D506 8
|@ cycles 04D508 18
at_04D50A:                                      | falling, each frame
        jsr     0xefce.l                        | gravity_step
at_04D510:
        tst.l   %d0
        ble.s   at_04D526
        .word   0x6100, (0x4d5ae-0x4d516)&0xffff | bsr.w random_drift_step
at_04D518:
        jsr     0xea14.l                        | update_fighter_object
at_04D51E:
        jsr     0x31120.l                       | add_object_to_hit_list
at_04D524:
        rts
at_04D526:                                      | landed
        clear_ten_motion_longs
        action_change 0x0149
at_04D55E:
        move.w  #0x000c,164(%a4)
        move.b  #0x06,167(%a4)
        move.l  #0x0004d570,(%a4)
at_04D570:                                      | the first countdown
        subq.w  #1,164(%a4)
        bgt.s   at_04D588
        move.b  #0x84,117(%a4)
        move.l  #0x0004d582,(%a4)
at_04D582:                                      | the second countdown
        subq.b  #1,167(%a4)
        ble.s   at_04D596
at_04D588:
        jsr     0xea14.l                        | update_fighter_object
at_04D58E:
        jsr     0x31120.l                       | add_object_to_hit_list
at_04D594:
        rts
at_04D596:
        action_change 0x0030
at_04D5A6:
        jmp     0x45928.l                       | finish_action_then_idle
|@ cycles 04D4B8 16
|@ cycles 04D4BE 8 n
|@ cycles 04D4BE 10 t
|@ path 04D4C0 to exit = 20 1
|@ path 04D4C6 to exit = 20 1
|@ path 04D4CC to exit = 16 1
|@ cycles 04D4CE 12
|@ path 04D4D2 to 04D4DE = 36 2
|@ cycles 04D4DE 20
|@ cycles 04D4E4 24
|@ cycles 04D4EC 24
|@ cycles 04D4F0 16
|@ path 04D4F4 to 04D4FE = 28 2
|@ path 04D4FE to exit = 20 1
|@ cycles 04D504 20
|@ path 04D506 to exit = 28 2
|@ path 04D508 to exit = 38 2
|@ path 04D50A to exit = 20 1
|@ cycles 04D510 4
|@ cycles 04D512 8 n
|@ cycles 04D512 10 t
|@ decode 04D514 "BSR.W $04D5AE"
|@ path 04D514 to exit = 18 1
|@ path 04D518 to exit = 20 1
|@ path 04D51E to exit = 20 1
|@ path 04D524 to exit = 16 1
|@ path 04D526 to 04D54E = 240 10
|@ path 04D54E to 04D558 = 28 2
|@ path 04D558 to exit = 20 1
|@ cycles 04D55E 16
|@ cycles 04D564 16
|@ cycles 04D56A 20
|@ cycles 04D570 16
|@ cycles 04D574 10 t
|@ cycles 04D574 8 n
|@ cycles 04D576 16
|@ cycles 04D57C 20
|@ cycles 04D582 16
|@ cycles 04D586 10 t
|@ cycles 04D586 8 n
|@ path 04D588 to exit = 20 1
|@ path 04D58E to exit = 20 1
|@ path 04D594 to exit = 16 1
|@ path 04D596 to 04D5A0 = 28 2
|@ path 04D5A0 to exit = 20 1
|@ cycles 04D5A6 12

|@ chosen 04D4E0 1 ignored : the unused high byte of the byte immediate word
|@ chosen 04D566 1 ignored : the unused high byte of the byte immediate word
|@ chosen 04D578 1 ignored : the unused high byte of the byte immediate word
