| The steering of block 7's steered attacks and the closing phase both of them end in.
| halt_and_recover: the attack cleared (set_attack_pointer $80000000), the ten motion longs
| cleared, action $B5; its event bit 0 of +110 queues the fighter type's sound once, and the
| end of the animation hands the fighter to return_to_neutral. halt_and_recover_b9 is the same
| closing phase for action $B9.
| load_steer_record points A1 at a 12-byte record {acceleration, deceleration, top speed} at
| $0507B8 + byte +167; steer_dispatch picks steer_brake, steer_push_positive or
| steer_push_negative by the direction code in the low four bits of D7, which change vel_x and
| the steering state in byte +182 (0 still, 1 toward positive X, 2 toward negative X).
| Task block: handler +0, vel_x +52, the motion longs, action_flags +110, anim_flags +126,
| object_flags +127, routine_list_timer +167, bytes +175/+183, +182.
| Services: set_attack_pointer $031186, set_object_action $00E9DC, queue_object_type_sound
| $071AEC, update_fighter_object $00EA14, add_object_to_hit_list $031120, return_to_neutral
| $0456E6.

        .section .at_050642,"ax"
at_050642:                                      | halt_and_recover
        move.l  #0x80000000,%d0
        jsr     0x31186.l                       | set_attack_pointer
at_05064E:
        clr.l   76(%a4)
        clr.l   80(%a4)
        clr.l   216(%a4)
        clr.l   220(%a4)
        clr.l   52(%a4)
        clr.l   56(%a4)
        clr.l   60(%a4)
        clr.l   40(%a4)
        clr.l   68(%a4)
        clr.l   72(%a4)
        move.w  #0xb5,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_050686:
        move.l  #0x0005068C,(%a4)
at_05068C:                                      | halt_and_recover_event_handler
        bclr    #0,110(%a4)
        beq.s   at_0506A0
        jsr     0x71aec.l                       | queue_object_type_sound
at_05069A:
        move.l  #0x000506A0,(%a4)
at_0506A0:                                      | halt_and_recover_handler
        btst    #7,126(%a4)
        beq.s   at_0506AE
        jmp     0x456e6.l                       | return_to_neutral
at_0506AE:
        jsr     0xea14.l                        | update_fighter_object
at_0506B4:
        jsr     0x31120.l                       | add_object_to_hit_list
at_0506BA:
        tst.b   175(%a4)
        bne.s   at_0506C6
        move.b  #1,183(%a4)
at_0506C6:
        rts
at_0506C8:                                      | load_steer_record
        moveq   #0,%d7
        move.b  167(%a4),%d7
at_0506CE:
        lea     0x507b8.l,%a1                   | steer_records
        adda.l  %d7,%a1
        rts
at_0506D8:                                      | steer_dispatch
        moveq   #0,%d0
        andi.w  #0x000f,%d7
        .word   0x103b, 0x7012                  | move.b steer_direction_table(%pc,%d7.w),%d0
|@ decode 0506DE "MOVE.B $12(PC,D7.W),D0"            | $0506E0 + $12 = $0506F2
        add.w   %d0,%d0
        add.w   %d0,%d0
        lea     at_050702(%pc),%a0
        adda.l  %d0,%a0
        movea.l (%a0),%a0
        jsr     (%a0)
at_0506F0:
        rts
| steer_direction_table at $0506F2: its bytes for codes 0 to 13 come from the ROM.

| The direction table's bytes for codes 14 and 15, then steer_routine_table.
        .section .at_050700,"ax"
        .word   0x0000
at_050702:
        .long   0x00050710, 0x00050750, 0x00050782
|@ decode 050700 "ORI.B #5,D0"
|@ decode 050704 "BTST D3,(A0)"
|@ decode 050702 "ORI.B #$10,D5"
|@ decode 050706 "ORI.B #$50,D5"
|@ decode 050708 "BCHG D3,(A0)"
|@ decode 05070A "ORI.B #$82,D5"

        .section .at_050710,"ax"
at_050710:                                      | steer_brake
        moveq   #0,%d0
        move.b  182(%a4),%d0
        beq.w   at_050732
        cmpi.b  #1,%d0
        beq.w   at_050726
        bra.w   at_050734
at_050726:                                      | braking from a positive speed
        move.l  4(%a1),%d0
|@ inside 050728 050726
|@ decode 050728 "ORI.B #$AC,D4"
        sub.l   %d0,52(%a4)
|@ inside 05072C 05072A
|@ decode 05072C "ORI.B #0,18(A4,D0.W)"
        ble.w   at_050742
at_050732:
        rts
at_050734:                                      | braking from a negative speed
        move.l  4(%a1),%d0
        add.l   %d0,52(%a4)
        bge.w   at_050742
        rts
