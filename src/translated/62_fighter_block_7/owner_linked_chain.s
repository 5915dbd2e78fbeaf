| The owner-linked chain: four handlers of an object that the set-up code in front of them has
| attached to its owner (the object at $100000 + the parent word +10). The follow phase keeps the
| object on the owner's position with the offset row of word +188 until action $B3 ends, steps
| it 64 pixels along its facing and plays $154; the step phase waits for $154's end and starts
| the hold ($155, 120 passes at the most); the stop clears the motion longs and plays $156, whose
| end hands the object to detach_and_idle. The owner ends the chain early with a non-zero byte
| +140, and the hold with action 208.
| Task block: handler +0, parent +10, pos_x +32, motion longs, facing +88, byte +117,
| anim_flags +126, object_flags +127, countdown +164, bytes +175 and +183.
| Owner: action +96, byte +140. Work RAM: scroll_block_counter $100A44 (-$75BC from A5).
| Services: copy_parent_position $046C82, offset_position_by_table $04699A, update_fighter_object
| $00EA14, add_object_to_hit_list $031120, set_object_action $00E9DC, detach_and_idle $046A70.

        .section .at_04FE56,"ax"
at_04FE56:                                      | owner_linked_follow_handler
        movea.w 0xa(%a4),%a3                    | the owner
        adda.l  #0x100000,%a3
        tst.b   0x8c(%a3)
        beq.s   at_04FE6C
        jmp     0x46a70.l                       | detach_and_idle
at_04FE6C:
        btst    #7,0x7e(%a4)
        bne.s   at_04FEA0                       | action $B3 has ended
        move.w  #4,-0x75bc(%a5)                 | scroll_block_counter
        jsr     0x46c82.l                       | copy_parent_position
at_04FE80:
        jsr     0x4699a.l                       | offset_position_by_table
at_04FE86:
        jsr     0xea14.l                        | update_fighter_object
at_04FE8C:
        jsr     0x31120.l                       | add_object_to_hit_list
at_04FE92:
        tst.b   0xaf(%a4)
        bne.s   at_04FE9E
        move.b  #1,0xb7(%a4)
at_04FE9E:
        rts
at_04FEA0:
        move.w  #0x40,%d0                       | 64 pixels, against the facing when +88 is non-zero
        tst.b   0x58(%a4)
        beq.w   at_04FEAE
        neg.w   %d0
at_04FEAE:
        add.w   %d0,0x20(%a4)                   | the integer word of pos_x
        move.w  #0x154,%d0
        bset    #6,0x7f(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_04FEC2:
        move.l  #0x0004FEC8,(%a4)
at_04FEC8:                                      | owner_linked_step_handler
        movea.w 0xa(%a4),%a3
        adda.l  #0x100000,%a3
        tst.b   0x8c(%a3)
        bne.w   at_04FF60
        btst    #7,0x7e(%a4)
        bne.s   at_04FF02                       | action $154 has ended
        move.w  #4,-0x75bc(%a5)
        jsr     0xea14.l                        | update_fighter_object
|@ inside 04FEEC 04FEE8
|@ decode 04FEEC "ROXR.B #5,D4"
at_04FEEE:
        jsr     0x31120.l                       | add_object_to_hit_list
|@ inside 04FEF0 04FEEE
|@ decode 04FEF0 "ORI.B #$20,D3"
at_04FEF4:
        tst.b   0xaf(%a4)
        bne.s   at_04FF00
        move.b  #1,0xb7(%a4)
at_04FF00:
        rts
at_04FF02:
        clr.b   0x75(%a4)
at_04FF06:
        move.w  #120,0xa4(%a4)                  | the hold's countdown
        move.w  #0x155,%d0
        bset    #6,0x7f(%a4)
        jsr     0xe9dc.l                        | set_object_action
|@ inside 04FF18 04FF16
|@ decode 04FF18 "ORI.B #$DC,D0"
at_04FF1C:
        move.l  #0x0004FF22,(%a4)
at_04FF22:                                      | owner_linked_hold_handler
        movea.w 0xa(%a4),%a3
        adda.l  #0x100000,%a3
        cmpi.w  #208,0x60(%a3)                  | the owner's action
        beq.s   at_04FF60
        tst.b   0x8c(%a3)
        bne.s   at_04FF60
        subq.w  #1,0xa4(%a4)
        bcs.s   at_04FF60                       | it was 0
        move.w  #4,-0x75bc(%a5)
        jsr     0xea14.l                        | update_fighter_object
at_04FF4C:
        jsr     0x31120.l                       | add_object_to_hit_list
at_04FF52:
        tst.b   0xaf(%a4)
        bne.s   at_04FF5E
        move.b  #1,0xb7(%a4)
at_04FF5E:
        rts
at_04FF60:                                      | owner_linked_stop
        move.b  #0x84,0x75(%a4)
        clr.l   0x4c(%a4)
        clr.l   0x50(%a4)
        clr.l   0xd8(%a4)
        clr.l   0xdc(%a4)
at_04FF76:
        clr.l   0x34(%a4)
        clr.l   0x38(%a4)
        clr.l   0x3c(%a4)
at_04FF82:
        clr.l   0x28(%a4)
        clr.l   0x44(%a4)
        clr.l   0x48(%a4)
        move.w  #0x156,%d0
        bset    #6,0x7f(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_04FF9E:
        move.l  #0x0004FFA4,(%a4)
at_04FFA4:                                      | owner_linked_end_handler
        btst    #7,0x7e(%a4)
        beq.s   at_04FFB2
        jmp     0x46a70.l                       | detach_and_idle
at_04FFB2:
        move.w  #4,-0x75bc(%a5)
        jsr     0xea14.l                        | update_fighter_object
at_04FFBE:
        jsr     0x31120.l                       | add_object_to_hit_list
at_04FFC4:
        rts

|@ chosen 04FE9A 1 ignored : the unused high byte of the byte move's immediate word
|@ chosen 04FEC8 32 : up to the first call, the owner load as the follow handler's, TST.B with BNE.W or BMI.W, CMPI.B #0 with BMI.S, BTST #7 with BNE.S or TST.B with BMI.S, and the counter store A5-relative or absolute long trade room
|@ chosen 04FEFC 1 ignored : the unused high byte of the byte move's immediate word
|@ chosen 04FF22 36 : up to the first call, the owner load as the follow handler's, and with the 8-byte one an absolute-long counter store, trade room
|@ chosen 04FF5A 1 ignored : the unused high byte of the byte move's immediate word
|@ chosen 04FF62 1 ignored : the unused high byte of the byte move's immediate word
|@ chosen 04FFA4 14 : BTST #7 with BEQ.S over the JMP and the A5-relative counter store, against TST.B with BPL.W, or TST.B with BPL.S and an absolute-long store

|@ chosen 04FE6E 1 ignored : the unused high byte of the bit number word
|@ chosen 04FEB8 1 ignored : the unused high byte of the bit number word
|@ chosen 04FF12 1 ignored : the unused high byte of the bit number word
|@ chosen 04FF94 1 ignored : the unused high byte of the bit number word
