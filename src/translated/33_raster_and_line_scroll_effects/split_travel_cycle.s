| The raster-split effect's travel cycle: the object speeds up forward, cruises, slows down to
| the far end, bounces and rests there, runs back the same way, rests at the near end with a
| bob that starts at the beginning of a sway wave, and starts forward again, for ever. Every
| state runs the frame chain: an optional motion call, the sway step, the display-slot step,
| the raster entry, and an optional step through the split table. A state that ends on a test
| branches over an RTS and a spare word; a handler stored before running on makes the next
| state's code do its first pass in this same pass.

        .section .at_01097E,"ax"
at_01097E:                                      | split_forward_start
        clr.w   174(%a4)                        | bounce phase
|@ words 01097E 426C 00AE
at_010982:
        move.w  #0x18c0,%d0                     | the travel sound
|@ words 010982 303C 18C0
at_010986:
        jsr     0x75302.l                       | queue_sound_command
|@ words 010986 4EB9 0007 5302
at_01098C:
        move.w  #0x0400,170(%a4)                | bounce amplitude 4.0
|@ words 01098C 397C 0400 00AA
at_010992:
        move.l  #0x00010998,(%a4)
|@ words 010992 28BC 0001 0998
at_010998:                                      | split_forward_bounce
        .word   0x6100, 0x029a                  | bsr.w $010C34: split_bounce_step
|@ words 010998 6100 029A
|@ decode 010998 "BSR.W $010C34"
at_01099C:
        bcc.w   at_0109A6                       | bounce still running
|@ words 01099C 6400 0008
at_0109A0:
        move.l  #0x000109a6,(%a4)
|@ words 0109A0 28BC 0001 09A6
at_0109A6:                                      | split_forward_speed_up
        .word   0x6100, 0x030c                  | bsr.w $010CB4: split_accelerate
|@ words 0109A6 6100 030C
|@ decode 0109A6 "BSR.W $010CB4"
at_0109AA:
        .word   0x6100, 0x0378                  | bsr.w $010D24: split_sway_step
|@ words 0109AA 6100 0378
|@ decode 0109AA "BSR.W $010D24"
at_0109AE:
        .word   0x6100, 0xf8c6                  | bsr.w $010276: display_slot_step
|@ words 0109AE 6100 F8C6
|@ decode 0109AE "BSR.W $010276"
at_0109B2:
        .word   0x6100, 0x0412                  | bsr.w $010DC6: fill_raster_entry
|@ words 0109B2 6100 0412
|@ decode 0109B2 "BSR.W $010DC6"
at_0109B6:
        .word   0x6100, 0x02a6                  | bsr.w $010C5E: split_table_next
|@ words 0109B6 6100 02A6
|@ decode 0109B6 "BSR.W $010C5E"
at_0109BA:
        cmpi.l  #0x6000,152(%a4)                | cruising speed reached?
|@ words 0109BA 0CAC 0000 6000 0098
at_0109C2:
        bge.s   at_0109C8
|@ words 0109C2 6C04
at_0109C4:
        rts
|@ words 0109C4 4E75
at_0109C6:
        nop
|@ words 0109C6 4E71
at_0109C8:
        move.w  #3120,172(%a4)                  | first cruise length in frames
|@ words 0109C8 397C 0C30 00AC
at_0109CE:
        move.l  #0x00010a2e,(%a4)               | split_forward_cruise
|@ words 0109CE 28BC 0001 0A2E
at_0109D4:
        rts
|@ words 0109D4 4E75

at_0109D6:                                      | split_forward_restart
        clr.w   174(%a4)
|@ words 0109D6 426C 00AE
at_0109DA:
        move.w  #0x18c0,%d0
|@ words 0109DA 303C 18C0
at_0109DE:
        jsr     0x75302.l                       | queue_sound_command
|@ words 0109DE 4EB9 0007 5302
at_0109E4:
        move.w  #0x0400,170(%a4)
