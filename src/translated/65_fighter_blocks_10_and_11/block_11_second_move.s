| Block 11's second move: the opening $CE (hit code 98, attack data $00004000), $CF with the
| effect $0410CE, $D0 (hit code 99) with the effect $041168 and $D1, in which an action request
| of 1 latches the follow-up that starts at the frame marked by bit 3 of byte +106: the hold $C5
| (hit code 100). The hold's test and the throw go on in the code from $055584.
| Task block: handler +0, +106, action_flags +110, anim_flags +126, object_flags +127,
| action_request +161, +168, +169, +175, hit_code +180, +182, +183.
        .include "fighter_steps.inc"

        .section .at_055366,"ax"
at_055366:                                      | move start, $CE
        jsr     0x45628.l                       | reset_fighter_action
at_05536C:
        move.l  #0x4000,%d7
        jsr     0x31196.l                       | set_attack_data
at_055378:
        hit_code 98
        start_action 0xce
at_055396:
        move.l  #0x5539c,(%a4)
at_05539C:                                      | action $CE
        btst    #7,126(%a4)
        bne.w   .Lend_ce
        jsr     0xea14.l                        | update_fighter_object
at_0553AC:
        jsr     0x31120.l                       | add_object_to_hit_list
at_0553B2:
        exit_steps
.Lend_ce:
        queue_sound 0x1a21
at_0553CA:
        start_action 0xcf
at_0553DA:
        create_effect 0x410ce                   | HB_EFCT
at_0553EC:
        move.l  #0x553f2,(%a4)
at_0553F2:                                      | action $CF
        btst    #5,126(%a4)                     | go on
        bne.w   .Lto_d0
        btst    #4,126(%a4)                     | the chance has passed
        beq.s   at_05540A
        move.l  #0x5540a,(%a4)
at_05540A:                                      | action $CF, chance closed
        bclr    #1,110(%a4)
        beq.w   at_05541E
at_055414:
        queue_sound 0x1c79
at_05541E:
        btst    #7,126(%a4)
        beq.s   .Lstep_cf
        jmp     0x456e6.l                       | end_fighter_move
.Lstep_cf:
        jsr     0xea14.l                        | update_fighter_object
at_055432:
        jsr     0x31120.l                       | add_object_to_hit_list
at_055438:
        exit_steps
.Lto_d0:
        queue_sound 0x1a21
at_055450:
        hit_code 99
        start_action 0xd0
at_05546E:
        create_effect 0x41168                   | HB_EFCT
at_055480:
        move.l  #0x55486,(%a4)
at_055486:                                      | action $D0
        btst    #5,126(%a4)                     | go on
        bne.w   .Lto_d1
        btst    #4,126(%a4)                     | the chance has passed
        beq.s   at_05549E
        move.l  #0x5549e,(%a4)
at_05549E:                                      | action $D0, chance closed
        bclr    #1,110(%a4)
        beq.w   at_0554B2
        queue_sound 0x1c78
at_0554B2:
        btst    #7,126(%a4)
        beq.s   .Lstep_d0
        jmp     0x456e6.l                       | end_fighter_move
.Lstep_d0:
        jsr     0xea14.l                        | update_fighter_object
at_0554C6:
        jsr     0x31120.l                       | add_object_to_hit_list
at_0554CC:
        exit_steps
.Lto_d1:
        clr.b   182(%a4)                        | follow-up latch
        clr.b   161(%a4)                        | action_request
        start_action 0xd1
at_0554F2:
        move.l  #0x554f8,(%a4)
at_0554F8:                                      | action $D1, window open
        cmpi.b  #1,161(%a4)                     | action_request
        bne.w   at_05550E
        move.b  #1,182(%a4)
        move.l  #0x5550e,(%a4)
at_05550E:                                      | action $D1, request seen
        btst    #3,106(%a4)                     | the deciding frame
        beq.s   at_055524
        tst.b   182(%a4)
        bne.w   .Lfollow_up
        move.l  #0x55524,(%a4)
at_055524:                                      | action $D1, window closed
        bclr    #1,110(%a4)
        beq.w   at_055538
        queue_sound 0x1ad9
at_055538:
        btst    #7,126(%a4)
        beq.s   .Lstep_d1
        jmp     0x456e6.l                       | end_fighter_move
.Lstep_d1:
        jsr     0xea14.l                        | update_fighter_object
at_05554C:
        jsr     0x31120.l                       | add_object_to_hit_list
at_055552:
        exit_steps
.Lfollow_up:
        hit_code 100
        start_action 0xc5                       | the hold
at_05557E:
        move.l  #0x55584,(%a4)

| Bytes chosen: the rest is fixed by the room between the stated addresses.
|@ chosen 0553DA 2 : LEA abs.l against MOVEA.L # for A6 (the opcode word)
|@ chosen 0553F8 12 : BNE.W to the bit-5 step with BEQ.S over the store, against BNE.S with BEQ.W
|@ chosen 05541E 8 : BTST #7 with BEQ.S over the JMP, against TST.B with BPL.W
|@ chosen 05546E 2 : LEA abs.l against MOVEA.L # for A6 (the opcode word)
|@ chosen 05548C 12 : BNE.W to the bit-5 step with BEQ.S over the store, against BNE.S with BEQ.W
|@ chosen 0554B2 8 : BTST #7 with BEQ.S over the JMP, against TST.B with BPL.W
|@ chosen 055514 10 : BEQ.S, TST.B and BNE.W to the follow-up, against BEQ.W with BNE.S or BEQ.S, CMPI.B #0 and BNE.S
|@ chosen 055538 8 : BTST #7 with BEQ.S over the JMP, against TST.B with BPL.W

|@ chosen 05538A 4 : bit 6 set by BSET rather than ORI.B #$40
|@ chosen 0553CE 4 : bit 6 set by BSET rather than ORI.B #$40
|@ chosen 055462 4 : bit 6 set by BSET rather than ORI.B #$40
|@ chosen 0554E6 4 : bit 6 set by BSET rather than ORI.B #$40
|@ chosen 055572 4 : bit 6 set by BSET rather than ORI.B #$40

|@ chosen 05539E 1 ignored : the unused high byte of the bit number word
|@ chosen 0553F4 1 ignored : the unused high byte of the bit number word
|@ chosen 05540C 1 ignored : the unused high byte of the bit number word
|@ chosen 055488 1 ignored : the unused high byte of the bit number word
|@ chosen 0554A0 1 ignored : the unused high byte of the bit number word
|@ chosen 0554FA 1 ignored : the unused high byte of the byte immediate word
|@ chosen 055504 1 ignored : the unused high byte of the byte immediate word
|@ chosen 055510 1 ignored : the unused high byte of the bit number word
|@ chosen 055526 1 ignored : the unused high byte of the bit number word
