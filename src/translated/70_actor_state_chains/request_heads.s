| Request heads that call request_action_by_type ($05E40E) and decide at its return what
| follows: a frame countdown (+34) and a press of stick and buttons that hands over to
| await_attack ($05D966), a press for a type-11 fighter only, or a fixed follow-up state.
| hold_command_b_then_request first holds command_b $22 (+214) for 6 frames (+215).
        .include "request_chain_sections.inc"

        .section .at_05E1F4,"ax"
        section_origin 05E1F4
at_05E1F4:                                      | column 2, then the stick-3 press for type 11
        moveq   #2,%d0
        far     0x6100, 0x5e40e                 | request_action_by_type
at_05E1FA:
        cmpi.w  #11,16(%a4)                     | type
        near    0x6700, 0x5e206
        rts
|@ chosen 05E201 1 : the request test after the word that follows the RTS, against the words after the last RTS

|@ words 05E1F4 7002 6100 0216 0C6C 000B 0010 6704 4E75
|@ decode 05E1F6 "BSR.W $05E40E"
|@ decode 05E200 "BEQ.S $05E206"
|@ cycles 05E1F4 4
|@ cycles 05E1F6 18
|@ cycles 05E1FA 16
|@ cycles 05E200 10 t
|@ cycles 05E200 8 n
|@ cycles 05E202 16
        .section .at_05E206,"ax"
        section_origin 05E206
        tst.b   161(%a4)                        | action_request
        near    0x6600, 0x5e210
        rts
|@ chosen 05E206 8 : placed after the skipped word

|@ words 05E206 4A2C 00A1 6604 4E75
|@ decode 05E20A "BNE.S $05E210"
|@ cycles 05E206 12
|@ cycles 05E20A 10 t
|@ cycles 05E20A 8 n
|@ cycles 05E20C 16
        .section .at_05E210,"ax"
        section_origin 05E210
        move.l  #0x5e2fe,(%a6)                  | the stick-3 press
        rts
|@ chosen 05E210 8 : placed after the skipped word
|@ path 05E1F4 to exit = 22 2
|@ path 05E1FA n to exit = 40 3
|@ path 05E1FA t n to exit = 62 5
|@ path 05E1FA t t to exit = 84 6


|@ words 05E210 2CBC 0005 E2FE 4E75
|@ cycles 05E210 20
|@ cycles 05E216 16
        .section .at_05E218,"ax"
        section_origin 05E218
at_05E218:                                      | column 3, then the stick-2 press for type 11
        moveq   #3,%d0
        far     0x6100, 0x5e40e
at_05E21E:
        cmpi.w  #11,16(%a4)
        near    0x6700, 0x5e22a
        rts
|@ chosen 05E225 1 : the request test after the word that follows the RTS, against the words after the last RTS

|@ words 05E218 7003 6100 01F2 0C6C 000B 0010 6704 4E75
|@ decode 05E21A "BSR.W $05E40E"
|@ decode 05E224 "BEQ.S $05E22A"
|@ cycles 05E218 4
|@ cycles 05E21A 18
|@ cycles 05E21E 16
|@ cycles 05E224 10 t
|@ cycles 05E224 8 n
|@ cycles 05E226 16
        .section .at_05E22A,"ax"
        section_origin 05E22A
        tst.b   161(%a4)
        near    0x6600, 0x5e234
        rts
|@ chosen 05E22A 8 : placed after the skipped word

|@ words 05E22A 4A2C 00A1 6604 4E75
|@ decode 05E22E "BNE.S $05E234"
|@ cycles 05E22A 12
|@ cycles 05E22E 10 t
|@ cycles 05E22E 8 n
|@ cycles 05E230 16
        .section .at_05E234,"ax"
        section_origin 05E234
        move.l  #0x5e358,(%a6)                  | the stick-2 press
        rts
|@ chosen 05E234 8 : placed after the skipped word
|@ path 05E218 to exit = 22 2
|@ path 05E21E n to exit = 40 3
|@ path 05E21E t n to exit = 62 5
|@ path 05E21E t t to exit = 84 6


|@ words 05E234 2CBC 0005 E358 4E75
|@ cycles 05E234 20
|@ cycles 05E23A 16
        .section .at_05E2B8,"ax"
        section_origin 05E2B8
