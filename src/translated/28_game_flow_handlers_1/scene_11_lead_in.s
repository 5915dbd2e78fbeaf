| The lead-in between two visits of the start menu: game mode 24, scene set 11 with a palette
| sequence on key $ED and sound $22, then a wait for the scene's end code $FFE8; after it the
| tasks of $9000-$9FFF go, a second palette sequence and sound $20, and the menu again.

        .section .at_00B65E,"ax"
at_00B65E:
        move.w  #0x18,-0x3e30(%a5)              | game_mode 24
        jsr     0x1bc32.l                       | start_scene_set_11_b
at_00B66A:
        move.w  #0xed,%d0                       | palette key $ED
        move.w  #0x568,%d2                      | the slot's word +0
        move.w  #0,%d1                          | sequence 0
        jsr     0x72ebe.l                       | start_palette_sequence
at_00B67C:
        move.w  #0x22,%d0
        jsr     0x75302.l                       | queue_sound_command
at_00B686:
        clr.w   34(%a4)                         | the scene's end code
        move.l  #0x0000b690,(%a4)               | game-flow handler: the wait
at_00B690:                                      | the wait, each pass
        cmpi.w  #0xffe8,34(%a4)                 | scene set 11 over?
        beq.s   at_00B69C
        rts
        nop
at_00B69C:
        move.w  #0x9000,%d0                     | removal band: $9000 ...
        move.w  #0x9fff,%d1                     | ... to $9FFF
        jsr     0x1362.l                        | request_task_removal_by_priority
at_00B6AA:
        bsr.w   0xe164                          | reset_raster_effects
at_00B6AE:
        move.w  #0xed,%d0                       | palette key $ED
        move.w  #0xed,%d2                       | the slot's word +0
at_00B6B6:
        move.w  #0,%d1                          | sequence 0
        jsr     0x72ebe.l                       | start_palette_sequence
at_00B6C0:
        move.w  #0x20,%d0
        jsr     0x75302.l                       | queue_sound_command
at_00B6CA:
        move.l  #0x0000b524,(%a4)               | game-flow handler: back to the start menu
        rts
|@ decode 00B65E "MOVE.W #$0018,-$3E30(A5)" 16
|@ decode 00B664 "JSR $1BC32.L" 20
|@ decode 00B66A "MOVE.W #$00ED,D0" 8
|@ decode 00B66E "MOVE.W #$0568,D2" 8
|@ decode 00B672 "MOVE.W #$0000,D1" 8
|@ decode 00B676 "JSR $72EBE.L" 20
|@ decode 00B67C "MOVE.W #$0022,D0" 8
|@ decode 00B680 "JSR $75302.L" 20
|@ decode 00B686 "CLR.W $22(A4)" 16
|@ decode 00B68A "MOVE.L #$0000B690,(A4)" 20
|@ decode 00B690 "CMPI.W #$FFE8,$22(A4)" 16
|@ decode 00B696 "BEQ.S $00B69C"
|@ cycles 00B696 10 t
|@ cycles 00B696 8 n
|@ decode 00B698 "RTS" 16
|@ decode 00B69A "NOP" 4
|@ chosen 00B69A 2 : a no-operation instruction between the return and the branch target
|@ decode 00B69C "MOVE.W #$9000,D0" 8
|@ decode 00B6A0 "MOVE.W #$9FFF,D1" 8
|@ decode 00B6A4 "JSR $1362.L" 20
|@ decode 00B6AA "BSR.W $00E164" 18
|@ decode 00B6AE "MOVE.W #$00ED,D0" 8
|@ decode 00B6B2 "MOVE.W #$00ED,D2" 8
|@ decode 00B6B6 "MOVE.W #$0000,D1" 8
|@ decode 00B6BA "JSR $72EBE.L" 20
|@ decode 00B6C0 "MOVE.W #$0020,D0" 8
|@ decode 00B6C4 "JSR $75302.L" 20
|@ decode 00B6CA "MOVE.L #$0000B524,(A4)" 20
|@ decode 00B6D0 "RTS" 16
|@ path 00B65E to exit = 36 2
|@ path 00B66A to exit = 44 4
|@ path 00B67C to exit = 28 2
|@ path 00B686 n to exit = 76 5                 | the first check always fails
|@ path 00B686 t to exit = 98 7
|@ path 00B690 n to exit = 40 3
|@ path 00B690 t to exit = 62 5
|@ path 00B6AA to exit = 18 1
|@ path 00B6AE to exit = 44 4
|@ path 00B6B6 to exit = 28 2
|@ path 00B6C0 to exit = 28 2
|@ path 00B6CA to exit = 36 2
| The last word of the MOVE.W at $00B61C ($604C) taken as BRA.S into the first palette sequence.
|@ inside 00B620 00B61C
|@ decode 00B620 "BRA.S $00B66E" 10
|@ path 00B620 to exit = 46 4
