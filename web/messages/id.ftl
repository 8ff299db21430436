# Kata-kata halaman dalam bahasa Indonesia, diterjemahkan dari en.ftl.
# Urutannya sama dengan en.ftl: urutan kemunculannya di halaman, dari atas.
#
# Tetap seperti aslinya: gcd (nama programnya), keluaran gcd sendiri
# (promptnya, "GCD(a,b) = g" dan " (relatively prime)"), bilangan dari
# { $variabel } (angka gcd sendiri), dan markah <kbd>...</kbd>, <code>...</code>
# dan <a>...</a>.
#
# Nama tombol ditulis seperti label papan ketik Indonesia (tata letak US):
# Enter, Tab, Ctrl-D, Ctrl-U, Ctrl-C, Alt-L; Up dan Down ditulis ↑ dan ↓.
#
# Istilah yang dipakai di seluruh berkas ini, seperti buku Kurikulum Merdeka:
# - greatest common divisor: faktor persekutuan terbesar, FPB; dalam rumus
#   FPB(1071, 462). least common multiple: kelipatan persekutuan terkecil,
#   KPK; dalam rumus KPK(…). "gcd" hanya untuk nama programnya.
# - Tanda kali: × (panel-times); bentuk aljabar yang ditulis halaman dengan ·
#   (a·x + b·y = c, s·a + t·b) tetap memakai ·.
# - Pembagian bersisa: yang dibagi = hasil bagi × pembagi + sisa
#   (a = q × b + r). divides: "membagi habis"; divisor of a number: faktor;
#   relatively prime: relatif prima; magnitude: nilai mutlak.
# - Bézout's identity: identitas Bézout; working back: menghitung mundur
#   (baris "Mundur"); the extended table: tabel algoritma Euclid yang
#   diperluas, kolom r, q, s, t. Bézout's factor: pengali.
# - Euclid's method: algoritma Euclid. Prime factor ladder: tangga faktor,
#   rung: anak tangga. Solution: penyelesaian; the step of x in every
#   solution: perubahan x. Hint: petunjuk.
# - Sapaan untuk murid: "kamu" (-mu), seperti buku siswa; perintah tanpa
#   kata ganti ("Ketik", "Cari"). Kalimat untuk guru tanpa kata ganti.
# - run of gcd: sesi; printed (gcd's output): ditampilkan gcd; input: input.
# - Bahasa Indonesia hanya punya bentuk jamak "other"; varian [1] dipakai di
#   mana kalimat untuk satu berbeda susunannya.

## Before the first prompt: the page's head, heading, console and buttons.
## These words are in the page from its first paint, before anything else loads.

# The browser tab's title, and what a search engine shows.
title = gcd: kalkulator faktor persekutuan terbesar (FPB)
description =
    .content = Hitung faktor persekutuan terbesar (FPB) dua bilangan bulat, dan lihat algoritma Euclid langkah demi langkah. Berjalan di browser; tidak ada yang dikirim ke mana pun.
# The words after "gcd" in the page's heading.
subtitle = faktor persekutuan terbesar
# The name a screen reader gives the chooser of the page's language, which
# lists each language by its own name.
language-chooser = Bahasa
# Shown where the browser has no WebAssembly.
needs = Halaman ini menjalankan gcd di browser, dan untuk itu perlu WebAssembly. Browser ini tidak memilikinya, atau WebAssembly-nya dimatikan.
# Shown when the page was opened from disk (a file: address); a command that
# serves the folder follows it, then the next sentence with the address to open.
from-disk-why = Halaman ini dibuka sebagai berkas, dan browser tidak mengizinkan halaman seperti itu memuat gcd. Jalankan server untuk foldernya dan buka halaman dari sana, misalnya dengan Python:
from-disk-open = lalu buka <a>http://localhost:8000/</a>.
# The word while gcd.wasm loads, and what replaces it when the page cannot
# start: $file is the page's file that did not load (such as main.js),
# $status the server's answer (such as "404 Not Found"), both as they are.
loading = gcd sedang dimuat…
    .data-status = gcd tidak bisa dimulai: { $file } gagal dimuat ({ $status }). Tekan Mulai lagi untuk mencoba lagi.
    .data-connection = gcd tidak bisa dimulai: { $file } gagal dimuat (koneksinya gagal). Tekan Mulai lagi untuk mencoba lagi.
    .data-unknown = gcd tidak bisa dimulai: salah satu berkasnya gagal dimuat. Tekan Mulai lagi untuk mencoba lagi.
# The name a screen reader gives the console's transcript of gcd's output.
transcript =
    .aria-label = Transkrip gcd
# The label of the line where a learner types for gcd. It says in the page's
# language what gcd's prompt, shown in English above it, asks for.
line =
    .aria-label = Ketik dua bilangan bulat, dipisahkan koma, atau dua nol untuk berhenti
# Tab is a key's name, as the language's keyboards label it.
line-hint = Langkah-langkah setiap jawaban ada di samping atau di bawah konsol; tombol Tab menuju ke sana.
# The buttons under the console.
to-steps = Lihat langkahnya
end-input = Akhiri input
start-again = Mulai lagi
new-pair = Pasangan baru
two-boxes = Dua kotak

## Lists, such as the bands of Euclid's picture: "a, b and c" is
## list-more of a and (list-two of b and c).

list-two = { $first } dan { $second }
list-more = { $first }, { $rest }
# Sentences one after another, as a note or a caption says them: $first is
# a sentence, $rest the sentences after it. Languages that put no space
# between sentences, such as Chinese and Japanese, write none here.
list-sentences = { $first } { $rest }

## Text the page quotes, such as a line as it was typed.

# In the language's quotation marks (“ ” in English); $text is the text, as typed.
quoted = “{ $text }”

## The working's formulas, as the language's schools write them.

# The greatest common divisor and the least common multiple of $numbers, such
# as gcd(1071, 462), by the names a formula gives them (German ggT and kgV,
# French PGCD and PPCM). $numbers are two or more numbers, each two with
# formula-separator between them.
formula-gcd = FPB({ $numbers })
# A pair as practice asks it and a result's table lists it, such as
# "GCD(1071, 462)": $first and $second are its numbers. English writes it as
# gcd writes its answers; write the name your schools give a pair's gcd.
pair-asked = FPB({ $first }, { $second })
formula-lcm = KPK({ $numbers })
# Between two numbers in a formula's brackets, and between two of a row's
# entries, such as "q = 2, r = 147": a comma and a space in English.
formula-separator = {", "}
# The pair of the least common multiple's line, "lcm(270,192) = |270 × 192|
# / 6 = ...", written as gcd writes its own "GCD(270,192)": $first, $second.
formula-pair = { $first },{ $second }

## The steps panel, before any answer.

steps-heading = Langkah-langkah Euclid
# Until the first answer; and when a part of the panel did not load: $file and
# $status as above, $failure a fault of the page's own, as the browser words it.
steps-pair = Langkah-langkah jawaban terakhir akan muncul di sini.
    .data-status = Langkah-langkahnya tidak bisa ditampilkan: { $file } gagal dimuat ({ $status }). Jawaban berikutnya akan mencoba lagi.
    .data-connection = Langkah-langkahnya tidak bisa ditampilkan: { $file } gagal dimuat (koneksinya gagal). Jawaban berikutnya akan mencoba lagi.
    .data-other = Langkah-langkahnya tidak bisa ditampilkan: { $failure }. Jawaban berikutnya akan mencoba lagi.
copy-link = Salin tautan
print = Cetak

## The footer, under the page, which comes just after the first prompt.

# <kbd>12,18</kbd> and <kbd>0,0</kbd> are typed as they are; a key's name in
# <kbd>, such as Enter, is as the language's keyboards label it.
typing = Ketik dua bilangan bulat yang dipisahkan koma, misalnya <kbd>12,18</kbd>, lalu tekan <kbd>Enter</kbd> (di ponsel, tombol kirim pada papan ketik); <kbd>0,0</kbd> mengakhiri. gcd berjalan di halaman ini: tidak ada yang dikirim ke mana pun.
# Each key's name in <kbd> is as the language's keyboards label it (German
# <kbd>Strg+U</kbd>, an arrow <kbd>↑</kbd> for Up); the keys themselves stay.
keys = <kbd>↑</kbd> dan <kbd>↓</kbd> memanggil lagi baris sebelumnya, <kbd>Ctrl-U</kbd> menghapus baris, <kbd>Ctrl-D</kbd> pada baris kosong mengakhiri input, <kbd>Ctrl-C</kbd> menghentikan gcd jika tidak ada teks yang dipilih. Klik sebuah jawaban, atau tekan <kbd>Alt-↑</kbd> dan <kbd>Alt-↓</kbd>, untuk melihat langkah-langkahnya; <kbd>Tab</kbd> dari baris ketik menuju ke sana.
# On a touch screen, in place of the keys above. "End input", "Start again" and
# "See the steps" are the buttons' words above.
taps = Akhiri input mengirim apa yang sudah diketik dan mengakhiri input; Mulai lagi memulai sesi baru. Ketuk sebuah jawaban untuk melihat langkah-langkahnya, atau ketuk Lihat langkahnya untuk menuju ke sana.

## The app a browser installs from the page, and its name on a home screen.

app =
    .name = gcd: faktor persekutuan terbesar
    .description = Faktor persekutuan terbesar (FPB) dari pasangan bilangan bulat, dihitung dengan algoritma Euclid, di browser tanpa internet.

## The word under the console while gcd waits with part of a pair read.
## gcd's prompt asks for two numbers; this says what it has of them so far.

# $stage is how far gcd has read the pair (keep the keys in brackets as they
# are). $text is what gcd has of the number it reads, as it was typed (a sign
# such as "-", or digits); $first the first number, once read. Ctrl-D and
# Enter are keys' names, as the language's keyboards label them. 12,18 is
# typed as it is.
waiting =
    { $stage ->
        [first-sign] gcd sudah membaca “{ $text }” dan menunggu angka sesudahnya.
        [first-digits] Sejauh ini gcd sudah membaca { $text }. Ctrl-D mengirim baris tanpa mengakhirinya, jadi gcd menunggu untuk melihat apakah masih ada angka lagi: ketik koma dan bilangan kedua, lalu tekan Enter.
        [after-first] gcd sudah membaca { $first } dan menunggu untuk melihat apakah sesudahnya ada koma.
        [after-comma] gcd sudah membaca { $first } dan komanya, lalu menunggu bilangan kedua.
        [second-sign] gcd sudah membaca { $first } dan komanya, lalu “{ $text }”, dan menunggu angka sesudahnya.
        [second-digits] gcd sudah membaca { $first }, komanya, dan sejauh ini { $text }. Ctrl-D mengirim baris tanpa mengakhirinya, jadi gcd menunggu untuk melihat apakah masih ada angka lagi: tekan Enter untuk mengakhiri baris.
       *[blank] gcd melewati baris kosong tanpa menampilkan prompt baru: gcd masih menunggu dua bilangan, misalnya 12,18.
    }
# When gcd reports a point of its reading that the page does not know.
waiting-unworded = gcd menunggu input lagi, pada tahap membaca yang belum bisa dijelaskan halaman ini.

## The end of a run of gcd, said in the transcript under gcd's last line.

# When gcd reports an end that the page does not know.
run-unworded = gcd berhenti dengan cara yang belum bisa dijelaskan halaman ini.
# The lines of a link that were never typed, as gcd ended first: $count how
# many; $from and $to the first and the last of them, and $last the line
# where gcd read 0,0 (lines of the link counted from 1); $line the first of
# them, quoted (or "an empty line"). 0,0 stays as it is.
run-untyped =
    { $count ->
        [1] Baris { $from } dari tautan, { $line }, tidak diketik: gcd sudah berhenti di baris { $last }, yang dibacanya sebagai 0,0.
       *[other] Baris { $from } sampai { $to } dari tautan, mulai dari { $line }, tidak diketik: gcd sudah berhenti di baris { $last }, yang dibacanya sebagai 0,0.
    }
# The same, when gcd ended in a way the page has no words for.
run-untyped-before =
    { $count ->
        [1] Baris { $from } dari tautan, { $line }, tidak diketik: gcd sudah berhenti sebelumnya.
       *[other] Baris { $from } sampai { $to } dari tautan, mulai dari { $line }, tidak diketik: gcd sudah berhenti sebelumnya.
    }
