| The game-mode dispatcher of the game-flow task: wait 31 passes, set game mode 16, then pick the
| next presentation task from the player sides, the opponent's type word, the side counters and
| flow_selector, and record the order of the two sides in +44..+46.

| ---- Entries before the routine: the tail of the preceding words taken as byte ORs ----
        .section .at_00CCA6,"ax"
at_00CCA6:
        .word   0x0032, 0x0033, 0x004a          | ORI.B #$33,$4A(A2,D0.W)
at_00CCAC:
        .word   0x0030                          | ORI.B #$71,$7C(A0,D3.L) with the next two words
at_00CCAE:
        nop                                     | its immediate word
|@ inside 00CCAE 00CCAC
|@ decode 00CCA6 "ORI.B #$33,$4A(A2,D0.W)" 22
|@ decode 00CCAC "ORI.B #$71,$7C(A0,D3.L)" 22
|@ decode 00CCB2 "ORI.B #$16,(A6)+" 16
|@ decode 00CCAE "NOP" 4
|@ chosen 00CCA8 1 ignored : the unused high byte of the ORI.B immediate
|@ chosen 00CCAA 1 : index word of D0.W with no extra bits set
|@ path 00CCA6 n to exit = 120 7

at_00CCB0:                                      | start: wait 31 passes
        move.w  #0x1e,22(%a4)                   | countdown
at_00CCB6:
        move.l  #0xccbc,(%a4)                   | handler := per pass
at_00CCBC:
        subq.w  #1,22(%a4)
        bcs.s   at_00CCC6                       | borrowed: decide
        rts
at_00CCC4:
        nop                                     | no path executes this word
at_00CCC6:
        cmpi.w  #3,-0x3e2a(%a5)                 | match_player_sides
        bne.w   at_00CDF8
        move.w  #0x10,-0x3e30(%a5)              | game_mode := 16
        move.w  -0x299e(%a5),%d0                | opponent_fighter_type
        beq.w   at_00CD44
        bmi.w   at_00CD44
        moveq   #0,%d0
at_00CCE4:
        lea     -0x297c(%a5),%a0                | side_words_1
        move.b  -0x299a(%a5),%d0                | side-1 counter
        cmpi.b  #1,44(%a4)
        beq.w   at_00CCFE
        lea     -0x2978(%a5),%a0                | side_words_2
        move.b  -0x2999(%a5),%d0                | side-2 counter
at_00CCFE:
        andi.w  #2,%d0
        move.w  -0x297e(%a5),(0,%a0,%d0.w)      | side_word_source
        cmpi.b  #2,-0x299a(%a5)
        beq.w   0xcf5e                          | caption at once
        cmpi.b  #2,-0x2999(%a5)
        beq.w   0xcf5e
        cmpi.w  #5,-0x29d4(%a5)                 | flow_selector
        beq.w   0xcf5e
        cmpi.w  #3,-0x29d4(%a5)
        ble.w   0xd088                          | side_choice_handler_a
        moveq   #1,%d7                          | caption on the next pass
        move.b  -0x299a(%a5),%d0
        move.b  -0x2999(%a5),%d1
        cmp.b   %d0,%d1
        beq.w   0xd082                          | equal counters
        bra.s   at_00CD68
at_00CD42:
        .word   0x0026                          | ORI.B #$6D,-(A6) with the CMPI's opcode word
at_00CD44:                                      | no opponent type
        cmpi.w  #5,-0x29d4(%a5)
at_00CD4A:
        beq.w   0xd04a                          | screen end
        cmpi.w  #3,-0x29d4(%a5)
        ble.w   0xd088
        moveq   #-1,%d7                         | side objects on the next pass
        move.b  -0x299a(%a5),%d0
        move.b  -0x2999(%a5),%d1
        cmp.b   %d0,%d1
        beq.w   0xd082
at_00CD68:
        bgt.w   at_00CDA0                       | side 2 ahead
        move.w  -0x29e4(%a5),-0x299e(%a5)       | match_type_1 -> opponent
        move.w  -0x29e2(%a5),-0x299c(%a5)       | match_type_2 -> player
        move.b  -0x7bee(%a5),44(%a4)            | player_object_1 +18
        move.b  #1,45(%a4)
        move.b  #2,46(%a4)
        move.l  #0xcdd4,(%a4)
        tst.w   %d7
        bpl.s   at_00CD98
        rts