|@ words 0109E4 397C 0400 00AA
at_0109EA:
        move.l  #0x000109f0,(%a4)
|@ words 0109EA 28BC 0001 09F0
at_0109F0:                                      | split_forward_restart_bounce
        .word   0x6100, 0x0242                  | bsr.w $010C34: split_bounce_step
|@ words 0109F0 6100 0242
|@ decode 0109F0 "BSR.W $010C34"
at_0109F4:
        bcc.w   at_0109FE
|@ words 0109F4 6400 0008
at_0109F8:
        move.l  #0x000109fe,(%a4)
|@ words 0109F8 28BC 0001 09FE
at_0109FE:                                      | split_forward_restart_speed_up
        .word   0x6100, 0x02b4                  | bsr.w $010CB4: split_accelerate
|@ words 0109FE 6100 02B4
|@ decode 0109FE "BSR.W $010CB4"
at_010A02:
        .word   0x6100, 0x0320                  | bsr.w $010D24: split_sway_step
|@ words 010A02 6100 0320
|@ decode 010A02 "BSR.W $010D24"
at_010A06:
        .word   0x6100, 0xf86e                  | bsr.w $010276: display_slot_step
|@ words 010A06 6100 F86E
|@ decode 010A06 "BSR.W $010276"
at_010A0A:
        .word   0x6100, 0x03ba                  | bsr.w $010DC6: fill_raster_entry
|@ words 010A0A 6100 03BA
|@ decode 010A0A "BSR.W $010DC6"
at_010A0E:
        .word   0x6100, 0x024e                  | bsr.w $010C5E: split_table_next
|@ words 010A0E 6100 024E
|@ decode 010A0E "BSR.W $010C5E"
at_010A12:
        cmpi.l  #0x6000,152(%a4)
|@ words 010A12 0CAC 0000 6000 0098
at_010A1A:
        bge.s   at_010A20
|@ words 010A1A 6C04
at_010A1C:
        rts
|@ words 010A1C 4E75
at_010A1E:
        nop
|@ words 010A1E 4E71
at_010A20:
        move.w  #2620,172(%a4)                  | later cruises are shorter
|@ words 010A20 397C 0A3C 00AC
at_010A26:
        move.l  #0x00010a2e,(%a4)               | split_forward_cruise
|@ words 010A26 28BC 0001 0A2E
at_010A2C:
        rts
|@ words 010A2C 4E75

at_010A2E:                                      | split_forward_cruise
        .word   0x6100, 0x0296                  | bsr.w $010CC6: split_move
|@ words 010A2E 6100 0296
|@ decode 010A2E "BSR.W $010CC6"
at_010A32:
        .word   0x6100, 0x02f0                  | bsr.w $010D24: split_sway_step
|@ words 010A32 6100 02F0
|@ decode 010A32 "BSR.W $010D24"
at_010A36:
        .word   0x6100, 0xf83e                  | bsr.w $010276: display_slot_step
|@ words 010A36 6100 F83E
|@ decode 010A36 "BSR.W $010276"
at_010A3A:
        .word   0x6100, 0x038a                  | bsr.w $010DC6: fill_raster_entry
|@ words 010A3A 6100 038A
|@ decode 010A3A "BSR.W $010DC6"
at_010A3E:
        .word   0x6100, 0x021e                  | bsr.w $010C5E: split_table_next
|@ words 010A3E 6100 021E
|@ decode 010A3E "BSR.W $010C5E"
at_010A42:
        subq.w  #1,172(%a4)                     | cruise countdown
|@ words 010A42 536C 00AC
at_010A46:
        bcs.s   at_010A4C
|@ words 010A46 6504
at_010A48:
        rts
|@ words 010A48 4E75
at_010A4A:
        nop
|@ words 010A4A 4E71
at_010A4C:
        move.l  #-0x80,156(%a4)                 | brake
|@ words 010A4C 297C FFFF FF80 009C
at_010A54:
        move.l  #0x00010a5e,(%a4)               | split_forward_slow_down