# $status is gcd's exit status, a number, as a shell gives it (130: stopped
# with Ctrl-C, a key's name as the language's keyboards label it). Keep the
# numbers 0, 1, 2 as they are.
run-ended =
    { $status ->
        [0] gcd berhenti dengan status 0: setiap pasangan yang dibacanya lengkap kedua bilangannya.
        [1] gcd berhenti dengan status 1: gcd gagal membaca inputnya atau menulis outputnya.
        [2] gcd berhenti dengan status 2: ada pasangan yang kurang satu bilangan atau bilangannya terlalu besar.
        [130] gcd dihentikan dengan Ctrl-C.
       *[other] gcd berhenti dengan status { $status }.
    }
# When gcd.wasm could not be fetched or started: $file and $status as under
# "loading" above; $failure the browser's own words for what went wrong.
run-failed-status = gcd tidak bisa berjalan: { $file } gagal dimuat ({ $status }).
run-failed-connection = gcd tidak bisa berjalan: { $file } gagal dimuat (koneksinya gagal).
run-failed-other = gcd tidak bisa berjalan: { $failure }.
# Enter is a key's name, as the language's keyboards label it; "Start again"
# the button's words.
run-again = Tekan Enter atau Mulai lagi untuk menjalankannya lagi.

## A link that Copy link made, opened: what the transcript says, before gcd's
## prompt, of what it could not do.

share-link-damaged = Baris-baris dari tautan tidak diketik: tautannya rusak, jadi tidak ada yang diketik.
# $limit is the most characters a link holds, in gcd's digits.
share-link-long = Baris-baris dari tautan tidak diketik: tautannya berisi lebih dari { $limit } karakter, jadi tidak ada yang diketik.
# $quoted is the link's text for the answer to choose, in the page's
# quotation marks. Answers are counted from 1.
share-answer-unread = Tautan ini menyebut jawabannya sebagai { $quoted }, padahal itu bukan nomor jawaban (nomornya dimulai dari 1), jadi jawaban terakhir yang ditampilkan.
# After the link's lines: it names answer $asked, but they gave none.
share-answer-none = Tautan ini menyebut jawaban { $asked }, tetapi baris-barisnya tidak menghasilkan jawaban.
# The same when they gave $count answers, fewer than $asked: the latest is
# shown. $count chooses the plural form; $count-digits is it in gcd's digits.
share-answer-missing =
    { $count ->
        [1] Tautan ini menyebut jawaban { $asked }, tetapi baris-barisnya hanya menghasilkan satu jawaban, jadi jawaban itu yang ditampilkan.
       *[other] Tautan ini menyebut jawaban { $asked }, tetapi baris-barisnya hanya menghasilkan { $count-digits } jawaban, jadi jawaban terakhir yang ditampilkan.
    }

## Two boxes: a box for each number of a pair, under gcd's line.

# A box's label; $which is "first" or "second".
pair-box =
    { $which ->
        [first] Bilangan pertama
       *[second] Bilangan kedua
    }
    .sign =
        { $which ->
            [first] +/−, tanda bilangan pertama
           *[second] +/−, tanda bilangan kedua
        }
# The button that types the boxes' pair into gcd's line.
pair-ask = Tanya gcd
# When a box is empty; "Ask gcd" is the button's words above.
pair-empty = Ketik sebuah bilangan di setiap kotak, lalu tekan Tanya gcd.

## Copy link's word, beside its button, before the link it made.

# $count of the run's lines are in the link, of $total-digits in all; $total
# is that count as a number, to choose a plural form by. $lines is "all" when
# every line is, "some" when only the first $count fit, and "none" when not
# even the first fits. The message ends in a space, before the link itself.
share-copied =
    { $lines ->
        [all]
            { $total ->
                [1] Tautan yang mengetik ulang baris sesi ini sudah disalin:{ " " }
               *[other] Tautan yang mengetik ulang { $total-digits } baris sesi ini sudah disalin:{ " " }
            }
        [none] Tautan sudah disalin, tetapi tidak mengetik ulang satu pun baris sesi ini, karena baris pertamanya lebih panjang daripada yang muat di tautan:{ " " }
       *[some] Tautan yang mengetik ulang { $count } baris pertama dari { $total-digits } baris sesi ini, sebanyak yang muat di tautan, sudah disalin:{ " " }
    }
# The same, where the browser keeps its clipboard to itself.
share-to-copy =
    { $lines ->
        [all]
            { $total ->
                [1] Tautan yang mengetik ulang baris sesi ini, untuk disalin dari sini:{ " " }
               *[other] Tautan yang mengetik ulang { $total-digits } baris sesi ini, untuk disalin dari sini:{ " " }
            }
        [none] Tautan yang tidak mengetik ulang satu pun baris sesi ini, karena baris pertamanya lebih panjang daripada yang muat di tautan, untuk disalin dari sini:{ " " }
       *[some] Tautan yang mengetik ulang { $count } baris pertama dari { $total-digits } baris sesi ini, sebanyak yang muat di tautan, untuk disalin dari sini:{ " " }
    }

## The steps panel's heading, over the steps of the answer it shows.

# $first, $second and $result are the numbers of gcd's answer line
# "GCD(a,b) = g", which stays as gcd wrote it. $place is "latest" for the
# run's latest answer, else "earlier": then it is answer $index of the
# transcript's $count answers.
panel-heading =
    { $place ->
        [latest] Langkah-langkah GCD({ $first },{ $second }) = { $result }, jawaban terakhir:
       *[earlier] Langkah-langkah GCD({ $first },{ $second }) = { $result }, jawaban { $index } dari { $count }:
    }
# The same while the learner works the answer out: without " = $result".
panel-heading-veiled =
    { $place ->
        [latest] Langkah-langkah GCD({ $first },{ $second }), jawaban terakhir:
       *[earlier] Langkah-langkah GCD({ $first },{ $second }), jawaban { $index } dari { $count }:
    }

## The notes on answers that came before the latest, over the panel's note
## on what gcd read. $count is a count of answers, which chooses the plural
## form; $count-digits is the same count written in gcd's digits.

# When more answers had notes than the panel shows at once.
panel-earlier-untold =
    { $count ->
        [1] Masih ada { $count-digits } jawaban sebelumnya yang punya catatan: pilih jawaban itu untuk membaca catatannya.
       *[other] Masih ada { $count-digits } jawaban sebelumnya yang punya catatan: pilih salah satu untuk membaca catatannya.
    }
# One earlier answer's note: $index its place in the transcript, counted
# from 1; $first and $second its pair, in gcd's "GCD(a,b)"; $note what the
# panel says of what gcd read.
panel-earlier-note = Jawaban { $index }, GCD({ $first },{ $second }): { $note }
# Before the latest answer's own note, once earlier ones are shown.
panel-earlier-latest = Jawaban terakhir:
# Heard by a screen reader after the latest answer's note.
panel-earlier-heard =
    { $count ->
        [1] Satu jawaban sebelum jawaban ini juga punya catatan; panel menampilkannya.
       *[other] { $count-digits } jawaban sebelum jawaban ini juga punya catatan; panel menampilkannya.
    }

## The panel's note on what gcd read for an answer whose pair was not typed
## the ordinary way (two integers and a comma), and why. A note is a few of
## these sentences, one after another.

# Said of a line with nothing on it, in place of the quoted line.
reading-empty-line = baris kosong
# Lines one after another, in the order typed: $before is the lines before
# (quoted, or this same message), $line the next one (quoted).
reading-lines = { $before } lalu { $line }
# A character of the input, as a note names it: $name says which (keep the
# keys in brackets as they are); $code is its code point in hexadecimal, such
# as 0007; $quoted the character quoted, for any other. The attribute .start
# is the same at the start of a sentence.
reading-character =
    { $name ->
        [blank] spasi
        [tab] karakter tab
        [line-end] akhir baris
        [vertical-tab] karakter tab vertikal
        [form-feed] karakter form feed
        [carriage-return] karakter carriage return
        [comma] koma
        [code] karakter U+{ $code }
       *[other] { $quoted }
    }
    .start =
        { $name ->
            [blank] Spasi
            [tab] Karakter tab
            [line-end] Akhir baris
            [vertical-tab] Karakter tab vertikal
            [form-feed] Karakter form feed
            [carriage-return] Karakter carriage return
            [comma] Koma
            [code] Karakter U+{ $code }
           *[other] { $quoted }
        }

# Where the answer's pair came from, the note's first sentence. $lines, $read
# and $line are lines quoted, “as typed”, or reading-lines. $part says whether
# the pass read to the line's end (rest) or not (part).
reading-typed = Kamu mengetik { $lines }.
reading-from-lines = Jawaban ini berasal dari { $read }; baris tempat jawaban ini dimulai adalah { $line }.
reading-from-line =
    { $part ->
        [rest] Jawaban ini berasal dari { $read }, yaitu bagian baris { $line } sampai akhir.
       *[part] Jawaban ini berasal dari { $read }, yaitu sebagian dari baris { $line }.
    }
# A pair read the ordinary way, on a line where another was not.
reading-ordinary = gcd membaca bagian ini sebagai pasangan biasa.

# What gcd did when it found no first number, or no second. With no number,
# gcd keeps a number of the pair before: $earlier is yes when there was one,
# no when there was none, and gcd kept the numbers it starts with. $first and
# $second are those numbers; $read the first number gcd read. $character is a
# character (reading-character), $sign a sign such as "-" quoted, $typed a
# number as typed, quoted. $ended is yes when the input ended there, no when
# gcd skipped $character.
reading-lookalike-no-number =
    { $character } terlihat seperti angka, tetapi gcd tidak membacanya sebagai angka, jadi gcd tidak menemukan bilangan dan tetap memakai { $earlier ->
        [yes] { $first } dan { $second } dari pasangan sebelumnya
       *[no] { $first } dan { $second } (belum ada pasangan sebelumnya, jadi nilai awalnya { $first })
    }.
reading-no-number =
    { $character } bukan bilangan, jadi gcd tidak menemukan bilangan dan tetap memakai { $earlier ->
        [yes] { $first } dan { $second } dari pasangan sebelumnya
       *[no] { $first } dan { $second } (belum ada pasangan sebelumnya, jadi nilai awalnya { $first })
    }.
reading-sign-alone =
    { $earlier ->
        [yes]
            { $ended ->
                [yes] { $sign } tanpa angka sesudahnya bukan bilangan, jadi gcd tidak menemukan bilangan dan tetap memakai { $first } dan { $second } dari pasangan sebelumnya; gcd membuang { $sign } itu dan inputnya berakhir.
               *[no] { $sign } tanpa angka sesudahnya bukan bilangan, jadi gcd tidak menemukan bilangan dan tetap memakai { $first } dan { $second } dari pasangan sebelumnya; gcd membuang { $sign } itu dan melewati { $character } sesudahnya.
            }
       *[no]
            { $ended ->
                [yes] { $sign } tanpa angka sesudahnya bukan bilangan, jadi gcd tidak menemukan bilangan dan tetap memakai { $first } dan { $second } (belum ada pasangan sebelumnya, jadi nilai awalnya { $first }); gcd membuang { $sign } itu dan inputnya berakhir.
               *[no] { $sign } tanpa angka sesudahnya bukan bilangan, jadi gcd tidak menemukan bilangan dan tetap memakai { $first } dan { $second } (belum ada pasangan sebelumnya, jadi nilai awalnya { $first }); gcd membuang { $sign } itu dan melewati { $character } sesudahnya.
            }
    }
reading-no-comma-ended =
    Input berakhir sesudah { $typed } tanpa koma, jadi gcd membaca { $read } sebagai bilangan pertama dan tetap memakai { $earlier ->
        [yes] { $second }, bilangan kedua dari pasangan sebelumnya
       *[no] { $second } sebagai bilangan kedua (belum ada pasangan sebelumnya, jadi nilai awalnya { $second })
    }.
reading-no-comma =
    Tepat sesudah { $typed }, gcd menemukan { $character }, bukan koma, lalu membuangnya, jadi gcd membaca { $read } sebagai bilangan pertama dan tetap memakai { $earlier ->
        [yes] { $second }, bilangan kedua dari pasangan sebelumnya
       *[no] { $second } sebagai bilangan kedua (belum ada pasangan sebelumnya, jadi nilai awalnya { $second })
    }.
# $over is what gcd passed over: a character (reading-character) or text quoted.
reading-no-comma-passed-over =
    Sesudah { $typed }, gcd melewati { $over } lalu menemukan { $character }, bukan koma, dan membuangnya, jadi gcd membaca { $read } sebagai bilangan pertama dan tetap memakai { $earlier ->
        [yes] { $second }, bilangan kedua dari pasangan sebelumnya
       *[no] { $second } sebagai bilangan kedua (belum ada pasangan sebelumnya, jadi nilai awalnya { $second })
    }.
