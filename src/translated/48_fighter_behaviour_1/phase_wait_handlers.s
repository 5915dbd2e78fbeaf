| Fighter handlers that wait for scene_phase ($10567A): $22 hands the fighter to the routine-list
| runner, $33 (with flow_selector 1 back to the runner) and then $44, where the motion and input
| state are reset and the standing state is entered at once.

        .section .at_031C3A,"ax"
at_031C3A:                                      | wait_for_phase_22
        cmpi.b  #0x22,-0x2986(%a5)              | scene_phase
at_031C40:
        beq.s   at_031C46
        rts
        .section .at_031C46,"ax"
at_031C46:
        jmp     0x43230.l                       | routine_list_phase_22_start
|@ words 031C3A 0C2D 0022 D67A 6704 4E75
|@ inside 031C3E 031C3A
|@ decode 031C3E "ADD.W $6704(PC),D3"

at_031C4C:                                      | wait_for_phase_33
        cmpi.b  #0x33,-0x2986(%a5)
        beq.s   at_031C62
        jsr     0xea14.l                        | update_fighter_object
at_031C5A:
        jsr     0x31120.l                       | add_object_to_hit_list
at_031C60:
        rts
at_031C62:
        cmpi.w  #1,0x10562c.l                   | flow_selector
        bne.s   at_031C82
        jmp     0x4351a.l                       | routine_list_phase_33_start
|@ inside 031C5C 031C5A
|@ decode 031C5C "ORI.B #$20,D3"
|@ chosen 031C62 10 : CMPI.W abs.l with BNE.S, the forms that fit $031C72

at_031C72:                                      | begin_phase_44_wait
        move.w  #1,%d0
        bset    #6,0x7f(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_031C82:
        move.l  #0x31cb0,(%a4)                  | handler := wait_for_phase_44
        move.l  #0x80000000,0xbe(%a4)           | attack_bits
        move.b  0x84(%a4),0x59(%a4)             | facing_saved := facing_to_related
        move.b  #0,0x85(%a4)                    | facing_lock
        move.b  0x84(%a4),0x58(%a4)             | facing_flags := facing_to_related
        jsr     0xea14.l
at_031CA8:
        jsr     0x31120.l
at_031CAE:
        rts
|@ words 031C90 196C 0084 0059 197C 0000 0085
|@ inside 031C92 031C90
|@ decode 031C92 "ORI.L #$59197C,D4"
|@ decode 031C98 "ORI.B #$85,D0"
|@ chosen 031C9C 6 : the store of +88 after those of +89 and +133

at_031CB0:                                      | wait_for_phase_44
        cmpi.b  #0x44,-0x2986(%a5)
        beq.s   at_031CC6
        jsr     0xea14.l
at_031CBE:
        jsr     0x31120.l
at_031CC4:
        rts
at_031CC6:
        move.b  #0,0x85(%a4)                    | facing_lock
        move.b  0x84(%a4),0x58(%a4)
        move.b  0x84(%a4),0x59(%a4)
        moveq   #0,%d0
        move.l  %d0,0x4c(%a4)                   | aux_vel_x
        move.l  %d0,0x50(%a4)                   | aux_accel_x
        move.l  %d0,0xd8(%a4)                   | extra_vel_x
        move.l  %d0,0xdc(%a4)                   | extra_accel_x
        move.l  %d0,0x34(%a4)                   | vel_x
        move.l  %d0,0x38(%a4)                   | vel_y
        move.l  %d0,0x3c(%a4)                   | vel_height
        move.l  %d0,0x28(%a4)                   | height
        move.l  %d0,0x44(%a4)                   | vspeed
        move.l  %d0,0x48(%a4)                   | gravity
        clr.b   0x80(%a4)                       | direction_code
        clr.b   0x82(%a4)                       | button_code
        clr.b   0x81(%a4)                       | prev_direction_code
        clr.b   0x83(%a4)                       | prev_button_code
        move.l  #0x80000000,0xbe(%a4)
|@ inside 031CC0 031CBE
|@ decode 031CC0 "ORI.B #$20,D3"
|@ chosen 031CC6 84 : MOVE.B #0 and memory-to-memory MOVE.B, the longs cleared from D0 after MOVEQ #0, CLR.B for the input bytes, MOVE.L #: the forms that run into $031D1A
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 031C3C 1 ignored : the unused high byte of the byte immediate word
|@ chosen 031C4E 1 ignored : the unused high byte of the byte immediate word
|@ chosen 031C78 1 ignored : the unused high byte of the bit number word
|@ chosen 031CB2 1 ignored : the unused high byte of the byte immediate word
