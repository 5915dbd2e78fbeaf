| sys_dip_switch_screen: a test-menu item that shows the setting switches. For each group of the
| system-ROM table at $C197C8 it draws the group's switches (0 off, 1 on, a full stop for a switch
| outside the group) and the text of every table entry whose key matches them; the switches are
| drawn again whenever they change. Button C returns to the menu. A5 = $10F300.

        .section .at_C196FA,"ax"

at_C196FA:                                      | sys_dip_switch_screen
        .word   0x4eba, (0xc13a3c-0xc196fc)&0xffff      | jsr sys_vram_clear_run(pc)
|@ decode C196FA "JSR -$5CC0(PC)" 18            | $C13A3C
at_C196FE:
        addq.b  #1,0xac2(%a5)                   | message_list_lock
        movea.l 0xabe(%a5),%a0                  | message_list_end
        move.l  #0x00c19890,(%a0)+              | the screen's fixed text
        move.l  %a0,0xabe(%a5)
        subq.b  #1,0xac2(%a5)
        move.b  0x300001.l,%d0                  | DIP_SWITCHES, active low
        not.b   %d0                             | a 1 bit for a switch that is on
        move.b  %d0,0x9de(%a5)                  | dip_shown_state
        bsr.w   at_C19748
at_C19724:                                      | sys_dip_switch_wait
        .word   0x4eba, (0xc1870c-0xc19726)&0xffff      | jsr sys_wait_frame(pc)
|@ decode C19724 "JSR -$101A(PC)" 18            | $C1870C
at_C19728:
        btst    #6,0xa97(%a5)                   | p1_input_pressed: C leaves
        beq.s   at_C19732
        rts
at_C19732:
        move.b  0x300001.l,%d0
        not.b   %d0
        cmp.b   0x9de(%a5),%d0
        beq.s   at_C19724                       | unchanged: nothing to draw
        move.b  %d0,0x9de(%a5)
        pea     0xc19724-0xc19746(%pc)          | the drawer returns to the frame wait
|@ decode C19744 "PEA -$22(PC)"

at_C19748:                                      | sys_dip_switch_draw
        addq.b  #1,0xac2(%a5)                   | message_list_lock
        movea.l 0xabe(%a5),%a0                  | message_list_end
        clr.l   (%a0)+                          | an inline record follows
        move.b  0x9de(%a5),%d7                  | dip_shown_state
        move.w  #0x700c,%d6                     | row 12, less column 18 or 28
        lea     0xc197c8-0xc1975c(%pc),%a1      | the switch-group table
|@ decode C1975A "LEA $6C(PC),A1"
at_C1975E:                                      | next group
        move.w  (%a1)+,%d0                      | header: the group's switch mask
        beq.s   at_C197BC
        move.w  %d0,%d1
        and.b   %d7,%d1                         | the group's switches as they stand
        move.w  #3,(%a0)+                       | command 3: the switch row at column 18
        move.w  %d6,%d2
        addi.w  #0x0240,%d2
        move.w  %d2,(%a0)+
        move.w  #0x0308,(%a0)+                  | command 8, upper tile byte $03
        move.w  #7,%d5                          | eight switches
at_C1977A:
        lsr.b   #1,%d0                          | is this switch in the group?
        bcc.s   outside
        move.b  %d1,%d2
        andi.b  #1,%d2
        ori.b   #0x30,%d2                       | 0 off, 1 on
        bra.w   store
outside:
        move.b  #0x2e,%d2                       | a full stop
store:
        move.b  %d2,(%a0)+
        ror.b   #1,%d1                          | back as it was after eight passes
        dbra    %d5,at_C1977A
        move.w  #0xff00,(%a0)+                  | end of the text and a pad byte
        move.w  #3,(%a0)+                       | command 3: the setting's text at column 28
        move.w  %d6,%d2
        addi.w  #0x0380,%d2
        move.w  %d2,(%a0)+
        move.w  #0x000a,(%a0)+                  | command 10: the texts named by the longs below
at_C197AC:                                      | next entry of the group
        move.w  (%a1)+,%d0
        bmi.s   at_C1975E                       | bit 15: the group's end
        cmp.b   %d1,%d0
        bne.s   at_C197B8
        addq.w  #2,%d6                          | the next group two rows lower
        move.l  (%a1),(%a0)+
at_C197B8:
        addq.l  #4,%a1
        bra.s   at_C197AC
at_C197BC:
        clr.w   (%a0)+                          | end of the inline record
        move.l  %a0,0xabe(%a5)
        subq.b  #1,0xac2(%a5)
        rts
|@ chosen C1976C 2 : ADDI.W rather than ADD.W # of the same length (8 cycles against 10; no count is stated for it)
|@ chosen C1977C 20 : the two arms of the bit test: the carry branch over the digit, a word branch over the full stop (the room up to $C197AC takes one word branch)
|@ chosen C197A2 2 : ADDI.W rather than ADD.W # of the same length (8 cycles against 10; no count is stated for it)
|@ chosen C197B0 2 : the operand order of the key compare
|@ chosen C197B8 2 : ADDQ.L rather than ADDQ.W #4 into A1 (same length, time and effect)
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen C1972A 1 ignored : the unused high byte of the bit number word
