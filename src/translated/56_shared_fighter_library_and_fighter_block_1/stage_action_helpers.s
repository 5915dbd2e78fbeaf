| Head of the fighter library: the effect spawners (priority $6000, the current object as
| parent), the starts of action $01B0 on stages 5/15 and 6/11, and the small routines that hand
| back action $01BA in D0. All run on A4 (A5 = $108000) and are reached through routine
| addresses held in data. spawn_looping_effect ($044300) loads A6 and runs on into $044306.

        .section .at_044306,"ax"
at_044306:                                      | spawn_child_task: A6 = the first handler
        move.w  #0x6000,%d7
|@ words 044306 3E3C 6000 2C0C
|@ inside 044308 044306
|@ decode 044308 "BRA.W $046F16"
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task
at_044312:
        rts
|@ words 04430C 4EB9 0000 126E 4E75

| Action $01B0 on stage 5 or 15, for the fighter (or any object while bit 0 of $10E003 is
| set) whose opponent's type allows it in the byte table $043610.
at_044314:
        btst    #0,0x10e003.l
        bne.s   1f
        cmpi.b  #3,0x12(%a4)
        beq.s   1f
        rts
1:      cmpi.w  #5,0x105626.l                   | stage_number
        beq.w   2f
        cmpi.w  #15,0x105626.l
        beq.w   2f
        rts
2:      movea.l 0x94(%a4),%a3                   | opponent_object
at_044346:
        move.w  0x10(%a3),%d1                   | its type
        lea     0x43610-0x4434c(%pc),%a0
|@ words 044346 322B 0010 41FA F2C4
|@ inside 044348 044346
|@ decode 044348 "ORI.B #$FA,(A0)"
|@ inside 04434C 04434A
|@ decode 04434C "LINE-F $F2C4"
        moveq   #0,%d2
        move.b  0(%a0,%d1.w),%d2
        tst.b   %d2
        beq.w   3f
        move.w  #0x1b0,%d0
        bset    #6,0x7f(%a4)                    | object_flags: an action is started
        jsr     0xe9dc.l                        | set_object_action
at_04436A:
3:      rts
|@ chosen 044314 50 : the bit test, type and stage compares with their branches and returns, the opponent load
|@ chosen 04434E 22 : the table byte load and its test, the action load, BSET
|@ chosen 04436A 2 : the RTS shared with the failed tests

| Action $01B0 and the effect task $0429F2 on stage 6 or 11.
at_04436C:
        cmpi.w  #6,0x105626.l
        beq.s   1f
        cmpi.w  #11,0x105626.l
        beq.s   1f
        rts
1:      move.w  #0x1b0,%d0
        bset    #6,0x7f(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_044392:
        movea.l #0x429f2,%a6
        move.w  #0x6000,%d7
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task
at_0443A4:
        rts
|@ chosen 04436C 32 : the stage compares, the action load, BSET
|@ chosen 044392 2 : MOVEA.L # against LEA.L for the handler

at_0443A6:                                      | spawn the effect task $0427A4
        movea.l #0x427a4,%a6
        move.w  #0x6000,%d7
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task
at_0443B8:
        rts
|@ chosen 0443A6 2 : MOVEA.L # against LEA.L for the handler

| The conditions of $044314 as a choice of action $01BA: +182 := 1 when they pass.
at_0443BA:
        clr.b   0xb6(%a4)
        btst    #0,0x10e003.l
        bne.w   1f
        cmpi.b  #3,0x12(%a4)
        beq.s   1f
        rts
1:      cmpi.w  #5,0x105626.l
        beq.w   2f
        cmpi.w  #15,0x105626.l
        beq.w   2f
        rts
2:      movea.l 0x94(%a4),%a3
        move.w  0x10(%a3),%d1
        lea     0x43610-0x443f8(%pc),%a0
|@ chosen 0443BA 64 : the clear of +182, the same tests as $044314, the opponent and table loads

| D0.w := $01BA and +182 := 1 when the byte at A0 + D1.w is non-zero.
at_0443FA:
        moveq   #0,%d2
        move.b  0(%a0,%d1.w),%d2
        tst.b   %d2
        beq.w   1f
at_044406:
        move.w  #0x1ba,%d0
        move.b  #1,0xb6(%a4)
1:      rts
|@ chosen 0443FA 2 : MOVEQ #0 against CLR.L D2
|@ chosen 044400 6 : TST.B D2 and BEQ.W against other tests and branches that fill the room to $044406

        .section .at_044414,"ax"
at_044414:                                      | $01BA for an object whose byte +18 is 3
        cmpi.b  #3,0x12(%a4)
        bne.s   1f
        move.w  #0x1ba,%d0
1:      rts
|@ chosen 044414 14 : the compare, BNE.S, the action load, RTS

        .section .at_044426,"ax"
at_044426:                                      | $01BA whichever way bit 0 of $10E003 is
        btst    #0,0x10e003.l
        beq.w   1f
1:      move.w  #0x1ba,%d0
        rts
|@ words 044426 0839 0000 0010 E003
|@ inside 044428 044426
|@ decode 044428 "ORI.B #$10,D0"
|@ decode 04442C "ASR.B #8,D3"
|@ chosen 04442E 2 : the condition of the word branch to the next instruction

|@ chosen 04440C 1 ignored : the unused high byte of the byte immediate word
