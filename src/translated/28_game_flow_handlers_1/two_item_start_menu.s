| The two-item start menu of game mode 24: a palette slot, scene set 11, then each pass the cursor
| from the players' inputs, both lines and the blinking highlight, and the confirmation by the
| first button, a start button or the signal $35 in the game-flow block.

        .section .at_00B516,"ax"
at_00B516:                                      | the set-up
        move.w  #0xed,%d1                       | palette key $ED ...
        move.w  #0xed,%d2                       | ... with value $ED
        jsr     0x72efe.l                       | claim_palette_slot
at_00B524:                                      | also where the scene lead-in hands back
        clr.w   32(%a4)                         | the signal word
        move.w  #24,-0x3e30(%a5)                | game_mode
        jsr     0x1bbb6.l                       | start_scene_set_11
at_00B534:
        move.l  #0x0000b53a,(%a4)               | game-flow handler: the menu pass
at_00B53A:                                      | the menu pass
        jsr     0xa458.l                        | read_active_players_input
at_00B540:
        move.w  %d6,%d1
        andi.w  #3,%d1                          | up or down?
        beq.w   at_00B56C
        moveq   #0,%d0                          | up (also with down): item 0
        andi.w  #1,%d1
        bne.w   at_00B556
        moveq   #1,%d0                          | down alone: item 1
at_00B556:
        cmp.b   -0x4c(%a5),%d0                  | menu_choice unchanged?
        beq.w   at_00B56C
        move.b  %d0,-0x4c(%a5)                  | menu_choice
        move.w  #0x60,%d0                       | the cursor sound
        jsr     0x75302.l                       | queue_sound_command
at_00B56C:                                      | both lines
        move.w  #0x6f00,%d0                     | attribute $6F
        move.w  #9,%d1                          | ten characters
        move.w  #1,%d2                          | two rows
        move.w  #0x71f4,%d3                     | text-layer address
        lea     at_00B516+(0xb64a-0xb516)(%pc),%a0  | the menu text
        nop
        jsr     0x1686.l                        | queue_text
at_00B588:                                      | the highlight, on the passes with bit 2 clear
        btst    #2,-0x3e6b(%a5)                 | $104195
        bne.w   at_00B5BA
        lea     at_00B516+(0xb64a-0xb516)(%pc),%a0  | the menu text
at_00B596:
        move.w  #0x71f4,%d3
        moveq   #0,%d0
        move.b  -0x4c(%a5),%d0                  | menu_choice
        add.b   %d0,%d3                         | one row further down per item
        mulu.w  #10,%d0                         | ten characters a line
        adda.l  %d0,%a0
        move.w  #0x5f00,%d0                     | attribute $5F
        move.w  #9,%d1                          | ten characters
        move.w  #0,%d2                          | one row
        jsr     0x1686.l                        | queue_text
at_00B5BA:                                      | the confirmation
        andi.w  #0x10,%d6                       | the first button
        bne.w   at_00B5D6
        andi.w  #5,%d4                          | a start button
        bne.w   at_00B5D6
        cmpi.w  #0x35,32(%a4)                   | the signal word
        beq.w   at_00B5D6
        rts
at_00B5D6:
        move.w  #0x61,%d0                       | the confirmation sound
        jsr     0x75302.l                       | queue_sound_command
at_00B5E0:
        tst.b   -0x4c(%a5)                      | menu_choice
        beq.w   at_00B5E0+(0xb602-0xb5e0)       | item 0: the same request, returning into the start settings
        move.w  #0x8000,%d0                     | removal band: $8000 ...
        move.w  #0x8fff,%d1                     | ... to $8FFF
        jsr     0x1362.l                        | request_task_removal_by_priority
at_00B5F6:
        bsr.w   0xe164                          | reset_raster_effects
at_00B5FA:
        move.l  #0x0000b65e,(%a4)               | game-flow handler: the scene lead-in
        rts
