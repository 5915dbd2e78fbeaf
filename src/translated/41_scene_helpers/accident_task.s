| The arrival task of the CHESSMAN object (priority $8230, the CHESSMAN as parent). Unless
| flow_progress is 5 it queues the stage's sound, gives the CHESSMAN the stage's hold countdown
| (accident_stage_table, $0219F8: a row {sound, countdown} per stage_number) and removes itself
| unseen. With flow_progress 5 it becomes the ACCIDENT object: action $7C, its scale grows by 17 a
| pass (signed compare) until it reaches 255; then the CHESSMAN's countdown is 115, sounds $1EE7
| and $0041 are queued, the scale is held at 255 and the object stays drawn for good.
| Task block: parent +10, tag +24..+31, scale +114, object_flags +127; the CHESSMAN's countdown +22.
| Globals (A5 = $108000): stage_number $105626, flow_progress $10562A.
| Services: init_object_from_record $0121C0, set_object_action $00E9DC, update_object $00E9F8,
| add_object_to_display_list $0024EE, queue_sound_command $075302, remove_task $001326.

        .section .at_0219C4,"ax"
at_0219C4:                                      | accident_task
        cmpi.w  #5,-0x29d6(%a5)                 | flow_progress
        beq.w   at_021A38
        movea.w 10(%a4),%a3                     | the CHESSMAN
        adda.l  #0x100000,%a3
        move.w  -0x29da(%a5),%d0                | stage_number
        add.w   %d0,%d0
        add.w   %d0,%d0
        move.w  0x18(%pc,%d0.w),22(%a3)         | the row's hold countdown
        move.w  0x10(%pc,%d0.w),%d0             | the row's sound
        jsr     0x75302.l                       | queue_sound_command
|@ words 0219C4 0C6D 0005 D62A 6700 006C 366C 000A D7FC 0010 0000 302D D626 D040 D040
|@ words 0219E0 377B 0018 0016 303B 0010 4EB9 0007 5302
|@ path 0219C4 t to exit = 102 6
|@ path 0219C4 n to exit = 132 10
at_0219F0:
        move.l  #0x1326,(%a4)                   | remove_task: released on the next pass
        rts
|@ words 0219F0 28BC 0000 1326 4E75
|@ path 0219F0 to exit = 36 2

| Rows 2 to 15 of accident_stage_table (rows 0 and 1 are not known). Entered as code, each row
| is a byte move into (A4), the top byte of the handler, which the set-up's handler store
| replaces; the moves run on into the ACCIDENT set-up at $021A38.
        .section .at_021A00,"ax"
at_021A00:
        .word   0x18b0, 0x0029                  | row 2: sound $18B0, 41 frames
at_021A04:
        .word   0x18b2, 0x0029                  | row 3
        .word   0x18b1, 0x0035                  | row 4
        .word   0x18b7, 0x0029                  | row 5
at_021A10:
        .word   0x18af, 0x0065                  | row 6
        .word   0x18b3, 0x004d                  | row 7
        .word   0x18b5, 0x001d                  | row 8
        .word   0x18b4, 0x002f                  | row 9
        .word   0x18ad, 0x0065                  | row 10
        .word   0x18b8, 0x0017                  | row 11
        .word   0x18ae, 0x0029                  | row 12
        .word   0x18ae, 0x0029                  | row 13
        .word   0x18ae, 0x0029                  | row 14
        .word   0x18b7, 0x0029                  | row 15
