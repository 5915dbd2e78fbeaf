| play_fighter_routine_list ($04351A) plays the routine list of the fighter's type and variant
| (tables $043698 and $0436D0) with $031C72 as the handler to restore. select_routine_list_variant
| ($043546) clears the variant byte +182 and, unless the type is not 1 or 2 and bit 3 of +18
| forbids it, runs the type's variant routine (index table $04359C, routine table $0435AA), which
| sets it to 1 by the stage_number ($105626) and the pairing with the player 1 object's type
| (index table $043630, pairing tables through $043640).

        .section .at_04351A,"ax"
at_04351A:                                      | play_fighter_routine_list
        movea.l #0x43698,%a0                    | lists of list_variant 0
        tst.b   182(%a4)
        beq.s   at_04352C
        movea.l #0x436d0,%a0                    | lists of list_variant 1
at_04352C:
        moveq   #0,%d0
        move.w  16(%a4),%d0                     | type
        lsl.w   #2,%d0
        movea.l 0(%a0,%d0.w),%a0
        move.l  #0x31c72,(%a4)                  | the handler to restore
        jsr     0x4398c-0x043540(%pc)           | play_routine_list
at_043542:
        rts
|@ chosen 04351A 40 : play_fighter_routine_list written from the steps

        .section .at_043546,"ax"
at_043546:                                      | select_routine_list_variant
        clr.b   182(%a4)
        move.w  16(%a4),%d0
        andi.l  #0xffff,%d0
        cmpi.w  #1,%d0
        beq.w   at_04357C
        cmpi.w  #2,%d0
        beq.w   at_04357C
        btst    #0,0x10e003.l
        bne.w   at_04357C
        btst    #3,18(%a4)
        beq.w   at_04357C
        rts
at_04357C:                                      | list_variant_dispatch
        moveq   #0,%d2
        lea     0x4359c.l,%a1
        move.b  0(%a1,%d0.w),%d2
        beq.w   at_04359A
        lsl.w   #2,%d2
        lea     0x435aa.l,%a1
        movea.l 0(%a1,%d2.w),%a1
        jsr     (%a1)
at_04359A:
        rts
|@ chosen 043546 84 : select_routine_list_variant and list_variant_dispatch written from the steps

        .section .at_0435C2,"ax"
at_0435C2:                                      | list_variant_stage_and_pair
        cmp.w   -0x29da(%a5),%d0                | stage_number
        beq.w   at_0435CC
        rts
at_0435CC:                                      | list_variant_pair
        moveq   #0,%d2
        move.b  0x43630-0x435d0(%pc,%d0.w),%d2
        beq.s   at_0435EE
        lsl.w   #2,%d2
        movea.l 0x43640-0x435d8(%pc,%d2.w),%a1
        movea.l 148(%a4),%a3                    | player_1_object
        move.w  16(%a3),%d2
        move.b  0(%a1,%d2.w),%d3
        beq.s   at_0435EE
        move.b  #1,182(%a4)
at_0435EE:
        rts
|@ chosen 0435C2 46 : the variant routines written from the rules

        .section .at_043650,"ax"
at_043650:                                      | list_variant_stage_or_15_and_pair
        cmp.w   -0x29da(%a5),%d0
        .word   0x6700, (0x435cc-0x43656)&0xffff | beq.w list_variant_pair
        cmpi.w  #15,-0x29da(%a5)
        .word   0x6700, (0x435cc-0x43660)&0xffff | beq.w list_variant_pair
        rts
at_043664:                                      | list_variant_stage
        cmp.w   -0x29da(%a5),%d0
        beq.s   at_04366C
        rts
at_04366C:                                      | list_variant_set
        move.b  #1,182(%a4)
        rts

        .section .at_043676,"ax"
at_043676:                                      | list_variant_stage_or_11
        move.b  #1,182(%a4)
        cmp.w   -0x29da(%a5),%d0
        beq.s   at_04368E
        cmpi.w  #11,-0x29da(%a5)
        beq.s   at_04368E
        clr.b   182(%a4)
at_04368E:
        rts
|@ decode 043654 "BEQ.W $0435CC"
|@ decode 04365E "BEQ.W $0435CC"
|@ chosen 043650 36 : the variant routines written from the rules
|@ chosen 043676 26 : the variant routine written from the rule
