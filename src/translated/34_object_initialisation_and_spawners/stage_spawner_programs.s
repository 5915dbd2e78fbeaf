| The stage spawner programs: runs of spawn steps, each of which creates one task with create_task
| ($00126E) whose first handler is an object constructor, with a fixed priority and either no
| parent (D6 = 0) or the calling task as parent (D6 = A4). A step is always the same 18 bytes:
|   lea ctor(pc),a6 / nop / move.w #priority,d7 / moveq #0,d6 or move.l a4,d6 / jsr create_task.l
| The programs do not test what create_task returns. A few compares of flow_selector,
| flow_progress and match_player_sides (signed words off A5 = $108000) leave objects out.
| Several later words of the steps decode as instructions of their own when entered inside
| an instruction; the assertions below prove each decode.

        .section .at_011B9E,"ax"

| Program at $011B9E: the first stage set.
at_011B9E:                                      | create $0123F0, priority $6111
        lea     0x123f0-0x11ba0(%pc),%a6
at_011BA2:
        nop
at_011BA4:
        move.w  #0x6111,%d7
at_011BA8:
        moveq   #0,%d6
at_011BAA:
        jsr     0x126e.l                        | create_task
|@ words 011B9E 4DFA 0850 4E71 3E3C 6111 7C00 4EB9 0000 126E
|@ decode 011B9E "LEA $850(PC),A6"
at_011BB0:                                      | create $01249C, priority $6112
        lea     0x1249c-0x11bb2(%pc),%a6
at_011BB4:
        nop
at_011BB6:
        move.w  #0x6112,%d7
at_011BBA:
        moveq   #0,%d6
at_011BBC:
        jsr     0x126e.l                        | create_task
|@ words 011BB0 4DFA 08EA 4E71 3E3C 6112 7C00 4EB9 0000 126E
|@ decode 011BB0 "LEA $8EA(PC),A6"
at_011BC2:                                      | create $012548, priority $6120
        lea     0x12548-0x11bc4(%pc),%a6
at_011BC6:
        nop
at_011BC8:
        move.w  #0x6120,%d7
at_011BCC:
        moveq   #0,%d6
at_011BCE:
        jsr     0x126e.l                        | create_task
|@ words 011BC2 4DFA 0984 4E71 3E3C 6120 7C00 4EB9 0000 126E
|@ decode 011BC2 "LEA $984(PC),A6"
at_011BD4:                                      | create $012580, priority $6212
        lea     0x12580-0x11bd6(%pc),%a6
at_011BD8:
        nop
at_011BDA:
        move.w  #0x6212,%d7
at_011BDE:
        moveq   #0,%d6
at_011BE0:
        jsr     0x126e.l                        | create_task
|@ words 011BD4 4DFA 09AA 4E71 3E3C 6212 7C00 4EB9 0000 126E
|@ decode 011BD4 "LEA $9AA(PC),A6"
at_011BE6:                                      | create $012726, priority $6600
        lea     0x12726-0x11be8(%pc),%a6
at_011BEA:
        nop
at_011BEC:
        move.w  #0x6600,%d7
at_011BF0:
        moveq   #0,%d6
at_011BF2:
        jsr     0x126e.l                        | create_task
|@ words 011BE6 4DFA 0B3E 4E71 3E3C 6600 7C00 4EB9 0000 126E
|@ decode 011BE6 "LEA $B3E(PC),A6"
at_011BF8:                                      | create $0125FA, priority $6410
        lea     0x125fa-0x11bfa(%pc),%a6
at_011BFC:
        nop
at_011BFE:
        move.w  #0x6410,%d7
at_011C02:
        moveq   #0,%d6
at_011C04:
        jsr     0x126e.l                        | create_task
|@ words 011BF8 4DFA 0A00 4E71 3E3C 6410 7C00 4EB9 0000 126E
|@ decode 011BF8 "LEA $A00(PC),A6"
|@ inside 011C00 011BFE
|@ decode 011C00 "BCC.S $011C12"
|@ inside 011C06 011C04
|@ decode 011C06 "ORI.B #$6E,D0"
at_011C0A:                                      | flow_selector 3: no fliers
        cmpi.w  #3,-0x29d4(%a5)                 | flow_selector
at_011C10:
        beq.w   at_011C66
|@ words 011C0A 0C6D 0003 D62C 6700 0054
|@ inside 011C12 011C10
|@ decode 011C12 "ORI.W #$4DFA,(A4)"
at_011C14:                                      | create $012FB2, priority $6521, parent: caller
        lea     0x12fb2-0x11c16(%pc),%a6
at_011C18:
        nop
at_011C1A:
        move.w  #0x6521,%d7
at_011C1E:
        move.l  %a4,%d6
at_011C20:
        jsr     0x126e.l                        | create_task
|@ words 011C14 4DFA 139C 4E71 3E3C 6521 2C0C 4EB9 0000 126E
|@ decode 011C14 "LEA $139C(PC),A6"
|@ inside 011C16 011C14
|@ decode 011C16 "MOVE.B (A4)+,$71(A1,D4.L)"
at_011C26:                                      | create $012FB2, priority $6522, parent: caller
        lea     0x12fb2-0x11c28(%pc),%a6
at_011C2A:
        nop
at_011C2C:
        move.w  #0x6522,%d7
at_011C30:
        move.l  %a4,%d6
at_011C32:
        jsr     0x126e.l                        | create_task
|@ words 011C26 4DFA 138A 4E71 3E3C 6522 2C0C 4EB9 0000 126E
|@ decode 011C26 "LEA $138A(PC),A6"
at_011C38:                                      | create $012FB2, priority $6523, parent: caller
        lea     0x12fb2-0x11c3a(%pc),%a6
at_011C3C:
        nop
at_011C3E:
        move.w  #0x6523,%d7
at_011C42:
        move.l  %a4,%d6
at_011C44:
        jsr     0x126e.l                        | create_task
