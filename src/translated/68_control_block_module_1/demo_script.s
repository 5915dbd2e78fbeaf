| The demonstration script player: each call plays one frame of a side's script of 8-byte
| records (opcode, special, pad byte, hold, frames, marker; $FE walks to a fixed place, $FD
| prints a caption, $FF ends), writing a virtual pad byte into the fighter's pad record.
| A0 = the script, A1 = the fighter, A2 = the side's state in the controller (record_index +0,
| countdown +1, pad_byte +2, hold +3, walking +4, captions_off +5), A4 = the controller.
| Fighter: slot_index +19, pos_x +32, player_index +136, state_override +214 and its argument
| +215. Globals: object_slot_table $1041AA, scroll_x $100A20, caption_length_limit $10E050.
| Services: queue_fill_blank $001A00, start_screen_message $022BCC, queue_encoded_string
| $001A2C.

        .macro  write_pad mask, offset
        moveq   #0,%d2
        move.b  %d0,%d1
        andi.b  #\mask,%d1
        move.b  19(%a1),%d2                     | slot_index
        lsl.w   #2,%d2
        lea     0x1041aa.l,%a3                  | object_slot_table
        adda.w  %d2,%a3
        move.b  %d1,\offset(%a3)
        rts
        .endm

        .section .at_059AD8,"ax"
at_059AD8:                                      | demo_script_step
        moveq   #0,%d0
        moveq   #0,%d1
        tst.b   4(%a2)                          | walking
        bne.w   at_059BB8
        subq.b  #1,1(%a2)                       | countdown
        bhi.w   at_059B26                       | the record goes on
at_059AEC:                                      | record fetch
        move.b  (%a2),%d1                       | record_index
        lsl.w   #3,%d1
        adda.w  %d1,%a0
        move.b  (%a0)+,%d0                      | opcode
        bra.w   at_059B46
at_059AF8:                                      | a normal record
        move.b  (%a0)+,%d0                      | special
        beq.s   1f
        bsr.w   at_059C1A                       | set_demo_state_override
at_059B00:
1:      move.b  (%a0)+,%d0
        move.b  %d0,2(%a2)                      | pad_byte
        bsr.w   at_059C28                       | write_demo_pad_directions
at_059B0A:
        bsr.w   at_059C42                       | write_demo_pad_buttons
at_059B0E:
        move.b  (%a0)+,3(%a2)                   | hold
        move.b  (%a0)+,1(%a2)                   | countdown
        addq.b  #1,(%a2)                        | record_index
        move.b  (%a0),%d1                       | marker
        tst.b   %d1
        beq.w   at_059B24
at_059B20:                                      | set_demo_marker
        move.b  %d1,144(%a4)                    | demo_marker
at_059B24:
        rts

at_059B26:                                      | the frames of a record after its fetch
        tst.b   3(%a2)                          | hold
        ble.w   at_059B40
        move.b  2(%a2),%d0                      | pad_byte
        bsr.w   at_059C28                       | write_demo_pad_directions
at_059B36:
        bsr.w   at_059C42                       | write_demo_pad_buttons
at_059B3A:
        subq.b  #1,3(%a2)
        rts
at_059B40:                                      | released
        clr.b   %d0
        bra.w   at_059C10                       | apply_demo_pad

at_059B46:                                      | the opcodes
        cmpi.b  #0xff,%d0
        beq.s   at_059B76
        cmpi.b  #0xfd,%d0
        beq.w   at_059B78
        cmpi.b  #0xfe,%d0
        bne.w   at_059AF8
        move.b  #1,4(%a2)                       | a walk: walking
        addq.l  #1,%a0
        move.b  (%a0)+,%d0
        move.b  %d0,2(%a2)                      | pad_byte
        bsr.w   at_059C28                       | write_demo_pad_directions
at_059B6E:
        addq.l  #1,%a0
        move.b  (%a0)+,1(%a2)                   | countdown
        rts
at_059B76:                                      | the end record
        rts

