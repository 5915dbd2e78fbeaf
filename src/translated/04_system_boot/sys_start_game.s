| sys_start_game: start-up state 2. In slot mode the slot number is shown first, for 300 frames
| or until select 1; then the game is entered with request 2, or 3 when credits are waiting and
| the start countdown is on. The entry tail from $C11286 on is shared: the two other start-up
| steps jump into it with their own request in D0.b and sys_mode in D1.b.

        .section .at_C111EA,"ax"
        .set    sys_wait_frame, at_C111EA + (0xc1870c - 0xc111ea)
at_C111EA:                                      | sys_start_game
        tst.w   0xd00060.l                      | backup_slot_mode
|@ words C111EA 4A79 00D0 0060
|@ cycles C111EA 16
at_C111F0:
        beq.w   at_C11260
|@ words C111F0 6700 006E
|@ cycles C111F0 10 t
|@ cycles C111F0 12 n
| The slot notice. start_hold_timer is written absolute, as in sys_return_to_system, and
| sys_frame_timer through A5 like its countdown below (the other split fits the bytes as well).
at_C111F4:
        move.b  #0xff,0x10fee1.l                | start_hold_timer: no starts meanwhile
|@ words C111F4 13FC 00FF 0010 FEE1
|@ cycles C111F4 20
at_C111FC:
        move.b  %d0,0x3a0003.l                  | VECTORS_FROM_SYSTEM
|@ words C111FC 13C0 003A 0003
|@ cycles C111FC 16
at_C11202:
        move.w  #300,0x9d8(%a5)                 | sys_frame_timer
|@ words C11202 3B7C 012C 09D8
|@ cycles C11202 16
at_C11208:
        move.l  #0x0eee0000,0x400002.l          | palette colours 1 and 2: white text, black
|@ words C11208 23FC 0EEE 0000 0040 0002
|@ cycles C11208 28
|@ inside C11210 C11208
|@ decode C11210 "ORI.B #$7C,D2" 8
at_C11212:
        move.b  #1,0xac2(%a5)                   | message_list_lock while the list is built
|@ words C11212 1B7C 0001 0AC2
|@ cycles C11212 16
|@ inside C11214 C11212
|@ decode C11214 "ORI.B #$C2,D1" 8
at_C11218:
        lea     0xc04(%a5),%a0                  | the second message_list slot
|@ words C11218 41ED 0C04
|@ cycles C11218 8
at_C1121C:
        move.l  #0xc111dc,0xc00(%a5)            | first entry: the notice's fixed record
|@ words C1121C 2B7C 00C1 11DC 0C00
|@ cycles C1121C 24
| Second entry: a null pointer, the record inline behind it.
at_C11224:
        clr.l   (%a0)+
|@ words C11224 4298
|@ cycles C11224 20
at_C11226:
        move.w  #5,(%a0)+
|@ words C11226 30FC 0005
|@ cycles C11226 12
at_C1122A:
        move.w  #0x9f,(%a0)+
|@ words C1122A 30FC 009F
|@ cycles C1122A 12
at_C1122E:
        move.w  #0x108,(%a0)+
|@ words C1122E 30FC 0108
|@ cycles C1122E 12
at_C11232:
        moveq   #0x31,%d0                       | the slot number as an ASCII digit
|@ words C11232 7031
|@ cycles C11232 4
at_C11234:
        add.b   0xd00108.l,%d0                  | backup_current_slot
|@ words C11234 D039 00D0 0108
|@ cycles C11234 16
at_C1123A:
        move.b  %d0,(%a0)+
|@ words C1123A 10C0
|@ cycles C1123A 8
at_C1123C:
        move.b  #0xff,(%a0)+                    | end of the text
|@ words C1123C 10FC 00FF
|@ cycles C1123C 12
at_C11240:
        clr.w   (%a0)+                          | end of the record
|@ words C11240 4258
|@ cycles C11240 12
at_C11242:
        move.l  %a0,0xabe(%a5)                  | message_list_end: $10FF12
|@ words C11242 2B48 0ABE
|@ cycles C11242 16
at_C11246:
        clr.b   0xac2(%a5)                      | message_list_lock
|@ words C11246 422D 0AC2
|@ cycles C11246 16
at_C1124A:
        move.w  #0x2000,%sr                     | frames need the vertical-blank service
|@ words C1124A 46FC 2000
|@ cycles C1124A 16
at_C1124E:                                      | once a frame, up to 300 frames
        jsr     sys_wait_frame(%pc)
|@ words C1124E 4EBA 74BC
|@ cycles C1124E 18
|@ decode C1124E "JSR $74BC(PC)" 18           | sys_wait_frame
at_C11252:
        btst    #1,0xbdd(%a5)                   | start_select_pressed: select 1 ends the notice
|@ words C11252 082D 0001 0BDD
|@ cycles C11252 16
at_C11258:
        bne.s   at_C11260
|@ words C11258 6606
|@ cycles C11258 10 t
|@ cycles C11258 8 n
at_C1125A:
        subq.w  #1,0x9d8(%a5)                   | sys_frame_timer
|@ words C1125A 536D 09D8
|@ cycles C1125A 16
at_C1125E:
        bne.s   at_C1124E
|@ words C1125E 66EE
|@ cycles C1125E 10 t
|@ cycles C1125E 8 n

| Request 2, or 3 when credits wait and the countdown is on. D0.b and D1.b are set as bytes;
| ADDQ makes the 3 from the 2.
at_C11260:
        move.b  #0x0a,0xbe1(%a5)                | start_hold_timer
