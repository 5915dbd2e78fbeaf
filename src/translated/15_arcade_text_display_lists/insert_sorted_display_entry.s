| insert_sorted_display_entry: links the node at offset D5 of the list at A0 into its sorted
| place and fills it from the object at A4. The walk starts at the head's successor and stops
| at the first node whose depth key is above D6 (unsigned), or equal with an attribute key W for
| which D4 - W has bit 15 set, so the new node follows every node it ties with; the tail's
| keys ($FFFF, $7FFF) stop it. Then the node's drawing fields, the origin from
| compute_sprite_origin, and its kind in byte +30 from the object's byte +117.

| The words from $002598 on belong to add_object_to_display_list's list 0 tail: the BGT's
| displacement, the BSR.W to here and the RTS.
|@ inside 002598 002596
|@ decode 002598 "ORI.B #$00,D6" 8
|@ inside 00259C 00259A
|@ decode 00259C "ORI.B #$75,D4" 8

        .section .at_0025A0,"ax"
at_0025A0:
        moveq   #0,%d7                          | insert_sorted_display_entry: from the head
|@ words 0025A0 7E00
|@ cycles 0025A0 4
at_0025A2:
        move.w  4(%a0,%d7.w),%d7                | the loop head: on to the next node
|@ words 0025A2 3E30 7004
|@ cycles 0025A2 14
at_0025A6:
        cmp.w   2(%a0,%d7.w),%d6                | its depth key
|@ words 0025A6 BC70 7002
|@ cycles 0025A6 14
at_0025AA:
        bcs.w   at_0025BA                       | lower: the new node goes before it
|@ words 0025AA 6500 000E
|@ cycles 0025AA 10 t
|@ cycles 0025AA 12 n
at_0025AE:
        bne.w   at_0025A2                       | higher: pass it
|@ words 0025AE 6600 FFF2
|@ cycles 0025AE 10 t
|@ cycles 0025AE 12 n
at_0025B2:
        cmp.w   0(%a0,%d7.w),%d4                | equal depth: the attribute keys
|@ words 0025B2 B870 7000
|@ cycles 0025B2 14
at_0025B6:
        bpl.w   at_0025A2                       | only the difference's sign decides
|@ words 0025B6 6A00 FFEA
|@ cycles 0025B6 10 t
|@ cycles 0025B6 12 n
at_0025BA:
        move.w  6(%a0,%d7.w),%d0                | the predecessor
|@ words 0025BA 3030 7006
|@ cycles 0025BA 14
at_0025BE:
        move.w  4(%a0,%d0.w),%d1                | its successor, the node at D7
|@ words 0025BE 3230 0004
|@ cycles 0025BE 14
at_0025C2:
        move.w  %d5,4(%a0,%d0.w)                | linked forwards
|@ words 0025C2 3185 0004
|@ cycles 0025C2 14
at_0025C6:
        move.w  %d5,6(%a0,%d1.w)                | and backwards
|@ words 0025C6 3185 1006
|@ cycles 0025C6 14
at_0025CA:
        move.w  %d0,6(%a0,%d5.w)
|@ words 0025CA 3180 5006
|@ cycles 0025CA 14
at_0025CE:
        move.w  %d1,4(%a0,%d5.w)
|@ words 0025CE 3181 5004
|@ cycles 0025CE 14
at_0025D2:
        move.w  %d4,0(%a0,%d5.w)                | the keys
|@ words 0025D2 3184 5000
|@ cycles 0025D2 14
at_0025D6:
        move.w  %d6,2(%a0,%d5.w)
|@ words 0025D6 3186 5002
|@ cycles 0025D6 14
at_0025DA:
        move.w  112(%a4),14(%a0,%d5.w)          | +14, +15 (not mirrored)
|@ words 0025DA 31AC 0070 500E
|@ cycles 0025DA 22
at_0025E0:
        move.b  106(%a4),%d0                    | animation flags
|@ words 0025E0 102C 006A
|@ cycles 0025E0 12
at_0025E4:
        bpl.w   at_0025EE
|@ words 0025E4 6A00 0008
|@ cycles 0025E4 10 t
|@ cycles 0025E4 12 n
at_0025E8:
        eori.b  #0x01,15(%a0,%d5.w)             | bit 7: the frame is flipped
|@ words 0025E8 0A30 0001 500F
|@ cycles 0025E8 22
|@ chosen 0025EA 1 ignored : the unused high byte of EORI.B's immediate word
at_0025EE:
        move.w  114(%a4),12(%a0,%d5.w)          | the scale bytes
|@ words 0025EE 31AC 0072 500C
|@ cycles 0025EE 22
at_0025F4:
        move.b  116(%a4),31(%a0,%d5.w)          | display flags
|@ words 0025F4 11AC 0074 501F
|@ cycles 0025F4 22
|@ inside 0025F6 0025F4
|@ decode 0025F6 "ORI.W #$501F,44(A4,D3.W)" 22
at_0025FA:
        move.w  92(%a4),%d0                     | frame data
|@ words 0025FA 302C 005C
|@ cycles 0025FA 12
|@ inside 0025FC 0025FA
|@ decode 0025FC "ORI.W #$3180,(A4)+" 16
at_0025FE:
        move.w  %d0,18(%a0,%d5.w)               | +18: the columns, minus one
|@ words 0025FE 3180 5012
|@ cycles 0025FE 14
|@ inside 002600 0025FE
|@ decode 002600 "ADDQ.B #8,(A2)" 12
at_002602:
        move.b  93(%a4),%d0
|@ words 002602 102C 005D
|@ cycles 002602 12
at_002606:
        move.w  %d0,16(%a0,%d5.w)
