; The demo image's program: draws the phase the RAM byte PLAYED names (0,
; phase 1, from power-on) as the editor draws it, with the lives byte LIVES
; as a digit at the top left, and draws again whenever either byte or the
; phase's bytes in the image change, so that a linked emulator that writes
; them shows the change. The description's [Play] section names both bytes.
; Assembled with ca65 and linked with ld65 (DemoProgram.cfg) into the upper
; 16 KiB of PRG ($C000-$FFFF, vectors included); the demo generator puts
; those bytes into the image.
;
; Everything it draws comes from the image itself, through the tables the
; generator writes at $BE00 and $BF00 from the image's description: where
; each phase, the level palette and the starting lives lie, and each block
; type's tile lists, bottom tiles, palette and character. The blocks are
; background tiles; the characters over types 11 to 15 are sprites.
;
; Screen: the level's 12 x 8 cells of 16 x 32 pixels from pixel (32, 0), so
; every cell covers whole 16 x 16 attribute areas. The screen has 240 lines:
; the level's last 16 lines do not show.

.setcpu "6502"

PPUCTRL   = $2000
PPUMASK   = $2001
PPUSTATUS = $2002
OAMADDR   = $2003
PPUSCROLL = $2005
PPUADDR   = $2006
PPUDATA   = $2007
OAMDMA    = $4014

; The tables the generator writes (all addresses are CPU addresses).
PHASES_LO    = $BE00       ; each phase's 48 packed bytes, low bytes
PHASES_HI    = $BE80       ; and high bytes
DIGITS       = $BEF0       ; the background tiles of 0 to 9
TABLE        = $BF00
LEVEL        = TABLE + 0   ; phase 1's 48 packed bytes
PALETTE      = TABLE + 2   ; the 32 level palette bytes
BLANK_TILE   = TABLE + 4   ; a background tile of colour 0 only
CONTROL      = TABLE + 5   ; PPUCTRL: the block and character pattern tables
PHASE_COUNT  = TABLE + 6   ; how many phases PHASES_LO/HI hold
START_LIVES  = TABLE + 7   ; the starting-lives byte
; Then one array of 16 bytes (one a block type) each:
NORMAL_LO    = TABLE + $10
NORMAL_HI    = TABLE + $20
BELOW_LO     = TABLE + $30 ; LadderBelow
BELOW_HI     = TABLE + $40
BOTH_LO      = TABLE + $50 ; LadderAboveBelow
BOTH_HI      = TABLE + $60
ABOVE_LO     = TABLE + $70 ; LadderAbove
ABOVE_HI     = TABLE + $80
BOTTOM_1     = TABLE + $90 ; LadderBelowByte1
BOTTOM_2     = TABLE + $A0 ; LadderBelowByte2
WHOLE_BELOW  = TABLE + $B0 ; UseWholeTSABelow
BLOCK_PAL    = TABLE + $C0 ; Palette
CHAR_LO      = TABLE + $D0 ; CharacterOverlay
CHAR_HI      = TABLE + $E0
CHAR_PAL     = TABLE + $F0 ; CharacterPal

COLUMNS   = 12
ROWS      = 8
TILE_ROWS = 30              ; tile rows on screen
LEFT      = 4               ; the level's first tile column
NONE      = $FF             ; no block (above row 1, below row 8)

OAM       = $0200           ; sprites, copied to the PPU by DMA
GRID      = $0300           ; the 96 cells, row by row
ATTRS     = $0400           ; the 64 attribute bytes
SHOWN     = $0440           ; the 48 bytes of the phase on screen, as drawn
PLAYED    = $0500           ; the phase to show, 0-based ([Play] PhaseAddress)
LIVES     = $0501           ; the lives shown ([Play] LivesAddress)
SHOWN_PHASE = $0502         ; PLAYED and LIVES as last drawn
SHOWN_LIVES = $0503
LIVES_TILE  = $2021         ; where the digit goes: tile row 1, column 1