at_059B78:                                      | a caption
        moveq   #0,%d7
        move.b  (%a0)+,%d7                      | the message
        move.b  (%a0)+,1(%a2)                   | countdown
        addq.b  #1,(%a2)                        | record_index
        tst.b   5(%a2)                          | captions_off
        bne.w   at_059BB6
        move.w  #0x1f,%d1
        move.w  #5,%d2
        move.w  #0x7084,%d3
        jsr     0x1a00.l                        | queue_fill_blank
at_059B9C:
        moveq   #5,%d6
        move.l  %a2,-(%a7)
        jsr     0x22bcc.l                       | start_screen_message
at_059BA6:
        move.w  0x6050(%a5),%d1                 | caption_length_limit
        move.w  #0x7084,%d3
        jsr     0x1a2c.l                        | queue_encoded_string
at_059BB4:
        movea.l (%a7)+,%a2
at_059BB6:
        rts

at_059BB8:                                      | a walk goes on
        subq.b  #1,1(%a2)                       | countdown
        bhi.w   1f
        addq.b  #1,(%a2)                        | record_index
        move.b  #0,4(%a2)                       | walking
        bra.w   at_059AEC
1:      move.l  0x100a20.l,%d0                  | scroll_x
        move.b  136(%a1),%d1                    | player_index
        bne.w   2f
        addi.l  #0x780000,%d0
        cmp.l   32(%a1),%d0                     | pos_x
        bgt.w   3f
        bra.w   at_059C0A
2:      addi.l  #0xc80000,%d0
        cmp.l   32(%a1),%d0
        bge.w   at_059C0A
3:      move.b  2(%a2),%d0                      | pad_byte
        bsr.w   at_059C28                       | write_demo_pad_directions
at_059C02:
        rts

        .section .at_059C0A,"ax"
at_059C0A:                                      | on the target: placed there, pad released
        move.l  %d0,32(%a1)
        clr.b   %d0
at_059C10:                                      | apply_demo_pad
        bsr.w   at_059C28
at_059C14:
        bsr.w   at_059C42
at_059C18:
        rts
at_059C1A:                                      | set_demo_state_override
        move.b  #0x10,215(%a1)                  | state_override_arg
        move.b  #0x22,214(%a1)                  | state_override
        rts
at_059C28:                                      | write_demo_pad_directions
        write_pad 0x0f, 0
at_059C42:                                      | write_demo_pad_buttons
        write_pad 0xf0, 1
at_059C5E:                                      | end_demo_script
        move.b  #0,214(%a1)                     | state_override
        move.b  #0xff,5(%a2)                    | captions_off
        rts
at_059C6C:

| Bytes that nothing fixes: the forms chosen for the described steps.
|@ chosen 059AD8 32 : the forms of the described steps
|@ chosen 059AFC 2 : the forms of the described steps
|@ chosen 059B06 2 : the forms of the described steps
|@ chosen 059B0A 2 : the forms of the described steps
|@ chosen 059B0E 18 : the forms of the described steps
|@ chosen 059B26 14 : the forms of the described steps
|@ chosen 059B36 2 : the forms of the described steps
|@ chosen 059B3A 50 : the forms of the described steps
|@ chosen 059B6E 42 : the forms of the described steps
|@ chosen 059B9E 2 : the forms of the described steps
|@ chosen 059BA6 12 : the forms of the described steps
|@ chosen 059BB8 72 : the forms of the described steps
|@ chosen 059C0E 4 : the forms of the described steps
|@ chosen 059C14 2 : the forms of the described steps
|@ chosen 059C28 2 : the forms of the described steps
|@ chosen 059C2C 2 : the forms of the described steps
|@ chosen 059C34 4 : the forms of the described steps
|@ chosen 059C42 2 : the forms of the described steps
|@ chosen 059C46 2 : the forms of the described steps
|@ chosen 059C4E 4 : the forms of the described steps

|@ chosen 059C1C 1 ignored : the unused high byte of the byte immediate word
|@ chosen 059C22 1 ignored : the unused high byte of the byte immediate word
|@ chosen 059C60 1 ignored : the unused high byte of the byte immediate word
|@ chosen 059C66 1 ignored : the unused high byte of the byte immediate word