at_00CD96:
        nop                                     | no path executes this word
at_00CD98:
        move.l  #0xcf5e,(%a4)
        rts
at_00CDA0:
        move.w  -0x29e2(%a5),-0x299e(%a5)       | match_type_2 -> opponent
        move.w  -0x29e4(%a5),-0x299c(%a5)       | match_type_1 -> player
        move.b  -0x7aee(%a5),44(%a4)            | player_object_2 +18
        move.b  #2,45(%a4)
        move.b  #1,46(%a4)
        move.l  #0xcdd4,(%a4)
        tst.w   %d7
at_00CDC6:
        bpl.s   at_00CDCC
        rts
at_00CDCA:
        nop                                     | no path executes this word
at_00CDCC:
        move.l  #0xcf5e,(%a4)
        rts
at_00CDD4:                                      | side_objects_start_step
        lea     0x1a84e.l,%a6                   | player_side_objects_handler
        move.w  #0x7000,%d7
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task
at_00CDE6:
        move.l  #0xcdec,(%a4)
at_00CDEC:                                      | side_objects_wait_step
        cmpi.w  #0xfff0,34(%a4)
        beq.w   0xcf5e
        rts
at_00CDF8:                                      | other player sides
        move.w  #0x10,-0x3e30(%a5)
        clr.b   -0x2986(%a5)                    | scene_phase
        move.b  44(%a4),%d0
|@ words 00CCB0 397C 001E 0016 28BC 0000 CCBC 536C 0016 6504 4E75
|@ chosen 00CCC4 2 : the unexecuted word after the RTS, taken as NOP
|@ chosen 00CD96 2 : the unexecuted word after the RTS, taken as NOP
|@ chosen 00CDCA 2 : the unexecuted word after the RTS, taken as NOP
|@ cycles 00CCB0 16
|@ cycles 00CCB6 20
|@ cycles 00CCBC 16
|@ cycles 00CCC0 10 t
|@ cycles 00CCC0 8 n
|@ cycles 00CCC6 16
|@ cycles 00CCCC 10 t
|@ cycles 00CCCC 12 n
|@ cycles 00CCD0 16
|@ cycles 00CCD6 12
|@ cycles 00CCE4 8
|@ cycles 00CCE8 12
|@ cycles 00CCEC 16
|@ cycles 00CCFE 8
|@ cycles 00CD02 22
|@ cycles 00CD08 16
|@ cycles 00CD3A 4
|@ cycles 00CD6C 20
|@ cycles 00CD78 20
|@ cycles 00CD7E 16
|@ cycles 00CD8A 20
|@ cycles 00CD90 4
|@ cycles 00CD92 10 t
|@ cycles 00CD92 8 n
|@ cycles 00CDD4 12
|@ cycles 00CDDA 8
|@ cycles 00CDDE 4
|@ cycles 00CDE0 20
|@ cycles 00CDEC 16
|@ cycles 00CDFE 16
|@ cycles 00CE02 12
|@ decode 00CD42 "ORI.B #$6D,-(A6)" 18
|@ decode 00CD46 "ORI.B #$2C,D5" 8
|@ path 00CCB0 n to exit = 76 5
|@ path 00CDD4 to exit = 44 4
|@ path 00CDEC n to exit = 44 3
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 00CCEE 1 ignored : the unused high byte of the byte immediate word
|@ chosen 00CD0A 1 ignored : the unused high byte of the byte immediate word
|@ chosen 00CD14 1 ignored : the unused high byte of the byte immediate word
|@ chosen 00CD80 1 ignored : the unused high byte of the byte immediate word
|@ chosen 00CD86 1 ignored : the unused high byte of the byte immediate word
|@ chosen 00CDB4 1 ignored : the unused high byte of the byte immediate word
|@ chosen 00CDBA 1 ignored : the unused high byte of the byte immediate word