.zeropage
pointer:   .res 2
level:     .res 2           ; the shown phase's bytes in the image
list:      .res 2           ; the cell's tile list
row:       .res 1
column:    .res 1
cell:      .res 1           ; row * 12 + column
kind:      .res 1           ; the cell's block type
below:     .res 1
replace:   .res 1           ; nonzero: the bottom tile row is BOTTOM_1/2
palette:   .res 1
tile_row:  .res 1
address:   .res 2
sprites:   .res 1           ; OAM bytes used
full:      .res 1           ; nonzero once 64 sprites are used
widths:    .res 1           ; 1 or 2 tile columns of a character
x_left:    .res 1
y_top:     .res 1
part:      .res 1

.code

reset:
        sei
        cld
        ldx #$FF
        txs
        lda #0
        sta PPUCTRL
        sta PPUMASK
        ; Before anything waits, so that a linked emulator's writes after
        ; the restart stay.
        sta PLAYED
        lda START_LIVES
        sta pointer
        lda START_LIVES + 1
        sta pointer + 1
        ldy #0
        lda (pointer), y
        sta LIVES
        ; The PPU takes two frames to come up.
        bit PPUSTATUS
:       bit PPUSTATUS
        bpl :-
:       bit PPUSTATUS
        bpl :-

draw:
        lda #0              ; rendering off while the screen is rewritten
        sta PPUMASK
        jsr take_phase
        jsr unpack_level
        jsr clear_screen
        jsr draw_cells
        jsr draw_lives
        jsr write_attributes
        jsr write_palette

:       bit PPUSTATUS       ; in the vertical blank from here on
        bpl :-
        lda #0
        sta OAMADDR
        lda #>OAM
        sta OAMDMA
        lda CONTROL
        sta PPUCTRL
        lda #0
        sta PPUSCROLL
        sta PPUSCROLL
        lda #%00011110      ; blocks and characters, the left columns too
        sta PPUMASK

; Once a frame: draws again when the phase, the lives or the phase's bytes
; are no longer what the screen shows.
watch:
:       bit PPUSTATUS
        bpl :-
        lda PLAYED
        cmp SHOWN_PHASE
        bne draw
        lda LIVES
        cmp SHOWN_LIVES
        bne draw
        ldy #0
:       lda (level), y
        cmp SHOWN, y
        bne draw
        iny
        cpy #48
        bne :-
        jmp watch

interrupt:
        rti

; SHOWN = the bytes of the phase PLAYED names (phase 1 for one the image
; does not hold); level points at them in the image.
take_phase:
        lda PLAYED
        sta SHOWN_PHASE
        lda LIVES
        sta SHOWN_LIVES
        ldx PLAYED
        cpx PHASE_COUNT
        bcc :+
        ldx #0
:       lda PHASES_LO, x
        sta level
        lda PHASES_HI, x
        sta level + 1
        ldy #0
:       lda (level), y
        sta SHOWN, y
        iny
        cpy #48
        bne :-
        rts

; The lives as one digit (9 for more).
draw_lives:
        lda #>LIVES_TILE
        sta PPUADDR
        lda #<LIVES_TILE
        sta PPUADDR
        ldx SHOWN_LIVES
        cpx #10
        bcc :+
        ldx #9
:       lda DIGITS, x
        sta PPUDATA
        rts

; GRID[i] = the cells of the 48 bytes, the left cell in the high nibble.
unpack_level:
        ldy #0
        ldx #0
:       lda SHOWN, y
        lsr
        lsr
        lsr
        lsr
        sta GRID, x
        inx
        lda SHOWN, y
        and #$0F
        sta GRID, x
        inx
        iny
        cpy #48
        bne :-
        rts

; The blank tile everywhere, attributes 0, no sprites.
clear_screen:
        lda #$20
        sta PPUADDR
        lda #$00
        sta PPUADDR
        lda BLANK_TILE
        ldx #0
        ldy #4              ; 4 x 240 = 960 tiles
:       sta PPUDATA
        inx
        cpx #240
        bne :-
        ldx #0
        dey
        bne :-
        lda #0
        ldx #0