at_05E2B8:                                      | column 2, 39 frames, stick 3
        moveq   #2,%d0
        far     0x6100, 0x5e40e
at_05E2BE:
        tst.b   161(%a4)
        near    0x6600, 0x5e2c8
        rts                                     | no request
|@ chosen 05E2C3 1 : the countdown after the word that follows the RTS, against the word after its own RTS

|@ words 05E2B8 7002 6100 0152 4A2C 00A1 6604 4E75
|@ decode 05E2BA "BSR.W $05E40E"
|@ decode 05E2C2 "BNE.S $05E2C8"
|@ cycles 05E2B8 4
|@ cycles 05E2BA 18
|@ cycles 05E2BE 12
|@ cycles 05E2C2 10 t
|@ cycles 05E2C2 8 n
|@ cycles 05E2C4 16
        .section .at_05E2C8,"ax"
        section_origin 05E2C8
        move.w  #0x27,34(%a6)                   | countdown
        move.l  #0x5e2f4,(%a6)
        rts
|@ chosen 05E2C8 14 : placed after the skipped word
|@ path 05E2B8 to exit = 22 2
|@ path 05E2BE n to exit = 36 3
|@ path 05E2BE t to exit = 74 5
at_05E2D6:                                      | column 2, 117 frames, stick 3
        moveq   #2,%d0
        far     0x6100, 0x5e40e
at_05E2DC:
        tst.b   161(%a4)
        near    0x6600, 0x5e2e6
        rts
|@ chosen 05E2E1 1 : the countdown after the word that follows the RTS, against the word after its own RTS

|@ words 05E2C8 3D7C 0027 0022 2CBC 0005 E2F4 4E75 7002 6100 0134 4A2C 00A1
|@ words 05E2E0 6604 4E75
|@ decode 05E2D8 "BSR.W $05E40E"
|@ decode 05E2E0 "BNE.S $05E2E6"
|@ cycles 05E2C8 16
|@ cycles 05E2CE 20
|@ cycles 05E2D4 16
|@ cycles 05E2D6 4
|@ cycles 05E2D8 18
|@ cycles 05E2DC 12
|@ cycles 05E2E0 10 t
|@ cycles 05E2E0 8 n
|@ cycles 05E2E2 16
        .section .at_05E2E6,"ax"
        section_origin 05E2E6
        move.w  #0x75,34(%a6)
        move.l  #0x5e2f4,(%a6)
        rts
|@ chosen 05E2E6 14 : placed after the skipped word
|@ path 05E2D6 to exit = 22 2
|@ path 05E2DC n to exit = 36 3
|@ path 05E2DC t to exit = 74 5
at_05E2F4:                                      | countdown to the stick-3 press
        subq.w  #1,34(%a6)
        near    0x6700, 0x5e2fe
        rts

|@ words 05E2E6 3D7C 0075 0022 2CBC 0005 E2F4 4E75 536E 0022 6704 4E75
|@ decode 05E2F8 "BEQ.S $05E2FE"
|@ cycles 05E2E6 16
|@ cycles 05E2EC 20
|@ cycles 05E2F2 16
|@ cycles 05E2F4 16
|@ cycles 05E2F8 10 t
|@ cycles 05E2F8 8 n
|@ cycles 05E2FA 16
        .section .at_05E2FE,"ax"
        section_origin 05E2FE
at_05E2FE:                                      | stick 3, buttons 3
        move.b  #3,40(%a6)
        move.b  #3,41(%a6)
        move.l  #0x5d966,(%a6)                  | await_attack
        rts
|@ path 05E2F4 n to exit = 40 3
|@ path 05E2F4 t to exit = 94 6
|@ path 05E2FE to exit = 68 4

at_05E312:                                      | column 2, 39 frames, stick 2
        moveq   #2,%d0
        far     0x6100, 0x5e40e
at_05E318:
        tst.b   161(%a4)
        near    0x6600, 0x5e322
        rts
|@ chosen 05E31D 1 : the countdown after the word that follows the RTS, against the word after its own RTS

