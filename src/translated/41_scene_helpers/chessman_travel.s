| The CHESSMAN object's later handlers: it follows its parent's phase word (+128) and answers
| through the parent's signal word (+130). Unseen until phase 2, it answers $FFFE, waits drawn for
| phase 3, pauses 30 more passes, walks 64 passes (vertical step a 64th of the distance, horizontal
| from speed_x and the facing), lands exactly on its target, creates the arrival task ($0219C4,
| priority $8230, itself as parent) and holds: when the hold countdown that the arrival task gives
| it runs out it answers $FFFD. Phase 15 (a skip) from phase 3's wait on lands it at once.
| Task block: parent +10, countdown +22, pos +32/+36, vel +52/+56, target +128/+132.
| Services: update_object $00E9F8, add_object_to_display_list $0024EE, set_velocity_x_from_speed
| $00EFA2, create_task $00126E, set_scale_from_depth $021C18.

        .section .at_021896,"ax"
at_021896:                                      | chessman_wait_phase_2: neither moved nor drawn
        movea.w 10(%a4),%a3                     | the parent
        adda.l  #0x100000,%a3
        cmpi.w  #2,128(%a3)
        beq.s   at_0218AC
        rts
        nop                                     | stepped over
at_0218AC:
        move.w  #0xfffe,130(%a3)                | the answer that moves the parent on
        move.l  #0x218b8,(%a4)                  | chessman_wait_phase_3, run now
|@ words 021896 366C 000A D7FC 0010 0000 0C6B 0002 0080 6704 4E75 4E71 377C FFFE 0082 28BC 0002 18B8
|@ chosen 021896 34 : the parent link as MOVEA.W and ADDA.L, the phase test as CMPI.W through A3 with a short BEQ over an RTS and a NOP as the word stepped over, the answer and the handler as immediate stores
|@ path 021896 n to exit = 68 5
at_0218B8:                                      | chessman_wait_phase_3
        movea.w 10(%a4),%a3
        adda.l  #0x100000,%a3
        cmpi.w  #15,128(%a3)                    | skipped: land at once
        beq.w   at_021968
        cmpi.w  #3,128(%a3)
        beq.w   at_0218E4
        jsr     0xe9f8.l                        | update_object
at_0218DC:
        jsr     0x24ee.l                        | add_object_to_display_list
at_0218E2:
        rts
at_0218E4:
        move.w  #30,22(%a4)                     | the pause before the walk
        move.l  #0x218f0,(%a4)                  | chessman_pause_before_move, run now
|@ words 0218B8 366C 000A D7FC 0010 0000 0C6B 000F 0080 6700 009E 0C6B 0003 0080 6700 0010
|@ words 0218D6 4EB9 0000 E9F8 4EB9 0000 24EE 4E75 397C 001E 0016 28BC 0002 18F0
|@ chosen 0218B8 30 : the parent link as MOVEA.W and ADDA.L, both phase tests as CMPI.W through A3 with word BEQs
|@ chosen 0218E4 12 : the countdown and the handler as immediate stores
|@ path 0218B8 n n to exit = 104 7
|@ path 0218DC to exit = 20 1
|@ path 0218E2 to exit = 16 1
at_0218F0:                                      | chessman_pause_before_move
        movea.w 10(%a4),%a3
        adda.l  #0x100000,%a3
        cmpi.w  #15,128(%a3)
|@ chosen 0218F0 16 : the parent link as MOVEA.W and ADDA.L and the phase test as CMPI.W through A3
at_021900:
        beq.w   at_021968                       | skipped: land at once
at_021904:
        subq.w  #1,22(%a4)
        bcs.w   at_02191A                       | the 31st pass: start the walk
at_02190C:
        jsr     0xe9f8.l                        | update_object
at_021912:
        jsr     0x24ee.l                        | add_object_to_display_list
at_021918:
        rts
at_02191A:
        move.l  132(%a4),%d1
        sub.l   36(%a4),%d1
        asr.l   #6,%d1                          | a 64th of the vertical distance, rounded down
        move.l  %d1,56(%a4)                     | vel_y
        jsr     0xefa2.l                        | set_velocity_x_from_speed
|@ words 021900 6700 0066 536C 0016 6500 0010 4EB9 0000 E9F8 4EB9 0000 24EE 4E75
|@ words 02191A 222C 0084 92AC 0024 EC81 2941 0038 4EB9 0000 EFA2
|@ path 021900 t to exit = 84 4
|@ path 021900 n t to exit = 128 8
|@ path 021900 n n to exit = 60 4
|@ path 021904 t to exit = 116 7
|@ path 021904 n to exit = 48 3
|@ path 02190C to exit = 20 1
|@ path 021912 to exit = 20 1
|@ path 021918 to exit = 16 1
|@ path 0218F0 n n to exit = 104 7
| Entered inside the branch and the decrement: the words run as ORs into memory and D0 until they
| meet the display call at $021912.
|@ inside 021902 021900
|@ decode 021902 "ORI.W #$536C,-(A6)"
|@ inside 021906 021904
|@ decode 021906 "ORI.B #$0,(A6)"
|@ inside 02190A 021908
|@ decode 02190A "ORI.B #$B9,(A0)"
|@ inside 02190E 02190C
|@ decode 02190E "ORI.B #$F8,D0"
|@ path 021902 to exit = 78 5
|@ path 021906 to exit = 60 4
|@ path 02190E to exit = 28 2
at_02192E:                                      | the walk starts, and its first step now
        move.w  #64,22(%a4)
        move.l  #0x2193a,(%a4)                  | chessman_walk_handler
