| Scene and mode hand-over: start the scene and wait for its signal, then remove the presentation
| band and go on to mode 23; or clear the text layer, close the screen and choose mode 20 or 23.

        .section .at_00D014,"ax"
at_00D014:                                      | start_scene_step
        clr.b   -0x294e(%a5)                    | scene_start_flag
        jsr     0x22f2c.l                       | start_scene_022F4C
at_00D01E:
        move.l  #0xd024,(%a4)
at_00D024:                                      | await_scene_signal
        cmpi.w  #0xffee,34(%a4)
        beq.s   at_00D030
        rts
at_00D02E:
        nop                                     | no path executes this word
at_00D030:
        move.w  #0x8000,%d0
        move.w  #0x9fff,%d1
        jsr     0x1362.l                        | request_task_removal_by_priority
at_00D03E:
        bsr.w   0xe164                          | reset_raster_effects
at_00D042:
        move.l  #0xd8ee,(%a4)                   | enter_mode_23_flow
        rts
at_00D04A:                                      | clear_then_mode_exit
        move.b  #0xfe,-0x3e27(%a5)              | screen_state
at_00D050:
        move.l  #0xd056,(%a4)
at_00D056:                                      | mode_exit_clear_wait
        move.b  #0xff,-0x3e28(%a5)              | screen_state_request
        tst.b   -0x3e27(%a5)
        beq.s   at_00D066
        rts
at_00D064:
        nop                                     | no path executes this word
at_00D066:
        bsr.w   0xd38a                          | end_game_flow_screen
at_00D06A:
        tst.w   0x6052(%a5)                     | skip_records_flag
        bne.w   at_00D07A
        move.l  #0xd63a,(%a4)                   | reset_for_mode_20
        rts
at_00D07A:
        move.l  #0xd8ea,(%a4)                   | enter_mode_23_flow
at_00D080:
        rts
|@ decode 00D040 "MOVE.B -(A4),-(A0)" 14
|@ inside 00D040 00D03E
|@ decode 00D052 "ORI.B #$56,D0" 8
|@ inside 00D052 00D050
|@ chosen 00D02E 2 : the unexecuted word after the RTS, taken as NOP
|@ chosen 00D064 2 : the unexecuted word after the RTS, taken as NOP
|@ cycles 00D014 16
|@ cycles 00D018 20
|@ cycles 00D01E 20
|@ cycles 00D024 16
|@ cycles 00D030 8
|@ cycles 00D034 8
|@ cycles 00D038 20
|@ cycles 00D03E 18
|@ cycles 00D042 20
|@ cycles 00D04A 16
|@ cycles 00D050 20
|@ cycles 00D056 16
|@ cycles 00D05C 12
|@ cycles 00D066 18
|@ cycles 00D06A 12
|@ cycles 00D06E 10 t
|@ cycles 00D06E 12 n
|@ cycles 00D072 20
|@ cycles 00D07A 20
|@ path 00D024 n to exit = 40 3
|@ path 00D056 n to exit = 52 4
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 00D04C 1 ignored : the unused high byte of the byte immediate word
|@ chosen 00D058 1 ignored : the unused high byte of the byte immediate word