|@ words 011C38 4DFA 1378 4E71 3E3C 6523 2C0C 4EB9 0000 126E
|@ decode 011C38 "LEA $1378(PC),A6"
|@ inside 011C46 011C44
|@ decode 011C46 "ORI.B #$6E,D0"
at_011C4A:                                      | flow_selector 4: no idler
        cmpi.w  #4,-0x29d4(%a5)                 | flow_selector
at_011C50:
        beq.w   at_011C66
|@ words 011C4A 0C6D 0004 D62C 6700 0014
at_011C54:                                      | create $012D2C, priority $6501
        lea     0x12d2c-0x11c56(%pc),%a6
at_011C58:
        nop
at_011C5A:
        move.w  #0x6501,%d7
at_011C5E:
        moveq   #0,%d6
at_011C60:
        jsr     0x126e.l                        | create_task
|@ words 011C54 4DFA 10D6 4E71 3E3C 6501 7C00 4EB9 0000 126E
|@ decode 011C54 "LEA $10D6(PC),A6"
at_011C66:
        rts
|@ words 011C66 4E75

| Program at $011C68.
at_011C68:                                      | flow_selector 3 or more: the watcher and the drop spawner
        cmpi.w  #3,-0x29d4(%a5)                 | flow_selector
at_011C6E:
        bge.w   at_011C86
|@ words 011C68 0C6D 0003 D62C 6C00 0016
at_011C72:                                      | create $013450, priority $6400
        lea     0x13450-0x11c74(%pc),%a6
at_011C76:
        nop
at_011C78:
        move.w  #0x6400,%d7
at_011C7C:
        moveq   #0,%d6
at_011C7E:
        jsr     0x126e.l                        | create_task
|@ words 011C72 4DFA 17DC 4E71 3E3C 6400 7C00 4EB9 0000 126E
|@ decode 011C72 "LEA $17DC(PC),A6"
|@ inside 011C7A 011C78
|@ decode 011C7A "BCC.W $01987C"
at_011C84:
        rts
|@ words 011C84 4E75
at_011C86:                                      | create $013784, priority $6500
        lea     0x13784-0x11c88(%pc),%a6
at_011C8A:
        nop
at_011C8C:
        move.w  #0x6500,%d7
at_011C90:
        moveq   #0,%d6
at_011C92:
        jsr     0x126e.l                        | create_task
|@ words 011C86 4DFA 1AFC 4E71 3E3C 6500 7C00 4EB9 0000 126E
|@ decode 011C86 "LEA $1AFC(PC),A6"
at_011C98:                                      | create $0138FE, priority $6600
        lea     0x138fe-0x11c9a(%pc),%a6
at_011C9C:
        nop
at_011C9E:
        move.w  #0x6600,%d7
at_011CA2:
        moveq   #0,%d6
at_011CA4:
        jsr     0x126e.l                        | create_task
|@ words 011C98 4DFA 1C64 4E71 3E3C 6600 7C00 4EB9 0000 126E
|@ decode 011C98 "LEA $1C64(PC),A6"
at_011CAA:
        rts
|@ words 011CAA 4E75

| Program at $011CAC.
at_011CAC:                                      | create $013DE2, priority $6101
        lea     0x13de2-0x11cae(%pc),%a6
at_011CB0:
        nop
at_011CB2:
        move.w  #0x6101,%d7
at_011CB6:
        moveq   #0,%d6
at_011CB8:
        jsr     0x126e.l                        | create_task
|@ words 011CAC 4DFA 2134 4E71 3E3C 6101 7C00 4EB9 0000 126E
|@ decode 011CAC "LEA $2134(PC),A6"
|@ inside 011CBA 011CB8
|@ decode 011CBA "ORI.B #$6E,D0"
at_011CBE:                                      | flow_selector 3: the swaying set
        cmpi.w  #3,-0x29d4(%a5)                 | flow_selector
at_011CC4:
        beq.w   at_011D1E
|@ words 011CBE 0C6D 0003 D62C 6700 0058
at_011CC8:                                      | create $013ABA, priority $6102
        lea     0x13aba-0x11cca(%pc),%a6
at_011CCC:
        nop
at_011CCE:
        move.w  #0x6102,%d7
at_011CD2:
        moveq   #0,%d6
at_011CD4:
        jsr     0x126e.l                        | create_task
|@ words 011CC8 4DFA 1DF0 4E71 3E3C 6102 7C00 4EB9 0000 126E
|@ decode 011CC8 "LEA $1DF0(PC),A6"
at_011CDA:                                      | create $013BC2, priority $6103
        lea     0x13bc2-0x11cdc(%pc),%a6
at_011CDE:
        nop
at_011CE0:
        move.w  #0x6103,%d7
at_011CE4:
        moveq   #0,%d6
at_011CE6:
        jsr     0x126e.l                        | create_task
|@ words 011CDA 4DFA 1EE6 4E71 3E3C 6103 7C00 4EB9 0000 126E
|@ decode 011CDA "LEA $1EE6(PC),A6"
|@ inside 011CDC 011CDA
|@ decode 011CDC "MOVE.B -(A6),(A7)+"
at_011CEC:                                      | create $013C2A, priority $6104
        lea     0x13c2a-0x11cee(%pc),%a6
at_011CF0:
        nop
at_011CF2:
        move.w  #0x6104,%d7
at_011CF6:
        moveq   #0,%d6
at_011CF8:
        jsr     0x126e.l                        | create_task
|@ words 011CEC 4DFA 1F3C 4E71 3E3C 6104 7C00 4EB9 0000 126E
|@ decode 011CEC "LEA $1F3C(PC),A6"
at_011CFE:                                      | flow_selector 4 or more: the animated scenery
        cmpi.w  #4,-0x29d4(%a5)                 | flow_selector
at_011D04:
        .word   0x6c04                          | bge.s $011D0A
|@ decode 011D04 "BGE.S $011D0A"
|@ words 011CFE 0C6D 0004 D62C 6C04
|@ inside 011D00 011CFE
|@ decode 011D00 "ORI.B #$2C,D4"
at_011D06:
        rts