|@ words 002606 3180 5010
|@ cycles 002606 14
at_00260A:
        andi.l  #0x001f1f1f,16(%a0,%d5.w)       | +16 cleared, +17 to +19 to 5 bits
|@ words 00260A 02B0 001F 1F1F 5010
|@ cycles 00260A 34
at_002612:
        andi.w  #0x00c0,%d0
|@ words 002612 0240 00C0
|@ cycles 002612 8
at_002616:
        lsr.w   #4,%d0                          | 0, 4, 8 or 12
|@ words 002616 E848
|@ cycles 002616 14
at_002618:
        move.l  118(%a4),26(%a0,%d5.w)          | +27 to +29
|@ words 002618 21AC 0076 501A
|@ cycles 002618 30
at_00261E:
        move.b  %d0,26(%a0,%d5.w)               | and +26 over the long's top byte
|@ words 00261E 1180 501A
|@ cycles 00261E 14
|@ inside 002620 00261E
|@ decode 002620 "ADDQ.B #8,(A2)+" 12
at_002622:
        move.b  15(%a0,%d5.w),%d0               | flip bits to bits 6-7 of +19
|@ words 002622 1030 500F
|@ cycles 002622 14
at_002626:
        andi.w  #0x0003,%d0
|@ words 002626 0240 0003
|@ cycles 002626 8
at_00262A:
        ror.b   #2,%d0
|@ words 00262A E418
|@ cycles 00262A 10
at_00262C:
        or.w    %d0,18(%a0,%d5.w)
|@ words 00262C 8170 5012
|@ cycles 00262C 18
at_002630:
        move.w  94(%a4),20(%a0,%d5.w)
|@ words 002630 31AC 005E 5014
|@ cycles 002630 22
|@ inside 002632 002630
|@ decode 002632 "ORI.W #$5014,(A6)+" 16
|@ inside 002634 002630
|@ decode 002634 "ADDQ.B #8,(A4)" 12
at_002636:
        andi.b  #0x3c,30(%a0,%d5.w)             | the node kinds and the off-screen mark cleared
|@ words 002636 0230 003C 501E
|@ cycles 002636 22
|@ chosen 002638 1 ignored : the unused high byte of ANDI.B's immediate word
at_00263C:
        bclr    #6,126(%a4)
|@ words 00263C 08AC 0006 007E
|@ cycles 00263C 20
at_002642:
        bsr.w   0x2674                          | compute_sprite_origin
|@ words 002642 6100 0030
|@ cycles 002642 18
at_002646:
        move.w  %d3,8(%a0,%d5.w)                | the drawing origin
|@ words 002646 3183 5008
|@ cycles 002646 14
at_00264A:
        move.w  %d4,10(%a0,%d5.w)
|@ words 00264A 3184 500A
|@ cycles 00264A 14
at_00264E:
        cmpi.b  #0x84,117(%a4)                  | the two node kinds
|@ words 00264E 0C2C 0084 0075
|@ cycles 00264E 16
|@ chosen 002650 1 ignored : the unused high byte of CMPI.B's immediate word
at_002654:
        beq.w   at_002664
|@ words 002654 6700 000E
|@ cycles 002654 10 t
|@ cycles 002654 12 n
at_002658:
        cmpi.b  #0x48,117(%a4)
|@ words 002658 0C2C 0048 0075
|@ cycles 002658 16
|@ inside 00265C 002658
|@ decode 00265C "ORI.W #$6700,12(A5,D0.W)" 22
|@ chosen 00265A 1 ignored : the unused high byte of CMPI.B's immediate word
at_00265E:
        beq.w   at_00266C
|@ words 00265E 6700 000C
|@ cycles 00265E 10 t
|@ cycles 00265E 12 n
at_002662:
        rts
|@ words 002662 4E75
|@ cycles 002662 16
at_002664:
        ori.b   #0x41,30(%a0,%d5.w)
|@ words 002664 0030 0041 501E
|@ cycles 002664 22
|@ inside 002668 002664
|@ decode 002668 "ADDQ.B #8,(A6)+" 12
|@ chosen 002666 1 ignored : the unused high byte of ORI.B's immediate word
at_00266A:
        rts
|@ words 00266A 4E75
|@ cycles 00266A 16
at_00266C:
        ori.b   #0x42,30(%a0,%d5.w)
|@ words 00266C 0030 0042 501E
|@ cycles 00266C 22
|@ chosen 00266E 1 ignored : the unused high byte of ORI.B's immediate word
at_002672:
        rts
|@ words 002672 4E75
|@ cycles 002672 16

| The walk: the first step, a node passed by its lower depth key, one passed on an equal depth
| key, and the two stops.
|@ path 0025A0 to 0025A2 = 4 1
|@ path 0025A2 n t to 0025A2 = 50 4
|@ path 0025A2 n n t to 0025A2 = 76 6
|@ path 0025A2 t to 0025BA = 38 3
|@ path 0025A2 n n n to 0025BA = 78 6
| Linking and filling to the call, bit 7 of the animation flags clear or set.
|@ path 0025BA t to exit = 484 30
|@ path 0025BA n to exit = 508 31
| An empty list, bit 7 clear: from the entry to the call.
|@ path 0025A0 t t to exit = 526 34
| The tail after the origin: byte +117 $84, $48, anything else.
|@ path 002646 t to exit = 92 6
|@ path 002646 n t to exit = 120 8
|@ path 002646 n n to exit = 100 7
| The entry inside the caller's words runs two ORI.Bs, then the first step.
|@ path 002598 to 0025A2 = 20 3
| Runs the natives add as one (steps 27-29 and 32-34).
|@ path 002612 to 00261E = 52 3
|@ path 002626 to 002630 = 36 3
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 00263E 1 ignored : the unused high byte of the bit number word
