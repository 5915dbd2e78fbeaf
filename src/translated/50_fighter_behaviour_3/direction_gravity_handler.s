| The direction and gravity state: the request check, the stick direction through the direction
| tables, a change of direction or facing handed to the air-move call at $0388CC or the table step
| at $0388DE, the codes 6 and 8 handed to $0393CA, one gravity step with the landing at $038C8A,
| and with direction code 0 the reset of the move bytes, action $012D and handler $038C2C.
| Task block: handler +0, direction bytes +128 +129 +130, input_counter +164, +167, +169,
| +173, closing bytes +175 +183, +182, +186, +187, +202, +206.

        .include "../48_fighter_behaviour_1/fighter_steps.inc"
        .include "../48_fighter_behaviour_1/far_branches.inc"

        .section .at_039404,"ax"
at_039404:                                      | direction_gravity_handler
        jsr     0x448a8.l                       | get_action_request
at_03940A:
        beq.s   1f
        jsr     0x311dc.l                       | lookup_move_for_request
at_039412:
        bne.s   1f
        jmp     0x448c2.l                       | run_request_routine
1:      jsr     0x31e9a.l                       | read_object_slot_bytes
at_039420:
        bsr_far 0x38952, 0x39420                | facing_table_pointer
at_039424:
        bsr_far 0x38864, 0x39424                | fighter_lookup_389aa
at_039428:
        bcc_far 0x6600, 0x388cc, 0x39428        | bne.w the air-move call
        bsr_far 0x38912, 0x3942c                | set_direction_bytes_by_facing_b
at_039430:
        bcc_far 0x6600, 0x388de, 0x39430        | bne.w the table step
        cmpi.b  #0,%d0
        beq.w   at_039472
        cmpi.b  #6,%d0
        bcc_far 0x6700, 0x393ca, 0x39440        | beq.w the hand-over
        cmpi.b  #8,%d0
        bcc_far 0x6700, 0x393ca, 0x39448
        jsr     0xefce.l                        | gravity_step
at_039452:
        tst.l   %d0
        bcc_far 0x6f00, 0x38c8a, 0x39454        | ble.w the landing
        jsr     0xea14.l                        | update_fighter_object
at_03945E:
        jsr     0x31120.l                       | add_object_to_hit_list
at_039464:
        end_of_frame_test_short
at_039472:
        jsr     0x3116a.l                       | clear_attack_state
at_039478:
        clr.b   0xce(%a4)
        clr.b   0xad(%a4)
        clr.b   0xa9(%a4)
        clr.b   0x80(%a4)
        clr.b   0x81(%a4)
        clr.b   0x82(%a4)
        move.b  #0xff,0x80(%a4)
        clr.b   0xad(%a4)
        clr.b   0xa9(%a4)
        clr.w   0xa4(%a4)
        clr.b   0xb6(%a4)
        clr.b   0xba(%a4)
        clr.b   0xa7(%a4)
        clr.b   0xbb(%a4)
        clr.l   0xca(%a4)
        move.w  #0x012d,%d0
        bset    #6,0x7f(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_0394C6:
        move.l  #0x38c2c,(%a4)                  | request_poll_38c2c
        jsr     0xea14.l                        | update_fighter_object
at_0394D2:
        jsr     0x31120.l                       | add_object_to_hit_list
at_0394D8:
        end_of_frame_test_short
|@ decode 039420 "BSR.W $038952"
|@ decode 039424 "BSR.W $038864"
|@ decode 039428 "BNE.W $0388CC"
|@ decode 03942C "BSR.W $038912"
|@ decode 039430 "BNE.W $0388DE"
|@ decode 039434 "CMPI.B #$0,D0"
|@ decode 03943C "CMPI.B #$6,D0"
|@ decode 039440 "BEQ.W $0393CA"
|@ decode 039444 "CMPI.B #$8,D0"
|@ decode 039448 "BEQ.W $0393CA"
|@ decode 039454 "BLE.W $038C8A"
|@ decode 0394B6 "MOVE.W #$12D,D0"
|@ decode 0394C6 "MOVE.L #$38C2C,(A4)"
|@ cycles 039414 12
|@ cycles 039404 20

| What this state relies on in the bytes that the third jump's source places: the request polls,
| the landing and the hand-over at $0393CA.
|@ decode 038C2C "JSR $448A8.L"
|@ cycles 038C2C 20
|@ decode 038CE4 "JSR $448A8.L"
|@ cycles 038CE4 20
|@ decode 038C8A "CLR.L $44(A4)"
|@ decode 038C8E "CLR.L $48(A4)"
|@ decode 038C92 "CLR.L $34(A4)"
|@ decode 038C96 "CLR.L $3C(A4)"
|@ decode 038C9A "CLR.L $28(A4)"
|@ decode 038C9E "JSR $3116A.L"
|@ decode 0393BE "CLR.B $AA(A4)"
|@ decode 0393C2 "MOVE.L #$20,$CA(A4)"
|@ decode 0393CA "BTST #5,$CD(A4)"
|@ decode 0393D0 "BEQ.W $0393DE"
|@ decode 0393D4 "MOVE.L #$39404,(A4)"
|@ decode 0393DA "BSR.W $0328AE"
|@ decode 0393DE "JSR $EFCE.L"
|@ decode 0393FC "MOVE.B #$1,$B7(A4)"
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 039436 1 ignored : the unused high byte of the byte immediate word
|@ chosen 03943E 1 ignored : the unused high byte of the byte immediate word
|@ chosen 039446 1 ignored : the unused high byte of the byte immediate word
|@ chosen 03946C 1 ignored : the unused high byte of the byte immediate word
|@ chosen 039492 1 ignored : the unused high byte of the byte immediate word
|@ chosen 0394BC 1 ignored : the unused high byte of the bit number word
|@ chosen 0394E0 1 ignored : the unused high byte of the byte immediate word
