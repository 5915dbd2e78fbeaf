| The air attack starts: action, move number and attack pattern from bits 21-22 of the attack
| bits (bit 22 picks the second pattern, bit 21 alone the third), then the move sound, a random
| voice and the move class, and one of two airborne handler families: a request window of 8
| passes while bit 4 or 5 of the animation flags is set, then the fall handler, which applies
| gravity, lands at $038C8A and (family a) ends the attack in the air at the end of the animation.
| Task block: handler +0, action +96, holder/anim flags +106 +126, object_flags +127,
| direction bytes +128 +129 +130, input_counter +164, move_timer +166, +167, hit bytes +168 +169,
| move_class +173, closing bytes +175 +183, move number +180, +182, +186, +187, attack_bits +190,
| attack pattern +194, attack data +198, +202, +206.

        .include "../48_fighter_behaviour_1/fighter_steps.inc"
        .include "../48_fighter_behaviour_1/far_branches.inc"

| One air attack start (108 bytes): action a1, move m1, pattern p1; with bit 21 or 22 of the
| attack bits action a2, move m2, pattern p2, or p3 when bit 22 is clear; then set_object_action.
        .macro  air_attack_start a1, m1, p1, a2, m2, p2, p3
        move.w  #\a1,%d0
        move.b  #\m1,0xb4(%a4)                  | move number
        clr.b   0xa9(%a4)
        clr.b   0xa8(%a4)
        move.l  #\p1,0xc2(%a4)                  | attack pattern
        clr.l   0xc6(%a4)
        move.l  0xbe(%a4),%d1                   | attack_bits
        andi.l  #0x00600000,%d1
        beq.w   1f
        move.w  #\a2,%d0
        move.b  #\m2,0xb4(%a4)
        clr.b   0xa9(%a4)
        clr.b   0xa8(%a4)
        move.l  #\p2,0xc2(%a4)
        clr.l   0xc6(%a4)
        btst    #6,0xbf(%a4)
        bne.w   1f
        move.l  #\p3,0xc2(%a4)
        clr.l   0xc6(%a4)
1:      bset    #6,0x7f(%a4)
        jsr     0xe9dc.l                        | set_object_action
        .endm

        .section .at_038D78,"ax"
at_038D78:                                      | start_air_attack_038d78
        air_attack_start 0x70, 13, 0x00800000, 0x76, 17, 0x00080000, 0x00008000
at_038DE4:
        bra.w   at_038F3C
|@ chosen 038D9A 2 : the AND's opcode: ANDI.L or AND.L #, both six bytes
at_038DE8:                                      | start_air_attack_038de8
        air_attack_start 0x73, 15, 0x00200000, 0x79, 19, 0x00020000, 0x00002000
at_038E54:
        bra.w   at_038F3C
|@ chosen 038E0A 2 : the AND's opcode, as at $038D9A

        .section .at_038E5A,"ax"
at_038E5A:                                      | start_air_attack_038e5a
        air_attack_start 0x72, 14, 0x00400000, 0x78, 18, 0x00040000, 0x00004000
at_038EC6:
        .word   0x6000, (0x39044-0x38ec8)&0xffff | bra.w tail b
|@ decode 038EC6 "BRA.W $039044"
|@ chosen 038E7C 2 : the AND's opcode, as at $038D9A

        .section .at_038ECC,"ax"
at_038ECC:                                      | start_air_attack_038ecc
        air_attack_start 0x75, 16, 0x00100000, 0x7b, 20, 0x00010000, 0x00001000
at_038F38:
        bra.w   at_039044
|@ chosen 038EEE 2 : the AND's opcode, as at $038D9A

at_038F3C:                                      | tail a
        jsr     0x710fa.l                       | queue_move_sound
at_038F42:
        jsr     0x6fa4e.l                       | queue_random_move_voice
at_038F48:
        clr.b   0xb6(%a4)
        jsr     0x36736.l                       | set_move_class_from_table
at_038F52:
        cmpi.b  #2,0xad(%a4)                    | move class 2 opens the request window
        bne.w   at_038F9A
        move.b  #8,0xa6(%a4)
        move.l  #0x38f68,(%a4)
at_038F68:                                      | air_attack_window_handler_a
        btst    #5,0x7e(%a4)
        bne.w   1f
        btst    #4,0x7e(%a4)
        beq.w   at_038FA0
1:      jsr     0x448a8.l                       | get_action_request
at_038F82:
        beq.s   1f
        jsr     0x311dc.l                       | lookup_move_for_request
at_038F8A:
        bne.s   1f
        jmp     0x448c2.l                       | run_request_routine
1:      subq.b  #1,0xa6(%a4)
        bcc.w   at_038FA0
at_038F9A:
        move.l  #0x38fa0,(%a4)
at_038FA0:                                      | air_attack_fall_handler_a
        jsr     0xefce.l                        | gravity_step
at_038FA6:
        tst.l   %d0
        bcc_far 0x6f00, 0x38c8a, 0x38fa8        | ble.w the landing
|@ decode 038FA8 "BLE.W $038C8A"
        btst    #7,0x7e(%a4)
        bne.w   at_038FD0
        jsr     0xea14.l                        | update_fighter_object
at_038FBC:
        jsr     0x31120.l                       | add_object_to_hit_list
at_038FC2:
        end_of_frame_test_short
at_038FD0:                                      | the attack ends in the air
        jsr     0x3116a.l                       | clear_attack_state
at_038FD6:
        clr.b   0xce(%a4)
        clr.b   0xad(%a4)
        clr.b   0xa9(%a4)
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
        move.w  0x60(%a4),%d0                   | the next action
        addq.w  #1,%d0
