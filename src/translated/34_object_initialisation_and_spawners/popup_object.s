| The pop-up object hides for 0, 128, 256 or 384 frames (plus one), then appears at a random
| even X and height, plays action 7 once while drawn every frame, and hides again.

        .section .at_0126A2,"ax"
at_0126A2:                                      | popup_object_create
        lea     0x133b6-0x126a4(%pc),%a0        | popup_object_record
        jsr     0x121c0-0x126a8(%pc)            | init_object_from_record
at_0126AA:                                      | popup_object_restart
        jsr     0x72e80.l                       | random_byte
at_0126B0:
        andi.w  #6,%d0
        lsl.w   #6,%d0
        move.w  %d0,22(%a4)                     | countdown
        move.l  #0x126c2,(%a4)                  | popup_object_wait
        rts
at_0126C2:                                      | popup_object_wait
        subq.w  #1,22(%a4)
        bcs.w   at_0126CC
        rts
at_0126CC:
        jsr     0x72e76.l                       | random_nibble
at_0126D2:
        add.w   %d0,%d0
        move.w  %d0,40(%a4)                     | height word
        move.l  #0x126e0,(%a4)                  | popup_object_appear
        rts
at_0126E0:                                      | popup_object_appear
        jsr     0x72e80.l                       | random_byte
at_0126E6:
        add.w   %d0,%d0
        move.w  %d0,32(%a4)                     | X word
        andi.w  #1,%d0
        addi.w  #7,%d0                          | always 7: D0 is even here
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_012700:
        move.l  #0x12706,(%a4)                  | popup_object_handler
at_012706:                                      | popup_object_handler
        jsr     0xe9f8.l                        | update_object
at_01270C:
        jsr     0x24ee.l                        | add_object_to_display_list
at_012712:
        btst    #7,126(%a4)                     | animation ended?
        beq.s   1f
        move.l  #0x126aa,(%a4)                  | popup_object_restart
1:      rts
|@ words 0126B0 0240 0006 ED48 3940 0016 28BC 0001 26C2 4E75
|@ words 0126C2 536C 0016 6500 0004 4E75 4EB9 0007 2E76
|@ words 0126E6 D040 3940 0020 0240 0001 0640 0007 08EC 0006 007F 4EB9 0000 E9DC 28BC 0001 2706
|@ inside 012704 012700
|@ decode 012704 "MOVE.L D6,-(A3)"
|@ chosen 0126B0 6 : ANDI.W for the mask and LSL.W for the shift (AND.W #imm and ASL.W are as long)
|@ chosen 0126C2 8 : SUBQ on the count and a word branch (SUBI with a short one is as long)
|@ chosen 0126EC 8 : ANDI.W and ADDI.W for the action (AND.W and ADD.W #imm are as long)
|@ chosen 0126F4 4 : BSET for bit 6 (ORI.B #$40 takes as long and is as long)
|@ chosen 012712 16 : BTST #7, a short branch over the store, and the RTS