at_02193A:                                      | chessman_walk_handler
        movea.w 10(%a4),%a3
        adda.l  #0x100000,%a3
        cmpi.w  #15,128(%a3)
        beq.w   at_021968                       | skipped: land at once
        subq.w  #1,22(%a4)
        bcs.w   at_021968                       | the 65th pass: arrived
        jsr     0x21c18-0x21958(%pc)            | set_scale_from_depth
at_02195A:
        jsr     0xe9f8.l                        | update_object
at_021960:
        jsr     0x24ee.l                        | add_object_to_display_list
at_021966:
        rts
|@ words 02192E 397C 0040 0016 28BC 0002 193A 366C 000A D7FC 0010 0000 0C6B 000F 0080
|@ words 02194A 6700 001C 536C 0016 6500 0014 4EBA 02C0 4EB9 0000 E9F8 4EB9 0000 24EE 4E75
|@ decode 021956 "JSR $2C0(PC)"
|@ cycles 021956 18
|@ path 02192E t to exit = 164 9
|@ path 02192E n t to exit = 192 11
|@ path 02192E n n to exit = 138 9
|@ path 02193A t to exit = 128 7
|@ path 02193A n t to exit = 156 9
|@ path 02193A n n to exit = 102 7
|@ path 02195A to exit = 20 1
|@ path 021960 to exit = 20 1
|@ path 021966 to exit = 16 1
at_021968:                                      | the arrival: exactly on the target
        move.l  128(%a4),32(%a4)
        move.l  132(%a4),36(%a4)
        jsr     0x21c18-0x21976(%pc)            | set_scale_from_depth
at_021978:
        clr.l   52(%a4)                         | vel_x
at_02197C:
        clr.l   56(%a4)                         | vel_y
        move.w  #0xffff,22(%a4)                 | no hold count until the arrival task gives one
        lea     0x219c4-0x21988(%pc),%a6        | the arrival task
        nop
        move.w  #0x8230,%d7
        move.l  %a4,%d6                         | parent: this object
        jsr     0x126e.l                        | create_task
|@ words 021968 296C 0080 0020 296C 0084 0024 4EBA 02A2 42AC 0034 42AC 0038 397C FFFF 0016
|@ words 021986 4DFA 003C 4E71 3E3C 8230 2C0C 4EB9 0000 126E
|@ decode 021974 "JSR $2A2(PC)"
|@ cycles 021974 18
|@ chosen 021980 18 : NOP as the creation block's word of 4 cycles without effect, after the A6 load; the counts fix one such word after the vel_y clear but not its place before the call
|@ path 021978 to exit = 108 8
|@ path 02197C to exit = 84 7
at_021998:
        move.l  #0x2199e,(%a4)                  | chessman_hold_handler, run now
at_02199E:                                      | chessman_hold_handler
        subq.w  #1,22(%a4)
        bcc.w   at_0219B6
        movea.w 10(%a4),%a3                     | the hold has run out: answer the parent
        adda.l  #0x100000,%a3
        move.w  #0xfffd,130(%a3)
at_0219B6:
        jsr     0xe9f8.l                        | update_object
at_0219BC:
        jsr     0x24ee.l                        | add_object_to_display_list
at_0219C2:
        rts
|@ words 021998 28BC 0002 199E 536C 0016 6400 0012 366C 000A D7FC 0010 0000 377C FFFD 0082
|@ words 0219B6 4EB9 0000 E9F8 4EB9 0000 24EE 4E75
|@ path 021998 n to exit = 112 7
|@ path 021998 t to exit = 66 4
|@ path 02199E n to exit = 92 6
|@ path 02199E t to exit = 46 3
|@ path 0219BC to exit = 20 1
|@ path 0219C2 to exit = 16 1
| Forms whose other encoding is as long and as fast, which no description of this code names.
|@ chosen 02193A 10 : the parent look-up as MOVEA.W and ADDA.L #$100000 (LEA or MOVEA.L #$100000 with ADDA.W of the parent word are as long and as fast)
|@ chosen 0219A6 10 : the parent look-up as MOVEA.W and ADDA.L #$100000 (LEA or MOVEA.L #$100000 with ADDA.W of the parent word are as long and as fast)