|@ words 010A54 28BC 0001 0A5E
at_010A5A:
        rts
|@ words 010A5A 4E75
at_010A5C:
        nop
|@ words 010A5C 4E71

at_010A5E:                                      | split_forward_slow_down
        .word   0x6100, 0x0254                  | bsr.w $010CB4: split_accelerate
|@ words 010A5E 6100 0254
|@ decode 010A5E "BSR.W $010CB4"
at_010A62:
        .word   0x6100, 0x02c0                  | bsr.w $010D24: split_sway_step
|@ words 010A62 6100 02C0
|@ decode 010A62 "BSR.W $010D24"
at_010A66:
        .word   0x6100, 0xf80e                  | bsr.w $010276: display_slot_step
|@ words 010A66 6100 F80E
|@ decode 010A66 "BSR.W $010276"
at_010A6A:
        .word   0x6100, 0x035a                  | bsr.w $010DC6: fill_raster_entry
|@ words 010A6A 6100 035A
|@ decode 010A6A "BSR.W $010DC6"
at_010A6E:
        .word   0x6100, 0x01ee                  | bsr.w $010C5E: split_table_next
|@ words 010A6E 6100 01EE
|@ decode 010A6E "BSR.W $010C5E"
at_010A72:
        cmpi.w  #1216,144(%a4)                  | far end reached?
|@ words 010A72 0C6C 04C0 0090
at_010A78:
        bge.s   at_010A7E
|@ words 010A78 6C04
at_010A7A:
        rts
|@ words 010A7A 4E75
at_010A7C:
        nop
|@ words 010A7C 4E71
at_010A7E:
        clr.l   152(%a4)                        | stopped
|@ words 010A7E 42AC 0098
at_010A82:
        clr.w   160(%a4)                        | sway state 0
|@ words 010A82 426C 00A0
at_010A86:
        move.w  #1200,172(%a4)                  | far stop and rest, in frames
|@ words 010A86 397C 04B0 00AC
at_010A8C:
        clr.w   174(%a4)
|@ words 010A8C 426C 00AE
at_010A90:
        move.l  #0x00010a98,(%a4)               | split_far_stop
|@ words 010A90 28BC 0001 0A98
at_010A96:
        rts
|@ words 010A96 4E75

at_010A98:                                      | split_far_stop
        addi.b  #16,174(%a4)                    | one sixteenth turn per frame
|@ words 010A98 062C 0010 00AE
at_010A9E:
        bmi.w   at_010ABC                       | half a turn: the stop bounce is over
|@ words 010A9E 6B00 001C
at_010AA2:
        move.b  174(%a4),%d1
|@ words 010AA2 122C 00AE
at_010AA6:
        move.l  #0x00080000,%d0                 | 8 lines
|@ words 010AA6 203C 0008 0000
at_010AAC:
        jsr     0x72b90.l                       | multiply_by_sine
|@ words 010AAC 4EB9 0007 2B90
at_010AB2:
        swap    %d0
|@ words 010AB2 4840
at_010AB4:
        move.w  %d0,72(%a4)                     | bounce offset, whole lines
|@ words 010AB4 3940 0048
at_010AB8:
        bra.w   at_010ADA
|@ words 010AB8 6000 0020
at_010ABC:
        clr.w   174(%a4)
|@ words 010ABC 426C 00AE
at_010AC0:
        move.w  #0x0400,170(%a4)
|@ words 010AC0 397C 0400 00AA
at_010AC6:
        move.l  #0x00010acc,(%a4)               | split_far_rest_bounce
|@ words 010AC6 28BC 0001 0ACC
at_010ACC:                                      | split_far_rest_bounce
        .word   0x6100, 0x0166                  | bsr.w $010C34: split_bounce_step
|@ words 010ACC 6100 0166
|@ decode 010ACC "BSR.W $010C34"
at_010AD0:
        bcc.w   at_010ADA
|@ words 010AD0 6400 0008
at_010AD4:
        move.l  #0x00010ada,(%a4)               | split_far_rest