|@ words 011D06 4E75
| 2 bytes at $011D08 are never run and not known: left unplaced

        .section .at_011D0A,"ax"
at_011D0A:                                      | create $013DC2, priority $6110
        lea     0x13dc2-0x11d0c(%pc),%a6
at_011D0E:
        nop
at_011D10:
        move.w  #0x6110,%d7
at_011D14:
        moveq   #0,%d6
at_011D16:
        jsr     0x126e.l                        | create_task
|@ words 011D0A 4DFA 20B6 4E71 3E3C 6110 7C00 4EB9 0000 126E
|@ decode 011D0A "LEA $20B6(PC),A6"
|@ inside 011D18 011D16
|@ decode 011D18 "ORI.B #$6E,D0"
at_011D1C:
        rts
|@ words 011D1C 4E75
at_011D1E:                                      | create $013EA0, priority $6211, parent: caller
        lea     0x13ea0-0x11d20(%pc),%a6
at_011D22:
        nop
at_011D24:
        move.w  #0x6211,%d7
at_011D28:
        move.l  %a4,%d6
at_011D2A:
        jsr     0x126e.l                        | create_task
|@ words 011D1E 4DFA 2180 4E71 3E3C 6211 2C0C 4EB9 0000 126E
|@ decode 011D1E "LEA $2180(PC),A6"
at_011D30:                                      | create $013EC0, priority $6212, parent: caller
        lea     0x13ec0-0x11d32(%pc),%a6
at_011D34:
        nop
at_011D36:
        move.w  #0x6212,%d7
at_011D3A:
        move.l  %a4,%d6
at_011D3C:
        jsr     0x126e.l                        | create_task
|@ words 011D30 4DFA 218E 4E71 3E3C 6212 2C0C 4EB9 0000 126E
|@ decode 011D30 "LEA $218E(PC),A6"
at_011D42:                                      | create $013EE0, priority $6213, parent: caller
        lea     0x13ee0-0x11d44(%pc),%a6
at_011D46:
        nop
at_011D48:
        move.w  #0x6213,%d7
at_011D4C:
        move.l  %a4,%d6
at_011D4E:
        jsr     0x126e.l                        | create_task
|@ words 011D42 4DFA 219C 4E71 3E3C 6213 2C0C 4EB9 0000 126E
|@ decode 011D42 "LEA $219C(PC),A6"
at_011D54:                                      | create $014058, priority $6214, parent: caller
        lea     0x14058-0x11d56(%pc),%a6
at_011D58:
        nop
at_011D5A:
        move.w  #0x6214,%d7
at_011D5E:
        move.l  %a4,%d6
at_011D60:
        jsr     0x126e.l                        | create_task
|@ words 011D54 4DFA 2302 4E71 3E3C 6214 2C0C 4EB9 0000 126E
|@ decode 011D54 "LEA $2302(PC),A6"
at_011D66:
        rts
|@ words 011D66 4E75

| Program at $011D68.
at_011D68:                                      | create $014344, priority $6111
        lea     0x14344-0x11d6a(%pc),%a6
at_011D6C:
        nop
at_011D6E:
        move.w  #0x6111,%d7
at_011D72:
        moveq   #0,%d6
at_011D74:
        jsr     0x126e.l                        | create_task
|@ words 011D68 4DFA 25DA 4E71 3E3C 6111 7C00 4EB9 0000 126E
|@ decode 011D68 "LEA $25DA(PC),A6"
at_011D7A:                                      | create $0143F4, priority $6112
        lea     0x143f4-0x11d7c(%pc),%a6
at_011D7E:
        nop
at_011D80:
        move.w  #0x6112,%d7
at_011D84:
        moveq   #0,%d6
at_011D86:
        jsr     0x126e.l                        | create_task
|@ words 011D7A 4DFA 2678 4E71 3E3C 6112 7C00 4EB9 0000 126E
|@ decode 011D7A "LEA $2678(PC),A6"
at_011D8C:                                      | create $0144A4, priority $6211
        lea     0x144a4-0x11d8e(%pc),%a6
at_011D90:
        nop
at_011D92:
        move.w  #0x6211,%d7
at_011D96:
        moveq   #0,%d6
at_011D98:
        jsr     0x126e.l                        | create_task
|@ words 011D8C 4DFA 2716 4E71 3E3C 6211 7C00 4EB9 0000 126E
|@ decode 011D8C "LEA $2716(PC),A6"
at_011D9E:                                      | create $01455A, priority $6212
        lea     0x1455a-0x11da0(%pc),%a6
at_011DA2:
        nop
at_011DA4:
        move.w  #0x6212,%d7
at_011DA8:
        moveq   #0,%d6
at_011DAA:
        jsr     0x126e.l                        | create_task
|@ words 011D9E 4DFA 27BA 4E71 3E3C 6212 7C00 4EB9 0000 126E
|@ decode 011D9E "LEA $27BA(PC),A6"
at_011DB0:                                      | create $01457A, priority $6213
        lea     0x1457a-0x11db2(%pc),%a6
at_011DB4:
        nop
at_011DB6:
        move.w  #0x6213,%d7
at_011DBA:
        moveq   #0,%d6
at_011DBC:
        jsr     0x126e.l                        | create_task
|@ words 011DB0 4DFA 27C8 4E71 3E3C 6213 7C00 4EB9 0000 126E
|@ decode 011DB0 "LEA $27C8(PC),A6"
at_011DC2:                                      | create $018060, priority $6400
        lea     0x18060-0x11dc4(%pc),%a6
at_011DC6:
        nop
at_011DC8:
        move.w  #0x6400,%d7
at_011DCC:
        moveq   #0,%d6
at_011DCE:
        jsr     0x126e.l                        | create_task
|@ words 011DC2 4DFA 629C 4E71 3E3C 6400 7C00 4EB9 0000 126E
|@ decode 011DC2 "LEA $629C(PC),A6"
at_011DD4:
        rts
|@ words 011DD4 4E75