reading-comma-ended =
    Input berakhir sesudah koma, jadi gcd membaca { $read } sebagai bilangan pertama dan tetap memakai { $earlier ->
        [yes] { $second }, bilangan kedua dari pasangan sebelumnya
       *[no] { $second } sebagai bilangan kedua (belum ada pasangan sebelumnya, jadi nilai awalnya { $second })
    }.
reading-comma-no-number =
    Sesudah koma ada { $character }, bukan bilangan, jadi gcd membaca { $read } sebagai bilangan pertama dan tetap memakai { $earlier ->
        [yes] { $second }, bilangan kedua dari pasangan sebelumnya
       *[no] { $second } sebagai bilangan kedua (belum ada pasangan sebelumnya, jadi nilai awalnya { $second })
    }.
reading-comma-sign-alone =
    { $earlier ->
        [yes]
            { $ended ->
                [yes] Sesudah koma ada { $sign } tanpa angka sesudahnya, bukan bilangan, jadi gcd membaca { $read } sebagai bilangan pertama dan tetap memakai { $second }, bilangan kedua dari pasangan sebelumnya; gcd membuang { $sign } itu dan inputnya berakhir.
               *[no] Sesudah koma ada { $sign } tanpa angka sesudahnya, bukan bilangan, jadi gcd membaca { $read } sebagai bilangan pertama dan tetap memakai { $second }, bilangan kedua dari pasangan sebelumnya; gcd membuang { $sign } itu dan melewati { $character } sesudahnya.
            }
       *[no]
            { $ended ->
                [yes] Sesudah koma ada { $sign } tanpa angka sesudahnya, bukan bilangan, jadi gcd membaca { $read } sebagai bilangan pertama dan tetap memakai { $second } sebagai bilangan kedua (belum ada pasangan sebelumnya, jadi nilai awalnya { $second }); gcd membuang { $sign } itu dan inputnya berakhir.
               *[no] Sesudah koma ada { $sign } tanpa angka sesudahnya, bukan bilangan, jadi gcd membaca { $read } sebagai bilangan pertama dan tetap memakai { $second } sebagai bilangan kedua (belum ada pasangan sebelumnya, jadi nilai awalnya { $second }); gcd membuang { $sign } itu dan melewati { $character } sesudahnya.
            }
    }
# After a pair, gcd skips one character; $typed is the pair's second number as
# typed, quoted, and $character the character skipped.
reading-comma-skipped = Koma sesudah { $typed } adalah satu karakter yang dilewati gcd sesudah sebuah pasangan, jadi yang mengikutinya memulai pasangan berikutnya.
reading-skipped = Sesudah setiap pasangan yang dibacanya, gcd melewati satu karakter, apa pun karakternya: di sini { $character } sesudah { $typed }.
# $character is quoted, a character such as the full-width "１".
reading-lookalike = { $character } terlihat seperti angka, tetapi gcd tidak membacanya sebagai angka.
# $typed is a number as typed, quoted; $min and $max the ends of gcd's range,
# $used the number gcd used in its place.
reading-clamped = { $typed } berada di luar batas { $min } sampai { $max }, jadi gcd memakai { $used }.
# $typed is a number as typed across two lines, quoted; $value the number gcd
# read. Ctrl-D is a key's name, as the language's keyboards label it.
reading-joined = Baris sebelumnya dikirim dengan Ctrl-D, yang tidak mengakhiri baris, jadi gcd langsung membaca terus ke baris berikutnya: bagi gcd, { $typed } adalah satu bilangan, { $value }.
# $character is quoted; $bytes how many bytes of UTF-8 it is (2 to 4).
reading-bytes =
    { $bytes ->
       *[other] Bagi gcd, { $character } adalah { $bytes } byte, bukan satu karakter: hanya huruf, angka, dan tanda biasa yang masing-masing satu byte.
    }
# The sentence after it: $byte is which of the $bytes bytes gcd skipped, 1 to 4.
reading-byte-skipped =
    { $byte ->
        [1] gcd melewati byte satu per satu, di sini byte pertama dari { $bytes } byte itu.
        [2] gcd melewati byte satu per satu, di sini byte kedua dari { $bytes } byte itu.
        [3] gcd melewati byte satu per satu, di sini byte ketiga dari { $bytes } byte itu.
       *[4] gcd melewati byte satu per satu, di sini byte keempat dari { $bytes } byte itu.
    }
# A number typed otherwise than gcd writes it, such as "+007": $typed as
# typed, quoted, and $value the number.
reading-spelt = { $typed } adalah { $value }.
# The last sentence when the pair ended gcd: 0,0 is typed as it is.
reading-zeros-kept = Jadi gcd mendapat 0 dan 0, lalu berhenti, karena 0,0 menghentikannya.
reading-zeros = Sepasang nol menghentikan gcd.
# What gcd never read, when it ended: $text is that text, quoted.
reading-unread = gcd tidak pernah membaca { $text }.
# When gcd reports a way of reading that the page does not know.
reading-unworded = gcd membaca bilangan-bilangan jawaban ini dengan cara yang belum bisa dijelaskan halaman ini.

## The offer, under a note, to type the line the learner probably meant.

# $line is that line, such as 1071,462, as it is typed; $quoted the same in
# the page's quotation marks.
panel-meant = gcd membaca sebuah pasangan sebagai dua bilangan dengan koma di antaranya, jadi mungkin maksudmu { $quoted }.
panel-meant-type = Ketik { $line } di baris gcd
# Under a note on a line of more than two numbers, the button that works out
# their chain in the section "More than two numbers": $gcd and $lcm are the
# formulas, such as "gcd(12, 18, 24)" and "lcm(12, 18, 24)".
chain-offer = Hitung { $gcd } dan { $lcm } pasangan demi pasangan

## Euclid's divisions, each drawn as "dividend = quotient × divisor + remainder".

# The multiplication sign between quotient and divisor, in the prime factors
# and the lcm, as the language's schools write it (a raised dot, ·, in some).
panel-times = ×
# The multiplication sign in Bézout's working, its table's rows, the inverses
# and a·x + b·y = c, such as 1071·(−3): English writes a raised dot there.
# Write the sign your schools write between two numbers, or a number and a
# letter, in such working.
panel-dot = ·
# The sign of an exact division in the lcm's line, |12 × 18| / 6 = 36:
# write your schools' sign, such as ÷ or :.
panel-divided = :

## Euclid's divisions: the sentences under them. Each number is a variable,
## written as gcd writes it.

# $larger, $smaller: the pair's magnitudes, the larger first; $result: the
# answer; $first, $second: the pair as typed, with its signs.
euclid-signs = Tanda tidak mengubah jawaban, jadi perhitungannya memakai nilai mutlaknya, { $larger } dan { $smaller }.
euclid-zero = Setiap bilangan bulat membagi habis 0, jadi jawabannya adalah nilai mutlak bilangan yang lain, { $result }.
euclid-one-division = Pembagian pertama sudah bersisa 0: { $smaller } membagi habis { $larger }, jadi jawabannya { $result }.
euclid-last-remainder = Sisa 0 mengakhiri pembagian; sisa terakhir yang bukan nol, yaitu { $result }, adalah jawabannya.
euclid-coprime-remainder = { $first } dan { $second } relatif prima: sisa terakhir yang bukan nol adalah 1, jadi keduanya tidak punya faktor persekutuan selain 1.
euclid-coprime-divisor = { $first } dan { $second } relatif prima: FPB keduanya 1, jadi keduanya tidak punya faktor persekutuan selain 1.
# For a pair typed smaller first.
euclid-larger-first = Membagi bilangan yang lebih kecil dengan yang lebih besar menghasilkan hasil bagi 0 ({ $smaller } = 0 × { $larger } + { $smaller }) dan hanya menukar urutan pasangannya, jadi mulai dari yang lebih besar, { $larger }, menghemat satu langkah.

## The sections of the working, below the divisions: their headings, and
## what each says.

section-why = Mengapa cara ini benar, dan berapa langkah yang diperlukan
# Why it works: $a = $q × $b + $r is the first division; $result the
# answer; $larger the magnitude other than 0.
why-zero = Setiap bilangan bulat membagi habis 0 (0 adalah 0 kali bilangan apa pun), jadi faktor persekutuan { $larger } dan 0 tidak lain adalah faktor-faktor { $larger }, dan yang terbesar adalah { $larger } sendiri.
why-down = Setiap bilangan yang membagi habis { $a } dan { $b } juga membagi habis { $a } − { $q } × { $b } = { $r }: kalau { $a } dan { $b } sama-sama kelipatan bilangan itu, { $a } dikurangi suatu kelipatan { $b } juga kelipatan bilangan itu.
why-back = Sebaliknya: setiap bilangan yang membagi habis { $b } dan { $r } juga membagi habis { $q } × { $b } + { $r } = { $a }.
why-same = Jadi faktor persekutuan { $a } dan { $b } persis sama dengan faktor persekutuan { $b } dan { $r }, dan FPB-nya pun sama. Setiap pembagian menjaga FPB itu, sementara bilangannya makin kecil, sampai sisanya 0. Saat itu pembagi terakhir, { $result }, membagi habis dirinya sendiri dan 0, dan tidak ada bilangan yang lebih besar dari { $result } yang membagi habis { $result }, jadi itulah jawabannya.
# How long it takes: $divisions this answer's divisions; $most the most any
# pair in gcd's range needs, for $slowest and $next; $from the fewest
# divisions Lamé's bound holds for; $more divisions would need the $index-th
# Fibonacci number, $fibonacci, past $largest. A selector on
# NUMBER($index, type: "ordinal") has a variant for each of the language's
# ordinal forms, not its plural forms: keep the NUMBER( ... ) as it is.
lame-took =
    { $divisions ->
        [0] Jawaban ini tidak memerlukan pembagian. Pasangan dalam rentang bilangan gcd memerlukan paling banyak { $most } pembagian, yaitu pasangan { $slowest } dan { $next } (dengan tanda apa pun, dalam urutan mana pun): dua bilangan Fibonacci yang berurutan, yang masing-masing adalah jumlah dua bilangan sebelumnya (1, 1, 2, 3, 5, 8, 13, …).
       *[other] Jawaban ini memerlukan { $divisions } pembagian. Pasangan dalam rentang bilangan gcd memerlukan paling banyak { $most } pembagian, yaitu pasangan { $slowest } dan { $next } (dengan tanda apa pun, dalam urutan mana pun): dua bilangan Fibonacci yang berurutan, yang masing-masing adalah jumlah dua bilangan sebelumnya (1, 1, 2, 3, 5, 8, 13, …).
    }
lame-bound =
    { NUMBER($index, type: "ordinal") ->
       *[other] Pada pasangan itu setiap hasil bagi, kecuali yang terakhir, adalah 1, jadi bilangannya mengecil selambat mungkin. Lamé membuktikan: jika sebuah pasangan memerlukan n pembagian, dengan n = { $from } atau lebih, maka bilangan yang lebih besar sekurang-kurangnya bilangan Fibonacci ke-(n + 2). Jadi { $more } pembagian memerlukan bilangan Fibonacci ke-{ $index }, yaitu { $fibonacci }, yang melebihi { $largest }, nilai mutlak terbesar yang dibaca gcd.
    }
# $divisions of this answer; $index: which Fibonacci number, an ordinal
# whose variants follow the language's rules for ordinals (English: 1st, 2nd,
# 3rd, 4th; one, two, few, other), $fibonacci its value; $larger the pair's
# larger number.
lame-this-pair =
    { NUMBER($index, type: "ordinal") ->
       *[other] Karena jawaban ini memerlukan { $divisions } pembagian, bilangan yang lebih besar sekurang-kurangnya bilangan Fibonacci ke-{ $index }, yaitu { $fibonacci }: bilangan yang lebih besar di sini adalah { $larger }.
    }
# Why one division is left out of the rule: $equal is "yes" where the pair's
# two magnitudes are the same, $larger, else "no".
lame-one-division =
    { $equal ->
        [yes] Di sini cukup 1 pembagian: kedua bilangan sama-sama { $larger }, dan setiap bilangan membagi habis dirinya sendiri. Ini bisa terjadi pada bilangan sebesar apa pun, sampai 1 dan 1, jadi aturan ini baru berlaku mulai { $from } pembagian.
       *[no] Di sini cukup 1 pembagian: bilangan yang lebih kecil, { $smaller }, membagi habis bilangan yang lebih besar, { $larger }. Ini bisa terjadi pada bilangan sebesar apa pun, sampai 1 dan 1, jadi aturan ini baru berlaku mulai { $from } pembagian.
    }
