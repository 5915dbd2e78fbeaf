| After a notice's countdown: wait for the clear screen, leave the screen, remove the tasks of
| $5000-$9FFF, reload the palettes over the next passes, queue three sound commands and go on to
| the mode-7 scene set 5.

        .section .at_00DDD0,"ax"
at_00DDD0:                                      | notice_closing_wait
        move.b  #0xff,-0x3e28(%a5)              | screen_state_request, every pass
        tst.b   -0x3e27(%a5)                    | screen_state: 0 once clear
        beq.s   at_00DDE0
        rts
        nop
at_00DDE0:
        clr.b   -0x3e72(%a5)                    | $10418E
        move.l  #0x0000ddec,(%a4)               | next: notice_end_flow
        rts
at_00DDEC:                                      | notice_end_flow
        bsr.w   0xd38a                          | end_game_flow_screen
at_00DDF0:
        move.l  #0x0000ddf8,(%a4)               | next: notice_reload_palettes
        rts
at_00DDF8:                                      | notice_reload_palettes
        move.w  #0x5000,%d0
        move.w  #0x9fff,%d1
at_00DE00:
        jsr     0x1362.l                        | request_task_removal_by_priority
at_00DE06:
        move.l  #0x0000e6e8,%d0                 | palette_reload_handler
        move.l  #0x0000de1a,%d1                 | then notice_final_sounds
        jsr     0x12e8.l                        | set_task_handler
at_00DE18:
        rts
at_00DE1A:                                      | notice_final_sounds
        move.w  #4,%d0
        jsr     0x75302.l                       | queue_sound_command
at_00DE24:
        move.w  #3,%d0
        jsr     0x75302.l
at_00DE2E:
        move.w  #7,%d0
        jsr     0x75302.l
at_00DE38:
        move.l  #0x0000bcee,(%a4)               | next: enter_mode_7_set_5
        rts

|@ decode 00DDD0 "MOVE.B #$FF,-$3E28(A5)" 16
|@ decode 00DDD6 "TST.B -$3E27(A5)" 12
|@ decode 00DDDA "BEQ.S $00DDE0"
|@ decode 00DDDE "NOP" 4
|@ decode 00DDE0 "CLR.B -$3E72(A5)" 16
|@ decode 00DDEC "BSR.W $00D38A" 18
|@ decode 00DE00 "JSR $1362.L" 20
|@ decode 00DE12 "JSR $12E8.L" 20
|@ decode 00DE38 "MOVE.L #$0000BCEE,(A4)" 20
|@ path 00DDD0 n to exit = 52 4
|@ path 00DDD0 t to exit = 90 6
|@ path 00DDEC to exit = 18 1
|@ path 00DDF0 to exit = 36 2
|@ path 00DDF8 to exit = 36 3
|@ path 00DE00 to exit = 20 1
|@ path 00DE06 to exit = 44 3
|@ path 00DE18 to exit = 16 1
|@ path 00DE1A to exit = 28 2
|@ path 00DE24 to exit = 28 2
|@ path 00DE2E to exit = 28 2
|@ path 00DE38 to exit = 36 2
| The immediate $5000 of the first move taken as ADDQ.B #8,D0.
|@ inside 00DDFA 00DDF8
|@ decode 00DDFA "ADDQ.B #8,D0" 4
|@ path 00DDFA to exit = 32 3
| The low address word of the second sound call taken as SUBQ.B #1,D2.
|@ inside 00DE2C 00DE28
|@ decode 00DE2C "SUBQ.B #1,D2" 4
|@ path 00DE2C to exit = 32 3
| The handler store's address long taken as ORI.B #$EE,D0, then the RTS.
|@ inside 00DE3A 00DE38
|@ decode 00DE3A "ORI.B #$EE,D0" 8
|@ path 00DE3A to exit = 24 2
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 00DDD2 1 ignored : the unused high byte of the byte immediate word
