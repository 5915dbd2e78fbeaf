| Counter-reactive object: idles on action $74 until scroll_block_counter turns non-zero,
| then plays its alert, calms down over 300 passes (or hops when the counter comes back) and
| plays action $76 before idling again. Only the code these routines run is placed here.

        .section .at_013ABA,"ax"
at_013ABA:                                      | counter_reactive_object_create
        lea     0x1428e-0x13abc(%pc),%a0        | counter_reactive_object_record
        .word   0x4eba, 0xe700                  | jsr init_object_from_record(pc)
|@ decode 013ABE "JSR -$1900(PC)"
at_013AC2:
        move.l  #0x13ac8,(%a4)                  | handler := counter_reactive_object_restart
at_013AC8:                                      | counter_reactive_object_restart
        move.w  #0x74,%d0                       | idle action
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_013AD8:

        .section .at_013B6A,"ax"
at_013B6A:                                      | counter_reactive_object_air
        jsr     0xefce.l                        | gravity_step
at_013B70:

        .section .at_013BAA,"ax"
at_013BAA:                                      | counter_reactive_object_end_wait
        btst    #7,126(%a4)                     | action $76 has ended
        .word   0x6600, 0xff16                  | bne.w back to the idle action at $013AC8
        jsr     0xe9f8.l                        | update_object
at_013BBA:
        jsr     0x24ee.l                        | add_object_to_display_list
at_013BC0:
        rts
|@ decode 013BB0 "BNE.W $013AC8"

| Random-action object: plays actions drawn at random from the eight words of
| random_action_table ($013C0A), a new one in the pass the previous one ends.
at_013BC2:                                      | random_action_object_create
        lea     0x1429c-0x13bc4(%pc),%a0        | random_action_object_record
        .word   0x4eba, 0xe5f8                  | jsr init_object_from_record(pc)
|@ decode 013BC6 "JSR -$1A08(PC)" 18
at_013BCA:
        move.l  #0x13bd0,(%a4)                  | handler := random_action_object_pick
at_013BD0:                                      | random_action_object_pick
        jsr     0x72e80.l                       | random_byte
at_013BD6:                                      | random_action_object_steps
        andi.w  #7,%d0                          | eight entries
        add.w   %d0,%d0
        move.w  0x13c0a-0x13bde(%pc,%d0.w),%d0  | random_action_table
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_013BEC:
        move.l  #0x13bf2,(%a4)                  | handler := random_action_object_play
at_013BF2:                                      | random_action_object_play
        btst    #7,126(%a4)                     | the action has ended
        bne.w   at_013BD0                       | draw the next one in this pass
        jsr     0xe9f8.l                        | update_object
at_013C02:
        jsr     0x24ee.l                        | add_object_to_display_list
at_013C08:                                      | random_action_object_return
        rts
|@ decode 013BDC "MOVE.W $2C(PC,D0.W),D0"       | $013C0A
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 013ACE 1 ignored : the unused high byte of the bit number word
|@ chosen 013BAC 1 ignored : the unused high byte of the bit number word
|@ chosen 013BE2 1 ignored : the unused high byte of the bit number word
|@ chosen 013BF4 1 ignored : the unused high byte of the bit number word