section-picture = Gambar Euclid
# Euclid's picture: its caption. $width by $height: the rectangle, the larger
# magnitude first; $first, $second: the pair as typed, with its signs;
# $bands: the list of its bands, each as picture-band-first or picture-band,
# listed as the language lists; $reason: picture-no-area or
# picture-too-small; $result: the answer.
picture-nothing = Tidak ada yang bisa digambar: { $reason }.
picture-schematic = Digambar secara skematis, tidak sesuai skala: { $reason }.
picture-no-area = persegi panjang berukuran { $width } × { $height } tidak punya luas
picture-too-small = persegi bersisi { $result } terlalu kecil untuk terlihat di samping sisi sepanjang { $width }
picture-cut = Persegi panjang berukuran { $width } × { $height } dipotong menjadi persegi: { $bands }.
picture-cut-magnitudes = Persegi panjang berukuran { $width } × { $height }, dari nilai mutlak { $first } dan { $second }, dipotong menjadi persegi: { $bands }.
# The first band of the list, and a band of the schematic picture's label:
# $count squares of side $size.
picture-band-first =
    { $count ->
       *[other] { $count } persegi bersisi { $size }
    }
# Each band after the first, in the list.
picture-band = { $count } bersisi { $size }
picture-square = Persegi { $result } × { $result } itu menunjukkan FPB-nya: panjang sisinya membagi habis panjang setiap sisi.
picture-smallest-square = Persegi terkecil, { $result } × { $result }, menunjukkan FPB-nya: panjang sisinya membagi habis panjang setiap sisi.
section-bezout = Identitas Bézout
bezout-lead = Jawabannya sebagai jumlah kedua bilangan, masing-masing dikali sebuah bilangan bulat:
# Bézout's identity worked back: $larger and $smaller the magnitudes; $one
# and $other the pair's magnitudes in the pair's order.
bezout-zero = Dengan sebuah 0, tidak ada pembagian yang bisa dihitung mundur: jawabannya, { $larger }, adalah { $larger } dikali 1, dan 0 boleh dikali bilangan apa pun, di sini 0.
bezout-equal = { $smaller } membagi habis dirinya sendiri, jadi jawabannya { $smaller }: bilangan kedua dikali 1, dan bilangan pertama dikali 0.
bezout-one-division = { $smaller } membagi habis { $larger }, jadi jawabannya adalah { $smaller } dikali 1, dan { $larger } dikali 0.
bezout-rows = Setiap baris mengganti sebuah sisa dengan pembagian yang menghasilkannya, mundur dari pembagian terakhir yang bersisa, sampai yang tertinggal hanya { $one } dan { $other }.
# A negative number of the pair, $number, is $minus·$magnitude, so its factor
# has the other sign: $product = $magnitude·$other. "-which": the pair's two
# numbers are equal, and $which says which: "first" or "second".
bezout-sign = { $number } adalah { $minus }·{ $magnitude }, jadi pengalinya berganti tanda: { $product } = { $magnitude }·{ $other }.
bezout-sign-which =
    { $which ->
        [first] Bilangan pertama, { $number }, adalah { $minus }·{ $magnitude }, jadi pengalinya berganti tanda: { $product } = { $magnitude }·{ $other }.
       *[second] Bilangan kedua, { $number }, adalah { $minus }·{ $magnitude }, jadi pengalinya berganti tanda: { $product } = { $magnitude }·{ $other }.
    }
# The choice of how to work Bézout's identity out.
bezout-way-legend = Cari dengan cara
bezout-back = Menghitung mundur
bezout-table = Tabel (s dan t)
# The extended table's columns, r, q, s and t (the letters stay as the table
# heads them), then its sentences. $larger and $smaller: the magnitudes;
# $row the answer's row, as "6 = 5·270 + (−7)·192"; $result the answer; for
# a negative number of the pair, $number, $magnitude its magnitude, $minus
# "(−1)", $coefficient its factor.
table-r = sisa-sisanya: dua baris pertama berisi { $larger } dan { $smaller } itu sendiri; setiap baris di bawahnya berisi sisa pembagian bilangan dua baris di atasnya oleh bilangan tepat di atasnya.
table-q = hasil bagi pembagian itu: berapa kali bilangan tepat di atasnya muat utuh di dalam bilangan dua baris di atasnya.
table-s = pengali { $larger } pada sisa baris itu: 1, lalu 0, lalu setiap s adalah s dua baris di atasnya dikurangi q kali s tepat di atasnya.
table-t = pengali { $smaller }, dihitung seperti s, mulai dari 0 dan 1: di setiap baris, r = s·{ $larger } + t·{ $smaller }.
table-zero = Dengan sebuah 0, tidak ada pembagian: baris pertama, { $row }, sudah merupakan jawabannya.
table-answer = Baris terakhir yang sisanya bukan 0 berisi jawabannya, { $result }, beserta s dan t-nya: { $row }.
table-sign = Tabel ini memakai { $magnitude }, nilai mutlak { $number }; karena { $number } adalah { $minus }·{ $magnitude }, pengalinya adalah pengali dari tabel dengan tanda berlawanan: { $coefficient }.
# The name a screen reader gives the extended table's box.
table-name = Tabel algoritma Euclid yang diperluas
section-inverses = Invers modulo
# The inverses, for a relatively prime pair $first, $second. For one number:
# $number as written, $factor the same as a factor ("(−7)"), $modulus the
# modulus, $reduced the number reduced modulo it; $product the number times
# Bézout's factor, as "7·4"; $inverse the inverse, $step how it comes from
# Bézout's factor, $top the modulus less 1. x and y are the unknowns.
inverse-exists = { $first } dan { $second } relatif prima, jadi masing-masing punya invers modulo nilai mutlak bilangan yang lain, yaitu bilangan yang jika dikalikan dengan bilangan itu hasilnya 1 lebih dari suatu kelipatan modulusnya.
inverse-mod-0 = Dalam modulo 0, ≡ berarti sama dengan, jadi inversnya adalah bilangan bulat x dengan { $factor }·x = 1: { $number } itu sendiri.
inverse-mod-1 = Dalam modulo 1, setiap bilangan bulat ≡ 0, termasuk 1, jadi 0 … m−1 hanya berisi 0, dan { $factor }·0 = 0 ≡ 1 (mod 1).
inverse-reduced = { $number } ≡ { $reduced } (mod { $modulus }), jadi keduanya punya invers yang sama.
inverse-found = Identitas Bézout memberikan { $product }, 1 lebih dari suatu kelipatan { $modulus }.
inverse-found-moved = Identitas Bézout memberikan { $product }, 1 lebih dari suatu kelipatan { $modulus }; { $inverse } = { $step } sama nilainya dalam modulo { $modulus } dan berada di 0 … { $top }.
# Each inverse as an equation modulo $modulus: $formula is such as "7⁻¹ ≡ 15",
# or "≡ 1" at the end of Try it's row to fill in, "7·[ ] ≡ 1 (mod 26)".
inverse-modulo = { $formula } (mod { $modulus })
# Under each inverse: $check is the product that shows it, such as
# "7·15 = 105 = 4·26 + 1".
inverse-check = Periksa: { $check }.
inverse-top = { $modulus }, nilai mutlak dari −2147483648, adalah 2³¹, satu lebih dari bilangan terbesar yang dibaca gcd: di sini bilangan itu modulus biasa, seperti modulus lainnya.
# No inverse: $divisor, the pair's greatest common divisor, is not 1. $a and
# $b the pair as factors; $first and $second their magnitudes; $factor the
# number other than 0.
inverse-none-zero = Keduanya tidak punya invers modulo bilangan yang lain: dalam modulo 0, ≡ berarti sama dengan, dan { $factor }·x tidak pernah 1; dalam modulo { $divisor }, 0·x selalu 0, tidak pernah 1 lebih dari suatu kelipatan { $divisor }.
inverse-none = Keduanya tidak punya invers modulo bilangan yang lain: { $a }·x + { $b }·y selalu kelipatan { $divisor }, FPB keduanya, jadi { $a }·x tidak pernah 1 lebih dari suatu kelipatan { $second }, begitu pula { $b }·y terhadap kelipatan { $first }.
# Why what is typed into a field of the page that takes a whole number (c
# below, the chain's numbers, every field of Try it) is not read as one.
# $quoted is what was typed, in the page's quotation marks.
whole-number-space = { $quoted } memuat spasi di antara angka-angkanya: bilangan bulat ditulis dengan angka yang bersambung, tanpa spasi.
whole-number-point = { $quoted } memuat titik: bilangan bulat ditulis hanya dengan angka, tanpa titik.
whole-number-not = { $quoted } bukan bilangan bulat yang ditulis dengan angka.
# a, b, x, y and c are the equation's letters, as the section writes them.
section-equation = Menyelesaikan a·x + b·y = c
# The field for c: its +/− button's name ($sign is "+/−"), and what it takes.
equation-c-sign = { $sign }, tanda c
equation-c-bound = Bilangan bulat dengan paling banyak { $digits } angka.
# What the section says of what is typed for c. $problem is the sentence on
# why it is not a whole number (a whole-number- message).
equation-c-bad = { $problem } Untuk c, ketik angka, dengan tanda minus di depannya jika negatif, misalnya 12 atau −30.
# $digits is the most digits c may have, $typed how many it has; both are
# counts, which may choose a plural form.
equation-c-long = c boleh memiliki paling banyak { $digits } angka; bilangan ini memiliki { $typed } angka, dan penyelesaiannya akan terlalu panjang untuk dibaca.
# No solution: $equation is the equation with the c typed, such as
# "12·x + 18·y = 5"; $termA and $termB its two terms, such as "12·x";
# $divisor the pair's greatest common divisor; $c the c typed.
equation-none = { $equation } tidak punya penyelesaian bilangan bulat: { $termA } dan { $termB } sama-sama kelipatan { $divisor }, begitu juga jumlahnya, tetapi { $c } bukan.
# Solutions: $x and $y are Bézout's factors, $times is $c divided by
# $divisor; $cancel the steps that cancel, such as "12·3 + 18·(−2)"; k is
# the letter of the solutions' lines.
equation-one = { $divisor } membagi habis { $c }, jadi x = { $x } dan y = { $y } dari identitas Bézout, masing-masing dikali { $c } : { $divisor } = { $times }, memberikan satu penyelesaian.
equation-every = Semua penyelesaian, untuk sembarang bilangan bulat k: x dan y berubah dengan perubahan yang saling meniadakan, { $cancel } = 0; perubahan lain tidak menghasilkan penyelesaian.
section-lcm = Kelipatan persekutuan terkecil (KPK)
section-primes = Dengan faktorisasi prima
section-chain = Lebih dari dua bilangan
# The least common multiple. $other: the pair's number other than 0;
# $product: |a × b| as the section writes it; $first, $second: the pair;
# $divisor: their greatest common divisor.
lcm-zero = 0 adalah satu-satunya kelipatan 0, jadi 0 juga satu-satunya kelipatan persekutuan 0 dan { $other }, sekaligus yang terkecil.
lcm-why = { $product } adalah kelipatan persekutuan { $first } dan { $second }; jika dibagi FPB keduanya, { $divisor }, hasilnya adalah kelipatan persekutuan yang terkecil.
# By prime factors: each number's line, then the sentences. $number: a
# magnitude; $first, $second: the two magnitudes; $result: the answer; $line:
# the product of the shared primes, as "3 × 7 = 21".
primes-zero = 0 tidak punya faktorisasi: setiap bilangan membagi habis 0
primes-one = 1 tidak punya faktor prima: hasil kali tanpa faktor bernilai 1
primes-prime = { $number } adalah bilangan prima
primes-signs = Tanda tidak mengubah jawaban, jadi yang difaktorkan adalah nilai mutlaknya, { $first } dan { $second }.
primes-with-zero = Karena setiap bilangan membagi habis 0, jawabannya adalah nilai mutlak yang lain, { $result }.
primes-none-shared = { $first } dan { $second } tidak punya faktor prima yang sama, jadi jawabannya adalah hasil kali tanpa faktor, yaitu 1.
primes-shared = Hasil kali faktor prima yang sama pada keduanya, masing-masing dengan pangkat terkecil, adalah jawabannya: { $line }.
# More than two numbers: the chain of the gcd and of the lcm. $example is
# the chain of three numbers, such as "gcd(12, 18, 24) = gcd(gcd(12, 18), 24)".
chain-lead = { $example }, dan begitu juga untuk KPK: setiap pasangan diketik di baris gcd dan dijawab oleh gcd.
# The field's label (it ends in a space, before the field), its button, and
# what it takes: $most numbers at most, each from $min to $max.
chain-numbers = Bilangan:{ " " }
chain-go = Hitung
chain-bound = Dua sampai { $most } bilangan bulat yang dipisahkan koma, masing-masing dari { $min } sampai { $max }.
# What is typed that is not a chain: $quoted is the number as typed, quoted;
# 0,0 stays as it is.
chain-beyond = { $quoted } berada di luar rentang { $min } sampai { $max } yang diterima gcd, jadi tidak bisa ditanyakan ke gcd.
chain-too-few = Ketik dua bilangan atau lebih, dipisahkan koma.
chain-too-many = Ketik paling banyak { $most } bilangan.
chain-all-zero = Semua bilangan di sini 0, dan setiap bilangan bulat membagi habis 0, jadi tidak ada faktor persekutuan terbesar (dan 0,0 menghentikan gcd).
# While gcd answers, and once it has: $gcd and $lcm are the results as
# formulas, such as "gcd(12, 18, 24) = 6".
chain-working = gcd sedang menjawab pasangan-pasangannya satu per satu.
chain-summary = { $gcd } dan { $lcm }.
# Each gcd of the chain, $pair, such as "gcd(12, 18)", with its result,
# $result. $how says how the page had it: "asked" typed as the pair, "signed"
# typed with 2147483648, $number, as −2147483648, "again" asked before, "page"
# past gcd's range, $number the number past it, worked out by the page, or
# "zeros" for 0 and 0, never typed. $typed is the line the page typed and
# $line the line gcd printed, both quoted; 0,0 stays as it is.
chain-gcd =
    { $how ->
        [asked] { $pair } = { $result }: halaman ini mengetik { $typed } di baris gcd, dan gcd menampilkan { $line }.
        [signed] { $pair } = { $result }: { $number } satu lebih besar daripada bilangan terbesar yang diterima gcd, jadi halaman ini mengetik { $typed }, karena −2147483648 punya nilai mutlak yang sama dan tanda tidak mengubah FPB; gcd menampilkan { $line }.
        [again] { $pair } = { $result }: gcd sudah menampilkan { $line } di atas.
        [page] { $pair } = { $result }: { $number } melewati batas 32 bit bilangan yang diterima gcd, jadi halaman ini menghitungnya sendiri, dengan pembagian yang sama.
       *[zeros] { $pair }: halaman ini tidak mengetik 0,0, karena pasangan itu menghentikan gcd. Setiap bilangan membagi habis 0, jadi perhitungannya berlanjut dengan 0.
    }
