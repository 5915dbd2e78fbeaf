| The block at +152 after the opening's hand-over: attached to its owner (offset row 25) with
| the owner's side bit, +186 := 0, +182 := $FF, action $2E; the owner side's follower entries
| cleared; then action $30, and once it ends a child task $04E36C, sound $1A2A and the jumps.
| A non-zero +140 in the owner ends the move from action $30 on. No end check here.
| Task block: handler +0, parent +10, +112, +126, +127, +164, +182, +186, +188; the owner's
| +136 and +140; follower_bits (A5 + $0BB2) and follower_active (A5 + $0BB4).
| Services: reset_motion_and_attach_to_owner $04693C, set_object_action $00E9DC,
| update_fighter_object $00EA14, add_object_to_hit_list $031120, create_task $00126E,
| queue_sound_command $075302.

        .include "block_6_steps.inc"

        .section .at_04DC3C,"ax"
at_04DC3C:                                      | attach to the owner
        move.w  #0x0019,188(%a4)                | offset row 25
        jsr     0x4693c.l                       | reset_motion_and_attach_to_owner
at_04DC48:
        move.b  112(%a3),112(%a4)
        andi.b  #0x01,112(%a4)
        clr.b   186(%a4)
        move.b  #0xff,182(%a4)
        action_change 0x002e
at_04DC6E:                                      | the owner side's follower entries
        movea.w 10(%a4),%a3
        adda.l  #0x100000,%a3
        lea     0x0bb2(%a5),%a0                 | follower_bits
        lea     0x0bb4(%a5),%a1                 | follower_active
        moveq   #0,%d0
        move.b  136(%a3),%d0                    | the owner's player index
        clr.b   (0,%a0,%d0.w)
        clr.b   (0,%a1,%d0.w)
        move.l  #0x0004dc94,(%a4)
at_04DC94:                                      | action $2E to its end
        btst    #7,126(%a4)
        bne.s   at_04DCAA
        jsr     0xea14.l                        | update_fighter_object
at_04DCA2:
        jsr     0x31120.l                       | add_object_to_hit_list
at_04DCA8:
        rts
at_04DCAA:
        clr.w   164(%a4)                        | the jump counter
        action_change 0x0030
at_04DCBE:
        move.l  #0x0004dcc4,(%a4)
at_04DCC4:                                      | action $30, watching the owner
        movea.w 10(%a4),%a3
        adda.l  #0x100000,%a3
        tst.b   140(%a3)
        .word   0x6600, (0x4e264-0x4dcd4)&0xffff | bne.w the common end
        btst    #7,126(%a4)
        beq.s   at_04DCF2
        lea     (0x4e36c-0x4dce0,%pc),%a6       | the child task
        clr.w   %d7
        ori.w   #0x6000,%d7
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task
at_04DCF0:
        .word   0x6020                          | bra.s to the sound
at_04DCF2:                                      | a plain frame
        jsr     0xea14.l                        | update_fighter_object
at_04DCF8:
        jsr     0x31120.l                       | add_object_to_hit_list
at_04DCFE:
        rts
        .section .at_04DD06,"ax"
at_04DD06:                                      | a wait with the sound at its end
        btst    #7,126(%a4)
        bne.s   at_04DD12
        bra.w   at_04DCF2
at_04DD12:
        move.w  #0x1a2a,%d0
        jsr     0x75302.l                       | queue_sound_command
|@ cycles 04DC3C 16
|@ path 04DC42 to exit = 20 1
|@ cycles 04DC48 20
|@ cycles 04DC4E 20
|@ cycles 04DC54 16
|@ cycles 04DC58 16
|@ path 04DC5E to 04DC68 = 28 2
|@ path 04DC68 to exit = 20 1
|@ cycles 04DC6E 12
|@ path 04DC72 to 04DC86 = 48 5
|@ cycles 04DC86 18
|@ cycles 04DC8A 18
|@ cycles 04DC8E 20
|@ cycles 04DC94 16
|@ path 04DC9A n to exit = 28 2
|@ path 04DCA2 to exit = 20 1
|@ path 04DCA8 to exit = 16 1
|@ path 04DC9A t to 04DCAE = 26 2
|@ path 04DCAE to 04DCB8 = 28 2
|@ path 04DCB8 to exit = 20 1
|@ cycles 04DCBE 20
|@ cycles 04DCC4 12
|@ path 04DCC8 to 04DCD2 = 28 2
|@ decode 04DCD2 "BNE.W $04E264"
|@ cycles 04DCD2 10 t
|@ path 04DCD2 n to 04DCDC = 28 2
|@ cycles 04DCDC 10 t
|@ path 04DCDC n to exit = 52 6
|@ decode 04DCF0 "BRA.S $04DD12"
|@ path 04DCF0 to exit = 38 3
|@ path 04DCF2 to exit = 20 1
|@ path 04DCF8 to exit = 20 1
|@ path 04DCFE to exit = 16 1
|@ cycles 04DD06 16
|@ path 04DD0C t to exit = 38 3
|@ path 04DD0C n to 04DCF2 = 18 2
|@ chosen 04DD0E 4 : BRA.W back to the plain frame; a BRA.S with two unknown bytes behind it fits the room as well

|@ chosen 04DC50 1 ignored : the unused high byte of the byte immediate word
|@ chosen 04DC5A 1 ignored : the unused high byte of the byte immediate word
|@ chosen 04DC96 1 ignored : the unused high byte of the bit number word
|@ chosen 04DCD8 1 ignored : the unused high byte of the bit number word
|@ chosen 04DD08 1 ignored : the unused high byte of the bit number word
