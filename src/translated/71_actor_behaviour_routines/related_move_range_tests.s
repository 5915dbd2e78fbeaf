| Twin tests: D0 = 0 when bit 0 of a flag byte is set and an action number (signed) lies in
| 572-591 or 603-607, else D0 = -1. actor_check_related_state reads the related object's own
| +205 and +96, actor_lookup_251 the actor's copies +251 and +254.

        .section .at_060196,"ax"
at_060196:                                      | actor_check_related_state
        btst    #0,205(%a3)
at_06019C:
        beq.s   at_0601C2
at_06019E:
        cmpi.w  #0x023c,96(%a3)
at_0601A4:
        blt.s   at_0601C2
at_0601A6:
        cmpi.w  #0x024f,96(%a3)
at_0601AC:
        ble.s   at_0601BE
at_0601AE:
        cmpi.w  #0x025b,96(%a3)
at_0601B4:
        blt.s   at_0601C2
at_0601B6:
        cmpi.w  #0x025f,96(%a3)
at_0601BC:
        bgt.s   at_0601C2
at_0601BE:
        moveq   #0,%d0
at_0601C0:
        rts
at_0601C2:
        moveq   #-1,%d0
at_0601C4:
        rts

at_0601C6:                                      | actor_lookup_251
        btst    #0,251(%a4)
at_0601CC:
        beq.s   at_0601F2
at_0601CE:
        cmpi.w  #0x023c,254(%a4)
at_0601D4:
        blt.s   at_0601F2
at_0601D6:
        cmpi.w  #0x024f,254(%a4)
at_0601DC:
        ble.s   at_0601EE
at_0601DE:
        cmpi.w  #0x025b,254(%a4)
at_0601E4:
        blt.s   at_0601F2
at_0601E6:
        cmpi.w  #0x025f,254(%a4)
at_0601EC:
        bgt.s   at_0601F2
at_0601EE:
        moveq   #0,%d0
at_0601F0:
        rts
at_0601F2:
        moveq   #-1,%d0
at_0601F4:
        rts
|@ words 060196 082B 0000 00CD 6724 0C6B 023C 0060 6D1C 0C6B 024F 0060 6F10
|@ words 0601AE 0C6B 025B 0060 6D0C 0C6B 025F 0060 6E04 7000 4E75 70FF 4E75
|@ words 0601C6 082C 0000 00FB 6724 0C6C 023C 00FE 6D1C 0C6C 024F 00FE 6F10
|@ words 0601DE 0C6C 025B 00FE 6D0C 0C6C 025F 00FE 6E04 7000 4E75 70FF 4E75
|@ inside 060198 060196
|@ decode 060198 "ORI.B #$CD,D0"
|@ inside 0601C8 0601C6
|@ decode 0601C8 "ORI.B #$FB,D0"