# An lcm of the chain with a 0: $pair is such as "lcm(0, 12)".
chain-lcm-zero = { $pair } = 0: 0 adalah satu-satunya kelipatan 0.
chain-by-page = FPB yang diperlukan untuk KPK dan melewati batas 32 bit gcd dihitung sendiri oleh halaman ini; semua pasangan lainnya dijawab oleh gcd.
# Where the chain stops: $typed is the line the page typed, $line gcd's
# answer to another pair, both quoted.
chain-no-answer = gcd tidak memberi jawaban untuk { $typed }, jadi perhitungannya berhenti di situ; transkrip menjelaskan alasannya. Hitung lagi setelah gcd berjalan.
chain-other-answer = Jawaban gcd berikutnya adalah { $line }, bukan jawaban untuk { $typed }, karena gcd sudah membaca sebagian dari sebuah pasangan, jadi perhitungannya berhenti di situ. Selesaikan pasangan itu di baris gcd, lalu hitung lagi.

## The button beside Step by step and Try it that sets the panel in a larger type.

# Its title is its key, shown where a pointer rests on the button: a key's
# name, as the language's keyboards label it (German Alt+L).
large-type = Huruf lebih besar
    .title = Alt-L

## Practice: the tally of pairs worked out on this device.

tally-none = Belum ada pasangan yang dikerjakan di perangkat ini.
# $alone of the $worked-digits pairs worked out were without help (no step
# shown, no hint); $worked, the same count as a number, chooses the plural form.
tally =
    { $worked ->
       *[other] Dikerjakan tanpa bantuan di perangkat ini: { $alone } dari { $worked-digits } pasangan.
    }

## The panel's two modes, whose buttons come under an answer's working.

# Walks through the working a step at a time, for a class at a projector.
modes-walk = Langkah demi langkah
# Lets a learner work out the answer's parts and checks each.
modes-try = Coba sendiri

## Step by step: the walk through an answer's working, in the steps panel.
## Its bar of buttons, then one sentence a step, read aloud by screen readers.
## Numbers are gcd's own digits; a number written "−12" or "(−12)" comes with
## its true minus sign and parentheses as the panel writes it. The signs ×, ·
## and − may be those the language's schools write.

# The name a screen reader gives the walk's bar of buttons.
walk-bar =
    .aria-label = Langkah demi langkah
# Each button's .aria-label holds the words it shows, as speech input and
# screen readers expect (axe-core checks it): "Back" in "Back a step".
walk-back = ← Kembali
    .aria-label = Kembali satu langkah
walk-next = Lanjut →
    .aria-label = Lanjut ke langkah berikutnya
walk-leave = Keluar
    .aria-label = Keluar dari langkah demi langkah
# $step is the step shown, $steps how many the walk has.
walk-count = Langkah { $step } dari { $steps }
# A division that leaves a remainder, drawn as squares cut from a rectangle:
# the $dividend by $divisor rectangle holds $quotient squares of side $divisor
# and leaves a strip $remainder wide. $index is the division's number, $count
# how many there are; $squares the quotient, to choose the plural form.
walk-division =
    { $squares ->
       *[other] Pembagian { $index } dari { $count }, { $dividend } = { $quotient } × { $divisor } + { $remainder }: { $quotient } persegi bersisi { $divisor }, dan tersisa persegi panjang selebar { $remainder }.
    }
# The same where the extended table is walked, with that division's row of the
# table: $sBefore and $tBefore are the s and t two rows up, $sAbove and $tAbove
# (in parentheses if negative) those of the row above, $s and $t the row's
# own, and $sum the remainder as s·larger + t·smaller, such as "1·270 + (−1)·192".
walk-division-table =
    { $squares ->
       *[other] Pembagian { $index } dari { $count }, { $dividend } = { $quotient } × { $divisor } + { $remainder }: { $quotient } persegi bersisi { $divisor }, dan tersisa persegi panjang selebar { $remainder }; di tabel, s = { $sBefore } − { $quotient }·{ $sAbove } = { $s } dan t = { $tBefore } − { $quotient }·{ $tAbove } = { $t }, jadi { $remainder } = { $sum }.
    }
# The last division, which leaves no remainder: its squares fill what is left
# of the rectangle, and its divisor is the gcd. Variables as in walk-division.
walk-division-last =
    { $squares ->
       *[other] Pembagian { $index } dari { $count }, { $dividend } = { $quotient } × { $divisor } + { $remainder }: { $quotient } persegi bersisi { $divisor } pas mengisi bagian yang tersisa, jadi pembagi terakhir, { $divisor }, adalah jawabannya.
    }
# The same where the extended table is walked; variables as in walk-division-table.
walk-division-last-table =
    { $squares ->
       *[other] Pembagian { $index } dari { $count }, { $dividend } = { $quotient } × { $divisor } + { $remainder }: { $quotient } persegi bersisi { $divisor } pas mengisi bagian yang tersisa, jadi pembagi terakhir, { $divisor }, adalah jawabannya; di tabel, s = { $sBefore } − { $quotient }·{ $sAbove } = { $s } dan t = { $tBefore } − { $quotient }·{ $tAbove } = { $t }, jadi { $remainder } = { $sum }.
    }
# The rows of working back from the gcd to Bézout's identity. $row is the
# row's number, $rows how many there are; $gcd the gcd and $sum what it equals,
# such as "6 = 1·78 + (−2)·36".
# With only one division, which leaves no remainder.
walk-back-only = Mundur, baris { $row } dari { $rows }: { $dividend } = { $quotient } × { $divisor } + 0 tidak bersisa, jadi { $gcd } = { $sum }.
# The first row: division number $division, its remainder written as what is
# left of the dividend.
walk-back-first = Mundur, baris { $row } dari { $rows }: pembagian { $division }, { $dividend } = { $quotient } × { $divisor } + { $remainder }, disusun ulang: { $gcd } = { $sum }.
# Each later row: the remainder $remainder of division number $division is
# replaced by what it equals. $place is "last" on the last row, where only the
# pair's two numbers are left in the sum, else "before".
walk-back-put =
    { $place ->
        [last] Mundur, baris { $row } dari { $rows }: ganti { $remainder } dengan { $dividend } − { $quotient }·{ $divisor }, dari pembagian { $division }: { $gcd } = { $sum }, sehingga yang tertinggal hanya kedua bilangan semula.
       *[before] Mundur, baris { $row } dari { $rows }: ganti { $remainder } dengan { $dividend } − { $quotient }·{ $divisor }, dari pembagian { $division }: { $gcd } = { $sum }.
    }
# The walk's last step. $gcd is the answer gcd printed; $identity Bézout's
# identity in the pair's own order and signs, such as "12·(−1) + 18·1 = 6".
walk-answer = Jadi jawabannya { $gcd }, sama dengan yang ditampilkan gcd; dengan urutan dan tanda pasangan semula: { $identity }.
# The last step when a number of the pair is 0, when there is no division.
walk-answer-zero = Dengan sebuah 0, tidak ada pembagian: setiap bilangan bulat membagi habis 0, jadi jawabannya { $gcd }, dan { $identity }.

## Try it, in the steps panel: the learner works out a part of the answer,
## a question at a time, and each entry is checked.

# The name a screen reader gives Try it's area.
try-area =
    .aria-label = Coba sendiri
# The heading over the choice of the part of the answer to try.
try-legend = Coba bagian
# The buttons under a question: Check the entries, show the step, and, for a
# question that may have no solution, say that it has none.
try-check = Periksa
try-show = Tunjukkan langkah ini
try-none = Tidak ada
# Once the divisions are done: go on to the working back, or end the try.
try-choose = Pembagiannya sudah selesai. Hitung mundur sampai identitas Bézout, atau selesai di sini.
try-go-on = Hitung mundur ke identitas Bézout
try-finish = Selesai
# Under the try: start the same part afresh, or leave Try it.
try-again = Coba lagi
try-leave = Keluar
    .aria-label = Keluar dari Coba sendiri
# The heading over the steps done so far: $whose is "shown" where Try it
# showed every one of them, else "yours".
try-working-title =
    { $whose ->
        [shown] Pengerjaan yang ditunjukkan
       *[yours] Pengerjaanmu
    }
# A step in that list, $step, as the learner wrote it or as shown, such as
# "1071 = 2 × 462 + 147"; $tries is how many wrong tries came before it.
try-done-shown = { $step } (ditunjukkan)
try-done-after =
    { $tries ->
       *[other] { $step } (setelah { $tries } kali salah)
    }
# At the end of a try; $whose as in try-working-title.
try-done =
    { $whose ->
        [shown] Selesai: pengerjaannya, di samping jawaban yang ditampilkan gcd.
       *[yours] Selesai: pengerjaanmu, di samping jawaban yang ditampilkan gcd.
    }
# Beside it, gcd's answer as gcd printed it, $answer, such as "GCD(12,18) = 6".
try-printed = gcd menampilkan: <code>{ $answer }</code>
# The button beside a field that turns its sign, as the number pads of some
# phones have no minus key.
try-sign = +/−

## Try it: the fields of each question, as screen readers name them. Each
## field's .sign is the name of the +/− button beside it, which begins with
## what the button shows; its .enter is said when the field is left empty.

# A division's quotient and remainder: $division is the division's number.
try-field-quotient = hasil bagi pembagian { $division }
    .enter = Isi hasil baginya.
try-field-remainder = sisa pembagian { $division }
    .enter = Isi sisanya.
