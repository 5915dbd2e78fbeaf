| Scene pieces of the mode-1 sequence: eleven small objects that the sequence task creates as
| its children in stages 2 and 3. Each one initialises itself from a 14-byte record, starts one
| action and then only updates and draws itself; some copy the sequence task's scale word each
| pass (so the sequence task zooms them), the signal piece tells the sequence task when its
| animation has ended ($FCFE into its word +134), the sound piece plays a second action and
| then a sound, and the vanishing piece ends itself when its animation has ended.
| Every start is: record into A0, init_object_from_record, the action into D0.w, bit 6 of
| +127, set_object_action, the next handler. The parent is $100000 + the word +10.
| Calls: update_object $00E9F8, add_object_to_display_list $0024EE, set_object_action $00E9DC,
| init_object_from_record $0121C0, queue_sound_command $075302, remove_task $001326.
| The records at $01E736, $01E950, $01E95E, $01E96C and $01E9A8 are ROM data, left unplaced.

        .section .at_01E6C2,"ax"
at_01E6C2:                                      | trio_piece_1
        lea     0x1e736-0x1e6c4(%pc),%a0
        jsr     0x121c0.l                       | init_object_from_record
at_01E6CC:
        move.w  #0x155,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_01E6DC:
        move.l  #0x1e728,(%a4)                  | trio_piece_idle
        rts                                     | not drawn in the first pass

at_01E6E4:                                      | trio_piece_2
        lea     0x1e736-0x1e6e6(%pc),%a0
        jsr     0x121c0.l
at_01E6EE:
        move.w  #0x156,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l
at_01E6FE:
        move.l  #0x1e728,(%a4)
        rts

at_01E706:                                      | trio_piece_3
        lea     0x1e736-0x1e708(%pc),%a0
        jsr     0x121c0.l
at_01E710:
        move.w  #0x16e,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l
at_01E720:
        move.l  #0x1e728,(%a4)
        rts

at_01E728:                                      | trio_piece_idle
        jsr     0xe9f8.l                        | update_object
at_01E72E:
        jsr     0x24ee.l                        | add_object_to_display_list
at_01E734:
        rts
|@ decode 01E6C2 "LEA $72(PC),A0"
|@ words 01E6CC 303C 0155 08EC 0006 007F 4EB9 0000 E9DC

        .section .at_01E744,"ax"
at_01E744:                                      | signal_piece_start
        lea     0x1e950-0x1e746(%pc),%a0
        jsr     0x121c0.l
at_01E74E:
        move.w  #0x157,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l
at_01E75E:
        move.l  #0x1e764,(%a4)                  | signal_piece_wait, run at once
at_01E764:                                      | signal_piece_wait
        btst    #7,126(%a4)                     | animation ended?
        beq.w   at_01E784
        movea.w 10(%a4),%a3
        adda.l  #0x100000,%a3                   | the mode-1 sequence task
        move.w  #0xfcfe,134(%a3)                | its seq_signal
        move.l  #0x1e784,(%a4)                  | signal_piece_idle from the next pass
at_01E784:                                      | signal_piece_idle
        jsr     0xe9f8.l                        | update_object
at_01E78A:
        jsr     0x24ee.l                        | add_object_to_display_list
at_01E790:
        rts
|@ decode 01E76A "BEQ.W $01E784"

at_01E792:                                      | sound_piece_start
        lea     0x1e95e-0x1e794(%pc),%a0
        jsr     0x121c0.l
at_01E79C:
        move.w  #0x15d,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l
at_01E7AC:
        move.l  #0x1e7b2,(%a4)                  | sound_piece_first_play, run at once
at_01E7B2:                                      | sound_piece_first_play
        movea.w 10(%a4),%a3
        adda.l  #0x100000,%a3
        move.w  114(%a3),114(%a4)               | the sequence task's scale
        jsr     0xe9f8.l                        | update_object
at_01E7C8:
        jsr     0x24ee.l                        | add_object_to_display_list
at_01E7CE:
        btst    #7,126(%a4)                     | tested after the draw: takes effect next pass
        bne.w   at_01E7DA
        rts
at_01E7DA:
        move.l  #0x1e7e2,(%a4)                  | sound_piece_second_action
        rts

at_01E7E2:                                      | sound_piece_second_action
        move.w  #0x15e,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_01E7F2:
        move.l  #0x1e7f8,(%a4)                  | sound_piece_second_play, run at once
at_01E7F8:                                      | sound_piece_second_play
        movea.w 10(%a4),%a3
        adda.l  #0x100000,%a3
        move.w  114(%a3),114(%a4)
        jsr     0xe9f8.l
at_01E80E:
        jsr     0x24ee.l
at_01E814:
        btst    #7,126(%a4)
        bne.w   at_01E820
        rts
at_01E820:
        move.w  #0x1eec,%d0
        jsr     0x75302.l                       | queue_sound_command
at_01E82A:
        move.w  #0x10,-0x75bc(%a5)              | scroll_block_counter
        move.l  #0x1e838,(%a4)                  | sound_piece_idle
        rts

at_01E838:                                      | sound_piece_idle
        movea.w 10(%a4),%a3
        adda.l  #0x100000,%a3
        move.w  114(%a3),114(%a4)
        jsr     0xe9f8.l
at_01E84E:
        jsr     0x24ee.l
at_01E854:
        rts

at_01E856:                                      | vanishing_piece_start
        lea     0x1e95e-0x1e858(%pc),%a0
        jsr     0x121c0.l
