| The loop overlay of a talking figure (its parent): the action of the parent's figure row from
| the word table at $023994 (0: no overlay, the task removes itself), played again and again with
| a random pause of 30, 94, 158 or 222 turns after each run, in which it is not displayed. Each
| watch turn copies the parent's position words, display flags and scale word.
| Init record $023B64 (ROM data). Services: init_object_from_record $0121C0, set_object_action
| $00E9DC, update_object $00E9F8, add_object_to_display_list $0024EE, random_byte $072E80,
| remove_task $001326.

        .section .at_02395A,"ax"
at_02395A:                                      | talker_loop_overlay_start
        lea     0x23b64-0x2395c(%pc),%a0        | the init record
        jsr     0x121c0.l                       | init_object_from_record
at_023964:
        movea.w 10(%a4),%a3                     | the parent
        adda.l  #0x100000,%a3
        move.b  88(%a3),88(%a4)                 | facing_flags
        move.b  112(%a3),112(%a4)
        move.w  128(%a3),%d0                    | the parent's figure row
        add.w   %d0,%d0
        move.w  0x23994-0x23982(%pc,%d0.w),%d0
        move.w  %d0,128(%a4)                    | the overlay's action
        beq.w   at_023A38
        move.l  #0x239be,(%a4)                  | talker_loop_overlay_play, next turn
        rts
|@ words 02395A 41FA 0208 4EB9 0001 21C0 366C 000A D7FC 0010 0000 196B 0058 0058 196B 0070 0070
|@ words 02397A 302B 0080 D040 303B 0012 3940 0080 6700 00AE 28BC 0002 39BE 4E75
|@ inside 02397C 02397A
|@ decode 02397C "ORI.L #$D040303B,D0"
|@ decode 023982 "ORI.B #$40,(A2)"
|@ decode 023986 "ORI.L #$670000AE,D0"
|@ chosen 02395A 4 : a PC-relative LEA of the init record
|@ chosen 023964 24 : the parent link as MOVEA.W and ADDA.L, memory-to-memory byte moves, the opcode of the row's load (its displacement is fixed by the word taken as ORI.L)
|@ chosen 02398C 8 : the handler store and RTS

        .section .at_0239BE,"ax"
at_0239BE:                                      | talker_loop_overlay_play
        move.w  128(%a4),%d0                    | the overlay's action
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_0239CE:
        move.l  #0x239d4,(%a4)                  | talker_loop_overlay_watch, run now
at_0239D4:                                      | talker_loop_overlay_watch
        movea.w 10(%a4),%a3                     | the parent
        adda.l  #0x100000,%a3
        move.w  32(%a3),32(%a4)                 | the position's integer parts
        move.w  36(%a3),36(%a4)
        move.w  40(%a3),40(%a4)
        move.b  116(%a3),116(%a4)               | display_flags
        move.w  114(%a3),114(%a4)               | scale
        btst    #7,126(%a4)                     | anim_flags: the action has ended
        bne.w   at_023A14
at_023A06:
        jsr     0xe9f8.l                        | update_object
at_023A0C:
        jsr     0x24ee.l                        | add_object_to_display_list
at_023A12:
        rts
at_023A14:
        jsr     0x72e80.l                       | random_byte
at_023A1A:
        andi.w  #3,%d0
        lsl.w   #6,%d0
        addi.w  #30,%d0                         | 30, 94, 158 or 222
        move.w  %d0,22(%a4)
        move.l  #0x23a2e,(%a4)                  | talker_loop_overlay_pause, run now
at_023A2E:                                      | talker_loop_overlay_pause
        subq.w  #1,22(%a4)
        bcs.w   at_0239BE                       | the pause is over: play again
        rts                                     | not displayed
at_023A38:
        move.l  #0x1326,(%a4)                   | remove_task: no overlay for this row
        rts
|@ words 0239BE 302C 0080 08EC 0006 007F 4EB9 0000 E9DC 28BC 0002 39D4
|@ words 0239D4 366C 000A D7FC 0010 0000 396B 0020 0020 396B 0024 0024 396B 0028 0028
|@ words 0239F0 196B 0074 0074 396B 0072 0072 082C 0007 007E 6600 0010 4EB9 0000 E9F8 4EB9 0000 24EE 4E75
|@ words 023A14 4EB9 0007 2E80 0240 0003 ED48 0640 001E 3940 0016 28BC 0002 3A2E 536C 0016 6500 FF8A 4E75
|@ words 023A38 28BC 0000 1326 4E75
|@ inside 023A04 023A02
|@ decode 023A04 "ORI.B #$B9,(A0)"
|@ decode 023A08 "ORI.B #$F8,D0"
|@ chosen 0239BE 10 : MOVE.W for the action, BSET for bit 6
|@ chosen 0239CE 54 : the handler store, the parent link as MOVEA.W and ADDA.L, memory-to-memory moves of the parent's fields, BTST #7 and the opcode of a BNE.W (its displacement is fixed by the word taken as ORI.B)
|@ chosen 023A1A 28 : ANDI.W, LSL.W #6 and ADDI.W for the pause, MOVE.W into the countdown, the handler store, SUBQ.W on d16(A4), BCS.W back to the play state, RTS
|@ chosen 023A38 8 : the handler store of remove_task and RTS
