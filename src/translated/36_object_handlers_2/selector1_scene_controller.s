| Selector-1 scene controller: creates its seven objects, clears the stage event words and then
| runs an eight-step schedule from ROM tables (the delay of each step, the offset of its routine,
| the routine addresses); five routines create an object and wait for its end report in word
| +146, the sixth creates the drifter and hands over to the event cascade.

        .section .at_016A1A,"ax"
at_016A1A:                                      | selector1_controller_start
        lea     0x1728c.l,%a6
        move.w  #0x6101,%d7
        move.l  %a4,%d6                         | parent: the controller
        jsr     0x126e.l                        | create_task
at_016A2C:
        lea     0x172b0.l,%a6
at_016A32:
        move.w  #0x6102,%d7
        move.l  %a4,%d6                         | parent: the controller
        jsr     0x126e.l                        | create_task
at_016A3E:
        lea     0x172d6.l,%a6
        move.w  #0x6103,%d7
        move.l  %a4,%d6                         | parent: the controller
        jsr     0x126e.l                        | create_task
at_016A50:
        lea     0x172fc.l,%a6
        move.w  #0x6104,%d7
        move.l  %a4,%d6                         | parent: the controller
        jsr     0x126e.l                        | create_task
at_016A62:
        lea     0x17322.l,%a6
        move.w  #0x6105,%d7
        move.l  %a4,%d6                         | parent: the controller
        jsr     0x126e.l                        | create_task
at_016A74:
        lea     0x16d42.l,%a6
        move.w  #0x5010,%d7
        move.l  %a4,%d6                         | parent: the controller
        jsr     0x126e.l                        | create_task
at_016A86:
        lea     0x16d14.l,%a6
        move.w  #0x5012,%d7
        move.l  %a4,%d6                         | parent: the controller
at_016A92:
        jsr     0x126e.l                        | create_task
at_016A98:
        clr.w   8(%a5)                          | stage_event_phase
        clr.l   10(%a5)                         | stage_event_param_a
        clr.l   14(%a5)                         | stage_event_param_b
        clr.w   128(%a4)                        | schedule index
        move.w  #180,130(%a4)                   | frames to the first step
        move.l  #0x16ab4,(%a4)                  | the schedule, run at once
|@ words 016A1A 4DF9 0001 728C 3E3C 6101 2C0C 4EB9 0000 126E
|@ words 016A2C 4DF9 0001 72B0 3E3C 6102 2C0C 4EB9 0000 126E
|@ words 016A3E 4DF9 0001 72D6 3E3C 6103 2C0C 4EB9 0000 126E
|@ words 016A50 4DF9 0001 72FC 3E3C 6104 2C0C 4EB9 0000 126E
|@ words 016A62 4DF9 0001 7322 3E3C 6105 2C0C 4EB9 0000 126E
|@ words 016A74 4DF9 0001 6D42 3E3C 5010 2C0C 4EB9 0000 126E
|@ words 016A86 4DF9 0001 6D14 3E3C 5012 2C0C 4EB9 0000 126E
|@ chosen 016A1A 2 : A6 loaded by LEA of the absolute long address rather than MOVEA.L #imm, equal in length and time
|@ chosen 016A2C 2 : A6 loaded by LEA of the absolute long address rather than MOVEA.L #imm, equal in length and time
|@ chosen 016A3E 2 : A6 loaded by LEA of the absolute long address rather than MOVEA.L #imm, equal in length and time
|@ chosen 016A50 2 : A6 loaded by LEA of the absolute long address rather than MOVEA.L #imm, equal in length and time
|@ chosen 016A62 2 : A6 loaded by LEA of the absolute long address rather than MOVEA.L #imm, equal in length and time
|@ chosen 016A74 2 : A6 loaded by LEA of the absolute long address rather than MOVEA.L #imm, equal in length and time
|@ chosen 016A86 2 : A6 loaded by LEA of the absolute long address rather than MOVEA.L #imm, equal in length and time
|@ words 016A98 426D 0008 42AD 000A 42AD 000E 426C 0080 397C 00B4 0082 28BC 0001 6AB4

at_016AB4:                                      | selector1_schedule_handler
        subq.w  #1,130(%a4)
        bcs.s   at_016ABC                       | the countdown was 0: next step
at_016ABA:
        rts
at_016ABC:
        nop
        move.w  128(%a4),%d0                    | this step's index
        addq.w  #2,128(%a4)
        andi.w  #0xe,128(%a4)                   | eight steps, then from the first
        move.w  (0x16ade-0x16ace,%pc,%d0.w),130(%a4) | the step's delay
        move.w  (0x16aee-0x16ad4,%pc,%d0.w),%d0 | offset of its routine
        movea.l (0x16afe-0x16ad8,%pc,%d0.w),%a0
        jsr     (%a0)
at_016ADC:
        rts