:       sta ATTRS, x
        inx
        cpx #64
        bne :-
        lda #$FF            ; Y beyond the screen hides a sprite
        ldx #0
:       sta OAM, x
        inx
        bne :-
        lda #0
        sta sprites
        sta full
        rts

draw_cells:
        lda #0
        sta row
        sta cell
@row:
        lda #0
        sta column
@column:
        jsr choose_graphic
        jsr put_tiles
        jsr put_attributes
        lda kind
        cmp #11
        bcc :+
        jsr put_character
:       inc cell
        inc column
        lda column
        cmp #COLUMNS
        bne @column
        inc row
        lda row
        cmp #ROWS
        bne @row
        rts

; The cell's picture, as the editor picks it: types 1 and 5 join the blocks
; above and below them, any other type shows a ladder coming up under it.
choose_graphic:
        ldx cell
        lda GRID, x
        sta kind
        lda #NONE
        sta below
        lda row
        cmp #ROWS - 1
        beq :+
        lda GRID + COLUMNS, x
        sta below
:       lda #NONE           ; above, in A
        ldy row
        beq :+
        lda GRID - COLUMNS, x
:       ldx kind
        ldy BLOCK_PAL, x
        sty palette
        ldy #0
        sty replace
        cpx #5
        beq @shaft
        cpx #1
        beq @ladder
        ; Any other type: its own picture, its bottom row replaced where a
        ; ladder or shaft comes up under it.
        lda below
        cmp #1
        beq @normal_replaced
        cmp #5
        beq @normal_replaced
        jmp normal_list

@ladder:
        lda below
        cmp #1
        bne :+
        jmp both_list       ; ladder below ladder: the two join
:       cmp #5
        beq @normal_replaced
        jmp normal_list

@shaft:
        cmp #5              ; a shaft above?
        bne @not_below_shaft
        lda below
        cmp #5
        bne :+
        jmp both_list
:       cmp #1
        bne :+
        inc replace
:       jmp above_list
@not_below_shaft:
        lda below
        cmp #5
        bne :+
        lda WHOLE_BELOW, x  ; the shaft below's list is drawn whole when asked
        bne below_list
        inc replace
        jmp below_list
:       cmp #1
        beq @normal_replaced
        jmp normal_list

@normal_replaced:
        inc replace
        ; fall through
normal_list:
        lda NORMAL_LO, x
        sta list
        lda NORMAL_HI, x
        sta list + 1
        rts
below_list:
        lda BELOW_LO, x
        sta list
        lda BELOW_HI, x
        sta list + 1
        rts
both_list:
        lda BOTH_LO, x
        sta list
        lda BOTH_HI, x
        sta list + 1
        rts
above_list:
        lda ABOVE_LO, x
        sta list
        lda ABOVE_HI, x
        sta list + 1
        rts

; The cell's 2 x 4 tiles into the name table, the rows that are on screen.
put_tiles:
        lda row
        asl
        asl
        sta tile_row
        ldy #0              ; index into the tile list
@next:
        lda tile_row
        cmp #TILE_ROWS
        bcs @done
        ; $2000 + tile_row * 32 + LEFT + 2 * column
        lsr
        lsr
        lsr
        ora #$20
        sta address + 1
        lda tile_row
        asl
        asl
        asl
        asl
        asl
        sta address
        lda column
        asl
        clc
        adc #LEFT
        ora address
        sta address
        lda address + 1
        sta PPUADDR
        lda address
        sta PPUADDR
        cpy #6
        bne @from_list
        lda replace
        beq @from_list
        ldx kind
        lda BOTTOM_1, x
        sta PPUDATA
        lda BOTTOM_2, x
        sta PPUDATA
        jmp @done
@from_list:
        lda (list), y
        sta PPUDATA
        iny
        lda (list), y
        sta PPUDATA
        iny
        inc tile_row
        cpy #8
        bne @next
@done:
        rts