|@ decode 021A00 "MOVE.B $29(A0,D0.W),(A4)" 18
|@ decode 021A04 "MOVE.B $29(A2,D0.W),(A4)" 18
|@ decode 021A08 "MOVE.B $35(A1,D0.W),(A4)" 18
|@ decode 021A0C "MOVE.B $29(A7,D0.W),(A4)" 18
|@ decode 021A10 "MOVE.B $65(A7),(A4)" 16
|@ decode 021A14 "MOVE.B $4D(A3,D0.W),(A4)" 18
|@ decode 021A18 "MOVE.B $1D(A5,D0.W),(A4)" 18
|@ decode 021A1C "MOVE.B $2F(A4,D0.W),(A4)" 18
|@ decode 021A20 "MOVE.B $65(A5),(A4)" 16
|@ decode 021A24 "MOVE.B $17.W,(A4)" 16
|@ decode 021A28 "MOVE.B $29(A6),(A4)" 16
|@ decode 021A2C "MOVE.B $29(A6),(A4)" 16
|@ decode 021A30 "MOVE.B $29(A6),(A4)" 16
|@ decode 021A34 "MOVE.B $29(A7,D0.W),(A4)" 18
|@ inside 021A0E 021A0C
|@ decode 021A0E "ORI.B #$AF,$65(A1)" 20
|@ inside 021A1A 021A18
|@ decode 021A1A "ORI.B #$B4,(A5)+" 16
|@ decode 021A1E "ORI.B #$AD,$65(A7)" 20
|@ inside 021A2A 021A28
|@ decode 021A2A "ORI.B #$AE,$29(A1)" 20
|@ path 021A00 to exit = 316 18
|@ path 021A04 to exit = 298 17
|@ path 021A0E to exit = 248 14
|@ path 021A10 to exit = 244 14
|@ path 021A1A to exit = 194 11
|@ path 021A2A to exit = 130 7
at_021A38:                                      | the ACCIDENT object
        move.l  #0x41434349,24(%a4)             | "ACCI"
        move.l  #0x44454e54,28(%a4)             | "DENT"
        lea     0x21ab6-0x21a4a(%pc),%a0        | its init record
        jsr     0x121c0.l                       | init_object_from_record
|@ words 021A38 297C 4143 4349 0018 297C 4445 4E54 001C 41FA 006C 4EB9 0001 21C0
|@ path 021A38 to exit = 76 4
at_021A52:
        move.w  #0x007c,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
|@ words 021A52 303C 007C 08EC 0006 007F 4EB9 0000 E9DC
|@ chosen 021A56 4 : bit 6 of +127 set by BSET, the form of the game's other constructors; ORI.B #$40 would take the same bytes and time
|@ path 021A52 to exit = 48 3
at_021A62:
        move.l  #0x21a68,(%a4)                  | accident_grow_handler, run now
at_021A68:                                      | accident_grow_handler
        addi.w  #17,114(%a4)                    | scale
        cmpi.w  #0xff,114(%a4)
        blt.w   at_021AA8
        movea.w 10(%a4),%a3                     | grown: the CHESSMAN holds 115 passes
        adda.l  #0x100000,%a3
        move.w  #115,22(%a3)
        move.w  #0x1ee7,%d0
        jsr     0x75302.l                       | queue_sound_command
at_021A92:
        move.w  #0x0041,%d0
        jsr     0x75302.l                       | queue_sound_command
at_021A9C:
        move.w  #0xff,114(%a4)                  | held at full size
        move.l  #0x21aa8,(%a4)                  | accident_hold_handler, run now
at_021AA8:                                      | accident_hold_handler
        jsr     0xe9f8.l                        | update_object
at_021AAE:
        jsr     0x24ee.l                        | add_object_to_display_list
at_021AB4:
        rts
|@ words 021A62 28BC 0002 1A68 066C 0011 0072 0C6C 00FF 0072 6D00 0032 366C 000A D7FC 0010 0000
|@ words 021A82 377C 0073 0016 303C 1EE7 4EB9 0007 5302 303C 0041 4EB9 0007 5302
|@ words 021A9C 397C 00FF 0072 28BC 0002 1AA8 4EB9 0000 E9F8 4EB9 0000 24EE 4E75
|@ path 021A68 t to exit = 66 4
|@ path 021A68 n to exit = 120 8
|@ path 021A62 t to exit = 86 5
|@ path 021A92 to exit = 28 2
|@ path 021A9C to exit = 56 3
|@ path 021AA8 to exit = 20 1
|@ path 021AAE to exit = 20 1
|@ path 021AB4 to exit = 16 1
|@ inside 021A9A 021A96
|@ decode 021A9A "SUBQ.B #1,D2" 4
|@ path 021A9A to exit = 60 4
| Forms whose other encoding is as long and as fast, which no description of this code names.
|@ chosen 0219CE 10 : the parent look-up as MOVEA.W and ADDA.L #$100000 (LEA or MOVEA.L #$100000 with ADDA.W of the parent word are as long and as fast)
|@ chosen 021A78 10 : the parent look-up as MOVEA.W and ADDA.L #$100000 (LEA or MOVEA.L #$100000 with ADDA.W of the parent word are as long and as fast)