| Program at $011DD6: with flow_selector 3 the side set first, then the program at $011E4C.
at_011DD6:                                      | not 3: only the program at $011E4C
        cmpi.w  #3,-0x29d4(%a5)                 | flow_selector
at_011DDC:
        bne.w   at_011E4C
|@ words 011DD6 0C6D 0003 D62C 6600 006E
at_011DE0:                                      | create $0146EE, priority $6000
        lea     0x146ee-0x11de2(%pc),%a6
at_011DE4:
        nop
at_011DE6:
        move.w  #0x6000,%d7
at_011DEA:
        moveq   #0,%d6
at_011DEC:
        jsr     0x126e.l                        | create_task
|@ words 011DE0 4DFA 290C 4E71 3E3C 6000 7C00 4EB9 0000 126E
|@ decode 011DE0 "LEA $290C(PC),A6"
at_011DF2:                                      | create $014A10, priority $6100
        lea     0x14a10-0x11df4(%pc),%a6
at_011DF6:
        nop
at_011DF8:
        move.w  #0x6100,%d7
at_011DFC:
        moveq   #0,%d6
at_011DFE:
        jsr     0x126e.l                        | create_task
|@ words 011DF2 4DFA 2C1C 4E71 3E3C 6100 7C00 4EB9 0000 126E
|@ decode 011DF2 "LEA $2C1C(PC),A6"
at_011E04:                                      | create $014A7E, priority $6211
        lea     0x14a7e-0x11e06(%pc),%a6
at_011E08:
        nop
at_011E0A:
        move.w  #0x6211,%d7
at_011E0E:
        moveq   #0,%d6
at_011E10:
        jsr     0x126e.l                        | create_task
|@ words 011E04 4DFA 2C78 4E71 3E3C 6211 7C00 4EB9 0000 126E
|@ decode 011E04 "LEA $2C78(PC),A6"
|@ inside 011E06 011E04
|@ decode 011E06 "MOVEA.L $4E71.W,A6"
at_011E16:                                      | create $014AAE, priority $6212
        lea     0x14aae-0x11e18(%pc),%a6
at_011E1A:
        nop
at_011E1C:
        move.w  #0x6212,%d7
at_011E20:
        moveq   #0,%d6
at_011E22:
        jsr     0x126e.l                        | create_task
|@ words 011E16 4DFA 2C96 4E71 3E3C 6212 7C00 4EB9 0000 126E
|@ decode 011E16 "LEA $2C96(PC),A6"
|@ inside 011E18 011E16
|@ decode 011E18 "MOVE.L (A6),(A6)"
|@ inside 011E1E 011E1C
|@ decode 011E1E "BHI.S $011E32"
|@ inside 011E24 011E22
|@ decode 011E24 "ORI.B #$6E,D0"
at_011E28:                                      | create $014B5C, priority $6213
        lea     0x14b5c-0x11e2a(%pc),%a6
at_011E2C:
        nop
at_011E2E:
        move.w  #0x6213,%d7
at_011E32:
        moveq   #0,%d6
at_011E34:
        jsr     0x126e.l                        | create_task
|@ words 011E28 4DFA 2D32 4E71 3E3C 6213 7C00 4EB9 0000 126E
|@ decode 011E28 "LEA $2D32(PC),A6"
|@ inside 011E2A 011E28
|@ decode 011E2A "MOVE.L $71(A2,D4.L),-(A6)"
at_011E3A:                                      | create $014B82, priority $6214
        lea     0x14b82-0x11e3c(%pc),%a6
at_011E3E:
        nop
at_011E40:
        move.w  #0x6214,%d7
at_011E44:
        moveq   #0,%d6
at_011E46:
        jsr     0x126e.l                        | create_task
|@ words 011E3A 4DFA 2D46 4E71 3E3C 6214 7C00 4EB9 0000 126E
|@ decode 011E3A "LEA $2D46(PC),A6"

| Program at $011E4C.
at_011E4C:                                      | create $014664, priority $6111
        lea     0x14664-0x11e4e(%pc),%a6
at_011E50:
        nop
at_011E52:
        move.w  #0x6111,%d7
at_011E56:
        moveq   #0,%d6
at_011E58:
        jsr     0x126e.l                        | create_task
|@ words 011E4C 4DFA 2816 4E71 3E3C 6111 7C00 4EB9 0000 126E
|@ decode 011E4C "LEA $2816(PC),A6"
at_011E5E:                                      | create $014684, priority $6112
        lea     0x14684-0x11e60(%pc),%a6
at_011E62:
        nop
at_011E64:
        move.w  #0x6112,%d7
at_011E68:
        moveq   #0,%d6
at_011E6A:
        jsr     0x126e.l                        | create_task
|@ words 011E5E 4DFA 2824 4E71 3E3C 6112 7C00 4EB9 0000 126E
|@ decode 011E5E "LEA $2824(PC),A6"
|@ inside 011E6C 011E6A
|@ decode 011E6C "ORI.B #$6E,D0"
at_011E70:                                      | create $0146A4, priority $6113
        lea     0x146a4-0x11e72(%pc),%a6
at_011E74:
        nop
at_011E76:
        move.w  #0x6113,%d7
at_011E7A:
        moveq   #0,%d6
at_011E7C:
        jsr     0x126e.l                        | create_task
|@ words 011E70 4DFA 2832 4E71 3E3C 6113 7C00 4EB9 0000 126E
|@ decode 011E70 "LEA $2832(PC),A6"
at_011E82:
        rts
|@ words 011E82 4E75

| Program at $011E84.
at_011E84:                                      | create $014F28, priority $6100
        lea     0x14f28-0x11e86(%pc),%a6
at_011E88:
        nop
at_011E8A:
        move.w  #0x6100,%d7
at_011E8E:
        moveq   #0,%d6
at_011E90:
        jsr     0x126e.l                        | create_task
|@ words 011E84 4DFA 30A2 4E71 3E3C 6100 7C00 4EB9 0000 126E
|@ decode 011E84 "LEA $30A2(PC),A6"
at_011E96:                                      | create $014F60, priority $6110
        lea     0x14f60-0x11e98(%pc),%a6