at_050742:                                      | the speed has reached or crossed zero
        move.l  #0,52(%a4)
        clr.b   182(%a4)
        rts

at_050750:                                      | steer_push_positive
        moveq   #0,%d1
        move.b  182(%a4),%d1
        beq.w   at_050766
        cmpi.b  #1,%d1
        beq.w   at_050766
        bra.w   at_050734                       | moving the other way: brake first
at_050766:
        move.b  #1,182(%a4)
        move.l  (%a1),%d0
        add.l   %d0,52(%a4)
        move.l  8(%a1),%d1
        cmp.l   52(%a4),%d1
        bge.s   at_050780
        move.l  %d1,52(%a4)                     | held at the top speed
at_050780:
        rts
at_050782:                                      | steer_push_negative
        moveq   #0,%d0
at_050784:
        move.b  182(%a4),%d1
        beq.w   at_050798
        cmpi.b  #2,%d1
        beq.w   at_050798
        bra.w   at_050726                       | moving the other way: brake first
at_050798:
        move.b  #2,182(%a4)
        move.l  (%a1),%d0
        sub.l   %d0,52(%a4)
        move.l  8(%a1),%d1
        neg.l   %d1
        cmp.l   52(%a4),%d1
        ble.s   at_0507B4
        move.l  %d1,52(%a4)                     | held at the top speed
at_0507B4:
        rts

| The closing phase of action $B9: its start, then handlers that repeat those of
| halt_and_recover. The code in front of $050984 is not known.
        .section .at_050984,"ax"
        move.w  #0xb9,%d0
|@ inside 050986 050984
|@ decode 050986 "ORI.L #$08EC0006,$007F4EB9.L"
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
|@ inside 050990 05098E
|@ decode 050990 "ORI.B #$DC,D0"
        move.l  #0x0005099A,(%a4)
at_05099A:                                      | halt_and_recover_b9_event_handler
        bclr    #0,110(%a4)
        beq.s   at_0509AE
        jsr     0x71aec.l                       | queue_object_type_sound
at_0509A8:
        move.l  #0x000509AE,(%a4)
at_0509AE:                                      | halt_and_recover_b9_handler
        btst    #7,126(%a4)
        beq.s   at_0509BC
        jmp     0x456e6.l                       | return_to_neutral
at_0509BC:
        jsr     0xea14.l                        | update_fighter_object
at_0509C2:
        jsr     0x31120.l                       | add_object_to_hit_list
at_0509C8:
        tst.b   175(%a4)
        bne.s   at_0509D4
        move.b  #1,183(%a4)
at_0509D4:
        rts

|@ chosen 0506A0 8 : BTST #7 with BEQ.S over the JMP, against TST.B with BPL.W
|@ chosen 0506C2 1 ignored : the unused high byte of the byte move's immediate word
|@ chosen 0506C8 2 : MOVEQ #0 against CLR.L for the zero extension
|@ chosen 0506CE 8 : LEA abs.l and ADDA.L D7, against MOVEA.L # or MOVEA.L D7 with ADDA.L #
|@ chosen 0506D8 6 : MOVEQ #0 against CLR.L, ANDI.W #$F against AND.W #$F
|@ chosen 050710 22 : the test of the state: MOVEQ #0, MOVE.B, BEQ.W, CMPI.B #1, BEQ.W and BRA.W
|@ chosen 05073C 6 : BGE.W over the RTS, against BLT.S to an RTS
|@ chosen 050742 12 : MOVE.L #0 and CLR.B, against CLR.L with MOVE.B #0
|@ chosen 050750 22 : the test of the state: MOVEQ #0, MOVE.B, BEQ.W, CMPI.B #1, BEQ.W and BRA.W
|@ chosen 050766 26 : MOVE.B #1, MOVE.L (A1), ADD.L, MOVE.L 8(A1), CMP.L, BGE.S and MOVE.L for the push and its limit
|@ chosen 050782 2 : MOVEQ #0 against CLR.L
|@ chosen 050788 16 : the test of the state: BEQ.W, CMPI.B #2, BEQ.W and BRA.W
|@ chosen 050798 28 : MOVE.B #2, MOVE.L (A1), SUB.L, MOVE.L 8(A1), NEG.L, CMP.L, BLE.S and MOVE.L for the push and its limit
|@ chosen 0509AE 8 : BTST #7 with BEQ.S over the JMP, against TST.B with BPL.W
|@ chosen 0509D0 1 ignored : the unused high byte of the byte move's immediate word

|@ chosen 05067C 1 ignored : the unused high byte of the bit number word
|@ chosen 05068E 1 ignored : the unused high byte of the bit number word
