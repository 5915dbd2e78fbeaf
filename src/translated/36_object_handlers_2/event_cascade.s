| Event cascade of the scene controller: sound $F1, then seven timed states on the controller's
| block that step stage_event_phase through 1, 3 and 2 (waiting in between for another task to
| store $FFFF there) and pulse scroll_block_signal in frames whose main-loop counter has the
| tested bit set. Every state falls into the next one in the turn in which it ends.

        .section .at_016BDE,"ax"
at_016BDE:                                      | event_cascade_start
        move.w  #0xf1,%d0
        jsr     0x75302.l                       | queue_sound_command
at_016BE8:
        move.l  #0x16bee,(%a4)
at_016BEE:                                      | event_cascade_arm
        move.b  #45,22(%a4)                     | countdown of state 1
        move.l  #0x16bfa,(%a4)
|@ words 016BDE 303C 00F1 4EB9 0007 5302 28BC 0001 6BEE 197C 002D 0016 28BC 0001 6BFA

at_016BFA:                                      | state 1: bit 2, value 1
        subq.b  #1,22(%a4)
        bcs.w   at_016C18
|@ inside 016C00 016BFE
|@ decode 016C00 "ORI.B #$2D,(A0)+"
at_016C02:
        btst    #2,-0x3e6a(%a5)                 | main_loop_frame_count
|@ inside 016C04 016C02
|@ decode 016C04 "ORI.B #$96,D2"
|@ inside 016C06 016C02
|@ decode 016C06 "AND.L D0,(A6)"
at_016C08:
        beq.w   at_016C16
        lea     -0x7600(%a5),%a0                | scroll_block
        move.w  #1,72(%a0)                      | scroll_block_signal
at_016C16:
        rts
at_016C18:
        move.b  #45,22(%a4)
        move.l  #0x16c24,(%a4)
|@ words 016BFA 532C 0016 6500 0018 082D 0002 C196 6700 000C 41ED 8A00 317C 0001 0048 4E75
|@ words 016C18 197C 002D 0016 28BC 0001 6C24

at_016C24:                                      | state 2: bit 1, value 1
        subq.b  #1,22(%a4)
        bcs.w   at_016C42
        btst    #1,-0x3e6a(%a5)
        beq.w   at_016C40
        lea     -0x7600(%a5),%a0
at_016C3A:                                      | event_cascade_signal_016C3A
        move.w  #1,72(%a0)
at_016C40:
        rts
at_016C42:
        move.w  #1,8(%a5)                       | stage_event_phase := 1
        move.b  #60,22(%a4)                     | countdown of state 3
        move.l  #0x16c54,(%a4)
|@ words 016C24 532C 0016 6500 0018 082D 0001 C196 6700 000C 41ED 8A00 317C 0001 0048 4E75
|@ words 016C42 3B7C 0001 0008 197C 003C 0016 28BC 0001 6C54

at_016C54:                                      | state 3: counts on, tests in state 4's code
        subq.b  #1,22(%a4)
        bcc.w   at_016C72
        move.w  #3,8(%a5)                       | stage_event_phase := 3
        move.l  #0x16c68,(%a4)                  | the countdown is left as it is
|@ words 016C54 532C 0016 6400 0018 3B7C 0003 0008 28BC 0001 6C68

at_016C68:                                      | state 4: waits for $FFFF
        cmpi.w  #0xffff,8(%a5)
        beq.w   at_016C88
at_016C72:
        btst    #1,-0x3e6a(%a5)
        beq.w   at_016C86
        lea     -0x7600(%a5),%a0
        move.w  #2,72(%a0)
at_016C86:
        rts
at_016C88:
        move.b  #45,22(%a4)
        move.l  #0x16c94,(%a4)
|@ words 016C68 0C6D FFFF 0008 6700 0018 082D 0001 C196 6700 000C 41ED 8A00 317C 0002 0048 4E75
|@ words 016C88 197C 002D 0016 28BC 0001 6C94

at_016C94:                                      | state 5: bit 1, value 2
        subq.b  #1,22(%a4)
        bcs.w   at_016CB2
        btst    #1,-0x3e6a(%a5)
        beq.w   at_016CB0
        lea     -0x7600(%a5),%a0
        move.w  #2,72(%a0)
at_016CB0:
        rts
at_016CB2:
        move.b  #45,22(%a4)
        move.l  #0x16cbe,(%a4)
|@ words 016C94 532C 0016 6500 0018 082D 0001 C196 6700 000C 41ED 8A00 317C 0002 0048 4E75
|@ words 016CB2 197C 002D 0016 28BC 0001 6CBE

at_016CBE:                                      | state 6: bit 1, value 1
        subq.b  #1,22(%a4)
        bcs.w   at_016CDC
        btst    #1,-0x3e6a(%a5)
        beq.w   at_016CDA
        lea     -0x7600(%a5),%a0
        move.w  #1,72(%a0)
at_016CDA:
        rts
at_016CDC:
        move.b  #45,22(%a4)
        move.l  #0x16ce8,(%a4)
|@ words 016CBE 532C 0016 6500 0018 082D 0001 C196 6700 000C 41ED 8A00 317C 0001 0048 4E75
|@ words 016CDC 197C 002D 0016 28BC 0001 6CE8

at_016CE8:                                      | state 7: bit 2, value 1
        subq.b  #1,22(%a4)
        bcs.w   at_016D06
        btst    #2,-0x3e6a(%a5)
        beq.w   at_016D04
        lea     -0x7600(%a5),%a0
at_016CFE:
        move.w  #1,72(%a0)
|@ inside 016D00 016CFE
|@ decode 016D00 "ORI.B #$48,D1"
at_016D04:
        rts
at_016D06:                                      | event_cascade_finish
        move.w  #2,8(%a5)                       | stage_event_phase := 2
at_016D0C:
        move.l  #0x16ab4,(%a4)                  | back to the schedule step
|@ inside 016D0E 016D0C
|@ decode 016D0E "ORI.B #$B4,D1"
at_016D12:
        rts
|@ words 016CE8 532C 0016 6500 0018 082D 0002 C196 6700 000C 41ED 8A00 317C 0001 0048 4E75
|@ words 016D06 3B7C 0002 0008 28BC 0001 6AB4 4E75
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 016BF0 1 ignored : the unused high byte of the byte immediate word
|@ chosen 016C1A 1 ignored : the unused high byte of the byte immediate word
|@ chosen 016C2E 1 ignored : the unused high byte of the bit number word
|@ chosen 016C4A 1 ignored : the unused high byte of the byte immediate word
|@ chosen 016C74 1 ignored : the unused high byte of the bit number word
|@ chosen 016C8A 1 ignored : the unused high byte of the byte immediate word
|@ chosen 016C9E 1 ignored : the unused high byte of the bit number word
|@ chosen 016CB4 1 ignored : the unused high byte of the byte immediate word
|@ chosen 016CC8 1 ignored : the unused high byte of the bit number word
|@ chosen 016CDE 1 ignored : the unused high byte of the byte immediate word
|@ chosen 016CF2 1 ignored : the unused high byte of the bit number word
