| Action requests from the per-type request table. request_action_by_type writes the byte of
| action_request_table ($05E44E, 14 rows of 16, ROM data) at 16 x type + column (D0) into the
| fighter's action_request (+161); a request is given 32 frames (request_frames +162) and the
| state await_request_taken ($05E52E), a byte of 0 ends the sequence. request_action_then_steer
| is the same with await_request_taken_steer ($05E58E). The heads pick the column; some first
| set the stick, or flag_170 (+170) for a type-8 fighter. request_air_follow_up lets a type-5
| fighter request only within the landing window and at height 40 or more.
        .include "request_chain_sections.inc"

        .section .at_05E1CC,"ax"
        section_origin 05E1CC
at_05E1CC:                                      | column 0, flag type 8
        cmpi.w  #8,16(%a4)                      | type
        bne.s   1f
        move.b  #1,170(%a4)                     | flag_170
1:      moveq   #0,%d0
        far     0x6000, 0x5e40e
at_05E1E0:                                      | column 1, flag type 8
        cmpi.w  #8,16(%a4)
        bne.s   1f
        move.b  #1,170(%a4)
1:      moveq   #1,%d0
        far     0x6000, 0x5e40e
|@ path 05E1CC n n to exit = 170 13
|@ path 05E1CC t n to exit = 156 12
|@ path 05E1CC n t to exit = 134 11
|@ path 05E1CC t t to exit = 120 10
|@ path 05E1DA to 05E412 = 26 3
|@ path 05E1E0 n n to exit = 170 13
|@ path 05E1E0 t n to exit = 156 12
|@ path 05E1E0 n t to exit = 134 11
|@ path 05E1E0 t t to exit = 120 10
|@ path 05E1EE to 05E412 = 26 3


|@ words 05E1CC 0C6C 0008 0010 6606 197C 0001 00AA 7000 6000 0230
|@ words 05E1E0 0C6C 0008 0010 6606 197C 0001 00AA 7001 6000 021C
|@ decode 05E1DC "BRA.W $05E40E"
|@ decode 05E1F0 "BRA.W $05E40E"
|@ chosen 05E1D6 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05E1EA 1 ignored : the unused high byte of the byte immediate word
|@ cycles 05E1CC 16
|@ cycles 05E1D2 10 t
|@ cycles 05E1D2 8 n
|@ cycles 05E1D4 16
|@ cycles 05E1DA 4
|@ cycles 05E1DC 10
|@ cycles 05E1E0 16
|@ cycles 05E1E6 10 t
|@ cycles 05E1E6 8 n
|@ cycles 05E1E8 16
|@ cycles 05E1EE 4
|@ cycles 05E1F0 10
        .section .at_05E23C,"ax"
        section_origin 05E23C
at_05E23C:                                      | column 4
        moveq   #4,%d0
        far     0x6000, 0x5e40e
at_05E242:                                      | column 5
        moveq   #5,%d0
        far     0x6000, 0x5e40e
|@ path 05E23C n to exit = 130 10
|@ path 05E23C t to exit = 94 8
|@ path 05E23C to 05E412 = 26 3
|@ path 05E242 n to exit = 130 10
|@ path 05E242 t to exit = 94 8
|@ path 05E242 to 05E412 = 26 3

| request_or_landing_press: a type-5 fighter that test_landing_window finds on the ground or
| falling below height 16 (D7 = 1) and whose height word is below 40 (unsigned) goes to the
| landing-gated press at $05DAC8 at once; every other fighter gets the request of column 6.
at_05E248:                                      | request_or_landing_press
        cmpi.w  #5,16(%a4)                      | type
        bne.s   at_05E268
        far     0x6100, 0x5d9e0                 | test_landing_window
at_05E254:
        beq.s   at_05E268                       | D7 = 0
        cmpi.w  #40,40(%a4)                     | height word
        bcc.s   at_05E268                       | 40 or more, unsigned
        move.l  #0x5dac8,(%a6)                  | the landing-gated press
        far     0x6000, 0x5dac8                 | run at once
