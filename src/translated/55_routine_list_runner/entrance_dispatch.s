| fighter_entrance_dispatch ($043230): with flow_selector ($10562C) 1 it chooses the list variant
| and jumps to the entrance routine that entrance_type_table_a or _b ($0434D2, $0434E0, by the
| variant byte +182) names through entrance_routine_table ($0434EE); otherwise it starts action 1.
| The eleven entrance routines start $1FC or $1FD, create their entrance effects (create_task
| $00126E, the fighter as parent) and leave fighter_await_fight ($031C4C) or entrance_repeat_handler
| ($0432E8) as the handler. Type-table bytes above 10 index past the routine table, as in the game.
| Services: set_object_action $00E9DC, update_fighter_object $00EA14, add_object_to_hit_list
| $031120.

        .section .at_043230,"ax"
at_043230:                                      | fighter_entrance_dispatch
        cmpi.w  #1,-0x29d4(%a5)                 | flow_selector
        bne.w   at_043266
at_04323A:
        .word   0x6100, (0x43546-0x4323c)&0xffff | bsr.w select_routine_list_variant
at_04323E:
        lea     0x434d2-0x043240(%pc),%a0       | entrance_type_table_a
        tst.b   182(%a4)                        | list_variant
at_043246:
        beq.s   at_04324C
        lea     0x434e0-0x04324a(%pc),%a0       | entrance_type_table_b
at_04324C:
        moveq   #0,%d0
        move.w  16(%a4),%d1                     | type
        move.b  0(%a0,%d1.w),%d0
        add.w   %d0,%d0
        add.w   %d0,%d0
        lea     0x434ee.l,%a0                   | entrance_routine_table
        movea.l 0(%a0,%d0.w),%a0
        jmp     (%a0)
at_043266:
        move.w  #1,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_043276:
        move.l  #0x31c4c,(%a4)                  | fighter_await_fight
        jsr     0xea14.l                        | update_fighter_object
at_043282:
        jsr     0x31120.l                       | add_object_to_hit_list
at_043288:
        rts
|@ decode 04323A "BSR.W $043546"
|@ inside 04323C 04323A
|@ decode 04323C "MOVEP.W $41FA(A2),D1"
|@ decode 043240 "ANDI.L #$4A2C00B6,(A2)"
|@ chosen 043230 10 : the flow_selector test
|@ chosen 043248 30 : the table index and the jump
|@ chosen 043266 34 : action 1 and its frame

        .macro  entrance_action action
        move.w  #\action,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l
        .endm
        .macro  entrance_effect handler, priority
        movea.l #\handler,%a6
        move.w  #\priority,%d7
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task
        .endm

at_04328A:                                      | entrance routine: $1FC, tail R
        entrance_action 0x1fc
at_04329A:
        move.l  #0x31c4c,(%a4)
        jsr     0xea14.l
at_0432A6:
        jsr     0x31120.l
at_0432AC:
        rts
at_0432AE:                                      | $1FD, tail R
        entrance_action 0x1fd
at_0432BE:
        move.l  #0x31c4c,(%a4)
        jsr     0xea14.l
at_0432CA:
        jsr     0x31120.l
at_0432D0:
        rts
at_0432D2:                                      | $1FC, tail W
        move.w  #0x1fc,%d0
at_0432D6:
        bset    #6,127(%a4)
        jsr     0xe9dc.l
at_0432E2:
        move.l  #0x432e8,(%a4)
at_0432E8:                                      | entrance_repeat_handler
        btst    #7,126(%a4)
        beq.w   at_043302
        entrance_action 0x1fc
at_043302:
        jmp     0x31c4c.l
|@ chosen 04328A 52 : the entrance routines and the repeat handler written from the steps
|@ chosen 0432C4 18 : the entrance routines and the repeat handler written from the steps
|@ chosen 0432DC 38 : the entrance routines and the repeat handler written from the steps
|@ inside 0432C0 0432BE
|@ decode 0432C0 "ORI.B #$4C,D3"
|@ inside 0432D8 0432D6
|@ decode 0432D8 "ORI.B #$7F,D6"

        .section .at_04331E,"ax"
at_04331E:                                      | entrance_countdown_handler
        btst    #7,126(%a4)
        beq.w   at_04334A
        subq.b  #1,167(%a4)                     | plays left
        bcs.w   at_043344                       | borrow: none left
at_043330:
        move.w  #0x1fc,%d0
at_043334:
        bset    #6,127(%a4)
        jsr     0xe9dc.l
at_043340:
        bra.w   at_04334A
at_043344:
        move.l  #0x4334a,(%a4)
at_04334A:                                      | entrance_done_handler
        jmp     0x31c4c.l
