#!/usr/bin/env bash
# Writes the seed corpus of the sound-file fuzzer: a few tiny WAV files, good ones and broken
# ones, each a step away from something the reader must refuse.
set -euo pipefail
out="$(cd "$(dirname "$0")" && pwd)/sound_file_seeds"
rm -rf "$out"
mkdir -p "$out"

u16() { printf "$(printf '\\x%02x\\x%02x' $(($1 & 255)) $(($1 >> 8 & 255)))"; }
u32() { u16 $(($1 & 65535)); u16 $(($1 >> 16 & 65535)); }
samples() { for ((i = 0; i < $1; i++)); do printf "$(printf '\\x%02x' $((i * 37 & 255)))"; done; }

# fmt TAG CHANNELS RATE BITS [BLOCK_ALIGN]
fmt() {
    local align=${5:-$(($2 * $4 / 8))}
    printf 'fmt '; u32 16; u16 "$1"; u16 "$2"; u32 "$3"; u32 $(($3 * align)); u16 "$align"; u16 "$4"
}
# fmtx TAG CHANNELS RATE BITS BLOCK_ALIGN EXTENSION: a format chunk with extra bytes, given as
# printf escapes, after their count
fmtx() {
    local extension
    extension="$(mktemp)"
    printf "$6" >"$extension"
    local size
    size=$(stat -c %s "$extension")
    printf 'fmt '; u32 $((18 + size)); u16 "$1"; u16 "$2"; u32 "$3"; u32 $(($3 * $5)); u16 "$5"
    u16 "$4"; u16 "$size"; cat "$extension"
    rm "$extension"
}
fact() { printf 'fact'; u32 4; u32 "$1"; }
# data BYTES [CLAIMED_BYTES]: no pad byte, which the last chunk of a file may lack
data() { printf 'data'; u32 "${2:-$1}"; samples "$1"; }
pad() { printf '\0'; }
list() { printf 'LIST'; u32 5; printf 'INFOx'; pad; }

# wav NAME COMMAND...: a RIFF WAVE file of the chunks the commands write
wav() {
    local name=$1 body
    shift
    body="$(mktemp)"
    {
        printf 'WAVE'
        for command in "$@"; do eval "$command"; done
    } >"$body"
    { printf 'RIFF'; u32 "$(stat -c %s "$body")"; cat "$body"; } >"$out/$name.wav"
    rm "$body"
}

wav pcm8_mono 'fmt 1 1 8000 8' 'data 8'
wav pcm16_stereo_after_list 'list' 'fmt 1 2 22050 16' 'data 16'
wav data_first_with_part_frame 'data 3' 'pad' 'fmt 1 1 44100 16'
wav data_cut_short 'fmt 1 1 22050 16' 'data 8 64'
wav wrong_block_align 'fmt 1 2 44100 16 3' 'data 8'
wav no_data 'fmt 1 1 8000 8'
wav float32 'fmt 3 1 44100 32' 'data 8'
wav extensible_header_only 'fmt 65534 2 48000 16' 'data 8'
wav extensible_pcm \
    "fmtx 65534 2 48000 16 4 '\\x10\\x00\\x03\\x00\\x00\\x00\\x01\\x00\\x00\\x00\\x00\\x00\\x10\\x00\\x80\\x00\\x00\\xaa\\x00\\x38\\x9b\\x71'" \
    'data 16'
wav pcm24 'fmt 1 1 44100 24' 'data 9'
wav mulaw 'fmt 7 1 8000 8' 'fact 8' 'data 8'
wav alaw 'fmt 6 2 8000 8' 'fact 4' 'data 8'
wav ima_adpcm "fmtx 17 1 8000 4 64 '\\x79\\x00'" 'fact 121' 'data 64'
wav rate_too_low 'fmt 1 1 4000 8' 'data 8'
printf 'RIFX\0\0\0\x24WAVEfmt \0\0\0\x10' >"$out/big_endian_riff.wav"
: >"$out/empty.wav"