|@ words 016AB4 536C 0082 6502 4E75 4E71 302C 0080 546C 0080 026C 000E 0080
|@ words 016ACC 397B 0010 0082 303B 001A 207B 0026 4E90 4E75
|@ chosen 016ABC 30 : a NOP fills the two bytes that the stated steps leave before the call at $016ADA (only D0's low word is loaded, so nothing clears the rest); it may stand before any of the steps, which moves the rest up to the call

| The routine table's longs from $016B00 on: the low word of the first is decoded as BMI.S back to
| the schedule step's RTS, the next five as ORI.B #imm,D1 running into the first routine.
        .section .at_016B00,"ax"
        .word   0x6bb8                          | low word of $00016BB8
|@ decode 016B00 "BMI.S $016ABA"
        .word   0x0001, 0x6b16, 0x0001, 0x6b30, 0x0001, 0x6b4a, 0x0001, 0x6b64, 0x0001, 0x6b7e
|@ decode 016B02 "ORI.B #$16,D1"
|@ decode 016B06 "ORI.B #$30,D1"
|@ decode 016B0A "ORI.B #$4A,D1"
|@ decode 016B0E "ORI.B #$64,D1"
|@ decode 016B12 "ORI.B #$7E,D1"
|@ chosen 016B02 20 : the five routine addresses after the first in ascending order; any order ORs $7E into D1.b at both decodes

at_016B16:                                      | schedule_spawn_016B16
        lea     0x16e5c.l,%a6
        move.w  #0x5100,%d7
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task
at_016B28:
        move.l  #0x16b98,(%a4)                  | wait for the object's end report
        rts
|@ words 016B16 4DF9 0001 6E5C 3E3C 5100 2C0C 4EB9 0000 126E 28BC 0001 6B98 4E75
|@ chosen 016B16 2 : A6 loaded by LEA of the absolute long address rather than MOVEA.L #imm, equal in length and time
at_016B30:                                      | schedule_spawn_016B30
        lea     0x16e82.l,%a6
        move.w  #0x5100,%d7
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task
at_016B42:
        move.l  #0x16b98,(%a4)                  | wait for the object's end report
        rts
|@ words 016B30 4DF9 0001 6E82 3E3C 5100 2C0C 4EB9 0000 126E 28BC 0001 6B98 4E75
|@ chosen 016B30 2 : A6 loaded by LEA of the absolute long address rather than MOVEA.L #imm, equal in length and time
at_016B4A:                                      | schedule_spawn_016B4A
        lea     0x16f1a.l,%a6
        move.w  #0x5100,%d7
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task
at_016B5C:
        move.l  #0x16b98,(%a4)                  | wait for the object's end report
        rts
|@ words 016B4A 4DF9 0001 6F1A 3E3C 5100 2C0C 4EB9 0000 126E 28BC 0001 6B98 4E75
|@ chosen 016B4A 2 : A6 loaded by LEA of the absolute long address rather than MOVEA.L #imm, equal in length and time
at_016B64:                                      | schedule_spawn_016B64
        lea     0x16f40.l,%a6
        move.w  #0x5100,%d7
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task
at_016B76:
        move.l  #0x16b98,(%a4)                  | wait for the object's end report
        rts
|@ words 016B64 4DF9 0001 6F40 3E3C 5100 2C0C 4EB9 0000 126E 28BC 0001 6B98 4E75
|@ chosen 016B64 2 : A6 loaded by LEA of the absolute long address rather than MOVEA.L #imm, equal in length and time
at_016B7E:                                      | schedule_spawn_016B7E
        lea     0x17118.l,%a6
        move.w  #0x5200,%d7
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task
at_016B90:
        move.l  #0x16b98,(%a4)                  | wait for the object's end report
        rts
|@ words 016B7E 4DF9 0001 7118 3E3C 5200 2C0C 4EB9 0000 126E 28BC 0001 6B98 4E75
|@ chosen 016B7E 2 : A6 loaded by LEA of the absolute long address rather than MOVEA.L #imm, equal in length and time

at_016B98:                                      | schedule_child_wait_start
        clr.w   146(%a4)
        move.l  #0x16ba2,(%a4)
at_016BA2:                                      | schedule_child_wait_handler
        move.w  146(%a4),%d0                    | $FFFF once the object has ended
        bmi.w   at_016BAC
        rts
at_016BAC:
        clr.w   146(%a4)
        move.l  #0x16ab4,(%a4)                  | back to the schedule
        rts
|@ words 016B98 426C 0092 28BC 0001 6BA2 302C 0092 6B00 0004 4E75 426C 0092 28BC 0001 6AB4 4E75

at_016BB8:                                      | schedule_spawn_016BB8
        lea     0x16d8c.l,%a6                   | the drifter
        move.w  #0x5011,%d7
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task
at_016BCA:
        clr.w   8(%a5)                          | stage_event_phase
        clr.l   10(%a5)                         | stage_event_param_a
        clr.l   14(%a5)                         | stage_event_param_b
        move.l  #0x16bde,(%a4)                  | event_cascade_start
        rts
|@ words 016BB8 4DF9 0001 6D8C 3E3C 5011 2C0C 4EB9 0000 126E
|@ words 016BCA 426D 0008 42AD 000A 42AD 000E 28BC 0001 6BDE 4E75
|@ chosen 016BB8 2 : A6 loaded by LEA of the absolute long address rather than MOVEA.L #imm, equal in length and time