at_05E268:
        moveq   #6,%d0                          | column 6
        far     0x6000, 0x5e40e
|@ path 05E248 t n to exit = 156 12
|@ path 05E248 t t to exit = 120 10
|@ path 05E248 n to exit = 42 3
|@ path 05E254 t n to exit = 140 11
|@ path 05E254 n t n to exit = 164 13
|@ path 05E254 n n n to exit = 116 9
|@ path 05E254 n n t t n to exit = 234 17
|@ path 05E264 to 05DACC = 26 2
|@ path 05E268 to 05E412 = 26 3

at_05E26E:                                      | request_air_follow_up
        cmpi.w  #5,16(%a4)
        bne.s   at_05E288                       | other types request at once
        far     0x6100, 0x5d9e0                 | test_landing_window
at_05E27A:
        far     0x6600, 0x5f61a                 | outside the window: end
        cmpi.w  #40,40(%a4)                     | height word
        far     0x6500, 0x5f61a                 | below 40, unsigned: end
at_05E288:
        moveq   #7,%d0                          | column 7
        far     0x6000, 0x5e40e
|@ path 05E26E t n to exit = 156 12
|@ path 05E26E n to exit = 42 3
|@ path 05E27A t to exit = 28 2
|@ path 05E27A n t to exit = 56 4
|@ path 05E27A n n n to exit = 170 13
|@ path 05E288 to 05E412 = 26 3

at_05E28E:                                      | column 8
        moveq   #8,%d0
        far     0x6000, 0x5e40e
at_05E294:                                      | column 9
        moveq   #9,%d0
        far     0x6000, 0x5e40e
at_05E29A:                                      | column 10
        moveq   #10,%d0
        far     0x6000, 0x5e40e
at_05E2A0:                                      | column 11
        moveq   #11,%d0
        far     0x6000, 0x5e40e
at_05E2A6:                                      | column 12
        moveq   #12,%d0
        far     0x6000, 0x5e40e
at_05E2AC:                                      | column 13
        moveq   #13,%d0
        far     0x6000, 0x5e40e
at_05E2B2:                                      | column 14
        moveq   #14,%d0
        far     0x6000, 0x5e40e
|@ path 05E28E n to exit = 130 10
|@ path 05E28E t to exit = 94 8
|@ path 05E294 n to exit = 130 10
|@ path 05E294 t to exit = 94 8
|@ path 05E29A n to exit = 130 10
|@ path 05E29A t to exit = 94 8
|@ path 05E2A0 n to exit = 130 10
|@ path 05E2A0 t to exit = 94 8
|@ path 05E2A6 n to exit = 130 10
|@ path 05E2A6 t to exit = 94 8
|@ path 05E2AC n to exit = 130 10
|@ path 05E2AC t to exit = 94 8
|@ path 05E2B2 n to exit = 130 10
|@ path 05E2B2 t to exit = 94 8
|@ path 05E2B2 to 05E412 = 26 3