; The cell's palette into its two 16 x 16 attribute areas: area column
; 2 + column, area rows 2 * row and 2 * row + 1. Each attribute byte holds
; the 2 x 2 areas of a 32 x 32 square: bits 0-1 top left, 2-3 top right,
; 4-5 bottom left, 6-7 bottom right.
put_attributes:
        lda palette
        and #3
        sta part
        lda column          ; odd columns are the right half of their square
        and #1
        beq :+
        asl part
        asl part
:       lda part            ; the bottom area's bits are 4 higher
        asl
        asl
        asl
        asl
        ora part
        sta part
        lda row             ; byte = row * 8 + (column + 2) / 2
        asl
        asl
        asl
        sta address
        lda column
        clc
        adc #2
        lsr
        clc
        adc address
        tax
        lda ATTRS, x
        ora part
        sta ATTRS, x
        rts

; The character over a block of type 11 to 15: 3 rows of 1 tile (narrow,
; 11 to 13, 4 pixels in) or of 2 tiles (wide, 14 and 15), from the top of
; the cell. A tile whose top would be line 0 or below the screen is left
; out: the console shows no sprite from line 0, and lines 0-7 are not shown.
; After 64 sprites the rest are left out too.
put_character:
        ldx kind
        lda CHAR_LO, x
        sta list
        lda CHAR_HI, x
        sta list + 1
        lda column          ; x = 32 + 16 * column (+ 4 when narrow)
        asl
        asl
        asl
        asl
        clc
        adc #LEFT * 8
        sta x_left
        lda #1
        sta widths
        cpx #14
        bcs :+
        lda x_left
        clc
        adc #4
        sta x_left
        jmp :++
:       inc widths
:       lda row             ; y = 32 * row
        asl
        asl
        asl
        asl
        asl
        sta y_top
        ldy #0              ; index into the character's tile list
@tile:
        lda full
        bne @placed
        lda y_top
        beq @placed
        cmp #TILE_ROWS * 8
        bcs @placed
        ldx sprites
        sec
        sbc #1              ; a sprite shows from the line after its Y
        sta OAM, x
        lda (list), y
        sta OAM + 1, x
        ldx kind
        lda CHAR_PAL, x
        and #3
        ldx sprites
        sta OAM + 2, x
        lda x_left
        sta OAM + 3, x
        txa
        clc
        adc #4
        sta sprites
        bne @placed
        inc full
@placed:
        iny
        lda widths
        cmp #2
        bne @next_row
        tya
        and #1
        beq @left_again
        lda x_left          ; the right tile of the same row
        clc
        adc #8
        sta x_left
        jmp @tile
@left_again:
        lda x_left
        sec
        sbc #8
        sta x_left
@next_row:
        lda y_top
        clc
        adc #8
        sta y_top
        cpy #3
        bcc @tile
        lda widths
        cmp #2
        bne @done
        cpy #6
        bcc @tile
@done:
        rts

; Background palettes, then the colours 1-3 of the sprite palettes: their
; colour 0 would overwrite the background colour it mirrors.
write_palette:
        lda PALETTE
        sta pointer
        lda PALETTE + 1
        sta pointer + 1
        lda #$3F
        sta PPUADDR
        lda #$00
        sta PPUADDR
        ldy #0
:       lda (pointer), y
        sta PPUDATA
        iny
        cpy #16
        bne :-
@sprite:
        lda #$3F
        sta PPUADDR
        tya
        ora #$01
        sta PPUADDR
        iny
        ldx #3
:       lda (pointer), y
        sta PPUDATA
        iny
        dex
        bne :-
        cpy #32
        bne @sprite
        rts

write_attributes:
        lda #$23
        sta PPUADDR
        lda #$C0
        sta PPUADDR
        ldx #0
:       lda ATTRS, x
        sta PPUDATA
        inx
        cpx #64
        bne :-
        rts

.segment "VECTORS"
        .addr interrupt     ; NMI (never enabled)
        .addr reset
        .addr interrupt     ; IRQ (masked)