# A factor of a row of the working back, "$gcd = [ ]·a + [ ]·b": $number is
# the number it multiplies, $row the row's number. $place is "first" or
# "second" where the row's two numbers are the same, else "only".
try-field-factor =
    { $place ->
        [first] pengali pertama untuk { $number } di baris mundur { $row }
        [second] pengali kedua untuk { $number } di baris mundur { $row }
       *[only] pengali { $number } di baris mundur { $row }
    }
    .sign =
        { $place ->
            [first] +/−, tanda pengali pertama untuk { $number } di baris mundur { $row }
            [second] +/−, tanda pengali kedua untuk { $number } di baris mundur { $row }
           *[only] +/−, tanda pengali { $number } di baris mundur { $row }
        }
    .enter = Isi pengali { $number }.
# A row of the extended table: $column is the column's letter, q, r, s or t,
# as the table shows it; $row the row's number in the table.
try-field-table = { $column } di baris { $row }
    .sign = +/−, tanda { $column } di baris { $row }
    .enter = Isi { $column }.
# An unknown of a·x + b·y = c: $unknown is its letter, x or y, as the
# equation shows it; $equation the equation, such as "12·x + 18·y = 12".
try-field-unknown = { $unknown } pada { $equation }
    .sign = +/−, tanda { $unknown } pada { $equation }
    .enter = Isi { $unknown }.
# The step by which $unknown, x or y, goes from one solution to the next.
try-field-step = perubahan { $unknown } pada setiap penyelesaian
    .sign = +/−, tanda perubahan { $unknown } pada setiap penyelesaian
    .enter = Isi perubahan { $unknown }.
# The inverse of $number modulo $modulus.
try-field-inverse = invers { $number } modulo { $modulus }
    .enter = Isi invers { $number } modulo { $modulus }.
# A rung of a prime factor ladder: $number is written as a prime times
# another whole number. $rung is the rung's number, $ladder the ladder's.
try-field-prime = faktor prima dari { $number }, anak tangga { $rung } pada tangga { $ladder }
    .enter = Isi faktor prima dari { $number }.
try-field-other = faktor lain dari { $number }, anak tangga { $rung } pada tangga { $ladder }
    .enter = Isi faktor lain dari { $number }.
# The gcd and the lcm of the magnitudes $a and $b, from their ladders.
try-field-gcd = FPB dari { $a } dan { $b }
    .enter = Isi FPB-nya.
try-field-lcm = KPK dari { $a } dan { $b }
    .enter = Isi KPK-nya.

## Try it: the parts of an answer a learner may choose to try.

try-part-divisions = Pembagian
try-part-table = Tabel
try-part-inverse = Invers
# The letters are those of the equation the part shows.
try-part-equation = a·x + b·y = c
try-part-primes = Faktor prima dan KPK
# What Show this step says: $step is the step written out, such as
# "462 = 3 × 147 + 21".
try-step-shown = Langkahnya: { $step }.

## Try it on the divisions: each division of Euclid's method, then, should
## the learner go on, each row of the working back to Bézout's identity.
## $dividend, $divisor and $index (the division's number) are the division's.

# $which is "first" for the first division, of the pair's two numbers, else
# "later", of the divisor and the remainder of the division before.
try-division-ask =
    { $which ->
        [first] Pembagian { $index }: bagilah bilangan yang lebih besar, { $dividend }, dengan yang lebih kecil, { $divisor }.
       *[later] Pembagian { $index }: bagilah { $dividend } dengan { $divisor }.
    }
# $division is the division as the learner wrote it, such as "1071 = 2 × 462 + 147".
try-division-right = Benar: { $division }.
# The same for the division that leaves 0, the last.
try-division-right-last = Benar: { $division }, dan sisa 0 mengakhiri pembagian: pembagi terakhir, { $divisor }, adalah jawabannya.
# Two hints, the first after two wrong tries: where to look, then the rule.
# $which as in try-division-ask.
try-division-hint-where =
    { $which ->
        [first] Petunjuk: bagilah bilangan yang lebih besar, { $dividend }, dengan yang lebih kecil, { $divisor }: hasil baginya adalah berapa kali { $divisor } muat utuh di dalam { $dividend }.
       *[later] Petunjuk: bagilah { $dividend }, pembagi sebelumnya, dengan { $divisor }, sisa sebelumnya: hasil baginya adalah berapa kali { $divisor } muat utuh di dalam { $dividend }.
    }
try-division-hint-rule = Petunjuk: hasil baginya adalah bilangan bulat terbesar yang jika dikali { $divisor } hasilnya tidak lebih dari { $dividend }, dan sisanya adalah { $dividend } dikurangi hasil kali itu: paling kecil 0 dan lebih kecil dari { $divisor }.
# The working back, a row at a time, from the gcd, $gcd, to Bézout's
# identity: "$gcd = [ ]·$a + [ ]·$b". $division is a division written out,
# such as "1071 = 2 × 462 + 147", and $step its number.
# With only one division, which leaves no remainder.
try-back-ask-only = Mundur: tulis { $gcd } dengan { $a } dan { $b }, masing-masing dikali sebuah bilangan bulat.
# The first row: that division turned round.
try-back-ask-first = Mundur, baris 1: susun ulang { $division } supaya mendapat { $gcd }.
# A later row, $row: $put, such as "1071 − 2·462", is put in for $remainder.
try-back-ask-put = Mundur, baris { $row }: ganti { $remainder } dengan { $put }.
# $written is the row as the learner wrote it, such as "21 = 8·462 − 25·147".
try-back-right = Benar: { $written }.
# $sum is the learner's factors put in, such as "(−3)·1071 + 8·462", and
# $made what it makes.
try-back-wrong = { $sum } = { $made }, bukan { $gcd }.
# The hints, first where to look, then the rule, for each kind of row above.
try-back-hint-only-where = Petunjuk: { $division } tidak bersisa, jadi { $gcd }, jawabannya, adalah salah satu dari kedua bilangan itu.
try-back-hint-only-rule = Petunjuk: { $gcd } adalah { $gcd } dikali 1; bilangan yang lain boleh dikali 0.
try-back-hint-first-where = Petunjuk: { $gcd } adalah sisa pembagian { $step }, { $division }.
try-back-hint-first-rule = Petunjuk: pembagian yang disusun ulang menuliskan sisanya sebagai bilangan yang dibagi dikurangi hasil bagi kali pembagi; tulis itu dengan sebuah pengali untuk masing-masing dari kedua bilangan.
# $remainder is the remainder of division $step; $dividend and $divisor its
# dividend and divisor.
try-back-hint-put-where = Petunjuk: { $remainder } di baris atas adalah sisa pembagian { $step }, { $division }.
try-back-hint-put-rule = Petunjuk: susun ulang pembagian itu untuk menulis { $remainder } dengan { $dividend } dan { $divisor }, masukkan ke tempat { $remainder } di baris atas, lalu kumpulkan suku-suku setiap bilangan.
# At the end of a try of the divisions, beside the answer gcd printed,
# $printed. With a 0 in the pair, $gcd is the answer.
try-divisions-closing-zero = Tidak ada pembagian yang perlu dikerjakan: setiap bilangan bulat membagi habis 0, jadi jawabannya { $gcd }, dan gcd menampilkan { $printed }.
# The last divisor, $divisor: $whose is "yours" where the learner entered
# that division, "shown" where Try it showed it. Where it is gcd's answer:
try-divisions-closing-same =
    { $whose ->
        [shown] Pembagi terakhir, { $divisor }, adalah jawaban yang ditampilkan gcd.
       *[yours] Pembagi terakhirmu, { $divisor }, adalah jawaban yang ditampilkan gcd.
    }
# Where it is not:
try-divisions-closing-other =
    { $whose ->
        [shown] Pembagi terakhir, { $divisor }, bukan { $printed } yang ditampilkan gcd.
       *[yours] Pembagi terakhirmu, { $divisor }, bukan { $printed } yang ditampilkan gcd.
    }
# Where the try ended before its last division: $done of $count were done.
try-divisions-closing-some = Dari { $count } pembagian, { $done } sudah dikerjakan; gcd menampilkan { $printed }.
# Where the working back was done: $identity is its last row in the pair's
# own order and signs, such as "1071·(−3) + 462·7 = 21"; $whose as above.
try-divisions-closing-identity =
    { $whose ->
        [shown] Dengan urutan dan tanda pasangan semula, baris terakhir memberikan { $identity }.
       *[yours] Dengan urutan dan tanda pasangan semula, baris terakhirmu memberikan { $identity }.
    }

## Try it on a division, dividend = quotient × divisor + remainder, where the
## learner's quotient or remainder is wrong: each sentence shows why with the
## numbers given and those the learner typed. $dividend and $divisor are the
## division's; $quotient and $remainder the learner's ("−3" if negative, the
## remainder "(−3)" where it is added); $product the learner's quotient times
## the divisor; $made that product plus the learner's remainder. $where is
## "table" in a row of the extended table, where the sentence says that it is
## about that row's q and r, else "division".

try-division-negative-quotient =
    { $where ->
        [table] Untuk q dan r: hasil bagi di sini tidak pernah negatif, karena hasil bagi menghitung berapa kali { $divisor } muat utuh di dalam { $dividend }.
       *[division] Hasil bagi di sini tidak pernah negatif, karena hasil bagi menghitung berapa kali { $divisor } muat utuh di dalam { $dividend }.
    }
try-division-negative-remainder =
    { $where ->
        [table] Untuk q dan r: sisa tidak pernah negatif, karena sisa adalah yang tertinggal, paling kecil 0 dan lebih kecil dari { $divisor }.
       *[division] Sisa tidak pernah negatif, karena sisa adalah yang tertinggal, paling kecil 0 dan lebih kecil dari { $divisor }.
    }
try-division-too-much =
    { $where ->
        [table] Untuk q dan r: { $quotient } × { $divisor } = { $product }, dan itu lebih dari { $dividend }.
       *[division] { $quotient } × { $divisor } = { $product }, dan itu lebih dari { $dividend }.
    }
try-division-not-dividend =
    { $where ->
        [table] Untuk q dan r: { $quotient } × { $divisor } = { $product }, dan { $product } + { $remainder } = { $made }, bukan { $dividend }.
       *[division] { $quotient } × { $divisor } = { $product }, dan { $product } + { $remainder } = { $made }, bukan { $dividend }.
    }
# The remainder fits the quotient, which is then too small.
try-division-remainder-large =
    { $where ->
        [table] Untuk q dan r: { $quotient } × { $divisor } = { $product }, dan { $product } + { $remainder } = { $made }, tetapi { $remainder } tidak lebih kecil dari { $divisor }.
       *[division] { $quotient } × { $divisor } = { $product }, dan { $product } + { $remainder } = { $made }, tetapi { $remainder } tidak lebih kecil dari { $divisor }.
    }

## Try it on the extended table: each row's q, r, s and t, worked from the two
## rows above. Entries are written as the learner sees them, such as
## "r = 1071, s = 1, t = 0"; the letters q, r, s, t are the table's columns.

# $row is the row's number in the table; $before and $above the entries of the
# rows two above and just above it.
try-table-ask = Baris { $row }: baris-baris di atasnya berisi { $before }, lalu { $above }.
# A wrong s or t that still gives the row's r: $sum is s·a + t·b worked out,
# such as "(−21)·1071 + 49·462 = 147".
try-table-sum-too = Memang { $sum } juga, tetapi s dan t sebuah baris dihitung dari dua baris di atasnya, sama seperti r-nya.
# A wrong s or t: $a and $b are the r of the two starting rows, $sum as above,
# $r the row's r.
try-table-every-row = Di setiap baris r = s·{ $a } + t·{ $b }, dan di sini { $sum }, bukan { $r }.
# $entries are the row's four entries, such as "q = 2, r = 147, s = 1, t = −2".
try-table-right = Benar: { $entries }.
# The same for the row whose remainder is 0, the table's last.
try-table-right-last = Benar: { $entries }, dan sisa 0 mengakhiri tabel: baris di atasnya berisi jawabannya, beserta s dan t-nya.
# The hints for a row, as for a division: its q and r divide $dividend, the
# r two rows above, by $divisor, the r of the row above.
try-table-hint-where = Petunjuk: bagilah { $dividend } dengan { $divisor }: q adalah berapa kali { $divisor } muat utuh di dalam { $dividend }; s dan t dihitung dari dua baris di atasnya, sama seperti r.
try-table-hint-rule = Petunjuk: q adalah bilangan bulat terbesar yang jika dikali { $divisor } hasilnya tidak lebih dari { $dividend }, dan r adalah { $dividend } dikurangi hasil kali itu: paling kecil 0 dan lebih kecil dari { $divisor }; masing-masing r, s, dan t adalah nilai dua baris di atasnya dikurangi q kali nilai tepat di atasnya.
# At the end of a try of the table, beside the answer gcd printed, $printed.
# With a 0 in the pair: $row is the first row, such as "r = 12, s = 1, t = 0".
try-table-closing-zero = Dengan sebuah 0, tidak ada pembagian: baris pertama, { $row }, berisi jawabannya, dan gcd menampilkan { $printed }.
# The row that holds the answer: $r, $s and $t its entries, such as "r = 21";
# $whose is "yours" where the learner filled that row in, else "shown".
# Where its r is gcd's answer:
try-table-closing-same =
    { $whose ->
        [shown] Baris terakhir yang sisanya bukan 0 berisi { $r }, jawaban yang ditampilkan gcd, beserta { $s } dan { $t }.
       *[yours] Baris terakhirmu yang sisanya bukan 0 berisi { $r }, jawaban yang ditampilkan gcd, beserta { $s } dan { $t }.
    }