|@ words 010AD4 28BC 0001 0ADA
at_010ADA:                                      | split_far_rest
        .word   0x6100, 0x0248                  | bsr.w $010D24: split_sway_step
|@ words 010ADA 6100 0248
|@ decode 010ADA "BSR.W $010D24"
at_010ADE:
        .word   0x6100, 0xf796                  | bsr.w $010276: display_slot_step
|@ words 010ADE 6100 F796
|@ decode 010ADE "BSR.W $010276"
at_010AE2:
        .word   0x6100, 0x02e2                  | bsr.w $010DC6: fill_raster_entry
|@ words 010AE2 6100 02E2
|@ decode 010AE2 "BSR.W $010DC6"
at_010AE6:
        subq.w  #1,172(%a4)                     | rest countdown
|@ words 010AE6 536C 00AC
at_010AEA:
        bcs.s   at_010AF0
|@ words 010AEA 6504
at_010AEC:
        rts
|@ words 010AEC 4E75
at_010AEE:
        nop
|@ words 010AEE 4E71
at_010AF0:
        move.l  #-0x2000,152(%a4)               | start backward
|@ words 010AF0 297C FFFF E000 0098
at_010AF8:
        move.l  #-0x40,156(%a4)
|@ words 010AF8 297C FFFF FFC0 009C
at_010B00:
        move.w  #3,160(%a4)                     | sway state 3
|@ words 010B00 397C 0003 00A0
at_010B06:
        move.l  #0x00010b0e,(%a4)               | split_back_start
|@ words 010B06 28BC 0001 0B0E
at_010B0C:
        rts
|@ words 010B0C 4E75

at_010B0E:                                      | split_back_start
        move.w  #0x0400,170(%a4)
|@ words 010B0E 397C 0400 00AA
at_010B14:
        clr.w   174(%a4)
|@ words 010B14 426C 00AE
at_010B18:
        move.l  #0x00010b1e,(%a4)
|@ words 010B18 28BC 0001 0B1E
at_010B1E:                                      | split_back_bounce
        .word   0x6100, 0x0114                  | bsr.w $010C34: split_bounce_step
|@ words 010B1E 6100 0114
|@ decode 010B1E "BSR.W $010C34"
at_010B22:
        bcc.w   at_010B2C
|@ words 010B22 6400 0008
at_010B26:
        move.l  #0x00010b2c,(%a4)
|@ words 010B26 28BC 0001 0B2C
at_010B2C:                                      | split_back_speed_up
        .word   0x6100, 0x0186                  | bsr.w $010CB4: split_accelerate
|@ words 010B2C 6100 0186
|@ decode 010B2C "BSR.W $010CB4"
at_010B30:
        .word   0x6100, 0x01f2                  | bsr.w $010D24: split_sway_step
|@ words 010B30 6100 01F2
|@ decode 010B30 "BSR.W $010D24"
at_010B34:
        .word   0x6100, 0xf740                  | bsr.w $010276: display_slot_step
|@ words 010B34 6100 F740
|@ decode 010B34 "BSR.W $010276"
at_010B38:
        .word   0x6100, 0x028c                  | bsr.w $010DC6: fill_raster_entry
|@ words 010B38 6100 028C
|@ decode 010B38 "BSR.W $010DC6"
at_010B3C:
        .word   0x6100, 0x013e                  | bsr.w $010C7C: split_table_previous
|@ words 010B3C 6100 013E
|@ decode 010B3C "BSR.W $010C7C"
at_010B40:
        cmpi.l  #-0x6000,152(%a4)
|@ words 010B40 0CAC FFFF A000 0098
at_010B48:
        ble.s   at_010B4E
|@ words 010B48 6F04
at_010B4A:
        rts
|@ words 010B4A 4E75
at_010B4C:
        nop
|@ words 010B4C 4E71
at_010B4E:
        move.w  #2620,172(%a4)
|@ words 010B4E 397C 0A3C 00AC
at_010B54:
        move.l  #0x00010b5c,(%a4)               | split_back_cruise
