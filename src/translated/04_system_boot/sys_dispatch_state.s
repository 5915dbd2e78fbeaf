| sys_dispatch_state: the system's state machine. Every pass starts from an empty system stack
| and jumps through the start-up table by sys_state: 0 an initialisation pass of the game,
| 1 the start-up choice (logo or not), 2 the game start. The start-up steps follow the table.
| Calls of four bytes are JSR (d16,PC), as elsewhere in this code.

        .section .at_C11142,"ax"
        .set    sys_dispatch_return_state, at_C11142 + (0xc11368 - 0xc11142)
        .set    sys_assign_save_block, at_C11142 + (0xc121d6 - 0xc11142)
        .set    sys_copy_default_settings, at_C11142 + (0xc11612 - 0xc11142)
at_C11142:                                      | sys_dispatch_state
        move.b  %d0,0x300001.l                  | WATCHDOG_KICK
|@ words C11142 13C0 0030 0001
|@ cycles C11142 16
at_C11148:
        lea     0x10f300.l,%a7                  | nothing on the system stack survives a pass
|@ words C11148 4FF9 0010 F300
|@ cycles C11148 12
at_C1114E:
        lea     0x10f300.l,%a5                  | LEA chosen over MOVEA.L # (same length and time)
|@ words C1114E 4BF9 0010 F300
|@ cycles C1114E 12
at_C11154:
        bclr    #7,0xa80(%a5)                   | sys_mode: the system has control
|@ words C11154 08AD 0007 0A80
|@ cycles C11154 20
at_C1115A:
        moveq   #0,%d0
|@ words C1115A 7000
|@ cycles C1115A 4
at_C1115C:
        move.b  0xa81(%a5),%d0                  | sys_state
|@ words C1115C 102D 0A81
|@ cycles C1115C 12
at_C11160:
        lsl.w   #2,%d0
|@ words C11160 E548
|@ cycles C11160 10
at_C11162:
        movea.l at_C11168(%pc,%d0.w),%a0
|@ words C11162 207B 0004
|@ cycles C11162 18
|@ decode C11162 "MOVEA.L $4(PC,D0.W),A0" 18
at_C11166:
        jmp     (%a0)
|@ words C11166 4ED0
|@ cycles C11166 8

| The start-up table, by sys_state. State 0 is the initialisation pass; sys_choose_start stores
| state 2 and dispatches again, so entry 2 is the game start and entry 1 the choice itself.
at_C11168:
        .long   0xc11174                        | 0: sys_start_step_0
        .long   0xc111a0                        | 1: sys_choose_start
        .long   0xc111ea                        | 2: sys_start_game
|@ words C11168 00C1 1174 00C1 11A0 00C1 11EA

| Start-up state 0: assign the next slot a save block; while slots are left, copy the game's
| default settings and enter the game with request 0 (the return handler counts the pass).
at_C11174:                                      | sys_start_step_0
        move.b  #1,0xbbf(%a5)                   | backup_lock_hold across the backup routines
|@ words C11174 1B7C 0001 0BBF
|@ cycles C11174 16
at_C1117A:
        jsr     sys_assign_save_block(%pc)
|@ words C1117A 4EBA 105A
|@ cycles C1117A 18
|@ decode C1117A "JSR $105A(PC)" 18           | sys_assign_save_block
at_C1117E:
        clr.b   0xbbf(%a5)                      | backup_lock_hold
|@ words C1117E 422D 0BBF
|@ cycles C1117E 16
at_C11182:
        cmpi.b  #8,0xd00109.l                   | backup_work_slot: all eight slots done?
|@ words C11182 0C39 0008 00D0 0109
|@ cycles C11182 20
at_C1118A:
        beq.w   sys_dispatch_return_state
|@ words C1118A 6700 01DC
|@ cycles C1118A 10 t
|@ cycles C1118A 12 n
|@ decode C1118A "BEQ.W $C11368"
at_C1118E:
        jsr     sys_copy_default_settings(%pc)
|@ words C1118E 4EBA 0482
|@ cycles C1118E 18
|@ decode C1118E "JSR $482(PC)" 18            | sys_copy_default_settings
at_C11192:
        clr.b   0xaaf(%a5)                      | game_phase