|@ decode 00B516 "MOVE.W #$00ED,D1" 8
|@ decode 00B51A "MOVE.W #$00ED,D2" 8
|@ decode 00B51E "JSR $72EFE.L" 20
|@ decode 00B524 "CLR.W $20(A4)" 16
|@ decode 00B528 "MOVE.W #$0018,-$3E30(A5)" 16
|@ decode 00B52E "JSR $1BBB6.L" 20
|@ decode 00B534 "MOVE.L #$0000B53A,(A4)" 20
|@ decode 00B53A "JSR $A458.L" 20
|@ decode 00B540 "MOVE.W D6,D1" 4
|@ decode 00B542 "ANDI.W #$0003,D1" 8
|@ decode 00B546 "BEQ.W $00B56C"
|@ cycles 00B546 10 t
|@ cycles 00B546 12 n
|@ decode 00B54A "MOVEQ #0,D0" 4
|@ decode 00B54C "ANDI.W #$0001,D1" 8
|@ decode 00B550 "BNE.W $00B556"
|@ decode 00B554 "MOVEQ #1,D0" 4
|@ decode 00B556 "CMP.B -$4C(A5),D0" 12
|@ decode 00B55A "BEQ.W $00B56C"
|@ decode 00B55E "MOVE.B D0,-$4C(A5)" 12
|@ decode 00B562 "MOVE.W #$0060,D0" 8
|@ decode 00B566 "JSR $75302.L" 20
|@ decode 00B56C "MOVE.W #$6F00,D0" 8
|@ decode 00B570 "MOVE.W #$0009,D1" 8
|@ decode 00B574 "MOVE.W #$0001,D2" 8
|@ decode 00B578 "MOVE.W #$71F4,D3" 8
|@ decode 00B57C "LEA $CC(PC),A0" 8
|@ decode 00B580 "NOP" 4
|@ decode 00B582 "JSR $1686.L" 20
|@ chosen 00B56C 22 : the order of the loads and the place of the no-operation instruction before the call
|@ decode 00B588 "BTST #2,-$3E6B(A5)" 16
|@ decode 00B58E "BNE.W $00B5BA"
|@ decode 00B592 "LEA $B6(PC),A0" 8
|@ decode 00B596 "MOVE.W #$71F4,D3" 8
|@ decode 00B59A "MOVEQ #0,D0" 4
|@ decode 00B59C "MOVE.B -$4C(A5),D0" 12
|@ decode 00B5A0 "ADD.B D0,D3" 4
|@ decode 00B5A2 "MULU #$A,D0" 42
|@ decode 00B5A6 "ADDA.L D0,A0" 6
|@ decode 00B5A8 "MOVE.W #$5F00,D0" 8
|@ decode 00B5AC "MOVE.W #$0009,D1" 8
|@ decode 00B5B0 "MOVE.W #$0000,D2" 8
|@ decode 00B5B4 "JSR $1686.L" 20
|@ chosen 00B540 42 : the cursor step's registers, its branch forms and the menu_choice displacement as charged
|@ chosen 00B588 50 : the highlight's loads: LEA (d16,PC) and ADDA.L as charged
|@ decode 00B5BA "ANDI.W #$0010,D6" 8
|@ decode 00B5BE "BNE.W $00B5D6"
|@ decode 00B5C2 "ANDI.W #$0005,D4" 8
|@ decode 00B5C6 "BNE.W $00B5D6"
|@ decode 00B5CA "CMPI.W #$0035,$20(A4)" 16
|@ decode 00B5D0 "BEQ.W $00B5D6"
|@ decode 00B5D4 "RTS" 16
|@ decode 00B5D6 "MOVE.W #$0061,D0" 8
|@ decode 00B5DA "JSR $75302.L" 20
|@ decode 00B5E0 "TST.B -$4C(A5)" 12
|@ decode 00B5E4 "BEQ.W $00B602"
|@ decode 00B5E8 "MOVE.W #$8000,D0" 8
|@ decode 00B5EC "MOVE.W #$8FFF,D1" 8
|@ decode 00B5F0 "JSR $1362.L" 20
|@ decode 00B5F6 "BSR.W $00E164" 18
|@ decode 00B5FA "MOVE.L #$0000B65E,(A4)" 20
|@ decode 00B600 "RTS" 16
|@ path 00B516 to exit = 36 3
|@ path 00B524 to exit = 52 3
|@ path 00B534 to exit = 40 2
|@ path 00B53A to exit = 20 1
|@ path 00B540 t to exit = 86 10                | no direction: the two lines
|@ path 00B540 n t t to exit = 132 15           | up, item 0 already
|@ path 00B540 n t n to exit = 110 11           | up, item 0 newly
|@ path 00B540 n n n to exit = 116 12           | down, item 1 newly
|@ path 00B588 t t to exit = 72 6               | no highlight, the first button
|@ path 00B588 n to exit = 156 13               | the highlight
|@ path 00B596 to exit = 120 10
|@ path 00B5BA n n n to exit = 84 7             | nothing: the pass ends
|@ path 00B5BA n t to exit = 66 6               | a start button
|@ path 00B5BA n n t to exit = 94 8             | the signal $35
|@ path 00B5E0 t to exit = 58 5                 | item 0
|@ path 00B5E0 n to exit = 60 5                 | item 1
|@ path 00B5F6 to exit = 18 1
|@ path 00B5FA to exit = 36 2
| The JSR's high address word taken as ORI.B #$FE,D7, then the set-up from the clear of the signal.
|@ inside 00B520 00B51E
|@ decode 00B520 "ORI.B #$FE,D7" 8
|@ path 00B520 to exit = 60 4