at_039016:
        bset    #6,0x7f(%a4)
|@ inside 039018 039016
|@ decode 039018 "ORI.B #$7F,D6"
        jsr     0xe9dc.l                        | set_object_action
at_039022:
        move.l  #0x38c2c,(%a4)                  | request_poll_38c2c
        jsr     0xea14.l                        | update_fighter_object
at_03902E:
        jsr     0x31120.l                       | add_object_to_hit_list
at_039034:
        end_of_frame_test_short

        .section .at_039044,"ax"
at_039044:                                      | tail b
        jsr     0x710fa.l                       | queue_move_sound
at_03904A:
        jsr     0x6fa4e.l                       | queue_random_move_voice
at_039050:
        jsr     0x36736.l                       | set_move_class_from_table
at_039056:
        cmpi.b  #3,0xad(%a4)
        beq.w   1f
        cmpi.b  #2,0xad(%a4)
        bne.w   at_0390C6
        btst    #3,0x6a(%a4)
        bne.w   at_0390C6
1:      move.b  #8,0xa6(%a4)
        move.l  #0x39080,(%a4)
at_039080:                                      | air_attack_window_handler_b
        cmpi.b  #3,0xad(%a4)
        beq.w   1f
        btst    #3,0x6a(%a4)
        bne.w   at_0390C6
1:      btst    #5,0x7e(%a4)
        bne.w   1f
        btst    #4,0x7e(%a4)
        beq.w   at_0390CC
1:      jsr     0x448a8.l                       | get_action_request
at_0390AE:
        beq.s   1f
        jsr     0x311dc.l                       | lookup_move_for_request
at_0390B6:
        bne.s   1f
        jmp     0x448c2.l                       | run_request_routine
1:      subq.b  #1,0xa6(%a4)
        bcc.w   at_0390CC
at_0390C6:
        move.l  #0x390cc,(%a4)
at_0390CC:                                      | air_attack_fall_handler_b
        jsr     0xefce.l                        | gravity_step
at_0390D2:
        tst.l   %d0
        bcc_far 0x6f00, 0x38c8a, 0x390d4        | ble.w the landing
|@ decode 0390D4 "BLE.W $038C8A"
        btst    #7,0x7e(%a4)
        beq.s   1f
        jsr     0x3116a.l                       | clear_attack_state
at_0390E6:
1:      jsr     0xea14.l                        | update_fighter_object
at_0390EC:
        jsr     0x31120.l                       | add_object_to_hit_list
at_0390F2:
        end_of_frame_test_short
|@ chosen 038F8A 16 : the request check's BNE over the JMP, the countdown and its BCC: a short and a word branch in either order, or SUBI.B with two short ones
|@ chosen 038FC2 20 : the frame test and the call of clear_attack_state: TST.B with BNE.S and JSR abs.l, or a word branch or CMPI.B with a four-byte call
|@ chosen 039034 14 : the frame test, with room for its sixteen-byte forms before $039044
|@ chosen 0390B6 16 : the request check's BNE over the JMP, the countdown and its BCC, as at $038F8A
|@ chosen 0390DE 8 : the BEQ over the call of clear_attack_state: BEQ.S with JSR abs.l, or BEQ.W with a four-byte call
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 038D7E 1 ignored : the unused high byte of the byte immediate word
|@ chosen 038DAA 1 ignored : the unused high byte of the byte immediate word
|@ chosen 038DC4 1 ignored : the unused high byte of the bit number word
|@ chosen 038DDA 1 ignored : the unused high byte of the bit number word
|@ chosen 038DEE 1 ignored : the unused high byte of the byte immediate word
|@ chosen 038E1A 1 ignored : the unused high byte of the byte immediate word
|@ chosen 038E34 1 ignored : the unused high byte of the bit number word
|@ chosen 038E4A 1 ignored : the unused high byte of the bit number word
|@ chosen 038E60 1 ignored : the unused high byte of the byte immediate word
|@ chosen 038E8C 1 ignored : the unused high byte of the byte immediate word
|@ chosen 038EA6 1 ignored : the unused high byte of the bit number word
|@ chosen 038EBC 1 ignored : the unused high byte of the bit number word
|@ chosen 038ED2 1 ignored : the unused high byte of the byte immediate word
|@ chosen 038EFE 1 ignored : the unused high byte of the byte immediate word
|@ chosen 038F18 1 ignored : the unused high byte of the bit number word
|@ chosen 038F2E 1 ignored : the unused high byte of the bit number word
|@ chosen 038F54 1 ignored : the unused high byte of the byte immediate word
|@ chosen 038F5E 1 ignored : the unused high byte of the byte immediate word
|@ chosen 038F6A 1 ignored : the unused high byte of the bit number word
|@ chosen 038F74 1 ignored : the unused high byte of the bit number word
|@ chosen 038FAE 1 ignored : the unused high byte of the bit number word
|@ chosen 038FEC 1 ignored : the unused high byte of the byte immediate word
|@ chosen 039058 1 ignored : the unused high byte of the byte immediate word
|@ chosen 039062 1 ignored : the unused high byte of the byte immediate word
|@ chosen 03906C 1 ignored : the unused high byte of the bit number word
|@ chosen 039082 1 ignored : the unused high byte of the byte immediate word
|@ chosen 03908C 1 ignored : the unused high byte of the bit number word
|@ chosen 0390A0 1 ignored : the unused high byte of the bit number word
|@ chosen 0390DA 1 ignored : the unused high byte of the bit number word
|@ chosen 0390FA 1 ignored : the unused high byte of the byte immediate word