at_043350:                                      | $1FC, falling_effect_b
        entrance_action 0x1fc
at_043360:
        entrance_effect 0x417aa, 0x6000
at_043372:
        move.l  #0x31c4c,(%a4)
        jmp     0x31c4c.l
at_04337E:                                      | $1FD, falling_effect_c, shadowed_falling_effect
        move.w  #0x1fd,%d0
at_043382:
        bset    #6,127(%a4)
        jsr     0xe9dc.l
at_04338E:
        entrance_effect 0x41aa4, 0x6000
at_0433A0:
        entrance_effect 0x418ee, 0x6000
at_0433B2:
        move.l  #0x31c4c,(%a4)
        jmp     0x31c4c.l
at_0433BE:                                      | $1FD, rising_effect
        entrance_action 0x1fd
at_0433CE:
        entrance_effect 0x41bd2, 0x6000
at_0433E0:
        move.l  #0x31c4c,(%a4)
        jmp     0x31c4c.l
at_0433EC:                                      | $1FD, walk_off_effect
        entrance_action 0x1fd
at_0433FC:
        movea.l #0x41d3e,%a6
        move.w  #0x6000,%d7
        move.l  %a4,%d6
at_043408:
        jsr     0x126e.l
at_04340E:
        move.l  #0x31c4c,(%a4)
        jmp     0x31c4c.l
at_04341A:                                      | $1FD, thrown_catch_effect
        move.w  #0x1fd,%d0
at_04341E:
        bset    #6,127(%a4)
        jsr     0xe9dc.l
at_04342A:
        movea.l #0x41ebe,%a6
at_043430:
        move.w  #0x6000,%d7
        move.l  %a4,%d6
        jsr     0x126e.l
at_04343C:
        move.l  #0x31c4c,(%a4)
        jmp     0x31c4c.l
at_043448:                                      | $1FD, entrance_prop_object
        entrance_action 0x1fd
at_043458:
        entrance_effect 0x16670, 0x6200
at_04346A:
        move.l  #0x31c4c,(%a4)
        jmp     0x31c4c.l
at_043476:                                      | $1FD, owner_cued_release_effect
        entrance_action 0x1fd
at_043486:
        entrance_effect 0x42512, 0x6000
at_043498:
        move.l  #0x31c4c,(%a4)
at_04349E:
        jmp     0x31c4c.l
at_0434A4:                                      | $1FC, owner_cued_drop_effect
        entrance_action 0x1fc
at_0434B4:
        entrance_effect 0x42640, 0x6000
at_0434C6:
        move.l  #0x31c4c,(%a4)
        jmp     0x31c4c.l
|@ chosen 04331E 100 : the countdown handler and the entrance routines written from the steps
|@ chosen 043388 128 : the countdown handler and the entrance routines written from the steps
|@ chosen 043414 10 : the countdown handler and the entrance routines written from the steps
|@ chosen 043424 6 : the countdown handler and the entrance routines written from the steps
|@ chosen 043430 110 : the countdown handler and the entrance routines written from the steps
|@ chosen 0434A4 46 : the countdown handler and the entrance routines written from the steps
|@ inside 043384 043382
|@ decode 043384 "ORI.B #$7F,D6"
|@ inside 04340A 043408
|@ decode 04340A "ORI.B #$6E,D0"
|@ inside 043410 04340E
|@ decode 043410 "ORI.B #$4C,D3"
|@ inside 043420 04341E
|@ decode 043420 "ORI.B #$7F,D6"
|@ inside 04342C 04342A
|@ decode 04342C "ORI.B #$BE,D4"
|@ inside 0434A0 04349E
|@ decode 0434A0 "ORI.B #$4C,D3"

| The last word of entrance_type_table_b (the numbers of types 12 and 13, both 0) and
| entrance_routine_table, whose words the entries $0434E0 and $0434EE run as code: from $0434EC
| that word and the table's first word form ORI.B #$04,D0, the first long's low word MOVE.W
| A2,(A1), the other ten longs ORI.B into D4. The numbers of types 0 to 11 are the ROM's own;
| entrance_type_table_a ($0434D2) is not run.
        .section .at_0434EC,"ax"
        .word   0x0000
at_0434EE:                                      | entrance_routine_table
        .long   0x4328a, 0x432ae, 0x432d2, 0x43350, 0x4337e, 0x433be
        .long   0x433ec, 0x4341a, 0x43448, 0x43476, 0x434a4
|@ decode 0434EC "ORI.B #$04,D0"
|@ decode 0434F0 "MOVE.W A2,(A1)"
|@ decode 0434F2 "ORI.B #$AE,D4"
|@ decode 0434EE "ORI.B #$8A,D4"
|@ chosen 0434F2 40 : the order of the entrance routines after the first