|@ words 010B54 28BC 0001 0B5C
at_010B5A:
        rts
|@ words 010B5A 4E75

at_010B5C:                                      | split_back_cruise
        .word   0x6100, 0x0168                  | bsr.w $010CC6: split_move
|@ words 010B5C 6100 0168
|@ decode 010B5C "BSR.W $010CC6"
at_010B60:
        .word   0x6100, 0x01c2                  | bsr.w $010D24: split_sway_step
|@ words 010B60 6100 01C2
|@ decode 010B60 "BSR.W $010D24"
at_010B64:
        .word   0x6100, 0xf710                  | bsr.w $010276: display_slot_step
|@ words 010B64 6100 F710
|@ decode 010B64 "BSR.W $010276"
at_010B68:
        .word   0x6100, 0x025c                  | bsr.w $010DC6: fill_raster_entry
|@ words 010B68 6100 025C
|@ decode 010B68 "BSR.W $010DC6"
at_010B6C:
        .word   0x6100, 0x010e                  | bsr.w $010C7C: split_table_previous
|@ words 010B6C 6100 010E
|@ decode 010B6C "BSR.W $010C7C"
at_010B70:
        subq.w  #1,172(%a4)
|@ words 010B70 536C 00AC
at_010B74:
        bcs.s   at_010B7A
|@ words 010B74 6504
at_010B76:
        rts
|@ words 010B76 4E75
at_010B78:
        nop
|@ words 010B78 4E71
at_010B7A:
        move.l  #0x80,156(%a4)                  | brake
|@ words 010B7A 297C 0000 0080 009C
at_010B82:
        move.l  #0x00010b8a,(%a4)               | split_back_slow_down
|@ words 010B82 28BC 0001 0B8A
at_010B88:
        rts
|@ words 010B88 4E75

at_010B8A:                                      | split_back_slow_down
        .word   0x6100, 0x0128                  | bsr.w $010CB4: split_accelerate
|@ words 010B8A 6100 0128
|@ decode 010B8A "BSR.W $010CB4"
at_010B8E:
        .word   0x6100, 0x0194                  | bsr.w $010D24: split_sway_step
|@ words 010B8E 6100 0194
|@ decode 010B8E "BSR.W $010D24"
at_010B92:
        .word   0x6100, 0xf6e2                  | bsr.w $010276: display_slot_step
|@ words 010B92 6100 F6E2
|@ decode 010B92 "BSR.W $010276"
at_010B96:
        .word   0x6100, 0x022e                  | bsr.w $010DC6: fill_raster_entry
|@ words 010B96 6100 022E
|@ decode 010B96 "BSR.W $010DC6"
at_010B9A:
        .word   0x6100, 0x00e0                  | bsr.w $010C7C: split_table_previous
|@ words 010B9A 6100 00E0
|@ decode 010B9A "BSR.W $010C7C"
at_010B9E:
        cmpi.w  #144,144(%a4)                   | near end reached?
|@ words 010B9E 0C6C 0090 0090
at_010BA4:
        ble.s   at_010BAA
|@ words 010BA4 6F04
at_010BA6:
        rts
|@ words 010BA6 4E75
at_010BA8:
        nop
|@ words 010BA8 4E71
at_010BAA:
        move.l  144(%a4),148(%a4)               | the bob's centre
|@ words 010BAA 296C 0090 0094
at_010BB0:
        clr.l   152(%a4)
|@ words 010BB0 42AC 0098
at_010BB4:
        clr.w   160(%a4)
|@ words 010BB4 426C 00A0
at_010BB8:
        move.w  #600,172(%a4)                   | near rest, in frames
|@ words 010BB8 397C 0258 00AC
at_010BBE:
        move.l  #0x00010bc6,(%a4)               | split_near_rest_start
|@ words 010BBE 28BC 0001 0BC6
at_010BC4:
        rts
|@ words 010BC4 4E75