at_011E9A:
        nop
at_011E9C:
        move.w  #0x6110,%d7
at_011EA0:
        moveq   #0,%d6
at_011EA2:
        jsr     0x126e.l                        | create_task
|@ words 011E96 4DFA 30C8 4E71 3E3C 6110 7C00 4EB9 0000 126E
|@ decode 011E96 "LEA $30C8(PC),A6"
|@ inside 011EA4 011EA2
|@ decode 011EA4 "ORI.B #$6E,D0"
at_011EA8:                                      | create $014F98, priority $6120
        lea     0x14f98-0x11eaa(%pc),%a6
at_011EAC:
        nop
at_011EAE:
        move.w  #0x6120,%d7
at_011EB2:
        moveq   #0,%d6
at_011EB4:
        jsr     0x126e.l                        | create_task
|@ words 011EA8 4DFA 30EE 4E71 3E3C 6120 7C00 4EB9 0000 126E
|@ decode 011EA8 "LEA $30EE(PC),A6"
at_011EBA:                                      | below 3: the random spawner
        cmpi.w  #3,-0x29d4(%a5)                 | flow_selector
at_011EC0:
        .word   0x6d04                          | blt.s $011EC6
|@ decode 011EC0 "BLT.S $011EC6"
|@ words 011EBA 0C6D 0003 D62C 6D04
|@ inside 011EBE 011EBA
|@ decode 011EBE "ADD.B $6D04(A4),D3"
at_011EC2:
        rts
|@ words 011EC2 4E75
| 2 bytes at $011EC4 are never run and not known: left unplaced

        .section .at_011EC6,"ax"
at_011EC6:                                      | create $014FD0, priority $6200
        lea     0x14fd0-0x11ec8(%pc),%a6
at_011ECA:
        nop
at_011ECC:
        move.w  #0x6200,%d7
at_011ED0:
        moveq   #0,%d6
at_011ED2:
        jsr     0x126e.l                        | create_task
|@ words 011EC6 4DFA 3108 4E71 3E3C 6200 7C00 4EB9 0000 126E
|@ decode 011EC6 "LEA $3108(PC),A6"
at_011ED8:                                      | 1: the flier set
        cmpi.w  #1,-0x29d4(%a5)                 | flow_selector
at_011EDE:
        .word   0x6704                          | beq.s $011EE4
|@ decode 011EDE "BEQ.S $011EE4"
|@ words 011ED8 0C6D 0001 D62C 6704
at_011EE0:
        rts
|@ words 011EE0 4E75
| 2 bytes at $011EE2 are never run and not known: left unplaced

        .section .at_011EE4,"ax"
at_011EE4:                                      | create $014CDE, priority $6301
        lea     0x14cde-0x11ee6(%pc),%a6
at_011EE8:
        nop
at_011EEA:
        move.w  #0x6301,%d7
at_011EEE:
        moveq   #0,%d6
at_011EF0:
        jsr     0x126e.l                        | create_task
|@ words 011EE4 4DFA 2DF8 4E71 3E3C 6301 7C00 4EB9 0000 126E
|@ decode 011EE4 "LEA $2DF8(PC),A6"
at_011EF6:                                      | create $014DB6, priority $6311
        lea     0x14db6-0x11ef8(%pc),%a6
at_011EFA:
        nop
at_011EFC:
        move.w  #0x6311,%d7
at_011F00:
        moveq   #0,%d6
at_011F02:
        jsr     0x126e.l                        | create_task
|@ words 011EF6 4DFA 2EBE 4E71 3E3C 6311 7C00 4EB9 0000 126E
|@ decode 011EF6 "LEA $2EBE(PC),A6"
at_011F08:                                      | create $014DD6, priority $6312
        lea     0x14dd6-0x11f0a(%pc),%a6
at_011F0C:
        nop
at_011F0E:
        move.w  #0x6312,%d7
at_011F12:
        moveq   #0,%d6
at_011F14:
        jsr     0x126e.l                        | create_task
|@ words 011F08 4DFA 2ECC 4E71 3E3C 6312 7C00 4EB9 0000 126E
|@ decode 011F08 "LEA $2ECC(PC),A6"
|@ inside 011F16 011F14
|@ decode 011F16 "ORI.B #$6E,D0"
at_011F1A:                                      | create $014DF6, priority $6313
        lea     0x14df6-0x11f1c(%pc),%a6
at_011F1E:
        nop
at_011F20:
        move.w  #0x6313,%d7
at_011F24:
        moveq   #0,%d6
at_011F26:
        jsr     0x126e.l                        | create_task
|@ words 011F1A 4DFA 2EDA 4E71 3E3C 6313 7C00 4EB9 0000 126E
|@ decode 011F1A "LEA $2EDA(PC),A6"
at_011F2C:                                      | create $014E16, priority $6314
        lea     0x14e16-0x11f2e(%pc),%a6
at_011F30:
        nop
at_011F32:
        move.w  #0x6314,%d7
at_011F36:
        moveq   #0,%d6
at_011F38:
        jsr     0x126e.l                        | create_task
|@ words 011F2C 4DFA 2EE8 4E71 3E3C 6314 7C00 4EB9 0000 126E
|@ decode 011F2C "LEA $2EE8(PC),A6"
at_011F3E:                                      | create $014D58, priority $6321
        lea     0x14d58-0x11f40(%pc),%a6
at_011F42:
        nop
at_011F44:
        move.w  #0x6321,%d7
at_011F48:
        moveq   #0,%d6
at_011F4A:
        jsr     0x126e.l                        | create_task
|@ words 011F3E 4DFA 2E18 4E71 3E3C 6321 7C00 4EB9 0000 126E
|@ decode 011F3E "LEA $2E18(PC),A6"
at_011F50:
        rts
|@ words 011F50 4E75

| Program at $011F52.
at_011F52:                                      | create $015C92, priority $6200
        lea     0x15c92-0x11f54(%pc),%a6
