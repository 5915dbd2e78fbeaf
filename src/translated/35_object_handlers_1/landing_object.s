| The landing object: created by the ambient spawner, it starts at the X of its record moved by
| the spawner's child offset, sinks at 0.25 a pass for 21 passes, then falls under gravity with
| sound $18C4. On landing it starts action $A9, sets scroll_block_counter to 8 with sound $18CD
| when the counter is 0, and is removed once that action's animation has ended.

        .section .at_0147AE,"ax"
at_0147AE:                                      | landing_object_create
        movea.w 10(%a4),%a3                     | the parent: the ambient spawner
        adda.l  #0x100000,%a3
        lea     0x14c6e-0x147ba(%pc),%a0        | landing_object_record
        .word   0x4eba, 0xda02                  | jsr init_object_from_record(pc)
|@ decode 0147BC "JSR -$25FE(PC)"
at_0147C0:
        move.w  #0xa8,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_0147D0:
        move.w  134(%a3),%d0                    | the spawner's child offset
        addi.w  #0x100,134(%a3)
        add.w   %d0,32(%a4)                     | X integer word
        move.l  #0xffffc000,68(%a4)             | vspeed -0.25
        clr.l   72(%a4)                         | no gravity while drifting
        move.w  #20,22(%a4)                     | countdown
        move.l  #0x147f6,(%a4)                  | landing_object_drift_handler, run at once
at_0147F6:                                      | landing_object_drift_handler
        subq.w  #1,22(%a4)
        bcc.w   at_014816
        move.l  #0x1000,72(%a4)                 | gravity from now on
        move.w  #0x18c4,%d0
        jsr     0x75302.l                       | queue_sound_command
at_014810:
        move.l  #0x14816,(%a4)                  | landing_object_fall_handler
at_014816:                                      | landing_object_fall_handler
        jsr     0xefce.l                        | gravity_step
at_01481C:
        tst.l   %d0                             | still above the ground?
        ble.w   at_014830
        jsr     0xe9f8.l                        | update_object
at_014828:
        jsr     0x24ee.l                        | add_object_to_display_list
at_01482E:
        rts
at_014830:                                      | landed
        clr.l   60(%a4)                         | vel_height
        move.w  #0xa9,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_014844:
        move.l  #0x14862,(%a4)                  | landing_object_rest_handler
        tst.w   -0x75bc(%a5)                    | scroll_block_counter
        bne.w   at_014862
        move.w  #8,-0x75bc(%a5)
        move.w  #0x18cd,%d0
        jsr     0x75302.l                       | queue_sound_command, returning into the rest step
at_014862:                                      | landing_object_rest_handler
        btst    #7,126(%a4)                     | animation ended?
        .word   0x6600, 0x019e                  | bne.w to the shared remove at $014A08
|@ decode 014868 "BNE.W $014A08"
        jsr     0xe9f8.l                        | update_object
at_014872:
        jsr     0x24ee.l                        | add_object_to_display_list
at_014878:
        rts
|@ chosen 0147AE 10 : the parent block as MOVEA.W 10(A4),A3 then ADDA.L #$100000 (MOVEA.L #$100000 then ADDA.W 10(A4) is as long)
|@ chosen 0147BC 2 : the init call's opcode: JSR (d16,PC) rather than BSR.W (same length and time)
|@ chosen 0147C4 4 : BSET #6 rather than ORI.B #$40 (same length and time)
|@ chosen 0147F6 8 : the drift's decrement and test: SUBQ.W with BCC.W to the fall step (SUBI.W with BCC.S is as long up to $0147FE)
|@ chosen 01481C 12 : the landing test: TST.L D0 with BLE.W and JSR abs.L (CMPI.L #0 with BLE.S and a PC-relative call fill the room to $014828 as well)
|@ chosen 014838 4 : BSET #6 rather than ORI.B #$40 (same length and time)
|@ chosen 01484A 14 : the counter test and store: TST.W and MOVE.W off A5 with BNE.W (an absolute TST.W with BNE.S, or an absolute MOVE.W with BNE.S, fill the room to $014858 as well)
|@ chosen 01486A 2 : the displacement to the shared removal placed at $014A08 (the rest step ends at $01487A with no room for its own)
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 014864 1 ignored : the unused high byte of the bit number word