at_010BC6:                                      | split_near_rest_start
        move.w  #0x18c0,%d0
|@ words 010BC6 303C 18C0
at_010BCA:
        jsr     0x75302.l                       | queue_sound_command
|@ words 010BCA 4EB9 0007 5302
at_010BD0:
        move.w  #0x0400,170(%a4)
|@ words 010BD0 397C 0400 00AA
at_010BD6:
        clr.w   174(%a4)
|@ words 010BD6 426C 00AE
at_010BDA:
        move.l  #0x00010be0,(%a4)
|@ words 010BDA 28BC 0001 0BE0
at_010BE0:                                      | split_near_rest_bounce
        .word   0x6100, 0x0052                  | bsr.w $010C34: split_bounce_step
|@ words 010BE0 6100 0052
|@ decode 010BE0 "BSR.W $010C34"
at_010BE4:
        bcc.w   at_010BEE
|@ words 010BE4 6400 0008
at_010BE8:
        move.l  #0x00010bee,(%a4)
|@ words 010BE8 28BC 0001 0BEE
at_010BEE:                                      | split_near_rest_wait
        move.l  136(%a4),%d1                    | sway phase at the start of a wave?
|@ words 010BEE 222C 0088
at_010BF2:
        bne.w   at_010C00
|@ words 010BF2 6600 000C
at_010BF6:
        move.l  #0x00010bfc,(%a4)
|@ words 010BF6 28BC 0001 0BFC
at_010BFC:                                      | split_near_rest_bob
        .word   0x6100, 0x00d2                  | bsr.w $010CD0: split_bob
|@ words 010BFC 6100 00D2
|@ decode 010BFC "BSR.W $010CD0"
at_010C00:
        .word   0x6100, 0x0122                  | bsr.w $010D24: split_sway_step
|@ words 010C00 6100 0122
|@ decode 010C00 "BSR.W $010D24"
at_010C04:
        .word   0x6100, 0xf670                  | bsr.w $010276: display_slot_step
|@ words 010C04 6100 F670
|@ decode 010C04 "BSR.W $010276"
at_010C08:
        .word   0x6100, 0x01bc                  | bsr.w $010DC6: fill_raster_entry
|@ words 010C08 6100 01BC
|@ decode 010C08 "BSR.W $010DC6"
at_010C0C:
        subq.w  #1,172(%a4)
|@ words 010C0C 536C 00AC
at_010C10:
        bcs.s   at_010C16
|@ words 010C10 6504
at_010C12:
        rts
|@ words 010C12 4E75
at_010C14:
        nop
|@ words 010C14 4E71
at_010C16:
        move.l  #0x2000,152(%a4)                | start forward again
|@ words 010C16 297C 0000 2000 0098
at_010C1E:
        move.l  #0x40,156(%a4)
|@ words 010C1E 297C 0000 0040 009C
at_010C26:
        move.w  #2,160(%a4)                     | sway state 2
|@ words 010C26 397C 0002 00A0
at_010C2C:
        move.l  #0x000109d6,(%a4)               | split_forward_restart
|@ words 010C2C 28BC 0001 09D6
at_010C32:
        rts
|@ words 010C32 4E75



