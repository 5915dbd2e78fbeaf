| Scene 38's objects, the handlers that follow the controller's step, and the special figure.
| Objects 1 to 4 ($8101-$8104; object 2 only with scene_variant 3) start their actions and hand
| themselves to wait_scene_step_3_then_shrink through set_task_handler, with the next action
| (objects 1 and 2) or wait_scene_step_5_then_grow as what follows; object 5 starts at scale 0
| with action $177 + the fighter type and waits for step 5 itself. The shrink runs and shows
| the object until step 3, then takes 12 a pass off its scale and at the borrow goes on with
| +12; the growth shows nothing until step 5, then adds 12 a pass up to 255 (a signed limit).
| The special figure writes its tag, plays $17C and is shown every pass.
| Globals (from A5 = $108000): scene_variant $1056AB, scene_fighter_flags $10569E,
| scene_fighter_type $10569A.
| Services: init_object_from_record $0121C0, set_object_action $00E9DC, set_task_handler
| $0012E8, update_object $00E9F8, add_object_to_display_list $0024EE.
        .section .at_02805E,"ax"
at_02805E:                                      | scene_38_object_1
        lea     0x28234-0x28060(%pc),%a0        | scene_38_object_record
        jsr     0x121c0.l                       | init_object_from_record
at_028068:
        move.w  #0x173,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_028078:
        move.l  #0x28172,%d0                    | wait_scene_step_3_then_shrink
        move.l  #0x280cc,%d1                    | then scene_38_object_next_action
        jsr     0x12e8.l                        | set_task_handler
at_02808A:
        rts
at_02808C:                                      | scene_38_object_2
        cmpi.b  #3,-0x2955(%a5)                 | scene_variant
        bne.w   at_0280C4
at_028096:
        lea     0x28234-0x28098(%pc),%a0
        jsr     0x121c0.l
at_0280A0:
        move.w  #0x175,%d0
        bset    #6,127(%a4)
at_0280AA:
        jsr     0xe9dc.l
at_0280B0:
        move.l  #0x28172,%d0
        move.l  #0x280cc,%d1
        jsr     0x12e8.l
at_0280C2:
        rts
at_0280C4:
        move.l  #0x1326,(%a4)                   | remove_task
        rts
at_0280CC:                                      | scene_38_object_next_action
        move.w  96(%a4),%d0                     | the current action
        addq.w  #1,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l
at_0280DE:
        move.l  #0x281ae,(%a4)                  | wait_scene_step_5_then_grow
        rts
at_0280E6:                                      | scene_38_object_3
        lea     0x28234-0x280e8(%pc),%a0
        jsr     0x121c0.l
at_0280F0:
        move.w  #0x177,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l
at_028100:
        move.l  #0x28172,%d0
        move.l  #0x281ae,%d1
        jsr     0x12e8.l
at_028112:
        rts
at_028114:                                      | scene_38_object_4
        lea     0x28234-0x28116(%pc),%a0
        jsr     0x121c0.l
at_02811E:
        move.w  #0x182,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l
at_02812E:
        move.l  #0x28172,%d0
        move.l  #0x281ae,%d1
        jsr     0x12e8.l
at_028140:
        rts
at_028142:                                      | scene_38_object_5
        lea     0x28234-0x28144(%pc),%a0
        jsr     0x121c0.l
at_02814C:
        clr.w   114(%a4)                        | scale 0
        move.b  -0x2962(%a5),112(%a4)           | scene_fighter_flags
        move.w  -0x2966(%a5),%d0                | scene_fighter_type
        addi.w  #0x177,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l
at_02816A:
        move.l  #0x281ae,(%a4)                  | wait_scene_step_5_then_grow, next pass
        rts
at_028172:                                      | wait_scene_step_3_then_shrink
        movea.w 10(%a4),%a3
        adda.l  #0x100000,%a3                   | the controller
        cmpi.w  #3,128(%a3)
        bne.w   at_028196
        move.l  #0x2818c,(%a4)                  | shrink_scene_object, run now
at_02818C:                                      | shrink_scene_object
        subi.w  #12,114(%a4)
        bcs.w   shrunk