at_011F56:
        nop
at_011F58:
        move.w  #0x6200,%d7
at_011F5C:
        moveq   #0,%d6
at_011F5E:
        jsr     0x126e.l                        | create_task
|@ words 011F52 4DFA 3D3E 4E71 3E3C 6200 7C00 4EB9 0000 126E
|@ decode 011F52 "LEA $3D3E(PC),A6"
at_011F64:                                      | create $015C02, priority $6301
        lea     0x15c02-0x11f66(%pc),%a6
at_011F68:
        nop
at_011F6A:
        move.w  #0x6301,%d7
at_011F6E:
        moveq   #0,%d6
at_011F70:
        jsr     0x126e.l                        | create_task
|@ words 011F64 4DFA 3C9C 4E71 3E3C 6301 7C00 4EB9 0000 126E
|@ decode 011F64 "LEA $3C9C(PC),A6"
at_011F76:                                      | create $015C32, priority $6302
        lea     0x15c32-0x11f78(%pc),%a6
at_011F7A:
        nop
at_011F7C:
        move.w  #0x6302,%d7
at_011F80:
        moveq   #0,%d6
at_011F82:
        jsr     0x126e.l                        | create_task
|@ words 011F76 4DFA 3CBA 4E71 3E3C 6302 7C00 4EB9 0000 126E
|@ decode 011F76 "LEA $3CBA(PC),A6"
at_011F88:                                      | create $015C62, priority $6303
        lea     0x15c62-0x11f8a(%pc),%a6
at_011F8C:
        nop
at_011F8E:
        move.w  #0x6303,%d7
at_011F92:
        moveq   #0,%d6
at_011F94:
        jsr     0x126e.l                        | create_task
|@ words 011F88 4DFA 3CD8 4E71 3E3C 6303 7C00 4EB9 0000 126E
|@ decode 011F88 "LEA $3CD8(PC),A6"
at_011F9A:                                      | create $015CC2, priority $6310
        lea     0x15cc2-0x11f9c(%pc),%a6
at_011F9E:
        nop
at_011FA0:
        move.w  #0x6310,%d7
at_011FA4:
        moveq   #0,%d6
at_011FA6:
        jsr     0x126e.l                        | create_task
|@ words 011F9A 4DFA 3D26 4E71 3E3C 6310 7C00 4EB9 0000 126E
|@ decode 011F9A "LEA $3D26(PC),A6"
at_011FAC:                                      | create $015CFA, priority $6310
        lea     0x15cfa-0x11fae(%pc),%a6
at_011FB0:
        nop
at_011FB2:
        move.w  #0x6310,%d7
at_011FB6:
        moveq   #0,%d6
at_011FB8:
        jsr     0x126e.l                        | create_task
|@ words 011FAC 4DFA 3D4C 4E71 3E3C 6310 7C00 4EB9 0000 126E
|@ decode 011FAC "LEA $3D4C(PC),A6"
at_011FBE:
        rts
|@ words 011FBE 4E75

| Program at $011FC0.
at_011FC0:                                      | create $015D94, priority $6110
        lea     0x15d94-0x11fc2(%pc),%a6
at_011FC4:
        nop
at_011FC6:
        move.w  #0x6110,%d7
at_011FCA:
        moveq   #0,%d6
at_011FCC:
        jsr     0x126e.l                        | create_task
|@ words 011FC0 4DFA 3DD2 4E71 3E3C 6110 7C00 4EB9 0000 126E
|@ decode 011FC0 "LEA $3DD2(PC),A6"
at_011FD2:                                      | create $015DB4, priority $6120
        lea     0x15db4-0x11fd4(%pc),%a6
at_011FD6:
        nop
at_011FD8:
        move.w  #0x6120,%d7
at_011FDC:
        moveq   #0,%d6
at_011FDE:
        jsr     0x126e.l                        | create_task
|@ words 011FD2 4DFA 3DE0 4E71 3E3C 6120 7C00 4EB9 0000 126E
|@ decode 011FD2 "LEA $3DE0(PC),A6"
at_011FE4:                                      | create $015DD4, priority $6130
        lea     0x15dd4-0x11fe6(%pc),%a6
at_011FE8:
        nop
at_011FEA:
        move.w  #0x6130,%d7
at_011FEE:
        moveq   #0,%d6
at_011FF0:
        jsr     0x126e.l                        | create_task
|@ words 011FE4 4DFA 3DEE 4E71 3E3C 6130 7C00 4EB9 0000 126E
|@ decode 011FE4 "LEA $3DEE(PC),A6"
at_011FF6:                                      | create $015DF4, priority $6170
        lea     0x15df4-0x11ff8(%pc),%a6
at_011FFA:
        nop
at_011FFC:
        move.w  #0x6170,%d7
at_012000:
        moveq   #0,%d6
at_012002:
        jsr     0x126e.l                        | create_task
|@ words 011FF6 4DFA 3DFC 4E71 3E3C 6170 7C00 4EB9 0000 126E
|@ decode 011FF6 "LEA $3DFC(PC),A6"
at_012008:
        rts
|@ words 012008 4E75

| Program at $01200A.
at_01200A:                                      | create $015E74, priority $6110
        lea     0x15e74-0x1200c(%pc),%a6
at_01200E:
        nop
at_012010:
        move.w  #0x6110,%d7
at_012014:
        moveq   #0,%d6
at_012016:
        jsr     0x126e.l                        | create_task
|@ words 01200A 4DFA 3E68 4E71 3E3C 6110 7C00 4EB9 0000 126E
|@ decode 01200A "LEA $3E68(PC),A6"
|@ inside 012012 012010
|@ decode 012012 "BSR.S $012024"
|@ inside 012018 012016
|@ decode 012018 "ORI.B #$6E,D0"
at_01201C:                                      | create $015EC8, priority $6120
        lea     0x15ec8-0x1201e(%pc),%a6
at_012020:
        nop
at_012022:
        move.w  #0x6120,%d7