|@ words 05E23C 7004 6000 01CE 7005 6000 01C8 0C6C 0005 0010 6618 6100 F78E
|@ words 05E254 6712 0C6C 0028 0028 640A 2CBC 0005 DAC8 6000 F862 7006
|@ words 05E26A 6000 01A2 0C6C 0005 0010 6612 6100 F768 6600 139E
|@ words 05E27E 0C6C 0028 0028 6500 1394 7007 6000 0182 7008 6000 017C 7009
|@ words 05E296 6000 0176 700A 6000 0170 700B 6000 016A 700C 6000 0164 700D
|@ words 05E2AE 6000 015E 700E 6000 0158
|@ decode 05E23E "BRA.W $05E40E"
|@ decode 05E244 "BRA.W $05E40E"
|@ decode 05E250 "BSR.W $05D9E0"
|@ decode 05E264 "BRA.W $05DAC8"
|@ decode 05E26A "BRA.W $05E40E"
|@ decode 05E276 "BSR.W $05D9E0"
|@ decode 05E27A "BNE.W $05F61A"
|@ decode 05E284 "BCS.W $05F61A"
|@ decode 05E28A "BRA.W $05E40E"
|@ decode 05E290 "BRA.W $05E40E"
|@ decode 05E296 "BRA.W $05E40E"
|@ decode 05E29C "BRA.W $05E40E"
|@ decode 05E2A2 "BRA.W $05E40E"
|@ decode 05E2A8 "BRA.W $05E40E"
|@ decode 05E2AE "BRA.W $05E40E"
|@ decode 05E2B4 "BRA.W $05E40E"
|@ cycles 05E23C 4
|@ cycles 05E23E 10
|@ cycles 05E242 4
|@ cycles 05E244 10
|@ cycles 05E248 16
|@ cycles 05E24E 10 t
|@ cycles 05E24E 8 n
|@ cycles 05E250 18
|@ cycles 05E254 10 t
|@ cycles 05E254 8 n
|@ cycles 05E256 16
|@ cycles 05E25C 10 t
|@ cycles 05E25C 8 n
|@ cycles 05E25E 20
|@ cycles 05E264 10
|@ cycles 05E268 4
|@ cycles 05E26A 10
|@ cycles 05E26E 16
|@ cycles 05E274 10 t
|@ cycles 05E274 8 n
|@ cycles 05E276 18
|@ cycles 05E27A 10 t
|@ cycles 05E27A 12 n
|@ cycles 05E27E 16
|@ cycles 05E284 10 t
|@ cycles 05E284 12 n
|@ cycles 05E288 4
|@ cycles 05E28A 10
|@ cycles 05E28E 4
|@ cycles 05E290 10
|@ cycles 05E294 4
|@ cycles 05E296 10
|@ cycles 05E29A 4
|@ cycles 05E29C 10
|@ cycles 05E2A0 4
|@ cycles 05E2A2 10
|@ cycles 05E2A6 4
|@ cycles 05E2A8 10
|@ cycles 05E2AC 4
|@ cycles 05E2AE 10
|@ cycles 05E2B2 4
|@ cycles 05E2B4 10
        .section .at_05E36C,"ax"
        section_origin 05E36C
at_05E36C:                                      | column 2, stick 3
        move.b  #3,40(%a6)                      | stick
        moveq   #2,%d0
        far     0x6000, 0x5e40e
at_05E378:                                      | column 3, stick 3
        move.b  #3,40(%a6)
        moveq   #3,%d0
        far     0x6000, 0x5e40e
at_05E384:                                      | column 2, stick 7
        move.b  #7,40(%a6)
        moveq   #2,%d0
        far     0x6000, 0x5e40e
at_05E390:                                      | column 3, stick 7
        move.b  #7,40(%a6)
        moveq   #3,%d0
        far     0x6000, 0x5e40e
at_05E39C:                                      | column 2, steering
        moveq   #2,%d0
        far     0x6000, 0x5e42e                 | request_action_then_steer
at_05E3A2:                                      | column 3, steering
        moveq   #3,%d0
        far     0x6000, 0x5e42e
|@ path 05E36C n to exit = 146 11
|@ path 05E36C t to exit = 110 9
|@ path 05E378 n to exit = 146 11
|@ path 05E378 t to exit = 110 9
|@ path 05E384 n to exit = 146 11
|@ path 05E384 t to exit = 110 9
|@ path 05E390 n to exit = 146 11
|@ path 05E390 t to exit = 110 9
|@ path 05E372 to 05E412 = 26 3
|@ path 05E39C n to exit = 130 10
|@ path 05E39C t to exit = 94 8
|@ path 05E3A2 n to exit = 130 10
|@ path 05E3A2 t to exit = 94 8
|@ path 05E39C to 05E432 = 26 3