|@ words C11260 1B7C 000A 0BE1
|@ cycles C11260 16
at_C11266:
        move.b  #1,0xaaf(%a5)                   | game_phase 1: the system has entered the game
|@ words C11266 1B7C 0001 0AAF
|@ cycles C11266 16
at_C1126C:
        move.b  #2,%d1                          | sys_mode 2, $82 at the entry
|@ words C1126C 123C 0002
|@ cycles C1126C 8
at_C11270:
        move.b  #2,%d0                          | request 2
|@ words C11270 103C 0002
|@ cycles C11270 8
at_C11274:
        tst.b   0xd00043.l                      | backup_countdown_off
|@ words C11274 4A39 00D0 0043
|@ cycles C11274 16
at_C1127A:
        bne.s   at_C11286
|@ words C1127A 660A
|@ cycles C1127A 10 t
|@ cycles C1127A 8 n
at_C1127C:
        tst.w   0xd00034.l                      | backup_credits
|@ words C1127C 4A79 00D0 0034
|@ cycles C1127C 16
at_C11282:
        beq.s   at_C11286
|@ words C11282 6702
|@ cycles C11282 10 t
|@ cycles C11282 8 n
at_C11284:
        addq.b  #1,%d0                          | request 3
|@ words C11284 5200
|@ cycles C11284 4

| The common tail: no player bytes carried over, all interrupts acknowledged and allowed, so
| that the frame wait below ends.
at_C11286:
        clr.l   0xab6(%a5)                      | player1_state, player2_state and two bytes
|@ words C11286 42AD 0AB6
|@ cycles C11286 24
at_C1128A:
        clr.l   0xaba(%a5)                      | the other four player bytes
|@ words C1128A 42AD 0ABA
|@ cycles C1128A 24
at_C1128E:
        move.w  #7,0x3c000c.l                   | IRQ_ACKNOWLEDGE: all three levels
|@ words C1128E 33FC 0007 003C 000C
|@ cycles C1128E 20
at_C11296:
        move.w  #0x2000,%sr
|@ words C11296 46FC 2000
|@ cycles C11296 16
at_C1129A:
        move.b  #3,0x320000.l                   | SOUND_COMMAND 3, a frame before the switch
|@ words C1129A 13FC 0003 0032 0000
|@ cycles C1129A 20
at_C112A2:
        jsr     sys_wait_frame(%pc)
|@ words C112A2 4EBA 7468
|@ cycles C112A2 18
|@ decode C112A2 "JSR $7468(PC)" 18           | sys_wait_frame
at_C112A6:
        move.w  #0x2700,%sr
|@ words C112A6 46FC 2700
|@ cycles C112A6 16
at_C112AA:
        move.w  #0x4000,0x3c0006.l              | VIDEO_CONTROL: timer off, animation speed $40
|@ words C112AA 33FC 4000 003C 0006
|@ cycles C112AA 20
at_C112B2:
        move.b  %d0,0xaae(%a5)                  | sys_request
|@ words C112B2 1B40 0AAE
|@ cycles C112B2 12
at_C112B6:
        ori.b   #0x80,%d1                       | the game has control
|@ words C112B6 0001 0080
|@ cycles C112B6 8
at_C112BA:
        move.b  %d1,0xa80(%a5)                  | sys_mode
|@ words C112BA 1B41 0A80
|@ cycles C112BA 12
at_C112BE:
        clr.b   0xbbf(%a5)                      | backup_lock_hold
|@ words C112BE 422D 0BBF
|@ cycles C112BE 16
at_C112C2:
        move.b  %d0,0x3a0013.l                  | VECTORS_FROM_CARTRIDGE
|@ words C112C2 13C0 003A 0013
|@ cycles C112C2 16
at_C112C8:
        move.b  %d0,0x3a000d.l                  | BACKUP_RAM_LOCK
|@ words C112C8 13C0 003A 000D
|@ cycles C112C8 16
at_C112CE:
        jmp     0x122.w                         | cart_entry_request, D0.b the request, D1.b sys_mode
|@ words C112CE 4EF8 0122
|@ cycles C112CE 10

| Paths.
|@ path C111EA t to C11260 = 26 2
|@ path C111EA n to exit = 312 21
|@ path C11210 to exit = 204 16
|@ path C1124E to exit = 18 1
|@ path C11252 t to C11260 = 26 2
|@ path C11252 n t to C1124E = 50 4
|@ path C11252 n n to C11260 = 48 4
|@ path C11260 t to exit = 158 10
|@ path C11260 n t to exit = 182 12
|@ path C11260 n n to exit = 184 13
|@ path C1129A to exit = 38 2
|@ path C112A6 to exit = 16 1
|@ path C112AA to 000122 = 110 8
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen C111F6 1 ignored : the unused high byte of the byte immediate word
|@ chosen C1123E 1 ignored : the unused high byte of the byte immediate word
|@ chosen C11254 1 ignored : the unused high byte of the bit number word
|@ chosen C11262 1 ignored : the unused high byte of the byte immediate word
|@ chosen C11268 1 ignored : the unused high byte of the byte immediate word
|@ chosen C1126E 1 ignored : the unused high byte of the byte immediate word
|@ chosen C11272 1 ignored : the unused high byte of the byte immediate word
|@ chosen C1129C 1 ignored : the unused high byte of the byte immediate word
|@ chosen C112B8 1 ignored : the unused high byte of the byte immediate word
