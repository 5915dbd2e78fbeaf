| growing_effect: starts on its owner raised by 128, queues sound $1A3A, starts action $0102 and
| grows its scale by $1010 a frame while its frame data keeps bit 3 of +106; then its scale
| stays $FFFF until its animation ends. Its own record lies right after its code.
| Task block: handler +0, pos_x +32, height +40, the motion longs, facing_flags +88, frame
| data byte +106, byte +112, scale +114, anim_flags +126, object_flags +127; the owner's +200.
| Services: init_object_from_record $0121C0, copy_parent_position $046C82,
| queue_sound_command $075302, set_object_action $00E9DC, update_object $00E9F8,
| add_object_to_display_list $0024EE, end_effect $03EC5A.
| Two readings differ and the code follows one of each:
| - With bit 7 of the owner's +200 set, byte +112 is left as the start-up left it. This type's
|   description says it keeps the value from the init record; init_object_from_record reads no
|   +112 from a record and clears the byte, so it holds 0, and that is what the code leaves.
| - A growth pass whose frame data has bit 3 of +106 clear ends the growth at once ($FFFF,
|   handler $040F0E), as the type's own steps, edge cases and entry table say; the summary of
|   the effect services has it grow on the bit-3 passes until the addition overflows, leaving
|   out the clear-bit exit. The BEQ.W at $040EE6 is that exit.

        .section .at_040E4E,"ax"
at_040E4E:                                      | growing_effect
        .word   0x41fa, (0x40f26-0x40e50)&0xffff | lea $040F26(pc),a0: growing_effect_record
        nop
        jsr     0x121c0.l                       | init_object_from_record
at_040E5A:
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
at_040E82:
        jsr     0x46c82.l                       | copy_parent_position
at_040E88:
        move.w  #0x1a3a,%d0                     | the sound, in both cases
        btst    #7,200(%a3)                     | the owner's attack variant
        bne.s   at_040E9E
        move.w  #0x1a3a,%d0
        move.b  #0x84,112(%a4)
at_040E9E:
        jsr     0x75302.l                       | queue_sound_command
at_040EA4:
        move.w  #0x102,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_040EB4:
        move.w  #0,%d0                          | no offset
        tst.b   88(%a4)
        beq.w   at_040EC2
        neg.w   %d0
at_040EC2:
        add.w   %d0,32(%a4)
        addi.w  #0x80,40(%a4)
        move.l  #0x40ee0,(%a4)
        jsr     0xe9f8.l                        | update_object
at_040ED8:
        jsr     0x24ee.l                        | add_object_to_display_list
at_040EDE:
        rts
at_040EE0:
        btst    #3,106(%a4)                     | growing_handler: still growing?
        beq.w   at_040F02
        addi.w  #0x1010,114(%a4)                | the scale
        bcs.w   at_040F02                       | carried out
        jsr     0xe9f8.l                        | update_object
at_040EFA:
        jsr     0x24ee.l                        | add_object_to_display_list
at_040F00:
        rts
at_040F02:
        move.w  #0xffff,114(%a4)
at_040F08:
        move.l  #0x40f0e,(%a4)
at_040F0E:
        btst    #7,126(%a4)                     | grown_handler: the animation has ended?
        .word   0x6600, (0x3ec5a-0x40f16)&0xffff | bne.w end_effect
        jsr     0xe9f8.l                        | update_object
at_040F1E:
        jsr     0x24ee.l                        | add_object_to_display_list
at_040F24:
        rts
|@ decode 040F14 "BNE.W $03EC5A"
|@ words 040E4E 41FA 00D6 4E71
|@ words 040E88 303C 1A3A 082B 0007 00C8 660A 303C 1A3A 197C 0084 0070 4EB9 0007 5302
|@ path 040E4E to exit = 32 3
|@ path 040E5A to exit = 260 11
|@ path 040E88 t to exit = 54 4
|@ path 040E88 n to exit = 76 6
|@ chosen 040EB4 8 : MOVE.W #0 into D0 and TST.B of the facing byte against CLR.W D0 and CMPI.B #0 (as long and as fast, 20 cycles, the same D0.w, flags and byte read)
|@ path 040EB4 t to exit = 106 7
|@ path 040EB4 n to exit = 112 8
|@ path 040EE0 n n to exit = 80 5
|@ path 040EE0 n t n to exit = 142 9
|@ path 040EE0 t n to exit = 110 7
|@ path 040F0E t to 001326 = 38 3
| The words entered as opcodes of their own.
|@ inside 040E96 040E94
|@ decode 040E96 "MOVE.B $197C(PC),D5"
|@ decode 040E9A "ORI.L #$00704EB9,D4"
|@ decode 040EA0 "ORI.B #$02,D7"
|@ inside 040F0A 040F08
|@ decode 040F0A "ORI.B #$0E,D4"
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 040E8E 1 ignored : the unused high byte of the bit number word
|@ chosen 040EAA 1 ignored : the unused high byte of the bit number word
|@ chosen 040EE2 1 ignored : the unused high byte of the bit number word
|@ chosen 040F10 1 ignored : the unused high byte of the bit number word
