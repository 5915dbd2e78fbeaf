| The object at the grabbing fighter's +152 during the grab (handed $04EF70): attached at row
| $1B of the offset table with bit 0 of the owner's +112, +117 := $84 and action $09. The end of
| that animation hands the object at its own +148 over to grab_stage_1_reaction and starts the
| second stage (+117 := 0, action $65), whose end hands it over to grab_stage_2_reaction and
| goes on to the launch ($04F00A: handler $04F024, +160 := 2).
| Task block: handler +0, +112, +117, +126, +127, +148, +160, +188; the owner's +112; +12 of the
| object at +148.
| Services: reset_motion_and_attach_to_owner $04693C, set_object_action $00E9DC,
| update_fighter_object $00EA14, add_object_to_hit_list $031120.

        .include "block_6_steps.inc"

        .section .at_04EF70,"ax"
at_04EF70:                                      | attached
        move.w  #0x001b,188(%a4)                | the offset row
        jsr     0x4693c.l                       | reset_motion_and_attach_to_owner
at_04EF7C:
        move.b  112(%a3),112(%a4)
        andi.b  #1,112(%a4)
        move.b  #0x84,117(%a4)
        action_change 0x0009
at_04EF9E:
        move.l  #0x0004efa4,(%a4)
at_04EFA4:                                      | the first stage
        btst    #7,126(%a4)
        beq.w   at_04EFC6
        movea.l 148(%a4),%a3
        hand_over 0x0003d316                    | grab_stage_1_reaction
        move.l  #0x0004efd4,(%a4)
at_04EFC6:
        jsr     0xea14.l                        | update_fighter_object
at_04EFCC:
        jsr     0x31120.l                       | add_object_to_hit_list
at_04EFD2:
        rts
at_04EFD4:                                      | the second stage
        clr.b   117(%a4)
        action_change 0x0065
at_04EFE8:
        move.l  #0x0004efee,(%a4)
at_04EFEE:
        btst    #7,126(%a4)
        beq.w   at_04F016
        movea.l 148(%a4),%a3
        hand_over 0x0003d344                    | grab_stage_2_reaction
at_04F00A:                                      | on to the launch
        move.l  #0x0004f024,(%a4)
        move.b  #0x02,160(%a4)
at_04F016:
        jsr     0xea14.l                        | update_fighter_object
|@ decode 04EF70 "MOVE.W #$001B,$BC(A4)"
|@ cycles 04EF70 16
|@ decode 04EF76 "JSR $04693C.L"
|@ path 04EF76 to exit = 20 1
|@ decode 04EF7C "MOVE.B $70(A3),$70(A4)"
|@ cycles 04EF7C 20
|@ decode 04EF82 "ANDI.B #$01,$70(A4)"
|@ cycles 04EF82 20
|@ decode 04EF88 "MOVE.B #$84,$75(A4)"
|@ cycles 04EF88 16
|@ decode 04EF8E "MOVE.W #$0009,D0"
|@ cycles 04EF8E 8
|@ cycles 04EF92 20
|@ path 04EF98 to exit = 20 1
|@ decode 04EF9E "MOVE.L #$0004EFA4,(A4)"
|@ cycles 04EF9E 20
|@ decode 04EFA4 "BTST #7,$7E(A4)"
|@ cycles 04EFA4 16
|@ path 04EFAA t to exit = 30 2
|@ decode 04EFAE "MOVEA.L $94(A4),A3"
|@ path 04EFAA n to 04EFC6 = 92 5
|@ decode 04EFB2 "MOVE.L #$0003D316,$C(A3)"
|@ cycles 04EFB2 24
|@ decode 04EFBA "BSET #7,$C(A3)"
|@ cycles 04EFBA 20
|@ decode 04EFC0 "MOVE.L #$0004EFD4,(A4)"
|@ cycles 04EFC0 20
|@ path 04EFC6 to exit = 20 1
|@ path 04EFCC to exit = 20 1
|@ path 04EFD2 to exit = 16 1
|@ decode 04EFD4 "CLR.B $75(A4)"
|@ cycles 04EFD4 16
|@ decode 04EFD8 "MOVE.W #$0065,D0"
|@ path 04EFD8 to 04EFE2 = 28 2
|@ path 04EFE2 to exit = 20 1
|@ decode 04EFE8 "MOVE.L #$0004EFEE,(A4)"
|@ cycles 04EFE8 20
|@ cycles 04EFEE 16
|@ path 04EFF4 t to exit = 30 2
|@ decode 04EFF8 "MOVEA.L $94(A4),A3"
|@ cycles 04EFF8 16
|@ decode 04EFFC "MOVE.L #$0003D344,$C(A3)"
|@ cycles 04EFFC 24
|@ decode 04F004 "BSET #7,$C(A3)"
|@ cycles 04F004 20
|@ decode 04F00A "MOVE.L #$0004F024,(A4)"
|@ cycles 04F00A 20
|@ decode 04F010 "MOVE.B #$02,$A0(A4)"
|@ cycles 04F010 16
|@ decode 04F016 "JSR $00EA14.L"
|@ path 04F016 to exit = 20 1

|@ chosen 04EF84 1 ignored : the unused high byte of the byte immediate word
|@ chosen 04EF8A 1 ignored : the unused high byte of the byte immediate word
|@ chosen 04EFA6 1 ignored : the unused high byte of the bit number word
|@ chosen 04EFF0 1 ignored : the unused high byte of the bit number word