|@ words 05E2FE 1D7C 0003 0028 1D7C 0003 0029 2CBC 0005 D966 4E75 7002
|@ words 05E314 6100 00F8 4A2C 00A1 6604 4E75
|@ decode 05E314 "BSR.W $05E40E"
|@ decode 05E31C "BNE.S $05E322"
|@ chosen 05E300 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05E306 1 ignored : the unused high byte of the byte immediate word
|@ cycles 05E2FE 16
|@ cycles 05E304 16
|@ cycles 05E30A 20
|@ cycles 05E310 16
|@ cycles 05E312 4
|@ cycles 05E314 18
|@ cycles 05E318 12
|@ cycles 05E31C 10 t
|@ cycles 05E31C 8 n
|@ cycles 05E31E 16
        .section .at_05E322,"ax"
        section_origin 05E322
        move.w  #0x27,34(%a6)
        move.l  #0x5e34e,(%a6)
        rts
|@ chosen 05E322 14 : placed after the skipped word
|@ path 05E312 to exit = 22 2
|@ path 05E318 n to exit = 36 3
|@ path 05E318 t to exit = 74 5
at_05E330:                                      | column 2, 117 frames, stick 2
        moveq   #2,%d0
        far     0x6100, 0x5e40e
at_05E336:
        tst.b   161(%a4)
        near    0x6600, 0x5e340
        rts
|@ chosen 05E33B 1 : the countdown after the word that follows the RTS, against the word after its own RTS

|@ words 05E322 3D7C 0027 0022 2CBC 0005 E34E 4E75 7002 6100 00DA 4A2C 00A1
|@ words 05E33A 6604 4E75
|@ decode 05E332 "BSR.W $05E40E"
|@ decode 05E33A "BNE.S $05E340"
|@ cycles 05E322 16
|@ cycles 05E328 20
|@ cycles 05E32E 16
|@ cycles 05E330 4
|@ cycles 05E332 18
|@ cycles 05E336 12
|@ cycles 05E33A 10 t
|@ cycles 05E33A 8 n
|@ cycles 05E33C 16
        .section .at_05E340,"ax"
        section_origin 05E340
        move.w  #0x75,34(%a6)
        move.l  #0x5e34e,(%a6)
        rts
|@ chosen 05E340 14 : placed after the skipped word
|@ path 05E330 to exit = 22 2
|@ path 05E336 n to exit = 36 3
|@ path 05E336 t to exit = 74 5
at_05E34E:                                      | countdown to the stick-2 press
        subq.w  #1,34(%a6)
        near    0x6700, 0x5e358
        rts

|@ words 05E340 3D7C 0075 0022 2CBC 0005 E34E 4E75 536E 0022 6704 4E75
|@ decode 05E352 "BEQ.S $05E358"
|@ cycles 05E340 16
|@ cycles 05E346 20
|@ cycles 05E34C 16
|@ cycles 05E34E 16
|@ cycles 05E352 10 t
|@ cycles 05E352 8 n
|@ cycles 05E354 16
        .section .at_05E358,"ax"
        section_origin 05E358
at_05E358:                                      | stick 2, buttons 3
        move.b  #2,40(%a6)
        move.b  #3,41(%a6)
        move.l  #0x5d966,(%a6)
        rts
|@ path 05E34E n to exit = 40 3
|@ path 05E34E t to exit = 94 6
|@ path 05E358 to exit = 68 4


|@ words 05E358 1D7C 0002 0028 1D7C 0003 0029 2CBC 0005 D966 4E75
|@ chosen 05E35A 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05E360 1 ignored : the unused high byte of the byte immediate word
|@ cycles 05E358 16
|@ cycles 05E35E 16
|@ cycles 05E364 20
|@ cycles 05E36A 16
        .section .at_05E3A8,"ax"
        section_origin 05E3A8
at_05E3A8:                                      | hold_command_b_then_request
        clr.b   40(%a6)                         | stick
        move.b  #0x22,214(%a4)                  | command_b
        move.b  #6,215(%a4)                     | command_b_frames
        move.b  #0xff,23(%a6)                   | busy_flag
        move.w  #10,34(%a6)                     | countdown
        move.l  #0x5e3cc,(%a6)
        rts
|@ path 05E3A8 to exit = 116 7
at_05E3CC:                                      | ten frames, then column 6
        subq.w  #1,34(%a6)
        near    0x6700, 0x5e3d6
        rts