at_028196:
        jsr     0xe9f8.l                        | update_object
at_02819C:
        jsr     0x24ee.l                        | add_object_to_display_list
at_0281A2:
        rts
shrunk:
        clr.w   114(%a4)
        move.l  12(%a4),(%a4)                   | the continuation set_task_handler left
        rts
at_0281AE:                                      | wait_scene_step_5_then_grow
        movea.w 10(%a4),%a3
        adda.l  #0x100000,%a3
        cmpi.w  #5,128(%a3)
        .word   0x6704                          | beq.s step_5_reached
        rts
        .section .at_0281C4,"ax"
step_5_reached:
        move.l  #0x281ca,(%a4)                  | grow_scene_object, run now
at_0281CA:                                      | grow_scene_object
        addi.w  #12,114(%a4)
        cmpi.w  #255,114(%a4)
        blt.w   at_0281E6                       | a signed limit
        move.w  #255,114(%a4)
        move.l  #0x281e6,(%a4)                  | run_scene_object
at_0281E6:                                      | run_scene_object
        jsr     0xe9f8.l
at_0281EC:
        jsr     0x24ee.l
at_0281F2:
        rts
at_0281F4:                                      | scene_38_special_figure
        move.l  #0x4d415251,24(%a4)             | "MARQ"
        move.l  #0x55495345,28(%a4)             | "UISE"
        lea     0x28242-0x28206(%pc),%a0        | scene_38_special_record
        jsr     0x121c0.l
at_02820E:
        move.w  #0x17c,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l
at_02821E:
        move.l  #0x28226,(%a4)                  | scene_38_special_figure_step, next pass
        rts
at_028226:                                      | scene_38_special_figure_step
        jsr     0xe9f8.l
at_02822C:
        jsr     0x24ee.l
at_028232:
        rts
|@ decode 02805E "LEA $1D4(PC),A0"
|@ inside 028080 02807E
|@ decode 028080 "ORI.B #$CC,D2"
|@ inside 028088 028084
|@ decode 028088 "MOVE.B $4E75(A0),(A1)+"
|@ inside 028090 02808C
|@ decode 028090 "ADD.L $6600(A3),D3"
|@ decode 028094 "ORI.B #$FA,-$64(A0,D0.W)"
|@ decode 028096 "LEA $19C(PC),A0"
|@ inside 0280B4 0280B0
|@ decode 0280B4 "OR.W D0,$3C(A2,D2.W)"
|@ decode 0280B8 "ORI.B #$CC,D2"
|@ decode 0280E6 "LEA $14C(PC),A0"
|@ decode 028114 "LEA $11E(PC),A0"
|@ inside 028120 02811E
|@ decode 028120 "BCLR D0,D2"
|@ decode 028142 "LEA $F0(PC),A0"
|@ decode 0281BE "BEQ.S $0281C4"
|@ inside 028200 0281FC
|@ decode 028200 "SUBQ.W #1,D5"
|@ inside 028202 0281FC
|@ decode 028202 "ORI.B #$FA,(A4)+"
|@ decode 028206 "ORI #$B9,CCR"
|@ decode 02820A "ORI.B #$C0,D1"
|@ decode 028204 "LEA $3C(PC),A0"
|@ inside 028220 02821E
|@ decode 028220 "ORI.B #$26,D2"
|@ chosen 0281F6 4 : the tag's first four characters
|@ chosen 0281FE 2 : the tag's fifth and sixth characters
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 02806E 1 ignored : the unused high byte of the bit number word
|@ chosen 02808E 1 ignored : the unused high byte of the byte immediate word
|@ chosen 0280A6 1 ignored : the unused high byte of the bit number word
|@ chosen 0280D4 1 ignored : the unused high byte of the bit number word
|@ chosen 0280F6 1 ignored : the unused high byte of the bit number word
|@ chosen 028124 1 ignored : the unused high byte of the bit number word
|@ chosen 028160 1 ignored : the unused high byte of the bit number word
|@ chosen 028214 1 ignored : the unused high byte of the bit number word