at_012026:
        moveq   #0,%d6
at_012028:
        jsr     0x126e.l                        | create_task
|@ words 01201C 4DFA 3EAA 4E71 3E3C 6120 7C00 4EB9 0000 126E
|@ decode 01201C "LEA $3EAA(PC),A6"
|@ inside 012024 012022
|@ decode 012024 "BSR.S $012046"
at_01202E:                                      | create $015F24, priority $6201
        lea     0x15f24-0x12030(%pc),%a6
at_012032:
        nop
at_012034:
        move.w  #0x6201,%d7
at_012038:
        moveq   #0,%d6
at_01203A:
        jsr     0x126e.l                        | create_task
|@ words 01202E 4DFA 3EF4 4E71 3E3C 6201 7C00 4EB9 0000 126E
|@ decode 01202E "LEA $3EF4(PC),A6"
|@ inside 01203C 01203A
|@ decode 01203C "ORI.B #$6E,D0"
at_012040:                                      | create $015F44, priority $6202
        lea     0x15f44-0x12042(%pc),%a6
at_012044:
        nop
at_012046:
        move.w  #0x6202,%d7
at_01204A:
        moveq   #0,%d6
at_01204C:
        jsr     0x126e.l                        | create_task
|@ words 012040 4DFA 3F02 4E71 3E3C 6202 7C00 4EB9 0000 126E
|@ decode 012040 "LEA $3F02(PC),A6"
at_012052:                                      | create $015F64, priority $6211
        lea     0x15f64-0x12054(%pc),%a6
at_012056:
        nop
at_012058:
        move.w  #0x6211,%d7
at_01205C:
        moveq   #0,%d6
at_01205E:
        jsr     0x126e.l                        | create_task
|@ words 012052 4DFA 3F10 4E71 3E3C 6211 7C00 4EB9 0000 126E
|@ decode 012052 "LEA $3F10(PC),A6"
at_012064:                                      | create $015F84, priority $6212
        lea     0x15f84-0x12066(%pc),%a6
at_012068:
        nop
at_01206A:
        move.w  #0x6212,%d7
at_01206E:
        moveq   #0,%d6
at_012070:
        jsr     0x126e.l                        | create_task
|@ words 012064 4DFA 3F1E 4E71 3E3C 6212 7C00 4EB9 0000 126E
|@ decode 012064 "LEA $3F1E(PC),A6"
at_012076:                                      | create $015FA4, priority $6213
        lea     0x15fa4-0x12078(%pc),%a6
at_01207A:
        nop
at_01207C:
        move.w  #0x6213,%d7
at_012080:
        moveq   #0,%d6
at_012082:
        jsr     0x126e.l                        | create_task
|@ words 012076 4DFA 3F2C 4E71 3E3C 6213 7C00 4EB9 0000 126E
|@ decode 012076 "LEA $3F2C(PC),A6"
at_012088:                                      | create $015FC4, priority $6214
        lea     0x15fc4-0x1208a(%pc),%a6
at_01208C:
        nop
at_01208E:
        move.w  #0x6214,%d7
at_012092:
        moveq   #0,%d6
at_012094:
        jsr     0x126e.l                        | create_task
|@ words 012088 4DFA 3F3A 4E71 3E3C 6214 7C00 4EB9 0000 126E
|@ decode 012088 "LEA $3F3A(PC),A6"
at_01209A:                                      | create $015FE4, priority $6310
        lea     0x15fe4-0x1209c(%pc),%a6
at_01209E:
        nop
at_0120A0:
        move.w  #0x6310,%d7
at_0120A4:
        moveq   #0,%d6
at_0120A6:
        jsr     0x126e.l                        | create_task
|@ words 01209A 4DFA 3F48 4E71 3E3C 6310 7C00 4EB9 0000 126E
|@ decode 01209A "LEA $3F48(PC),A6"
at_0120AC:                                      | create $01601C, priority $6320
        lea     0x1601c-0x120ae(%pc),%a6
at_0120B0:
        nop
at_0120B2:
        move.w  #0x6320,%d7
at_0120B6:
        moveq   #0,%d6
at_0120B8:
        jsr     0x126e.l                        | create_task
|@ words 0120AC 4DFA 3F6E 4E71 3E3C 6320 7C00 4EB9 0000 126E
|@ decode 0120AC "LEA $3F6E(PC),A6"
at_0120BE:                                      | create $016054, priority $6330
        lea     0x16054-0x120c0(%pc),%a6
at_0120C2:
        nop
at_0120C4:
        move.w  #0x6330,%d7
at_0120C8:
        moveq   #0,%d6
at_0120CA:
        jsr     0x126e.l                        | create_task
|@ words 0120BE 4DFA 3F94 4E71 3E3C 6330 7C00 4EB9 0000 126E
|@ decode 0120BE "LEA $3F94(PC),A6"
at_0120D0:                                      | create $01608C, priority $6340
        lea     0x1608c-0x120d2(%pc),%a6
at_0120D4:
        nop
at_0120D6:
        move.w  #0x6340,%d7
at_0120DA:
        moveq   #0,%d6
at_0120DC:
        jsr     0x126e.l                        | create_task
|@ words 0120D0 4DFA 3FBA 4E71 3E3C 6340 7C00 4EB9 0000 126E
|@ decode 0120D0 "LEA $3FBA(PC),A6"
at_0120E2:                                      | create $016180, priority $6410
        lea     0x16180-0x120e4(%pc),%a6
at_0120E6:
        nop
at_0120E8:
        move.w  #0x6410,%d7
at_0120EC:
        moveq   #0,%d6
at_0120EE:
        jsr     0x126e.l                        | create_task
|@ words 0120E2 4DFA 409C 4E71 3E3C 6410 7C00 4EB9 0000 126E
|@ decode 0120E2 "LEA $409C(PC),A6"
|@ inside 0120F0 0120EE
|@ decode 0120F0 "ORI.B #$6E,D0"
at_0120F4:                                      | create $0161A0, priority $6420
        lea     0x161a0-0x120f6(%pc),%a6
