| queue_type_sound_for_stage: for an actor (bit 7 of actor_flag set) the stage-dependent word of
| queue_stage_dependent_sound; otherwise the word of the object's type from the table at
| $071B7A on stage 10, at $071B5E on any other stage, queued untested. Changes D0 and, on the
| table path, D1.w and A0.
|
| queue_stage_dependent_sound: $1AA8 on stage 10, else $1AA4, through the call at $071B40 that
| both routines share. Changes D0.w only.

        .section .at_071B1C,"ax"
at_071B1C:                                      | queue_type_sound_for_stage
        tst.b   137(%a4)                        | actor_flag
        bmi.w   at_071B48                       | an actor: the stage-dependent word
        moveq   #0,%d0
        lea     0x71b5e-0x71b28(%pc),%a0        | the table of any other stage
        cmpi.w  #10,-0x29da(%a5)                | stage_number
        bne.s   at_071B36
        lea     0x71b7a-0x71b34(%pc),%a0        | the table of stage 10
at_071B36:
        move.w  16(%a4),%d1                     | type
        add.w   %d1,%d1
        move.w  0(%a0,%d1.w),%d0
at_071B40:                                      | the call both routines share
        jsr     0x75302.l                       | queue_sound_command
at_071B46:                                      | return point
        rts
|@ words 071B1C 4A2C 0089 6B00 0026 7000 41FA 0036 0C6D 000A D626 6604 41FA 0046
|@ words 071B36 322C 0010 D241 3030 1000 4EB9 0007 5302 4E75
|@ decode 071B20 "BMI.W $071B48"
|@ decode 071B26 "LEA $36(PC),A0"
|@ decode 071B2A "CMPI.W #$A,-$29DA(A5)"
|@ decode 071B32 "LEA $46(PC),A0"
|@ decode 071B3C "MOVE.W $0(A0,D1.W),D0"
|@ chosen 071B1C 8 : the bit-7 test as TST.B and a word branch on minus; BTST #7 with a short branch is as long
|@ chosen 071B24 2 : the clear as MOVEQ #0, the family's form; CLR.L is as long

at_071B48:                                      | queue_stage_dependent_sound
        move.w  #0x1aa8,%d0
        cmpi.w  #10,-0x29da(%a5)                | stage_number
        beq.w   at_071B40
        move.w  #0x1aa4,%d0
        bra.w   at_071B40
|@ words 071B48 303C 1AA8 0C6D 000A D626 6700 FFEC 303C 1AA4 6000 FFE4
|@ decode 071B52 "BEQ.W $071B40"
|@ decode 071B5A "BRA.W $071B40"