|@ words 05E3A8 422E 0028 197C 0022 00D6 197C 0006 00D7 1D7C 00FF 0017
|@ words 05E3BE 3D7C 000A 0022 2CBC 0005 E3CC 4E75 536E 0022 6704 4E75
|@ decode 05E3D0 "BEQ.S $05E3D6"
|@ chosen 05E3AE 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05E3B4 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05E3BA 1 ignored : the unused high byte of the byte immediate word
|@ cycles 05E3A8 16
|@ cycles 05E3AC 16
|@ cycles 05E3B2 16
|@ cycles 05E3B8 16
|@ cycles 05E3BE 16
|@ cycles 05E3C4 20
|@ cycles 05E3CA 16
|@ cycles 05E3CC 16
|@ cycles 05E3D0 10 t
|@ cycles 05E3D0 8 n
|@ cycles 05E3D2 16
        .section .at_05E3D6,"ax"
        section_origin 05E3D6
        moveq   #6,%d0
        far     0x6100, 0x5e40e
at_05E3DC:
        cmpi.b  #0xb1,26(%a6)                   | command_code
        near    0x6600, 0x5e3e8
        rts
|@ chosen 05E3E3 1 : the countdown after the word that follows the RTS, against the word after its own RTS

|@ words 05E3D6 7006 6100 0034 0C2E 00B1 001A 6604 4E75
|@ decode 05E3D8 "BSR.W $05E40E"
|@ decode 05E3E2 "BNE.S $05E3E8"
|@ chosen 05E3DE 1 ignored : the unused high byte of the byte immediate word
|@ cycles 05E3D6 4
|@ cycles 05E3D8 18
|@ cycles 05E3DC 16
|@ cycles 05E3E2 10 t
|@ cycles 05E3E2 8 n
|@ cycles 05E3E4 16
        .section .at_05E3E8,"ax"
        section_origin 05E3E8
        move.w  #5,34(%a6)
        move.l  #0x5e3f6,(%a6)
        rts
|@ chosen 05E3E8 14 : placed after the skipped word
|@ path 05E3CC n to exit = 40 3
|@ path 05E3CC t to exit = 48 4
|@ path 05E3D6 to exit = 22 2
|@ path 05E3DC n to exit = 40 3
|@ path 05E3DC t to exit = 78 5
at_05E3F6:                                      | counts past zero, then buttons 3
        subq.w  #1,34(%a6)
        near    0x6b00, 0x5e400
        rts

|@ words 05E3E8 3D7C 0005 0022 2CBC 0005 E3F6 4E75 536E 0022 6B04 4E75
|@ decode 05E3FA "BMI.S $05E400"
|@ cycles 05E3E8 16
|@ cycles 05E3EE 20
|@ cycles 05E3F4 16
|@ cycles 05E3F6 16
|@ cycles 05E3FA 10 t
|@ cycles 05E3FA 8 n
|@ cycles 05E3FC 16
        .section .at_05E400,"ax"
        section_origin 05E400
        move.b  #3,41(%a6)
        move.l  #0x5d966,(%a6)                  | await_attack
        rts
|@ inside 05E40A 05E406
|@ decode 05E40A "ADD.W D4,-(A6)"
|@ path 05E40A to exit = 30 2
|@ path 05E3F6 n to exit = 40 3
|@ path 05E3F6 t to exit = 78 5


|@ words 05E400 1D7C 0003 0029 2CBC 0005 D966 4E75
|@ chosen 05E402 1 ignored : the unused high byte of the byte immediate word
|@ cycles 05E400 16
|@ cycles 05E406 20
|@ cycles 05E40C 16
        .section .at_05E60E,"ax"
        section_origin 05E60E
at_05E60E:                                      | column 3, then $05E61C
        moveq   #3,%d0
        far     0x6100, 0x5e40e
at_05E614:
        move.l  #0x5e61c,(%a6)
        rts
|@ path 05E60E to exit = 22 2
|@ path 05E614 to exit = 36 2


|@ words 05E60E 7003 6100 FDFC 2CBC 0005 E61C 4E75
|@ decode 05E610 "BSR.W $05E40E"
|@ cycles 05E60E 4
|@ cycles 05E610 18
|@ cycles 05E614 20
|@ cycles 05E61A 16