at_0120F8:
        nop
at_0120FA:
        move.w  #0x6420,%d7
at_0120FE:
        moveq   #0,%d6
at_012100:
        jsr     0x126e.l                        | create_task
|@ words 0120F4 4DFA 40AA 4E71 3E3C 6420 7C00 4EB9 0000 126E
|@ decode 0120F4 "LEA $40AA(PC),A6"
|@ inside 0120FC 0120FA
|@ decode 0120FC "BCC.S $01211E"
at_012106:
        rts
|@ words 012106 4E75

| Program at $012108: the stage has no objects of its own.
at_012108:
        rts
|@ words 012108 4E75

| Program at $01210A.
at_01210A:                                      | only with flow_selector 1
        cmpi.w  #1,-0x29d4(%a5)                 | flow_selector
at_012110:
        bne.w   at_012126
|@ words 01210A 0C6D 0001 D62C 6600 0014
at_012114:                                      | create $016A1A, priority $5000
        lea     0x16a1a-0x12116(%pc),%a6
at_012118:
        nop
at_01211A:
        move.w  #0x5000,%d7
at_01211E:
        moveq   #0,%d6
at_012120:
        jsr     0x126e.l                        | create_task
|@ words 012114 4DFA 4904 4E71 3E3C 5000 7C00 4EB9 0000 126E
|@ decode 012114 "LEA $4904(PC),A6"
|@ inside 012122 012120
|@ decode 012122 "ORI.B #$6E,D0"
at_012126:
        rts
|@ words 012126 4E75

| Program at $012128.
at_012128:                                      | create $017562, priority $6110
        lea     0x17562-0x1212a(%pc),%a6
at_01212C:
        nop
at_01212E:
        move.w  #0x6110,%d7
at_012132:
        moveq   #0,%d6
at_012134:
        jsr     0x126e.l                        | create_task
|@ words 012128 4DFA 5438 4E71 3E3C 6110 7C00 4EB9 0000 126E
|@ decode 012128 "LEA $5438(PC),A6"
at_01213A:
        bsr.w   at_012194                       | spawn_object_at_progress_14
|@ words 01213A 6100 0058
at_01213E:
        rts
|@ words 01213E 4E75

| Program at $012140.
at_012140:                                      | create $017590, priority $6210
        lea     0x17590-0x12142(%pc),%a6
at_012144:
        nop
at_012146:
        move.w  #0x6210,%d7
at_01214A:
        moveq   #0,%d6
at_01214C:
        jsr     0x126e.l                        | create_task
|@ words 012140 4DFA 544E 4E71 3E3C 6210 7C00 4EB9 0000 126E
|@ decode 012140 "LEA $544E(PC),A6"
at_012152:                                      | create $0175C8, priority $6220
        lea     0x175c8-0x12154(%pc),%a6
at_012156:
        nop
at_012158:
        move.w  #0x6220,%d7
at_01215C:
        moveq   #0,%d6
at_01215E:
        jsr     0x126e.l                        | create_task
|@ words 012152 4DFA 5474 4E71 3E3C 6220 7C00 4EB9 0000 126E
|@ decode 012152 "LEA $5474(PC),A6"
at_012164:                                      | create $017600, priority $6310
        lea     0x17600-0x12166(%pc),%a6
at_012168:
        nop
at_01216A:
        move.w  #0x6310,%d7
at_01216E:
        moveq   #0,%d6
at_012170:
        jsr     0x126e.l                        | create_task
|@ words 012164 4DFA 549A 4E71 3E3C 6310 7C00 4EB9 0000 126E
|@ decode 012164 "LEA $549A(PC),A6"
at_012176:                                      | create $017660, priority $6320
        lea     0x17660-0x12178(%pc),%a6
at_01217A:
        nop
at_01217C:
        move.w  #0x6320,%d7
at_012180:
        moveq   #0,%d6
at_012182:
        jsr     0x126e.l                        | create_task
|@ words 012176 4DFA 54E8 4E71 3E3C 6320 7C00 4EB9 0000 126E
|@ decode 012176 "LEA $54E8(PC),A6"
at_012188:
        bsr.w   at_012194                       | spawn_object_at_progress_14
|@ words 012188 6100 000A
at_01218C:
        rts
|@ words 01218C 4E75

| Program at $01218E.
at_01218E:
        bsr.w   at_012194                       | spawn_object_at_progress_14
|@ words 01218E 6100 0004
at_012192:
        rts
|@ words 012192 4E75

| spawn_object_at_progress_14: one object when flow_progress is 14, unless match_player_sides is 3.
at_012194:                                      | 14: go on
        cmpi.w  #14,-0x29d6(%a5)                 | flow_progress
at_01219A:
        .word   0x6702                          | beq.s $01219E
|@ decode 01219A "BEQ.S $01219E"
|@ words 012194 0C6D 000E D62A 6702
at_01219C:
        rts
|@ words 01219C 4E75
at_01219E:                                      | not 3: create
        cmpi.w  #3,-0x3e2a(%a5)                 | match_player_sides
at_0121A4:
        .word   0x6606                          | bne.s $0121AC
|@ decode 0121A4 "BNE.S $0121AC"
|@ words 01219E 0C6D 0003 C1D6 6606
at_0121A6:
        rts
|@ words 0121A6 4E75
| 4 bytes at $0121A8 are never run and not known: left unplaced

        .section .at_0121AC,"ax"
at_0121AC:                                      | create $017722, priority $6200
        lea     0x17722-0x121ae(%pc),%a6
at_0121B0:
        nop
at_0121B2:
        move.w  #0x6200,%d7
at_0121B6:
        moveq   #0,%d6
at_0121B8:
        jsr     0x126e.l                        | create_task
|@ words 0121AC 4DFA 5574 4E71 3E3C 6200 7C00 4EB9 0000 126E
|@ decode 0121AC "LEA $5574(PC),A6"
at_0121BE:
        rts
|@ words 0121BE 4E75