|@ words C11192 422D 0AAF
|@ cycles C11192 16
at_C11196:
        clr.b   %d0                             | request 0
|@ words C11196 4200
|@ cycles C11196 4
at_C11198:
        clr.b   %d1                             | sys_mode 0 (bit 7 is added at the entry)
|@ words C11198 4201
|@ cycles C11198 4
at_C1119A:
        jmp     0xc11286.l                      | sys_start_game's common tail: the game's entry
|@ words C1119A 4EF9 00C1 1286
|@ cycles C1119A 12

| Start-up state 1: the cartridge's logo mode decides. 0: the system plays its own logo (and
| returns through sys_return_to_system); 1: the game is entered with request 1 to show its own;
| anything else: no logo, on to state 2 at once.
at_C111A0:                                      | sys_choose_start
        move.b  #0x0a,0xbe1(%a5)                | start_hold_timer
|@ words C111A0 1B7C 000A 0BE1
|@ cycles C111A0 16
at_C111A6:
        clr.b   0xaaf(%a5)                      | game_phase
|@ words C111A6 422D 0AAF
|@ cycles C111A6 16
at_C111AA:
        clr.b   0x9ec(%a5)
|@ words C111AA 422D 09EC
|@ cycles C111AA 16
at_C111AE:
        move.b  0x114.w,%d0                     | cart_logo_mode
|@ words C111AE 1038 0114
|@ cycles C111AE 12
at_C111B2:
        bne.s   at_C111C4
|@ words C111B2 6610
|@ cycles C111B2 10 t
|@ cycles C111B2 8 n
at_C111B4:
        move.b  #1,0xa80(%a5)                   | sys_mode 1: the system's own logo
|@ words C111B4 1B7C 0001 0A80
|@ cycles C111B4 16
at_C111BA:
        clr.b   0xbbf(%a5)                      | backup_lock_hold
|@ words C111BA 422D 0BBF
|@ cycles C111BA 16
at_C111BE:
        jmp     0xc17e26.l                      | sys_logo
|@ words C111BE 4EF9 00C1 7E26
|@ cycles C111BE 12
at_C111C4:
        subq.b  #1,%d0
|@ words C111C4 5300
|@ cycles C111C4 4
at_C111C6:
        bne.s   at_C111D2
|@ words C111C6 660A
|@ cycles C111C6 10 t
|@ cycles C111C6 8 n
at_C111C8:
        addq.b  #1,%d0                          | request 1 (D0.b is 0 here)
|@ words C111C8 5200
|@ cycles C111C8 4
at_C111CA:
        move.b  %d0,%d1                         | sys_mode 1, $81 at the entry
|@ words C111CA 1200
|@ cycles C111CA 4
at_C111CC:
        jmp     0xc11286.l                      | sys_start_game's common tail
|@ words C111CC 4EF9 00C1 1286
|@ cycles C111CC 12
at_C111D2:
        move.w  #2,0xa80(%a5)                   | sys_mode 0, sys_state 2
|@ words C111D2 3B7C 0002 0A80
|@ cycles C111D2 16
at_C111D8:
        bra.w   at_C11142                       | and dispatch again
|@ words C111D8 6000 FF68
|@ cycles C111D8 10
| The slot notice's command record at $C111DC follows; its bytes are not known here.

| Paths. The start-up steps run on through sys_start_game's tail to its SR write.
|@ path C11142 to exit = 112 9
|@ path C11174 to exit = 34 2
|@ path C1117E t to exit = 114 9               | on through sys_dispatch_return_state
|@ path C1117E n to exit = 66 4
|@ path C11192 to exit = 120 8
|@ path C111A0 n to C17E26 = 112 8
|@ path C111A0 t t to C11142 = 110 9
|@ path C111A0 t t to exit = 222 18
|@ path C111A0 t n to exit = 186 14
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen C11156 1 ignored : the unused high byte of the bit number word
|@ chosen C11176 1 ignored : the unused high byte of the byte immediate word
|@ chosen C11184 1 ignored : the unused high byte of the byte immediate word
|@ chosen C111A2 1 ignored : the unused high byte of the byte immediate word
|@ chosen C111B6 1 ignored : the unused high byte of the byte immediate word