# Where it is not:
try-table-closing-other =
    { $whose ->
        [shown] Baris terakhir yang sisanya bukan 0 berisi { $r }, bukan { $printed } yang ditampilkan gcd, beserta { $s } dan { $t }.
       *[yours] Baris terakhirmu yang sisanya bukan 0 berisi { $r }, bukan { $printed } yang ditampilkan gcd, beserta { $s } dan { $t }.
    }
# $identity is Bézout's identity from it, such as "1071·(−3) + 462·7 = 21".
try-table-closing-identity = Dengan urutan dan tanda pasangan semula: { $identity }.

## Try it on the modular inverses, for a relatively prime pair: the learner
## finds each number's inverse modulo the other's magnitude. $number is the
## number (written "−7" if negative), $factor the same as a factor ("(−7)"),
## $modulus the modulus and $top the modulus less 1. $product is the learner's
## x put in, written out, such as "7·15 = 105 = 4·26 + 1". The letter x is the
## unknown, as in the equation the learner sees.

# $index is the inverse's number in Try it.
try-inverse-ask = Invers { $index }: cari x dari 0 sampai { $top } yang membuat { $factor }·x bernilai 1 lebih dari suatu kelipatan { $modulus }.
# $left is what the product leaves over.
try-inverse-not-one = { $product }, yang bersisa { $left }, bukan 1.
# $x is the learner's x, an inverse but not in 0 … $top.
try-inverse-out-of-range = { $product }, jadi { $x } juga sebuah invers, tetapi yang diminta adalah invers dari 0 sampai { $top }.
try-inverse-right = Benar: { $product }.
# Two hints, the first after two wrong tries: where to look, then the rule.
try-inverse-hint-where = Petunjuk: lihat identitas Bézout untuk { $number } dan { $modulus }, dengan menghitung mundur atau dengan tabel.
try-inverse-hint-rule = Petunjuk: identitas Bézout memberikan bilangan bulat x dan y dengan { $factor }·x + { $modulus }·y = 1, jadi { $factor }·x bernilai 1 lebih dari suatu kelipatan { $modulus }; bawa x itu ke 0 … { $top } dengan menambahkan atau mengurangkan { $modulus }.
# Once every inverse is found, beside the answer gcd printed, $gcd (always 1).
try-inverse-closing = gcd menampilkan { $gcd }: keduanya relatif prima, jadi masing-masing punya invers modulo nilai mutlak bilangan yang lain.
# Then one line for each inverse: $whose is "shown" for one Try it showed,
# else "yours"; $x is the inverse.
try-inverse-closing-each =
    { $whose ->
        [shown] Invers { $number } modulo { $modulus }: { $x }, karena { $product }.
       *[yours] Inversmu untuk { $number } modulo { $modulus }: { $x }, karena { $product }.
    }

## Try it on a·x + b·y = c, for the pair a and b and a c of the learner's
## choosing. $sum is the left side, such as "1071·x + 462·y"; $a and $b the
## pair's numbers and $c the c ("−18" if negative); $put the learner's x and
## y put in, such as "1071·16 + 462·(−37)", and $made what that makes. The
## letters x, y and k are those of the equation the learner sees.

try-equation-ask = Cari bilangan bulat x dan y yang memenuhi { $sum } = { $c }, atau katakan bahwa tidak ada.
# The step shown, or the learner's word, where there is no solution: a clause
# that follows "The step: " (try-step-shown), without its full stop.
try-equation-none = tidak ada bilangan bulat x dan y yang memenuhi { $sum } = { $c }: FPB dari { $a } dan { $b } tidak membagi habis { $c }
try-equation-right = Benar: { $put } = { $c }.
try-equation-wrong = { $put } = { $made }, bukan { $c }.
# Said to the learner who pressed There are none where there are solutions,
# and where there are none.
try-equation-there-are = Ada: FPB dari { $a } dan { $b } membagi habis { $c }.
try-equation-right-none = Benar: tidak ada. Setiap nilai { $sum } adalah kelipatan FPB dari { $a } dan { $b }, sedangkan { $c } bukan.
try-equation-hint-where = Petunjuk: lihat FPB dari { $a } dan { $b }, dan identitas Bézout untuk keduanya, dengan menghitung mundur atau dengan tabel.
try-equation-hint-rule = Petunjuk: setiap nilai { $sum } adalah kelipatan FPB dari { $a } dan { $b }, dan identitas Bézout membuatnya sama dengan FPB itu sendiri. Jadi jika FPB itu membagi habis { $c }, x dan y dari identitas Bézout, masing-masing dikali hasil bagi { $c } oleh FPB itu, adalah sebuah penyelesaian; jika tidak, tidak ada penyelesaian.
# Then every solution, from the learner's own, $x and $y. $put here is the
# learner's steps put in.
try-every-ask = Semua penyelesaian: mulai dari x = { $x } dan y = { $y }, tentukan perubahan x dan perubahan y, untuk sembarang bilangan bulat k, yang menghasilkan semua penyelesaian lainnya dan tidak menghasilkan pasangan lain.
try-every-not-zero = { $put } = { $made }, bukan 0: setiap perubahan akan mengubah jumlahnya sebesar { $made }.
try-every-zero-steps = { $put } = { $made }, tetapi dengan perubahan 0, x dan y tidak pernah berubah.
try-every-smaller = { $put } = { $made }, jadi perubahan ini menjaga jumlahnya tetap, tetapi perubahan yang lebih kecil juga menjaganya: penyelesaian di antaranya terlewat.
# $every is every solution, such as "x = 16 − 22·k, y = −37 + 51·k".
try-every-right = Benar: semua penyelesaiannya adalah { $every }, untuk sembarang bilangan bulat k.
try-every-hint-where = Petunjuk: perubahan x dan perubahan y, bersama-sama, harus membuat { $sum } tetap sama.
# $factorA and $factorB are $a and $b as factors, such as "(−18)".
try-every-hint-rule = Petunjuk: perubahan yang saling meniadakan membuat { $factorA }·(perubahan x) + { $factorB }·(perubahan y) = 0: bagi { $a } dan { $b } dengan FPB keduanya, tukar keduanya, lalu ubah tanda salah satunya.
# At the end, beside the answer gcd printed, $printed. $whose is "shown"
# where Try it showed the step, else "yours".
try-equation-closing-none = gcd menampilkan { $printed }, yang tidak membagi habis { $c }, jadi tidak ada penyelesaian.
try-equation-closing-none-said =
    { $whose ->
        [shown] Tidak ada, sesuai langkah yang ditunjukkan.
       *[yours] Tidak ada, sesuai jawabanmu.
    }
try-equation-closing-some = gcd menampilkan { $printed }, yang membagi habis { $c }, jadi ada penyelesaian.
# $solution is the solution put in, such as "1071·16 + 462·(−37) = 42".
try-equation-closing-solution =
    { $whose ->
        [shown] Penyelesaiannya: { $solution }.
       *[yours] Penyelesaianmu: { $solution }.
    }
try-equation-closing-every =
    { $whose ->
        [shown] Semua penyelesaian, seperti yang ditunjukkan: { $every }.
       *[yours] Semua penyelesaian, seperti yang kamu tulis: { $every }.
    }

## Try it on the prime factors: a ladder for each number of the pair, a rung
## at a time, then the gcd and the lcm from the two ladders. $number is what
## is left on the ladder at a rung; $magnitude the ladder's number; $prime
## and $other the learner's two factors; $product the two multiplied.

# The first rung, with what to do: $negative is "yes" where the pair's
# number, $signed, is negative, and $magnitude is then its magnitude.
try-rung-ask-first =
    { $negative ->
        [yes] Tangga faktor { $magnitude }, nilai mutlak { $signed }: di setiap anak tangga, tulis bilangan yang tersisa sebagai bilangan prima dikali bilangan bulat lain, sampai tersisa 1. Anak tangga 1: { $number }.
       *[no] Tangga faktor { $magnitude }: di setiap anak tangga, tulis bilangan yang tersisa sebagai bilangan prima dikali bilangan bulat lain, sampai tersisa 1. Anak tangga 1: { $number }.
    }
# A later rung, number $rung.
try-rung-ask = Tangga faktor { $magnitude }, anak tangga { $rung }: { $number }.
try-rung-not-prime = { $prime } bukan bilangan prima: bilangan prima adalah bilangan bulat lebih dari 1 yang faktornya hanya 1 dan bilangan itu sendiri.
try-rung-not-factor = { $prime } bukan faktor { $number }: { $number } ÷ { $prime } bukan bilangan bulat.
try-rung-divides-not-prime = { $prime } membagi habis { $number }, tetapi { $prime } bukan bilangan prima: { $prime } punya faktor selain 1 dan dirinya sendiri.
try-rung-not-product = { $prime } × { $other } = { $product }, bukan { $number }.
# $rungWritten is the rung as written, such as "1071 = 3 × 357".
try-rung-right = Benar: { $rungWritten }.
# The last rung: $factors is the ladder's number as primes, such as "3² × 7 × 17".
try-rung-right-last = Benar: { $rungWritten }, dan 1 mengakhiri tangga: { $magnitude } = { $factors }.
try-rung-hint-where = Petunjuk: coba bagi { $number } dengan bilangan prima satu per satu, mulai dari yang terkecil.
try-rung-hint-rule = Petunjuk: bilangan prima pertama yang membagi habis { $number } adalah faktor prima, dan faktor lainnya adalah { $number } dibagi bilangan prima itu. Jika tidak ada bilangan prima sampai akar kuadrat { $number } yang membagi habis { $number }, maka { $number } sendiri adalah bilangan prima, dan faktor lainnya 1.
# The gcd and the lcm of the two ladders' numbers, $a and $b; $value is the
# learner's.
try-end-ask-gcd = FPB dari { $a } dan { $b }, dari kedua tangga faktornya.
try-end-ask-lcm = KPK dari { $a } dan { $b }, dari kedua tangga faktornya.
try-end-not-positive-gcd = { $value } tidak positif, padahal FPB dari { $a } dan { $b } positif.
try-end-not-positive-lcm = { $value } tidak positif, padahal KPK dari { $a } dan { $b } positif.
# $number is $a or $b, which $value does not divide, or is not a multiple of.
try-end-not-factor = { $value } bukan faktor { $number }: { $number } ÷ { $value } bukan bilangan bulat.
try-end-not-multiple = { $value } bukan kelipatan { $number }: { $value } ÷ { $number } bukan bilangan bulat.
try-end-not-greatest = { $value } membagi habis { $a } dan { $b }, tetapi bukan yang terbesar: ada bilangan prima yang ada di kedua tangga tetapi tidak diambil, atau ada bilangan prima yang diambil lebih sedikit daripada banyaknya di kedua tangga.
try-end-not-least = { $value } adalah kelipatan { $a } dan { $b }, tetapi bukan yang terkecil: ada bilangan prima yang diambil lebih banyak daripada di tangga yang paling banyak memuatnya, atau ada bilangan prima yang tidak ada di satu tangga pun.
# $endWritten is the answer as written, such as "gcd(1071, 462) = 21".
try-end-right = Benar: { $endWritten }.
# The same with it as primes, $factors, such as "3 × 7".
try-end-right-factors = Benar: { $endWritten } = { $factors }.
try-end-hint-gcd-where = Petunjuk: cari bilangan prima yang ada di kedua tangga.
try-end-hint-gcd-rule = Petunjuk: ambil setiap bilangan prima yang ada di kedua tangga, sebanyak kemunculannya di tangga yang lebih sedikit memuatnya, lalu kalikan; jika tidak ada bilangan prima yang ada di kedua tangga, jawabannya 1.
try-end-hint-lcm-where = Petunjuk: lihat setiap bilangan prima yang ada di salah satu tangga.
try-end-hint-lcm-rule = Petunjuk: ambil setiap bilangan prima yang ada di salah satu tangga, sebanyak kemunculannya di tangga yang lebih banyak memuatnya, lalu kalikan.
# At the end, beside the answer gcd printed, $printed. $whose is "shown"
# where Try it showed every step of it, else "yours".
try-primes-closing-one = 1 tidak punya faktor prima, jadi tangga faktornya tidak punya anak tangga.
# $done of the ladder's $rungs rungs were done.
try-primes-closing-some = Tangga faktor { $magnitude } baru terisi { $done } dari { $rungs } anak tangga.
try-primes-closing-ladder =
    { $whose ->
        [shown] Tangga faktor { $magnitude }: { $magnitude } = { $factors }.
       *[yours] Tangga faktormu untuk { $magnitude }: { $magnitude } = { $factors }.
    }