|@ words 05E36C 1D7C 0003 0028 7002 6000 0098 1D7C 0003 0028 7003 6000 008C
|@ words 05E384 1D7C 0007 0028 7002 6000 0080 1D7C 0007 0028 7003 6000 0074
|@ words 05E39C 7002 6000 008E 7003 6000 0088
|@ decode 05E374 "BRA.W $05E40E"
|@ decode 05E380 "BRA.W $05E40E"
|@ decode 05E38C "BRA.W $05E40E"
|@ decode 05E398 "BRA.W $05E40E"
|@ decode 05E39E "BRA.W $05E42E"
|@ decode 05E3A4 "BRA.W $05E42E"
|@ chosen 05E36E 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05E37A 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05E386 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05E392 1 ignored : the unused high byte of the byte immediate word
|@ cycles 05E36C 16
|@ cycles 05E372 4
|@ cycles 05E374 10
|@ cycles 05E378 16
|@ cycles 05E37E 4
|@ cycles 05E380 10
|@ cycles 05E384 16
|@ cycles 05E38A 4
|@ cycles 05E38C 10
|@ cycles 05E390 16
|@ cycles 05E396 4
|@ cycles 05E398 10
|@ cycles 05E39C 4
|@ cycles 05E39E 10
|@ cycles 05E3A2 4
|@ cycles 05E3A4 10
        .section .at_05E40E,"ax"
        section_origin 05E40E
at_05E40E:                                      | request_action_by_type
        move.w  16(%a4),%d1                     | type
        lsl.w   #4,%d1
        add.w   %d1,%d0
        move.b  (0x5e44e-0x5e418,%pc,%d0.w),161(%a4) | action_request
        far     0x6700, 0x5f61a                 | none: end
        move.b  #0x20,162(%a4)                  | request_frames
        move.l  #0x5e52e,(%a6)                  | await_request_taken
        rts
| request_action_then_steer, reached only from the steering heads.
        move.w  16(%a4),%d1
        lsl.w   #4,%d1
        add.w   %d1,%d0
        move.b  (0x5e44e-0x5e438,%pc,%d0.w),161(%a4)
        far     0x6700, 0x5f61a
        move.b  #0x20,162(%a4)
        move.l  #0x5e58e,(%a6)                  | await_request_taken_steer
        rts
|@ decode 05E416 "MOVE.B $36(PC,D0.W),$A1(A4)"
|@ decode 05E436 "MOVE.B $16(PC,D0.W),$A1(A4)"
|@ inside 05E448 05E446
|@ decode 05E448 "ORI.B #$8E,D5"
|@ decode 05E44C "RTS"
|@ path 05E448 to exit = 24 2
|@ path 05E40E n to exit = 116 8
|@ path 05E40E t to exit = 80 6
|@ path 05E42E n to exit = 116 8
|@ path 05E42E t to exit = 80 6
|@ path 05E412 to 05E41C = 40 3
|@ path 05E41C n to 05E426 = 28 2


|@ words 05E40E 322C 0010 E949 D041 197B 0036 00A1 6700 11FC 197C 0020 00A2
|@ words 05E426 2CBC 0005 E52E 4E75 322C 0010 E949 D041 197B 0016 00A1
|@ words 05E43C 6700 11DC 197C 0020 00A2 2CBC 0005 E58E 4E75
|@ decode 05E41C "BEQ.W $05F61A"
|@ decode 05E43C "BEQ.W $05F61A"
|@ chosen 05E422 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05E442 1 ignored : the unused high byte of the byte immediate word
|@ cycles 05E40E 12
|@ cycles 05E412 14
|@ cycles 05E414 4
|@ cycles 05E416 22
|@ cycles 05E41C 10 t
|@ cycles 05E41C 12 n
|@ cycles 05E420 16
|@ cycles 05E426 20
|@ cycles 05E42C 16
|@ cycles 05E42E 12
|@ cycles 05E432 14
|@ cycles 05E434 4
|@ cycles 05E436 22
|@ cycles 05E43C 10 t
|@ cycles 05E43C 12 n
|@ cycles 05E440 16
|@ cycles 05E446 20
|@ cycles 05E44C 16