at_01E860:
        move.w  #0x15c,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l
at_01E870:
        move.l  #0x1e876,(%a4)                  | vanishing_piece_play, run at once
at_01E876:                                      | vanishing_piece_play
        movea.w 10(%a4),%a3
        adda.l  #0x100000,%a3
        move.w  114(%a3),114(%a4)
        jsr     0xe9f8.l
at_01E88C:
        jsr     0x24ee.l
at_01E892:
        btst    #7,126(%a4)
        bne.w   at_01E89E
        rts
at_01E89E:
        move.l  #0x1326,(%a4)                   | remove_task on the next pass
        rts

at_01E8A6:                                      | quad_piece_1
        lea     0x1e96c-0x1e8a8(%pc),%a0
        jsr     0x121c0.l
at_01E8B0:
        move.w  #0x158,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l
at_01E8C0:
        move.l  #0x1e932,(%a4)                  | quad_piece_follow
        bra.w   at_01E932                       | and run it at once

at_01E8CA:                                      | quad_piece_2
        lea     0x1e96c-0x1e8cc(%pc),%a0
        jsr     0x121c0.l
at_01E8D4:
        move.w  #0x159,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l
at_01E8E4:
        move.l  #0x1e932,(%a4)
        bra.w   at_01E932

at_01E8EE:                                      | quad_piece_3
        lea     0x1e96c-0x1e8f0(%pc),%a0
        jsr     0x121c0.l
at_01E8F8:
        move.w  #0x15a,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l
at_01E908:
        move.l  #0x1e932,(%a4)
        bra.w   at_01E932

at_01E912:                                      | quad_piece_4
        lea     0x1e96c-0x1e914(%pc),%a0
        jsr     0x121c0.l
at_01E91C:
        move.w  #0x15b,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l
at_01E92C:
        move.l  #0x1e932,(%a4)                  | falls into quad_piece_follow
at_01E932:                                      | quad_piece_follow
        movea.w 10(%a4),%a3
        adda.l  #0x100000,%a3
        move.w  114(%a3),114(%a4)
        jsr     0xe9f8.l
at_01E948:
        jsr     0x24ee.l
at_01E94E:
        rts
|@ decode 01E7D4 "BNE.W $01E7DA"
|@ decode 01E81A "BNE.W $01E820"
|@ decode 01E898 "BNE.W $01E89E"
|@ decode 01E8C6 "BRA.W $01E932"
|@ decode 01E82A "MOVE.W #$10,-$75BC(A5)"

        .section .at_01E97A,"ax"
at_01E97A:                                      | single_piece_start
        lea     0x1e9a8-0x1e97c(%pc),%a0
        jsr     0x121c0.l
at_01E984:
        move.w  #0x15f,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l
at_01E994:
        move.l  #0x1e99a,(%a4)                  | single_piece_idle, run at once
at_01E99A:                                      | single_piece_idle
        jsr     0xe9f8.l
at_01E9A0:
        jsr     0x24ee.l
at_01E9A6:
        rts
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 01E6D2 1 ignored : the unused high byte of the bit number word
|@ chosen 01E6F4 1 ignored : the unused high byte of the bit number word
|@ chosen 01E716 1 ignored : the unused high byte of the bit number word
|@ chosen 01E754 1 ignored : the unused high byte of the bit number word
|@ chosen 01E766 1 ignored : the unused high byte of the bit number word
|@ chosen 01E7A2 1 ignored : the unused high byte of the bit number word
|@ chosen 01E7D0 1 ignored : the unused high byte of the bit number word
|@ chosen 01E7E8 1 ignored : the unused high byte of the bit number word
|@ chosen 01E816 1 ignored : the unused high byte of the bit number word
|@ chosen 01E866 1 ignored : the unused high byte of the bit number word
|@ chosen 01E894 1 ignored : the unused high byte of the bit number word
|@ chosen 01E8B6 1 ignored : the unused high byte of the bit number word
|@ chosen 01E8DA 1 ignored : the unused high byte of the bit number word
|@ chosen 01E8FE 1 ignored : the unused high byte of the bit number word
|@ chosen 01E922 1 ignored : the unused high byte of the bit number word
|@ chosen 01E98A 1 ignored : the unused high byte of the bit number word
| Forms whose other encoding is as long and as fast, which no description of this code names.
|@ chosen 01E76E 10 : the parent look-up as MOVEA.W and ADDA.L #$100000 (LEA or MOVEA.L #$100000 with ADDA.W of the parent word are as long and as fast)
|@ chosen 01E7B2 10 : the parent look-up as MOVEA.W and ADDA.L #$100000 (LEA or MOVEA.L #$100000 with ADDA.W of the parent word are as long and as fast)
|@ chosen 01E7F8 10 : the parent look-up as MOVEA.W and ADDA.L #$100000 (LEA or MOVEA.L #$100000 with ADDA.W of the parent word are as long and as fast)
|@ chosen 01E838 10 : the parent look-up as MOVEA.W and ADDA.L #$100000 (LEA or MOVEA.L #$100000 with ADDA.W of the parent word are as long and as fast)
|@ chosen 01E876 10 : the parent look-up as MOVEA.W and ADDA.L #$100000 (LEA or MOVEA.L #$100000 with ADDA.W of the parent word are as long and as fast)
|@ chosen 01E932 10 : the parent look-up as MOVEA.W and ADDA.L #$100000 (LEA or MOVEA.L #$100000 with ADDA.W of the parent word are as long and as fast)