try-primes-closing-gcd-same =
    { $whose ->
        [shown] FPB-nya, { $value }, adalah jawaban yang ditampilkan gcd, { $printed }.
       *[yours] FPB-mu, { $value }, adalah jawaban yang ditampilkan gcd, { $printed }.
    }
try-primes-closing-gcd-other =
    { $whose ->
        [shown] FPB-nya, { $value }, bukan { $printed } yang ditampilkan gcd.
       *[yours] FPB-mu, { $value }, bukan { $printed } yang ditampilkan gcd.
    }
try-primes-closing-printed = gcd menampilkan { $printed }.
# $made is $a × $b / $printed worked out.
try-primes-closing-lcm =
    { $whose ->
        [shown] KPK-nya, { $value }; dari jawaban gcd, { $a } × { $b } : { $printed } = { $made }.
       *[yours] KPK-mu, { $value }; dari jawaban gcd, { $a } × { $b } : { $printed } = { $made }.
    }

## Practice: a pair to work out, from a level or from a teacher's link.

# The heading over practice, and the name a screen reader gives it.
practice-heading = Latihan
# Over the levels' buttons.
practice-levels = Tingkat
# A level's name: $level is "fewest", "more" or "most", for a few, some or
# many divisions.
practice-level-name =
    { $level ->
        [fewest] Sedikit pembagian
        [more] Beberapa pembagian
       *[most] Banyak pembagian
    }
# A level's button: $name is its name, above; $least and $most the fewest and
# the most divisions its pairs take. $with is "signs" where a pair may have a
# negative number, "zeros" where it may have a negative number or a 0, else
# "none".
practice-level =
    { $with ->
        [zeros] { $name } ({ $least } sampai { $most }), dengan bilangan negatif dan nol
        [signs] { $name } ({ $least } sampai { $most }), dengan bilangan negatif
       *[none] { $name } ({ $least } sampai { $most })
    }
# Where a teacher's link could not be read: $refused is the sentence that
# says why; the words of the button Next pair follow it.
practice-refused = { $refused } Tombol { practice-next } memberikan pasangan dari tingkat yang dipilih.
# Why a link gives no pairs.
practice-link-damaged = Tautannya rusak, jadi tidak memberikan pasangan.
practice-link-empty = Tautan ini tidak berisi pasangan untuk latihan.
# $wrong is the sentence on its first part, which is no pair (see below).
practice-link-no-pairs = Tautan ini tidak memberikan pasangan: { $wrong }
# What a teacher's link held that is no pair, or a pair of numbers no pair of
# gcd's can be: $quoted is what was typed, in the page's quotation marks;
# $min and $max the ends of gcd's range. 12,18 and 0,0 are typed as they are.
practice-pair-unread = { $quoted } bukan dua bilangan bulat yang dipisahkan koma, misalnya 12,18.
practice-pair-past = { $quoted } memuat bilangan di luar batas yang dibaca gcd, yaitu { $min } sampai { $max }.
practice-pair-zeros = 0,0 tidak punya FPB: pasangan ini mengakhiri input gcd.
# The parts of a link left out, $count of them: $wrong is the sentence on
# the first (as above).
practice-link-left-out =
    { $count ->
        [1] Satu bagian tautan tidak dipakai: { $wrong }
       *[other] { $count } bagian tautan tidak dipakai; yang pertama: { $wrong }
    }
# The pairs after the first $most of a link, $count of them, left out.
practice-link-past =
    { $count ->
        [1] Tautan ini berisi lebih dari { $most } pasangan, jadi pasangan terakhir tidak dipakai.
       *[other] Tautan ini berisi lebih dari { $most } pasangan, jadi { $count } pasangan terakhir tidak dipakai.
    }
# Over a pair of the level chosen: $level as in practice-level-name.
practice-level-pair =
    { $level ->
        [fewest] Pasangan dengan sedikit pembagian:
        [more] Pasangan dengan beberapa pembagian:
       *[most] Pasangan dengan banyak pembagian:
    }
# The same just after the last pair of a teacher's link.
practice-level-pair-after-link =
    { $level ->
        [fewest] Tadi itu pasangan terakhir dari tautan. Pasangan dengan sedikit pembagian:
        [more] Tadi itu pasangan terakhir dari tautan. Pasangan dengan beberapa pembagian:
       *[most] Tadi itu pasangan terakhir dari tautan. Pasangan dengan banyak pembagian:
    }
# Over a pair of a teacher's link: $index is the pair's number, $count how
# many the link has.
practice-link-pair = Pasangan { $index } dari { $count } pasangan dalam tautan:
# $pair is the pair, as pair-asked writes it.
practice-work-out = Kerjakan { $pair }.

## Practice: a pair with a 0, which takes no division: one question. $pair
## is the pair as in practice-work-out; $other its number that is not 0;
## $value the learner's answer.

practice-zero-ask = Salah satu bilangannya 0. Berapa { $pair }?
# The name a screen reader gives the field, and what is said when it is left empty.
practice-zero-field = FPB
    .enter = Isi FPB-nya.
practice-zero-show = Tunjukkan jawabannya
practice-zero-not-whole = Itu bukan bilangan bulat.
practice-zero-right = Benar: setiap bilangan bulat membagi habis 0, jadi { $pair } = { $value }, faktor terbesar dari { $other }.
practice-zero-not-positive = FPB selalu bernilai paling kecil 1.
practice-zero-not-divisor = { $value } tidak membagi habis { $other }.
practice-zero-not-greatest = { $value } membagi habis 0 dan { $other }, tetapi bukan yang terbesar.
# Two hints, the first after two wrong tries: where to look, then the rule.
# The letter n stands for any integer; the sign is the multiplication sign of
# Euclid's divisions.
practice-zero-hint-where = Petunjuk: perhatikan bilangan bulat mana saja yang membagi habis 0.
practice-zero-hint-rule = Petunjuk: 0 = 0 { panel-times } n untuk setiap bilangan bulat n, jadi setiap bilangan bulat membagi habis 0, dan faktor persekutuan 0 dan { $other } adalah faktor-faktor { $other }.
# What Show the answer says: $answer is the answer.
practice-zero-shown = Jawabannya: setiap bilangan bulat membagi habis 0, jadi { $pair } = { $answer }.

## Practice: once the pair is done, and the buttons under it.

# Once gcd answered the pair: where it gave no answer, or its answer line,
# $answer, as gcd printed it.
practice-no-answer = gcd tidak memberi jawaban untuk pasangan ini: transkrip menjelaskan alasannya.
practice-printed = gcd menampilkan: <code>{ $answer }</code>
practice-next = Pasangan berikutnya
practice-leave = Keluar dari latihan
# The button that sets the tally, beside it, back to none.
practice-reset = Atur ulang
    .aria-label = Atur ulang hitungan pasangan

## Practice: a teacher's link of pairs, for a class to work the same pairs.

practice-teacher = Untuk guru: tautan berisi pasangan pilihan sendiri
# The field's label: 12,18; 270,192 are typed as they are.
practice-pairs = Pasangan sesuai urutan pengerjaannya, misalnya 12,18; 270,192
practice-copy = Salin tautan latihan
practice-show-code = Tampilkan sebagai kode QR
# What is wrong with the pairs typed: none, or more than $most, $count of them.
practice-pairs-none = Ketik pasangan-pasangannya, misalnya 12,18; 270,192.
practice-pairs-too-many = Satu tautan memuat paling banyak { $most } pasangan; yang diketik ada { $count }.
# Said beside the buttons before the link itself, which follows the message's
# last space: $count is how many pairs it carries. The second where the
# browser keeps its clipboard to itself.
practice-copied =
    { $count ->
        [1] Tautan latihan dengan pasangan ini sudah disalin:{ " " }
       *[other] Tautan latihan dengan { $count } pasangan ini, secara berurutan, sudah disalin:{ " " }
    }
practice-to-copy =
    { $count ->
        [1] Tautan latihan dengan pasangan ini, untuk disalin dari sini:{ " " }
       *[other] Tautan latihan dengan { $count } pasangan ini, secara berurutan, untuk disalin dari sini:{ " " }
    }
# The dialog that shows a teacher's link of $count pairs as a QR code.
practice-qr =
    { $count ->
        [1] Pindai untuk berlatih dengan pasangan ini
       *[other] Pindai untuk berlatih dengan { $count } pasangan ini, secara berurutan
    }
    .aria-label = Kode QR tautan latihan

## A student's result, at the end of a teacher's link of pairs in practice:
## to show the teacher as a QR code, or to send as a link.

link-result-heading = Hasilmu untuk tautan ini
link-result-send = Tunjukkan kepada gurumu sebagai kode QR, atau salin tautannya dan kirimkan kepada gurumu.
link-result-show = Tampilkan hasil sebagai kode QR
link-result-copy = Salin tautan hasil
# Said once the Copy button has put the link on the clipboard, or could not.
link-result-copied = Tautan hasil sudah disalin.
link-result-not-copied = Tautan hasil tidak bisa disalin: pilih tautannya di sini, lalu salin.
# The dialog that shows the link as a QR code: its title, and the name a
# screen reader gives the code.
link-result-qr = Hasilmu: pindai untuk melihatnya sebagai tabel
    .aria-label = Kode QR tautan hasilmu

## A student's result, opened from its link on the teacher's page: a table
## at the top of the steps panel of the pairs and how each was worked.

# The table's heading, also the name a screen reader gives its part.
result-heading = Hasil seorang murid
# Over the table: $count pairs in all, which chooses the plural form,
# $count-digits the same in gcd's digits; $alone, $helped and $unfinished how
# many were worked without help, with help, and not finished.
result-summary =
    { $count ->
       *[other] Dari { $count-digits } pasangan: { $alone } dikerjakan tanpa bantuan, { $helped } dengan bantuan, { $unfinished } belum selesai.
    }
result-caption = Setiap pasangan dari tautan, berurutan, dan bagaimana pasangan itu dikerjakan
# The table's two columns: the pair, as pair-asked writes it, and its result.
result-pair = Pasangan
result-result = Hasil
# A pair's result: $result is "alone", "helped" or "unfinished".
result-said =
    { $result ->
        [alone] Tanpa bantuan
        [helped] Dengan bantuan
       *[unfinished] Belum selesai
    }
# Under the table: what the link's check characters are worth.
result-honesty = Tautan ini hanya memeriksa apakah dirinya terpotong atau salah ketik. Ini bukan bukti: siapa pun bisa sengaja mengubah hasilnya lalu menghitung ulang karakter pemeriksanya.
result-close = Tutup hasil
# In place of the table, for a link that cannot be read.
result-damaged = Tautan hasil ini terpotong atau salah ketik, jadi tidak menampilkan hasil apa pun. Mintalah tautannya lagi.
result-no-result = Tautan hasil ini tidak memberikan hasil: ada pasangan yang tidak punya hasil.
# $why is the sentence that says what is wrong with the link's pairs.
result-wrong = Tautan hasil ini tidak memberikan hasil: { $why }

## The dialog that shows a link as a QR code, at a projector or on a phone.

qr-close = Tutup
# Said in place of the code, beside the button that asked for it.
qr-failed = Kode QR tidak bisa dimuat. Periksa koneksinya, lalu coba lagi.
qr-too-long = Tautan ini terlalu panjang untuk kode QR. Salin saja tautannya.