| Entries inside instructions: the words from each decode as the instructions below until they
| fall back onto the code above.
|@ inside 0109B8 0109B6
|@ decode 0109B8 "ANDI.L #$0CAC0000,-(A6)"
|@ decode 0109BE "BRA.W $010A58"
|@ inside 010A58 010A54
|@ decode 010A58 "EORI.W #$4E75,(A6)+"
|@ inside 0109C0 0109BA
|@ decode 0109C0 "ORI.L #$6C044E75,(A0)+"
|@ inside 0109D8 0109D6
|@ decode 0109D8 "ORI.L #$303C18C0,$4EB9(A6)"
|@ inside 0109E0 0109DE
|@ decode 0109E0 "ORI.B #$02,D7"
|@ inside 0109E6 0109E4
|@ decode 0109E6 "SUBI.B #$AA,D0"
|@ inside 010A04 010A02
|@ decode 010A04 "BTST D1,-(A0)"
|@ inside 010A22 010A20
|@ decode 010A22 "EORI #$AC,CCR"
|@ inside 010A56 010A54
|@ decode 010A56 "ORI.B #$5E,D1"
|@ inside 010A80 010A7E
|@ decode 010A80 "ORI.L #$426C00A0,(A0)+"
|@ inside 010A8A 010A86
|@ decode 010A8A "ORI.L #$426C00AE,$28BC(A4)"
|@ inside 010A92 010A90
|@ decode 010A92 "ORI.B #$98,D1"
|@ inside 010A9C 010A98
|@ decode 010A9C "ORI.L #$6B00001C,$122C(A6)"
|@ inside 010AA4 010AA2
|@ decode 010AA4 "ORI.L #$203C0008,$0(A6)"
|@ inside 010ABA 010AB8
|@ decode 010ABA "ORI.B #$6C,-(A0)"
|@ inside 010ABE 010ABC
|@ decode 010ABE "ORI.L #$397C0400,$AA(A6)"
|@ inside 010AC2 010AC0
|@ decode 010AC2 "SUBI.B #$AA,D0"
|@ inside 010AC4 010AC0
|@ decode 010AC4 "ORI.L #$28BC0001,$ACC(A2)"
|@ inside 010B04 010B00
|@ decode 010B04 "ORI.L #$28BC0001,-(A0)"
|@ inside 010B0A 010B06
|@ decode 010B0A "MOVEP.W $4E75(A6),D5"
|@ inside 010B08 010B06
|@ decode 010B08 "ORI.B #$0E,D1"
|@ inside 010B56 010B54
|@ decode 010B56 "ORI.B #$5C,D1"
|@ inside 010BBA 010BB8
|@ decode 010BBA "ANDI.W #$AC,(A0)+"
|@ inside 010BBC 010BB8
|@ decode 010BBC "ORI.L #$28BC0001,$BC6(A4)"
|@ inside 010BF8 010BF6
|@ decode 010BF8 "ORI.B #$FC,D1"
|@ inside 010C02 010C00
|@ decode 010C02 "BTST D0,-(A2)"
|@ inside 010C1A 010C16
|@ decode 010C1A "MOVE.L D0,D0"
|@ inside 010C1C 010C16
|@ decode 010C1C "ORI.L #$297C0000,(A0)+"
|@ inside 010C22 010C1E
|@ decode 010C22 "ORI.W #$9C,D0"
|@ inside 010C2A 010C26
|@ decode 010C2A "ORI.L #$28BC0001,-(A0)"
|@ inside 010C30 010C2C
|@ decode 010C30 "BSET D4,(A6)"

|@ chosen 0109C6 2 : the spare word after the rts that a test branches over; a nop, as it changes nothing
|@ chosen 010A1E 2 : the spare word after the rts that a test branches over; a nop, as it changes nothing
|@ chosen 010A4A 2 : the spare word after the rts that a test branches over; a nop, as it changes nothing
|@ chosen 010A5C 2 : the spare word after the rts that ends the cruise switch; a nop, as it changes nothing
|@ chosen 010A7C 2 : the spare word after the rts that a test branches over; a nop, as it changes nothing
|@ chosen 010AB2 6 : the upper word of the product stored as swap and a word move, which fill the six bytes up to the branch
|@ chosen 010AEE 2 : the spare word after the rts that a test branches over; a nop, as it changes nothing
|@ chosen 010B4C 2 : the spare word after the rts that a test branches over; a nop, as it changes nothing
|@ chosen 010B78 2 : the spare word after the rts that a test branches over; a nop, as it changes nothing
|@ chosen 010BA8 2 : the spare word after the rts that a test branches over; a nop, as it changes nothing
|@ chosen 010C14 2 : the spare word after the rts that a test branches over; a nop, as it changes nothing
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 010A9A 1 ignored : the unused high byte of the byte immediate word
